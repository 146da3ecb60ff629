// The income-tax scale read from the year table ROK, with the rules that changed inside 2019
// and 2022, the fallbacks to the previous year and the middle-class relief.

#include <gtest/gtest.h>

#include "lib/basics/PodatekDochodowy.h"
#include "platform/core/BladWykonania.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::literaly;
using namespace qv::testy;
using qv::Liczba;
using qv::Wartosc;
using P = PodatekDochodowy;

struct WierszRoku {
  int rok, ilosc;
  Liczba p1, p2, p3, r1, r2, r3, r4;
  int rup2;
  Liczba kw, ulga;
};

class PodatekTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    std::vector<WierszRoku> lata = {
        // The 2025 scale as the accounting product keeps it.
        {2025, -1, 120000, 0, 0, 12, 32, 0, 0, 0, 0, 30000},
        {2022, -1, 120000, 0, 0, 17, 32, 0, 0, 0, 0, 30000},
        {2021, -1, 85528, 0, 0, 17, 32, 0, 0, 0, 525.12_d, 8000},
        {2019, -1, 85528, 0, 0, 18, 32, 0, 0, 0, 556.02_d, 3091},
        // Made-up years: three bands, and a reducing amount that twelve months cannot split.
        {2010, 0, 10000, 20000, 0, 10, 20, 30, 0, 0, 101, 0},
        // Four bands, no reducing amount in band 2.
        {2011, 1, 10000, 20000, 30000, 10, 20, 30, 40, 1, 500, 0},
    };
    std::vector<std::vector<Wartosc>> wiersze;
    for (const auto& w : lata)
      wiersze.push_back({Wartosc(w.rok), Wartosc(w.ilosc), Wartosc(w.p1), Wartosc(w.p2), Wartosc(w.p3), Wartosc(w.r1),
                         Wartosc(w.r2), Wartosc(w.r3), Wartosc(w.r4), Wartosc(0), Wartosc(w.rup2), Wartosc(0), Wartosc(0),
                         Wartosc(w.kw), Wartosc(w.ulga)});
    ZbudujTabele(rok() / "ROK.dbf",
                 {N("ROK_KS", 4), N("ILOSC_PR", 2), N("PROG_POD1", 12, 2), N("PROG_POD2", 12, 2), N("PROG_POD3", 12, 2),
                  N("STAWKA1", 6, 2), N("STAWKA2", 6, 2), N("STAWKA3", 6, 2), N("STAWKA4", 6, 2), N("PROG_RUP1", 1),
                  N("PROG_RUP2", 1), N("PROG_RUP3", 1), N("PROG_RUP4", 1), N("KW_ZM_POD", 10, 2), N("ULGA_POD", 10, 2)},
                 wiersze);
    qv::DaneHosta().czyOdliczacKwoteWolna = true;
  }
};

TEST_F(PodatekTest, SkalaRoku2025ZTabeli) {
  EXPECT_EQ(8400.00_d, P::obliczPodatek(100000, 2025, 12));
  EXPECT_EQ(20400.00_d, P::obliczPodatek(150000, 2025, 12));
  EXPECT_EQ(8400.00_d, P::obliczPodatek(100000));  // the host's year and month
  EXPECT_EQ(0, P::obliczPodatek(20000, 2025, 12));  // the reducing amount exceeds the tax
  EXPECT_EQ(0, P::obliczPodatek(100000, 2030, 12));  // no row
  qv::DaneHosta().czyOdliczacKwoteWolna = false;
  EXPECT_EQ(12000.00_d, P::obliczPodatek(100000, 2025, 12));
  EXPECT_EQ(0, qv::WYBRANYOBSZAR());
}

TEST_F(PodatekTest, ProgiSaOstre) {
  // At the threshold of band 2 the income is in band 2, where this row deducts nothing.
  EXPECT_EQ(499.90_d, P::obliczPodatek(9999, 2011, 12));   // 999.90 - 500
  EXPECT_EQ(1000.00_d, P::obliczPodatek(10000, 2011, 12));
  EXPECT_EQ((StawkaPodatku{32, true}), P::stawkaPodatku(120000, 2025, 12));
  EXPECT_EQ((StawkaPodatku{12, true}), P::stawkaPodatku(119999.99_d, 2025, 12));
  EXPECT_EQ((StawkaPodatku{20, false}), P::stawkaPodatku(10000, 2011, 12));
  // Band 4 never deducts from 2017 on: 1000 + 2000 + 3000 + 4000.
  EXPECT_EQ(10000.00_d, P::obliczPodatek(40000, 2011, 12));
}

TEST_F(PodatekTest, StawkiZmienianeWCiaguRoku) {
  // 2019: 17.75% from September in the tax, 17% from October in the rate.
  EXPECT_EQ(8326.70_d, P::obliczPodatek(50000, 2019, 9));   // 8875.00 - 548.30
  EXPECT_EQ(8443.98_d, P::obliczPodatek(50000, 2019, 8));   // 9000.00 - 556.02
  EXPECT_EQ(Liczba(17), P::stawkaPodatku(50000, 2019, 10).stawka);
  EXPECT_EQ(Liczba(18), P::stawkaPodatku(50000, 2019, 9).stawka);
  // 2022: 12% from June in the tax, from July in the rate.
  EXPECT_EQ(8400.00_d, P::obliczPodatek(100000, 2022, 6));
  EXPECT_EQ(11900.00_d, P::obliczPodatek(100000, 2022, 5));
  EXPECT_EQ(Liczba(12), P::stawkaPodatku(100000, 2022, 7).stawka);
  EXPECT_EQ(Liczba(17), P::stawkaPodatku(100000, 2022, 6).stawka);
  EXPECT_EQ(Liczba(12), P::stawkiPodatku(0, 1000, 2022, 7).front().stawka);
  EXPECT_EQ(Liczba(17), P::stawkiPodatku(0, 1000, 2022, 6).front().stawka);
}

TEST_F(PodatekTest, RokBezWierszaBierzeGrudzienPoprzedniego) {
  EXPECT_EQ((StawkaPodatku{17, true}), P::stawkaPodatku(50000, 2020, 5));
  EXPECT_EQ((StawkaPodatku{0, true}), P::stawkaPodatku(50000, 2020, 12));
  EXPECT_EQ((std::vector<CzescDochodu>{{0, 1000, 17, true}}), P::stawkiPodatku(0, 1000, 2020, 5));
  EXPECT_EQ((std::vector<CzescDochodu>{{0, 1000, 0, true}}), P::stawkiPodatku(0, 1000, 2020, 12));
}

TEST_F(PodatekTest, PodzialPrzedzialuNaProgi) {
  EXPECT_EQ((std::vector<CzescDochodu>{{5000, 10000, 10, true}, {10000, 20000, 20, true}, {20000, 25000, 30, true}}),
            P::stawkiPodatku(5000, 25000, 2010, 12));
  // A range that starts at a threshold has no piece in the band below it.
  EXPECT_EQ((std::vector<CzescDochodu>{{120000, 150000, 32, true}}), P::stawkiPodatku(120000, 150000, 2025, 12));
  EXPECT_EQ((std::vector<CzescDochodu>{{100000, 120000, 12, true}, {120000, 150000, 32, true}}),
            P::stawkiPodatku(100000, 150000, 2025, 12));
}

TEST_F(PodatekTest, KwotaZmniejszajacaIUlgaMiesieczna) {
  EXPECT_EQ(3600.00_d, P::obliczKwoteZmniejszajacaPodatek(2025, 30000, 12));
  EXPECT_EQ(556.02_d, P::obliczKwoteZmniejszajacaPodatek(2018, 3091, 18));
  EXPECT_EQ(548.30_d, P::obliczKwoteZmniejszajacaPodatek(2019, 3091, 17.75_d));
  EXPECT_EQ(525.12_d, P::obliczKwoteZmniejszajacaPodatek(2020, 1, 99));
  EXPECT_EQ(525.12_d, P::obliczKwoteZmniejszajacaPodatek(2021, 30000, 12));
  EXPECT_EQ(300.00_d, P::ulgaPodatkowa(2025, 1));  // 3600 computed from the tax-free amount
  EXPECT_EQ(43.76_d, P::ulgaPodatkowa(2021, 1));
  EXPECT_EQ(8.41_d, P::ulgaPodatkowa(2010, 1));    // 8.42 × 12 would exceed 101.00
  EXPECT_EQ(300.00_d, P::ulgaPodatkowa(2024, 3));  // no row: the built-in default rows
  EXPECT_EQ(0, P::ulgaPodatkowa(2030, 5));         // neither this year nor the one before
}

TEST_F(PodatekTest, UlgaDlaKlasySredniej) {
  struct Przypadek {
    Liczba przychod, roczna;
  };
  for (auto [a, w] : std::vector<Przypadek>{{68411.99_d, 0}, {68412, 23.07_d}, {80000, 4576.47_d}, {102588, 13452.23_d},
                                            {120000, 5935.29_d}, {133692, 15.52_d}, {133692.01_d, 0}})
    EXPECT_EQ(w, P::ulgaDlaKlasySredniej(a)) << a.tekst();
  for (auto [a, w] : std::vector<Przypadek>{{5700, 0}, {7000, 512.35_d}, {8549, 1121.02_d}, {8550, 1121.50_d},
                                            {10000, 494.59_d}, {11141.01_d, 0}})
    EXPECT_EQ(w, P::ulgaDlaKlasySredniejZaliczkaMiesieczna(a)) << a.tekst();
  EXPECT_EQ(1900.00_d, P::obliczPodatekLiniowy(10000));
}

TEST_F(PodatekTest, StawkaPrzywracaObszarIBrakZmiennejHostaToBlad) {
  int moj = qv::OTWORZZBIOR("ROK");
  P::stawkaPodatku(1000, 2025, 12);
  EXPECT_EQ(moj, qv::WYBRANYOBSZAR());
  qv::DaneHosta().czyOdliczacKwoteWolna.reset();
  EXPECT_THROW(P::obliczPodatek(1000, 2025, 12), qv::BladWykonania);
  EXPECT_EQ(moj, qv::WYBRANYOBSZAR());
}

}  // namespace
}  // namespace vivevodo
