#include "wizards/OknoNowegoZestawu.h"

#include <gtest/gtest.h>

#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/WidokPomocnikaTestowy.h"

namespace qv {
namespace {

using test::ElementTestowy;
using test::WidokTestowy;

// The program around the wizard: the open set, the form window and the controller's calls.
struct Program {
  std::shared_ptr<FormularzZestawienie> zestaw;
  // Read by jestFormularz and cleared by zakonczenieFormularza, so the wizard sees the form gone
  // once it has closed it.
  bool formularzOtwarty = false;
  // Calls in the order made; tests compare the whole vector, so an extra or reordered call fails
  // them.
  std::vector<std::string> wywolania;
  // The newest view handed out. A later request replaces it, so rows are looked up through p.widok
  // afresh for each action, not kept.
  std::shared_ptr<WidokTestowy> widok;

  // The callbacks capture this, so the Program must stay where it is and outlive the wizard; each
  // test declares it before the wizard for that reason.
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return zestaw.get(); };
    o.opublikujZestawienie = [this](std::shared_ptr<FormularzZestawienie> z) {
      wywolania.push_back("opublikuj");
      zestaw = std::move(z);
    };
    o.jestFormularz = [this] { return formularzOtwarty; };
    o.zakonczenieFormularza = [this] {
      wywolania.push_back("zakonczenieFormularza");
      formularzOtwarty = false;
    };
    o.usunZakladki = [this] { wywolania.push_back("usunZakladki"); };
    o.stworzMenu = [this] { wywolania.push_back("stworzMenu"); };
    // The argument is logged too, so an empty name shows as "zmienNazwe()".
    o.zmienNazwe = [this](const std::string& n) { wywolania.push_back("zmienNazwe(" + n + ")"); };
    o.otworzFormularze = [this] { wywolania.push_back("otworzFormularze"); };
    o.ustawDateUtworzenia = [this](const std::string& d) { wywolania.push_back("dataUtworzenia " + d); };
    // A fixed time, so that the creation date in the log can be compared as text.
    o.teraz = [] { return std::string("2026.02.03 04:05:06"); };
    o.widokPomocnika = [this](Kreator&) {
      widok = std::make_shared<WidokTestowy>();
      return widok;
    };
    return o;
  }
};

// The answer has to be set before Dalej, which refuses a page without one. ASSERT_TRUE here leaves
// only this helper; the calling test runs on after a failure.
void odpowiedz(Kreator& k, bool tak) {
  k.oKrok().Odpowiedz(tak);
  ASSERT_TRUE(k.Dalej());
}

// Runs the action of a visible row of the proposal tree, reached by identifiers.
void wybierz(Program& p, OknoNowegoZestawu& k, const std::vector<std::string>& droga) {
  // Each identifier is looked up among the children of the element before it: {"PIT37", "PITO"}
  // goes from the root to PIT37, then to PITO under it.
  ElementTestowy* e = &p.widok->root();
  for (const auto& id : droga) {
    e = e->dziecko(id);
    // Stops before the next turn of the loop, or the calls below, would use a null element.
    ASSERT_NE(e, nullptr) << id;
  }
  // The position is asked for at the moment of the action, since earlier actions may have moved
  // the row.
  const PunktPomocnika pt{50, p.widok->pozycja(e)};
  k.pomocnik()->LewyPrzycisk(pt);
  k.pomocnik()->ZaznaczonoElement(e, 20);
}

TEST(OknoNowegoZestawu, OsobaSamotnieWychowujacaIPowrot) {
  Program p;
  OknoNowegoZestawu k(p.otoczenie());
  // The answers go to the wizard's own set: nothing is published while it runs.
  ASSERT_NE(k.zestaw(), nullptr);
  EXPECT_EQ(p.zestaw, nullptr);
  EXPECT_EQ(p.wywolania, std::vector<std::string>{});
  EXPECT_EQ(k.tytul(), "Nowe zestawienie deklaracji");
  EXPECT_EQ(k.oKrok().id(), "PojedycznejOsoby");
  EXPECT_EQ(k.oKrok().takNie()->tak, "Zeznanie &pojedynczej osoby");
  EXPECT_FALSE(k.Dalej());  // no answer chosen yet
  odpowiedz(k, true);
  EXPECT_EQ(k.oKrok().id(), "SamotnieDziecko");
  // This page opens with "no" already marked, unlike the first one, where Dalej was refused for
  // want of an answer.
  EXPECT_EQ(k.oKrok().odpowiedzTakNie(), false);
  odpowiedz(k, true);
  EXPECT_EQ(k.oKrok().id(), "zaawansowanyWyborFormularzy");
  EXPECT_EQ(k.zestaw()->nSklada(), 1);
  EXPECT_TRUE(k.zestaw()->lWychowujeSamotnieDzieci);
  EXPECT_EQ(p.widok->root().dziecko("SAMOTNIEDZIECI")->podpis, "Osoba wychowująca samotnie dzieci [zmień]");

  // The last page names the single parent's way with the filing mode.
  wybierz(p, k, {"PIT37"});
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "Koniec");
  EXPECT_EQ(k.oKrok().linie().at(2), "Sposób rozliczania: Indywidualnie (tylko podatnik), w sposób przewidziany dla osób "
                                     "samotnie wychowujących dzieci.");
  ASSERT_TRUE(k.Wstecz());
  // The row works as a switch: the first action added PIT-37, the same one now takes it away.
  wybierz(p, k, {"PIT37"});
  EXPECT_FALSE(k.zestaw()->lPit37[1]);

  ASSERT_TRUE(k.Wstecz());
  EXPECT_EQ(k.oKrok().id(), "SamotnieDziecko");
  EXPECT_EQ(k.oKrok().odpowiedzTakNie(), true);  // the answer given before is kept
  odpowiedz(k, false);
  EXPECT_FALSE(k.zestaw()->lWychowujeSamotnieDzieci);

  // A filing-mode change made in the tree holds until the page is built again.
  wybierz(p, k, {"SKLADA"});
  EXPECT_EQ(k.zestaw()->nSklada(), 2);
  ASSERT_TRUE(k.Wstecz());
  odpowiedz(k, false);
  EXPECT_EQ(k.zestaw()->nSklada(), 1);
}

// The answers end up in nSklada: 1 for one person, 2 for a couple filing jointly, 3 for a couple
// filing separately. Each path has its own block, so the second starts from a fresh wizard.
TEST(OknoNowegoZestawu, SciezkiMalzenstwa) {
  {
    Program p;
    OknoNowegoZestawu k(p.otoczenie());
    // Set beforehand to show that the separate path leaves the option alone: it is still 2 at the
    // end.
    k.zestaw()->nOpcjaWspolnegoRozliczania = Liczba(2);
    odpowiedz(k, false);
    EXPECT_EQ(k.oKrok().id(), "Wspolnie");
    odpowiedz(k, false);
    EXPECT_EQ(k.zestaw()->nSklada(), 3);
    EXPECT_EQ(k.zestaw()->nOpcjaWspolnegoRozliczania, Liczba(2));
  }
  {
    Program p;
    OknoNowegoZestawu k(p.otoczenie());
    odpowiedz(k, false);
    odpowiedz(k, true);
    EXPECT_EQ(k.oKrok().id(), "WspolnieJak");
    // Its seven paragraphs, each a whole sentence or a whole item of the list.
    EXPECT_EQ(k.oKrok().linie().size(), 7u);
    EXPECT_EQ(k.oKrok().takNie()->klawiszNie, 'A');
    // "No" here does not turn down joint filing, which the page before settled. It picks the
    // second way of it: nSklada is 2 and the option 2, where "yes" would give option 1.
    odpowiedz(k, false);
    EXPECT_EQ(k.zestaw()->nSklada(), 2);
    EXPECT_EQ(k.zestaw()->nOpcjaWspolnegoRozliczania, Liczba(2));
  }
}

// The set's state is turned back into answers: nSklada 2 marks "no" for one person and "yes" for
// jointly, and option 1 marks "yes" on the third page.
TEST(OknoNowegoZestawu, PonownaKonfiguracjaZaznaczaOdpowiedziZZestawu) {
  Program p;
  p.zestaw = std::make_shared<FormularzZestawienie>();
  p.zestaw->UstawSklada(2);
  p.zestaw->nOpcjaWspolnegoRozliczania = Liczba(1);
  p.formularzOtwarty = true;
  // With true as the second argument the constructor itself closes the form and removes the tabs,
  // before any page is passed. A wizard for a new set leaves both until "Zakończ".
  OknoNowegoZestawu k(p.otoczenie(), true);
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"zakonczenieFormularza", "usunZakladki"}));
  EXPECT_EQ(k.oKrok().odpowiedzTakNie(), false);
  // Passes with no call to Odpowiedz, because the marked answer counts as given.
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().odpowiedzTakNie(), true);
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().odpowiedzTakNie(), true);
}

TEST(OknoNowegoZestawu, NicNieWybranoToStronaKoniec) {
  Program p;
  // A second owner keeps the set alive, so the comparison at the end is with a live object
  // whatever happens to p.zestaw.
  const auto otwarty = std::make_shared<FormularzZestawienie>();
  p.zestaw = otwarty;
  p.formularzOtwarty = true;
  OknoNowegoZestawu k(p.otoczenie());
  odpowiedz(k, true);
  odpowiedz(k, false);
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "Koniec");
  EXPECT_TRUE(k.oKrok().koniec());
  EXPECT_EQ(k.oKrok().linie(),
            (std::vector<std::string>{"Przykro mi, ale niestety nie wybrano żadnego formularza, na podstawie którego "
                                      "można by stworzyć zestawienie rozliczenia rocznego.",
                                      "Może powinieneś cofnąć się o krok, za pomocą przycisku Wstecz i wybrać formularz?"}));
  ASSERT_TRUE(k.Wstecz());
  EXPECT_EQ(k.oKrok().id(), "zaawansowanyWyborFormularzy");
  // The first Dalej returns to the last page, the second closes the wizard, here with no forms
  // made.
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  EXPECT_FALSE(k.lStworzonoFormularze());
  EXPECT_FALSE(k.zestaw()->Zainicjalizowany());
  // The set open before, and its form, are still the program's.
  EXPECT_EQ(p.zestaw, otwarty);
  EXPECT_TRUE(p.formularzOtwarty);
  EXPECT_EQ(p.wywolania, std::vector<std::string>{});
}

// Index 1 is the taxpayer, 2 the spouse. For one person any form listed here is enough, even DSF-1
// alone. Jointly, the shared PIT-37 under index 1 suffices, PIT-38 must be there for both, and
// DSF-1 does not count even for both. Separately, a return of either one is enough.
TEST(OknoNowegoZestawu, PustyWyborWedlugSposobuRozliczenia) {
  struct Przypadek {
    const char* nazwa;
    int sklada;
    std::function<void(FormularzZestawienie&)> stan;
    bool pusty;
  };
  const std::vector<Przypadek> przypadki{
      {"jedna osoba bez zeznan", 1, [](auto&) {}, true},
      {"jedna osoba z DSF-1", 1, [](auto& z) { z.lDsf1[1] = true; }, false},
      {"wspolnie tylko PIT-38 podatnika", 2, [](auto& z) { z.lPit38[1] = true; }, true},
      {"wspolnie PIT-38 obojga", 2, [](auto& z) { z.lPit38[1] = true; z.lPit38[2] = true; }, false},
      {"wspolnie sam DSF-1", 2, [](auto& z) { z.lDsf1[1] = true; z.lDsf1[2] = true; }, true},
      {"wspolnie wspolny PIT-37", 2, [](auto& z) { z.lPit37[1] = true; }, false},
      {"osobno tylko PIT-37 podatnika", 3, [](auto& z) { z.lPit37[1] = true; }, false},
      {"osobno tylko PIT-37 malzonka", 3, [](auto& z) { z.lPit37[2] = true; }, false},
      {"osobno nic", 3, [](auto&) {}, true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    // A new set for each case, so that flags set by one do not reach the next.
    FormularzZestawienie z;
    z.UstawSklada(c.sklada);
    c.stan(z);
    EXPECT_EQ(OknoNowegoZestawu::PustyWybor(z), c.pusty);
  }
}

// Over a set open with its form: the set and the form stay until the wizard is finished; then
// the form is closed, the new set published and its forms made.
TEST(OknoNowegoZestawu, JednaOsobaZPit37IPitO) {
  Program p;
  p.zestaw = std::make_shared<FormularzZestawienie>();
  // A bare pointer does not keep the old set alive. It is read through only before "Zakończ";
  // publishing drops p.zestaw's hold on that set.
  const FormularzZestawienie* otwarty = p.zestaw.get();
  p.formularzOtwarty = true;
  OknoNowegoZestawu k(p.otoczenie());
  odpowiedz(k, true);
  odpowiedz(k, false);
  wybierz(p, k, {"PIT37"});
  wybierz(p, k, {"PIT37", "PITO"});
  EXPECT_EQ(k.zestaw()->nPit37PitO[1], 1);
  EXPECT_EQ(p.zestaw.get(), otwarty);
  EXPECT_FALSE(otwarty->lPit37[1]);
  EXPECT_EQ(p.wywolania, std::vector<std::string>{});
  // "Dalej" leads to the last page, which names the set it will make and makes nothing yet.
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "Koniec");
  EXPECT_TRUE(k.oKrok().koniec());
  EXPECT_EQ(k.oKrok().linie(), (std::vector<std::string>{
                                   "Po naciśnięciu przycisku „Zakończ” zostanie utworzone nowe zestawienie formularzy.",
                                   "Zestawienie formularzy podatnika.",
                                   "Sposób rozliczania: Indywidualnie (tylko podatnik).",
                                   "Zestawienie będzie zawierać formularze:",
                                   "    PIT-37",
                                   "    PIT/O nr 1 (do PIT-37)",
                               }));
  EXPECT_FALSE(k.zamkniety());
  EXPECT_EQ(p.zestaw.get(), otwarty);
  EXPECT_FALSE(k.zestaw()->Zainicjalizowany());
  EXPECT_EQ(p.wywolania, std::vector<std::string>{});
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  EXPECT_TRUE(k.zamkniety());
  EXPECT_TRUE(k.lStworzonoFormularze());
  // The wizard's own set is the one published, not a copy of it.
  EXPECT_EQ(p.zestaw.get(), k.zestaw());
  EXPECT_EQ(p.zestaw->aFormularzDane.size(), 2u);
  EXPECT_TRUE(p.zestaw->Zainicjalizowany());
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PIT37"), nullptr);
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PITO", 1, "PIT37"), nullptr);
  // The old form and its tabs go before the new set is published; the menu, the name and the forms
  // come after, when the new set is already the active one.
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"zakonczenieFormularza", "usunZakladki", "opublikuj", "stworzMenu",
                                                   "zmienNazwe()", "otworzFormularze",
                                                   "dataUtworzenia 2026.02.03 04:05:06"}));
}

TEST(OknoNowegoZestawu, MalzenstwoWspolnieZWspolnymPit36) {
  Program p;
  // The third argument, false, keeps the wizard from opening the forms it makes, which the count
  // of zero at the end checks.
  OknoNowegoZestawu k(p.otoczenie(), false, false);
  odpowiedz(k, false);
  odpowiedz(k, true);
  odpowiedz(k, true);
  wybierz(p, k, {"PIT36"});
  // A spouse's attachment to the shared return sits under that return's own MALZONEK branch; the
  // spouse's separate PIT-38 is under the MALZONEK at the root.
  wybierz(p, k, {"PIT36", "MALZONEK", "PITB"});
  wybierz(p, k, {"MALZONEK", "PIT38"});
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "Koniec");
  // The page does not follow the order of choosing: PIT/B was picked before PIT-38, yet it is
  // listed after both returns.
  EXPECT_EQ(k.oKrok().linie(), (std::vector<std::string>{
                                   "Po naciśnięciu przycisku „Zakończ” zostanie utworzone nowe zestawienie formularzy.",
                                   "Zestawienie formularzy podatnika i małżonka.",
                                   "Sposób rozliczania: Małżeństwo wspólnie (zgodnie z art. 6 ust. 2 ustawy).",
                                   "Zestawienie będzie zawierać formularze:",
                                   "    PIT-36 małżonków",
                                   "    PIT-38 małżonka",
                                   "    PIT/B nr 1 (do PIT-36) małżonka",
                               }));
  EXPECT_FALSE(k.lStworzonoFormularze());
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  ASSERT_TRUE(k.lStworzonoFormularze());
  EXPECT_EQ(p.zestaw->nSklada(), 2);
  EXPECT_EQ(p.zestaw->nOpcjaWspolnegoRozliczania, Liczba(1));
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PIT36"), nullptr);
  // The shared PIT-36 is filed under person 1, but its PIT/B under person 2, with the number and
  // the parent form telling which attachment it is.
  EXPECT_NE(p.zestaw->ZnajdzFormularz(2, "PITB", 1, "PIT36"), nullptr);
  EXPECT_NE(p.zestaw->ZnajdzFormularz(2, "PIT38"), nullptr);
  EXPECT_EQ(std::count(p.wywolania.begin(), p.wywolania.end(), "otworzFormularze"), 0);
}

}  // namespace
}  // namespace qv
