/*
 * Leads the user from a program file to a company, a person, a partner, two modes of entry and,
 * where needed, a target return, then imports that company's data into the open set. The steps
 * store their answers in members and call one another; the company and partner pages are skipped
 * when there is one candidate, and refusals end in niepowodzenie. wykonajImport runs twice on the
 * same members: as a check before the last page, then as the writing once that page is confirmed.
 * nKto_ counts persons from 0 while the set's arrays count from 1; nPit_ is 0 for PIT-36 and 1 for
 * PIT-36L.
 */
#include "wizards/Importowanie.h"

#include <algorithm>
#include <filesystem>

#include "forms/set/FormularzZestawienie.h"
#include "import/ImportRyczaltu.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/PolaKreatora.h"

namespace qv {

namespace {

constexpr const char* kProdukt = "\"Abacor\"";
constexpr const char* kOdmowa1 = "Dla aktualnego zestawienia rozliczenia rocznego nie jest możliwe zaimportowanie danych";
constexpr const char* kOdmowa2 = "ze wskazanego katalogu.";

std::string Tekst(const OdpowiedzKroku& v) {
  const auto* t = std::get_if<std::string>(&v);
  return t ? *t : std::string();
}

}  // namespace

Importowanie::Importowanie(const OtoczenieImportu& o) : o_(o) {}

// The first page is built here, not in the constructor. Clearing aPrzyczyna_ drops the reasons
// left by an earlier run.
void Importowanie::uruchom() {
  init("Importowanie danych", {545, 450}, "Importowanie danych");
  wskazKatalog();
  aPrzyczyna_.clear();
  if (o_.kreatory.petlaModalna) o_.kreatory.petlaModalna(*this);
}

// Keeps the reasons in a member, because bladImportowania registers itself with ustawObecny and
// must find them if it is called again. An empty list leaves the general sentence alone on the
// page.
void Importowanie::niepowodzenie(std::vector<std::string> przyczyny) {
  aPrzyczyna_ = std::move(przyczyny);
  bladImportowania();
}

void Importowanie::wskazKatalog() {
  KrokKreatora& k = oKrok();
  k.ustawID("WskazKatalog");
  k.ustawObecny([this] { wskazKatalog(); });
  k.dodajLinie(std::string("Witamy w kreatorze importowania danych z programu ") + kProdukt + ".");
  k.dodajLinie("Proszę wskazać plik główny programu (Zq.exe) w katalogu, w którym jest zainstalowany.");
  auto pole = std::make_shared<PoleWyboruPliku>();
  pole->filtr = {{std::string("Plik główny programu ") + kProdukt, "Zq.exe"}, {"Wszystkie pliki", "*.*"}};
  pole->ustawDana(import::PoczatkowyPlikProgramu(o_.katalogProgramu));
  k.dodajWidok(pole);
  k.dodajPole(pole);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { wyluskajFirmy(); });
}

// Several companies open the list page, one goes straight on, and none ends with the directories
// searched. The import:: prefix is needed, as the bare name would find this method.
void Importowanie::wyluskajFirmy() {
  const std::string plik = Tekst(oKrok().dozor("WskazKatalog"));
  std::vector<std::string> przeszukane;
  std::vector<import::FirmaNaLiscie> firmy = import::wyluskajFirmy(plik, &przeszukane);
  if (firmy.size() > 1) {
    wybierzFirme(std::move(firmy));
  } else if (firmy.size() == 1) {
    importujWybierzPM(firmy, firmy.front().nazwa);
  } else {
    // What was looked for, so the user can tell a wrong file from a product without data.
    std::vector<std::string> przyczyny = {"Nie było możliwe znalezienie danych programu."};
    przyczyny.push_back(plik.empty() ? std::string("Nie wskazano pliku programu.") : "Wskazany plik: " + plik);
    przyczyny.push_back("Szukano danych firm w katalogach:");
    for (const auto& k : przeszukane) przyczyny.push_back(k);
    niepowodzenie(std::move(przyczyny));
  }
}

// The list is taken by value because it is sorted here and copied into both lambdas, which are
// kept for later. Sorting comes first, so that WybranaFirma gets the list in the order the page
// shows.
void Importowanie::wybierzFirme(std::vector<import::FirmaNaLiscie> firmy) {
  import::UporzadkujFirmy(firmy);
  std::vector<std::string> nazwy;
  for (const auto& f : firmy) nazwy.push_back(f.nazwa);
  StronaZLista(oKrok(), "wybierzFirme", [this, firmy] { wybierzFirme(firmy); },
               {"Proszę wybrać firmę z której chcesz zaimportować dane"}, nazwy,
               import::WybranaFirma(firmy, o_.katalogZDanymiFirmy),
               [this, firmy](const std::string& nazwa) { importujWybierzPM(firmy, nazwa); });
}

// Turns the company's name back into its directory, tests the set, the directory, the year's
// folder and the company file in turn, then decides from the returns in the set whose data can be
// imported. The first failed test ends on the failure page; nothing is written to the set here.
void Importowanie::importujWybierzPM(const std::vector<import::FirmaNaLiscie>& firmy, const std::string& nazwa) {
  namespace fs = std::filesystem;
  std::string katalog;
  for (const auto& f : firmy)
    if (f.nazwa == nazwa) katalog = f.katalog;
  firma_.przygotujDlaKatalogu(katalog);
  cKatalog_ = katalog;
  FormularzZestawienie* z = zestaw();
  if (!z) return niepowodzenie({"Brak otwartego zestawienia."});
  if (!import::sprawdzKatalogFirmy(katalog)) return niepowodzenie({"Katalog nie zawiera danych programu.", katalog});
  // With an error code is_directory returns false for a path it cannot examine instead of
  // throwing, so that case also ends in the message about the missing year.
  std::error_code ec;
  if (!fs::is_directory(fs::path(katalog) / std::to_string(import::kRokImportu), ec))
    return niepowodzenie({"Brak danych roku " + std::to_string(import::kRokImportu) + " w katalogu", katalog});
  // Read once: the import keeps the company it read and makes it current for the library.
  if (!firma_.wczytajDaneFirmy())
    return niepowodzenie({"Błąd otwierania pliku z danymi firmy.", katalog, firma_.bladFirmy()});
  // The two flags are never both true: a company with both ryczalt and ryczaltNajem counts as
  // lRyczalt_ alone.
  lRyczalt_ = firma_.firma()->ryczalt;
  lRyczaltNaPotrzebyNajmuPrywatnego_ = !lRyczalt_ && firma_.firma()->ryczaltNajem;
  ZAMKNIJWSZYSTKIE();

  const bool pr = lRyczaltNaPotrzebyNajmuPrywatnego_;
  const auto pit28 = [&](int o) { return z->lPit28[o]; };
  const auto ksiega = [&](int o) { return z->lPit36[o] || z->lPit36L[o]; };
  const int sklada = z->nSklada();
  // Person 0 or 1 chosen, the person page (-1), or refused (none).
  std::optional<int> kto;
  // Only PIT-28 counts in this branch. In mode 2 or 3, if the spouse alone has one, kto becomes 1
  // and the person page is skipped; if both have one, -1 leads to the question.
  if (lRyczalt_) {
    // PIT-28 is each spouse's own, whether the couple files its scale return jointly or not.
    if (sklada == 1)
      kto = pit28(1) ? std::optional(0) : std::nullopt;
    else
      kto = pit28(1) && pit28(2) ? std::optional(-1)
            : pit28(1)           ? std::optional(0)
            : pit28(2)           ? std::optional(1)
                                 : std::nullopt;
  } else if (sklada == 1) {
    kto = ksiega(1) || (pit28(1) && pr) ? std::optional(0) : std::nullopt;
  } else if (sklada == 3) {
    // The order sets the precedence: a PIT-36 or PIT-36L of either person comes before any PIT-28.
    // If the taxpayer has only PIT-28, the spouse has PIT-36 and pr is true, ksiega(2) already
    // gives 1 and the PIT-28 is not considered.
    kto = ksiega(1) && ksiega(2)      ? std::optional(-1)
          : ksiega(1)                 ? std::optional(0)
          : ksiega(2)                 ? std::optional(1)
          : pr && pit28(1) && pit28(2) ? std::optional(-1)
          : pr && pit28(1)            ? std::optional(0)
          : pr && pit28(2)            ? std::optional(1)
                                      : std::nullopt;
  } else {
    // The joint PIT-36 is recorded under person 1 but can take either spouse's data, so the person
    // is asked for.
    kto = z->lPit36[1] ? std::optional(-1) : std::nullopt;
  }
  if (!kto) return niepowodzenie({kOdmowa1, kOdmowa2});
  // The -1 has to branch off before the assignment: nKto_ holds 0 or 1, and wybierzPitKPIR adds 1
  // to it to index the set.
  if (*kto < 0) return wybierzPM();
  nKto_ = *kto;
  importujWybierzWspolnika();
}

void Importowanie::wybierzPM() {
  KrokKreatora& k = oKrok();
  k.ustawID("wybierzPM");
  k.ustawObecny([this] { wybierzPM(); });
  k.dodajLinie("Dla kogo zaimportować dane?");
  k.dodajTakNie("dla podatnika", "dla małżonka ", 0, 0);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku& v) { wybierzPMokresl(v); });
}

// True is the answer "dla podatnika" and gives 0, false gives 1. An answer that holds no bool ends
// on the failure page.
void Importowanie::wybierzPMokresl(const OdpowiedzKroku& v) {
  const auto* tak = std::get_if<bool>(&v);
  if (!tak) return niepowodzenie({"Proszę określić dla kogo mają być importowane dane."});
  nKto_ = *tak ? 0 : 1;
  importujWybierzWspolnika();
}

// No value means that the partners could not be listed, and blad carries the reason; an empty list
// is a refusal of its own. nWspolnik_ takes the rekord field, not the position in the list.
void Importowanie::importujWybierzWspolnika() {
  std::string blad;
  const auto wspolnicy = import::WspolnicyDoWyboru(cKatalog_, &blad);
  if (!wspolnicy) return niepowodzenie({blad});
  if (wspolnicy->empty()) return niepowodzenie({"Brak wprowadzonych wspólników."});
  if (wspolnicy->size() == 1) {
    nWspolnik_ = wspolnicy->front().rekord;
    return wybierzSposobWprowadzaniaZUSUbZdr();
  }
  wybierzWspolnika();
}

// Asks for the list again instead of receiving it, so presenting the page anew rebuilds its items
// from cKatalog_.
void Importowanie::wybierzWspolnika() {
  std::vector<std::string> pozycje;
  if (const auto wspolnicy = import::WspolnicyDoWyboru(cKatalog_))
    for (const auto& w : *wspolnicy) pozycje.push_back(w.tekst);
  StronaZLista(oKrok(), "wybierzWspolnika", [this] { wybierzWspolnika(); },
               {"Proszę wybrać wspólnika, którego dane mają być zaimportowane"}, pozycje, 1,
               [this](const std::string& t) { wybierzWspolnikaOkresl(t); });
}

void Importowanie::wybierzWspolnikaOkresl(const std::string& wybrany) {
  // Namesakes carry their PESEL or NIP in the item text, so the text names one record.
  const auto wspolnicy = import::WspolnicyDoWyboru(cKatalog_);
  nWspolnik_ = wspolnicy ? import::RekordWspolnika(*wspolnicy, wybrany) : 0;
  wybierzSposobWprowadzaniaZUSUbZdr();
}

// Shared by the two pages that ask for a mode of entry. obecny points to the calling step, so
// presenting the page again goes through that step and restores its own text and dalej. The chosen
// label is stored as text, and wykonajImport passes it on unchanged.
void Importowanie::stronaSposobu(const char* id, const char* linia, void (Importowanie::*obecny)(),
                                 std::function<void(const std::string&)> dalej) {
  StronaZLista(oKrok(), id, [this, obecny] { (this->*obecny)(); }, {linia},
               {import::kDodaj, import::kNadpisz, import::kPomin}, 2, std::move(dalej));
}

void Importowanie::wybierzSposobWprowadzaniaZUSUbZdr() {
  stronaSposobu("wybierzSposobWprowadzaniaZUSUbZdr",
                "Proszę wybrać sposób zaimportowania składek na ZUS i ubezpieczenie zdrowotne",
                &Importowanie::wybierzSposobWprowadzaniaZUSUbZdr, [this](const std::string& s) {
                  nSposobWprowadzaniaZUSUbZdr_ = s;
                  wybierzSposobWprowadzaniaZaliczek();
                });
}

void Importowanie::wybierzSposobWprowadzaniaZaliczek() {
  stronaSposobu("wybierzSposobWprowadzaniaZaliczek", "Proszę wybrać sposób zaimportowania zaliczek",
                &Importowanie::wybierzSposobWprowadzaniaZaliczek, [this](const std::string& s) {
                  nSposobWprowadzaniaZaliczek_ = s;
                  importuj();
                });
}

void Importowanie::importuj() {
  if (lRyczalt_)
    importujRyczalt();
  else
    wybierzPitKPIR();
}

// Picks the target return when lRyczalt_ is false. An empty reason list gives the failure page
// without an explanation.
void Importowanie::wybierzPitKPIR() {
  FormularzZestawienie* z = zestaw();
  if (!z || !nKto_) return niepowodzenie({});
  const int k = *nKto_ + 1;
  const bool pr = lRyczaltNaPotrzebyNajmuPrywatnego_;
  // The joint case is settled first, because its PIT-36 is recorded under person 1: for the spouse
  // k is 2, and the tests further down would look at lPit36[2].
  if (z->nSklada() == 2) {
    if (z->lPit36[1]) {
      nPit_ = 0;
      return importujKPIR();
    }
    if (z->lPit28[k] && pr) return importujRyczalt();
    return niepowodzenie({});
  }
  // Having both returns must be tested before having either, or the single tests would pick one
  // without asking.
  if (z->lPit36[k] && z->lPit36L[k]) {
    KrokKreatora& s = oKrok();
    s.ustawID("wybierzPitKPIR");
    s.ustawObecny([this] { wybierzPitKPIR(); });
    s.dodajLinie("Do którego formularza mają być zaimportowane dane?");
    s.dodajTakNie("do PIT-36", "do PIT-36L", 0, 0);
    s.utworz();
    s.ustawDalej([this](const OdpowiedzKroku& v) { wybierzPitKPIRokresl(v); });
    return;
  }
  if (z->lPit36L[k]) {
    nPit_ = 1;
    return importujKPIR();
  }
  if (z->lPit36[k]) {
    nPit_ = 0;
    return importujKPIR();
  }
  // PIT-28 comes last, so it is the only target just when the person has neither PIT-36 nor
  // PIT-36L. Otherwise wykonajImport adds the rental after the book.
  if (z->lPit28[k] && pr) return importujRyczalt();
  niepowodzenie({});
}

void Importowanie::wybierzPitKPIRokresl(const OdpowiedzKroku& v) {
  const auto* tak = std::get_if<bool>(&v);
  if (!tak) return niepowodzenie({"Proszę określić gdzie mają być zaimportowane dane."});
  nPit_ = *tak ? 0 : 1;
  importujKPIR();
}

// Both routes end in the same check; wykonajImport itself asks przypadekRyczaltu() which data to
// take.
void Importowanie::importujRyczalt() { sprawdzImport(); }

void Importowanie::importujKPIR() { sprawdzImport(); }

void Importowanie::sprawdzImport() {
  if (auto blad = wykonajImport(true)) return niepowodzenie({*blad});
  importowanieZakonczone();
}

// Serves the check and the writing, told apart by tylkoSprawdz, and returns the first error or
// nullopt. When przypadekRyczaltu() is false and the company has private rental, both blocks run:
// the book with the chosen pit, then the register with tylkoNajemPrywatny true. aUwagi_ is emptied
// on entry, so a caller that needs the former remarks must copy them first.
std::optional<std::string> Importowanie::wykonajImport(bool tylkoSprawdz) {
  aUwagi_.clear();
  FormularzZestawienie* z = zestaw();
  if (!z) return "Brak otwartego zestawienia.";
  int nr = 0;
  if (!przypadekRyczaltu()) {
    import::ImportKPIR a;
    a.kto = nKto_.value_or(0);
    a.rekordWspolnika = nWspolnik_;
    a.pit = nPit_.value_or(0);
    a.trybZaliczek = nSposobWprowadzaniaZaliczek_;
    a.trybSkladek = nSposobWprowadzaniaZUSUbZdr_;
    a.tylkoSprawdz = tylkoSprawdz;
    import::WynikImportuKPIR wynik;
    if (auto blad = firma_.importujKPIRWg(*z, a, &wynik)) return blad;
    nr = wynik.nrZalacznika;
    aUwagi_.insert(aUwagi_.end(), wynik.uwagi.begin(), wynik.uwagi.end());
  }
  // The private-rental register goes into PIT-28 after the book; both are checked before
  // either is written.
  if (przypadekRyczaltu() || lRyczaltNaPotrzebyNajmuPrywatnego_) {
    import::ImportRyczaltu a;
    a.kto = nKto_.value_or(0);
    a.rekordWspolnika = nWspolnik_;
    a.tylkoNajemPrywatny = lRyczaltNaPotrzebyNajmuPrywatnego_;
    a.trybZaliczek = nSposobWprowadzaniaZaliczek_;
    a.trybSkladek = nSposobWprowadzaniaZUSUbZdr_;
    a.tylkoSprawdz = tylkoSprawdz;
    if (auto blad = firma_.importujRyczaltWg(*z, a, &nr, &aUwagi_)) return blad;
  }
  // Stored by the writing alone, since wyswietlPoImportowaniu uses it to choose the form it opens.
  if (!tylkoSprawdz) nNrZalacznika_ = nr;
  return std::nullopt;
}

void Importowanie::importowanieZakonczone() {
  FormularzZestawienie* z = zestaw();
  const int sklada = z ? z->nSklada() : 1;
  const std::string osoba = nKto_.value_or(0) == 0 ? "podatnika" : "małżonka";
  KrokKreatora& k = oKrok();
  k.ustawID("ImportowanieZakonczone");
  k.ustawObecny([this] { importowanieZakonczone(); });
  // The page says what "Zakończ" will import; the set changes only then, so "Anuluj" here
  // leaves it as it was.
  std::string linia = "Po naciśnięciu przycisku „Zakończ” dane zostaną zaimportowane ";
  // The other branches read nPit_ without a test, which relies on each path into importujKPIR
  // having set it.
  if (przypadekRyczaltu())
    linia += sklada == 2 ? "do formularza PIT-28 i do danych osobowych " : "do formularza PIT-28 ";
  else if (*nPit_ == 0)
    linia += sklada == 2 ? "do formularza PIT-36 i do danych osobowych " : "do formularza PIT-36 ";
  else
    linia += "do formularza PIT-36L ";
  k.dodajLinie(linia + osoba + ".");
  k.dodajLinie("");
  k.dodajLinie("Nie wszystkie informacje mogą zostać uzupełnione automatycznie.");
  k.dodajLinie("Sprawdź poprawność wszystkich pól przed wysyłką e-deklaracji.");
  if (!lRyczalt_ && nPit_) k.dodajLinie("Sprawdź w szczególności pole 34 w formularzu PIT/B.");
  if (!aUwagi_.empty()) {
    k.dodajLinie("");
    for (const auto& u : aUwagi_) k.dodajLinie(u);
  }
  k.ustawKoniec();
  k.utworz();
  // The wizard is destroyed only after a successful writing; a refusal shows the failure page in
  // it instead. The message and the opened form come after destroy().
  k.ustawDalej([this](const OdpowiedzKroku&) {
    // The open form is closed first, so that what it holds is in the set the import fills.
    o_.kreatory.zakonczFormularzJesliOtwarty();
    if (o_.wyzerujHakiFormularza) o_.wyzerujHakiFormularza();
    // Copied now because wykonajImport clears aUwagi_ on entry.
    const std::vector<std::string> zapowiedziane = aUwagi_;
    // The files may have changed since the check: a refusal now still leaves the set as it was.
    if (auto blad = wykonajImport(false)) return niepowodzenie({*blad});
    // What only the writing finds (an amount the user had entered, replaced) is said now.
    std::string nowe;
    // Remarks are compared by their text: if the check gave A and the writing gives A and B, only
    // B is reported.
    for (const auto& u : aUwagi_)
      if (std::find(zapowiedziane.begin(), zapowiedziane.end(), u) == zapowiedziane.end())
        nowe += (nowe.empty() ? "" : "\r\n") + u;
    destroy();
    if (!nowe.empty()) POWIADOMIENIE(nowe);
    wyswietlPoImportowaniu();
  });
}

void Importowanie::wyswietlPoImportowaniu() {
  FormularzZestawienie* z = zestaw();
  if (!z) return;
  const int kto = nKto_.value_or(0);
  // A joint PIT-36 is the taxpayer's; PIT-28 and PIT-36L are each person's own.
  const int osoba = z->nSklada() == 2 ? 0 : kto;
  if (przypadekRyczaltu()) {
    // 0 stands for PIT-28 itself. Higher numbers are PIT-28/B attachments, counted from 1 here and
    // from 0 by the launcher, so 2 opens {"PIT28B", {kto, 1}}.
    if (nNrZalacznika_ == 0)
      o_.kreatory.uruchomFormularz({"PIT28", {kto}});
    else
      o_.kreatory.uruchomFormularz({"PIT28B", {kto, nNrZalacznika_ - 1}});
  } else if (*nPit_ == 0) {
    // After importing the spouse's data into a joint set kto is 1 but osoba is 0, the person under
    // whom the joint return is opened.
    o_.kreatory.uruchomFormularz({"PIT36", {osoba}});
  } else {
    o_.kreatory.uruchomFormularz({"PIT36L", {kto}});
  }
}

// The closing page of a failed import; its button only calls destroy(), so no form is opened and
// no further writing is tried.
void Importowanie::bladImportowania() {
  KrokKreatora& k = oKrok();
  k.ustawID("BladImportowania");
  k.ustawObecny([this] { bladImportowania(); });
  k.dodajLinie("Importowanie danych zakończyło się niepowodzeniem.");
  for (const auto& p : aPrzyczyna_) k.dodajLinie(p);
  k.ustawKoniec();
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

}  // namespace qv
