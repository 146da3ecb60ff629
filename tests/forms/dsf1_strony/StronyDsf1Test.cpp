// The two DSF-1 pages as the form opens them: the position boxes carry the page's position
// numbers in drawing order, every field is the one page-bound entry of the data model that
// names its slot and lies inside the box drawn for its position, the fields' settings, and the
// identifier box following its choice on a change of page 1.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/other/dsf1/strony/StronyDsf1.h"
#include "forms/other/dsf1/strony/UruchomDsf1.h"
#include "tests/forms/dsf1/SrodowiskoDsf1.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 && pos.y >= r.y1 && pos.x + size.x <= r.x2 && pos.y + size.y <= r.y2;
}

class StronyDsf1Test : public Dsf1Test {
 protected:
  void SetUp() override {
    Dsf1Test::SetUp();
    auto& s = SRODOWISKOFORMULARZY();
    s.FormSzary = Kolor::rgb(217, 217, 217);
    s.FormCiemny = Kolor::rgb(191, 191, 191);
  }
};

TEST_F(StronyDsf1Test, RamkiPolaIPozycjeZgodne) {
  FormularzDane fd(nullptr, 1, std::string(kKodDsf1));
  auto strona = ZrobStroneDsf1(1);
  ASSERT_EQ(strona->ilPole(), 31);
  PlotnoNagrywane plotno("strona");
  RysujWJednostkachFormy(*strona, plotno);
  // The identifier's box takes its caption from its choice field, position 3's label stands in
  // the office's dark box with position 2's.
  std::vector<int> numery, oczekiwane{2, 4};
  for (int p = 5; p <= 29; ++p) oczekiwane.push_back(p);
  std::map<int, Prostokat> ramkaPozycji;
  const std::vector<RamkaRysunku> ramki = RamkiRysunku(plotno);
  for (const RamkaRysunku& r : ramki)
    if (r.nr) {
      numery.push_back(*r.nr);
      ramkaPozycji.emplace(*r.nr, r.r);
    }
  EXPECT_EQ(numery, oczekiwane);
  EXPECT_NE(plotno.tekstLogu().find("ramka 1530,200 1930,240\n"), std::string::npos);  // page 1 of 2

  std::map<int, int> pozycjaPola;
  fd.DlaKazdegoPola([&](int poz, int, const FormularzDanePole& w) {
    if (w.nSumator != kPoleStrony) return;
    EXPECT_TRUE(pozycjaPola.emplace(w.nPole, poz).second) << "slot " << w.nPole << " declared twice";
  });
  ASSERT_EQ(pozycjaPola.size(), 31u);
  for (int i = 1; i <= 31; ++i) {
    const CPole* p = strona->Pole(i);
    ASSERT_NE(p, nullptr) << "slot " << i;
    const int poz = pozycjaPola[i];
    const bool bezRamki = p->_size.x == 0 && p->_size.y == 0;
    const ParaFormy pos = bezRamki ? p->pos : p->_pos, size = bezRamki ? p->size : p->_size;
    const auto it = ramkaPozycji.find(poz == 3 ? 2 : poz);
    if (it == ramkaPozycji.end()) continue;  // the identifier: its box has no label of its own
    EXPECT_TRUE(Wewnatrz(pos, size, it->second)) << "slot " << i << " (position " << poz << ") outside its box";
  }
  // Position 28 has a box and no field.
  EXPECT_TRUE(ramkaPozycji.contains(28));
  for (const auto& [pole, poz] : pozycjaPola) EXPECT_NE(poz, 28);

  auto strona2 = ZrobStroneDsf1(2);
  EXPECT_EQ(strona2->ilPole(), 0);
  PlotnoNagrywane plotno2("strona");
  RysujWJednostkachFormy(*strona2, plotno2);
  EXPECT_TRUE(RamkiRysunku(plotno2).empty());
  EXPECT_NE(plotno2.tekstLogu().find("ramka 165,200 565,240\n"), std::string::npos);  // page 2 of 2
  for (const char* t : {"Objaśnienia", "Pouczenia", "Niepotrzebne skreślić."})
    EXPECT_NE(plotno2.tekstLogu().find(t), std::string::npos) << t;
  EXPECT_EQ(ZrobStroneDsf1(3), nullptr);
}

TEST_F(StronyDsf1Test, UstawieniaPol) {
  auto s = ZrobStroneDsf1(1);
  // T editable, F filled by the program only.
  const std::string edycja = "TTTFFFTTTTTTTTTTTTTTTTTTTFFFTFT";
  const std::map<int, TypPola> rodzaje{{1, TypPola::NiepotrzebneSkreslic}, {2, TypPola::Nip},
                                       {3, TypPola::Pesel},                 {4, TypPola::Przygotowany},
                                       {6, TypPola::Calkowita},             {7, TypPola::Tekst},
                                       {8, TypPola::Wybor},                 {9, TypPola::Ptaszek},
                                       {10, TypPola::Ptaszek},              {13, TypPola::DataDzienna},
                                       {22, TypPola::Tekst},                {23, TypPola::Kwota},
                                       {27, TypPola::Calkowita},            {28, TypPola::Kwota},
                                       {30, TypPola::Calkowita},            {31, TypPola::Tekst}};
  for (int i = 1; i <= 31; ++i) {
    const CPole& p = *s->Pole(i);
    EXPECT_EQ(p.editable, edycja[static_cast<std::size_t>(i - 1)] == 'T') << "slot " << i;
    EXPECT_EQ(p.sumator, 0) << "slot " << i;
    if (rodzaje.contains(i)) {
      EXPECT_EQ(p.typ, rodzaje.at(i)) << "slot " << i;
    }
  }
  EXPECT_EQ(s->Pole(1)->aNiepotrzebneSkreslic, (std::vector<std::string>{"1. ", "Identyfikator podatkowy NIP", " / ",
                                                                          "numer PESEL", " składającego 1)"}));
  for (int i : {4, 5}) EXPECT_EQ(s->Pole(i)->kolorTla.rgb, (std::array<int, 3>{191, 191, 191})) << i;
  EXPECT_TRUE(s->Pole(6)->pola);
  EXPECT_EQ(s->Pole(6)->dl, 4);
  EXPECT_TRUE(static_cast<bool>(s->Pole(7)->bWykonaj));  // the tax-office wizard
  EXPECT_EQ(s->Pole(8)->tresc, "1");
  EXPECT_EQ(s->Pole(8)->dl, 2);
  for (int i = 23; i <= 30; ++i) EXPECT_FALSE(s->Pole(i)->zakres && !s->Pole(i)->zakres->ujemna()) << i;
  EXPECT_EQ(s->Pole(31)->dl, 400);
  EXPECT_EQ(s->Pole(31)->_size, (ParaFormy{870, 120}));
}

TEST_F(StronyDsf1Test, WyborIdentyfikatoraNaZmianieStrony1) {
  Zestaw(1);
  auto zakladki = std::make_shared<ZakladkiNagrywane>();
  OKNO().TworzZakladki = [zakladki] { return zakladki; };
  ASSERT_TRUE(UruchomDsf1(0));
  StronaPol& f1 = *STRONY().F(1);
  EXPECT_EQ(f1.Pole(2)->typ, TypPola::Nip);
  EXPECT_EQ(f1.Pole(3)->typ, TypPola::Ukryty);
  // Any value other than 0 is the PESEL; the switch applies even with no field left.
  f1.Pole(1)->tresc = "7";
  f1.Zmiana(1, 0, false);
  EXPECT_EQ(f1.Pole(1)->tresc, "1");
  EXPECT_EQ(f1.Pole(2)->typ, TypPola::Ukryty);
  EXPECT_EQ(f1.Pole(3)->typ, TypPola::Pesel);
  EXPECT_EQ(Dsf1().Pole(1, 1), "0");  // field 0: nothing into the data
  f1.Zmiana(1, 1, false);
  EXPECT_EQ(Dsf1().Pole(1, 1), "1");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Identyfikator), "1");
  // The PESEL kept in the personal data gives the birth date when PESEL is chosen.
  EXPECT_EQ(f1.Pole(13)->tresc, "15071970");
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

}  // namespace
}  // namespace qv::test
