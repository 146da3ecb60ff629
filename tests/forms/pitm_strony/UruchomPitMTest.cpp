// PIT/M and PIT/MIT on the form window: the launchers and the copy navigator, the page fields
// against the data's page-field numbers, what cannot be typed into, and a change carried from
// a field through the data and back into the computed fields.
#include <gtest/gtest.h>

#include "SrodowiskoPitB.h"
#include "forms/attachments/pitm/strony/UruchomPitM.h"
#include "forms/attachments/pitmit/strony/UruchomPitMIT.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

class UruchomPitMTest : public PitBTest {
 protected:
  void SetUp() override {
    PitBTest::SetUp();
    OKNO().TworzZakladki = [this] { return okno; };
  }
  qv::Formularz& F() { return *dynamic_cast<qv::Formularz*>(STRONY().F(1)); }
  CPole& P(int n) { return *F().Pole(n); }
  void Wpisz(int pole, const std::string& tekst) {
    P(pole).tresc = tekst;
    F().Zmiana(1, pole, false);
  }
  // Every sub-field of the data stands in the field of its number, and no field is left over.
  void PolaJakDane(const FormularzDane& fd, int pol) {
    std::vector<bool> uzyte(static_cast<std::size_t>(pol) + 1);
    for (int p = 1; p <= fd.LiczbaPozycji(); ++p)
      for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) {
        const FormularzDanePole* w = const_cast<FormularzDane&>(fd).Wpis(p, s);
        if (w->nSumator == kTylkoDane) continue;
        ASSERT_NE(F().Pole(w->nPole), nullptr) << p << "/" << s;
        uzyte[static_cast<std::size_t>(w->nPole)] = true;
      }
    for (int n = 1; n <= pol; ++n) EXPECT_TRUE(uzyte[static_cast<std::size_t>(n)]) << "pole " << n;
    EXPECT_EQ(F().Pole(pol + 1), nullptr);
  }
  std::shared_ptr<ZakladkiNagrywane> okno = std::make_shared<ZakladkiNagrywane>();
};

TEST_F(UruchomPitMTest, PitMMalzonkaIZmianaKwoty) {
  z->lPitM[2] = true;
  Zestaw(3, 0);
  ASSERT_TRUE(UruchomPitM(1));
  FormularzDane& m = Formularz(2, "PITM", std::nullopt, "");
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &m);
  EXPECT_EQ(STAN().TypFormularza(), 5);
  EXPECT_EQ(okno->tytul, "PIT/M");
  EXPECT_EQ(okno->liczba(), 1);
  PolaJakDane(m, 39);
  EXPECT_EQ(P(6).tresc, "Anna");
  // The year and every computed field are not typed into; the rows' entries are.
  for (int pole : {4, 10, 11, 15, 16, 18, 19, 20, 21, 24, 25, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39})
    EXPECT_FALSE(P(pole).editable) << pole;
  for (int pole : {5, 6, 7, 8, 9, 12, 13, 14, 17, 22, 23, 26, 27, 28, 31}) EXPECT_TRUE(P(pole).editable) << pole;
  // The B.2 total's revenue reaches down over the halves' line on screen.
  EXPECT_EQ(P(32)._pos.y, 835);
  EXPECT_EQ(P(32)._size.y, 130);
  Wpisz(13, "1000");
  Wpisz(17, "150.60");
  EXPECT_EQ(m.Pole(15), "151.00");
  EXPECT_EQ(P(38).tresc, m.Pole(36));
  EXPECT_EQ(m.Pole(36), "1000.00");
  // Printing asks nothing of PIT/M.
  std::string nazwa;
  std::vector<PozycjaSprawdzenia> lista;
  SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
  EXPECT_TRUE(lista.empty());
}

TEST_F(UruchomPitMTest, BezPitMNieOtwieraNic) {
  Zestaw(1, 0);
  EXPECT_FALSE(UruchomPitM(0));
  EXPECT_FALSE(STAN().JestFormularz());
}

TEST_F(UruchomPitMTest, PitMITPierwszaKopiaINawigator) {
  Zestaw(1, 0);
  ASSERT_TRUE(UruchomPitMIT(0, 0, 0));
  EXPECT_EQ(z->nPit36PitMIT[1], 1);
  EXPECT_EQ(STAN().TypFormularza(), 22);
  EXPECT_EQ(okno->tytul, "PIT/MIT");
  EXPECT_EQ(okno->kopia, (std::pair{0, 1}));
  PolaJakDane(Formularz(1, "PITMIT", 1, "PIT36"), 31);
  for (int pole : {4, 5}) EXPECT_FALSE(P(pole).editable) << pole;
  EXPECT_EQ(P(6).tresc, " 1");
  // The copy past the last adds one; the next of the index shown adds nothing.
  okno->nowy();
  EXPECT_EQ(z->nPit36PitMIT[1], 2);
  EXPECT_EQ(okno->kopia, (std::pair{1, 2}));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Formularz(1, "PITMIT", 2, "PIT36"));
  okno->poprzedni();
  EXPECT_EQ(okno->kopia, (std::pair{0, 2}));
  EXPECT_EQ(OKNO().Pamiec("PITMIT").ktorySklada[0], 0);
  okno->nastepny();
  EXPECT_EQ(z->nPit36PitMIT[1], 2);
  EXPECT_EQ(okno->kopia, (std::pair{1, 2}));
  // A block typed on copy 2 reaches its data.
  Wpisz(10, "Koparka");
  EXPECT_EQ(Formularz(1, "PITMIT", 2, "PIT36").Pole(9, 1), "Koparka");
}

// Opening copy 1 with the PESEL chosen takes the birth date from it into the set.
TEST_F(UruchomPitMTest, PitMITOtwarcieZPeselem) {
  z->nPit36PitMIT[1] = 1;
  Zestaw(1, 0);
  FormularzDane& k = Formularz(1, "PITMIT", 1, "PIT36");
  z->DaneOsobowe(1, DanaOsoby::Identyfikator) = "1";
  z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = "";
  ASSERT_TRUE(UruchomPitMIT(0, 0));
  EXPECT_EQ(k.Pole(8), "15031980");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "15031980");
}

}  // namespace
}  // namespace qv::test
