#include "wizards/KreatorDodajUsunMalzonka.h"

#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

std::string wybrany(const KrokKreatora& k) {
  const OdpowiedzKroku o = k.dozor("WyborSposobu");
  return std::holds_alternative<std::string>(o) ? std::get<std::string>(o) : std::string{};
}

int biezacy(const FormularzZestawienie& z) {
  if (z.nSklada() == 1) return 1;
  if (z.nSklada() == 2) return (z.nOpcjaWspolnegoRozliczania <=> Liczba(1)) == 0 ? 2 : 3;
  return 4;
}

}  // namespace

std::string KreatorDodajUsunMalzonka::typSposobuRozliczania(int n) {
  switch (n) {
    case 1: return "Indywidualnie (tylko podatnik)";
    case 2: return "Małżeństwo wspólnie (zgodnie z art. 6 ust. 2 ustawy)";
    case 3: return "Małżeństwo wspólnie (zgodnie z art. 6a. ust. 1 ustawy)";
    default: return "Małżeństwo osobno";
  }
}

KreatorDodajUsunMalzonka::KreatorDodajUsunMalzonka(const OtoczenieKreatorow& otoczenie) : o_(otoczenie) {
  const FormularzZestawienie* z = o_.zestaw();
  if (!z || z->JestNumerReferencyjny()) return;
  otwarty_ = true;
  init("Kreator dodawania/usuwania małżonka", {545, 450},
       "Kreator dodawania i usuwania małżonka oraz zmiany sposobu rozliczania");
  wyborSposobu();
}

void KreatorDodajUsunMalzonka::uruchom() {
  if (otwarty_ && o_.petlaModalna) o_.petlaModalna(*this);
}

void KreatorDodajUsunMalzonka::wyborSposobu() {
  auto& k = oKrok();
  k.ustawID("WyborSposobu");
  k.ustawObecny([this] { wyborSposobu(); });
  k.dodajLinie("Proszę wybrać nowy sposób rozliczania.");
  cBiezacySposob_ = typSposobuRozliczania(biezacy(*o_.zestaw()));
  auto lista = std::make_shared<PoleWyboru>();
  for (int n = 1; n <= 4; ++n) lista->addItem(typSposobuRozliczania(n));
  lista->ustawDana(cBiezacySposob_);
  k.dodajElement(lista);
  k.dodajPole(lista);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { ostrzezenie(); });
}

void KreatorDodajUsunMalzonka::ostrzezenie() {
  auto& k = oKrok();
  const std::string nowy = wybrany(k);
  if (nowy == cBiezacySposob_) {
    koniec();
    return;
  }
  k.ustawID("Ostrzezenie");
  k.ustawObecny([this] { ostrzezenie(); });
  k.ustawKoniec();
  k.dodajLinie("Chcesz zmienić typ sposobu rozliczania z:");
  k.dodajLinie("    " + cBiezacySposob_);
  k.dodajLinie("Na:");
  k.dodajLinie("    " + nowy);
  k.dodajLinie("Zmiana ta jest odwracalna, ale prosimy o wcześniejsze zapisanie formularzy,");
  k.dodajLinie("gdyż niektóre dane mogą zostać utracone.");
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { koniec(); });
}

void KreatorDodajUsunMalzonka::koniec() {
  auto& k = oKrok();
  const std::string nowy = wybrany(k);
  k.ustawID("Koniec");
  k.ustawObecny([this] { koniec(); });
  k.ustawKoniec();
  FormularzZestawienie* z = o_.zestaw();
  if (nowy == cBiezacySposob_ || !z) {
    k.dodajLinie("Nie dokonano zmian.");
  } else {
    if (o_.zakonczenieFormularza && (!o_.jestFormularz || o_.jestFormularz())) o_.zakonczenieFormularza();
    if (nowy == typSposobuRozliczania(1)) {
      z->UstawSklada(1);
    } else if (nowy == typSposobuRozliczania(2)) {
      z->UstawSklada(2);
      z->nOpcjaWspolnegoRozliczania = Liczba(1);
    } else if (nowy == typSposobuRozliczania(3)) {
      z->UstawSklada(2);
      z->nOpcjaWspolnegoRozliczania = Liczba(2);
    } else {
      z->UstawSklada(3);
    }
    k.dodajLinie("Zmieniono sposób rozliczania na:");
    k.dodajLinie("    " + nowy);
    // A return the new mode bars stays in the set, and the user hears what bars the mode.
    if (const std::string wykluczone = z->WspolneRozliczenieWykluczone(); !wykluczone.empty())
      POWIADOMIENIE(wykluczone);
    if (o_.stworzMenu) o_.stworzMenu();
    if (o_.uruchomPodstawowy)
      o_.uruchomPodstawowy();
    else
      z->UruchomPodstawowy();
  }
  k.utworz();
  wylaczPierwszyPrzycisk();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

}  // namespace qv
