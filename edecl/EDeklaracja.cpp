/*
 * Collects the positions of one e-declaration and turns them into its XML, its display names and
 * the remarks the user sees. Positions go into whichever list biezace_ points at: the
 * e-declaration's own, or that of the container opened last, so each DodajZbiornik needs a
 * matching ZamknijZbiornik. Attachments are built as they are added and point to the main
 * e-declaration, whose aUwagi gathers the remarks. StworzWszystko comes last, because it counts
 * the attachments into the full name and scans the finished document.
 */
#include "edecl/EDeklaracja.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <utility>

#include "edecl/DaneOsoboweZestawienia.h"
#include "edecl/EDeklaracjaSlownik.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// Local time as HH:MM:SS, for instance "09:05:07"; the eight characters and the terminator fit the
// buffer. localtime_r fills the caller's own structure instead of the static one localtime shares.
std::string Teraz() {
  std::time_t t = std::time(nullptr);
  std::tm lokalny{};
  localtime_r(&t, &lokalny);
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%02d:%02d:%02d", lokalny.tm_hour, lokalny.tm_min, lokalny.tm_sec);
  return bufor;
}

// One value for the whole process: a change made through the setter shows in every later read,
// whichever e-declaration is being built.
std::string gAdresRepozytorium = "http://crd.gov.pl";

// A type of its own for the callback, since StanPubliczny hands out its parts by type.
struct OdrysowanieFormularza {
  std::function<void()> odrysuj;
};
// Returns a reference, so the same function serves the setter, which assigns through it, and the
// repaint, which tests and calls it.
std::function<void()>& Odrysowanie() { return StanPubliczny::Instancja().Czesc<OdrysowanieFormularza>().odrysuj; }

}  // namespace

std::string AdresRepozytoriumSchematow() { return gAdresRepozytorium; }
void UstawAdresRepozytoriumSchematow(std::string adres) { gAdresRepozytorium = std::move(adres); }

// A new e-declaration is its own main one until DodajZalacznik says otherwise. Both
// oGlownaEDeklaracja and biezace_ hold addresses inside this very object, and oWysylka is given
// its address too, so the object has to stay where it was constructed.
EDeklaracja::EDeklaracja()
    : oGlownaEDeklaracja(this),
      dDataUtworzenia(Data::dzisiaj()),
      cCzasUtworzenia(Teraz()),
      oWysylka(std::make_unique<EDeklaracjaWysylka>()),
      biezace_(&aPozycje) {
  oWysylka->UstawDlaEDeklaracji(this);
}

EDeklaracja::~EDeklaracja() = default;

// --- Names and build ----------------------------------------------------------------------

EDeklaracja& EDeklaracja::Stworz() {
  // The null checks make a repeated call harmless: a header or subject that is already there is
  // kept with its contents, and only a missing one is created. StworzWszystko can therefore call
  // this again after positions and header fields were filled in.
  if (!oNaglowek) {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->Stworz();
  }
  if (!oPodmiot) {
    oPodmiot = std::make_unique<EDeklaracjaPodmiotDowolny>();
    oPodmiot->Stworz();
  }
  return *this;
}

// The order matters: the header and subject must exist before the XML is made, and the scans for
// remarks further down read oXMLDocument, so they have to follow StworzXML.
EDeklaracja& EDeklaracja::StworzWszystko(const std::string& nazwa, const std::string& nazwaID) {
  Stworz();
  StworzXML();
  oWysylka->StworzWOparciuOEDeklaracje();
  // Attachments counted by name, in the order their names first appear.
  std::vector<std::pair<std::string, int>> policzone;
  // A linear search over pairs rather than a map, which would sort the names and lose the order of
  // first appearance.
  for (const auto& z : aZalaczniki) {
    auto it = std::find_if(policzone.begin(), policzone.end(), [&](const auto& p) { return p.first == z->cNazwa; });
    if (it != policzone.end())
      ++it->second;
    else
      policzone.emplace_back(z->cNazwa, 1);
  }
  // With the name "PIT-36" and attachments PIT/ZG, PIT/B, PIT/ZG the full name becomes "PIT-36 +
  // PIT/ZG (2) + PIT/B"; a single copy gets no number.
  std::string pelna = nazwa;
  for (const auto& [n, ile] : policzone) {
    pelna += " + " + n;
    if (ile > 1) pelna += " (" + std::to_string(ile) + ")";
  }
  UstalNazwe(nazwa, pelna);
  UstalNazweID(nazwaID);
  // Only the main e-declaration is scanned here; an attachment going through this method adds none
  // of these remarks.
  if (oGlownaEDeklaracja == this) {
    for (const std::string& pole : PolaZeZnakiemZastepczym()) aUwagi.push_back(UwagaZnakuZastepczego(pole));
    for (const auto& [pole, znaki] : PolaZeZnakamiNiewidocznymi()) aUwagi.push_back(UwagaZnakowNiewidocznych(pole, znaki));
    for (const PoleZaDlugie& p : PolaZaDlugie()) aUwagi.push_back(UwagaPolaZaDlugiego(p));
  }
  // A program built without the official schemas checks no document: its remarks say so,
  // before the user signs something nothing looked at.
  if (oGlownaEDeklaracja == this && !SaSchematy())
    aUwagi.push_back("Program nie ma schematów urzędowych e-deklaracji (brak plików .xsd w folderze " +
                     KatalogSchematow().string() + "): dokumenty XML nie są sprawdzane.");
  return *this;
}

namespace {

// Every text field of the document (an element without children), depth first, in document order.
void DlaKazdegoPolaTekstu(XmlDokument* dokument, const std::function<void(const XmlElement&)>& f) {
  // Without a document there are no fields, so the scans built on this return empty lists.
  if (!dokument) return;
  // An explicit stack instead of recursion. Children are pushed in reverse so that the first one
  // is on top: for a root holding A (with a1, a2) and B the calls come as a1, a2, B.
  std::vector<XmlElement> doSprawdzenia{dokument->GetRootElement()};
  while (!doSprawdzenia.empty()) {
    // Taken by value, because pop_back destroys the stack's element and the later insert may move
    // the storage.
    const XmlElement e = doSprawdzenia.back();
    doSprawdzenia.pop_back();
    std::vector<XmlElement> dzieci = e.GetChildList();
    if (dzieci.empty())
      f(e);
    else
      doSprawdzenia.insert(doSprawdzenia.end(), dzieci.rbegin(), dzieci.rend());
  }
}

}  // namespace

std::vector<std::string> EDeklaracja::PolaZeZnakiemZastepczym() const {
  // The UTF-8 bytes of U+FFFD, the character that UwagaZnakuZastepczego shows to the user.
  static constexpr std::string_view kZastepczy = "\xEF\xBF\xBD";
  std::vector<std::string> pola;
  DlaKazdegoPolaTekstu(oXMLDocument.get(), [&](const XmlElement& e) {
    if (e.GetValue().find(kZastepczy) == std::string::npos) return;
    std::string nazwa = e.nazwaLokalna();
    // A name is listed once however many elements carry it, so the same field of two persons gives
    // one remark.
    if (std::find(pola.begin(), pola.end(), nazwa) == pola.end()) pola.push_back(std::move(nazwa));
  });
  return pola;
}

std::vector<std::pair<std::string, std::u32string>> EDeklaracja::PolaZeZnakamiNiewidocznymi() const {
  std::vector<std::pair<std::string, std::u32string>> pola;
  DlaKazdegoPolaTekstu(oXMLDocument.get(), [&](const XmlElement& e) {
    // By the one rule of a set's texts, a space of another kind aside (it shows as a space).
    std::u32string znaki = ZnakiUsuwane(e.GetValue(), true);
    // Spaces of another kind are dropped before the emptiness test, so a field whose only unusual
    // characters are such spaces is not reported.
    std::erase_if(znaki, [](char32_t c) { return RodzajZnakuTekstu(c) == ZnakTekstu::InnaSpacja; });
    if (znaki.empty()) return;
    std::string nazwa = e.nazwaLokalna();
    // Fields of the same name share one entry, and the characters found in later ones are appended
    // to it.
    auto it = std::find_if(pola.begin(), pola.end(), [&](const auto& p) { return p.first == nazwa; });
    if (it == pola.end())
      pola.emplace_back(std::move(nazwa), znaki);
    else
      it->second += znaki;
  });
  return pola;
}

std::string EDeklaracja::UwagaZnakowNiewidocznych(const std::string& pole, const std::u32string& znaki) {
  return "Pole " + pole + " zawiera znaki niewidoczne w formularzu i na wydruku (" + KodyZnakow(znaki) +
         "), które trafiłyby do urzędu skarbowego: usuń je w formularzu i utwórz e-deklarację ponownie.";
}

// Limits are matched by the local element name alone, wherever in the document the element stands.
// Elements missing from kGraniceDanychOsoby are not measured.
std::vector<EDeklaracja::PoleZaDlugie> EDeklaracja::PolaZaDlugie() const {
  std::vector<PoleZaDlugie> pola;
  DlaKazdegoPolaTekstu(oXMLDocument.get(), [&](const XmlElement& e) {
    const std::string nazwa = e.nazwaLokalna();
    for (const GranicaDanejOsoby& g : kGraniceDanychOsoby) {
      if (nazwa != g.element) continue;
      // Length is counted in characters, not UTF-8 bytes: "Wójcik" is 6 characters but 7 bytes,
      // and byte counting would refuse Polish names that fit.
      const std::size_t znakow = NaZnaki(e.GetValue()).size();
      // A value exactly at the limit passes: a Nazwisko of 81 characters is accepted, one of 82
      // reported. When several elements of one name are too long, the length of the first is the
      // one told.
      if (znakow > static_cast<std::size_t>(g.znakow) &&
          std::none_of(pola.begin(), pola.end(), [&](const PoleZaDlugie& p) { return p.pole == nazwa; }))
        pola.push_back({nazwa, znakow, g.znakow});
    }
  });
  return pola;
}

std::string EDeklaracja::UwagaPolaZaDlugiego(const PoleZaDlugie& p) {
  return "Pole " + p.pole + " ma " + std::to_string(p.znakow) + " znaków, a urząd skarbowy przyjmuje najwyżej " +
         std::to_string(p.najwyzej) + ": skróć je w danych osobowych i utwórz e-deklarację ponownie.";
}

std::string EDeklaracja::UwagaZnakuZastepczego(const std::string& pole) {
  return "Pole " + pole +
         " zawiera znak \u201e\uFFFD\u201d w miejscu znaku, którego nie dało się odczytać z pliku zestawu: popraw "
         "je w formularzu i utwórz e-deklarację ponownie.";
}

// Without a full name the short one serves as both, so PobierzNazweDoListy has something to show
// for an e-declaration without attachments.
EDeklaracja& EDeklaracja::UstalNazwe(const std::string& nazwa, std::optional<std::string> nazwaPelna) {
  cNazwa = nazwa;
  cNazwaPelna = nazwaPelna.value_or(nazwa);
  return *this;
}

EDeklaracja& EDeklaracja::UstalNazweID(const std::string& nazwaID) {
  cNazwaID = nazwaID;
  return *this;
}

std::string EDeklaracja::PobierzTyp() const {
  if (!oNaglowek || !oNaglowek->oKodFormularza) return "Nieznany";
  return oNaglowek->oKodFormularza->cKodFormularza;
}

// Needs only the header, unlike PobierzTyp, which also needs the form code within it.
std::string EDeklaracja::PobierzWariant() const {
  if (!oNaglowek) return "Nieznany";
  return oNaglowek->cWariantFormularza;
}

// A name that was set wins; otherwise one is put together from the header. Code "VAT-7", year 2025
// and period 3 give "VAT-7 2025-03", or "VAT-7 2025-K3" when the period is a quarter. A single
// period takes precedence over a from-to range, and either end of the range may be missing.
std::string EDeklaracja::PobierzKodNazwe() const {
  if (!cNazwa.empty()) return cNazwa;
  if (!oNaglowek || !oNaglowek->oKodFormularza) return "Nieokreślony";
  const EDeklaracjaNaglowek& n = *oNaglowek;
  std::string w = n.oKodFormularza->cKodFormularza;
  if (!Pusty(n.cRok)) w += " " + std::string(Obetnij(n.cRok));
  if (!n.cOkres.empty()) {
    long long okres = WartoscLiczbowa(n.cOkres).naInt64();
    if (n.lOkresKwartal) {
      w += "-K" + std::to_string(okres);
    } else {
      // Room for the longest long long, 20 characters with its sign, and the terminator.
      char bufor[24];
      std::snprintf(bufor, sizeof bufor, "%02lld", okres);
      w += std::string("-") + bufor;
    }
  } else if (!n.cOkresOd.empty() && !n.cOkresDo.empty()) {
    w += " od " + std::string(Obetnij(n.cOkresOd)) + " do " + std::string(Obetnij(n.cOkresDo));
  } else if (!n.cOkresOd.empty()) {
    w += " od " + std::string(Obetnij(n.cOkresOd));
  } else if (!n.cOkresDo.empty()) {
    w += " do " + std::string(Obetnij(n.cOkresDo));
  }
  // Purpose 2 marks a correction, and it counts only when the form requires a purpose at all.
  if (n.lCelZlozeniaWymagany && WartoscLiczbowa(n.cCelZlozenia) == Liczba(2)) w += " korekta";
  return w;
}

std::string EDeklaracja::PobierzNazweDoListy(bool zUwagami) const {
  return PobierzNazweDoListy(oWysylka ? oWysylka->PobierzStatusDoListy() : std::string(), zUwagami);
}

// Takes the status as text, so a caller can show one other than that of oWysylka. An empty status
// leaves out the brackets as well.
std::string EDeklaracja::PobierzNazweDoListy(const std::string& status, bool zUwagami) const {
  std::string w = cNazwaPelna;
  if (!status.empty()) w = "(" + status + ") " + w;
  if (zUwagami) {
    // A return filed is what the office holds: its change is a correction, never a new document
    // in its record's place.
    if (lWykrytoZmiane && oWysylka && oWysylka->Wyslana())
      w += " (formularze różnią się od wysłanej e-deklaracji - zmiany wymagają korekty, przycisk \u201eKorekta\u201d)";
    else if (lWykrytoZmiane)
      w += " (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)";
    if (!aUwagi.empty()) w += " (UWAGI)";
  }
  return w;
}

void EDeklaracja::UstawOdrysowanieFormularza(std::function<void()> odrysuj) { Odrysowanie() = std::move(odrysuj); }

EDeklaracja& EDeklaracja::OdrysujBiezacyFormularz() {
  try {
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("OdrysujBiezacyFormularz");
    if (Odrysowanie()) Odrysowanie()();
  } catch (...) {
    // No form on screen or a window error: a refresh is never worth a failure.
  }
  return *this;
}

// --- Positions and containers ---------------------------------------------------------------

EDeklaracja& EDeklaracja::PushPozycje(ListaPozycji& lista) {
  // The stack keeps plain pointers, so a list pushed here must live until the matching PopPozycje.
  aStosPozycji.push_back(biezace_);
  biezace_ = &lista;
  return *this;
}

EDeklaracja& EDeklaracja::PopPozycje() {
  // Closing more containers than were opened is a fault of the form class: the own list
  // stays current rather than losing it.
  if (aStosPozycji.empty()) {
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("ZamknijZbiornik bez otwartego zbiornika w " + cNazwaID);
    biezace_ = &aPozycje;
    return *this;
  }
  // Goes back one level: with B opened inside A, the first close makes A's list current again and
  // the second the list that was current before A.
  biezace_ = aStosPozycji.back();
  aStosPozycji.pop_back();
  return *this;
}

// The container is added to the current list before its own list becomes current; the other way
// round it would end up inside itself. As it is a separate shared object, the reference returned
// and the pointer in biezace_ survive the parent list growing.
EDeklaracjaPozycjaZbiornik& EDeklaracja::DodajZbiornik(const std::string& nazwa, bool obowiazkowe) {
  auto zbiornik = std::make_shared<EDeklaracjaPozycjaZbiornik>(nazwa, obowiazkowe);
  biezace_->push_back(zbiornik);
  PushPozycje(zbiornik->aPozycje);
  return *zbiornik;
}

EDeklaracja& EDeklaracja::ZamknijZbiornik() { return PopPozycje(); }

EDeklaracja& EDeklaracja::DodajZalacznik(std::shared_ptr<EDeklaracja> zalacznik) {
  if (!zalacznik) return *this;
  // Set before Stworz, so that remarks on missing values made from here on reach the list the user
  // is shown. The parent's main e-declaration is passed on, not the parent itself: an attachment
  // of an attachment gets the top one, provided its parent was attached first.
  zalacznik->oGlownaEDeklaracja = oGlownaEDeklaracja;
  zalacznik->Stworz();
  // Checked after Stworz and before the XML: an attachment left out here appears neither in
  // aZalaczniki nor in the full name.
  if (zalacznik->lNieDolaczac) return *this;
  zalacznik->StworzXML();
  aZalaczniki.push_back(std::move(zalacznik));
  return *this;
}

EDeklaracja& EDeklaracja::DodajPozycje(const std::string& nazwa, const std::string& wartosc, bool obowiazkowe) {
  // An empty optional value still gets its position, with empty text.
  biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, wartosc, obowiazkowe));
  // The remark goes to the main e-declaration: its list is the one the user is shown.
  if (obowiazkowe && Pusty(wartosc)) oGlownaEDeklaracja->aUwagi.push_back("Brak wartości w polu " + nazwa);
  return *this;
}

// An optional zero becomes a position with empty text, while an obligatory zero is written as a
// number with `miejsc` decimal places. Since this does not go through DodajPozycje, a zero never
// brings the remark about a missing value.
EDeklaracja& EDeklaracja::DodajLiczbe(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe, int miejsc) {
  if (!wartosc.zero() || obowiazkowe)
    biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, STRTRIM(wartosc, 20, miejsc), obowiazkowe));
  else
    biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, std::string(), obowiazkowe));
  return *this;
}

namespace {

Liczba Nieujemna(const Liczba& x) { return x.ujemna() ? Liczba() : x; }
// Limits to 0 to 100: -5 gives 0, 120 gives 100, 33.5 stays.
Liczba DoStu(const Liczba& x) { return x.ujemna() ? Liczba() : (x > Liczba(100) ? Liczba(100) : x); }

// Whole złoty: a grosze part is a fault of the form data and is told to the user.
void SprawdzCalkowita(const std::string& nazwa, const Liczba& wartosc) {
  // Compares the roundings to złoty and to grosze: 1200.40 gives 1200 against 1200.40 and is
  // reported, while 1200.004 gives 1200 both ways and passes, so a remainder below half a grosz
  // raises no message.
  if (ZAOKRAGLIJ(wartosc, 0) != ZAOKRAGLIJ(wartosc, 2))
    NIEPOWODZENIE("Wartość pola " + nazwa + "=" + wartosc.tekst() +
                  " jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.");
}

}  // namespace

// A negative value counts as zero, so when optional it leaves the field empty. Unlike the
// whole-złoty amounts, a fraction is not reported.
EDeklaracja& EDeklaracja::DodajPozycjeNaturalna(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  return DodajLiczbe(nazwa, Nieujemna(wartosc), obowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeRok(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  return DodajLiczbe(nazwa, wartosc, obowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwoteC(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  if (!wartosc.zero() || obowiazkowe) SprawdzCalkowita(nazwa, wartosc);
  return DodajLiczbe(nazwa, wartosc, obowiazkowe, 0);
}

// The check sees the value after negatives became zero: -12.50 is entered as 0 without a message
// about grosze.
EDeklaracja& EDeklaracja::DodajPozycjeKwoteCNieujemna(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  Liczba w = Nieujemna(wartosc);
  if (!w.zero() || obowiazkowe) SprawdzCalkowita(nazwa, w);
  return DodajLiczbe(nazwa, w, obowiazkowe, 0);
}

// A negative amount keeps its sign here; DodajPozycjeKwote2Nieujemna is the variant that turns it
// into zero.
EDeklaracja& EDeklaracja::DodajPozycjeKwote2(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  return DodajLiczbe(nazwa, wartosc, obowiazkowe, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwote2Nieujemna(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  return DodajLiczbe(nazwa, Nieujemna(wartosc), obowiazkowe, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeProcent(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  return DodajLiczbe(nazwa, DoStu(wartosc), obowiazkowe, 2);
}

// The share is out of 100, not out of 1: a half is 50. Six places keep a third as 33.333333, where
// the two of DodajPozycjeProcent would give 33.33.
EDeklaracja& EDeklaracja::DodajPozycjeUdzial(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  return DodajLiczbe(nazwa, DoStu(wartosc), obowiazkowe, 6);
}

// A mark that is either there or not: zero adds no position at all, not even an empty one, and any
// other value is written as "1", with a trace when it was something else.
EDeklaracja& EDeklaracja::DodajPozycjeWybor(const std::string& nazwa, const Liczba& wartosc) {
  if (wartosc.zero()) return *this;
  if (wartosc != Liczba(1) && DIAGNOSTYKA().wlaczona())
    DIAGNOSTYKA().trace("Możliwa nieprawidłowa wartość " + nazwa + " " + wartosc.tekst());
  biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, "1", true));
  return *this;
}

namespace {
// Exact comparison with 1 to `ile`: for 3 it accepts 1, 2 and 3, but neither 0 nor 1.5.
bool JednaZ(const Liczba& w, int ile) {
  for (int i = 1; i <= ile; ++i)
    if (w == Liczba(i)) return true;
  return false;
}
}  // namespace

// A value outside the choices, such as 0 or 3, adds no position and no remark. The same rule holds
// for the variants with three and four choices.
EDeklaracja& EDeklaracja::DodajPozycjeWybor2(const std::string& nazwa, const Liczba& wartosc) {
  if (JednaZ(wartosc, 2)) biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, STRTRIM(wartosc, std::nullopt, 0), true));
  return *this;
}

EDeklaracja& EDeklaracja::DodajPozycjeWybor3(const std::string& nazwa, const Liczba& wartosc) {
  if (JednaZ(wartosc, 3)) biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, STRTRIM(wartosc, std::nullopt, 0), true));
  return *this;
}

EDeklaracja& EDeklaracja::DodajPozycjeWybor4(const std::string& nazwa, const Liczba& wartosc) {
  if (JednaZ(wartosc, 4)) biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, STRTRIM(wartosc, std::nullopt, 0), true));
  return *this;
}

// Only 1 means yes; any other value that is written becomes "2", including an obligatory zero. An
// optional zero means no answer and gives a position with empty text.
EDeklaracja& EDeklaracja::DodajPozycjeWyborTakNie(const std::string& nazwa, const Liczba& wartosc, bool obowiazkowe) {
  if (!wartosc.zero() || obowiazkowe)
    biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, wartosc == Liczba(1) ? "1" : "2", true));
  else
    biezace_->push_back(std::make_shared<EDeklaracjaPozycja>(nazwa, std::string(), obowiazkowe));
  return *this;
}

}  // namespace qv
