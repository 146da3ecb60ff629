/*
 * Runs a two-page dialogue that turns a picked caption into an identifier and then into calls on
 * the open set. The constructor builds the first page from FormularzeDoDodania's list; Koniec
 * reads the pick back by page name, looks the caption up in the same list and registers the
 * closing step. That step calls dolacz, destroy and uruchomFormularz in this order, so the set
 * holds the form before its launcher is called. The set is fetched through o_.zestaw() at each use
 * instead of being kept.
 */
#include "wizards/DolaczFormularz.h"

#include <memory>

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

DolaczFormularz::DolaczFormularz(const OtoczenieKreatorow& otoczenie) : o_(otoczenie) {
  init("Dołączanie formularza", {545, 450}, "Dołączanie formularza do zestawienia deklaracji");
  WyborFormularza();
}

void DolaczFormularz::uruchom() {
  if (o_.petlaModalna) o_.petlaModalna(*this);
}

void DolaczFormularz::formularzeDoDodania() {
  const FormularzZestawienie* z = o_.zestaw();
  aFormularze_ = z ? FormularzeDoDodania(*z) : std::vector<FormularzDoDolaczenia>{{kBrakFormularzy, ""}};
}

void DolaczFormularz::WyborFormularza() {
  formularzeDoDodania();
  auto& k = oKrok();
  k.ustawID("WyborFormularza");
  k.ustawObecny([this] { WyborFormularza(); });
  k.dodajLinie("Wybierz formularz podatkowy, który chcesz dołączyć do zeznania deklaracji podatkowych:");
  auto lista = std::make_shared<PoleWyboru>();
  for (const auto& f : aFormularze_) lista->addItem(f.podpis);
  lista->ustawNumer(1);
  k.dodajElement(lista);
  k.dodajPole(lista);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { Koniec(); });
}

// The pick arrives as the caption shown, so the captions within one list must differ. The
// placeholder has an empty id and an answer without text matches no row; both leave id empty and
// lead to the page that announces no changes.
void DolaczFormularz::Koniec() {
  auto& k = oKrok();
  const OdpowiedzKroku wybor = k.dozor("WyborFormularza");
  const std::string podpis = std::holds_alternative<std::string>(wybor) ? std::get<std::string>(wybor) : std::string{};
  k.ustawID("Koniec");
  k.ustawObecny([this] { Koniec(); });
  k.ustawKoniec();
  std::string id;
  for (const auto& f : aFormularze_)
    if (f.podpis == podpis) id = f.id;
  // The page says what "Zakończ" will add; the set changes only then, so "Anuluj" here leaves
  // it as it was.
  std::string wynik = "Brak formularza podatkowego do dodania.";
  if (!id.empty()) wynik = ZnajdzIdentyfikator(id) && o_.zestaw() ? std::string() : TekstBlednegoIdentyfikatora(id);
  if (wynik.empty()) {
    k.dodajLinie("Po naciśnięciu przycisku „Zakończ” do zestawienia zostanie dołączona:");
    k.dodajLinie("    " + podpis);
    // The PIT/B's document names its filer by NIP alone (poz. 1): without it the return that
    // carries the PIT/B is refused by its schema, so the user hears of it before the PIT/B
    // joins the set.
    if (const auto r = ZnajdzIdentyfikator(id); r && r->kod == "PITB") {
      const int kto = r->osoba.value_or(1) == 2 ? 2 : 1;
      // o_.zestaw() needs no null test here: wynik is empty only when the set was found above.
      if (std::string(Obetnij(o_.zestaw()->DaneOsobowe(kto, DanaOsoby::NIP))).empty()) {
        k.dodajLinie("");
        k.dodajLinie(std::string("PIT/B wymaga NIP ") + (kto == 2 ? "małżonka" : "podatnika") +
                     ", który go składa (poz. 1), a dane osobowe go nie zawierają.");
        k.dodajLinie("Uzupełnij go w „Dane osobowe”: bez niego e-deklaracja zeznania nie będzie zgodna ze schematem.");
      }
    }
  } else {
    k.dodajLinie("Kreator zakończył swoje działanie nie wnosząc żadnych zmian.");
    k.dodajLinie(wynik);
  }
  k.utworz();
  const bool dodaj = wynik.empty();
  // id and dodaj are captured by value, since the step runs after Koniec has returned.
  k.ustawDalej([this, id, dodaj](const OdpowiedzKroku&) {
    if (dodaj) dolacz(id);
    destroy();
    uruchomFormularz(id);
  });
}

// PIT/D and PIT-2K have no filer, so 1 is passed for them. PITD236, for example, becomes
// DodajFormularz(1, "PITD", ""), then UstawPitDKogo(2) and UstawPitDGdzie(2). With an unknown
// identifier or no set nothing is added, but the menu is still rebuilt.
std::string DolaczFormularz::dolacz(const std::string& cIdentyfikator) {
  o_.zakonczFormularzJesliOtwarty();
  std::string wynik;
  FormularzZestawienie* z = o_.zestaw();
  if (const auto r = ZnajdzIdentyfikator(cIdentyfikator); r && z) {
    z->DodajFormularz(r->osoba.value_or(1), r->kod, r->zalacznikDo);
    if (r->pitDKogo) z->UstawPitDKogo(*r->pitDKogo);
    if (r->pitDGdzie) z->UstawPitDGdzie(*r->pitDGdzie);
  } else {
    wynik = TekstBlednegoIdentyfikatora(cIdentyfikator);
  }
  if (o_.stworzMenu) o_.stworzMenu();
  return wynik;
}

std::string DolaczFormularz::uruchomFormularz(const std::string& cIdentyfikator) {
  o_.zakonczFormularzJesliOtwarty();
  const auto r = ZnajdzIdentyfikator(cIdentyfikator);
  if (!r) return TekstBlednegoIdentyfikatora(cIdentyfikator);
  o_.uruchomFormularz(r->uruchom);
  return {};
}

}  // namespace qv
