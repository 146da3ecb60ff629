// Value preparation and formal checks of EDeklaracja (class operations): what people type
// into forms brought to the form the schema expects.

#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaSlownik.h"
#include "platform/core/MiejsceProgramu.h"
#include "lib/vat/KodKraju.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/tables/KontekstDanych.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// The folder of the tax authority's schemas: the one in the program's data folder (the build's
// or the install's) until the program or a test sets another.
struct KatalogSchematow {
  fs::path katalog = KatalogZasobowProgramu() / "EDeklaracje";
};
fs::path& Katalog() { return StanPubliczny::Instancja().Czesc<KatalogSchematow>().katalog; }

// Where the country dictionary's names of the library's country table came from: the company
// folder in force and the number of the table's records.
struct ZrodloNazwKrajow {
  fs::path katalog;
  std::size_t rekordow = 0;
};
ZrodloNazwKrajow& ZrodloKrajow() {
  static ZrodloNazwKrajow z;
  return z;
}

bool SameCyfry(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool CyfryDlugosci(const std::string& t, std::initializer_list<std::size_t> dlugosci) {
  std::string_view s = Obetnij(t);
  if (std::find(dlugosci.begin(), dlugosci.end(), s.size()) == dlugosci.end()) return false;
  return SameCyfry(s);
}

std::shared_ptr<EDeklaracjaSlownik> Slownik(std::initializer_list<const char*> poczatki,
                                            std::optional<std::vector<std::string>> pomijaj) {
  for (const char* p : poczatki) {
    // The last dictionary file of the folder whose name begins so, as a schema is found.
    fs::path plik = EDeklaracja::ZnajdzSchemat(p, Katalog());
    if (plik.empty()) continue;
    auto s = std::make_shared<EDeklaracjaSlownik>(plik, pomijaj);
    if (!s->Pusty()) return s;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<EDeklaracjaSlownik> EDeklaracja::oSlownikUrzedow;
std::shared_ptr<EDeklaracjaSlownik> EDeklaracja::oSlownikKrajow;
std::shared_ptr<EDeklaracjaSlownik> EDeklaracja::oSlownikWalut;

fs::path EDeklaracja::KatalogSchematow() { return Katalog(); }

void EDeklaracja::UstawKatalogSchematow(fs::path folder) {
  Katalog() = std::move(folder);
  ZapomnijSlowniki();
}

namespace {

// What the dictionary in force found for each name asked of it: a recompute asks every PIT/ZG
// copy's country on each of its passes, and the same name finds the same country until the
// dictionary is built anew. The dictionary is held with its answers, so that a new one is never
// taken for it.
struct ZnalezioneKraje {
  std::shared_ptr<const EDeklaracjaSlownik> slownik;
  std::unordered_map<std::string, WynikNazwy> wyniki;
};
ZnalezioneKraje& Znalezione() {
  static ZnalezioneKraje z;
  return z;
}
constexpr std::size_t kZnalezionychKrajow = 1024;

}  // namespace

void EDeklaracja::ZapomnijSlowniki() {
  oSlownikUrzedow.reset();
  oSlownikKrajow.reset();
  oSlownikWalut.reset();
  Znalezione() = {};
}

void EDeklaracja::UpewnijSieZeSaSlowniki() {
  UpewnijSieZeSaUrzedy();
  UpewnijSieZeSaKraje();
}

void EDeklaracja::UpewnijSieZeSaUrzedy() {
  // The full list of offices first: a name of a specialised office must find its own code
  // (which the schema then rejects), not the nearest ordinary office.
  if (!oSlownikUrzedow) {
    oSlownikUrzedow = Slownik({"KodyUrzedowSkarbowych_v", "KodyUrzedowSkarbowychExWUS_v"},
                              std::vector<std::string>{" w ", " we ", "Urząd", "Skarbowy", "-"});
    if (oSlownikUrzedow) oSlownikUrzedow->DodajNazwy(Katalog() / "NazwyUrzedow.xml");
  }
}

void EDeklaracja::UpewnijSieZeSaKraje() {
  // The names of the library's country table join the dictionary when it is built. The table
  // is the company's: once another company folder is in force the library is asked for it
  // again, and a table it has loaded (or been given) since builds the dictionary again.
  if (oSlownikKrajow) {
    ZrodloNazwKrajow& zrodlo = ZrodloKrajow();
    if (DaneHosta().katalogKorzenia != zrodlo.katalog) {
      zrodlo.katalog = DaneHosta().katalogKorzenia;
      vivevodo::KodKraju::ensureKraj();
    }
    const auto& tabela = vivevodo::KodKraju::aKraj();
    if (tabela && !tabela->empty() && tabela->size() != zrodlo.rekordow) oSlownikKrajow.reset();
  }
  if (!oSlownikKrajow) {
    oSlownikKrajow = Slownik({"KodyKrajow_v"}, std::nullopt);
    if (oSlownikKrajow) DodajNazwyKrajow(*oSlownikKrajow);
  }
}

// Beside the dictionary's names: the program's table of usual names, the names of the
// library's list of countries and the Polish and English names of its fuller table (the
// accounting product's KRAJ), each under the code the returns use (Greece is "GR" there) and
// only where the dictionary has that code. They only add names: one that is also a dictionary
// name of another code, or that two of them give different codes, finds none.
void EDeklaracja::DodajNazwyKrajow(EDeklaracjaSlownik& slownik) {
  slownik.DodajNazwy(Katalog() / "NazwyKrajow.xml");
  std::vector<std::pair<std::string, std::string>> nazwy;
  const auto dodaj = [&](std::string_view kod, std::string_view nazwa) {
    const std::string k = vivevodo::KodKraju::kodKrajuDlaPIT(Obetnij(kod));
    if (!Pusty(nazwa) && !slownik.ZnajdzWartosc(k).empty()) nazwy.emplace_back(k, std::string(Obetnij(nazwa)));
  };
  for (const vivevodo::WierszKraju& w : vivevodo::KodKraju::aKod()) dodaj(Pusty(w.kod) ? "PL" : w.kod, w.nazwa);
  vivevodo::KodKraju::ensureKraj();
  ZrodloKrajow() = {DaneHosta().katalogKorzenia, 0};
  if (const auto& tabela = vivevodo::KodKraju::aKraj()) {
    // A record without a code names no country (the list's blank code is Poland, the table's is not).
    for (const vivevodo::KrajRekord& r : *tabela)
      if (!Pusty(r.KRAJ)) {
        dodaj(r.KRAJ, r.NAZWA);
        dodaj(r.KRAJ, r.EN);
      }
    ZrodloKrajow().rekordow = tabela->size();
  }
  slownik.DodajNazwy(nazwy);
}

std::string EDeklaracja::PrzygotujNIP(const std::string& nip) {
  if (Pusty(nip)) return {};
  return std::string(Obetnij(UsunZnak(UsunZnak(nip, '-'), ' ')));
}

std::string EDeklaracja::PrzygotujNIP(const Liczba& nip) {
  if (nip.zero()) return {};
  return PrzygotujNIP(STRTRIM(nip));
}

bool EDeklaracja::SprawdzNIP(const std::string& t) { return CyfryDlugosci(t, {10}); }
bool EDeklaracja::SprawdzPESEL(const std::string& t) { return CyfryDlugosci(t, {11}); }
bool EDeklaracja::SprawdzREGON(const std::string& t) { return CyfryDlugosci(t, {9, 14}); }

std::string EDeklaracja::PrzygotujDate(const std::string& data) {
  // Any of "/", "." and blank separates like "-". The schema wants full YYYY-MM-DD, so the
  // parts are read as numbers, checked as a real date and written at full width; a text that
  // gives no real date gives "" (the callers report it), never a malformed value.
  std::string t = Zamien(Zamien(Zamien(Obetnij(data), "/", "-"), ".", "-"), " ", "-");
  std::vector<std::string> czesci;
  std::size_t poczatek = 0;
  for (;;) {
    std::size_t p = t.find('-', poczatek);
    std::string czesc(Obetnij(std::string_view(t).substr(poczatek, p == std::string::npos ? std::string::npos : p - poczatek)));
    if (!czesc.empty()) czesci.push_back(czesc);
    if (p == std::string::npos) break;
    poczatek = p + 1;
  }
  if (czesci.size() == 1 && czesci[0].size() == 8 && SameCyfry(czesci[0])) {
    const std::string& c = czesci[0];  // DDMMYYYY
    czesci = {c.substr(0, 2), c.substr(2, 2), c.substr(4, 4)};
  }
  if (czesci.size() != 3) return {};
  for (const auto& c : czesci)
    if (c.empty() || c.size() > 4 || !SameCyfry(c)) return {};
  auto liczba = [](const std::string& c) { return std::stoi(c); };
  if (czesci[0].size() == 4 && czesci[2].size() <= 2) {  // YYYY-MM-DD -> DD-MM-YYYY
    Data d = Data::utworz(liczba(czesci[0]), liczba(czesci[1]), liczba(czesci[2]));
    return d.pusta() ? std::string() : d.formatuj("DD-MM-RRRR");
  }
  if (czesci[2].size() == 4 && czesci[0].size() <= 2) {  // DD-MM-YYYY -> YYYY-MM-DD
    Data d = Data::utworz(liczba(czesci[2]), liczba(czesci[1]), liczba(czesci[0]));
    return d.pusta() ? std::string() : d.formatuj("RRRR-MM-DD");
  }
  return {};
}

bool EDeklaracja::SprawdzDate(const std::string& t) {
  std::string_view s = Obetnij(t);
  if (s.size() != 10) return false;
  if (s[0] != '1' && s[0] != '2') return false;
  for (int i : {1, 2, 3, 5, 6, 8, 9})
    if (s[i] < '0' || s[i] > '9') return false;
  return s[4] == '-' && s[7] == '-';
}

WynikNazwy EDeklaracja::RozpoznajUrzad(const std::string& nazwa) {
  UpewnijSieZeSaUrzedy();
  if (!oSlownikUrzedow) {
    WynikNazwy w;
    if (!Pusty(nazwa)) w.rodzaj = WynikNazwy::Rodzaj::Nieznana;
    return w;
  }
  return oSlownikUrzedow->Szukaj(nazwa);
}

std::string EDeklaracja::PrzygotujKodUrzedu(const std::string& nazwa) {
  const WynikNazwy w = RozpoznajUrzad(nazwa);
  return w.Jest() ? w.kod : "0";
}

std::string EDeklaracja::ZdekodujKodUrzedu(const std::string& kod) {
  UpewnijSieZeSaUrzedy();
  if (oSlownikUrzedow) {
    std::string nazwa = oSlownikUrzedow->ZnajdzWartosc(kod);
    if (!nazwa.empty()) return nazwa;
  }
  return "Nie udało się rozpoznać urzędu skarbowego";
}

bool EDeklaracja::SprawdzKodUrzedu(const std::string& kod) {
  UpewnijSieZeSaUrzedy();
  return oSlownikUrzedow && !oSlownikUrzedow->ZnajdzWartosc(kod).empty();
}


// The program's one look-up of a country's code: Poland for an empty name, a name of the
// dictionary or one of the usual names beside it, and a code the dictionary knows typed as
// such; anything else finds none ("??"), never the nearest name's code.
WynikNazwy EDeklaracja::RozpoznajKraj(const std::string& nazwa) {
  // A name asked before of the dictionary in force finds what it found then, unread (a recompute
  // asks each PIT/ZG copy's country on every pass). Poland's names are never kept there.
  if (oSlownikKrajow) {
    UpewnijSieZeSaKraje();
    const ZnalezioneKraje& znalezione = Znalezione();
    if (oSlownikKrajow && znalezione.slownik == oSlownikKrajow)
      if (const auto it = znalezione.wyniki.find(nazwa); it != znalezione.wyniki.end()) return it->second;
  }
  WynikNazwy w;
  // Only a short text can be Poland's name or a code; a long one is not upper-cased at all.
  // A decomposed name is its composed one.
  const std::string zlozona = NFC(Obetnij(nazwa));
  const std::string_view t = zlozona;
  const std::string n = t.size() <= 16 ? WielkieLitery(t) : std::string("-");
  // Poland, the usual case, needs no dictionary read.
  if (t.empty() || n == "POLSKA") {
    w.rodzaj = WynikNazwy::Rodzaj::Znaleziona;
    w.kod = "PL";
    return w;
  }
  UpewnijSieZeSaKraje();
  if (!oSlownikKrajow) {
    w.rodzaj = WynikNazwy::Rodzaj::Nieznana;
    return w;
  }
  ZnalezioneKraje& znalezione = Znalezione();
  if (znalezione.slownik != oSlownikKrajow || znalezione.wyniki.size() >= kZnalezionychKrajow) {
    znalezione.wyniki.clear();
    znalezione.slownik = oSlownikKrajow;
  }
  w = oSlownikKrajow->Szukaj(nazwa);
  if (!w.Jest() && n.size() == 2 && !oSlownikKrajow->ZnajdzWartosc(n).empty()) {
    w = WynikNazwy{};
    w.rodzaj = WynikNazwy::Rodzaj::Znaleziona;
    w.kod = n;
  }
  znalezione.wyniki.emplace(nazwa, w);
  return w;
}

std::string EDeklaracja::PrzygotujKodKraju(const std::string& nazwa) {
  const WynikNazwy w = RozpoznajKraj(nazwa);
  return w.Jest() ? w.kod : "??";
}

std::vector<std::string> EDeklaracja::NazwyKrajow() {
  UpewnijSieZeSaKraje();
  std::vector<std::string> nazwy;
  std::set<std::string> wielkimi;
  const auto dodaj = [&](const std::string& nazwa) {
    const std::string t(Obetnij(nazwa));
    if (!t.empty() && wielkimi.insert(WielkieLitery(t)).second) nazwy.push_back(t);
  };
  // The dictionary's names and the usual ones beside them that find their code (a name the
  // country table gives another code finds none, and is no pick).
  if (oSlownikKrajow)
    for (const auto* lista : {&oSlownikKrajow->Krotki(), &oSlownikKrajow->NazwyPotoczne()})
      for (const EDeklaracjaSlownikKrotka& k : *lista)
        if (PrzygotujKodKraju(k.cWartosc) == k.cKlucz) dodaj(k.cWartosc);
  std::sort(nazwy.begin(), nazwy.end(),
            [](const std::string& a, const std::string& b) { return WielkieLitery(a) < WielkieLitery(b); });
  return nazwy;
}

std::optional<std::string> EDeklaracja::ZdekodujKodKraju(const std::string& kod) {
  UpewnijSieZeSaKraje();
  if (kod == "??") return "Nie udało się rozpoznać kraju";
  if (oSlownikKrajow) {
    std::string nazwa = oSlownikKrajow->ZnajdzWartosc(kod);
    if (!nazwa.empty()) return nazwa;
  }
  return std::nullopt;
}

bool EDeklaracja::SprawdzKodKraju(const std::string& kod) { return kod != "??"; }

std::string EDeklaracja::PrzygotujKodWaluty(const std::string& tekst) {
  // Only the accounts' currency needs it: read on the first use, not with the other two.
  if (!oSlownikWalut) oSlownikWalut = Slownik({"KodyWalut_v"}, std::nullopt);
  const std::string kod = WielkieLitery(Obetnij(tekst));
  if (oSlownikWalut) return oSlownikWalut->ZnajdzWartosc(kod).empty() ? std::string() : kod;
  const bool trzyLitery =
      kod.size() == 3 && std::all_of(kod.begin(), kod.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  return trzyLitery ? kod : std::string();
}

std::string EDeklaracja::ZdekodujCelZlozenia(const std::string& cel) {
  Liczba n = WartoscLiczbowa(cel);
  if (n == Liczba(1)) return "Złożenie deklaracji";
  if (n == Liczba(2)) return "Korekta deklaracji";
  return "Nie podano";
}

bool EDeklaracja::SprawdzCelZlozenia(const std::string& cel) {
  Liczba n = WartoscLiczbowa(cel);
  return n == Liczba(1) || n == Liczba(2);
}

}  // namespace qv
