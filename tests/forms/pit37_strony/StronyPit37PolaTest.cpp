// The fields the page makers create: who may edit them (the taxpayer's always, the spouse's
// only in a joint return, computed ones never), their particular settings, and the income
// table made and drawn from any start for either person.
#include <gtest/gtest.h>

#include <string>

#include "SrodowiskoStronPit37.h"
#include "forms/pit37/strony/StronyPit37.h"

namespace qv::test {
namespace {

// One character per slot: T always editable, S editable only in a joint return, F never.
std::string Tabela(char wejscie) {
  std::string t = "TTFFTTTTFTTTFFTTTTTFFTTTTTFFTTFTFFFFF";
  for (char& c : t)
    if (c == 'T') c = wejscie;
  return t;
}

std::string Powtorz(const std::string& s, int n) {
  std::string w;
  for (int i = 0; i < n; ++i) w += s;
  return w;
}

class PolaStron : public StronyPit37Test {};

TEST_F(PolaStron, EdytowalnoscWedlugSposobuRozliczenia) {
  const std::string kEdycja[] = {
      "TTTSSSFFFTTTTTFFFFTT" + std::string(12, 'T') + std::string(12, 'S'),
      Powtorz("TS", 8) + "FF" + Tabela('T'),
      Tabela('S') + "TSFFFFFFFTTFFFF",
      "FFFTSFFFFTTTTTFFFFFFTTTTTTT",
      "TTTTT",
  };
  for (bool wspolne : {false, true})
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE("page " + std::to_string(n) + (wspolne ? ", joint" : ""));
      auto strona = ZrobStronePit37(n, wspolne);
      const std::string& oczekiwane = kEdycja[n - 1];
      ASSERT_EQ(strona->ilPole(), static_cast<int>(oczekiwane.size()));
      for (int i = 1; i <= strona->ilPole(); ++i) {
        const char c = oczekiwane[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(strona->Pole(i)->editable, c == 'T' || (c == 'S' && wspolne)) << "slot " << i;
      }
    }
}

TEST_F(PolaStron, UstawieniaSzczegolne) {
  for (bool wspolne : {false, true}) {
    SCOPED_TRACE(wspolne ? "joint" : "one person");
    auto s1 = ZrobStronePit37(1, wspolne);
    for (int i = 1; i <= 44; ++i) EXPECT_EQ(s1->Pole(i)->tresc, i == 11 ? "1" : "") << "slot " << i;
    EXPECT_EQ(s1->Pole(7)->kolorTla.rgb, (std::array<int, 3>{191, 191, 191}));
    EXPECT_TRUE(s1->Pole(9)->pola);
    EXPECT_EQ(s1->Pole(1)->aNiepotrzebneSkreslic,
              (std::vector<std::string>{"1. ", "Identyfikator podatkowy NIP", " / ", "numer PESEL",
                                        " podatnika (skreśl ten, którego nie wskazujesz)"}));
    EXPECT_EQ(s1->Pole(23)->dl, 8);  // the date kind fixes its length

    auto s3 = ZrobStronePit37(3, wspolne);
    EXPECT_EQ(s3->Pole(38)->sumator, 1);
    EXPECT_EQ(s3->Pole(39)->sumator, wspolne ? 1 : 0);
    for (int i = 38; i <= 52; ++i) EXPECT_EQ(s3->Pole(i)->zerowpis, i == 46) << "slot " << i;
    EXPECT_EQ(s3->Pole(47)->typ, TypPola::Tekst);

    auto s4 = ZrobStronePit37(4, wspolne);
    const std::string zero = "FTTTXFFTTFFFFFFFFFFFFFFFFFF";  // X: only in a joint return
    for (int i = 1; i <= 27; ++i) {
      const char c = zero[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(s4->Pole(i)->zerowpis, c == 'T' || (c == 'X' && wspolne)) << "slot " << i;
    }
    EXPECT_EQ(s4->Pole(5)->pozwalajWpisacPustePole, wspolne);
    EXPECT_TRUE(s4->Pole(4)->pozwalajWpisacPustePole);
    EXPECT_TRUE(s4->Pole(8)->pozwalajWpisacPustePole);
    EXPECT_EQ(s4->Pole(19)->tresc, "-1");
    EXPECT_EQ(s4->Pole(20)->tresc, "-1");
    EXPECT_EQ(s4->Pole(19)->dl, 2);
    EXPECT_EQ(s4->Pole(20)->dl, 3);
    EXPECT_EQ(s4->Pole(25)->dl, 3);
    for (int i : {21, 24, 26, 27}) EXPECT_EQ(s4->Pole(i)->dl, 160) << "slot " << i;
    for (int i : {15, 16, 17, 18}) EXPECT_EQ(s4->Pole(i)->dl, 100) << "slot " << i;
    EXPECT_TRUE(static_cast<bool>(s4->Pole(11)->bWykonaj));  // the KRS field opens the OPP wizard
  }
}

TEST_F(PolaStron, BlokiStronWywolujaIchFunkcje) {
  for (int n = 1; n <= 5; ++n) {
    auto s = ZrobStronePit37(n, false);
    EXPECT_TRUE(static_cast<bool>(s->Tlo)) << n;
    EXPECT_TRUE(static_cast<bool>(s->Zmiana)) << n;
    // Only the pages with an income table install the per-field hook.
    EXPECT_EQ(static_cast<bool>(s->NaZmianePola), n == 2 || n == 3) << n;
  }
}

TEST_F(PolaStron, TabelaDochodowOdDowolnegoMiejsca) {
  // From any start: 37 boxes and fields, 1150 lower; only the heading depends on the person.
  for (int kto : {1, 2, 0}) {
    SCOPED_TRACE("person " + std::to_string(kto));
    Formularz f(60, 2100, 2950, 2100, 2950);
    PlotnoNagrywane plotno("strona");
    f.X = f.Y = 0;
    f.oPSForm = &plotno;
    int nPoz = 10, nPole = 3;
    double yRys = 2000, yPol = 2000;
    RYSUJPIT37_SEKCJAD(f, kto, nPoz, yRys);
    ZROBPIT37_SEKCJAD(f, kto, true, nPole, yPol);
    EXPECT_EQ(nPoz, 47);
    EXPECT_EQ(nPole, 40);
    EXPECT_EQ(yRys, 850);
    EXPECT_EQ(yPol, 850);
    EXPECT_EQ(f.Pole(2), nullptr);
    EXPECT_EQ(f.Pole(40), nullptr);
    const std::string log = plotno.tekstLogu();
    const bool podatnik = kto == 1;
    EXPECT_EQ(log.find("\"E.1. Dochody/straty podatnika\"") != std::string::npos, podatnik);
    EXPECT_EQ(log.find("\"E.2. Dochody/straty małżonka\"") != std::string::npos, !podatnik);
    // Row 1's sub-row names its own boxes (the 6th and 7th of the part).
    EXPECT_NE(log.find("\"W poz.15 wpisz przychody, do których w\""), std::string::npos);
    EXPECT_NE(log.find("\"poz.16 stosujesz 50% koszty uzyskania\""), std::string::npos);
    EXPECT_NE(log.find("\"ustawy, a w poz. 26 koszty uzyskania\""), std::string::npos);
  }
}

TEST_F(PolaStron, TabeleDochodowObuOsobNaSwoichStronach) {
  auto s2 = ZrobStronePit37(2, false);
  auto s3 = ZrobStronePit37(3, false);
  // E.1: positions 52 to 88 at page 2 slots 19 to 55; E.2 the same 1105 higher at slots 1 to 37.
  EXPECT_EQ(s2->Pole(19)->pos, (ParaFormy{700, 1390}));
  EXPECT_EQ(s2->Pole(19)->_pos, (ParaFormy{690, 1350}));
  EXPECT_EQ(s2->Pole(55)->pos, (ParaFormy{1700, 485}));
  EXPECT_EQ(s3->Pole(1)->pos, (ParaFormy{700, 2495}));
  EXPECT_EQ(s3->Pole(37)->pos, (ParaFormy{1700, 1590}));
  for (int k = 0; k < 37; ++k) {
    const CPole& e1 = *s2->Pole(19 + k);
    const CPole& e2 = *s3->Pole(1 + k);
    EXPECT_EQ(e2.pos, (ParaFormy{e1.pos.x, e1.pos.y + 1105})) << k;
    EXPECT_EQ(e2._size, e1._size) << k;
    // Column f (x 1700) holds whole złoty, the others amounts with grosze; none has a bound.
    EXPECT_EQ(e1.typ, e1.pos.x == 1700 ? TypPola::Calkowita : TypPola::Kwota) << k;
    EXPECT_EQ(e1.sumator, 0) << k;
    EXPECT_TRUE(e1.tresc.empty()) << k;
    if (e1.typ == TypPola::Kwota) {
      EXPECT_EQ(e1.dl, 100) << k;
      EXPECT_FALSE(e1.zakres && !e1.zakres->ujemna()) << k;
    }
  }
}

}  // namespace
}  // namespace qv::test
