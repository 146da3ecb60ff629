// The PIT-36 detail sheets' data: summing lines into positions, the extra summing sheets
// switched, and the calculation entered again from inside itself (a summing sheet or an
// attachment's calculation calling the return back), which the engine's guard keeps out.
#include <gtest/gtest.h>

#include "SrodowiskoPit36.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/set/OfertyModulow.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

using namespace qv;
using namespace qv::literaly;
using qv::test::Pit36Test;

namespace {

TEST_F(Pit36Test, PodsumowanieLiniiWierszaDochodow) {
  Zestaw(2);
  FormularzDane& fd = Pit36();
  fd.TSub(77, 2, "1000");
  fd.TSub(77, 5, "500.25");
  fd.TSub(78, 2, "100");
  fd.TSub(139, 3, "70");  // the spouse's row 1, type 50
  PodsumujSumatorPit36(fd, 10);
  EXPECT_EQ(fd.W(77), 1500.25_d);
  EXPECT_EQ(fd.W(78), 100_d);
  EXPECT_EQ(fd.W(79), 1400.25_d);  // the form recomputed
  EXPECT_TRUE(fd.W(139).zero());
  PodsumujSumatorPit36(fd, 50);
  EXPECT_EQ(fd.W(139), 70_d);
  // Contributions: both persons' columns in a joint return, stored values counted too.
  fd.TSub(208, 2, "10");
  fd.TSub(208, 12, "5");
  fd.TSub(209, 4, "20");
  PodsumujSumatorPit36(fd, 3);
  EXPECT_EQ(fd.Pole(208), "15.00");
  EXPECT_EQ(fd.Pole(209), "20.00");
  // Flagged without a mode (the option switched): a position at 0 has its lines cleared.
  fd.T(209, "0");
  PodsumujSumatorPit36(fd, 3, std::nullopt, true);
  EXPECT_EQ(fd.Pole(209, 4), "0.00");
  EXPECT_EQ(fd.Pole(208), "15.00");
}

TEST_F(Pit36Test, PrzelaczenieDodatkowychSumatorowPrzenosiKwoteDoLinii1) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  fd.T(124, "5000");
  fd.TSub(125, 2, "30");
  fd.TSub(125, 3, "20");
  fd.T(125, "50");
  z->PrzelaczDodatkoweSumatory();
  EXPECT_EQ(fd.Pole(124, 2), "5000.00");
  for (int s = 3; s <= 11; ++s) EXPECT_EQ(fd.Pole(124, s), "0.00") << s;
  EXPECT_EQ(fd.Pole(124), "5000");
  // A position whose lines already add up to it is left alone.
  EXPECT_EQ(fd.Pole(125, 2), "30");
  EXPECT_EQ(fd.Pole(125, 3), "20");
}

// A stand-in PIT/ZG whose calculation calls the PIT-36 back (as PIT/ZG does with position 79)
// and whose art. 27 ust. 8 income the PIT-36 takes while it is computed: the PIT-36 computes
// its copy on the way, so the copy's call back comes while the PIT-36 is running.
struct PitZGTestowy {
  static inline int wywolania = 0;
  static inline int wejscia = 0;
  static Liczba Dochod(const FormularzZestawienie& z, int osoba) {
    FormularzDane* zg = z.ZnajdzFormularz(osoba, std::string("PITZG"), 1);
    if (zg) zg->Oblicz();
    return 4000_d;
  }
};

class PowrotPit36Test : public Pit36Test {
 protected:
  void SetUp() override {
    Pit36Test::SetUp();
    PitZGTestowy::wywolania = PitZGTestowy::wejscia = 0;
    ModulFormularza m = qv::test::WierszZastepczy("PITZG", [](FormularzDane& fd) {
      fd.UstalLiczbePol(30);
      for (int p = 1; p <= 30; ++p) fd.DodajPole(p, 1, p);
    });
    m.Oblicz = [](FormularzDane& zg, int, int, bool) {
      ++PitZGTestowy::wywolania;
      FormularzZestawienie* z = dynamic_cast<FormularzZestawienie*>(zg.Zestawienie());
      if (FormularzDane* pit36 = z->ZnajdzFormularz(1, std::string("PIT36"))) pit36->ObliczZ(79, 1, true);
    };
    OfertaPitZG o;
    o.KwotaDochodZArt27Ust8UstawyPitZG = &PitZGTestowy::Dochod;
    o.IlePitZG = [](const FormularzZestawienie& z, int osoba, int wybor) { return wybor == 1 ? z.nPitZG[osoba] : 0; };
    o.Kraje = [](const FormularzZestawienie&, int, int) { return std::vector<KwotyPitZG>{}; };
    o.ZrodlaPit36 = [](const FormularzZestawienie&, int) { return std::vector<ZrodlaPitZG>{}; };
    m.oferta = o;
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
    z->nPitZG[1] = 1;
    Zestaw(1);
    FormularzDane& fd = Pit36();
    // Count the PIT-36 calculations that really run.
    auto oblicz = fd.bOblicz;
    fd.bOblicz = [oblicz](FormularzDane& f, int p, int s, bool n) {
      ++PitZGTestowy::wejscia;
      oblicz(f, p, s, n);
    };
  }
};

TEST_F(PowrotPit36Test, WywolanieZwrotneZPitZGNieWchodziPonownie) {
  FormularzDane& fd = Pit36();
  fd.T(124, "100000");
  fd.Oblicz(124, 1);
  // The PIT-36 ran once; inside it the PIT/ZG copy was computed and its call back was left out.
  EXPECT_EQ(PitZGTestowy::wejscia, 1);
  EXPECT_EQ(PitZGTestowy::wywolania, 1);
  EXPECT_EQ(fd.W(293), 4000_d);
  EXPECT_EQ(fd.Pole(293, 2), "4000.00");
  EXPECT_FALSE(fd.Obliczany());

  // The set recomputed: the PIT/ZG's own calculation calls the PIT-36, which then runs.
  PitZGTestowy::wywolania = PitZGTestowy::wejscia = 0;
  z->ObliczWszystko(1);
  EXPECT_EQ(PitZGTestowy::wejscia, 2);  // its own turn, and the PIT/ZG's call
  EXPECT_EQ(fd.Pole(526), "1");
}

TEST_F(PowrotPit36Test, ZamkniecieSumatoraPrzeliczaZwrotPrzezStraz) {
  FormularzDane& fd = Pit36();
  fd.TSub(77, 2, "1000");
  PitZGTestowy::wejscia = 0;
  PodsumujSumatorPit36(fd, 10);
  EXPECT_EQ(PitZGTestowy::wejscia, 1);
  EXPECT_EQ(fd.W(79), 1000_d);
}

}  // namespace
