#include "wizards/KreatorUS.h"

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

KreatorUS::KreatorUS(const OtoczenieKreatorow& o) : KreatorF(o) {
  if (!moznaOtworzyc()) return;
  otwarty_ = true;
  init("Kreator US", {545, 450}, "Wybierz Urząd Skarbowy");
  Start();
}

void KreatorUS::Start() { WyborUS(); }

void KreatorUS::WyborUS() {
  // The dictionary first: without offices there is nothing to choose from and the wizard ends
  // on its no-office page, writing nothing. One that cannot be read is also said so.
  przegladarka_ = std::make_shared<QVProstaPrzegladarka>();
  const bool otwarta = przegladarka_->otworz(kTabela, {"WARTOSC"});
  if (!otwarta) POWIADOMIENIE(przegladarka_->blad());
  if (!otwarta || przegladarka_->ileWierszy() == 0) {
    przegladarka_.reset();
    BrakUS();
    return;
  }
  auto& k = oKrok();
  k.ustawID("WyborUS");
  k.ustawObecny([this] { WyborUS(); });
  const FormularzZestawienie* z = o_.zestaw();
  lPodatnik_ = true;
  lMalzonek_ = true;
  dlaPodatnika_.reset();
  dlaMalzonka_.reset();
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
  przegladarka_->itemMarked();

  k.dodajWidok(przegladarka_);
  k.dodajWidok(opis_);
  if (dlaPodatnika_) k.dodajWidok(dlaPodatnika_);
  if (dlaMalzonka_) k.dodajWidok(dlaMalzonka_);
  k.ustawDalejDozwolone([this] { return przegladarka_ && przegladarka_->biezacy().has_value(); });
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { Koniec(cUrzad_, lPodatnik_, lMalzonek_); });
}

void KreatorUS::Koniec(const std::string& urzad, bool podatnik, bool malzonek) {
  if (!podatnik && !malzonek) {
    BrakDlaKogo();
    return;
  }
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([] {});
  k.ustawKoniec();
  if (WpiszDaneDoFormularza(urzad, podatnik, malzonek)) {
    k.dodajLinie("Pomyślnie wpisano dane o Urzędzie Skarbowym do zestawienia formularzy.");
    destroy();
    return;
  }
  k.dodajLinie("Nie udało się wprowadzić danych o Urzędzie Skarbowym do zestawienia formularzy.");
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

bool KreatorUS::WpiszDaneDoFormularza(const std::string& urzad, bool podatnik, bool malzonek) {
  FormularzZestawienie* z = o_.zestaw();
  // An empty name is never written over an office.
  if (!z || urzad.empty()) return false;
  if (podatnik) z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = urzad;
  if (malzonek) z->DaneOsobowe(2, DanaOsoby::UrzadSkarbowy) = urzad;
  OdswiezFormularz();
  if (o_.oddajFocus) o_.oddajFocus();
  return true;
}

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
