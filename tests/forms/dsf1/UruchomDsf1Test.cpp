// Opening DSF-1 on the form window (with a stand-in tab bar): which filer's form comes up, the
// pages filled from the data, the form opened again by its type, and the printing check.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SrodowiskoDsf1.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/other/dsf1/ModulDsf1.h"
#include "forms/other/dsf1/strony/UruchomDsf1.h"
#include "forms/set/OfertyModulow.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

class UruchomDsf1Test : public Dsf1Test {
 protected:
  void SetUp() override {
    Dsf1Test::SetUp();
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
  }
  CPole& Pole1(int n) { return *STRONY().F(1)->Pole(n); }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(UruchomDsf1Test, KazdyMalzonekWidziSwojaDeklaracje) {
  Zestaw(2, true);
  ASSERT_TRUE(UruchomDsf1(1));
  EXPECT_EQ(STAN().KtoSklada(), 1);
  EXPECT_EQ(STAN().TypFormularza(), 23);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Dsf1(2));
  EXPECT_EQ(zakladki->wywolania, std::vector<std::string>{"DSF-1 2"});
  ASSERT_EQ(STRONY().Filosc(), 2);
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormSzary, Kolor::rgb(217, 217, 217));
  // The pages hold the spouse's data, the identifier box shows her PESEL.
  EXPECT_EQ(Pole1(12).tresc, "Ewa");
  EXPECT_EQ(Pole1(1).tresc, "1");
  EXPECT_EQ(Pole1(2).typ, TypPola::Ukryty);
  EXPECT_EQ(Pole1(3).typ, TypPola::Pesel);
  EXPECT_EQ(Pole1(3).tresc, "85030512345");
  EXPECT_EQ(Pole1(6).tresc, "2026");
  EXPECT_EQ(Pole1(8).tresc, "1");

  // The taxpayer's own, through the open block of his form data (printing the set).
  Dsf1(1).Uruchom();
  EXPECT_EQ(STAN().KtoSklada(), 0);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Dsf1(1));
  EXPECT_EQ(zakladki->wywolania, (std::vector<std::string>{"DSF-1 2", "usun", "DSF-1 2"}));
  EXPECT_EQ(Pole1(2).typ, TypPola::Nip);
  EXPECT_EQ(Pole1(2).tresc, "5260250274");

  // Opened again by its type, as after a save: the same filer's DSF-1.
  OKNO().ZamknijOkno();
  OKNO().UruchomFormularzAktualny();
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Dsf1(1));
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(UruchomDsf1Test, EdycjaNaStronieLiczyDanine) {
  Zestaw(1);
  ASSERT_TRUE(UruchomDsf1(0));
  Pole1(23).tresc = "1500000";
  STRONY().F(1)->Zmiana(1, 23, false);
  Pole1(24).tresc = "20000";
  STRONY().F(1)->Zmiana(1, 24, false);
  Pole1(29).tresc = "1000";
  STRONY().F(1)->Zmiana(1, 29, false);
  EXPECT_EQ(Pole1(26).tresc, "1480000.00");
  EXPECT_EQ(Pole1(27).tresc, "480000.00");
  EXPECT_EQ(Pole1(28).tresc, "19200.00");
  EXPECT_EQ(Pole1(30).tresc, "18200.00");
  EXPECT_EQ(Dsf1().Pole(27), "18200.00");
  // A page change without a field recomputes nothing.
  Dsf1().T(27, "0");
  STRONY().F(1)->Zmiana(1, 0, false);
  STRONY().F(2)->Zmiana(2, 0, false);
  EXPECT_EQ(Dsf1().Pole(27), "0");
}

TEST_F(UruchomDsf1Test, BezDeklaracjiLubZestawuNicNieJestOtwarte) {
  EXPECT_FALSE(UruchomDsf1(0));  // the set is still being set up
  EXPECT_TRUE(zakladki->wywolania.empty());
  Zestaw(2);
  EXPECT_FALSE(UruchomDsf1(1));  // the spouse files no DSF-1
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
  EXPECT_FALSE(STAN().JestFormularz());
  EXPECT_EQ(STRONY().Filosc(), 0);
}

TEST_F(UruchomDsf1Test, SprawdzenieIdentyfikatoraPrzedWydrukiem) {
  Zestaw(1);
  ASSERT_TRUE(UruchomDsf1(0));
  auto sprawdz = [] {
    std::string nazwa;
    std::vector<PozycjaSprawdzenia> lista;
    SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
    EXPECT_EQ(nazwa, "DSF-1");
    std::vector<std::string> puste;
    for (const auto& p : lista) {
      EXPECT_FALSE(p.poprawna);
      puste.push_back(p.tekst);
    }
    return puste;
  };
  EXPECT_TRUE(sprawdz().empty());
  Pole1(2).tresc = "  ";
  Pole1(3).tresc = "";
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
  Pole1(3).tresc = "85030512345";
  EXPECT_TRUE(sprawdz().empty());
}

// Its one offer is the set's notice of a DSF-1 due and missing.
TEST(ModulDsf1, WierszKompletnyBezSumatorowZOfertaUwag) {
  const ModulFormularza m = ModulDsf1();
  EXPECT_TRUE(m.Braki().empty());
  EXPECT_FALSE(m.ZarejestrujSumatory);
  const OfertaDsf1* o = std::any_cast<OfertaDsf1>(&m.oferta);
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o->UwagiOBrakuDsf1, nullptr);
  EXPECT_EQ(m.nStron, 2);
  ASSERT_EQ(m.eDeklaracje.size(), 1u);
  EXPECT_EQ(m.eDeklaracje[0].nazwa, "EDeklaracjaDsf1");
  EXPECT_TRUE(m.eDeklaracje[0].calyDokument);
}

}  // namespace
}  // namespace qv::test
