// The three PIT-38 pages as the form opens them: every field is the one page-bound entry of the
// data model that names its slot and lies inside the box drawn for its position, the boxes
// numbered in order; the launcher, the identifier switch, a page change recomputing the form
// and the other-income sheet writing its lines on closing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/StronyPit38.h"
#include "forms/pit38/strony/SumatorPit38.h"
#include "forms/pit38/strony/UruchomPit38.h"
#include "tests/forms/pit38/SrodowiskoPit38.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 && pos.y >= r.y1 && pos.x + size.x <= r.x2 && pos.y + size.y <= r.y2;
}

class StronyPit38Test : public Pit38Test {
 protected:
  void SetUp() override {
    Pit38Test::SetUp();
    auto& s = SRODOWISKOFORMULARZY();
    s.FormSzary = Kolor::rgb(217, 217, 217);
    s.FormCiemny = Kolor::rgb(191, 191, 191);
  }
  void Otworz() {
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    ASSERT_TRUE(UruchomPit38(0));
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(StronyPit38Test, PolaWRamkachSwoichPozycji) {
  FormularzDane fd(nullptr, 1, std::string(kKodPit38));
  struct Strona {
    int nr, pol, pierwsza, ostatnia;
  };
  for (const Strona& s : {Strona{1, 38, 1, 35}, Strona{2, 34, 36, 69}, Strona{3, 10, 70, 78}}) {
    SCOPED_TRACE(s.nr);
    auto strona = ZrobStronePit38(s.nr);
    ASSERT_EQ(strona->ilPole(), s.pol);
    PlotnoNagrywane plotno("strona");
    RysujWJednostkachFormy(*strona, plotno);
    std::vector<int> numery;
    std::map<int, Prostokat> ramki;
    for (const RamkaRysunku& r : RamkiRysunku(plotno))
      if (r.nr) {
        numery.push_back(*r.nr);
        ramki.emplace(*r.nr, r.r);
      }
    // Every position of the page has its box, in order (the identifier's caption is its
    // field's own, the document number and status are labels in the office's strip).
    std::vector<int> oczekiwane;
    for (int p = s.pierwsza; p <= s.ostatnia; ++p)
      if (p != 1 && p != 3) oczekiwane.push_back(p);
    EXPECT_EQ(numery, oczekiwane);

    std::map<int, int> pozycjaPola;
    fd.DlaKazdegoPola([&](int poz, int, const FormularzDanePole& w) {
      if (w.nSumator == kPoleStrony && w.nStrona == s.nr) pozycjaPola.emplace(w.nPole, poz);
    });
    ASSERT_EQ(static_cast<int>(pozycjaPola.size()), s.pol);
    for (int i = 1; i <= s.pol; ++i) {
      const CPole* p = strona->Pole(i);
      ASSERT_NE(p, nullptr) << "slot " << i;
      const auto it = ramki.find(pozycjaPola[i]);
      if (it == ramki.end()) continue;
      const bool bezRamki = p->_size.x == 0 && p->_size.y == 0;
      EXPECT_TRUE(Wewnatrz(bezRamki ? p->pos : p->_pos, bezRamki ? p->size : p->_size, it->second))
          << "slot " << i << " (position " << pozycjaPola[i] << ") outside its box";
    }
  }
  EXPECT_EQ(ZrobStronePit38(4), nullptr);
}

TEST_F(StronyPit38Test, UstawieniaPol) {
  auto s1 = ZrobStronePit38(1);
  // Filled by the program: the office's boxes, the year, the totals of C, the base, the tax and
  // the tax due.
  for (int i : {4, 5, 6, 29, 30, 31, 32, 34, 36, 38}) EXPECT_FALSE(s1->Pole(i)->editable) << i;
  for (int i : {23, 24, 25, 26, 27, 28, 33, 35, 37}) EXPECT_TRUE(s1->Pole(i)->editable) << i;
  EXPECT_EQ(s1->Pole(25)->sumator, kSumatorInnychPrzychodowPit38);
  EXPECT_EQ(s1->Pole(26)->sumator, kSumatorInnychPrzychodowPit38);
  EXPECT_EQ(s1->Pole(37)->sumator, 0);
  EXPECT_TRUE(s1->Pole(38)->zerowpis);
  EXPECT_EQ(s1->Pole(35)->typ, TypPola::Calkowita);
  auto s2 = ZrobStronePit38(2);
  for (int i : {4, 5, 6, 8, 10, 14, 16, 17}) EXPECT_FALSE(s2->Pole(i)->editable) << i;
  EXPECT_TRUE(s2->Pole(10)->zerowpis);
  EXPECT_TRUE(static_cast<bool>(s2->Pole(31)->bWykonaj));  // the organisation wizard
  auto s3 = ZrobStronePit38(3);
  EXPECT_FALSE(s3->Pole(3)->editable);
  EXPECT_EQ(s3->Pole(5)->dl, 3);
  EXPECT_EQ(s3->Pole(6)->_pos, (ParaFormy{425, 2038}));
}

TEST_F(StronyPit38Test, OtwarcieZmianaStronyIArkusz) {
  Zestaw(1);
  Otworz();
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit38());
  EXPECT_EQ(STAN().TypFormularza().value_or(0), kTypPit38);
  StronaPol& f1 = *STRONY().F(1);
  EXPECT_EQ(f1.Pole(2)->typ, TypPola::Nip);
  EXPECT_EQ(f1.Pole(11)->tresc, "Nowak");

  // The rate and the income typed on page 1: the tax follows.
  f1.Pole(35)->tresc = "19";
  f1.Zmiana(1, 35, false);
  f1.Pole(23)->tresc = "6000";
  f1.Zmiana(1, 23, false);
  EXPECT_EQ(Pit38().Pole(35), "1140.00");
  EXPECT_EQ(f1.Pole(38)->tresc, "1140.00");

  // The other-income sheet over field 25: its lines go into 22 and 23 only on closing.
  auto s = ZrobSumatorPit38(kSumatorInnychPrzychodowPit38, 1, 25);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->aktPole, 1);
  EXPECT_FALSE(s->Pole(3)->editable);
  EXPECT_FALSE(s->Pole(4)->editable);
  s->Pole(1)->tresc = "1000";
  s->Pole(5)->tresc = "500";
  s->Pole(2)->tresc = "200";
  ZmianaSumatoraPit38(*s, 1);
  EXPECT_EQ(Pit38().Pole(22), "0.00");
  Formularz& glowna = *dynamic_cast<Formularz*>(&f1);
  glowna.AktSum = true;
  EXPECT_EQ(ZamknijSumatorPit38(*s, 0), 25);
  EXPECT_FALSE(glowna.AktSum);
  EXPECT_EQ(Pit38().Pole(22), "1500.00");
  EXPECT_EQ(Pit38().Pole(23), "200.00");
  EXPECT_EQ(Pit38().Pole(28), "7300.00");
  EXPECT_EQ(ZrobSumatorPit38(kSumatorInnychPrzychodowPit38, 1, 26)->aktPole, 2);
  EXPECT_EQ(ZrobSumatorPit38(kSumatorPodatkuZagranicaPit38, 1, 37), nullptr);

  std::string nazwa;
  std::vector<PozycjaSprawdzenia> braki;
  SprawdzFormularzPit38(nazwa, braki);
  EXPECT_EQ(nazwa, "PIT-38");
  EXPECT_TRUE(braki.empty());
  f1.Pole(2)->tresc = "";
  f1.Pole(3)->tresc = "";
  SprawdzFormularzPit38(nazwa, braki);
  ASSERT_EQ(braki.size(), 1u);
  EXPECT_EQ(braki[0].tekst, "w poz.1");
}

}  // namespace
}  // namespace qv::test
