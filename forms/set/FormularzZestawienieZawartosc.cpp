// The set's content: the value list of format version 26 that the set file carries, its
// export, its import with the version ladder and the hand-over of another year's set, and the
// reader of persons and children used by the import from another set.
//
// Reading walks the list by its structure (head, composition, form records, sections), so a
// text inside a form or a PIT-11 entry that happens to equal a marker is never taken for one.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/basics/NIP.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVBinEksport.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

using vivevodo::QVBinEksport;

namespace {

constexpr const char* kWersja = "Wersja";
constexpr const char* kKoniecFD = "Koniec FD";
constexpr const char* kEDeklaracje = "E-Deklaracje";
constexpr const char* kKoniecEDeklaracji = "Koniec E-Deklaracji";
constexpr const char* kPit11Podatnika = "@ Pity-11 Podatnika";
constexpr const char* kPit11Malzonka = "@ Pity-11 Małżonka";
constexpr const char* kKoniecPit11 = "@ Koniec Pitów-11";
constexpr const char* kDzieci = "@ Dzieci";
constexpr const char* kDzieciUZ = "@ DzieciUZ";
constexpr const char* kOgraniczenia = "@ Ograniczenia";
constexpr const char* kKorekta = "@ Korekta";
constexpr const char* kOpisPit11 = "Formularz PIT-11";
// What a personal item the office would refuse is told with: it is read as it is, nothing lost.
const std::string kPozostawionoBezZmian = "pozostawiono bez zmian";
// An entry's content written as a number where the set writes a text: taken as the number's own
// text, which is what the entry holds, so nothing of the file is lost.
const std::string kTrescLiczba = ": treść nie jest tekstem (liczba ";
const std::string kPrzyjetoTresc = "); przyjęto ";
bool LiczbaPrzyjetaJakoTekst(const std::string& uwaga) {
  const std::size_t i = uwaga.find(kTrescLiczba);
  return i != std::string::npos && uwaga.find(kPrzyjetoTresc, i) != std::string::npos;
}

// A stored counter never asks for more copies than any set can hold: a damaged or hostile
// list cannot make the set build millions of forms.
constexpr int kMaksKopii = 200;

// The platform's value serialisation: the set file's own encoding of one value.
std::string bajty(const Wartosc& w) { return vivevodo::PlikZestawu::koduj(w); }

Wartosc odtworz(const std::string& tekst) {
  std::string blad;
  auto w = vivevodo::PlikZestawu::dekoduj(tekst, &blad);
  if (!w) RAISEERROR("Uszkodzona wartość w zawartości zestawienia: " + blad);
  return *w;
}

int jakoInt(const Liczba& n, int od, int doWartosci, int inaczej) {
  if (n < Liczba(od) || n > Liczba(doWartosci)) return inaczej;
  return static_cast<int>(n.naInt64());
}

// A counter above the limit is refused by the reader (never cut: the copies beyond it would be
// lost with the next save).
int licznik(const Liczba& n) {
  if (n < Liczba(0)) return 0;
  return static_cast<int>(n.naInt64());
}

Wartosc opcjonalna(const std::optional<int>& n) { return n ? Wartosc(*n) : Wartosc(); }
Wartosc opcjonalna(const std::optional<std::string>& t) { return t ? Wartosc(*t) : Wartosc(); }

// The sections after the forms, in the order every save writes them. A reader knows each by its
// marker wherever it stands, so that a section out of its place is still read as itself.
constexpr std::array<const char*, 6> kSekcjePoFormularzach{kEDeklaracje, kPit11Podatnika, kDzieci,
                                                           kDzieciUZ,    kOgraniczenia,   kKorekta};

// The place of the section `w` opens in kSekcjePoFormularzach, or -1 where `w` is no marker.
int SekcjaPoFormularzach(const Wartosc& w) {
  if (!w.jestTekst()) return -1;
  for (std::size_t i = 0; i < kSekcjePoFormularzach.size(); ++i)
    if (w.tekst() == kSekcjePoFormularzach[i]) return static_cast<int>(i);
  return -1;
}

std::string NazwaSekcji(const char* znacznik) { return std::string("sekcja \u201e") + znacznik + "\u201d"; }

// A child of the set as the user knows it: by the window's button that shows the children, not by
// the file's marker of their section.
constexpr const char* kDzieciWOknie = "dane dzieci (przycisk \u201eDzieci\u201d)";

// A PIT-11 description that would end or switch the section, or open another, when read back is
// written as the wizard's default description: the entry and everything after it stay readable.
std::string opisDoZapisu(const std::string& opis) {
  if (opis.empty() || opis == kPit11Malzonka || opis == kKoniecPit11 || SekcjaPoFormularzach(Wartosc(opis)) >= 0)
    return kOpisPit11;
  return opis;
}

// Normalised folder: "/" as separator, no doubled separators, no trailing one.
std::string normalizujKatalog(std::string_view sciezka) {
  std::string w;
  for (char c : sciezka) {
    if (c == '\\') c = '/';
    if (c == '/' && !w.empty() && w.back() == '/') continue;
    w += c;
  }
  while (w.size() > 1 && w.back() == '/') w.pop_back();
  return w;
}

// A personal item as the user knows it, for a message; empty for the items no form shows.
std::string_view NazwaDanejOsoby(int nr) {
  switch (static_cast<DanaOsoby>(nr)) {
    case DanaOsoby::NIP: return "NIP";
    case DanaOsoby::UrzadSkarbowy: return "urząd skarbowy";
    case DanaOsoby::Nazwisko: return "nazwisko";
    case DanaOsoby::Imie: return "pierwsze imię";
    case DanaOsoby::DataUrodzenia: return "data urodzenia";
    case DanaOsoby::PESEL: return "PESEL";
    case DanaOsoby::Identyfikator: return "wybór identyfikatora";
    case DanaOsoby::Wojewodztwo: return "województwo";
    case DanaOsoby::Powiat: return "powiat";
    case DanaOsoby::Gmina: return "gmina";
    case DanaOsoby::Ulica: return "ulica";
    case DanaOsoby::NrDomu: return "numer domu";
    case DanaOsoby::NrLokalu: return "numer lokalu";
    case DanaOsoby::Miejscowosc: return "miejscowość";
    case DanaOsoby::KodPocztowy: return "kod pocztowy";
    case DanaOsoby::Poczta: return "poczta";
    case DanaOsoby::Kraj: return "kraj";
    case DanaOsoby::DoAdresu: return {};
    case DanaOsoby::OsobaPodpisujaca: return "osoba podpisująca";
  }
  return {};
}

// A personal item as a message names it: "dane osobowe podatnika, pozycja 3 (nazwisko)".
std::string MiejsceDanejOsoby(int osoba, int nr) {
  const std::string gdzie =
      std::string("dane osobowe ") + (osoba == 1 ? "podatnika" : "małżonka") + ", pozycja " + std::to_string(nr);
  const std::string_view nazwa = NazwaDanejOsoby(nr);
  return nazwa.empty() ? gdzie : gdzie + " (" + std::string(nazwa) + ")";
}

// The list as a form's block reads it: the forms' section ends at its closing marker, which a
// block whose 0 is missing never swallows (the e-declarations and everything after it stay
// where they are).
struct BlokZestawu {
  QVBinEksport& lista;
  Wartosc Czytaj() { return lista.Czytaj(); }
  const Wartosc& Wez() { return lista.Wez(); }
  bool CzyCosDoCzytania() const {
    const Tablica& dane = *lista.Dane();
    if (lista.Pozycja() >= dane.size()) return false;
    const Wartosc& w = dane[lista.Pozycja()];
    return !(w.jestTekst() && w.tekst() == kKoniecFD);
  }
};

// Whether a restored value holds a text that is no whole UTF-8 (TekstyXmlWartosci repairs it).
bool NiepoprawnyUtf8(const Wartosc& w) {
  if (w.jestTekst()) return !PoprawnyUtf8(w.tekst());
  if (w.jestTablica())
    for (const Wartosc& e : w.elementy())
      if (NiepoprawnyUtf8(e)) return true;
  return false;
}

void TekstyXmlWartosci(Wartosc& w) {
  if (w.jestTekst())
    w = Wartosc(TekstXml(w.tekst()));
  else if (w.jestTablica())
    for (Wartosc& e : w.elementy()) TekstyXmlWartosci(e);
}

// The walk over the sections after the composition, shared by both readers.
struct Sekcje {
  // Form records up to "Koniec FD" (or the end of the list). For each record the callback
  // gets the five head values and reads the form's triples itself.
  template <class F>
  static void rekordy(QVBinEksport& lista, F&& naRekord) {
    // The head values come as written: a filer that is no number is no filer of any form.
    while (lista.CzyCosDoCzytania()) {
      Wartosc osoba = lista.Czytaj();
      if (osoba.jestTekst() && osoba.tekst() == kKoniecFD) return;
      Wartosc kod = lista.Czytaj();
      Wartosc nr = lista.Czytaj();
      Wartosc doF = lista.Czytaj();
      Wartosc info = lista.Czytaj();
      naRekord(osoba, kod, nr, doF, info);
    }
  }
  // Each section opens only at its own marker, which it then reads; anything else is left where it
  // stands for the caller. A section whose end marker is missing ends before the next section's
  // marker, which is no entry of it.
  template <class F>
  static void edeklaracje(QVBinEksport& lista, F&& naTekst) {
    if (!znacznik(lista, kEDeklaracje)) return;
    lista.Czytaj();
    for (;;) {
      if (!lista.CzyCosDoCzytania() || SekcjaPoFormularzach(lista.Nastepna()) >= 0) return;
      std::string t = lista.CzytajC();
      if (t.empty() || t == kKoniecEDeklaracji) return;
      naTekst(t);
    }
  }
  static bool znacznik(const QVBinEksport& lista, const char* jaki) {
    return lista.CzyCosDoCzytania() && lista.Nastepna().jestTekst() && lista.Nastepna().tekst() == jaki;
  }
  // With `odtwarzaj` false the entries are passed over without restoring their byte texts.
  // `naprawione`: where each entry that held a text to repair goes.
  template <class F>
  static void pit11(QVBinEksport& lista, F&& naWpis, bool odtwarzaj = true,
                    std::vector<std::string>* naprawione = nullptr, std::vector<std::string>* uszkodzenia = nullptr) {
    if (!znacznik(lista, kPit11Podatnika)) return;
    lista.Czytaj();
    int osoba = 1;
    int wpis = 0;
    for (;;) {
      if (!lista.CzyCosDoCzytania() || SekcjaPoFormularzach(lista.Nastepna()) >= 0) return;
      std::string t = lista.CzytajC();
      if (t == kPit11Malzonka) {
        osoba = 2;
        wpis = 0;
        continue;
      }
      if (t.empty() || t == kKoniecPit11) return;
      if (!odtwarzaj) {
        for (int i = 0; i < 3; ++i) lista.Czytaj();
        continue;
      }
      ++wpis;
      WpisPit11 w;
      bool naprawiony = !PoprawnyUtf8(t);
      // The description is a text of one line the wizard shows and the user reads back.
      const TekstOczyszczony opis = OczyscTekst(t);
      w.cOpis = opis.tekst;
      if (uszkodzenia && opis.zmieniony())
        uszkodzenia->push_back(OpisOczyszczenia(std::string("sekcja \u201e") +
                                                    (osoba == 1 ? kPit11Podatnika : kPit11Malzonka) + "\u201d, wpis " +
                                                    std::to_string(wpis) + ", opis",
                                                t, opis));
      w.nRodzaj = lista.CzytajN();
      w.aDane3 = odtworz(lista.CzytajC());
      w.aDane4 = odtworz(lista.CzytajC());
      naprawiony = naprawiony || NiepoprawnyUtf8(w.aDane3) || NiepoprawnyUtf8(w.aDane4);
      TekstyXmlWartosci(w.aDane3);
      TekstyXmlWartosci(w.aDane4);
      if (naprawiony && naprawione)
        naprawione->push_back(std::string("sekcja \u201e") + (osoba == 1 ? kPit11Podatnika : kPit11Malzonka) +
                              "\u201d, wpis " + std::to_string(wpis));
      naWpis(osoba, std::move(w));
    }
  }
  // The rows after the "@ Dzieci" marker (already read): the count, where it is a number, and the
  // rows. The rows are read up to the next section's marker (or the end of the list) whatever the
  // count says, so that a count that does not match them, or none, loses no row and brings in
  // nothing else; only a value of a row's shape is a row. The mismatch goes to `uszkodzenia`. A row
  // that is there but cannot be restored refuses the set, naming the section. `nazwa` names the
  // rows in `uszkodzenia` (default: the section).
  static WierszeDzieci dzieci(QVBinEksport& lista, std::vector<std::string>* uszkodzenia = nullptr,
                              std::vector<std::string>* naprawione = nullptr, std::string nazwa = {}) {
    if (nazwa.empty()) nazwa = NazwaSekcji(kDzieci);
    WierszeDzieci wiersze;
    std::optional<Liczba> ile;
    if (lista.CzyCosDoCzytania() && lista.Nastepna().jestLiczba()) ile = lista.Czytaj().liczba();
    while (lista.CzyCosDoCzytania() && SekcjaPoFormularzach(lista.Nastepna()) < 0) {
      const Wartosc& nastepna = lista.Nastepna();
      if (!nastepna.jestTekst() || !nastepna.tekst().starts_with("{\"format\":")) break;
      std::string blad;
      std::optional<Wartosc> w = vivevodo::PlikZestawu::dekoduj(nastepna.tekst(), &blad);
      if (!w)
        RAISEERROR(std::string("uszkodzony wiersz ") + std::to_string(wiersze.size() + 1) + " w sekcji \u201e" +
                   kDzieci + "\u201d" + (blad.empty() ? std::string() : ": " + blad));
      // A row begins with the child's first name; the summary that follows begins with an array.
      const std::size_t n = w->jestTablica() ? w->elementy().size() : 0;
      if (n == 0 || n > WierszDziecka::kElementow || !w->elementy()[0].jestTekst()) break;
      lista.Czytaj();
      wiersze.push_back(wiersz(std::move(*w), wiersze.size() + 1, nazwa, uszkodzenia, naprawione));
    }
    if (uszkodzenia && !ile)
      uszkodzenia->push_back(nazwa + ": brak liczby dzieci; wczytano zapisane wiersze (" +
                             std::to_string(wiersze.size()) + ")");
    else if (uszkodzenia && Liczba(static_cast<long long>(wiersze.size())) != *ile)
      uszkodzenia->push_back(nazwa + ": liczba dzieci (" + ile->tekst() +
                             ") nie zgadza się z zapisanymi wierszami (" + std::to_string(wiersze.size()) +
                             "); wczytano zapisane wiersze");
    return wiersze;
  }
  // Row `nr` (from 1) restored: its texts taken by the one rule of a set's texts.
  static WierszDziecka wiersz(Wartosc w, std::size_t nr, const std::string& nazwa,
                              std::vector<std::string>* uszkodzenia, std::vector<std::string>* naprawione) {
    if (naprawione && NiepoprawnyUtf8(w))
      naprawione->push_back(nazwa + ", dziecko " + std::to_string(nr));
    // The texts as written (an array's copy shares its elements, which the next line repairs).
    std::array<std::optional<std::string>, 3> jakZapisane;
    for (std::size_t i = 0; i < jakZapisane.size(); ++i)
      if (w.jestTablica() && w.elementy().size() > i && w.elementy()[i].jestTekst())
        jakZapisane[i] = w.elementy()[i].tekst();
    TekstyXmlWartosci(w);
    WierszDziecka wiersz = WierszDziecka::Odczytaj(w);
    // A child's name and PESEL go onto the returns' pages and into their e-declarations as every
    // other text of the set: by the one rule, from the texts as written, what it removes told.
    const std::string gdzie = nazwa + ", dziecko " + std::to_string(nr);
    std::size_t i = 0;
    for (auto [tekst, nazwaTekstu] : {std::pair{&wiersz.imie, "imię"}, std::pair{&wiersz.nazwisko, "nazwisko"},
                                      std::pair{&wiersz.pesel, "PESEL"}}) {
      const std::optional<std::string>& jakZapisano = jakZapisane[i++];
      if (!jakZapisano) continue;
      const TekstOczyszczony czysty = OczyscTekst(*jakZapisano);
      if (!czysty.zmieniony()) continue;
      if (uszkodzenia) uszkodzenia->push_back(OpisOczyszczenia(gdzie + ", " + nazwaTekstu, *jakZapisano, czysty));
      *tekst = czysty.tekst;
    }
    // An actual limit is what the user typed into the children wizard's amount field, and goes
    // into the relief in place of the proposal: read from a file it holds to that field's rule,
    // as the field holds a typed one. One it refuses (a minus, more whole digits than an amount
    // carries) is no limit of the user's: the proposal stands, and the user is told.
    for (auto [limit, nazwaLimitu] : {std::pair{&wiersz.limit, "faktyczny limit na dziecko"},
                                      std::pair{&wiersz.limitOsoby[1], "faktyczny limit podatnika"},
                                      std::pair{&wiersz.limitOsoby[2], "faktyczny limit małżonka"}}) {
      if (!limit->faktyczny) continue;
      const std::string zapisany = limit->faktyczny->tekst();
      const std::string powod = UszkodzonaKwotaZPliku(zapisany, RegulaKwotyKreatora());
      if (powod.empty()) continue;
      if (uszkodzenia)
        uszkodzenia->push_back(gdzie + ", " + nazwaLimitu + ": " + Cytat(zapisany) + " " + powod +
                               "; pole pozostawiono puste");
      limit->faktyczny.reset();
    }
    if (DIAGNOSTYKA().wlaczona() && wiersz.Elementow() != WierszDziecka::kElementow)
      DIAGNOSTYKA().trace("assert: wiersz dzieci nie ma 14 elementów");
    return wiersz;
  }
};

// A value as the file writes it (its JSON), for a message: "[50]", {"$":"brak"}.
std::string ZapisWartosci(const Wartosc& w) {
  const std::string plik = vivevodo::PlikZestawu::koduj(w);
  const std::string przed = std::string("{\"format\":\"") + std::string(vivevodo::PlikZestawu::kFormat) +
                            "\",\"kodowanie\":" + std::to_string(vivevodo::PlikZestawu::kKodowanie) + ",\"wartosc\":";
  if (!plik.starts_with(przed) || !plik.ends_with("}\n")) return plik;
  return plik.substr(przed.size(), plik.size() - przed.size() - 2);
}

// A value read where another kind belongs, named by its kind and as written: "tekst „50”",
// "wartość logiczna „true”", "brak wartości".
std::string OpisWartosci(const Wartosc& w) {
  switch (w.rodzaj()) {
    case Wartosc::Rodzaj::Brak: return "brak wartości";
    case Wartosc::Rodzaj::Logiczna: return std::string("wartość logiczna \u201e") + (w.logiczna() ? "true" : "false") + "\u201d";
    case Wartosc::Rodzaj::Liczba: return "liczba " + Cytat(w.liczba().tekst());
    case Wartosc::Rodzaj::Tekst: return "tekst " + CytatWidoczny(w.tekst());
    case Wartosc::Rodzaj::Data: return "data " + Cytat(ZapisWartosci(w));
    case Wartosc::Rodzaj::Tablica: return "tablica " + Cytat(ZapisWartosci(w));
    case Wartosc::Rodzaj::Obiekt: return "obiekt " + Cytat(ZapisWartosci(w));
  }
  return Cytat(ZapisWartosci(w));
}

// A position or sub-index as the user reads it: a number as it is, anything else by its kind.
std::string NumerJakZapisano(const Wartosc& w) { return w.jestLiczba() ? Cytat(w.liczba().tekst()) : OpisWartosci(w); }

// ----- What each value after the forms is, by its own shape ---------------------------------
// A file damaged at a section's head or end (a stray value, one missing, doubled or swapped)
// still holds every sending record, PIT-11 entry and child's row whole: each is known by its
// shape wherever it stands, so that none of them is lost or taken for another.

// The markers that open, switch or close a section after the forms.
bool ZnacznikSekcji(const Wartosc& w) {
  if (!w.jestTekst()) return false;
  const std::string& t = w.tekst();
  return SekcjaPoFormularzach(w) >= 0 || t == kKoniecEDeklaracji || t == kPit11Malzonka || t == kKoniecPit11;
}

// A byte text holding an array: the array, else nothing.
std::optional<Wartosc> TablicaZBajtow(const Wartosc& w) {
  if (!w.jestTekst() || !w.tekst().starts_with("{\"format\":")) return std::nullopt;
  std::optional<Wartosc> t = vivevodo::PlikZestawu::dekoduj(w.tekst());
  if (!t || !t->jestTablica()) return std::nullopt;
  return t;
}

// A sending record as "E-Deklaracje" holds it: the text of an e-declaration's XML record.
bool KsztaltZapisuEDeklaracji(const Wartosc& w) {
  return w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos;
}

// A field of a record's XML text (`<T n="cNazwaID">PIT37 1</T>`), as written; "" where none.
std::string PoleZapisu(std::string_view zapis, std::string_view pole) {
  const std::string szukane = "n=\"" + std::string(pole) + "\"";
  const std::size_t p = zapis.find(szukane);
  if (p == std::string_view::npos) return {};
  const std::size_t od = zapis.find('>', p);
  if (od == std::string_view::npos || zapis[od - 1] == '/') return {};
  const std::size_t koniec = zapis.find('<', od + 1);
  if (koniec == std::string_view::npos) return {};
  return std::string(zapis.substr(od + 1, koniec - od - 1));
}

// A record as the user knows it: "e-deklaracja PIT37 1 (nr ref. 0fff...)".
std::string NazwaZapisuEDeklaracji(std::string_view zapis) {
  const std::string id = PoleZapisu(zapis, "cNazwaID"), numer = PoleZapisu(zapis, "cPV_RefID");
  std::string t = "e-deklaracja" + (id.empty() ? std::string(" bez nazwy") : " " + Cytat(Widoczny(id)));
  if (!numer.empty()) t += " (nr ref. " + Widoczny(numer) + ")";
  return t;
}

// The four values of a PIT-11 entry from `i`: its description, its kind and its two byte texts
// of arrays. With the description and the kind the other way round it is the same entry.
// Nothing where the values from `i` are no entry.
std::optional<WpisPit11> KsztaltWpisuPit11(const Tablica& t, std::size_t i, bool* odwrotnie = nullptr) {
  if (i + 4 > t.size()) return std::nullopt;
  const Wartosc* opis = &t[i];
  const Wartosc* rodzaj = &t[i + 1];
  const bool zamienione = opis->jestLiczba() && rodzaj->jestTekst();
  if (zamienione) std::swap(opis, rodzaj);
  if (odwrotnie) *odwrotnie = zamienione;
  if (!opis->jestTekst() || ZnacznikSekcji(*opis) || opis->tekst().starts_with("{\"format\":") || !rodzaj->jestLiczba())
    return std::nullopt;
  std::optional<Wartosc> d3 = TablicaZBajtow(t[i + 2]), d4 = TablicaZBajtow(t[i + 3]);
  if (!d3 || !d4) return std::nullopt;
  return WpisPit11{opis->tekst(), rodzaj->liczba(), std::move(*d3), std::move(*d4)};
}

// A child's row as "@ Dzieci" writes it: a byte text of an array of 13 or 14 values. In its own
// section a row cut shorter is one too, as long as it begins as a row does, with the child's
// first name (the summary and the caps begin with an array).
std::optional<Wartosc> KsztaltWierszaDziecka(const Wartosc& w, bool wSekcji = false) {
  std::optional<Wartosc> t = TablicaZBajtow(w);
  if (!t) return std::nullopt;
  const std::size_t n = t->elementy().size();
  if (n == WierszDziecka::kElementow || n == WierszDziecka::kElementow - 1) return t;
  if (wSekcji && n > 0 && n < WierszDziecka::kElementow && t->elementy()[0].jestTekst()) return t;
  return std::nullopt;
}

// What the count of what can never be made again names a stored value by, where it is a child's
// row of the layout (KsztaltWierszaDziecka outside the section): the child's first name and
// surname. A save counts the content it has just made, and its rows are mostly the very texts
// the opening read and counted: a text already seen is not decoded again. The texts are the
// keys, so a row that changed is simply another text.
class ImionaWierszy {
 public:
  using Imiona = std::optional<std::pair<std::string, std::string>>;
  static const Imiona& Dla(const Wartosc& w) {
    static const Imiona brak;
    if (!w.jestTekst() || !w.tekst().starts_with("{\"format\":")) return brak;
    auto& znane = Znane();
    if (auto it = znane.find(w.tekst()); it != znane.end()) return it->second;
    return Zapamietaj(w.tekst(), KsztaltWierszaDziecka(w));
  }
  // The import, which has just decoded `tekst` to `t`, tells it here: the opening's count then
  // decodes none of the rows again.
  static void Odczytany(const std::string& tekst, const Wartosc& t) {
    const std::size_t n = t.jestTablica() ? t.elementy().size() : 0;
    Zapamietaj(tekst, n == WierszDziecka::kElementow || n == WierszDziecka::kElementow - 1 ? std::optional(t)
                                                                                         : std::nullopt);
  }

 private:
  static std::unordered_map<std::string, Imiona>& Znane() {
    static thread_local std::unordered_map<std::string, Imiona> znane;
    return znane;
  }
  static const Imiona& Zapamietaj(const std::string& tekst, const std::optional<Wartosc>& wiersz) {
    auto& znane = Znane();
    // The rows of a few sets at most: a long session's texts do not pile up.
    if (znane.size() >= 4096) znane.clear();
    Imiona i;
    if (wiersz) i = WierszDziecka::ImieINazwiskoZapisanego(*wiersz);
    return znane.insert_or_assign(tekst, std::move(i)).first->second;
  }
};

// The children's summary of "@ DzieciUZ": a byte text of an array of 7 values.
bool KsztaltPodsumowaniaDzieci(const Wartosc& w) {
  const std::optional<Wartosc> t = TablicaZBajtow(w);
  return t && t->elementy().size() == 7;
}

// The caps of "@ Ograniczenia": a byte text of an array of groups, each an array.
bool KsztaltOgraniczen(const Wartosc& w) {
  const std::optional<Wartosc> t = TablicaZBajtow(w);
  if (!t) return false;
  return std::all_of(t->elementy().begin(), t->elementy().end(), [](const Wartosc& g) { return g.jestTablica(); });
}

// A value passed over, for the notice: short, and by what it is.
std::string OpisPominietej(const Wartosc& w) {
  if (KsztaltPodsumowaniaDzieci(w)) return "podsumowanie ulgi na dzieci (obliczane od nowa)";
  if (w.jestTekst() && w.tekst().size() > 40) {
    std::string t = w.tekst().substr(0, 40);
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    if (!t.empty() && static_cast<unsigned char>(t.back()) >= 0xC0) t.pop_back();
    return "tekst " + CytatWidoczny(t + "\u2026");
  }
  return OpisWartosci(w);
}

// The set's head and composition read value by value, each of the kind its place holds. A value
// of another kind is damage, named by its place and as written, and never taken for the kind's
// default in silence: a number in the place of a text is taken as its decimal text, anything
// else as the default the message names.
class CzytnikNaglowka {
 public:
  // `pozycja`: the place in the content of the value read first.
  CzytnikNaglowka(QVBinEksport& lista, int pozycja, std::vector<std::string>& uszkodzenia)
      : lista_(lista), nastepna_(pozycja), uszkodzenia_(uszkodzenia) {}
  std::string tekst(std::string_view co) {
    return tekst([co] { return co; });
  }
  // `co` gives the value's name when there is something to say of it: a name put together is
  // made only then.
  template <class Co>
    requires std::invocable<const Co&>
  std::string tekst(const Co& co) {
    const Wartosc w = czytaj();
    std::string t = detail::TekstZListy(w);
    if (!w.jestTekst()) zle(co(), "tekstem", w, t.empty() ? std::string("przyjęto pusty tekst") : "przyjęto " + Cytat(t));
    return t;
  }
  Liczba liczba(std::string_view co) {
    const Wartosc w = czytaj();
    if (w.jestLiczba()) return w.liczba();
    zle(co, "liczbą", w, "przyjęto wartość domyślną");
    return {};
  }
  bool logiczna(std::string_view co) {
    const Wartosc w = czytaj();
    if (w.jestLogiczna()) return w.logiczna();
    zle(co, "wartością logiczną", w, "przyjęto \u201enie\u201d");
    return false;
  }
  // The place of the value read last.
  int pozycja() const { return nastepna_ - 1; }

 private:
  Wartosc czytaj() {
    ++nastepna_;
    wLiscie_ = lista_.CzyCosDoCzytania();
    return lista_.Czytaj();
  }
  void zle(std::string_view co, std::string_view czym, const Wartosc& w, const std::string& przyjeto) {
    // A list that ends early is told once, at the place where it ends, not once for every value
    // it lacks.
    static constexpr std::string_view kUrwana = "zawartość zestawienia urywa się na pozycji ";
    if (!uszkodzenia_.empty() && uszkodzenia_.back().starts_with(kUrwana)) return;
    if (!wLiscie_) {
      uszkodzenia_.push_back(std::string(kUrwana) + std::to_string(pozycja()) + " (" + std::string(co) +
                             "); tę i dalsze wartości przyjęto jako domyślne");
      return;
    }
    uszkodzenia_.push_back("zawartość zestawienia, pozycja " + std::to_string(pozycja()) + " (" + std::string(co) +
                           "): wartość nie jest " + std::string(czym) + " (" + OpisWartosci(w) + "); " + przyjeto);
  }
  QVBinEksport& lista_;
  int nastepna_;
  bool wLiscie_ = true;  // the value read last was in the list (not past its end)
  std::vector<std::string>& uszkodzenia_;
};

// Every amount the file gave to the form's entries, checked as it is read against the rule of
// the form's own field (ModulFormularza::Kwoty): an entry shown by an amount field of a page
// by that field's rule, the lines of a position's summing sheet and the values it holds in
// the data only by the rule of the position's amount field on the page (without its bound,
// which holds for the position as a whole, nor its sign). An amount the field could not hold is not guessed at
// ("12,50" read as 12, "12.345" rounded, 23 digits taken as they are, "-3000.00" where the page
// takes no minus): its entry stays empty, and the user is told which it was.
void sprawdzKwoty(FormularzDane& fd, const RegulyKwot& reguly, std::vector<std::string>& uszkodzenia) {
  auto regula = [&](const FormularzDanePole& w) { return reguly.Znajdz(w.nStrona, w.nPole); };
  for (int p = 1; p <= fd.LiczbaPozycji(); ++p) {
    const int wpisow = fd.PoleLiczbaSub(p);
    // A position the file left empty holds nothing to check, and asks for no page's rules.
    bool pusta = true;
    for (int sub = 1; sub <= wpisow && pusta; ++sub) pusta = fd.Wpis(p, sub)->cZawartosc.empty();
    if (pusta) continue;
    std::optional<RegulaKwoty> pozaStrona;
    for (int sub = 1; sub <= wpisow && !pozaStrona; ++sub)
      if (const FormularzDanePole* w = fd.Wpis(p, sub); w->nSumator == kPoleStrony)
        if (const RegulaKwoty* r = regula(*w)) {
          pozaStrona = *r;
          pozaStrona->zakres.reset();
          pozaStrona->zeZnakiem = true;  // a sheet's line may correct the others (its own kind)
        }
    for (int sub = 1; sub <= wpisow; ++sub) {
      FormularzDanePole& w = *fd.Wpis(p, sub);
      if (w.cZawartosc.empty()) continue;
      const RegulaKwoty* r = w.nSumator == kPoleStrony ? regula(w) : pozaStrona ? &*pozaStrona : nullptr;
      if (!r) continue;
      // A box nobody types into may show a share the calculation writes there with its sign
      // ("19.64%"): the number before it is what is checked.
      std::string_view tekst = w.cZawartosc;
      if (w.nSumator == kPoleStrony && !r->edytowalne && tekst.size() > 1 && tekst.back() == '%') tekst.remove_suffix(1);
      const std::string powod = UszkodzonaKwotaZPliku(tekst, *r);
      if (powod.empty()) continue;
      uszkodzenia.push_back(fd.PobierzNazweDeklaracjiPrzyjazna() + ", pozycja " + std::to_string(p) +
                            (wpisow > 1 ? " (wiersz " + std::to_string(sub) + ")" : "") + ": " + Cytat(w.cZawartosc) +
                            " " + powod + "; pole pozostawiono puste");
      fd.PrzedZmianaWpisu(w);
      w.WyczyscZPliku();
      fd.ZmienionoWpisy();
    }
  }
}

// Where a form's repaired content was, for the user.
std::string miejsceWFormularzu(const FormularzDane& fd, int pozycja, int sub) {
  return fd.PobierzNazweDeklaracjiPrzyjazna() + ", pozycja " + std::to_string(pozycja) +
         (fd.PoleLiczbaSub(pozycja) > 1 ? " (wiersz " + std::to_string(sub) + ")" : "");
}

// Texts read from a set reach the forms' fields and the e-declarations, and by the one rule of
// a set's texts (OczyscTekst) hold no control character, no line separator and nothing XML
// cannot hold: a tab would go to the office while the page shows a space, DEL and NEL would go
// there unseen, a line break would join two words in the document. A malformed byte becomes
// U+FFFD, so that the damage stays in sight (an
// e-declaration names such a field in its remarks and before it is signed) rather than a
// letter going missing unseen.
//
// A content that would lose control characters that way is not a text to repair: an amount
// "1\u00002500.00" would be read as 12 500.00, a code or a number would change into another.
// Such a content is damage, reported with the characters it held, and its entry stays empty;
// what the amount checks see is therefore never a text with one dropped. A format character
// or a space of another kind (U+200B, U+00A0) showed on the page as nothing or as a space: the
// content is taken as it showed, and said. Run over a form just read, before its amounts are
// checked.
void sprawdzTeksty(FormularzDane& fd, std::vector<std::string>& uszkodzenia, std::vector<std::string>& naprawione) {
  fd.DlaKazdegoPola([&](int pozycja, int sub, FormularzDanePole& w) {
    // Printable ASCII (nearly every content: amounts, codes, dates) holds nothing either rule
    // removes or repairs: one quick pass over it instead of the two below, for every field read.
    if (DrukowalneAscii(w.cZawartosc)) return;
    if (const TekstOczyszczony czysty = OczyscTekst(w.cZawartosc); czysty.zmieniony()) {
      const bool sterujacy = std::any_of(czysty.usuniete.begin(), czysty.usuniete.end(),
                                         [](char32_t c) { return RodzajZnakuTekstu(c) == ZnakTekstu::Sterujacy; });
      if (sterujacy) {
        uszkodzenia.push_back(miejsceWFormularzu(fd, pozycja, sub) + ": " + CytatWidoczny(w.cZawartosc) + " zapisano ze " +
                              ZnakiWedlugRodzaju(czysty) + "; pole pozostawiono puste");
        fd.PrzedZmianaWpisu(w);
        w.WyczyscZPliku();
        fd.ZmienionoWpisy();
        return;
      }
      // What nobody sees, a space of another kind or a letter written decomposed was on the
      // page as the text without it (with a plain space, the composed letter): the text is
      // taken so, and said, and its checks see it so.
      uszkodzenia.push_back(OpisOczyszczenia(miejsceWFormularzu(fd, pozycja, sub), w.cZawartosc, czysty));
      fd.PrzedZmianaWpisu(w);
      w.UstawZPliku(czysty.tekst);
      fd.ZmienionoWpisy();
      return;
    }
    if (TekstXmlBezZmian(w.cZawartosc)) return;
    naprawione.push_back(miejsceWFormularzu(fd, pozycja, sub));
    fd.PrzedZmianaWpisu(w);
    w.UstawZPliku(TekstXml(w.cZawartosc));
    fd.ZmienionoWpisy();
  });
}

// Whether a record's code is that of a form of this version (whether or not the set holds one).
bool ZnanyKodFormularza(const Wartosc& kod) {
  if (!kod.jestTekst()) return false;
  const std::string& k = kod.tekst();
  if (k == "PITD" || k == "PIT2K") return true;
  for (const auto& m : FormularzZestawienie::Sklad())
    if (m.kod && k == m.kod) return true;
  return false;
}

// The four head values of a form record as the forms are matched by them (WybierzWszystkie);
// none for a record that names no form: without a code, or with a filer or copy number that is
// no whole number.
struct KluczRekordu {
  std::optional<int> osoba;
  std::string kod;
  std::optional<int> nr;
  std::optional<std::string> doF;
};
std::optional<KluczRekordu> Klucz(const Wartosc& osoba, const Wartosc& kod, const Wartosc& nr, const Wartosc& doF) {
  if (!kod.jestTekst() || !(nr.brak() || nr.jestLiczba()) || !(doF.brak() || doF.jestTekst())) return std::nullopt;
  auto calkowita = [](const Wartosc& w, std::optional<int>& wynik) {
    if (w.brak()) return true;
    if (!w.jestLiczba()) return false;
    const Liczba& n = w.liczba();
    if (!n.calkowita() || n < Liczba(-1000000) || n > Liczba(1000000)) return false;
    wynik = static_cast<int>(n.naInt64());
    return true;
  };
  KluczRekordu k{std::nullopt, kod.tekst(), std::nullopt, std::nullopt};
  if (!calkowita(osoba, k.osoba) || !calkowita(nr, k.nr)) return std::nullopt;
  if (doF.jestTekst()) k.doF = doF.tekst();
  return k;
}

}  // namespace

std::span<const FormularzZestawienie::MiejsceWSkladzie> FormularzZestawienie::Sklad() {
  using Z = FormularzZestawienie;
  static const std::array<MiejsceWSkladzie, 35> k{{
      {"lPit28", "PIT28", nullptr, &Z::lPit28},
      {"lPit36", "PIT36", nullptr, &Z::lPit36},
      {"lPit36L", "PIT36L", nullptr, &Z::lPit36L},
      {"lPit37", "PIT37", nullptr, &Z::lPit37},
      {"nPit36PitB", "PITB", "PIT36", nullptr, &Z::nPit36PitB},
      {"nPit36LPitB", "PITB", "PIT36L", nullptr, &Z::nPit36LPitB},
      {"nPit36PitBR", "PITBR", "PIT36", nullptr, &Z::nPit36PitBR},
      {"nPit36LPitBR", "PITBR", "PIT36L", nullptr, &Z::nPit36LPitBR},
      {"nPit36PitDS", "PITDS", "PIT36", nullptr, &Z::nPit36PitDS},
      {"nPit36LPitDS", "PITDS", "PIT36L", nullptr, &Z::nPit36LPitDS},
      {"nPit36PitMIT", "PITMIT", "PIT36", nullptr, &Z::nPit36PitMIT},
      {"nPit36LPitMIT", "PITMIT", "PIT36L", nullptr, &Z::nPit36LPitMIT},
      {"lPit36PitZ", "PITZ", "PIT36", &Z::lPit36PitZ},
      {"lPit36LPitZ", "PITZ", "PIT36L", &Z::lPit36LPitZ},
      {"nPit36PitO", "PITO", "PIT36", nullptr, &Z::nPit36PitO},
      {"nPit36LPitO", "PITO", "PIT36L", nullptr, &Z::nPit36LPitO},
      {"nPit37PitO", "PITO", "PIT37", nullptr, &Z::nPit37PitO},
      {"nPit28PitO", "PITO", "PIT28", nullptr, &Z::nPit28PitO},
      {"lPit36PitIP", "PITIP", "PIT36", &Z::lPit36PitIP},
      {"lPit36LPitIP", "PITIP", "PIT36L", &Z::lPit36LPitIP},
      {"lPitM", "PITM", nullptr, &Z::lPitM},
      {"nPit28Pit28B", "PIT28B", nullptr, nullptr, &Z::nPit28Pit28B},
      {"nPit36Opcja", nullptr, nullptr, nullptr, nullptr, &Z::nPit36Opcja},
      {"lPit38", "PIT38", nullptr, &Z::lPit38},
      {"lPit39", "PIT39", nullptr, &Z::lPit39},
      {"lDsf1", "DSF1", nullptr, &Z::lDsf1},
      {"nPitZG", "PITZG", nullptr, nullptr, &Z::nPitZG},
      {"nPitZGGdzie", nullptr, nullptr, nullptr, &Z::pitZGGdzie_},
      {"lPit28OrdZU", "ORDZU", "PIT28", &Z::lPit28OrdZU},
      {"lPit36OrdZU", "ORDZU", "PIT36", &Z::lPit36OrdZU},
      {"lPit36LOrdZU", "ORDZU", "PIT36L", &Z::lPit36LOrdZU},
      {"lPit37OrdZU", "ORDZU", "PIT37", &Z::lPit37OrdZU},
      {"lPit38OrdZU", "ORDZU", "PIT38", &Z::lPit38OrdZU},
      {"lPit39OrdZU", "ORDZU", "PIT39", &Z::lPit39OrdZU},
      {"lDsf1OrdZU", "ORDZU", "DSF1", &Z::lDsf1OrdZU},
  }};
  return k;
}

const FormularzZestawienie::MiejsceWSkladzie* FormularzZestawienie::MiejsceFormularza(std::string_view kod,
                                                                                     std::string_view zalacznikDo) {
  for (const MiejsceWSkladzie& m : Sklad())
    if (m.kod && m.kod == kod && (!m.zalacznikDo || m.zalacznikDo == zalacznikDo)) return &m;
  return nullptr;
}

const FormularzZestawienie::MiejsceWSkladzie* FormularzZestawienie::MiejsceNazwy(std::string_view nazwa) {
  for (const MiejsceWSkladzie& m : Sklad())
    if (m.nazwa == nazwa) return &m;
  return nullptr;
}

// The composition block of one person, in the order of the list.
class ZawartoscZestawienia {
 public:
  using Z = FormularzZestawienie;
  template <class Lista>
  static void zapisz(const Z& z, Lista& lista, int p) {
    for (const auto& poz : Z::Sklad()) {
      if (poz.flaga)
        lista.Zapisz(Wartosc((z.*poz.flaga)[p]));
      else if (poz.licznik)
        lista.Zapisz(Wartosc((z.*poz.licznik)[p]));
      else
        lista.Zapisz(Wartosc((z.*poz.liczba)[p]));
    }
  }
  // The reason the composition cannot be taken ("" when it can): a copy count above what a set
  // holds.
  static std::string czytaj(Z& z, CzytnikNaglowka& lista, int p) {
    std::string powod;
    for (const auto& poz : Z::Sklad()) {
      const std::string co = std::string(poz.nazwa) + (p == 1 ? " podatnika" : " małżonka");
      if (poz.flaga) {
        (z.*poz.flaga)[p] = lista.logiczna(co);
      } else if (poz.licznik == &Z::pitZGGdzie_) {
        z.pitZGGdzie_[p] = jakoInt(lista.liczba(co), 0, 2, 0);
      } else if (poz.licznik) {
        const Liczba n = lista.liczba(co);
        if (n > Liczba(kMaksKopii)) {
          if (powod.empty())
            powod = "Zestawienie nie zostało wczytane: zapisana liczba kopii " + co + " (pozycja " +
                    std::to_string(lista.pozycja()) + " zawartości) wynosi " + n.tekst() +
                    ", a zestawienie może mieć najwyżej " + std::to_string(kMaksKopii) +
                    " kopii jednego formularza. Plik jest uszkodzony.";
          continue;
        }
        (z.*poz.licznik)[p] = licznik(n);
      } else {
        (z.*poz.liczba)[p] = lista.liczba(co);
      }
    }
    return powod;
  }
  // One record's information and triples read into its form (the rest of the record, after its
  // five head values, from `blok`), each value the form cannot take as written named in
  // `uszkodzenia`, each text repaired in `naprawione`. Of an earlier generation the form keeps
  // nothing. The one import of a record, for the reader and for a kept record taken back.
  static void importuj(Z& z, FormularzDane& fd, BlokZestawu& blok, const Wartosc& info, bool tejGeneracji,
                       std::vector<std::string>& uszkodzenia, std::vector<std::string>& naprawione) {
    fd.cInfo = detail::TekstZListy(info);
    if (!info.jestTekst() && tejGeneracji)
      uszkodzenia.push_back(fd.PobierzNazweDeklaracjiPrzyjazna() + ": informacja formularza nie jest tekstem (" +
                            OpisWartosci(info) + "); przyjęto " + Cytat(fd.cInfo));
    if (fd.LiczbaPozycji() == 0) {
      // No module declares this form's positions yet: keep what was stored, as it was.
      Tablica triady;
      Wartosc pozycja, sub, tresc;
      while (detail::CzytajTriade(blok, pozycja, sub, tresc)) triady.insert(triady.end(), {pozycja, sub, tresc});
      if (tejGeneracji) zachowaj(z, &fd, std::move(triady));
    } else {
      std::vector<FormularzDane::UwagaOdczytu> uwagi;
      fd.ImportujZ(blok, &uwagi);
      if (!tejGeneracji) {
        fd.Wyczysc();
      } else {
        // A triple the form could not take as written is reported, never dropped or read as a
        // default unseen.
        using R = FormularzDane::UwagaOdczytu::Rodzaj;
        const std::string nazwa = fd.PobierzNazweDeklaracjiPrzyjazna();
        for (const auto& u : uwagi) {
          switch (u.rodzaj) {
            case R::BezPola:
              uszkodzenia.push_back(nazwa + ": wpis z pozycją " + Cytat(u.pozycja.liczba().tekst()) + " i wierszem " +
                                    Cytat(u.sub.liczba().tekst()) +
                                    " nie odpowiada żadnemu polu formularza; pominięto go");
              break;
            case R::ZlyNumer:
              uszkodzenia.push_back(nazwa + ": wpis nie odpowiada żadnemu polu formularza, bo jego pozycja i "
                                            "wiersz muszą być liczbami (pozycja: " +
                                    NumerJakZapisano(u.pozycja) + ", wiersz: " + NumerJakZapisano(u.sub) +
                                    ", treść: " + OpisWartosci(u.tresc) + "); pominięto go");
              break;
            case R::TrescLiczba:
              uszkodzenia.push_back(
                  miejsceWFormularzu(fd, detail::NumerZListy(u.pozycja.liczba()), detail::NumerZListy(u.sub.liczba())) +
                  kTrescLiczba + Cytat(u.tresc.liczba().tekst()) + kPrzyjetoTresc + Cytat(u.tresc.liczba().tekst()));
              break;
            case R::ZlaTresc:
              uszkodzenia.push_back(
                  miejsceWFormularzu(fd, detail::NumerZListy(u.pozycja.liczba()), detail::NumerZListy(u.sub.liczba())) +
                  ": treść nie jest tekstem (" + OpisWartosci(u.tresc) + "); pole pozostawiono puste");
              break;
            case R::Powtorzony: {
              const std::string przyjeta = detail::TekstZListy(u.tresc);
              uszkodzenia.push_back(
                  miejsceWFormularzu(fd, detail::NumerZListy(u.pozycja.liczba()), detail::NumerZListy(u.sub.liczba())) +
                  ": pole podano dwa razy (" + CytatWidoczny(u.poprzednia) + " i " + CytatWidoczny(przyjeta) +
                  "); przyjęto " + CytatWidoczny(przyjeta));
              break;
            }
          }
        }
        sprawdzTeksty(fd, uszkodzenia, naprawione);
        const ModulFormularza* modul = RejestrModulow::Instancja().Znajdz(fd.cFormularz);
        if (const auto reguly = modul && modul->Kwoty ? modul->Kwoty(z.sklada_) : nullptr)
          sprawdzKwoty(fd, *reguly, uszkodzenia);
      }
    }
  }
  static const Tablica* zachowane(const Z& z, const FormularzDane* fd) {
    for (const auto& [f, t] : z.zachowaneTriady_)
      if (f == fd) return &t;
    return nullptr;
  }
  static void zachowaj(Z& z, const FormularzDane* fd, Tablica triady) {
    std::erase_if(z.zachowaneTriady_, [fd](const auto& e) { return e.first == fd; });
    z.zachowaneTriady_.emplace_back(fd, std::move(triady));
  }
};

template <class Lista>
void FormularzZestawienie::eksportujDo(Lista& lista, bool zPolami, std::size_t* koniecFormularzy) const {
  lista.Zapisz(kWersja);
  lista.Zapisz(Wartosc(kWersjaZawartosci));
  for (const std::string* t : {&cRok, &cZQUID, &cZQKodInformacji, &cZQOpis, &cZQInformacjaSzczegolowa,
                               &cZQKatalogDanych, &cZQWspolnikImie, &cZQWspolnikNazwisko, &cZQWspolnikNIP,
                               &cZQWspolnikPESEL})
    lista.Zapisz(*t);
  lista.Zapisz(trybEksperta_);
  lista.Zapisz(lDodatkoweSumatory);
  lista.Zapisz(false);
  for (int p = 1; p <= 2; ++p)
    for (const std::string& item : aDaneOsobowe[p]) lista.Zapisz(item);
  lista.Zapisz(Wartosc(sklada_));
  lista.Zapisz(nOpcjaWspolnegoRozliczania);
  lista.Zapisz(lWychowujeSamotnieDzieci);
  lista.Zapisz(lPitD);
  lista.Zapisz(Wartosc(pitDKogo_));
  lista.Zapisz(Wartosc(pitDGdzie_));
  lista.Zapisz(lPit2K);
  ZawartoscZestawienia::zapisz(*this, lista, 1);
  ZawartoscZestawienia::zapisz(*this, lista, 2);

  // The forms the composition counts first, then those it keeps aside (a spouse's forms a set of
  // one person keeps for a later change of the filing mode), as the reader keeps a record that
  // fills no form of the composition and writes it back after the forms: the set and the same
  // file read again write one list, so a set just saved and opened again is its file.
  std::vector<const FormularzDane*> kolejno;
  kolejno.reserve(aFormularzDane.size());
  for (const auto& fd : aFormularzDane)
    if (WSkladzie(*fd)) kolejno.push_back(fd.get());
  if (kolejno.size() < aFormularzDane.size())
    for (const auto& fd : aFormularzDane)
      if (!WSkladzie(*fd)) kolejno.push_back(fd.get());
  for (const FormularzDane* fd : kolejno) {
    lista.Zapisz(opcjonalna(fd->nSklada));
    lista.Zapisz(fd->cFormularz);
    lista.Zapisz(opcjonalna(fd->nZalacznikNr));
    lista.Zapisz(opcjonalna(fd->cZalacznikDo));
    lista.Zapisz(fd->cInfo);
    const Tablica* zachowane = fd->LiczbaPozycji() == 0 ? ZawartoscZestawienia::zachowane(*this, fd) : nullptr;
    if (zachowane) {
      for (const Wartosc& w : *zachowane) lista.Zapisz(w);
      lista.Zapisz(Wartosc(0));
    } else if (zPolami) {
      fd->EksportujDo(lista);
    }
  }
  for (const Tablica& rekord : zachowaneRekordy_) {
    for (const Wartosc& w : rekord) lista.Zapisz(w);
    lista.Zapisz(Wartosc(0));
  }
  lista.Zapisz(kKoniecFD);
  if constexpr (requires { lista.Dane(); })
    if (koniecFormularzy) *koniecFormularzy = lista.Dane()->size() - 1;

  lista.Zapisz(kEDeklaracje);
  for (const auto& e : aEDeklaracje) lista.Zapisz(e->Serializuj());
  lista.Zapisz(kKoniecEDeklaracji);

  // A value the file keeps as the text of its encoding; the whole recompute's image of the set
  // (ZapisObrazuDanych) takes the value itself, equal values giving equal texts, so that no
  // text is made of it in every pass.
  const auto zapiszBajty = [&lista](const Wartosc& w) {
    if constexpr (requires { Lista::kWartosciZamiastBajtow; })
      lista.Zapisz(w);
    else
      lista.Zapisz(bajty(w));
  };
  for (int p = 1; p <= 2; ++p) {
    lista.Zapisz(p == 1 ? kPit11Podatnika : kPit11Malzonka);
    for (const WpisPit11& w : aPit11[p]) {
      lista.Zapisz(opisDoZapisu(w.cOpis));
      lista.Zapisz(w.nRodzaj);
      zapiszBajty(w.aDane3);
      zapiszBajty(w.aDane4);
    }
  }
  lista.Zapisz(kKoniecPit11);

  lista.Zapisz(kDzieci);
  lista.Zapisz(Wartosc(static_cast<long long>(aDzieci.size())));
  for (const WierszDziecka& wiersz : aDzieci) zapiszBajty(wiersz.Zapisz());
  lista.Zapisz(kDzieciUZ);
  zapiszBajty(aDzieciUZ);
  // No caps follow: the opening's recompute derives them from the set's own figures, so a
  // file has nothing of them to say (an earlier version's section "@ Ograniczenia" is only
  // checked, see czytajOgraniczenia).
  // The set was made by "Korekta": the marker alone, last, so that an earlier reader ignores it.
  if (lZKorekty) lista.Zapisz(kKorekta);
}

TablicaPtr FormularzZestawienie::Eksportuj(std::size_t* koniecFormularzy) const {
  QVBinEksport lista;
  eksportujDo(lista, true, koniecFormularzy);
  return lista.Dane();
}

namespace {

// The list eksportujDo writes, spelt into one string: each value with its kind, a text and an
// array with their lengths, so that two lists spell the same only where they hold the same
// values (a number by its mantissa and decimals: equal numbers of other scales spell apart,
// which only ever counts as a change). A date or an object is kept as it is beside the string.
class ZapisObrazuDanych {
 public:
  // A value the file keeps as its encoding's text is taken as it is (eksportujDo).
  static constexpr bool kWartosciZamiastBajtow = true;
  ZapisObrazuDanych(std::string& ciag, Tablica& inne) : ciag_(ciag), inne_(inne) {}
  void Zapisz(const Wartosc& w) {
    switch (w.rodzaj()) {
      case Wartosc::Rodzaj::Brak:
        ciag_ += 'z';
        return;
      case Wartosc::Rodzaj::Logiczna:
        Zapisz(w.logiczna());
        return;
      case Wartosc::Rodzaj::Liczba: {
        const Liczba& n = w.liczba();
        const Liczba::Mantysa m = n.mantysa();
        calkowita('l', n.miejsca());
        ciag_.append(reinterpret_cast<const char*>(&m), sizeof m);
        return;
      }
      case Wartosc::Rodzaj::Tekst:
        tekst('t', w.tekst());
        return;
      case Wartosc::Rodzaj::Tablica: {
        const Tablica& t = w.elementy();
        calkowita('a', static_cast<long long>(t.size()));
        for (const Wartosc& e : t) Zapisz(e);
        return;
      }
      default:
        ciag_ += 'x';
        inne_.push_back(w);
        return;
    }
  }
  void Zapisz(const std::string& t) { tekst('t', t); }
  void Zapisz(const char* t) { tekst('t', t); }
  void Zapisz(bool b) { ciag_ += b ? 'T' : 'F'; }
  void Zapisz(long long n) { calkowita('n', n); }
  template <class T>
  void Zapisz(const T& v) {
    Zapisz(Wartosc(v));
  }

 private:
  void calkowita(char rodzaj, long long n) {
    ciag_ += rodzaj;
    ciag_.append(reinterpret_cast<const char*>(&n), sizeof n);
  }
  void tekst(char rodzaj, std::string_view t) {
    calkowita(rodzaj, static_cast<long long>(t.size()));
    ciag_.append(t);
  }
  std::string& ciag_;
  Tablica& inne_;
};

}  // namespace

FormularzZestawienie::ObrazDanych FormularzZestawienie::obrazDanych() const {
  ObrazDanych o;
  // The image is taken two or three times a recompute, of the same set nearly the same: the
  // size of the last one, room made once instead of the string growing step by step.
  static thread_local std::size_t ostatni = 0;
  o.ciag.reserve(ostatni + ostatni / 8);
  ZapisObrazuDanych lista(o.ciag, o.inne);
  eksportujDo(lista, false);
  ostatni = o.ciag.size();
  return o;
}

namespace {

// A list that takes the values of an export and compares each with the next of a value list
// as Eksportuj writes it, building nothing; at the first difference it stops the export.
class PorownanieZListy {
 public:
  struct Rozne {};
  explicit PorownanieZListy(const Tablica& t)
      : poczatek_(t.data()), nastepna_(t.data()), koniec_(t.data() + t.size()) {}
  // What QVBinEksport::Zapisz would append, compared: a text and a whole number (nearly every
  // value of a form's block) without making a Wartosc of them.
  template <class T>
  void Zapisz(const T& v) {
    if ((nastepna_ == koniec_ || !rowne(*nastepna_, v)) &&
        !(pominOgraniczenia() && nastepna_ != koniec_ && rowne(*nastepna_, v))) {
      rozstrzyga_ = roznicaRozstrzyga(tekstJest(v, kOgraniczenia) || tekstJest(v, kEDeklaracje));
      throw Rozne{};
    }
    ++nastepna_;
  }
  // A form's triple at once: one look at the list's end for its three values.
  void ZapiszTriade(long long pozycja, long long sub, const std::string& tresc) {
    if (koniec_ - nastepna_ >= 3 && rowne(nastepna_[0], pozycja) && rowne(nastepna_[1], sub) &&
        rowne(nastepna_[2], tresc)) [[likely]] {
      nastepna_ += 3;
      return;
    }
    Zapisz(pozycja);
    Zapisz(sub);
    Zapisz(tresc);
  }
  // Every value of the list was met.
  bool Cala() {
    if (nastepna_ == koniec_ || (pominOgraniczenia() && nastepna_ == koniec_)) return true;
    rozstrzyga_ = roznicaRozstrzyga(false);
    return false;
  }
  // After a difference (Rozne, or Cala false): whether it alone tells that the lists differ even
  // with the e-declarations that hold only what their forms give, and an earlier version's caps,
  // left out of both (ZawartoscBezEDeklaracjiZFormularzy), so that no comparison as a whole is
  // needed. So where the lists part before the e-declarations begin and at no marker of the caps.
  bool RoznicaRozstrzyga() const { return rozstrzyga_; }

 private:
  template <class T>
  static bool rowne(const Wartosc& w, const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
      return w.jestTekst() && w.tekst() == v;
    else if constexpr (std::is_same_v<T, long long>)
      return w.jestLiczba() && w.liczba() == Liczba(v);
    else if constexpr (std::is_same_v<T, Wartosc>)
      return w == v;
    else
      return w == Wartosc(v);
  }
  static bool tekst(const Wartosc& w, const char* jaki) { return w.jestTekst() && w.tekst() == jaki; }
  template <class T>
  static bool tekstJest(const T& v, const char* jaki) {
    if constexpr (std::is_same_v<T, std::string>)
      return v == jaki;
    else if constexpr (std::is_same_v<T, Wartosc>)
      return tekst(v, jaki);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
      return std::string_view(v) == jaki;
    else
      return false;
  }
  // The lists agree before nastepna_ and part there, the export's value there being a marker
  // of the caps or of the e-declarations where `markerEksportu`. Leaving out what the whole
  // comparison leaves out takes a value from the list only at a marker of the caps (with the
  // value after it) or inside the e-declarations, which open at their marker right after the
  // forms' end: where neither list holds such a marker at the parting or before it (the caps'
  // just before, since it takes the value after it), the lists left so part there as well.
  bool roznicaRozstrzyga(bool markerEksportu) const {
    if (markerEksportu) return false;
    for (const Wartosc* p = nastepna_ - (nastepna_ > poczatek_ ? 1 : 0); p < koniec_ && p <= nastepna_; ++p)
      if (tekst(*p, kOgraniczenia)) return false;
    for (const Wartosc* p = poczatek_ + 1; p < koniec_ && p <= nastepna_; ++p)
      if (tekst(*p, kEDeklaracje) && tekst(*(p - 1), kKoniecFD)) return false;
    return true;
  }
  // A file of an earlier version holds its caps after the children's summary, then at most the
  // marker of "Korekta"; no export writes them, and ZawartoscBezEDeklaracjiZFormularzy leaves
  // them out. Where the list holds them just there, with nothing after them but what the export
  // writes last, passing over them gives its answer; anywhere else the careful comparison does.
  [[gnu::noinline]] bool pominOgraniczenia() {
    if (pominieto_ || nastepna_ == koniec_ || nastepna_ - poczatek_ < 2) return false;
    if (!tekst(*nastepna_, kOgraniczenia) || !tekst(*(nastepna_ - 2), kDzieciUZ)) return false;
    const std::ptrdiff_t zostaje = koniec_ - nastepna_ - 2;
    if (zostaje < 0 || zostaje > 1 || (zostaje == 1 && !tekst(*(koniec_ - 1), kKorekta))) return false;
    nastepna_ += 2;
    pominieto_ = true;
    return true;
  }

  const Wartosc* poczatek_;
  const Wartosc* nastepna_;
  const Wartosc* koniec_;
  bool pominieto_ = false;
  bool rozstrzyga_ = false;
};

}  // namespace

bool FormularzZestawienie::TaSamaZawartoscCo(const Wartosc& zawartosc) const {
  if (zawartosc.jestTablica()) {
    PorownanieZListy porownanie(zawartosc.elementy());
    try {
      eksportujDo(porownanie);
      if (porownanie.Cala()) return true;
    } catch (const PorownanieZListy::Rozne&) {
    }
    // A set that parts from the list in its forms (a file an earlier version wrote, whose
    // amounts the opening's recompute mends; a set a wizard changed) is another set whatever
    // its e-declarations hold: the list is not made and compared as a whole for that.
    if (porownanie.RoznicaRozstrzyga()) return false;
  }
  return TaSamaZawartosc(zawartosc, Wartosc(Eksportuj()));
}

void FormularzZestawienie::CzytajDaneOsobowe(QVBinEksport& lista, const Liczba& wersja, NaOsobe<DaneOsoby>& osoby,
                                             std::vector<std::string>* naprawione,
                                             std::vector<std::string>* uszkodzenia) {
  std::vector<std::string> pominiete;
  // The personal data follow the head's first 15 values (6 below format version 25).
  CzytnikNaglowka czytnik(lista, wersja >= Liczba(25) ? 16 : 7, uszkodzenia ? *uszkodzenia : pominiete);
  for (int p = 1; p <= 2; ++p) {
    int nr = 0;
    for (std::string& item : osoby[p]) {
      ++nr;
      // The item's place, put together only for a message about it: nearly every item has none.
      const auto gdzie = [p, nr] {
        return std::string("dane osobowe ") + (p == 1 ? "podatnika" : "małżonka") + ", pozycja " + std::to_string(nr);
      };
      const std::string t = czytnik.tekst(gdzie);
      if (naprawione && !PoprawnyUtf8(t)) naprawione->push_back(gdzie());
      // Every item is a text of one line: a control character in it (a tab, a line break, DEL,
      // a C1 control, a line separator, or one XML cannot hold) would print otherwise than it
      // would go to the office, or not at all. It is dropped by the one rule of a set's texts,
      // and the user is told, so that the printout and the e-declaration carry the same text.
      item = PrzyjmijDanaOsoby(p, nr, t, uszkodzenia);
    }
  }
}

std::string FormularzZestawienie::PrzyjmijDanaOsoby(int p, int nr, const std::string& t,
                                                    std::vector<std::string>* uszkodzenia) {
  const TekstOczyszczony czysty = OczyscTekst(t);
  const std::string& item = czysty.tekst;
  if (!uszkodzenia) return item;
  const auto miejsce = [p, nr] { return MiejsceDanejOsoby(p, nr); };
  if (czysty.zmieniony()) uszkodzenia->push_back(OpisOczyszczenia(miejsce(), t, czysty));
  // The window questions a NIP as it is typed; a set opened to be printed unattended never
  // reaches that check, nor does a person imported from another set, so a number the office
  // would refuse is named here.
  if (static_cast<DanaOsoby>(nr) == DanaOsoby::NIP && !vivevodo::NIP::crc(item))
    uszkodzenia->push_back(miejsce() + ": " + Cytat(item) +
                           " nie jest prawidłowym numerem NIP (nieprawidłowa cyfra kontrolna lub liczba cyfr); " +
                           kPozostawionoBezZmian + ", popraw przed wysłaniem deklaracji");
  // A value the office's schema cannot take is never cut: the user hears of it first. A
  // character takes at least one byte, so a text of no more bytes than the limit is within it
  // and its characters need no counting.
  for (const GranicaDanejOsoby& g : kGraniceDanychOsoby)
    if (static_cast<int>(g.dana) == nr && item.size() > static_cast<std::size_t>(g.znakow))
      if (const std::size_t znakow = NaZnaki(Obetnij(item)).size(); znakow > static_cast<std::size_t>(g.znakow))
        uszkodzenia->push_back(miejsce() + ": " + std::to_string(znakow) + " znaków, a e-deklaracja przyjmuje najwyżej " +
                               std::to_string(g.znakow) + "; " + kPozostawionoBezZmian +
                               ", skróć przed wysłaniem deklaracji");
  return item;
}

bool FormularzZestawienie::Importuj(const Wartosc& wartosc, const std::string& plik) {
  QVBinEksport lista(wartosc);
  cInfoImportowania = "Nieznany błąd w trakcie importowania.";
  if (!wartosc.jestTablica() || lista.CzytajC() != kWersja) {
    cInfoImportowania = "Nieobsługiwany format.";
    return false;
  }
  return czytajZawartosc(lista, plik);
}

bool FormularzZestawienie::przekazDoInnegoRoku(const std::string& plik) {
  // Only a four-digit year names a program; anything else in the file is no program name.
  if (cRok.size() != 4 || !std::all_of(cRok.begin(), cRok.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  UslugiZestawienia& u = USLUGI_ZESTAWIENIA();
  if (u.katalogProgramu.empty()) return false;
  const std::filesystem::path program = u.katalogProgramu / ("qv" + cRok);
  std::error_code blad;
  if (!std::filesystem::is_regular_file(program, blad)) return false;

  POWIADOMIENIE("Zestawienie pochodzi z roku " + cRok + " i zostanie otwarte w programie za rok " + cRok +
                ". Ten program zostanie teraz zamknięty.");
  const bool uruchomiony = u.uruchomProgram && u.uruchomProgram(program, {u.katalogProgramu.string(), plik});
  if (!uruchomiony) {
    NIEPOWODZENIE("Nie udało się uruchomić programu za rok " + cRok + ". Zestawienie zostanie wczytane w tym programie.");
    return false;
  }
  DIAGNOSTYKA().trace("przekazano zestawienie programowi", program.string());
  przekazano_ = true;
  u.zakonczProgram();
  return true;
}

bool FormularzZestawienie::czytajZawartosc(QVBinEksport& lista, const std::string& plik) {
  aUszkodzeniaImportu.clear();
  bezStratyOdczytu_.clear();
  uwagiOdczytu_.clear();
  aNaprawioneTeksty.clear();
  aFormularzeMalzonkaZachowane.clear();
  zachowaneRekordy_.clear();
  // The format version decides the layout of everything after it: without it nothing can be
  // read as what it is.
  if (!lista.Nastepna().jestLiczba()) {
    cInfoImportowania = "Zestawienie nie zostało wczytane: wersja formatu (pozycja 2 zawartości) nie jest liczbą (" +
                        OpisWartosci(lista.Nastepna()) + "). Plik jest uszkodzony.";
    return false;
  }
  CzytnikNaglowka naglowek(lista, 2, aUszkodzeniaImportu);
  const Liczba wersja = naglowek.liczba("wersja formatu");
  cRok = naglowek.tekst("rok podatkowy");
  const int generacja = vivevodo::QVWERSJANADUZA(wersja);
  const int generacjaBiezaca = vivevodo::QVWERSJANADUZA(Liczba(kWersjaZawartosci));
  lWczytanyZStarszychLat = generacja < generacjaBiezaca || WartoscLiczbowa(cRok) < Liczba(kRokPodatkowy);

  if (!plik.empty() && cRok != kRokPodatkowyTekst && przekazDoInnegoRoku(plik)) return false;

  if (wersja > Liczba(kWersjaZawartosci)) {
    cInfoImportowania = "Próba wczytania zestawienia z nowszej wersji programu.";
    return false;
  }
  if (wersja >= Liczba(25))
    for (std::string* t : {&cZQUID, &cZQKodInformacji, &cZQOpis, &cZQInformacjaSzczegolowa, &cZQKatalogDanych,
                           &cZQWspolnikImie, &cZQWspolnikNazwisko, &cZQWspolnikNIP, &cZQWspolnikPESEL})
      *t = naglowek.tekst("powiązanie z programem księgowym");

  // A linked set lying in its standard place (data folder, year, subfolder) follows the
  // accounting data when they move.
  if (!cZQKatalogDanych.empty()) {
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("przeczytany katalog danych " + cZQKatalogDanych);
    const std::string sciezka = normalizujKatalog(plik) + "/";
    const std::string szukany = "/" + cRok + "/" + std::string(kPodkatalogYearender) + "/";
    if (auto p = sciezka.find(szukany); !plik.empty() && p != std::string::npos) {
      cZQKatalogDanych = normalizujKatalog(p == 0 ? std::string_view("/") : std::string_view(sciezka).substr(0, p));
      if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("ustalony katalog danych na " + cZQKatalogDanych);
    }
  }

  trybEksperta_ = naglowek.logiczna("tryb eksperta");
  lDodatkoweSumatory = naglowek.logiczna("dodatkowe arkusze sumujące");
  naglowek.logiczna("pozycja zarezerwowana");
  CzytajDaneOsobowe(lista, wersja, aDaneOsobowe, &aNaprawioneTeksty, &aUszkodzeniaImportu);
  CzytnikNaglowka sklad(lista, naglowek.pozycja() + 1 + 2 * kDanychOsoby, aUszkodzeniaImportu);
  sklada_ = jakoInt(sklad.liczba("kto składa"), 1, 3, 1);
  nOpcjaWspolnegoRozliczania = sklad.liczba("opcja wspólnego rozliczenia");
  lWychowujeSamotnieDzieci = sklad.logiczna("samotne wychowywanie dzieci");
  lPitD = sklad.logiczna("PIT/D składany");
  pitDKogo_ = jakoInt(sklad.liczba("PIT/D czyj"), 1, 2, 1);
  pitDGdzie_ = jakoInt(sklad.liczba("PIT/D do zeznania"), 1, 3, 1);
  lPit2K = sklad.logiczna("PIT-2K składany");
  for (int p = 1; p <= 2; ++p)
    if (std::string powod = ZawartoscZestawienia::czytaj(*this, sklad, p); !powod.empty()) {
      cInfoImportowania = std::move(powod);
      return false;
    }
  cRok = QV_ROK_PODATKOWY;

  // The composition alone decides which forms the set holds; the records only fill them.
  StworzFormularze();
  std::unordered_map<const FormularzDane*, std::size_t> kolejnosc;
  const bool tejGeneracji = generacja == generacjaBiezaca;
  BlokZestawu blok{lista};
  Sekcje::rekordy(lista, [&](const Wartosc& osoba, const Wartosc& kod, const Wartosc& nr, const Wartosc& doF,
                             const Wartosc& info) {
    FormularzDane* fd = nullptr;
    // The record goes to its form whether or not the form's main return is filed now: an
    // attachment kept while its return is detached keeps its data through a save.
    if (const auto k = Klucz(osoba, kod, nr, doF)) {
      const auto pasujace = WybierzWszystkie(k->osoba, k->kod, k->nr, k->doF);
      if (!pasujace.empty()) fd = pasujace.front();
    }
    if (!fd) {
      // A record that fills no form of the set is kept as it was read and written back by
      // every save, and the user hears of it: one of a code this version has no form for (a
      // damaged code, or a form of a later version), and one of a known form the composition
      // holds none of (its flag or copy count damaged, or its filer, copy or main form not the
      // form's). The form that is added to the set later and would take it gets it back
      // (odzyskajRekord).
      Tablica rekord{osoba, kod, nr, doF, info};
      Wartosc pozycja, sub, tresc;
      std::size_t wpisow = 0;
      while (detail::CzytajTriade(blok, pozycja, sub, tresc)) {
        ++wpisow;
        rekord.insert(rekord.end(), {pozycja, sub, tresc});
      }
      if (!tejGeneracji) return;
      const std::string ile = "wpisów: " + std::to_string(wpisow);
      if (!ZnanyKodFormularza(kod)) {
        aUszkodzeniaImportu.push_back(
            "rekord formularza " +
            (kod.jestTekst() ? "o kodzie " + CytatWidoczny(kod.tekst()) : "bez kodu (" + OpisWartosci(kod) + ")") +
            " (" + ile + ") nie odpowiada żadnemu formularzowi tej wersji programu; zachowano go bez zmian, zapis "
            "zestawienia zapisze go ponownie");
        zachowaneRekordy_.push_back(std::move(rekord));
      } else {
        // Only a record whose filer and copy are numbers can fit a form added later.
        const auto k = Klucz(osoba, kod, nr, doF);
        const bool odzyska = k.has_value();
        zachowaneRekordy_.push_back(std::move(rekord));
        // The spouse's form of a set of one person that the composition still holds: the change of
        // the filing mode kept it on purpose, and a return of two takes it back.
        if (k && sklada_ == 1 && k->osoba == 2 &&
            (k->nr ? *k->nr >= 1 && *k->nr <= IleWSkladzie(2, k->kod, k->doF.value_or(""))
                   : IleWSkladzie(2, k->kod, k->doF.value_or("")) >= 1)) {
          aFormularzeMalzonkaZachowane.push_back(NazwaFormularza(k->kod, k->nr, k->doF));
          return;
        }
        aUszkodzeniaImportu.push_back(
            NazwaFormularza(kod.tekst()) + ": rekord formularza (składający: " + NumerJakZapisano(osoba) +
            ", kopia: " + NumerJakZapisano(nr) +
            ", do formularza: " + (doF.jestTekst() ? CytatWidoczny(doF.tekst()) : OpisWartosci(doF)) + ", " + ile +
            ") nie należy do żadnego formularza zestawienia; zachowano go bez zmian, " +
            (odzyska ? "a formularz odzyska te dane po ponownym dodaniu go do zestawienia"
                     : "zapis zestawienia zapisze go ponownie"));
      }
      return;
    }
    ZawartoscZestawienia::importuj(*this, *fd, blok, info, tejGeneracji, aUszkodzeniaImportu, aNaprawioneTeksty);
    kolejnosc.try_emplace(fd, kolejnosc.size());
  });
  // The list keeps the order in which the set was saved (building order, then the forms
  // attached later), so that the set exports again exactly as stored; forms without a record
  // follow in building order.
  auto miejsce = [&](const std::unique_ptr<FormularzDane>& fd) {
    auto it = kolejnosc.find(fd.get());
    return it == kolejnosc.end() ? kolejnosc.size() : it->second;
  };
  std::stable_sort(aFormularzDane.begin(), aFormularzDane.end(),
                   [&](const auto& a, const auto& b) { return miejsce(a) < miejsce(b); });
  zmienionoListe();

  aEDeklaracje.clear();
  // The notice of each kept record, to be told the returns it holds as sent once all are read.
  std::vector<std::pair<std::size_t, const EDeklaracjaZestawienia*>> zachowane;
  const auto naEDeklaracje = [&](const std::string& tekst) {
    auto& serwis = USLUGI_ZESTAWIENIA().edeklaracje;
    std::shared_ptr<EDeklaracjaZestawienia> e =
        serwis ? serwis->DeserializujDlaFormularzy(tekst, [this](const std::string& id) { return ZnajdzFormularzEDeklaracji(id); })
               : std::make_shared<EDeklaracjaZachowana>(tekst);
    // A record the model refused is kept as it was, so that no save drops it; the user hears
    // which one it was and why.
    if (const auto* z = dynamic_cast<const EDeklaracjaZachowana*>(e.get()); z && !z->Powod().empty()) {
      // One whose sending state was read all the same loses nothing (its number and receipt reach
      // the return); one without is a value the reading refused: the print has nothing of it.
      if (z->Wyslana()) uwagiOdczytu_.push_back(aUszkodzeniaImportu.size());
      aUszkodzeniaImportu.push_back(z->Powod() +
                                    "; zapis zachowano bez zmian i każdy zapis zestawienia go zachowa (z podpisanym "
                                    "dokumentem, numerem referencyjnym i UPO, jeśli je zawiera); utworzenie "
                                    "e-deklaracji od nowa zastąpiłoby go");
      if (z->ZeznanieJakoWyslane()) zachowane.emplace_back(aUszkodzeniaImportu.size() - 1, z);
    }
    // A document its form's class would not write (kept as it was) or whose form the set lacks: the
    // printout, the lock of a sent return and the e-declarations list depend on that match, so the
    // user hears of it; a sent record still locks its return (as read below).
    if (e && !e->Niedopasowana().empty()) {
      uwagiOdczytu_.push_back(aUszkodzeniaImportu.size());
      aUszkodzeniaImportu.push_back(e->Niedopasowana());
    }
    // Another sending's record the stored one holds beside its own is kept as it was: nothing lost.
    if (e && !e->UwagaOdczytu().empty()) {
      uwagiOdczytu_.push_back(aUszkodzeniaImportu.size());
      aUszkodzeniaImportu.push_back(e->UwagaOdczytu());
    }
    if (e) aEDeklaracje.push_back(std::move(e));
  };
  if (std::string powod = czytajSekcjePoFormularzach(lista, naEDeklaracje); !powod.empty()) {
    cInfoImportowania = "Zestawienie nie zostało wczytane: " + powod + ". Plik jest uszkodzony.";
    return false;
  }

  if (!lWczytanyZStarszychLat) {
    // A return's reference number comes from its own sending record alone: what its entries held as
    // saved (another sending's number, left by an earlier version) goes, and the user hears of a
    // number that does not come back from the record.
    std::vector<std::pair<FormularzDane*, std::string>> zapisane;
    for (FormularzDane* fd : zeznaniaZEDeklaracja()) {
      zapisane.emplace_back(fd, fd->NumerReferencyjnyWFormularzu());
      fd->UsunNumerReferencyjnyZFormularza();
    }
    for (auto& e : aEDeklaracje) e->UzupelnijNumerReferencyjny();
    for (const auto& [fd, numer] : zapisane)
      if (!Obetnij(numer).empty() && fd->NumerReferencyjnyWFormularzu() != numer)
        // The record gives the number again: the form loses none of what the file filed.
        uwagaBezStraty(
            fd->PobierzNazweDeklaracjiPrzyjazna() + ": numer referencyjny " + Cytat(Widoczny(numer)) +
            " zapisany w formularzu nie pochodzi z zapisu wysyłki jego "
            "e-deklaracji; usunięto go z formularza" +
            (fd->NumerReferencyjnyWFormularzu().empty()
                 ? std::string()
                 : ", a z zapisu wysyłki wpisano " + Cytat(fd->NumerReferencyjnyWFormularzu())));
  }
  // Which returns such a record keeps locked, by name: the user learns why and the way out.
  for (const auto& [i, e] : zachowane) {
    const std::vector<const FormularzDane*> trzymane = ZeznaniaTrzymaneJakoWyslane(*e);
    std::string nazwy;
    for (const FormularzDane* fd : trzymane) nazwy += (nazwy.empty() ? "" : ", ") + fd->PobierzNazweDeklaracjiPrzyjazna();
    if (trzymane.size() == 1)
      aUszkodzeniaImportu[i] += "; dlatego zeznanie " + nazwy + " traktowane jest jak wysłane: jego pól nie można "
                                "zmieniać, a zmiany wymagają korekty (przycisk \u201eKorekta\u201d)";
    else if (!trzymane.empty())
      aUszkodzeniaImportu[i] += "; dlatego zeznania " + nazwy + " traktowane są jak wysłane: ich pól nie można "
                                "zmieniać, a zmiany wymagają korekty (przycisk \u201eKorekta\u201d)";
  }
  // The notice says what was really taken: an earlier generation's forms come back empty, but a
  // set of this generation from an earlier year keeps its forms' amounts, which then print.
  if (!lWczytanyZStarszychLat)
    cInfoImportowania = "Wczytano zestawienie.";
  else if (generacja == generacjaBiezaca)
    cInfoImportowania =
        "Wczytano zestawienie z wcześniejszych lat: wczytano dane osobowe oraz kwoty formularzy, które należy "
        "sprawdzić, bo dotyczą innego roku podatkowego.";
  else
    cInfoImportowania = "Wczytano zestawienie z wcześniejszych lat, zostały wczytane jedynie dane osobowe.";
  // A PIT-36L beside a joint return stays: the file holds it with its data, and detaching it
  // here would drop them unseen at the next save. Opening the set names what bars the joint
  // filing (SposobOpodatkowaniaWykluczony) and offers the change of the filing mode.
  return true;
}

std::string FormularzZestawienie::czytajSekcjePoFormularzach(
    QVBinEksport& lista, const std::function<void(const std::string&)>& naEDeklaracje) {
  // Each section is read where it stands, known by its marker, and each sending record, PIT-11
  // entry and child's row by its own shape wherever it stands: a section out of the order every
  // save writes is named as such, a stray, missing, doubled or swapped value at a section's head
  // or end costs none of them, and only what is none of them is passed over, named by what it is.
  const auto znacznik = [](int s) { return std::string(kSekcjePoFormularzach[static_cast<std::size_t>(s)]); };
  const auto nazwa = [&](int s) { return NazwaSekcji(znacznik(s).c_str()); };
  const auto poSekcji = [&](int s) { return "po sekcji \u201e" + znacznik(s) + "\u201d"; };
  aDzieci.clear();
  const Tablica& t = *lista.Dane();
  std::array<bool, kSekcjePoFormularzach.size()> przeczytana{};
  int ostatnia = -1;    // the latest, in the written order, of the sections read so far
  int poprzednia = -1;  // the section read last, whose values end where the next begins
  std::optional<Liczba> ileDzieci;
  // The section whose values come now: its entries are taken as its own.
  enum class W { Nic, EDeklaracje, Pit11, Dzieci } wSekcji = W::Nic;
  int osobaPit11 = 1;
  bool malzonkaPit11 = false;  // the spouse's marker was met
  std::size_t wpisowPit11 = 0;
  // PIT-11 entries met before their section's marker: whose they are, the marker that comes says.
  std::vector<WpisPit11> bezZnacznika;
  std::set<std::string> zapisy;  // the sending records taken, so that none is taken twice
  std::vector<std::string> obce;
  const auto gdzieTeraz = [&] { return poprzednia < 0 ? std::string("po sekcji formularzy") : poSekcji(poprzednia); };
  // A run of values no section holds, named by the sections around it once it ends.
  const auto zakonczObce = [&](bool nastepnaSekcja) {
    if (obce.empty()) return;
    const std::size_t n = obce.size();
    const std::string ile = std::to_string(n) + (n == 1 ? " wartość, której" : " wartości, których");
    const std::string gdzie = !nastepnaSekcja ? "po ostatniej sekcji pliku" : gdzieTeraz();
    std::string jakie;
    for (std::size_t i = 0; i < n && i < 5; ++i) jakie += (i ? "; " : "") + obce[i];
    if (n > 5) jakie += "; \u2026";
    aUszkodzeniaImportu.push_back(gdzie + " zapisano " + ile + " program nie zna; pominięto je i zapis zestawienia " +
                                  "ich nie zachowa (" + jakie + ")");
    obce.clear();
  };
  const auto obca = [&](const Wartosc& w) { obce.push_back(OpisPominietej(w)); };
  const auto wpisPit11 = [&](int osoba, WpisPit11 w) {
    const std::string kto = osoba == 1 ? kPit11Podatnika : kPit11Malzonka;
    const std::size_t nr = aPit11[osoba].size() + 1;
    const bool naprawiony = !PoprawnyUtf8(w.cOpis) || NiepoprawnyUtf8(w.aDane3) || NiepoprawnyUtf8(w.aDane4);
    // The description is a text of one line the wizard shows and the user reads back.
    const TekstOczyszczony opis = OczyscTekst(w.cOpis);
    if (opis.zmieniony())
      aUszkodzeniaImportu.push_back(
          OpisOczyszczenia("sekcja \u201e" + kto + "\u201d, wpis " + std::to_string(nr) + ", opis", w.cOpis, opis));
    w.cOpis = opis.tekst;
    TekstyXmlWartosci(w.aDane3);
    TekstyXmlWartosci(w.aDane4);
    if (naprawiony) aNaprawioneTeksty.push_back("sekcja \u201e" + kto + "\u201d, wpis " + std::to_string(nr));
    aPit11[osoba].push_back(std::move(w));
  };
  // A section the next section's marker, or the list's end, closed without its own end marker.
  const auto bezKonca = [&](const char* sekcja, const char* koniec) {
    uwagaBezStraty(NazwaSekcji(sekcja) + ": brak znacznika jej końca \u201e" + std::string(koniec) +
                   "\u201d; sekcja kończy się tam, gdzie zaczyna się następna");
  };
  // The PIT-11 section ended (by its end marker or another section's) before the spouse's marker:
  // whose its entries are is known only at the list's end, as the spouse's marker may still stand
  // further on (another section's marker slipped in before it).
  bool pit11BezMalzonka = false;
  // The end of the PIT-11 section (its end marker, another section's, or the list's end). A list
  // cut short lost its tail: what it holds stood before the spouse's marker.
  const auto koniecPit11 = [&](bool znacznikKonca, bool koniecListy) {
    wSekcji = W::Nic;
    if (!znacznikKonca) bezKonca(kPit11Podatnika, kKoniecPit11);
    if (malzonkaPit11) return;
    if (koniecListy)
      uwagaBezStraty(NazwaSekcji(kPit11Podatnika) + ": plik kończy się przed znacznikiem \u201e" +
                     std::string(kPit11Malzonka) + "\u201d; informacje PIT-11 wczytano jako podatnika");
    else
      pit11BezMalzonka = true;
  };
  const auto otworzPit11 = [&](int osoba) {
    wSekcji = W::Pit11;
    osobaPit11 = osoba;
    if (osoba == 2) malzonkaPit11 = true;
    // Entries met before the section: the taxpayer's, as the section begins with them.
    if (!bezZnacznika.empty()) {
      uwagaBezStraty(std::to_string(bezZnacznika.size()) +
                     " informacji PIT-11 zapisano przed znacznikiem sekcji; wczytano je jako " +
                     "informacje podatnika");
      for (WpisPit11& w : bezZnacznika) wpisPit11(1, std::move(w));
      bezZnacznika.clear();
    }
  };
  // A sending record: each is taken once, where it stands.
  const auto zapis = [&](const std::string& tekst, bool wSwojejSekcji) {
    if (!zapisy.insert(tekst).second) {
      uwagaBezStraty(NazwaZapisuEDeklaracji(tekst) +
                     ": ten sam zapis stoi w pliku dwukrotnie; wczytano go raz");
      return;
    }
    if (!wSwojejSekcji)
      uwagaBezStraty(NazwaZapisuEDeklaracji(tekst) + ": zapis e-deklaracji stoi poza sekcją \u201e" +
                     std::string(kEDeklaracje) + "\u201d (" + gdzieTeraz() + "); wczytano go");
    naEDeklaracje(tekst);
  };
  const auto wiersz = [&](Wartosc w, bool wSwojejSekcji) {
    const std::size_t nr = aDzieci.size() + 1;
    aDzieci.push_back(Sekcje::wiersz(std::move(w), nr, kDzieciWOknie, &aUszkodzeniaImportu, &aNaprawioneTeksty));
    if (!wSwojejSekcji)
      uwagaBezStraty(std::string(kDzieciWOknie) + ", dziecko " + std::to_string(nr) + ": zapisane poza sekcją \u201e" +
                     kDzieci + "\u201d (" + gdzieTeraz() + "); wczytano je jako dziecko " +
                     aDzieci.back().Nazwa(nr - 1));
  };

  while (lista.CzyCosDoCzytania()) {
    const std::size_t i = lista.Pozycja();
    const Wartosc& w = t[i];
    const int s = SekcjaPoFormularzach(w);
    if (s >= 0) {
      if (wSekcji == W::Pit11) koniecPit11(false, false);
      if (wSekcji == W::EDeklaracje) bezKonca(kEDeklaracje, kKoniecEDeklaracji);
      wSekcji = W::Nic;
      const std::size_t k = static_cast<std::size_t>(s);
      if (przeczytana[k]) {
        // A second copy of a section that holds what the user typed or filed: which copy is the
        // set's the file does not say, and dropping either would lose it.
        if (s <= 2)
          return nazwa(s) +
                 " jest zapisana w pliku dwukrotnie i nie wiadomo, "
                 "która zawiera dane zestawienia";
        // Of the others (computed, or a mark) the first is taken; the second is none of the set's,
        // nor is the value of its shape that follows it.
        obca(lista.Czytaj());
        if (lista.CzyCosDoCzytania() && ((s == 3 && KsztaltPodsumowaniaDzieci(lista.Nastepna())) ||
                                         (s == 4 && KsztaltOgraniczen(lista.Nastepna()))))
          obca(lista.Czytaj());
        continue;
      }
      zakonczObce(true);
      if (s < ostatnia)
        uwagaBezStraty(nazwa(s) + " stoi w pliku " + poSekcji(ostatnia) +
                       ", choć zapisuje się ją przed nią; odczytano obie tam, gdzie stoją");
      przeczytana[k] = true;
      ostatnia = std::max(ostatnia, s);
      poprzednia = s;
      lista.Czytaj();
      // The marker written twice over: one marker, its section read once.
      if (lista.CzyCosDoCzytania() && lista.Nastepna() == w) {
        while (lista.CzyCosDoCzytania() && lista.Nastepna() == w) lista.Czytaj();
        uwagaBezStraty(nazwa(s) + ": znacznik sekcji zapisano dwukrotnie, jeden za drugim; odczytano go raz");
      }
      switch (s) {
        case 0:
          wSekcji = W::EDeklaracje;
          break;
        case 1:
          otworzPit11(1);
          break;
        case 2:
          wSekcji = W::Dzieci;
          // The count, where it is a number; the rows are read whatever it says.
          if (lista.CzyCosDoCzytania() && lista.Nastepna().jestLiczba())
            ileDzieci = lista.Czytaj().liczba();
          else
            uwagaBezStraty(NazwaSekcji(kDzieci) +
                           ": brak liczby dzieci; wczytano wiersze dzieci zapisane w pliku");
          break;
        case 3:
          // Computed: the children's relief gives it again. Only a value of its shape is it.
          if (lista.CzyCosDoCzytania() && KsztaltPodsumowaniaDzieci(lista.Nastepna()))
            aDzieciUZ = odtworz(lista.Czytaj().tekst());
          else
            uwagaBezStraty(NazwaSekcji(kDzieciUZ) +
                           ": brak zapisanego podsumowania ulgi na dzieci; oblicza je przeliczenie "
                           "zestawienia");
          break;
        case 4:
          // The caps an earlier version wrote: read and checked against the opening's recompute
          // (sprawdzOgraniczeniaZPliku), never taken; only a value of their shape is them.
          if (lista.CzyCosDoCzytania() && !ZnacznikSekcji(lista.Nastepna()) &&
              !KsztaltZapisuEDeklaracji(lista.Nastepna()) && !KsztaltWierszaDziecka(lista.Nastepna()) &&
              !KsztaltWpisuPit11(t, lista.Pozycja()))
            czytajOgraniczenia(lista.Czytaj());
          else
            czytajOgraniczenia(Wartosc());
          break;
        case 5:
          lZKorekty = true;
          break;
      }
      continue;
    }
    if (w.jestTekst() && w.tekst() == kKoniecEDeklaracji && wSekcji == W::EDeklaracje) {
      lista.Czytaj();
      wSekcji = W::Nic;
      continue;
    }
    if (w.jestTekst() && w.tekst() == kPit11Malzonka &&
        (wSekcji == W::Pit11 || !przeczytana[1] || (pit11BezMalzonka && !malzonkaPit11))) {
      if (wSekcji != W::Pit11 && przeczytana[1]) {
        // The section ended before it: what follows it is the spouse's all the same, and what
        // stood before it the taxpayer's.
        zakonczObce(true);
        if (wSekcji == W::EDeklaracje) bezKonca(kEDeklaracje, kKoniecEDeklaracji);
        uwagaBezStraty(NazwaSekcji(kPit11Malzonka) + ": znacznik stoi poza sekcją \u201e" +
                       std::string(kPit11Podatnika) + "\u201d (" + gdzieTeraz() +
                       "); informacje PIT-11 po nim wczytano jako małżonka");
        wSekcji = W::Pit11;
        poprzednia = 1;
      } else if (wSekcji != W::Pit11) {
        // Without the taxpayer's marker before it, the section begins here.
        zakonczObce(true);
        przeczytana[1] = true;
        ostatnia = std::max(ostatnia, 1);
        poprzednia = 1;
        uwagaBezStraty(NazwaSekcji(kPit11Podatnika) + ": brak znacznika sekcji; informacje PIT-11 " +
                       "przed znacznikiem \u201e" + std::string(kPit11Malzonka) +
                       "\u201d wczytano jako podatnika, a po nim jako małżonka");
        otworzPit11(1);
      }
      lista.Czytaj();
      if (osobaPit11 == 2)
        uwagaBezStraty(NazwaSekcji(kPit11Malzonka) + ": znacznik zapisano w sekcji dwukrotnie; odczytano go raz");
      osobaPit11 = 2;
      malzonkaPit11 = true;
      continue;
    }
    if (w.jestTekst() && w.tekst() == kKoniecPit11 && wSekcji == W::Pit11) {
      lista.Czytaj();
      koniecPit11(true, false);
      continue;
    }
    // A PIT-11 entry, by its four values: its section's person's, or, before the section, the
    // taxpayer's once a marker says the section begins; after it, the person the section ended with.
    bool odwrotnie = false;
    if (std::optional<WpisPit11> wpis = KsztaltWpisuPit11(t, i, &odwrotnie)) {
      for (int n = 0; n < 4; ++n) lista.Czytaj();
      if (odwrotnie)
        uwagaBezStraty("informacja PIT-11 " + CytatWidoczny(wpis->cOpis) +
                       ": jej rodzaj zapisano przed opisem; wczytano oba");
      if (wSekcji == W::Pit11) {
        ++wpisowPit11;
        wpisPit11(osobaPit11, std::move(*wpis));
      } else if (!przeczytana[1]) {
        zakonczObce(true);
        bezZnacznika.push_back(std::move(*wpis));
      } else {
        zakonczObce(true);
        uwagaBezStraty(NazwaSekcji(osobaPit11 == 1 ? kPit11Podatnika : kPit11Malzonka) + ", wpis " +
                       std::to_string(aPit11[osobaPit11].size() + 1) + ": zapisany poza sekcją (" +
                       gdzieTeraz() + "); wczytano go");
        wpisPit11(osobaPit11, std::move(*wpis));
      }
      continue;
    }
    if (std::optional<Wartosc> r = KsztaltWierszaDziecka(w, wSekcji == W::Dzieci)) {
      ImionaWierszy::Odczytany(w.tekst(), *r);
      lista.Czytaj();
      const bool wSwojej = wSekcji == W::Dzieci;
      if (!wSwojej) zakonczObce(true);
      // A row given twice beyond the count is the same child once.
      if (wSwojej && ileDzieci && Liczba(static_cast<long long>(aDzieci.size())) >= *ileDzieci &&
          std::any_of(aDzieci.begin(), aDzieci.end(), [&](const WierszDziecka& d) { return d.Zapisz() == *r; })) {
        uwagaBezStraty(NazwaSekcji(kDzieci) + ": wiersz dziecka " +
                       WierszDziecka::Odczytaj(*r).Nazwa(aDzieci.size()) +
                       " stoi w pliku dwukrotnie; wczytano go raz");
        continue;
      }
      wiersz(std::move(*r), wSwojej);
      continue;
    }
    if (wSekcji == W::Dzieci && w.jestTekst() && w.tekst().starts_with("{\"format\":")) {
      // A row that is there but cannot be read: the set is refused, naming the section.
      std::string blad;
      if (!vivevodo::PlikZestawu::dekoduj(w.tekst(), &blad))
        RAISEERROR(std::string("uszkodzony wiersz ") + std::to_string(aDzieci.size() + 1) + " w sekcji \u201e" +
                   kDzieci + "\u201d" + (blad.empty() ? std::string() : ": " + blad));
    }
    if (KsztaltZapisuEDeklaracji(w) || (wSekcji == W::EDeklaracje && w.jestTekst() && !w.tekst().empty() &&
                                        !ZnacznikSekcji(w) && !TablicaZBajtow(w))) {
      const bool wSwojej = wSekcji == W::EDeklaracje;
      if (!wSwojej) zakonczObce(true);
      zapis(lista.Czytaj().tekst(), wSwojej);
      continue;
    }
    // None of them: passed over, named with the others of its run.
    obca(lista.Czytaj());
  }
  if (wSekcji == W::Pit11) koniecPit11(false, true);
  // The spouse's marker that never came leaves every entry read after the taxpayer's marker
  // without a person it certainly belongs to: the set is refused rather than one of them given
  // to the other person.
  if (pit11BezMalzonka && !malzonkaPit11) {
    if (wpisowPit11 > 0)
      return NazwaSekcji(kPit11Podatnika) + ": brak znacznika \u201e" + std::string(kPit11Malzonka) +
             "\u201d, więc nie wiadomo, które z " + std::to_string(wpisowPit11) +
             " zapisanych informacji PIT-11 są podatnika, a które małżonka";
    uwagaBezStraty(NazwaSekcji(kPit11Podatnika) + ": brak znacznika \u201e" + std::string(kPit11Malzonka) +
                   "\u201d; sekcja nie zawiera informacji PIT-11");
  }
  if (wSekcji == W::EDeklaracje) bezKonca(kEDeklaracje, kKoniecEDeklaracji);
  // Every save writes these: a file of this version without one was cut short or damaged.
  static constexpr std::array<const char*, 4> kCoSekcja{"zapisów e-deklaracji", "informacji PIT-11", "dzieci",
                                                        "podsumowania ulgi na dzieci"};
  if (!lWczytanyZStarszychLat)
    for (int k = 0; k <= 3; ++k)
      if (!przeczytana[static_cast<std::size_t>(k)])
        uwagaBezStraty("w pliku brak sekcji \u201e" + znacznik(k) + "\u201d (" + kCoSekcja[static_cast<std::size_t>(k)] +
                       "); plik mógł zostać ucięty");
  if (!bezZnacznika.empty())
    return std::to_string(bezZnacznika.size()) +
           " informacji PIT-11 zapisano poza ich sekcją, bez znaczników osób, więc nie wiadomo, czyje są";
  zakonczObce(false);
  if (ileDzieci && Liczba(static_cast<long long>(aDzieci.size())) != *ileDzieci)
    uwagaBezStraty(NazwaSekcji(kDzieci) + ": liczba dzieci (" + ileDzieci->tekst() +
                   ") nie zgadza się z zapisanymi wierszami (" + std::to_string(aDzieci.size()) +
                   "); wczytano zapisane wiersze");
  return {};
}

void FormularzZestawienie::uwagaBezStraty(std::string uwaga) {
  bezStratyOdczytu_.push_back(aUszkodzeniaImportu.size());
  aUszkodzeniaImportu.push_back(std::move(uwaga));
}

std::vector<std::string> FormularzZestawienie::StratyOdczytu() const {
  std::vector<std::string> straty;
  for (std::size_t i = 0; i < aUszkodzeniaImportu.size(); ++i)
    if (std::find(bezStratyOdczytu_.begin(), bezStratyOdczytu_.end(), i) == bezStratyOdczytu_.end() &&
        std::find(uwagiOdczytu_.begin(), uwagiOdczytu_.end(), i) == uwagiOdczytu_.end() &&
        !JestOpisemOczyszczenia(aUszkodzeniaImportu[i]) &&
        !LiczbaPrzyjetaJakoTekst(aUszkodzeniaImportu[i]) &&
        aUszkodzeniaImportu[i].find(kPozostawionoBezZmian) == std::string::npos)
      straty.push_back(aUszkodzeniaImportu[i]);
  for (const std::string& n : aNaprawioneTeksty)
    straty.push_back(n + ": niepoprawne bajty UTF-8 zastąpiono znakiem \u201e\uFFFD\u201d");
  return straty;
}

bool FormularzZestawienie::OdczytanyZUszkodzeniami() const {
  return !bezStratyOdczytu_.empty() || !StratyOdczytu().empty();
}

FormularzZestawienie::Niezastapione FormularzZestawienie::NiezastapioneWZawartosci(
    const TablicaPtr& zawartosc, std::optional<std::size_t> koniecFormularzy) {
  Niezastapione n;
  if (!zawartosc) return n;
  const Tablica& t = *zawartosc;
  if (t.size() < 2 || !t[1].jestLiczba()) return n;
  std::size_t od = 0;
  if (koniecFormularzy && *koniecFormularzy < t.size() && t[*koniecFormularzy].jestTekst() &&
      t[*koniecFormularzy].tekst() == kKoniecFD) {
    od = *koniecFormularzy;
  } else {
    // Where the forms end, as the reader finds it: the head, the composition, the form records.
    // The list shares the content it walks: a set's whole content is not copied to be counted.
    QVBinEksport lista{Wartosc(zawartosc)};
    const std::size_t glowa = 15 + 2 * kDanychOsoby + 7 + 70 - (t[1].liczba() >= Liczba(25) ? 0 : 9);
    for (std::size_t i = 0; i < glowa && lista.CzyCosDoCzytania(); ++i) lista.Czytaj();
    BlokZestawu blok{lista};
    Sekcje::rekordy(lista, [&](const Wartosc&, const Wartosc&, const Wartosc&, const Wartosc&, const Wartosc&) {
      FormularzDane::PustyImportZ(blok);
    });
    od = lista.Pozycja();
  }
  // A record or a row written twice is one (the reader takes it once). The texts stay in the
  // content while it is counted.
  std::set<std::string_view> zapisy, wiersze;
  for (std::size_t i = od; i < t.size(); ++i) {
    const Wartosc& w = t[i];
    if (KsztaltZapisuEDeklaracji(w)) {
      const std::string& z = w.tekst();
      if (!zapisy.insert(z).second) continue;
      if (z.find("<Wysylka") != std::string::npos) n.wysylki.push_back("zapis wysyłki: " + NazwaZapisuEDeklaracji(z));
      if (!PoleZapisu(z, "cUPO").empty()) n.upo.push_back("UPO: " + NazwaZapisuEDeklaracji(z));
    } else if (const std::optional<WpisPit11> wpis = KsztaltWpisuPit11(t, i)) {
      n.pit11.push_back("informacja PIT-11 " + CytatWidoczny(wpis->cOpis));
      i += 3;
    } else if (const ImionaWierszy::Imiona& r = ImionaWierszy::Dla(w)) {
      if (!wiersze.insert(w.tekst()).second) continue;
      n.dzieci.push_back("dziecko " + WierszDziecka::Nazwa(r->first, r->second, n.dzieci.size()));
    } else if (w.jestTekst() && w.tekst() == kKorekta) {
      n.korekta = true;
    }
  }
  return n;
}

std::vector<std::string> FormularzZestawienie::Utracone(const Niezastapione& plik, const Niezastapione& zapis,
                                                        const Niezastapione& otwarte) {
  std::vector<std::string> wynik;
  // `a` less `b`, each name as many times as `a` holds it beyond `b`.
  const auto bez = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> zostaje = b, reszta;
    for (const std::string& e : a)
      if (auto it = std::find(zostaje.begin(), zostaje.end(), e); it != zostaje.end())
        zostaje.erase(it);
      else
        reszta.push_back(e);
    return reszta;
  };
  // Of each kind, fewer than the file holds beyond what the user removed since the opening: those
  // of the file the save does not hold, by name (a name cleaned as it was read may not match:
  // then how many).
  const auto porownaj = [&](const std::vector<std::string>& p, const std::vector<std::string>& z,
                            const std::vector<std::string>& o, const char* co) {
    const std::vector<std::string> usuniete = bez(o, z);
    if (z.size() + usuniete.size() >= p.size()) return;
    const std::vector<std::string> brak = bez(bez(p, z), usuniete);
    std::string t = std::string(co) + ": w pliku " + std::to_string(p.size()) + ", w zapisie " +
                    std::to_string(z.size());
    for (std::size_t i = 0; i < brak.size() && i < 10; ++i) t += (i ? "; " : " (brak: ") + brak[i];
    if (!brak.empty()) t += brak.size() > 10 ? "; \u2026)" : ")";
    wynik.push_back(std::move(t));
  };
  porownaj(plik.wysylki, zapis.wysylki, otwarte.wysylki, "zapisy wysyłki e-deklaracji");
  porownaj(plik.upo, zapis.upo, otwarte.upo, "potwierdzenia odbioru (UPO)");
  porownaj(plik.pit11, zapis.pit11, otwarte.pit11, "informacje PIT-11");
  porownaj(plik.dzieci, zapis.dzieci, otwarte.dzieci, "dzieci");
  if (plik.korekta && !zapis.korekta && !otwarte.korekta) wynik.push_back("oznaczenie zestawienia jako korekty (\u201e@ Korekta\u201d)");
  return wynik;
}

std::string FormularzZestawienie::UwagaOFormularzachMalzonka() const {
  if (aFormularzeMalzonkaZachowane.empty()) return {};
  const std::string imie(Obetnij(DaneOsobowe(2, DanaOsoby::Imie) + " " + DaneOsobowe(2, DanaOsoby::Nazwisko)));
  // The words of the filing-mode change that kept them, so that the user knows them again.
  std::string t = std::string("Formularze małżonka") + (imie.empty() ? "" : " (" + imie + ")") +
                  " pozostały zapisane w zestawieniu, ale nie są drukowane ani "
                  "składane z zeznaniem jednej osoby:";
  for (const std::string& n : aFormularzeMalzonkaZachowane) t += std::string("\r\n    ") + n;
  t += "\r\n\r\nZmiana sposobu rozliczenia na wspólny lub osobny przywróci je "
       "z ich danymi.";
  return t;
}

void FormularzZestawienie::odzyskajRekord(FormularzDane& fd) {
  // The record the reader would give this form now, by the same matching: the first kept one
  // whose filer, code, copy and main form are the form's, when the form is the first of the
  // set they fit.
  const auto rekord = std::find_if(zachowaneRekordy_.begin(), zachowaneRekordy_.end(), [&](const Tablica& r) {
    const auto k = Klucz(r[0], r[1], r[2], r[3]);
    if (!k || k->kod != fd.cFormularz) return false;
    const auto pasujace = WybierzWszystkie(k->osoba, k->kod, k->nr, k->doF);
    return !pasujace.empty() && pasujace.front() == &fd;
  });
  if (rekord == zachowaneRekordy_.end()) return;
  const Wartosc info = (*rekord)[4];
  Tablica triady(rekord->begin() + 5, rekord->end());
  triady.push_back(Wartosc(0));
  // Taken out before the form holds it: it is written once, with the form.
  zachowaneRekordy_.erase(rekord);
  QVBinEksport lista(Wartosc::tablica(std::move(triady)));
  BlokZestawu blok{lista};
  std::vector<std::string> uszkodzenia;
  ZawartoscZestawienia::importuj(*this, fd, blok, info, true, uszkodzenia, aNaprawioneTeksty);
  if (uszkodzenia.empty()) return;
  std::string t = fd.PobierzNazweDeklaracjiPrzyjazna() +
                  ": formularz odzyskał dane zachowane przy odczycie zestawienia, ale część z nich jest "
                  "uszkodzona; przy każdej podano, co z nią zrobiono:";
  for (const std::string& u : uszkodzenia) t += "\r\n- " + u;
  POWIADOMIENIE(t);
}

void FormularzZestawienie::czytajOgraniczenia(const Wartosc& zapisane) {
  std::string blad;
  const std::optional<Wartosc> w = zapisane.jestTekst() ? vivevodo::PlikZestawu::dekoduj(zapisane.tekst(), &blad)
                                                         : std::nullopt;
  bool uszkodzone = !w || !w->jestTablica();
  // A cap is an amount of digits with at most one point, never negative; a form is the one of
  // the same filer, code, copy and main return. Whatever the section says is only compared
  // with what the recompute gives: it caps nothing.
  const auto kwota = [](const Wartosc& t) -> std::optional<Liczba> {
    if (!t.jestTekst() || t.tekst().empty() || t.tekst().size() > 20) return std::nullopt;
    int kropek = 0;
    for (char c : t.tekst()) {
      if (c == '.') ++kropek;
      else if (c < '0' || c > '9') return std::nullopt;
    }
    if (kropek > 1 || t.tekst().front() == '.' || t.tekst().back() == '.') return std::nullopt;
    return Liczba::z(t.tekst());
  };
  const auto liczbaLubBrak = [](const Wartosc& v) { return v.brak() || v.jestLiczba(); };
  const auto tekstLubBrak = [](const Wartosc& v) { return v.brak() || v.jestTekst(); };
  for (std::size_t g = 0; !uszkodzone && g < w->elementy().size(); ++g) {
    const Wartosc& grupa = w->elementy()[g];
    if (!grupa.jestTablica() || grupa.elementy().size() != 5) {
      uszkodzone = true;
      break;
    }
    const Tablica& e = grupa.elementy();
    if (!liczbaLubBrak(e[0]) || !e[1].jestTekst() || !liczbaLubBrak(e[2]) || !tekstLubBrak(e[3]) || !e[4].jestTablica() ||
        e[4].elementy().size() % 3 != 0) {
      uszkodzone = true;
      break;
    }
    const auto numer = [](const Wartosc& v) {
      return v.brak() ? std::optional<int>() : std::optional<int>(detail::NumerZListy(v.liczba()));
    };
    const Tablica& wpisy = e[4].elementy();
    for (std::size_t i = 0; i < wpisy.size(); i += 3) {
      const std::optional<Liczba> limit = kwota(wpisy[i + 2]);
      if (!limit || !wpisy[i].jestLiczba() || !wpisy[i + 1].jestLiczba()) {
        uszkodzone = true;
        continue;
      }
      ograniczeniaZPliku_.push_back({numer(e[0]), e[1].tekst(), numer(e[2]),
                                     e[3].brak() ? std::nullopt : std::optional<std::string>(e[3].tekst()),
                                     detail::NumerZListy(wpisy[i].liczba()), detail::NumerZListy(wpisy[i + 1].liczba()),
                                     *limit});
    }
  }
  if (uszkodzone)
    uwagaBezStraty(std::string("sekcja \u201e") + kOgraniczenia +
                   "\u201d: zapisanych ograniczeń kwot nie odczytano w całości; żadnego z nich nie "
                   "zastosowano, bo ograniczenia kwot oblicza przeliczenie zestawienia");
}

bool FormularzZestawienie::ObliczPoOtwarciu() {
  try {
    // The file gives no caps, so the first pass gives them: it is not compared with the set as
    // read, which it nearly always changes.
    obliczWszystko(3, false);
  } catch (const std::exception& e) {
    // The set opens as read; the print and the e-declarations recompute it again and say why
    // they cannot. What the file's caps say is left unjudged: the recompute did not end.
    DIAGNOSTYKA().trace("przeliczenie zestawienia po otwarciu", e.what());
    ograniczeniaZPliku_.clear();
    return false;
  }
  // An earlier year's caps follow that year's calculation, not this one's.
  if (lWczytanyZStarszychLat) ograniczeniaZPliku_.clear();
  sprawdzOgraniczeniaZPliku();
  return true;
}

void FormularzZestawienie::sprawdzOgraniczeniaZPliku() {
  std::vector<std::string> rozne;
  std::size_t ile = 0;
  for (const OgraniczenieZPliku& o : ograniczeniaZPliku_) {
    const FormularzDane* fd = nullptr;
    for (const auto& f : aFormularzDane)
      if (f->nSklada == o.sklada && f->cFormularz == o.kod && f->nZalacznikNr == o.nr && f->cZalacznikDo == o.zalacznikDo) {
        fd = f.get();
        break;
      }
    const FormularzDanePole* w = fd ? fd->Wpis(o.pozycja, o.sub) : nullptr;
    // The cap the recompute gives that lowers the entry (the only kind the section held).
    const bool obnizone = w && !w->cOgraniczenie.empty() && w->WartoscOgraniczenia() < w->WartoscZawartosci();
    if (obnizone && w->WartoscOgraniczenia() == o.kwota) continue;
    ++ile;
    if (rozne.size() >= 5) continue;
    const std::string kwota = KwotaDoOdczytu(o.kwota);
    if (!fd) {
      // The code is the file's: only a code of the program's own is named.
      rozne.push_back((ZnajdzKodFormularza(o.kod) ? NazwaFormularza(o.kod) : std::string("nieznany formularz")) +
                      ": ograniczenie do " + kwota + " formularza, którego zestawienie nie ma");
      continue;
    }
    std::string gdzie = fd->PobierzNazweDeklaracjiPrzyjazna() + " poz. " + std::to_string(o.pozycja);
    if (o.sub != 1) gdzie += " (wiersz " + std::to_string(o.sub) + ")";
    if (!w)
      rozne.push_back(gdzie + ": ograniczenie do " + kwota + " pozycji, której formularz nie ma");
    else
      rozne.push_back(gdzie + ": plik ogranicza kwotę do " + kwota + ", a przeliczenie " +
                      (obnizone ? "daje ograniczenie do " + KwotaDoOdczytu(w->WartoscOgraniczenia())
                                : "jej nie ogranicza (pole zawiera \u201e" + w->ZawartoscWidoczna() + "\u201d)"));
  }
  ograniczeniaZPliku_.clear();
  if (ile == 0) return;
  std::string t = std::string("sekcja \u201e") + kOgraniczenia + "\u201d: zapisane ograniczenia kwot różnią się od " +
                  "obliczonych (";
  for (std::size_t i = 0; i < rozne.size(); ++i) t += (i ? "; " : "") + rozne[i];
  if (ile > rozne.size()) t += "; oraz " + std::to_string(ile - rozne.size()) + " innych";
  t += "); żadnego z nich nie zastosowano, kwoty są takie, jakie daje przeliczenie zestawienia";
  uwagaBezStraty(std::move(t));
}

Wartosc FormularzZestawienie::ZawartoscBezEDeklaracjiZFormularzy(const Wartosc& zawartosc) {
  if (!zawartosc.jestTablica()) return zawartosc;
  const Tablica& t = zawartosc.elementy();
  SerwisEDeklaracji* serwis = USLUGI_ZESTAWIENIA().edeklaracje.get();
  Tablica wynik;
  wynik.reserve(t.size());
  bool wSekcji = false;
  auto tekst = [](const Wartosc& w, const char* jaki) { return w.jestTekst() && w.tekst() == jaki; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Wartosc& w = t[i];
    // An earlier version's caps after the children's summary: no save writes them and the
    // opening takes none of them (its recompute gives every cap), so a file that still holds
    // them compares alike with the set as opened from it.
    if (i >= 2 && tekst(w, kOgraniczenia) && tekst(t[i - 2], kDzieciUZ)) {
      ++i;
      continue;
    }
    if (!wSekcji && i > 0 && tekst(w, kEDeklaracje) && tekst(t[i - 1], kKoniecFD)) {
      wSekcji = true;
    } else if (wSekcji && tekst(w, kKoniecEDeklaracji)) {
      wSekcji = false;
    } else if (wSekcji && w.jestTekst() && serwis) {
      const std::shared_ptr<EDeklaracjaZestawienia> e = serwis->Deserializuj(w.tekst());
      if (e && e->TylkoZFormularza()) continue;
    }
    wynik.push_back(w);
  }
  return Wartosc::tablica(std::move(wynik));
}

bool FormularzZestawienie::TaSamaZawartosc(const Wartosc& a, const Wartosc& b) {
  if (a == b) return true;
  // Looking at the e-declarations builds those the set lacks; documents that hold only what
  // their forms give are built again whenever needed, so they alone are no change.
  return ZawartoscBezEDeklaracjiZFormularzy(a) == ZawartoscBezEDeklaracjiZFormularzy(b);
}

// The children of another set, as its import names them: the list the user knows, not the
// file's section.
constexpr const char* kListaDzieci = "lista dzieci";

FormularzZestawienie::OsobyIDzieci FormularzZestawienie::ImportujDaneOsobowe(const Wartosc& wartosc) {
  OsobyIDzieci wynik;
  QVBinEksport lista(wartosc);
  const Tablica pusta;
  const Tablica& t = wartosc.jestTablica() ? wartosc.elementy() : pusta;
  if (t.empty() || !t[0].jestTekst() || t[0].tekst() != kWersja) {
    // The unmarked layout of the first program generations, read by position.
    auto na = [&](std::size_t pozycja) -> std::string {
      if (pozycja > t.size()) RAISEERROR("Zestawienie w nieznanym układzie: brak pozycji " + std::to_string(pozycja));
      return t[pozycja - 1].jakoTekst();
    };
    const int ile = std::string(Obetnij(na(2))) == "1" ? 1 : 2;
    for (int p = 1; p <= ile; ++p) {
      DaneOsoby o{};
      const std::size_t b = 50 + 20 * static_cast<std::size_t>(p - 1);
      Dana(o, DanaOsoby::NIP) = na(b);
      Dana(o, DanaOsoby::UrzadSkarbowy) = na(99);
      Dana(o, DanaOsoby::Nazwisko) = na(b + 1);
      Dana(o, DanaOsoby::Imie) = na(b + 2);
      Dana(o, DanaOsoby::DataUrodzenia) = na(b + 3);
      // Then the address from the voivodeship to the country.
      std::size_t i = b + 4;
      for (DanaOsoby d : std::span(kAdresOsoby).first(10)) Dana(o, d) = na(i++);
      // That layout's items are taken as this layout's are: by the one rule of a set's texts,
      // a NIP or a length the office would refuse named.
      int nr = 0;
      for (std::string& item : o) {
        ++nr;
        item = PrzyjmijDanaOsoby(p, nr, item, &wynik.uwagi);
      }
      wynik.osoby.push_back(o);
    }
    return wynik;
  }
  lista.Czytaj();
  const Liczba wersja = lista.CzytajN();
  if (wersja > Liczba(kWersjaZawartosci)) return wynik;
  lista.Czytaj();  // the year
  if (wersja >= Liczba(25))
    for (int i = 0; i < 9; ++i) lista.Czytaj();
  for (int i = 0; i < 3; ++i) lista.Czytaj();
  NaOsobe<DaneOsoby> osoby;
  CzytajDaneOsobowe(lista, wersja, osoby, nullptr, &wynik.uwagi);
  const Liczba sklada = lista.CzytajN();
  wynik.osoby.push_back(osoby[1]);
  if (sklada != Liczba(1)) wynik.osoby.push_back(osoby[2]);

  // Walk the structure to the children's section: positions 77 to 82, the composition of
  // both persons, the form records, the e-declarations and the PIT-11 entries.
  auto poczatek = lista;  // for the fallback below
  for (int i = 0; i < 6 + 70; ++i) lista.Czytaj();
  BlokZestawu blok{lista};
  Sekcje::rekordy(lista, [&](const Wartosc&, const Wartosc&, const Wartosc&, const Wartosc&, const Wartosc&) {
    FormularzDane::PustyImportZ(blok);
  });
  Sekcje::edeklaracje(lista, [](const std::string&) {});
  Sekcje::pit11(lista, [](int, WpisPit11) {}, false);
  if (lista.CzytajC() == kDzieci) {
    wynik.dzieci = Sekcje::dzieci(lista, &wynik.uwagiDzieci, nullptr, kListaDzieci);
    return wynik;
  }
  // A list whose sections do not follow this layout (another program generation): the
  // first value after the filing mode that is exactly the marker opens the children.
  lista = poczatek;
  while (lista.CzyCosDoCzytania()) {
    Wartosc w = lista.Czytaj();
    if (w.jestTekst() && w.tekst() == kDzieci) {
      wynik.dzieci = Sekcje::dzieci(lista, &wynik.uwagiDzieci, nullptr, kListaDzieci);
      break;
    }
  }
  return wynik;
}

}  // namespace qv
