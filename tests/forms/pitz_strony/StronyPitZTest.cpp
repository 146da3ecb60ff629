// The pages of PIT/Z as the launcher opens them: every field bound to its position and lying in
// the box drawn with that position's number, an edit that recomputes the form, and what the
// opening makes read-only: the part not in force, and the revenue and costs PIT/B supplies. The
// golden renders of the pages are the layout check's (tests/forms/uklad).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <map>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/attachments/pitz/strony/UruchomPitZ.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pitz_strony";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 - 0.01 && pos.y >= r.y1 - 0.01 && pos.x + size.x <= r.x2 + 0.01 && pos.y + size.y <= r.y2 + 0.01;
}

std::vector<int> Od(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

class StronyPitZ : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
    ResetujStanPubliczny();
    poprzednie_ = UstawKomunikaty(komunikaty);
    ZarejestrujModulyProgramu();
    if (!RejestrModulow::Instancja().Znajdz("PIT36")) RejestrModulow::Instancja().Zarejestruj(ModulPit36());
    USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
    SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
    OKNO().SzerokoscPulpitu = 1024;
    auto& s = SRODOWISKOFORMULARZY();
    s.FormSzary = Kolor::rgb(217, 217, 217);
    s.FormCiemny = Kolor::rgb(191, 191, 191);
    s.FormKolor = Kolor::rgb(217, 217, 217);
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    z->UstawSklada(1);
    z->lPit36[1] = true;
    z->lPit36PitZ[1] = true;
    z->cRok = "2025";
    z->DaneOsobowe(1, DanaOsoby::NIP) = "5260250274";
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
    z->DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
    z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = "15031980";
  }
  void TearDown() override {
    ResetujStanPubliczny();
    z.reset();
    UstawKomunikaty(poprzednie_);
  }
  Formularz& F(int n) {
    auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
    if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
    return *f;
  }
  void Wpisz(int strona, int pole, const std::string& tekst) {
    F(strona).Pole(pole)->tresc = tekst;
    F(strona).Zmiana(strona, pole, false);
  }
  // The editable fields of page s, by number.
  std::vector<int> Edytowalne(int s) {
    std::vector<int> v;
    for (int n = 1; n <= F(s).ilPole(); ++n)
      if (F(s).Pole(n)->editable) v.push_back(n);
    return v;
  }
  // Every slot is its position's entry and lies in the box drawn with that position's number;
  // the boxes carry the numbers `numery` in drawing order.
  void PolaWRamkach(int s, int ilPol, const std::vector<int>& numery) {
    SCOPED_TRACE("page " + std::to_string(s));
    const FormularzDane& fd = *STAN().oAktywnyFormularzDane();
    Formularz& strona = F(s);
    ASSERT_EQ(strona.ilPole(), ilPol);
    PlotnoNagrywane plotno("strona");
    RysujWJednostkachFormy(strona, plotno);
    std::vector<int> narysowane;
    std::multimap<int, Prostokat> ramki;
    for (const RamkaRysunku& r : RamkiRysunku(plotno))
      if (r.nr) {
        narysowane.push_back(*r.nr);
        ramki.emplace(*r.nr, r.r);
      }
    EXPECT_EQ(narysowane, numery);
    int pol = 0;
    fd.DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& w) {
      if (w.nSumator != kPoleStrony || w.nStrona != s) return;
      ++pol;
      const CPole* p = strona.Pole(w.nPole);
      ASSERT_NE(p, nullptr) << "position " << poz << "." << sub;
      bool wRamce = false;
      for (auto [it, koniec] = ramki.equal_range(poz); it != koniec; ++it)
        wRamce = wRamce || Wewnatrz(p->_pos, p->_size, it->second);
      EXPECT_TRUE(wRamce) << "position " << poz << "." << sub << " (slot " << w.nPole << ") outside its box";
    });
    EXPECT_EQ(pol, strona.ilPole());
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<ZakladkiNagrywane> zakladki;
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

// Part B in force: both pages' fields in their boxes, page 2 read-only; an edit of the exempt
// revenue splits the typed total at once.
TEST_F(StronyPitZ, CzescBPolaWRamkachIStrona2TylkoDoOdczytu) {
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/Z");
  PolaWRamkach(1, kPolPitZ1, Od(1, 26));
  PolaWRamkach(2, kPolPitZ2, Od(27, 39));
  EXPECT_EQ(F(1).Pole(1)->tresc, "5260250274");
  EXPECT_EQ(F(1).Pole(2)->tresc, "2025");
  EXPECT_EQ(Edytowalne(1), (std::vector<int>{1, 3, 4, 5, 6, 7, 10, 11, 14, 15}));
  EXPECT_TRUE(Edytowalne(2).empty());
  Wpisz(1, 6, "1000");
  Wpisz(1, 14, "400");
  EXPECT_EQ(F(1).Pole(10)->tresc, "600.00");
  EXPECT_EQ(F(1).Pole(8)->tresc, "1000.00");
  EXPECT_EQ(F(1).Pole(22)->tresc, "1000.00");
}

// Part C in force (PIT-36 with the option of the addition, or any PIT/Z of PIT-36L): page 1
// keeps only the header and A; with PIT/B copies, their revenue and costs are not typed over.
TEST_F(StronyPitZ, CzescCIPitBBlokuja) {
  z->nPit36Opcja[1] = Liczba(1);
  z->nPit36PitB[1] = 1;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(Edytowalne(1), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(Edytowalne(2), (std::vector<int>{5, 6}));
  // A PIT/Z the set does not hold is not opened.
  EXPECT_FALSE(UruchomPitZ(1, 0));
  EXPECT_FALSE(UruchomPitZ(0, 1));
}

// In expert mode the opening takes nothing over from PIT/B and computes nothing: the pages show
// what the data hold.
TEST_F(StronyPitZ, TrybEksperta) {
  z->nPit36PitB[1] = 1;
  ASSERT_TRUE(z->StworzFormularze());
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PITZ"), std::nullopt, std::string("PIT36"));
  ASSERT_NE(fd, nullptr);
  fd->T(6, "5");
  fd->T(22, "7");
  z->UstawTrybEksperta(true);
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(F(1).Pole(6)->tresc, "5");
  EXPECT_EQ(F(1).Pole(22)->tresc, "7");
  EXPECT_EQ(F(1).Pole(3)->tresc, "Kowalski");
  z->UstawTrybEksperta(false);
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(F(1).Pole(6)->tresc, "0.00");
  EXPECT_EQ(F(1).Pole(22)->tresc, "0.00");
}

}  // namespace
}  // namespace qv::test
