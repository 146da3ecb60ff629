#include "wizards/KreatorDodajUsunMalzonka.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv {
namespace {

struct Program {
  std::shared_ptr<FormularzZestawienie> zestaw = std::make_shared<FormularzZestawienie>();
  std::vector<std::string> wywolania;
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return zestaw.get(); };
    o.jestFormularz = [] { return true; };
    o.zakonczenieFormularza = [this] { wywolania.push_back("zakonczenieFormularza"); };
    o.stworzMenu = [this] { wywolania.push_back("stworzMenu"); };
    o.uruchomPodstawowy = [this] { wywolania.push_back("UruchomPodstawowy"); };
    return o;
  }
};

void wybierz(Kreator& k, int tryb) {
  auto* lista = dynamic_cast<PoleWyboru*>(k.oKrok().pola().at(0).get());
  ASSERT_NE(lista, nullptr);
  lista->ustawDana(KreatorDodajUsunMalzonka::typSposobuRozliczania(tryb));
  ASSERT_TRUE(k.Dalej());
}

TEST(KreatorDodajUsunMalzonka, WspolnieArt6NaWdowy) {
  Program p;
  p.zestaw->UstawSklada(2);
  p.zestaw->lPit37[1] = true;
  p.zestaw->lPit38[2] = true;
  KreatorDodajUsunMalzonka k(p.otoczenie());
  ASSERT_TRUE(k.otwarty());
  auto* lista = dynamic_cast<PoleWyboru*>(k.oKrok().pola().at(0).get());
  EXPECT_EQ(lista->pozycje().size(), 4u);
  EXPECT_EQ(lista->wybrana(), 1u);
  wybierz(k, 3);
  EXPECT_EQ(k.oKrok().id(), "Ostrzezenie");
  EXPECT_EQ(k.oKrok().linie().at(1), "    Małżeństwo wspólnie (zgodnie z art. 6 ust. 2 ustawy)");
  EXPECT_EQ(k.oKrok().linie().at(3), "    Małżeństwo wspólnie (zgodnie z art. 6a ust. 1 ustawy)");
  EXPECT_EQ(p.zestaw->nOpcjaWspolnegoRozliczania, Liczba(1));
  // The last page names the new mode; nothing is written before its "Zakończ".
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "Koniec");
  EXPECT_EQ(k.oKrok().linie().at(0), "Po naciśnięciu przycisku „Zakończ” sposób rozliczania zostanie zmieniony na:");
  EXPECT_EQ(k.oKrok().linie().at(1), "    Małżeństwo wspólnie (zgodnie z art. 6a ust. 1 ustawy)");
  EXPECT_EQ(p.zestaw->nOpcjaWspolnegoRozliczania, Liczba(1));
  EXPECT_TRUE(p.wywolania.empty());
  EXPECT_TRUE(k.moznaWstecz());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  EXPECT_EQ(p.zestaw->nSklada(), 2);
  EXPECT_EQ(p.zestaw->nOpcjaWspolnegoRozliczania, Liczba(2));
  EXPECT_TRUE(p.zestaw->lPit38[2]);
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"zakonczenieFormularza", "stworzMenu", "UruchomPodstawowy"}));
}

// Closed on the last page (or on the warning) without "Zakończ": the set is as it was.
TEST(KreatorDodajUsunMalzonka, ZamknietyPrzedZakonczNicNieZmienia) {
  for (const int stron : {1, 2}) {
    Program p;
    p.zestaw->UstawSklada(2);
    p.zestaw->lPit37[1] = true;
    {
      KreatorDodajUsunMalzonka k(p.otoczenie());
      wybierz(k, 1);
      if (stron == 2) {
        ASSERT_TRUE(k.Dalej());
      }
      EXPECT_EQ(k.oKrok().id(), stron == 2 ? "Koniec" : "Ostrzezenie");
      k.destroy();
    }
    EXPECT_EQ(p.zestaw->nSklada(), 2);
    EXPECT_TRUE(p.wywolania.empty());
  }
}

// Spouses filing separately, she with PIT-36L: changed to a joint filing, her PIT-36L stays and
// the user hears that it bars the joint filing. (Back to separate filing the change writes his
// PIT-37's table, which the stand-in forms of this test have none of.)
TEST(KreatorDodajUsunMalzonka, WspolnieZPit36LMalzonkaNazywaWykluczenie) {
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  UstawKomunikaty(komunikaty);
  Program p;
  p.zestaw->UstawSklada(3);
  p.zestaw->lPit37[1] = true;
  p.zestaw->lPit36L[2] = true;
  // Its forms built, as a set the program opens holds them: the wizard's last page is read off
  // a copy of the set as its file holds it, and "Zakończ" keeps that result.
  ASSERT_TRUE(p.zestaw->StworzFormularze());
  for (const int tryb : {2}) {
    komunikaty->wyczysc();
    KreatorDodajUsunMalzonka k(p.otoczenie());
    wybierz(k, tryb);
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
    EXPECT_TRUE(p.zestaw->lPit36L[2]);
    // Then the change is confirmed, after the wizard has closed.
    const std::string zmieniono = "Zmieniono sposób rozliczania na: " + KreatorDodajUsunMalzonka::typSposobuRozliczania(tryb);
    if (tryb == 2) {
      ASSERT_EQ(komunikaty->wpisy().size(), 2u);
      EXPECT_EQ(komunikaty->wpisy().front().tekst, p.zestaw->SposobOpodatkowaniaWykluczony());
      EXPECT_NE(komunikaty->wpisy().front().tekst.find("małżonek składa zeznanie PIT-36L"), std::string::npos);
    } else {
      ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    }
    EXPECT_EQ(komunikaty->wpisy().back().tekst, zmieniono);
  }
  UstawKomunikaty(nullptr);
}

TEST(KreatorDodajUsunMalzonka, OsobnoIZPowrotemNieRuszaDanychMalzonka) {
  Program p;
  p.zestaw->nOpcjaWspolnegoRozliczania = Liczba(2);
  p.zestaw->lPit37[1] = true;
  {
    KreatorDodajUsunMalzonka k(p.otoczenie());
    wybierz(k, 4);
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
  }
  EXPECT_EQ(p.zestaw->nSklada(), 3);
  EXPECT_EQ(p.zestaw->nOpcjaWspolnegoRozliczania, Liczba(2));
  p.zestaw->lPit36[2] = true;
  {
    KreatorDodajUsunMalzonka k(p.otoczenie());
    wybierz(k, 1);
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
  }
  EXPECT_EQ(p.zestaw->nSklada(), 1);
  EXPECT_TRUE(p.zestaw->lPit36[2]);

  // The mode already in force: no warning, no change.
  p.wywolania.clear();
  KreatorDodajUsunMalzonka k(p.otoczenie());
  wybierz(k, 1);
  EXPECT_EQ(k.oKrok().id(), "Koniec");
  EXPECT_EQ(k.oKrok().linie(), (std::vector<std::string>{"Nie dokonano zmian."}));
  EXPECT_TRUE(p.wywolania.empty());
}

// Figures move from a PIT-37 into a joint PIT-36, never from a PIT-36 into a PIT-37 nor from two
// returns of one person into one column: so for a joint PIT-36 whose spouse has a PIT-37 of her
// own made separate, and for spouses filing separately, he with a PIT-36 and a PIT-37, made
// joint, the last page says so and "Zakończ" changes nothing.
// The two changes the wizard refuses say why and what to do instead, each sentence whole on its
// line, and change nothing: a
// joint PIT-36 made separate while the spouse holds a PIT-37 of her own (the wizard merges no
// two returns), and a person with both a PIT-36 and a PIT-37 (one person files one of them).
TEST(KreatorDodajUsunMalzonka, MieszaneZeznaniaNieZmieniajaSposobu) {
  struct Przypadek {
    int sklada, tryb;
    std::vector<std::string> linie;
  };
  const std::vector<Przypadek> przypadki{
      {2,
       4,
       {"Nie dokonano zmian.",
        "Małżonek ma w zestawieniu własne zeznanie PIT-37. Kwoty z jego/jej kolumny wspólnego PIT-36 musiałyby trafić do "
        "tego zeznania, a kreator nie łączy kwot dwóch zeznań, więc sposób rozliczania nie zostanie zmieniony.",
        "Odłącz zeznanie PIT-37 małżonka przyciskiem „Odłącz formularz” (jego kwoty przepisz wcześniej do kolumny "
        "małżonka wspólnego PIT-36) i uruchom ten kreator ponownie."}},
      {3,
       2,
       {"Nie dokonano zmian.",
        "Podatnik ma w zestawieniu zeznania PIT-36 i PIT-37, a jedna osoba składa za rok jedno zeznanie według skali, "
        "PIT-36 albo PIT-37, więc sposób rozliczania nie zostanie zmieniony.",
        "Odłącz zbędne zeznanie przyciskiem „Odłącz formularz” (jego kwoty przepisz wcześniej do zeznania, które "
        "zostaje) i uruchom ten kreator ponownie."}}};
  for (const Przypadek& c : przypadki) {
    Program p;
    p.zestaw->UstawSklada(c.sklada);
    p.zestaw->lPit36[1] = true;
    if (c.sklada == 3) p.zestaw->lPit37[1] = true;
    (c.sklada == 2 ? p.zestaw->lPit37 : p.zestaw->lPit36)[2] = true;
    KreatorDodajUsunMalzonka k(p.otoczenie());
    wybierz(k, c.tryb);
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.oKrok().id(), "Koniec");
    EXPECT_EQ(k.oKrok().linie(), c.linie);
    ASSERT_TRUE(k.Dalej());
    EXPECT_TRUE(k.zamkniety());
    EXPECT_EQ(p.zestaw->nSklada(), c.sklada);
    EXPECT_TRUE(p.wywolania.empty());
  }
}

TEST(KreatorDodajUsunMalzonka, BezZestawuNieOtwieraSie) {
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [] { return static_cast<FormularzZestawienie*>(nullptr); };
  EXPECT_FALSE(KreatorDodajUsunMalzonka(o).otwarty());
  EXPECT_EQ(KreatorDodajUsunMalzonka::typSposobuRozliczania(7), "Małżeństwo osobno");
}

}  // namespace
}  // namespace qv
