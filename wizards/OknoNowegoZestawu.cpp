/*
 * Builds the wizard pages one at a time and turns their answers into a set of forms. Each question
 * page registers a handler that opens the next one, and the answers stay with the pages until
 * zaawansowanyWyborFormularzy() looks them up by page ID and writes the filing mode into the set.
 * The proposal tree then works on that same set, koniec() tidies the choices and fixes the plan,
 * and stworzFormularze() builds it. zestaw() decides where all of this lands: the wizard's own
 * nowy_ or the open set.
 */
#include "wizards/OknoNowegoZestawu.h"

#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/RoznicaZestawow.h"
#include "wizards/ZmianaSposobuRozliczania.h"

namespace qv {

namespace {

// A page's answer as a logical; none when the page gave another kind or was not passed.
std::optional<bool> jakoLogiczna(const OdpowiedzKroku& o) {
  if (const bool* b = std::get_if<bool>(&o)) return *b;
  return std::nullopt;
}

// An empty view for a tree that is not shown (no window side): the items live in memory.
class ElementBezOkna : public ElementPomocnika {
 public:
  // Makes the root: wiersz_ stays false, which sets it apart from the elements made from a record.
  ElementBezOkna() = default;
  explicit ElementBezOkna(const WierszPomocnikaKreatoraZestawienia& w) : wiersz_(true), id_(w.cID), akcja_(w.bWykonaj) {}
  bool jestWierszem() const override { return wiersz_; }
  std::string cID() const override { return id_; }
  // The pointers are borrowed, as dzieci_ owns the elements. Adding siblings leaves them valid,
  // since each element has its own allocation, but usun() ends the removed one.
  std::vector<ElementPomocnika*> dzieci() const override {
    std::vector<ElementPomocnika*> v;
    for (const auto& d : dzieci_) v.push_back(d.get());
    return v;
  }
  ElementPomocnika* dodaj(const WierszPomocnikaKreatoraZestawienia& w) override {
    dzieci_.push_back(std::make_unique<ElementBezOkna>(w));
    return dzieci_.back().get();
  }
  // Places the new row right after po. With children A, B and po = A the result is A, new, B; a
  // null po puts it first, and a po that is not a direct child puts it last.
  ElementPomocnika* wstaw(ElementPomocnika* po, const WierszPomocnikaKreatoraZestawienia& w) override {
    auto it = dzieci_.begin();
    if (po)
      while (it != dzieci_.end() && it->get() != po) ++it;
    if (po && it != dzieci_.end()) ++it;
    return dzieci_.insert(it, std::make_unique<ElementBezOkna>(w))->get();
  }
  // Looks among the direct children only and destroys the match with its whole subtree, so d
  // dangles afterwards.
  void usun(ElementPomocnika* d) override {
    std::erase_if(dzieci_, [d](const auto& e) { return e.get() == d; });
  }
  // Takes over the action alone; id_ stays as given at construction.
  void odswiez(const WierszPomocnikaKreatoraZestawienia& w) override { akcja_ = w.bWykonaj; }
  const std::optional<AkcjaZestawienia>& akcja() const override { return akcja_; }
  void wyczyscAkcje() override { akcja_.reset(); }
  void rozwin() override {}

 private:
  bool wiersz_ = false;
  std::string id_;
  std::optional<AkcjaZestawienia> akcja_;
  std::vector<std::unique_ptr<ElementBezOkna>> dzieci_;
};

class WidokBezOkna : public WidokPomocnika {
 public:
  ElementPomocnika& korzen() override { return korzen_; }
  ElementPomocnika* ElementZPozycji(PunktPomocnika) override { return nullptr; }
  void odmaluj() override {}

 private:
  ElementBezOkna korzen_;
};

}  // namespace

OknoNowegoZestawu::OknoNowegoZestawu(const OtoczenieKreatorow& otoczenie, bool lSkonfigurujIstniejaceZestawienie,
                                     bool lOtworzFormularze)
    : o_(otoczenie), konfiguruj_(lSkonfigurujIstniejaceZestawienie), otworz_(lOtworzFormularze) {
  // A set to be reconfigured that is not there is made afresh rather than failing later.
  if (!konfiguruj_ || !o_.zestaw()) {
    // The new set is the wizard's own until it is finished: the set open now, its form with
    // it, stays as it is behind the wizard, and comes back unchanged when the wizard is left.
    nowy_ = std::make_shared<FormularzZestawienie>();
  } else {
    // Reconfiguring works on the open set itself, so the form shown from it is ended before the
    // first page is built.
    o_.zakonczFormularzJesliOtwarty();
  }
  init(kTytul, {545, 500}, kTytul);
  zaawansowanyWyborFormularzyZPytaniami();
}

// nowy_ wins even after it has been published, so later steps keep to the same set. In a
// reconfiguration the environment is asked afresh on each call and may answer null, hence the
// checks in the callers.
FormularzZestawienie* OknoNowegoZestawu::zestaw() const { return nowy_ ? nowy_.get() : o_.zestaw(); }

bool OknoNowegoZestawu::uruchom() {
  if (o_.petlaModalna) o_.petlaModalna(*this);
  return stworzono_;
}

void OknoNowegoZestawu::malzenstwo() {
  auto& k = oKrok();
  // The page IDs are the keys under which zaawansowanyWyborFormularzy() finds the answers again,
  // so an ID has to be changed in both places.
  k.ustawID("PojedycznejOsoby");
  k.ustawObecny([this] { malzenstwo(); });
  // Each sentence is one line, which the window wraps in its width: a sentence split over two
  // lines would stand as two paragraphs.
  k.dodajLinie("Czy zeznanie roczne będzie przeznaczone dla małżeństwa (które złoży je wspólnie bądź indywidualnie) "
               "czy dla jednej osoby?");
  k.dodajTakNie("Zeznanie &pojedynczej osoby", "Zeznanie &małżeństwa", 'P', 'M');
  // Yes stands for a single person, so nSklada() 1 preselects it and 2 or 3 preselect the couple.
  // When a reconfiguration found no set, the condition still holds and the fresh set's own value
  // is used.
  if (konfiguruj_ && zestaw()) k.ustawDomyslnaOdpowiedz(zestaw()->nSklada() == 1);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku& o) {
    const auto tak = jakoLogiczna(o);
    // A missing answer follows the same branch as a no.
    if (tak && *tak)
      samotnieDziecko();
    else
      wspolnie();
  });
}

void OknoNowegoZestawu::samotnieDziecko() {
  auto& k = oKrok();
  k.ustawID("SamotnieDziecko");
  k.ustawObecny([this] { samotnieDziecko(); });
  k.dodajLinie("Czy samotnie wychowujesz dzieci i masz zamiar rozliczać się w sposób przewidziany dla osób "
               "samotnie wychowujących dzieci?");
  k.dodajLinie("Jeżeli nie masz miejsca zamieszkania na terytorium Rzeczpospolitej Polskiej, zwróć uwagę na "
               "art. 6 ust. 4a ustawy.");
  k.dodajTakNie();
  k.ustawNie();
  if (konfiguruj_ && zestaw()) k.ustawDomyslnaOdpowiedz(zestaw()->lWychowujeSamotnieDzieci);
  k.utworz();
  // The answer does not affect which page comes next; it is read later from the page by its ID.
  k.ustawDalej([this](const OdpowiedzKroku&) { zaawansowanyWyborFormularzy(); });
}

void OknoNowegoZestawu::wspolnie() {
  auto& k = oKrok();
  k.ustawID("Wspolnie");
  k.ustawObecny([this] { wspolnie(); });
  k.dodajLinie("Czy rozliczacie się wspólnie z małżonkiem, czy indywidualnie?");
  k.dodajTakNie("&Wspólnie", "&Indywidualnie", 'W', 'I');
  if (konfiguruj_ && zestaw()) k.ustawDomyslnaOdpowiedz(zestaw()->nSklada() == 2);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku& o) {
    const auto tak = jakoLogiczna(o);
    if (tak && *tak)
      wspolnieJak();
    else
      zaawansowanyWyborFormularzy();
  });
}

void OknoNowegoZestawu::wspolnieJak() {
  auto& k = oKrok();
  k.ustawID("WspolnieJak");
  k.ustawObecny([this] { wspolnieJak(); });
  for (const char* linia :
       {"Czy rozliczacie się wspólnie z małżonkiem zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 "
        "ustawy, czy też w sposób przewidziany dla wdów i wdowców?",
        "Jeśli istnieje wspólność majątkowa i pozostawaliście w związku małżeńskim przez cały rok "
        "podatkowy, rozliczacie się zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy.",
        "Jeśli jednak zaistniała jedna z poniższych sytuacji:",
        "  1) związek małżeński został zawarty przed rozpoczęciem roku podatkowego, ale małżonek zmarł "
        "w trakcie roku podatkowego",
        "  2) pozostawaliście w związku małżeńskim przez cały rok podatkowy, ale małżonek zmarł po "
        "upływie roku podatkowego przed złożeniem zeznania podatkowego",
        "to należy wybrać sposób rozliczania zgodny z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy.",
        "W każdej z powyższych opcji, jeżeli co najmniej jeden z małżonków zamieszkuje lub zamieszkiwał "
        "w innym niż Polska państwie członkowskim Unii Europejskiej lub Europejskiego Obszaru "
        "Gospodarczego albo w Szwajcarii, prosimy o zwrócenie uwagi na art. 6 ust. 3a ustawy."})
    k.dodajLinie(linia);
  k.dodajTakNie("zgodnie z wnioskiem, o którym mowa w art. &6 ust. 2 ustawy", "w sposób przewidziany dla wdów i wdowców",
                '6', 'A');
  // Mirrors the coding written by zaawansowanyWyborFormularzy(): 1 is the art. 6 ust. 2 variant
  // and preselects yes, anything else preselects the widowed variant.
  if (konfiguruj_ && zestaw()) k.ustawDomyslnaOdpowiedz((zestaw()->nOpcjaWspolnegoRozliczania <=> Liczba(1)) == 0);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { zaawansowanyWyborFormularzy(); });
}

void OknoNowegoZestawu::zaawansowanyWyborFormularzy() {
  auto& k = oKrok();
  k.ustawID("zaawansowanyWyborFormularzy");
  k.ustawObecny([this] { zaawansowanyWyborFormularzy(); });
  k.dodajLinie("Wybierz formularze");

  FormularzZestawienie* z = zestaw();
  if (!z) return;
  // Single gives mode 1, a couple filing jointly 2, a couple filing separately 3; the answers no,
  // yes, yes give mode 2 with variant 1. The outer answer is tested first, so one left on the
  // couple's pages has no effect once single is chosen. If the first answer, or a couple's second,
  // is missing, the mode already in the set stays.
  if (const auto jedna = jakoLogiczna(k.dozor("PojedycznejOsoby"))) {
    if (*jedna) {
      z->UstawSklada(1);
      const auto samotnie = jakoLogiczna(k.dozor("SamotnieDziecko"));
      z->lWychowujeSamotnieDzieci = samotnie.value_or(false);
    } else if (const auto razem = jakoLogiczna(k.dozor("Wspolnie"))) {
      if (*razem) {
        z->UstawSklada(2);
        const auto art6 = jakoLogiczna(k.dozor("WspolnieJak"));
        z->nOpcjaWspolnegoRozliczania = Liczba(art6.value_or(false) ? 1 : 2);
      } else {
        z->UstawSklada(3);
      }
    }
  }

  // The factory may be absent or may return null; both cases fall back to the in-memory view.
  std::shared_ptr<WidokPomocnika> widok = o_.widokPomocnika ? o_.widokPomocnika(*this) : nullptr;
  if (!widok) widok = std::make_shared<WidokBezOkna>();
  // Made after the mode is written, because the tree is built on *z. Coming to this page again
  // puts a new tree in pomocnik_.
  pomocnik_ = std::make_shared<PomocnikKreatoraZestawienia>(*z, std::move(widok));
  pomocnik_->Uaktualnij();
  k.dodajElement(pomocnik_);
  k.dodajPole(std::make_shared<PolePomocnika>(pomocnik_));
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { koniec(); });
}

bool OknoNowegoZestawu::PustyWybor(const FormularzZestawienie& z) {
  auto glowne = [&z](int n) { return z.lPit36[n] || z.lPit37[n] || z.lPit28[n] || z.lPit36L[n]; };
  auto wszystkie = [&](int n) { return glowne(n) || z.lPit38[n] || z.lPit39[n] || z.lDsf1[n]; };
  switch (z.nSklada()) {
    case 1:
      return !wszystkie(1);
    case 2:
      // Filing jointly needs a main return under index 1, or a PIT-38 or PIT-39 for both filers.
      // With only lPit38[1] set the choice counts as empty, because filer 2 has neither; adding
      // lPit39[2] makes it usable. lDsf1 is not considered in this mode.
      return !glowne(1) && (!(z.lPit38[1] || z.lPit39[1]) || !(z.lPit38[2] || z.lPit39[2]));
    case 3:
      // Spouses filing separately have a usable set as soon as either of them files.
      return !wszystkie(1) && !wszystkie(2);
    default:
      // Another mode is not reported as empty, so koniec() goes on to the plan page.
      return false;
  }
}

std::vector<std::string> OknoNowegoZestawu::LiniePlanu(const FormularzZestawienie& z,
                                                       const std::vector<FormularzZestawienie::PlanowanyFormularz>& plan) {
  const int sklada = z.nSklada();
  std::vector<std::string> l;
  l.push_back("Zestawienie formularzy " + OsobaZestawu(z, 1) + (sklada == 1 ? "" : " i " + OsobaZestawu(z, 2)) + ".");
  std::string sposob =
      "Sposób rozliczania: " + KreatorDodajUsunMalzonka::typSposobuRozliczania(SposobRozliczaniaZestawu(z));
  if (z.WychowujeSamotnieDzieci()) sposob += ", w sposób przewidziany dla osób samotnie wychowujących dzieci";
  l.push_back(sposob + ".");
  l.push_back("Zestawienie będzie zawierać formularze:");
  for (const auto& f : plan) {
    std::string linia = "    " + NazwaFormularza(f.kod, f.nr, f.zalacznikDo);
    // In a couple's set each form is named with whose it is: the joint return and what the
    // couple files with it are both spouses'.
    if (sklada != 1) {
      // A PITO attached to a return belongs to whoever files that return, so the parent's code is
      // asked about; a PITO with no parent and the other forms are judged by their own code.
      const bool wspolny = f.kod == "PITO" && !f.zalacznikDo.empty() ? z.ZeznanieWspolne(f.zalacznikDo)
                                                                    : z.CzySkladanyWspolnie(f.kod);
      linia += wspolny ? std::string(" małżonków") : " " + OsobaZestawu(z, f.sklada);
    }
    l.push_back(std::move(linia));
  }
  return l;
}

void OknoNowegoZestawu::koniec() {
  FormularzZestawienie* z = zestaw();
  if (z) {
    // Runs before PustyWybor() and PlanFormularzy(), so a choice cleared here neither makes the
    // set count as usable nor reaches the plan.
    UsunUkryteWybory(*z);
    z->UsunNiemozliweFormularze();
  }
  auto& k = oKrok();
  k.ustawID("Koniec");
  k.ustawObecny([this] { koniec(); });
  k.ustawKoniec();
  if (!z || PustyWybor(*z)) {
    k.dodajLinie("Przykro mi, ale niestety nie wybrano żadnego formularza, na podstawie którego można by stworzyć "
                 "zestawienie rozliczenia rocznego.");
    k.dodajLinie("Może powinieneś cofnąć się o krok, za pomocą przycisku Wstecz i wybrać formularz?");
    k.utworz();
    k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
    return;
  }
  // The page names the plan that "Zakończ" then builds, not the choices read again: what is
  // named is what is made. Nothing is built before "Zakończ", so "Anuluj" and "Wstecz" here
  // leave the set open before as it was.
  std::vector<FormularzZestawienie::PlanowanyFormularz> plan = z->PlanFormularzy();
  k.dodajLinie(nowy_ ? "Po naciśnięciu przycisku „Zakończ” zostanie utworzone nowe zestawienie formularzy."
                     : "Po naciśnięciu przycisku „Zakończ” zostaną utworzone formularze zestawienia.");
  for (std::string& linia : LiniePlanu(*z, plan)) k.dodajLinie(std::move(linia));
  k.ustawLiniePrzewijane();
  k.utworz();
  // The handler runs after koniec() has returned, so it must own the plan. The move comes last
  // because LiniePlanu() still reads the plan above.
  k.ustawDalej([this, plan = std::move(plan)](const OdpowiedzKroku&) { stworzFormularze(plan); });
}

// Builds from a plan computed at the moment of the call, without the last page.
void OknoNowegoZestawu::stworzFormularze() {
  if (FormularzZestawienie* z = zestaw()) stworzFormularze(z->PlanFormularzy());
}

void OknoNowegoZestawu::stworzFormularze(const std::vector<FormularzZestawienie::PlanowanyFormularz>& plan) {
  FormularzZestawienie* z = zestaw();
  if (!z) return;
  if (nowy_) {
    // Only now the set open so far goes (with the form shown of it), and the new one is the
    // open set while its forms are made.
    o_.zakonczFormularzJesliOtwarty();
    if (o_.opublikujZestawienie) o_.opublikujZestawienie(nowy_);
  }
  // z stays valid across the publication because nowy_ shares ownership of the set. plan may refer
  // to the copy inside the last page's handler, so it is used before destroy() and not after.
  z->StworzFormularze(plan);
  // Set before destroy(), so the result is ready when the wizard closes. The steps below still
  // read o_ and otworz_, so the wizard object has to outlive destroy().
  stworzono_ = true;
  destroy();
  if (o_.stworzMenu) o_.stworzMenu();
  if (o_.zmienNazwe) o_.zmienNazwe("");
  if (otworz_ && o_.otworzFormularze) o_.otworzFormularze();
  if (o_.ustawDateUtworzenia) o_.ustawDateUtworzenia(o_.chwila());
}

bool UruchomOknoNowegoZestawu(const OtoczenieKreatorow& otoczenie, bool konfigurujIstniejacy, bool otworzFormularze) {
  // The wizard lives on the stack, so petlaModalna must not keep a reference to it past its
  // return.
  OknoNowegoZestawu okno(otoczenie, konfigurujIstniejacy, otworzFormularze);
  return okno.uruchom();
}

}  // namespace qv
