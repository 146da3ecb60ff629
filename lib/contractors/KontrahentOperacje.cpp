// The contractor operations over many records and the rules on texts: the short-name change
// in the dependent tables, the address block, the search, the VAT-group and local-government
// marks, the subjects of warehouse documents, and the address and short-name rules.

#include <map>

#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/DaneRoczne.h"
#include "lib/contractors/Kontrahent.h"
#include "lib/vat/KodKraju.h"
#include "lib/vat/OknoPobierania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XDL.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Wartosc;

namespace {

// Keeps the value's type, which zmienRekord and the subject copying need to write it back
// unchanged; tekst is the form for comparing and showing.
Wartosc pole(const char* n) { return qv::POLE(n).value_or(Wartosc()); }
std::string tekst(const char* n) { return pole(n).jakoTekst(); }
std::string obetnij(std::string_view t) { return std::string(qv::Obetnij(t)); }

// The old contractor's data, read once from KLIENT and used to fill gaps in dependent records.
// With jest false there is nothing to fill from, and empty fields stay empty.
struct DaneStarego {
  bool jest = false;
  std::map<std::string, Wartosc> pola;
};

// One record moved to the new short name; false when it could not be written.
bool zmienRekord(const std::string& nowa, bool tylkoNazwaSkr, bool wyczysc, const DaneStarego& stary) {
  // The lock comes before the first write; without it nothing is changed, and the false result
  // stops the whole walk.
  if (!qv::FORCERECLOCK()) return false;
  bool ok = qv::ZAPISZPOLE("NAZWA_SKR", Wartosc(nowa));
  // Tables that hold only the short name are finished here, and a failed write of the name leaves
  // the copied data alone.
  if (ok && !tylkoNazwaSkr) {
    for (const char* p : {"NAZWA_PEL", "ADRES", "KRAJ", "KOD", "NIP", "NIP_KOD", "MIASTO", "MIEJSCOWOS"}) {
      if (!qv::ISFIELDVAR(p)) continue;
      Wartosc wlasna = pole(p);
      if (wyczysc) {
        // The write stands to the left of the &&, so one failed field does not keep the remaining
        // ones from being written, yet the failure is still reported.
        ok = qv::ZAPISZPOLE(p, Wartosc("")) && ok;
      } else if (wlasna.jestTekst() && qv::Pusty(wlasna.tekst()) && stary.jest) {
        // Some tables call the town MIEJSCOWOS while KLIENT calls it MIASTO, so the look-up
        // changes the name: a record with an empty MIEJSCOWOS receives the old contractor's
        // MIASTO.
        auto it = stary.pola.find(std::string(p) == "MIEJSCOWOS" ? "MIASTO" : p);
        if (it != stary.pola.end()) ok = qv::ZAPISZPOLE(p, it->second) && ok;
      }
    }
  }
  qv::RECUNLOCK();
  return ok;
}

// Walks one table file, moving its records of the old contractor; false at a failed write.
bool zmienWPliku(const std::string& nazwaLubSciezka, const std::string& stara, const std::string& nowa,
                 bool tylkoNazwaSkr, bool wyczysc, const DaneStarego& stary) {
  // A year without this table is normal, so a file that is not found counts as success and the
  // walk goes on.
  if (!qv::DaneHosta().znajdzTabele(nazwaLubSciezka)) return true;
  int przed = qv::WYBRANYOBSZAR();
  if (qv::OTWORZZBIOR(nazwaLubSciezka) <= 0) {
    qv::WYBIERZOBSZAR(przed);
    return true;
  }
  bool ok = true;
  // A table without NAZWA_SKR is passed over. The loop tests ok before moving on, so it ends right
  // after the first record that could not be written.
  if (qv::ISFIELDVAR("NAZWA_SKR"))
    for (qv::DBGOTOP(); ok && !qv::DBEOF(); qv::DBSKIP())
      if (tekst("NAZWA_SKR") == stara) ok = zmienRekord(nowa, tylkoNazwaSkr, wyczysc, stary);
  qv::ZAMKNIJZBIOR(true);
  return ok;
}

// Two maps, because both marks use the same key of short name and company folder and would
// otherwise overwrite each other.
struct PamiecZnacznikow {
  std::map<std::string, std::string> grupaVAT;
  std::map<std::string, std::string> jst;
};

// Looks in the map first and asks KLIENT only on a miss. The parameter pole hides the helper of
// that name, which is why the field is read through qv::POLE.
std::optional<std::string> znacznik(std::map<std::string, std::string>& pamiec, const char* pole,
                                    const Kontrahent::Skr& s, bool zapomnij) {
  std::string skr = s ? *s : tekst("NAZWA_SKR");
  // The root folder in the key keeps companies apart: the same short name in two companies makes
  // two entries.
  std::string klucz = skr + ":" + qv::DaneHosta().katalogKorzenia.string();
  if (zapomnij) {
    pamiec.erase(klucz);
    return std::nullopt;
  }
  if (auto it = pamiec.find(klucz); it != pamiec.end()) return it->second;
  // Remains the answer when the contractor or the field is missing, or when the value is neither
  // logical nor text. A logical value becomes "T" or "F", a text is kept as it stands.
  std::string w(25, ' ');
  if (qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", skr)) {
    if (qv::ISFIELDVAR(pole)) {
      Wartosc v = qv::POLE(pole).value_or(Wartosc());
      w = v.jestLogiczna() ? (v.logiczna() ? "T" : "F") : v.jestTekst() ? v.tekst() : w;
    }
    qv::XQLCLOSE();
  }
  // The blank answer is stored too, so a contractor without the mark is not queried again. A later
  // change in KLIENT is not seen until the entry is dropped with zapomnij.
  pamiec[klucz] = w;
  return w;
}

}  // namespace

// Reads the old contractor's data, then goes table by table through the files of the company.
// KLIENT is not among the tables, so the contractor's own record keeps its name. Nothing is rolled
// back: records moved before a failure stay moved, and a further run finds only those that still
// carry the old name.
bool Kontrahent::zmienNaSpecjalnego(std::string_view staraN, std::string_view nowaN, bool wyczysc, bool pokazPostep) {
  std::string stara(staraN), nowa(nowaN);
  // The same name: nothing to move, and a walk would meet its own changes again.
  if (stara == nowa) return true;
  int przed = qv::WYBRANYOBSZAR();
  std::vector<int> lata = DaneRoczne::dostepneLata();
  std::vector<std::string> tabeleZalezne = tabele(), tylkoSkr = tabeleTylkoNazwaSkr();
  std::unique_ptr<OknoPobierania> okno;
  const std::string opis = "Trwa zmiana nazwy skróconej kontrahenta w zależnych tabelach.";
  if (pokazPostep) okno = NoweOknoPobierania(opis);
  DaneStarego stary;
  // Read before the walk, because the dependent records are filled from this copy while other
  // tables are current.
  if (qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", stara)) {
    stary.jest = true;
    for (const char* p : {"NAZWA_PEL", "ADRES", "KRAJ", "KOD", "MIASTO", "NIP", "NIP_KOD"}) stary.pola[p] = pole(p);
    qv::XQLCLOSE();
  }
  bool ok = true;
  int krok = 0;
  for (const std::string& t : tabeleZalezne) {
    bool tylko = std::find(tylkoSkr.begin(), tylkoSkr.end(), t) != tylkoSkr.end();
    // A table of the company folder itself is one file; any other has a file in each year.
    std::string wFirmie = (qv::DaneHosta().katalogKorzenia / t).string();
    // Three places are possible: an SQL table is opened by its bare name, a file in the company
    // folder by its path, and otherwise the file of each year is visited in turn.
    if (qv::XDLISSQLTABLE(t) || qv::DaneHosta().znajdzTabele(wFirmie)) {
      ok = zmienWPliku(qv::XDLISSQLTABLE(t) ? t : wFirmie, stara, nowa, tylko, wyczysc, stary);
    } else {
      // A file in each year folder: each year's file walked once, record by record.
      for (int rok : lata) {
        ok = zmienWPliku((qv::DaneHosta().katalogRoku(rok) / t).string(), stara, nowa, tylko, wyczysc,
                         stary);
        // Leaves only the loop over the years; the test of ok further down ends the loop over the
        // tables.
        if (!ok) break;
      }
    }
    // The counter rises after the table is done, so the first text shown by this line ends with
    // "(1/16)".
    if (okno) okno->ustawOpis(opis + " (" + std::to_string(++krok) + "/" + std::to_string(tabeleZalezne.size()) + ")");
    if (!ok) {
      qv::DIAGNOSTYKA().trace("Kontrahent: zmiana nazwy skróconej przerwana w tabeli", t);
      break;
    }
  }
  okno.reset();
  // The walk opens and closes many areas, so the caller's area is selected again on success and on
  // failure alike.
  qv::WYBIERZOBSZAR(przed);
  return ok;
}

// Picks one of three field groups by DANE_ADR. A record without that field uses the main address;
// a value other than N, X, K or O, including an empty one, leaves the choice to the flag
// KORESPOND. The internal identifier is not filled here.
Kontrahent Kontrahent::odczytaj() {
  Kontrahent k;
  // A null country name stands for a layout whose country is not read, and the country then stays
  // empty.
  auto blok = [&](const char* n, const char* a, const char* kr, const char* ko, const char* m) {
    k.pola.nazwa = tekst(n);
    k.pola.adres = tekst(a);
    k.pola.kraj = kr ? tekst(kr) : std::string();
    k.pola.kod = tekst(ko);
    k.pola.miejscowosc = tekst(m);
  };
  std::string dane = qv::ISFIELDVAR("DANE_ADR") ? obetnij(tekst("DANE_ADR")) : std::string("N");
  if (dane == "N" || dane == "X")
    blok("NAZWA_PEL", "ADRES", "KRAJ", "KOD", "MIASTO");
  else if (dane == "K")
    blok("K_NAZWA", "K_ADRES", "K_KRAJ", "K_KOD", "K_MIASTO");
  else if (dane == "O")
    blok("O_NAZWA", "O_ADRES", "O_KRAJ", "O_KOD", "O_MIASTO");
  else if (pole("KORESPOND").jakoLogiczna())
    blok("K_NAZWA", "K_ADRES", nullptr, "K_KOD", "K_MIASTO");
  else
    blok("NAZWA_PEL", "ADRES", "KRAJ", "KOD", "MIASTO");
  for (std::string* p : {&k.pola.nazwa, &k.pola.adres, &k.pola.kod, &k.pola.miejscowosc, &k.pola.kraj}) *p = obetnij(*p);
  return k;
}

// Tries the location number, the tax number, the tax number without its country prefix and the
// e-mail, and last walks the whole table. The first hit ends the search, so the order of the steps
// is the order of precedence.
std::string Kontrahent::znajdz(std::string_view nipN, std::string_view nazwaPelna, std::string_view email,
                               std::string_view ilnN) {
  int przed = qv::WYBRANYOBSZAR();
  auto okno = NoweOknoPobierania("Trwa wyszukiwanie kontrahenta");
  std::string nipT(nipN), wynik;
  // Does nothing for a blank value or once a result exists, so the calls below can follow one
  // another without tests of their own.
  auto zapytaj = [&](const char* z, const std::string& w) {
    if (qv::Pusty(w) || !wynik.empty() || !qv::XQL(z, w)) return;
    wynik = tekst("NAZWA_SKR");
    qv::XQLCLOSE();
  };
  zapytaj("FROM KLIENT WHERE ILN={1}", std::string(ilnN));
  if (wynik.empty() && !qv::Pusty(nipT)) {
    zapytaj("FROM KLIENT WHERE NIP={1}", nipT);
    if (wynik.empty())
      for (const std::string& kod : KodKraju::pobierz())
        if (!kod.empty() && qv::STARTSWITH(nipT, kod)) {
          // The shortened number replaces the original for the rest of the search. If the list
          // holds "PL", then "PL1234567890" is asked again as "1234567890". Only the first
          // matching prefix is cut.
          nipT = nipT.substr(kod.size());
          zapytaj("FROM KLIENT WHERE NIP={1}", nipT);
          break;
        }
  }
  zapytaj("FROM KLIENT WHERE EMAIL={1}", std::string(email));
  // The costly step, reached only when every query failed. It compares trimmed names and numbers
  // without hyphens, so "123-456" and "123456" meet here.
  if (wynik.empty() && qv::OTWORZZBIOR("KLIENT") > 0) {
    std::string nazwa = obetnij(nazwaPelna);
    std::string szukany = qv::UsunZnak(obetnij(nipT), '-');
    for (qv::DBGOTOP(); wynik.empty() && !qv::DBEOF(); qv::DBSKIP()) {
      // An empty search name must not match, or the first record with an empty NAZWA_PEL would be
      // returned. The number is guarded in the same way.
      bool trafiony = !nazwa.empty() && obetnij(tekst("NAZWA_PEL")) == nazwa;
      if (!trafiony && !szukany.empty()) {
        std::string n = qv::UsunZnak(obetnij(tekst("NIP")), '-');
        // Prefix and number are joined before the hyphens go: "DE" and "123-456-789" become
        // "DE123456789". The number alone is compared as well, since the prefix may have been cut
        // above.
        std::string zKodem = qv::UsunZnak(obetnij(obetnij(tekst("NIP_KOD")) + obetnij(tekst("NIP"))), '-');
        trafiony = zKodem == szukany || n == szukany;
      }
      if (trafiony) wynik = tekst("NAZWA_SKR");
    }
    qv::ZAMKNIJZBIOR(true);
  }
  okno.reset();
  qv::WYBIERZOBSZAR(przed);
  return wynik;
}

bool Kontrahent::czySprawdzacCzyCzynnyPodatnikVAT(Skr s) {
  // Upper case makes the test independent of how the name is typed. The prefixes end with a blank,
  // so "Sąd Rejonowy" gives false while "Sądecka Hurtownia" gives true.
  std::string skr = qv::WielkieLitery(s ? *s : tekst("NAZWA_SKR"));
  for (std::string_view p : {"SĄD ", "PROKURATURA ", "PROKURATOR "})
    if (qv::STARTSWITH(skr, p)) return false;
  return true;
}

std::optional<std::string> Kontrahent::grupaVAT(Skr s, bool zapomnij) {
  return znacznik(qv::StanPubliczny::Instancja().Czesc<PamiecZnacznikow>().grupaVAT, "GRUPA_VAT", s, zapomnij);
}
std::optional<std::string> Kontrahent::jednostkaSamorzaduTerytorialnego(Skr s, bool zapomnij) {
  return znacznik(qv::StanPubliczny::Instancja().Czesc<PamiecZnacznikow>().jst, "JST", s, zapomnij);
}

void Kontrahent::skopiujPodmiotyDoDokumentuMagazynowego(const Wartosc& rok, const Wartosc& symbol, const Wartosc& miesiac,
                                                        const Wartosc& numer, const Wartosc& doRoku,
                                                        const Wartosc& doSymbolu, const Wartosc& doMiesiaca,
                                                        const Wartosc& doNumeru) {
  int przed = qv::WYBRANYOBSZAR();
  // The four document keys ROK, SYMBOL, MIESIAC and NUMER are left out on purpose of this list:
  // they come from the arguments, and copying them would put the new rows back under the source
  // document.
  static constexpr const char* kPola[] = {"ROLA", "DATA_DOK", "UDZIAL", "NAZWA_SKR", "NAZWA_PEL", "ADRES",
                                          "KRAJ", "KOD",      "MIASTO", "NIP_KOD",   "NIP"};
  // The rows first: appending to the table being queried must not feed the walk.
  std::vector<std::vector<Wartosc>> wiersze;
  if (qv::XQL("FROM OBROTYP WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}", rok, symbol, miesiac, numer)) {
    while (qv::XQLNEXT()) {
      std::vector<Wartosc> w;
      // Values are gathered in the order of kPola, and the writing loop below relies on the same
      // index for name and value.
      for (const char* p : kPola) w.push_back(pole(p));
      wiersze.push_back(std::move(w));
    }
    qv::XQLCLOSE();
  }
  for (const auto& w : wiersze) {
    if (qv::OTWORZZBIOR("OBROTYP") <= 0) break;
    if (qv::RECAPPEND()) {
      qv::ZAPISZPOLE("ROK", doRoku);
      qv::ZAPISZPOLE("SYMBOL", doSymbolu);
      qv::ZAPISZPOLE("NUMER", doNumeru);
      qv::ZAPISZPOLE("MIESIAC", doMiesiaca);
      for (std::size_t i = 0; i < w.size(); ++i) qv::ZAPISZPOLE(kPola[i], w[i]);
      // The appended row is released only after its keys and copied fields are written.
      qv::RECUNLOCK();
    }
    qv::ZAMKNIJZBIOR(true);
  }
  qv::WYBIERZOBSZAR(przed);
}

// Takes the subjects listed in KLIENTP under the contractor and appends one OBROTYP row for each
// to the document named by the keys.
void Kontrahent::wstawPodmiotyDoDokumentuMagazynowego(Wart nazwaSkr, Wart rok, Wart symbol, Wart miesiac, Wart numer) {
  int przed = qv::WYBRANYOBSZAR();
  Wartosc skr = nazwaSkr ? *nazwaSkr : pole("NAZWA_SKR");
  // Missing keys are read from the caller's record now, because the query below changes the
  // current area and the same field names would then mean something else.
  Wartosc r = rok ? *rok : pole("ROK"), s = symbol ? *symbol : pole("SYMBOL"), m = miesiac ? *miesiac : pole("MIESIAC"),
          n = numer ? *numer : pole("NUMER");
  struct Podmiot {
    Wartosc skr, rola, udzial;
    DaneKontrahenta dane;
  };
  std::vector<Podmiot> podmioty;
  // NAZWA_SKRF holds the contractor asked for, while NAZWA_SKR of the row names the subject.
  // kopiuj without an object takes the name, address and tax number from that same row. The rows
  // are collected before any is appended.
  if (qv::XQL("FROM KLIENTP WHERE NAZWA_SKRF={1}", skr)) {
    while (qv::XQLNEXT()) podmioty.push_back({pole("NAZWA_SKR"), pole("ROLA"), pole("UDZIAL"), kopiuj()});
    qv::XQLCLOSE();
  }
  for (const Podmiot& p : podmioty) {
    if (qv::OTWORZZBIOR("OBROTYP") <= 0) break;
    if (qv::RECAPPEND()) {
      qv::ZAPISZPOLE("ROK", r);
      qv::ZAPISZPOLE("SYMBOL", s);
      qv::ZAPISZPOLE("MIESIAC", m);
      qv::ZAPISZPOLE("NUMER", n);
      qv::ZAPISZPOLE("NAZWA_SKR", p.skr);
      qv::ZAPISZPOLE("ROLA", p.rola);
      qv::ZAPISZPOLE("UDZIAL", p.udzial);
      // Without an object wklej writes into the current record, which is the row just appended.
      wklej(p.dane);
    }
    qv::ZAMKNIJZBIOR(true);
  }
  qv::WYBIERZOBSZAR(przed);
}

// Joins the given parts with blanks and skips the blank ones. "Lipowa", "43", "12", "00-001",
// "Opole" give "Lipowa 43/12 00-001 Opole"; the country is added only when it does not stand for
// Poland.
std::string Kontrahent::zbudujAdres(std::string_view ulica, std::string_view nrDomu, std::string_view nrLokalu,
                                    std::string_view kod, std::string_view miejscowosc, std::string_view kraj) {
  std::string t = obetnij(ulica);
  if (!qv::Pusty(nrDomu)) {
    t += " " + obetnij(nrDomu);
    if (!qv::Pusty(nrLokalu)) t += "/" + obetnij(nrLokalu);
  } else if (!qv::Pusty(nrLokalu)) {
    // Without a house number there is nothing to put a slash after, so the flat number follows the
    // street directly.
    t += " " + obetnij(nrLokalu);
  }
  if (!qv::Pusty(kod)) t += " " + obetnij(kod);
  if (!qv::Pusty(miejscowosc)) t += " " + obetnij(miejscowosc);
  if (!KodKraju::toPolska(kraj)) t += " " + obetnij(kraj);
  return t;
}

// Treats the last word as the number when it begins with a digit; otherwise the whole trimmed line
// is the street. Only the first character is tested, so "12a" is a number too.
std::array<std::string, 3> Kontrahent::parsujAdres(std::string_view linia) {
  std::array<std::string, 3> w = {obetnij(linia), "", ""};
  std::size_t spacja = linia.rfind(' ');
  // Without a blank the whole line is the candidate, so "7" gives an empty street and the house
  // number "7".
  std::size_t po = spacja == std::string_view::npos ? 0 : spacja + 1;
  std::string numer;
  // The cast is needed because isdigit is undefined for negative values, and the bytes of Polish
  // letters can be negative in a plain char.
  if (po < linia.size() && std::isdigit(static_cast<unsigned char>(linia[po]))) {
    w[0] = spacja == std::string_view::npos ? "" : obetnij(linia.substr(0, spacja));
    numer = obetnij(linia.substr(po));
  }
  if (!numer.empty()) {
    // The last slash separates the flat: "43/12" gives house "43" and flat "12", and "3/5/7" gives
    // "3/5" and "7".
    std::size_t ukosnik = numer.rfind('/');
    if (ukosnik != std::string::npos) {
      w[2] = obetnij(numer.substr(ukosnik + 1));
      w[1] = obetnij(numer.substr(0, ukosnik));
    } else {
      w[1] = numer;
    }
  }
  return w;
}

namespace {

// Phrases are tried in this order, so a longer one must stand before a shorter one that begins it.
// With "Transport Drogowy" ahead of "Transport Drogowy-Handel", the second would leave "-Handel"
// in the name.
const std::vector<std::string>& frazy() {
  static const std::vector<std::string> f = {
      "Firma Handlowa", "Firma Handlowo Usługowa", "Firma Handlowo-Przewozowa", "Firma Handlowo-Transportowa",
      "Firma Handlowo-Usługowa", "Firma Produkcyjno-Handlowa", "Firma Produkcyjno-Usługowa", "Firma Remontowo-Budowlana",
      "Firma Transportowa", "Firma Transportowo-Budowlana", "Firma Transportowo-Handlowa",
      "Firma Transportowo-Ogólnobudowlana", "Firma Transportowo-Sprzętowa", "Firma Usługowa",
      "Firma Usługowo-Transportowa", "Firma Wielobranżowa", "Gospodarstwo Nasienno-Hodowlane", "Gospodarstwo Ogrodnicze",
      "Gospodarstwo Ogrodniczo-Warzywne", "Gospodarstwo Rolne", "Gospodarstwo Rolno-Przetwórcze", "Gospodarstwo Rybackie",
      "Gospodarstwo Warzywno-Ogrodowe", "Kancelaria Radcy Prawnego", "Przedsiębiorstwo Handlowe",
      "Przedsiębiorstwo Handlowo Usługowe", "Przedsiębiorstwo Handlowo-Usługowe", "Przedsiębiorstwo Usługowo Produkcyjne",
      "Przedsiębiorstwo Usługowo-Produkcyjne", "Przedsiębiorstwo Wielobranżowe", "Radca Prawny", "Skup Sprzedaż",
      "Skup i Sprzedaż", "Sp. z o.o.", "Spółka Akcyjna", "Spółka Komadytowa", "Spółka Komandytowa",
      "Spółka z Ograniczoną Odpowiedzialnością", "Transport Ciężarowy", "Transport Drogowy-Handel", "Transport Drogowy",
      "Transport Krajowy i Międzynarodowy", "Transport Krajowy", "Transport Międzynarodowy", "Transport Osobowo-Towarowy",
      "Transport Osobowy", "Transport Osób i Towarów", "Transport Osób", "Transport Towarowy", "Transport Towarów",
      "Transport-Spedycja", "Usługi Budowlane", "Usługi Leśne", "Usługi Ogólno-Budowlane", "Usługi Ogólnobudowlane",
      "Usługi Przewozowe", "Usługi Remontowe", "Usługi Remontowo-Budowlane", "Usługi Remontowo-Wykończeniowe",
      "Usługi Transportowe", "Usługi Transportowo-Budowlane", "Usługi Transportowo-Drogowe", "Usługi Transportowo-Handlowe",
      "Usługi Transportowo-Spedycyjne", "Usługi Transportowo-Sprzętowe", "Zakład Handlu i Usług", "Zakład Kominiarski",
      "Zakład Mechaniczny", "Zakład Mięsny", "Zakład Ogólno Budowlany", "Zakład Ogólno-Budowlany",
      "Zakład Produkcyjno-Handlowy", "Zakład Produkcyjny", "Zakład Przerobu", "Zakład Remontowo Budowlany",
      "Zakład Remontowo-Budowlany", "Zakład Remontowy", "Zakład Rolniczo-Przemysłowy", "Zakład Transportowo-Handlowy",
      "Zakład Transportowy", "Zakład Usług Leśnych", "Zakład Usługowo Handlowy", "Zakład Usługowo Produkcyjny",
      "Zakład Usługowo Wytwórczy", "Zakład Usługowo-Handlowy", "Zakład Usługowo-Produkcyjny"};
  return f;
}

}  // namespace

// Cuts each listed business phrase out of the name, wherever it stands and in any letter case,
// while the rest keeps its own spelling. "Gospodarstwo rolne Pod Lipami" loses its first 18 bytes
// and ends as "Pod Lipami".
std::string Kontrahent::uproscNazweSkrocona(std::string_view nazwaWe) {
  std::string nazwa(nazwaWe);
  for (const std::string& f : frazy()) {
    const std::string fraza = qv::WielkieLitery(f);
    for (;;) {
      // The upper-case form of these letters keeps their byte length, so a position in it
      // is a position in the name.
      std::string wielkie = qv::WielkieLitery(nazwa);
      // If upper case changes the byte length, positions no longer agree between the two texts, so
      // the phrase counts as not found instead of cutting in the wrong place.
      std::size_t p = wielkie.size() == nazwa.size() ? wielkie.find(fraza) : std::string::npos;
      if (p == std::string::npos) break;
      std::string kandydat =
          obetnij(nazwa.substr(0, p)) + " " + obetnij(nazwa.substr(p + fraza.size()));
      // A name that consists only of the phrase is kept: "Gospodarstwo rolne" would leave nothing
      // but a blank. Otherwise each round shortens the name, so the loop ends.
      if (kandydat == nazwa || qv::Pusty(kandydat)) break;
      nazwa = kandydat;
    }
  }
  // Removes the joining blank left over when a phrase stood at the beginning or the end of the
  // name.
  return obetnij(nazwa);
}

std::vector<qv::XUnit::Metoda> KontrahentXUnit::metody() {
  // The entries capture this, so they may be run only while the test object exists.
  return {{"parsujAdres", [this] { return parsujAdres(); }}, {"uproscNazweSkrocona", [this] { return uproscNazweSkrocona(); }}};
}

bool KontrahentXUnit::parsujAdres() {
  using A = std::array<std::string, 3>;
  // The cases cover a plain number, a street of several words, a house with a flat, and a line
  // without a number. The && chain stops at the first failed comparison.
  return Assert(A{"Lipowa", "7", ""}, Kontrahent::parsujAdres("Lipowa 7")) &&
         Assert(A{"Aleja Nowych Sadów", "15", ""}, Kontrahent::parsujAdres("Aleja Nowych Sadów 15")) &&
         Assert(A{"Aleja Nowych Sadów", "43", "12"}, Kontrahent::parsujAdres("Aleja Nowych Sadów 43/12")) &&
         Assert(A{"Bez numeru", "", ""}, Kontrahent::parsujAdres("Bez numeru"));
}

bool KontrahentXUnit::uproscNazweSkrocona() {
  return Assert(std::string("Nazwa firmy"), Kontrahent::uproscNazweSkrocona("Nazwa firmy")) &&
         Assert(std::string("Pod Lipami"), Kontrahent::uproscNazweSkrocona("Gospodarstwo rolne Pod Lipami")) &&
         Assert(std::string("Gospodarstwo rolne"), Kontrahent::uproscNazweSkrocona("Gospodarstwo rolne")) &&
         Assert(std::string("Jan Kowalski"), Kontrahent::uproscNazweSkrocona("Jan Kowalski radca prawny")) &&
         Assert(std::string("MODRAX"), Kontrahent::uproscNazweSkrocona("MODRAX SP. Z O.O."));
}

namespace {
// Initialising this constant at load time is what registers the test class; its value carries no
// meaning. The factory makes a new object on each call.
const bool kZarejestrowany = [] {
  qv::ZarejestrujXUnit("KontrahentXUnit", [] { return std::make_unique<KontrahentXUnit>(); });
  return true;
}();
}  // namespace

}  // namespace vivevodo
