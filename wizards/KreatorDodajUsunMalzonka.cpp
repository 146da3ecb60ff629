#include "wizards/KreatorDodajUsunMalzonka.h"

#include <algorithm>

#include "forms/set/FormularzZestawienie.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ZeznanieZalacznika.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/RoznicaZestawow.h"
#include "wizards/ZmianaSposobuRozliczania.h"

namespace qv {

namespace {

std::string wybrany(const KrokKreatora& k) {
  const OdpowiedzKroku o = k.dozor("WyborSposobu");
  return std::holds_alternative<std::string>(o) ? std::get<std::string>(o) : std::string{};
}

// The mode number of a text of the choice list (any other text: spouses separately).
int trybTekstu(const std::string& t) {
  for (int n = 1; n <= 3; ++n)
    if (t == KreatorDodajUsunMalzonka::typSposobuRozliczania(n)) return n;
  return 4;
}

}  // namespace

std::string KreatorDodajUsunMalzonka::typSposobuRozliczania(int n) {
  switch (n) {
    case 1: return "Indywidualnie (tylko podatnik)";
    case 2: return "Małżeństwo wspólnie (zgodnie z art. 6 ust. 2 ustawy)";
    case 3: return "Małżeństwo wspólnie (zgodnie z art. 6a ust. 1 ustawy)";
    default: return "Małżeństwo osobno";
  }
}

KreatorDodajUsunMalzonka::KreatorDodajUsunMalzonka(const OtoczenieKreatorow& otoczenie) : o_(otoczenie) {
  const FormularzZestawienie* z = o_.zestaw();
  if (!z) return;
  otwarty_ = true;
  init("Kreator dodawania/usuwania małżonka", {545, 450},
       "Kreator dodawania i usuwania małżonka oraz zmiany sposobu rozliczania");
  if (z->JestNumerReferencyjny())
    zlozone();
  else
    wyborSposobu();
}

void KreatorDodajUsunMalzonka::zlozone() {
  auto& k = oKrok();
  k.ustawID("Zlozone");
  k.ustawObecny([this] { zlozone(); });
  k.ustawKoniec();
  std::string zeznania;
  for (const auto& fd : o_.zestaw()->aFormularzDane)
    if (fd->JestNumerReferencyjny() && !ZeznanieDlaZalacznika(*fd, o_.zestaw()))
      zeznania += std::string(zeznania.empty() ? "" : ", ") + NazwaFormularzaZestawu(*fd) + " " + OsobaZestawu(*o_.zestaw(), fd->KtoSklada());
  // A filed return is changed by a correction: the filing mode of the return the office holds
  // is not the set's to change in place.
  k.dodajLinie("Sposób rozliczania nie zostanie zmieniony: zestawienie zawiera zeznanie złożone w urzędzie "
               "skarbowym (z numerem referencyjnym): " + zeznania + ".");
  k.dodajLinie(ZmianaWyslanegoZeznania() + " W zestawieniu korekty możesz zmienić sposób rozliczania tym kreatorem.");
  k.utworz();
  wylaczPierwszyPrzycisk();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

void KreatorDodajUsunMalzonka::uruchom() {
  if (otwarty_ && o_.petlaModalna) o_.petlaModalna(*this);
}

void KreatorDodajUsunMalzonka::wyborSposobu() {
  auto& k = oKrok();
  k.ustawID("WyborSposobu");
  k.ustawObecny([this] { wyborSposobu(); });
  k.dodajLinie("Proszę wybrać nowy sposób rozliczania.");
  cBiezacySposob_ = typSposobuRozliczania(SposobRozliczaniaZestawu(*o_.zestaw()));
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
  k.dodajLinie("Chcesz zmienić typ sposobu rozliczania z:");
  k.dodajLinie("    " + cBiezacySposob_);
  k.dodajLinie("Na:");
  k.dodajLinie("    " + nowy);
  // Not every change can be undone by changing back (a joint return made individual loses the
  // spouse's column), so the page says where the user learns what goes, not that it comes back.
  k.dodajLinie("Następna strona wymienia zeznania i kwoty, które zmiana przeniesie lub usunie.");
  k.dodajLinie("Zestawienie zmieni się dopiero po naciśnięciu przycisku „Zakończ”.");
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
    k.utworz();
    k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
    return;
  }
  // The page names everything the change does; the set is changed only by "Zakończ", so that
  // "Anuluj" here, or on any page before, leaves it as it was.
  const int tryb = trybTekstu(nowy);
  PlanZmianySposobu plan = ZaplanujZmianeSposobu(*z, tryb);
  if (!plan.przeszkoda.empty()) {
    k.dodajLinie("Nie dokonano zmian.");
    for (std::size_t od = 0, n; od <= plan.przeszkoda.size(); od = n + 1) {
      n = std::min(plan.przeszkoda.find('\n', od), plan.przeszkoda.size());
      k.dodajLinie(plan.przeszkoda.substr(od, n - od));
    }
    k.utworz();
    k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
    return;
  }
  std::vector<std::string> szczegoly{"    " + nowy};
  szczegoly.insert(szczegoly.end(), plan.linie.begin(), plan.linie.end());
  // The set's own name says how its persons file: under another mode it names another set, so
  // the set leaves it (the controller titles it by its persons). Said here, before it goes.
  for (std::string& l :
       LinieNazwyZestawuOdchodzacej(o_.nazwaZestawu ? o_.nazwaZestawu() : std::string(), "dotychczasowy sposób rozliczania"))
    szczegoly.push_back(std::move(l));
  StronaZapisuNaKoniec(
      *this, {.mozna = true,
              .zapowiedz = "Po naciśnięciu przycisku „Zakończ” sposób rozliczania zostanie zmieniony na:",
              .szczegoly = std::move(szczegoly),
              .zapis = [this, zmiana = plan.zmiana] { return zmien(*zmiana); },
              .sukces = "Zmieniono sposób rozliczania na: " + nowy,
              .porazka = "Nie dokonano zmian.",
              .powod = [zmiana = plan.zmiana] { return zmiana->Powod(); },
              .przewijane = true});
}

bool KreatorDodajUsunMalzonka::zmien(const ZmianaNaKopii& zmiana) {
  FormularzZestawienie* z = o_.zestaw();
  if (!z) return false;
  // The form on screen hands over what its pages hold before its figures move (a value it had
  // not handed over yet makes the set another than the page was read off: nothing is changed).
  if (o_.zakonczenieFormularza && (!o_.jestFormularz || o_.jestFormularz())) o_.zakonczenieFormularza();
  if (!zmiana.Zachowaj(*z)) return false;
  // A return the new mode bars stays in the set, and the user hears what bars the mode.
  if (const std::string wykluczone = z->SposobOpodatkowaniaWykluczony(); !wykluczone.empty())
    POWIADOMIENIE(wykluczone);
  if (o_.stworzMenu) o_.stworzMenu();
  if (o_.uruchomPodstawowy)
    o_.uruchomPodstawowy();
  else
    z->UruchomPodstawowy();
  return true;
}

}  // namespace qv
