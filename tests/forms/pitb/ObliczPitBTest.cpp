// PIT/B: each copy's incomes and losses, the totals of copy 1 over the filer's copies, the
// identification shared with the set, and the totals PIT-36 takes over.
#include <gtest/gtest.h>

#include <array>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitb/oblicz/ObliczPitB.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"

namespace qv::test {
namespace {

struct Oczekiwane {
  int pozycja;
  const char* tekst;
};

void Sprawdz(const FormularzDane& fd, std::initializer_list<Oczekiwane> lista) {
  for (const Oczekiwane& o : lista) EXPECT_EQ(fd.Pole(o.pozycja), o.tekst) << "poz. " << o.pozycja;
}

// One copy, no partnership: B and the totals of D by the sign of revenue less costs.
TEST_F(PitBTest, JednaKopiaDochodStrataIRownosc) {
  Zestaw(1, 1);
  FormularzDane& b = PitB(1);
  struct {
    const char *przychod, *koszty;
    std::initializer_list<Oczekiwane> wynik;
  } przypadki[] = {
      {"100", "150",
       {{9, "0.00"}, {10, "50.00"}, {22, "100.00"}, {23, "150.00"}, {24, "0.00"}, {25, "50.00"}, {27, "50.00"},
        {28, "0.00"}, {29, "0.00"}, {30, "100.00"}, {31, "150.00"}, {32, "0.00"}, {33, "50.00"}}},
      {"1000.01", "999.99",
       {{9, "0.02"}, {10, "0.00"}, {24, "0.02"}, {25, "0.00"}, {29, "0.02"}, {32, "0.02"}, {33, "0.00"}}},
      {"80", "80", {{9, "0.00"}, {10, "0.00"}, {24, "0.00"}, {25, "0.00"}, {32, "0.00"}, {33, "0.00"}}},
  };
  for (const auto& p : przypadki) {
    b.T(7, p.przychod);
    b.T(8, p.koszty);
    b.Oblicz();
    SCOPED_TRACE(std::string(p.przychod) + " / " + p.koszty);
    Sprawdz(b, p.wynik);
  }
  // An empty second partnership adds nothing and shows zeros in its computed positions.
  for (int p = 18; p <= 21; ++p) EXPECT_EQ(b.Pole(p, 2), "0.00") << p;
  EXPECT_EQ(b.Pole(3), " 1");
}

// The income from qualified IP rights (PIT/IP position 21) reduces the loss and, past it, adds
// income; a PIT/IP removed leaves its last amount.
TEST_F(PitBTest, DochodZPitIPZmniejszaStrate) {
  z->lPit36PitIP[1] = true;
  Zestaw(1, 1);
  FormularzDane& b = PitB(1);
  Formularz(1, "PITIP", 1, "PIT36").T(21, "80");
  b.T(7, "100");
  b.T(8, "150");
  b.Oblicz();
  Sprawdz(b, {{26, "80.00"}, {27, "0.00"}, {28, "30.00"}, {29, "30.00"}, {32, "30.00"}, {33, "0.00"}});
  z->OdlaczFormularz(1, std::string("PITIP"), std::nullopt, std::string("PIT36"));
  b.Oblicz();
  EXPECT_EQ(b.Pole(26), "80.00");
}

// Three copies: copy 1 sums B and both partnership blocks of every copy; the others show
// zeros in D; PIT-36 takes the totals into its business row.
TEST_F(PitBTest, TrzyKopieSumujaSieWKopii1IZasilajaPit36) {
  Zestaw(1, 3);
  FormularzDane& b1 = PitB(1);
  FormularzDane& b2 = PitB(2);
  FormularzDane& b3 = PitB(3);
  b1.T(7, "100000");
  b1.T(8, "40000");
  b2.T(7, "10");
  b2.T(8, "30");
  b2.TSub(11, 1, "Alfa sp.j.");
  b2.TSub(15, 1, "50");
  b2.TSub(17, 1, "5");
  b3.TSub(14, 2, "90000");
  b3.TSub(15, 2, "30000");
  b3.TSub(16, 2, "120000");
  b3.TSub(17, 2, "40000");
  b2.Oblicz();
  b3.Oblicz();
  Sprawdz(b2, {{9, "0.00"}, {10, "20.00"}, {22, "0.00"}, {30, "0.00"}, {33, "0.00"}});
  EXPECT_EQ(b2.Pole(19, 1), "45.00");
  EXPECT_EQ(b2.Pole(21, 1), "0.00");
  EXPECT_EQ(b3.Pole(18, 2), "0.00");
  EXPECT_EQ(b3.Pole(20, 2), "30000.00");
  EXPECT_EQ(b3.Pole(21, 2), "10000.00");
  // Editing a later copy leaves copy 1 as it was until copy 1 is computed.
  EXPECT_EQ(b1.Pole(22), "");
  b1.Oblicz();
  // 100000 + 10 + 50 + 30000 and 40000 + 30 + 5 + 40000.
  Sprawdz(b1, {{22, "130060.00"}, {23, "80035.00"}, {24, "50025.00"}, {25, "0.00"}, {30, "130060.00"},
               {31, "80035.00"}, {32, "50025.00"}, {33, "0.00"}});
  const std::array<Liczba, 4> sumy = OFERTA<OfertaPitB>("PITB").Sumy(*z, 1, "PIT36");
  EXPECT_EQ(sumy, (std::array<Liczba, 4>{L("130060"), L("80035"), L("50025"), Liczba()}));
  // The copies of PIT-36L are another return's.
  EXPECT_EQ(OBLICZSUMYPITB(*z, 1, "PIT36L"), (std::array<Liczba, 4>{}));
  EXPECT_EQ(OBLICZSUMYPITB(*z, 2, "PIT36"), (std::array<Liczba, 4>{}));

  // PIT-36 recomputes copy 1 itself: a change in copy 3 reaches its business row. Income
  // 50025.00 + 1000.00 is the whole base: 51025 x 12 % - 3600 = 2523.00.
  b3.TSub(15, 2, "31000");
  z->ObliczWszystko(1);
  FormularzDane& p = Pit36();
  EXPECT_EQ(p.Pole(87), "131060.00");
  EXPECT_EQ(p.Pole(88), "80035.00");
  EXPECT_EQ(p.Pole(89), "51025.00");
  EXPECT_EQ(p.W(90), Liczba());
  EXPECT_EQ(p.W(295), L("51025"));
  EXPECT_EQ(p.W(296), L("2523"));
}

// The identification: an edit of one of its positions goes into the set, any other run takes
// the set's; expert mode leaves every computed position alone.
TEST_F(PitBTest, IdentyfikacjaZZestawieniemITrybEksperta) {
  Zestaw(1, 2);
  FormularzDane& b = PitB(2);
  b.Oblicz();
  Sprawdz(b, {{1, "5260250274"}, {2, "2025"}, {3, " 2"}, {4, "Kowalski"}, {5, "Jan"}, {6, "15031980"}});
  b.T(4, "Nowak");
  Wpisz(b, 5, "Janusz");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Imie), "Janusz");
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Zieliński";
  b.Oblicz();
  EXPECT_EQ(b.Pole(4), "Zieliński");

  b.T(7, "500");
  b.Oblicz();
  EXPECT_EQ(b.Pole(9), "500.00");
  z->UstawTrybEksperta(true);
  b.T(3, "");
  Wpisz(b, 7, "900");
  Sprawdz(b, {{3, ""}, {9, "500.00"}, {22, "0.00"}});
  Wpisz(b, 4, "Wiśniewski");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Wiśniewski");
}

TEST_F(PitBTest, NumerKopiiWDwochZnakach) {
  Zestaw(1, 12);
  for (auto [nr, tekst] : {std::pair{7, " 7"}, {12, "12"}}) {
    PitB(nr).Oblicz();
    EXPECT_EQ(PitB(nr).Pole(3), tekst);
  }
}

}  // namespace
}  // namespace qv::test
