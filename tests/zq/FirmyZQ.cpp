// The accounting product's tables of four small firms' year 2025, and the check of the set the
// program saved for each when the product started it linked to the firm. scripts/zq.sh runs the
// program between the two; the figures below are worked out by hand from the tables.
//
//   qv_firmy_zq utworz <folder>                  the firms' folders: <folder>/<firm>
//   qv_firmy_zq wspolnik <firm>                  the partner the product names: first name, surname, PESEL
//   qv_firmy_zq sprawdz <firm> <set file>        the saved set's figures and its e-declaration
//   qv_firmy_zq druk <firm>                      the sums the printout shows, as extended regular
//                                                expressions over its text (pdftotext), one a line
//
// The firms: "kpir", a revenue-and-expense book with a 50 % partner and stock-taking, into
// PIT-36 and PIT/B; "ryczalt", a lump-sum register at 8.5 % and 12 % with bad debts and a loss
// carried forward, into PIT-28; "spolka", a lump-sum partnership of two, into PIT-28 and
// PIT-28/B; "liniowy", a loss year of a book on the flat rate, into PIT-36L and PIT/B;
// "uszkodzona", the lump-sum firm with a share of 150 % in its partner table, which imports
// nothing.
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/TabelaDBF.h"
#include "platform/ui/Komunikaty.h"

namespace qv::zq {
namespace {

namespace fs = std::filesystem;
using Wiersz = std::map<std::string, Wartosc>;

struct Osoba {
  const char* imie;
  const char* nazwisko;
  const char* pesel;
  const char* nip;
};
constexpr Osoba kWspolnikKpir{"Piotr", "Nowak", "75010112346", "5250001233"};
constexpr Osoba kDrugiWspolnik{"Jan", "Wspólnik", "80020254328", "6761002004"};
constexpr Osoba kWspolnikRyczalt{"Ewa", "Nowak", "68031509877", "1234563218"};
// The check digit of this NIP is 7.
constexpr Osoba kWspolnikSpolki{"Anna", "Kowalska", "72070711113", "9461010108"};
constexpr Osoba kWspolnikLiniowy{"Adam", "Lis", "44051401359", "9461010107"};
constexpr const char* kNipSpolki = "7771234567";

const Osoba* WspolnikFirmy(const std::string& firma) {
  if (firma == "kpir") return &kWspolnikKpir;
  if (firma == "ryczalt" || firma == "uszkodzona") return &kWspolnikRyczalt;
  if (firma == "spolka") return &kWspolnikSpolki;
  if (firma == "liniowy") return &kWspolnikLiniowy;
  return nullptr;
}

OpisPola C(std::string n, int szer) { return {std::move(n), TypPolaDBF::Tekst, szer, 0}; }
OpisPola N(std::string n, int szer, int miejsca = 0) { return {std::move(n), TypPolaDBF::Liczba, szer, miejsca}; }
OpisPola D(std::string n) { return {std::move(n), TypPolaDBF::Data, 8, 0}; }
OpisPola L(std::string n) { return {std::move(n), TypPolaDBF::Logiczne, 1, 0}; }
std::string Mm(const std::string& prefiks, int m) { return prefiks + (m < 10 ? "0" : "") + std::to_string(m); }
Wartosc K(const char* kwota) { return Wartosc(Liczba::z(kwota)); }

// The table with the rows given by field name; a field left out holds its type's empty value.
void Tabela(const fs::path& plik, const std::vector<OpisPola>& pola, const std::vector<Wiersz>& wiersze) {
  std::string blad;
  fs::remove(plik);
  if (!TabelaDBF::utworz(plik, pola, &blad)) throw std::runtime_error(plik.string() + ": " + blad);
  auto t = TabelaDBF::otworz(plik, &blad);
  if (!t) throw std::runtime_error(plik.string() + ": " + blad);
  for (const Wiersz& w : wiersze) {
    const int r = t->dopisz();
    if (r <= 0) throw std::runtime_error(plik.string() + ": no record appended");
    for (std::size_t i = 0; i < pola.size(); ++i) {
      const auto it = w.find(pola[i].nazwa);
      if (it == w.end()) continue;
      if (!t->zapisz(r, static_cast<int>(i), it->second, &blad)) throw std::runtime_error(plik.string() + ": " + blad);
    }
    t->odblokuj(r);
  }
  for (const auto& [pole, wartosc] : wiersze.empty() ? Wiersz{} : wiersze.front())
    if (t->indeksPola(pole) < 0) throw std::runtime_error(plik.string() + ": no field " + pole);
}

// The product's own layout: Tabele/Rok.dbf marks a company folder and holds the lump-sum rates
// of the year (17, 15, 14, 12.5, 12, 10, 8.5, 5.5 and 3 %, stored as K_7 … K_15).
void Stawki(const fs::path& c) {
  std::vector<OpisPola> pola = {N("ROK_KS", 4)};
  Wiersz w = {{"ROK_KS", Wartosc(2025)}};
  const char* s[] = {"17", "15", "14", "12.5", "12", "10", "8.5", "5.5", "3"};
  for (int i = 1; i <= 9; ++i) {
    pola.push_back(N("STAWKAR" + std::to_string(i), 5, 2));
    w["STAWKAR" + std::to_string(i)] = K(s[i - 1]);
  }
  fs::create_directories(c / "Tabele");
  Tabela(c / "Tabele" / "Rok.dbf", pola, {w});
  Tabela(c / "ROK.dbf", pola, {w});
}

void Firma(const fs::path& c, Wiersz w) {
  w.emplace("NAZWA", w.at("NAZWAPELNA"));
  Tabela(c / "2025" / "FIRMA.dbf",
         {C("NAZWA", 40), C("NAZWAPELNA", 60), C("NIP", 13), C("FORMA", 2), L("RYCZALT"), L("RYCZALT_N"), L("PKPIR"),
          L("KARTA"), L("RYCZALT_K1"), L("RYCZALT_K2"), L("RYCZALT_K3"), L("RYCZALT_K4"), C("ZAWIESZONA", 12),
          L("KPIR_DATAD"), N("IL_WSPOLN", 2)},
         {w});
}

// A partner with the same contributions every month; the share the same all year.
Wiersz Wspolnik(const Osoba& o, int udzial, const char* spoleczne, const char* zdrowotne, Wiersz w = {}) {
  w["IMIE"] = Wartosc(o.imie);
  w["NAZWISKO"] = Wartosc(o.nazwisko);
  w["PESEL"] = Wartosc(o.pesel);
  w["NIP"] = Wartosc(o.nip);
  // Born in the 1900s, as the PESEL says.
  const std::string p = o.pesel;
  w.emplace("DATAURODZE", Wartosc(Data::utworz(1900 + std::stoi(p.substr(0, 2)), std::stoi(p.substr(2, 2)),
                                               std::stoi(p.substr(4, 2)))));
  w.emplace("URZADSKARB", Wartosc("PIERWSZY URZĄD SKARBOWY W RADOMIU"));
  w.emplace("WOJEWODZTW", Wartosc("MAZOWIECKIE"));
  w.emplace("POWIAT", Wartosc("Radom"));
  w.emplace("GMINA", Wartosc("Radom"));
  w.emplace("MIEJSCOWOS", Wartosc("Radom"));
  w.emplace("ULICA", Wartosc("Żeromskiego"));
  w.emplace("NRDOMU", Wartosc("5"));
  w.emplace("KOD", Wartosc("26-600"));
  w.emplace("KRAJ", Wartosc("Polska"));
  for (int m = 1; m <= 12; ++m) {
    w[Mm("UDZIAL", m)] = Wartosc(udzial);
    w[Mm("ZUS_SP", m)] = K(spoleczne);
    w[Mm("ZUS_ZD", m)] = K(zdrowotne);
  }
  return w;
}

void Wspolnicy(const fs::path& c, const std::vector<Wiersz>& w) {
  std::vector<OpisPola> pola = {
      C("NAZWISKO", 30), C("IMIE", 30),     C("NIP", 13),      C("PESEL", 11),    C("URZADSKARB", 60),
      D("DATAURODZE"),   C("WOJEWODZTW", 30), C("POWIAT", 30),  C("GMINA", 30),    C("ULICA", 30),
      C("NRDOMU", 10),   C("NRLOKALU", 10), C("MIEJSCOWOS", 30), C("KOD", 6),      C("KRAJ", 30),
      N("STRATA_LU", 12, 2), C("KOD_T_UB", 6), C("WSP_PESEL", 11), L("ULGA_POW"), L("ULGA_R4P"),
      L("ULGA_PEME"),    N("POD_OKRES", 1), L("FP_PIT"),       L("ZDRO_PIT"),     N("ZAL_UPR", 10, 2),
      N("PIT5L", 1)};
  for (int m = 1; m <= 12; ++m) {
    pola.push_back(N(Mm("UDZIAL", m), 10, 6));
    pola.push_back(C(Mm("ZMIANA", m), 60));
    for (const char* p : {"ZUS_SP", "ZUS_ZD", "ZUS_KS", "ZUS_FP"}) pola.push_back(N(Mm(p, m), 10, 2));
  }
  Tabela(c / "2025" / "WSPOLNIK.dbf", pola, w);
}

std::vector<OpisPola> PolaDokumentu() {
  std::vector<OpisPola> p = {N("ID", 6),       N("ROK_KS", 4),     N("MIES_KS", 2),   N("DZIEN", 2),
                             C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA"),        N("KSIEGA", 2),
                             N("BRUTTO", 14, 2), N("NAJEM_TYP", 1), L("ZLY_DLUG"),    C("NIP", 13),
                             N("ZW_ART21", 3),  C("PESEL", 11),     L("N_ZDROW"),     C("DOKUMENT", 4),
                             L("SPRZEDAZ"),     N("WARTOSC", 12, 2)};
  for (int k = 7; k <= 16; ++k) p.push_back(N("K_" + std::to_string(k), 14, 2));
  return p;
}

// An entry of the month in a column (a book's or a register's rate column).
Wiersz Wpis(int miesiac, int kolumna, const char* kwota) {
  return {{"ROK_KS", Wartosc(2025)}, {"MIES_KS", Wartosc(miesiac)}, {"DZIEN", Wartosc(10)},
          {"DATA", Wartosc(Data::utworz(2025, miesiac, 10))}, {"KSIEGA", Wartosc(kolumna)},
          {"K_" + std::to_string(kolumna), K(kwota)}};
}
// A lump-sum register's bad debt: a positive amount raises the revenue, a negative one lowers it.
Wiersz ZlyDlug(int miesiac, const char* brutto) {
  return {{"ROK_KS", Wartosc(2025)}, {"MIES_KS", Wartosc(miesiac)}, {"DZIEN", Wartosc(10)}, {"KSIEGA", Wartosc(1)},
          {"BRUTTO", K(brutto)}, {"ZLY_DLUG", Wartosc(true)}};
}

// A book firm of two partners, 50 % each: revenue 100 000, costs 30 000, the stock 4 000 up at
// the year's end.
void Kpir(const fs::path& c) {
  Stawki(c);
  Firma(c, {{"NAZWAPELNA", Wartosc("Nowak i Wspólnik s.c.")}, {"NIP", Wartosc(kNipSpolki)}, {"FORMA", Wartosc("SC")},
            {"PKPIR", Wartosc(true)}, {"IL_WSPOLN", Wartosc(2)}});
  Wspolnicy(c, {Wspolnik(kWspolnikKpir, 50, "1000", "300"), Wspolnik(kDrugiWspolnik, 50, "1000", "300")});
  Tabela(c / "2025" / "PKPIR.dbf", PolaDokumentu(), {Wpis(2, 7, "100000"), Wpis(3, 13, "30000")});
  Tabela(c / "2025" / "DOKUMENT.dbf", PolaDokumentu(), {});
  std::vector<Wiersz> inw = {{{"PODLEGA", Wartosc(true)}, {"WARTOSC", Wartosc(10000)}, {"MIESIAC", Wartosc(1)}}};
  for (int m = 1; m <= 12; ++m) inw.push_back({{"PODLEGA", Wartosc(m == 12)}, {"WARTOSC", Wartosc(m == 12 ? 14000 : 0)}});
  Tabela(c / "2025" / "INWENT.dbf", {L("PODLEGA"), N("WARTOSC", 12, 2), N("MIESIAC", 2), C("ZMIANA", 60)}, inw);
}

// A sole trader's lump sum: 40 000 at 8.5 % in January, 60 000 at 12 % in March, 20 000 at
// 8.5 % in June; bad debts 700 up and 300 down; a loss of 1 500 carried forward; social
// contributions 900 and the deductible half of the health contribution 384.72 every month.
void Ryczalt(const fs::path& c) {
  Stawki(c);
  Firma(c, {{"NAZWAPELNA", Wartosc("Ewa Nowak Usługi")}, {"NIP", Wartosc(kWspolnikRyczalt.nip)}, {"FORMA", Wartosc("F")},
            {"RYCZALT", Wartosc(true)}, {"IL_WSPOLN", Wartosc(1)}});
  Wspolnicy(c, {Wspolnik(kWspolnikRyczalt, 100, "900", "384.72", {{"STRATA_LU", K("1500")}})});
  Tabela(c / "2025" / "DOKUMENT.dbf", PolaDokumentu(),
         {Wpis(1, 13, "40000"), Wpis(3, 11, "60000"), Wpis(6, 13, "20000"), ZlyDlug(8, "700"), ZlyDlug(9, "-300")});
}

// The lump-sum firm whose partner table holds a share no partner can have, in March.
void Uszkodzona(const fs::path& c) {
  Ryczalt(c);
  Wiersz w = Wspolnik(kWspolnikRyczalt, 100, "900", "384.72", {{"STRATA_LU", K("1500")}});
  w["UDZIAL03"] = Wartosc(150);
  Wspolnicy(c, {w});
}

// A lump-sum partnership of two, 50 % each: 20 000 at 8.5 % in February. The partner's NIP has
// a wrong check digit.
void Spolka(const fs::path& c) {
  Stawki(c);
  Firma(c, {{"NAZWAPELNA", Wartosc("Kowalscy s.c.")}, {"NIP", Wartosc(kNipSpolki)}, {"FORMA", Wartosc("SC")},
            {"RYCZALT", Wartosc(true)}, {"IL_WSPOLN", Wartosc(2)}});
  Wspolnicy(c, {Wspolnik(kWspolnikSpolki, 50, "500", "0"), Wspolnik(kDrugiWspolnik, 50, "500", "0")});
  Tabela(c / "2025" / "DOKUMENT.dbf", PolaDokumentu(), {Wpis(2, 13, "20000")});
}

// A loss year of a sole owner's book on the flat rate, advances quarterly: revenue 20 000,
// costs 35 000; social contributions 1 500 and health contributions 300 every month.
void Liniowy(const fs::path& c) {
  Stawki(c);
  Firma(c, {{"NAZWAPELNA", Wartosc("Adam Lis Projekty")}, {"NIP", Wartosc(kWspolnikLiniowy.nip)}, {"FORMA", Wartosc("F")},
            {"PKPIR", Wartosc(true)}, {"IL_WSPOLN", Wartosc(1)}});
  Wspolnicy(c, {Wspolnik(kWspolnikLiniowy, 100, "1500", "300", {{"PIT5L", Wartosc(2)}, {"POD_OKRES", Wartosc(1)}})});
  Tabela(c / "2025" / "PKPIR.dbf", PolaDokumentu(), {Wpis(3, 7, "20000"), Wpis(5, 13, "35000")});
  Tabela(c / "2025" / "DOKUMENT.dbf", PolaDokumentu(), {});
}

// ---- the check

struct Oczekiwana {
  const char* formularz;  // the form's code
  int nr;                 // the copy of an attachment, 1 for a return
  int pozycja, sub;
  const char* wartosc;
  bool wEDeklaracji;      // the position is a figure of the return's e-declaration as it stands
  // A sum of money is also looked for in the printout; a mark is a number that is not; a
  // deduction the return holds to the income shows as its limit (none in a loss year); a text
  // is compared as it stands.
  enum Rodzaj { Kwota, Znacznik, Odliczenie, Tekst } rodzaj = Kwota;
};

// What the import writes, by firm. The returns' figures are also looked for in their
// e-declarations.
const std::map<std::string, std::pair<const char*, std::vector<Oczekiwana>>>& Oczekiwane() {
  static const std::map<std::string, std::pair<const char*, std::vector<Oczekiwana>>> o = {
      {"kpir",
       {"PIT36",
        {{"PITB", 1, 11, 1, "Nowak i Wspólnik s.c.", false, Oczekiwana::Tekst}, {"PITB", 1, 12, 1, "50.000000", false, Oczekiwana::Tekst},
         {"PITB", 1, 13, 1, kNipSpolki, false, Oczekiwana::Tekst}, {"PITB", 1, 14, 1, "100000", false}, {"PITB", 1, 15, 1, "50000", false},
         {"PITB", 1, 16, 1, "26000", false}, {"PITB", 1, 17, 1, "13000", false}, {"PIT36", 1, 208, 4, "12000", false}}}},
      {"ryczalt",
       {"PIT28",
        {{"PIT28", 1, 28, 1, "60000", true},   {"PIT28", 1, 30, 1, "60000", true},   {"PIT28", 1, 97, 1, "1500", false},
         {"PIT28", 1, 98, 1, "10800", false},  {"PIT28", 1, 105, 1, "4616.58", false}, {"PIT28", 1, 145, 1, "700", false},
         {"PIT28", 1, 158, 1, "300", false},   {"PIT28", 1, 236, 1, "12300", true},  {"PIT28", 1, 239, 1, "3400", true},
         {"PIT28", 1, 241, 1, "7200", true},   {"PIT28", 1, 244, 1, "1700", true}}}},
      {"spolka",
       {"PIT28",
        {{"PIT28B", 1, 7, 1, "Kowalscy s.c.", false, Oczekiwana::Tekst}, {"PIT28B", 1, 8, 1, kNipSpolki, false, Oczekiwana::Tekst},
         {"PIT28B", 1, 9, 1, "50.000000", false, Oczekiwana::Tekst},     {"PIT28B", 1, 13, 1, "20000", false},
         {"PIT28B", 1, 32, 1, "10000", false},        {"PIT28", 1, 98, 1, "6000", false},
         {"PIT28", 1, 240, 1, "850", true},           {"PIT28", 1, 236, 1, "850", true}}}},
      {"liniowy",
       {"PIT36L",
        {{"PITB", 1, 7, 1, "20000", false}, {"PITB", 1, 8, 1, "35000", false}, {"PIT36L", 1, 17, 1, "1", true, Oczekiwana::Znacznik},
         {"PIT36L", 1, 40, 1, "18000", false, Oczekiwana::Odliczenie},
         {"PIT36L", 1, 41, 1, "3600", false, Oczekiwana::Odliczenie}}}},
  };
  return o;
}

FormularzDane* Znajdz(FormularzZestawienie& z, const Oczekiwana& o) {
  const std::string kod = o.formularz;
  if (kod == "PITB") {
    for (const char* zeznanie : {"PIT36", "PIT36L"})
      if (FormularzDane* fd = z.ZnajdzFormularz(1, kod, o.nr, std::string(zeznanie))) return fd;
    return nullptr;
  }
  return o.nr > 1 || kod == "PIT28B" ? z.ZnajdzFormularz(1, kod, o.nr) : z.ZnajdzFormularz(1, kod);
}

bool Liczbowa(const Oczekiwana& o) { return o.rodzaj != Oczekiwana::Tekst; }

// The position's figure in the e-declaration: the text of the element P_<position>.
std::optional<std::string> WEDeklaracji(const std::string& xml, int pozycja) {
  const std::string otwarcie = "<P_" + std::to_string(pozycja) + ">";
  const auto p = xml.find(otwarcie);
  if (p == std::string::npos) return std::nullopt;
  const auto od = p + otwarcie.size();
  const auto koniec = xml.find('<', od);
  return xml.substr(od, koniec - od);
}

int Sprawdz(const std::string& firma, const fs::path& plik) {
  const auto it = Oczekiwane().find(firma);
  if (it == Oczekiwane().end()) {
    std::cerr << "unknown firm " << firma << "\n";
    return 2;
  }
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  przyklady::ZarejestrujModuly();
  auto odczyt = vivevodo::PlikZestawu::czytaj(plik);
  if (!odczyt) {
    std::cerr << firma << ": the set file " << plik << " cannot be read\n";
    return 1;
  }
  FormularzZestawienie z;
  STAN().UstawAktywneZestawienie(&z);
  if (!z.Importuj(Wartosc::tablica(*odczyt->zawartosc), plik.string())) {
    std::cerr << firma << ": the set file's content was not taken in: " << z.cInfoImportowania << "\n";
    return 1;
  }
  int bledy = 0;
  auto zle = [&](const Oczekiwana& o, const std::string& gdzie, const std::string& jest) {
    std::cerr << firma << ": " << gdzie << " " << o.formularz << (o.nr > 1 ? " nr " + std::to_string(o.nr) : "")
              << " position " << o.pozycja << "/" << o.sub << " holds \"" << jest << "\", not " << o.wartosc << "\n";
    ++bledy;
  };
  // As saved: what the import wrote reached the file.
  for (const Oczekiwana& o : it->second.second) {
    FormularzDane* fd = Znajdz(z, o);
    if (!fd) {
      std::cerr << firma << ": the saved set has no " << o.formularz << " nr " << o.nr << "\n";
      ++bledy;
      continue;
    }
    if (Liczbowa(o) ? fd->WNOgrSub(o.pozycja, o.sub) != Liczba::z(o.wartosc) : fd->Pole(o.pozycja, o.sub) != o.wartosc)
      zle(o, "the saved", Liczbowa(o) ? fd->WNOgrSub(o.pozycja, o.sub).tekst(2) : fd->Pole(o.pozycja, o.sub));
  }
  // Computed as the program does before it declares: the return's figures in its document.
  z.ObliczWszystko();
  FormularzDane* zeznanie = z.ZnajdzFormularz(1, std::string(it->second.first));
  auto e = zeznanie ? std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje()) : nullptr;
  if (!e) {
    std::cerr << firma << ": no e-declaration of " << it->second.first << "\n";
    return 1;
  }
  const std::string xml = e->TekstXML();
  for (const Oczekiwana& o : it->second.second) {
    if (!o.wEDeklaracji) continue;
    const auto w = WEDeklaracji(xml, o.pozycja);
    if (!w || WartoscLiczbowa(*w) != Liczba::z(o.wartosc)) zle(o, "the e-declaration's", w.value_or("(none)"));
  }
  ZAMKNIJWSZYSTKIE();
  STAN().UstawAktywneZestawienie(nullptr);
  if (bledy == 0) std::cout << firma << ": every imported figure is in the saved set and its e-declaration\n";
  return bledy == 0 ? 0 : 1;
}

// The printout writes sums with a space between thousands ("60 000.00"; whole zlotys without
// the grosze).
int Druk(const std::string& firma) {
  const auto it = Oczekiwane().find(firma);
  if (it == Oczekiwane().end()) return 2;
  for (const Oczekiwana& o : it->second.second) {
    if (o.rodzaj != Oczekiwana::Kwota) continue;
    const std::string t = Liczba::z(o.wartosc).tekst(2);
    std::string calosc = t.substr(0, t.size() - 3), grupy;
    for (std::size_t i = 0; i < calosc.size(); ++i) {
      if (i > 0 && (calosc.size() - i) % 3 == 0) grupy += ' ';
      grupy += calosc[i];
    }
    const std::string grosze = t.substr(t.size() - 3);
    // Not a digit before it, nor a digit and a space (the sum would be a larger one).
    std::cout << "(^ ?|[^0-9 ]|[^0-9] )" << grupy << (grosze == ".00" ? "(\\.00)?" : "\\" + grosze) << "([^0-9]|$)\n";
  }
  return 0;
}

}  // namespace
}  // namespace qv::zq

int main(int argc, char** argv) {
  using namespace qv::zq;
  const std::string polecenie = argc > 1 ? argv[1] : "";
  try {
    if (polecenie == "utworz" && argc == 3) {
      const std::filesystem::path c = argv[2];
      const std::pair<const char*, void (*)(const std::filesystem::path&)> firmy[] = {
          {"kpir", Kpir}, {"ryczalt", Ryczalt}, {"spolka", Spolka}, {"liniowy", Liniowy}, {"uszkodzona", Uszkodzona}};
      for (const auto& [nazwa, utworz] : firmy) {
        std::filesystem::create_directories(c / nazwa / "2025");
        utworz(c / nazwa);
      }
      qv::ZAMKNIJWSZYSTKIE();
      return 0;
    }
    if (polecenie == "wspolnik" && argc == 3)
      if (const Osoba* o = WspolnikFirmy(argv[2])) {
        std::cout << o->imie << "\n" << o->nazwisko << "\n" << o->pesel << "\n";
        return 0;
      }
    if (polecenie == "druk" && argc == 3) return Druk(argv[2]);
    if (polecenie == "sprawdz" && argc == 4) return Sprawdz(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << "\n";
    return 1;
  }
  std::cerr << "użycie: " << (argc > 0 ? argv[0] : "qv_firmy_zq")
            << " utworz <folder> | wspolnik <firma> | sprawdz <firma> <plik zestawu>\n";
  return 2;
}
