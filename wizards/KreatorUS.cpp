/*
 * Carries one office name from the marked dictionary row into the personal data of one or both
 * persons of the set. The constructor opens the office page; its Next hands the name and two
 * person flags to the closing page, which lists the differences and holds the write back until it
 * is confirmed. An unusable dictionary, or no person ticked, leads to a dead-end page instead. The
 * marked name follows the cursor, while the name last accepted with Next is kept apart so that a
 * rebuilt page can return to it.
 */
#include "wizards/KreatorUS.h"

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

KreatorUS::KreatorUS(const OtoczenieKreatorow& o) : KreatorF(o) {
  if (!moznaOtworzyc()) return;
  otwarty_ = true;
  init("Kreator Urzędu Skarbowego", {545, 450}, "Wybierz Urząd Skarbowy");
  Start();
}

void KreatorUS::Start() { WyborUS(); }

void KreatorUS::WyborUS() {
  // The dictionary first: without offices there is nothing to choose from and the wizard ends
  // on its no-office page, writing nothing. One that cannot be read is also said so.
  przegladarka_ = std::make_shared<QVProstaPrzegladarka>();
  const bool otwarta = przegladarka_->otworz(kTabela, {"WARTOSC"});
  if (!otwarta) POWIADOMIENIE(przegladarka_->blad());
  // An empty dictionary takes the same exit as an unreadable one, only without the notification.
  // The browser is dropped first, so przegladarka() gives null on the closing page.
  if (!otwarta || przegladarka_->ileWierszy() == 0) {
    przegladarka_.reset();
    BrakUS();
    return;
  }
  auto& k = oKrok();
  k.ustawID("WyborUS");
  k.ustawObecny([this] { WyborUS(); });
  const FormularzZestawienie* z = o_.zestaw();
  // Every build of the page starts with both persons on, matching the switches created ticked
  // below; an earlier unticking is not remembered.
  lPodatnik_ = true;
  lMalzonek_ = true;
  dlaPodatnika_.reset();
  dlaMalzonka_.reset();
  // With mode 1 or 2 there is nobody to choose: 1 writes person 1 only, 2 writes both. The
  // switches stay null and are left off the page. Without a set the page takes the other branch.
  if (z && (z->nSklada() == 1 || z->nSklada() == 2)) {
    k.dodajLinie("Proszę wskazać Urząd Skarbowy");
    lMalzonek_ = z->nSklada() == 2;
  } else {
    k.dodajLinie("Proszę wskazać Urząd Skarbowy dla:");
    // The flags, not the switches, decide what is written.
    dlaPodatnika_ = std::make_shared<PoleZaznaczenia>("dla Podatnika ", true);
    dlaPodatnika_->selected = [this] {
      lPodatnik_ = !lPodatnik_;
      dlaPodatnika_->setData(lPodatnik_);
    };
    dlaMalzonka_ = std::make_shared<PoleZaznaczenia>("dla Małżonka ", true);
    dlaMalzonka_->selected = [this] {
      lMalzonek_ = !lMalzonek_;
      dlaMalzonka_->setData(lMalzonek_);
    };
  }

  opis_ = std::make_shared<PoleOpisu>();
  przegladarka_->ustawPoleSzukane("WARTOSC");
  przegladarka_->InformacjaNaFocusie();
  przegladarka_->itemMarked = [this] {
    // No row marked (a search that leaves none): nothing to take, and Next waits.
    cUrzad_ = std::string(Obetnij(przegladarka_->pole("WARTOSC")));
    opis_->tekst = przegladarka_->pole("WARTOSC");
    odswiezPrzyciski();
  };
  przegladarka_->itemSelected = [this] { oKrok().dalej(); };
  // Called by hand once, so that the name and the description are filled before the user moves;
  // opis_ must exist by then.
  przegladarka_->itemMarked();
  // The list opens on the office the set holds (back here: on the one the user chose), so that
  // Next without a choice keeps it.
  const std::string biezacy = cWybrany_.empty() ? UrzadZestawu() : cWybrany_;
  // Here i is the position among the rows shown and widoczne()[i] the row it stands for: with rows
  // {4, 9} shown and the match in row 9, idzDo gets 1. The first match wins; without one the
  // starting row stays.
  for (std::size_t i = 0; i < przegladarka_->widoczne().size() && !biezacy.empty(); ++i)
    if (Obetnij(przegladarka_->wartosc(przegladarka_->widoczne()[i], 0)) == biezacy) {
      przegladarka_->idzDo(static_cast<int>(i));
      break;
    }

  k.dodajWidok(przegladarka_);
  k.dodajWidok(opis_);
  if (dlaPodatnika_) k.dodajWidok(dlaPodatnika_);
  if (dlaMalzonka_) k.dodajWidok(dlaMalzonka_);
  k.ustawDalejDozwolone([this] { return przegladarka_ && przegladarka_->biezacy().has_value(); });
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) {
    cWybrany_ = cUrzad_;
    Koniec(cUrzad_, lPodatnik_, lMalzonek_);
  });
}

std::string KreatorUS::UrzadZestawu() const {
  const FormularzZestawienie* z = o_.zestaw();
  if (!z) return {};
  // In a joint set only the taxpayer's office counts: if it is blank, the result is empty even
  // when the spouse's is filled.
  const std::string podatnika(Obetnij(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy)));
  if (!podatnika.empty() || z->nSklada() != 3) return podatnika;
  return std::string(Obetnij(z->DaneOsobowe(2, DanaOsoby::UrzadSkarbowy)));
}

std::vector<std::string> KreatorUS::Zmiany(const std::string& urzad, bool podatnik, bool malzonek) const {
  std::vector<std::string> zmiany;
  const FormularzZestawienie* z = o_.zestaw();
  if (!z) return zmiany;
  const bool para = z->nSklada() != 1;
  const auto osoba = [&](int n, bool pisz, const char* kogo) {
    // The stored name is trimmed because the picked one is, so trailing blanks alone are no
    // change. With "A" and "B" stored, "B" picked and both persons on, only the taxpayer gets a
    // line.
    const std::string bylo(Obetnij(z->DaneOsobowe(n, DanaOsoby::UrzadSkarbowy)));
    if (pisz && bylo != urzad)
      zmiany.push_back(OpisZmiany(para ? std::string("Urząd Skarbowy ") + kogo : "Urząd Skarbowy", bylo, urzad));
  };
  osoba(1, podatnik, "podatnika");
  osoba(2, malzonek, "małżonka");
  return zmiany;
}

void KreatorUS::Koniec(const std::string& urzad, bool podatnik, bool malzonek) {
  // Both flags can be off only after the two switches were shown, since modes 1 and 2 keep the
  // taxpayer's on.
  if (!podatnik && !malzonek) {
    BrakDlaKogo();
    return;
  }
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([] {});
  k.ustawKoniec();
  // Written on "Zakończ" only, the page naming the office it replaces first.
  StronaZapisuNaKoniec(
      *this, {.mozna = o_.zestaw() != nullptr && !urzad.empty(),
              .zapowiedz = "Po naciśnięciu przycisku „Zakończ” dane o Urzędzie Skarbowym zostaną wpisane do "
                           "zestawienia formularzy.",
              .szczegoly = LinieZmian("Zmieni się:", Zmiany(urzad, podatnik, malzonek),
                                      "Urząd Skarbowy w zestawieniu formularzy nie zmieni się."),
              .zapis = [this, urzad, podatnik, malzonek] { return WpiszDaneDoFormularza(urzad, podatnik, malzonek); },
              .sukces = "Pomyślnie wpisano dane o Urzędzie Skarbowym do zestawienia formularzy.",
              .porazka = "Nie udało się wprowadzić danych o Urzędzie Skarbowym do zestawienia formularzy."});
}

bool KreatorUS::WpiszDaneDoFormularza(const std::string& urzad, bool podatnik, bool malzonek) {
  FormularzZestawienie* z = o_.zestaw();
  // An empty name is never written over an office.
  if (!z || urzad.empty()) return false;
  if (podatnik) z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = urzad;
  if (malzonek) z->DaneOsobowe(2, DanaOsoby::UrzadSkarbowy) = urzad;
  // The form is refreshed after both assignments, so that it reads the new office.
  OdswiezFormularz();
  if (o_.oddajFocus) o_.oddajFocus();
  return true;
}

// Shared by the dead-end pages: odbuduj is the calling page itself, run again when the step has to
// be rebuilt, and Next closes the wizard without touching the set.
void KreatorUS::krokKoncowy(const std::string& id, const std::string& linia, void (KreatorUS::*odbuduj)()) {
  auto& k = oKrok();
  k.ustawID(id);
  k.ustawObecny([this, odbuduj] { (this->*odbuduj)(); });
  k.ustawKoniec();
  k.dodajLinie(linia);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

void KreatorUS::BrakUS() {
  krokKoncowy("BrakUS", "Niestety, ale nie odnaleziono informacji o Urzędach Skarbowych.", &KreatorUS::BrakUS);
}

void KreatorUS::BrakDlaKogo() {
  krokKoncowy("BrakDlaKogo", "Niestety, ale nie wskazano dla kogo ma być wpisany Urząd Skarbowy.",
              &KreatorUS::BrakDlaKogo);
}

}  // namespace qv
