// The PIT-38 data model and calculation: the positions, whole returns worked out by hand
// (rounding boundaries included), the 1.5 % request and its limit, the identification kept
// with the set, the year, the purpose and its ORD-ZU, expert mode and the rate checks.
#include <gtest/gtest.h>

#include <vector>

#include "SrodowiskoPit38.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/set/OfertyModulow.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {
namespace {

TEST_F(Pit38Test, PozycjeStronyIWpisyDanych) {
  Zestaw();
  FormularzDane& fd = Pit38();
  ASSERT_EQ(fd.LiczbaPozycji(), 78);
  // The screen entries: every position once in order on its page, 1 three times, 7 and 75 twice.
  int strona = 1, pole = 0;
  for (int p = 1; p <= 78; ++p) {
    if (p == 36 || p == 70) strona++, pole = 0;
    const int widoczne = p == 1 ? 3 : (p == 7 || p == 75) ? 2 : 1;
    for (int s = 1; s <= widoczne; ++s) {
      const FormularzDanePole* w = fd.Wpis(p, s);
      ASSERT_NE(w, nullptr) << p << "." << s;
      EXPECT_EQ(w->nStrona, strona) << p;
      EXPECT_EQ(w->nPole, ++pole) << p << "." << s;
      EXPECT_EQ(w->nSumator, kPoleStrony) << p;
      EXPECT_EQ(w->nIlMPPrzecinku, 2) << p;
    }
  }
  EXPECT_EQ(pole, 10);
  // The data-only entries follow and take the sub-indices the set file stores.
  struct Dalsze {
    int pozycja, od, ile, rodzaj;
  };
  for (const Dalsze& d : {Dalsze{6, 2, 9, kTylkoDane}, Dalsze{22, 2, 3, 2}, Dalsze{23, 2, 3, 2}, Dalsze{34, 2, 5, 1},
                          Dalsze{34, 7, 2, kTylkoDane}, Dalsze{36, 2, 2, kTylkoDane}, Dalsze{37, 2, 2, kTylkoDane},
                          Dalsze{46, 2, 2, 97}, Dalsze{47, 2, 12, 99},
                          Dalsze{67, 2, 1, kTylkoDane}}) {
    EXPECT_GE(fd.PoleLiczbaSub(d.pozycja), d.od + d.ile - 1) << d.pozycja;
    for (int s = d.od; s < d.od + d.ile; ++s) EXPECT_EQ(fd.Wpis(d.pozycja, s)->nSumator, d.rodzaj) << d.pozycja;
  }
  EXPECT_EQ(fd.PoleLiczbaSub(34), 8);
}

// One return typed in and computed whole; "" leaves a position empty.
struct Zeznanie {
  const char* nazwa;
  std::vector<std::pair<int, const char*>> wpisane;
  std::vector<std::pair<int, const char*>> oczekiwane;
};

TEST_F(Pit38Test, ZeznaniaLiczoneRecznie) {
  const Zeznanie przypadki[] = {
      {"a gain of 6 000 at 19 %",
       {{20, "10000"}, {21, "4000"}, {32, "19"}},
       {{26, "10000.00"}, {27, "4000.00"}, {28, "6000.00"}, {29, "0.00"}, {31, "6000.00"}, {33, "1140.00"},
        {35, "1140.00"}, {51, "1140.00"}, {52, "0.00"}}},
      {"base 1 000.49 rounds down", {{20, "1000.49"}, {32, "19"}}, {{31, "1000.00"}, {33, "190.00"}, {35, "190.00"}}},
      {"base 1 000.50 rounds up", {{20, "1000.50"}, {32, "19"}}, {{31, "1001.00"}, {33, "190.19"}, {35, "190.00"}}},
      // 1 200.60 - 200.10 is exactly 1 000.50: a half, rounded up.
      {"a half through the losses of past years",
       {{20, "1200.60"}, {30, "200.10"}, {32, "19"}},
       {{28, "1200.60"}, {31, "1001.00"}}},
      {"loss in row 1", {{20, "1000"}, {21, "1500"}, {32, "19"}},
       {{28, "0.00"}, {29, "500.00"}, {31, "0.00"}, {33, "0.00"}, {35, "0.00"}, {51, "0.00"}}},
      // The losses are kept as typed; only 3 000 of them is read.
      {"losses above the income", {{20, "3000"}, {30, "5000"}, {32, "19"}}, {{30, "5000"}, {31, "0.00"}, {33, "0.00"}}},
      {"12 345 at 19 %", {{20, "12345"}, {32, "19"}}, {{33, "2345.55"}, {35, "2346.00"}}},
      {"tax abroad 100", {{20, "12345"}, {32, "19"}, {34, "100"}}, {{33, "2345.55"}, {35, "2246.00"}}},
      {"tax abroad above the tax", {{20, "12345"}, {32, "19"}, {34, "3000"}}, {{35, "0.00"}, {51, "0.00"}}},
      // The exempt row is among rows 1 and 2 already: it is taken off them.
      {"exempt row 3 subtracted",
       {{20, "10000"}, {21, "4000"}, {24, "2000"}, {25, "500"}, {32, "19"}},
       {{26, "8000.00"}, {27, "3500.00"}, {28, "4500.00"}, {31, "4500.00"}, {33, "855.00"}}},
      // A new return's rate is 19 %; one the user emptied makes no tax (the document is held back).
      {"a new return's rate", {{20, "5000"}}, {{31, "5000.00"}, {32, "19"}, {33, "950.00"}, {35, "950.00"}}},
      {"an emptied rate gives no tax", {{20, "5000"}, {32, ""}}, {{31, "5000.00"}, {33, "0.00"}, {35, "0.00"}}},
      {"virtual currencies",
       {{36, "5000"}, {37, "1000"}, {38, "500.40"}, {42, "19"}},
       {{39, "3499.60"}, {40, "0.00"}, {41, "3500.00"}, {43, "665.00"}, {45, "665.00"}, {51, "665.00"}}},
      {"virtual currencies' costs not deducted", {{36, "1000"}, {37, "1500"}, {42, "19"}},
       {{39, "0.00"}, {40, "500.00"}, {41, "0.00"}, {45, "0.00"}}},
      {"dividends abroad 1 000, 150 withheld", {{47, "190"}, {48, "150"}},
       {{49, "40.00"}, {51, "40.00"}}},
      // 48 is read as 19.00 through its limit.
      {"dividends abroad 100, 50 withheld", {{47, "19"}, {48, "50"}}, {{48, "50"}, {49, "0.00"}, {51, "0.00"}}},
      {"lump sum not collected, 49 groszy", {{46, "12.49"}}, {{46, "12.00"}, {51, "12.00"}}},
      {"lump sum not collected, 50 groszy", {{46, "12.50"}}, {{46, "13.00"}, {51, "13.00"}}},
      {"advances above the taxes",
       {{20, "1000"}, {32, "19"}, {46, "10"}, {50, "300"}},
       {{35, "190.00"}, {51, "0.00"}, {52, "100.00"}}},
      {"all taxes add up",
       {{20, "1000"}, {32, "19"}, {36, "1000"}, {42, "19"}, {46, "5"}, {47, "38"}, {48, "8"}, {50, "100"}},
       {{35, "190.00"}, {45, "190.00"}, {49, "30.00"}, {51, "315.00"}, {52, "0.00"}}},
      {"monthly lump sums rewritten", {{53, "12"}, {64, "7.5"}}, {{53, "12.00"}, {64, "7.50"}}},
  };
  for (const Zeznanie& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NoweZestawienie();
    Zestaw();
    FormularzDane& fd = Pit38();
    for (auto [poz, w] : p.wpisane) fd.T(poz, w);
    fd.Oblicz();
    for (auto [poz, w] : p.oczekiwane) EXPECT_EQ(fd.Pole(poz), w) << "poz. " << poz;
  }
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(Pit38Test, OgraniczeniaCzytane) {
  Zestaw();
  FormularzDane& fd = Pit38();
  fd.T(20, "3000");
  fd.T(30, "5000");
  fd.T(47, "19");
  fd.T(48, "50");
  fd.Oblicz();
  EXPECT_EQ(fd.W(30), Liczba(3000));
  EXPECT_EQ(fd.W(48), Liczba(19));
}

TEST_F(Pit38Test, InnePrzychodySumaLiniiArkusza) {
  Zestaw();
  FormularzDane& fd = Pit38();
  fd.TSub(22, 2, "1000");
  fd.TSub(22, 4, "500");
  fd.TSub(23, 2, "300");
  // What the sheet wrote into the PIT/ZG line is replaced by the PIT/ZG amounts: none here.
  fd.TSub(23, 3, "999");
  fd.T(22, "77");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(22), "1500.00");
  EXPECT_EQ(fd.Pole(23), "300.00");
  EXPECT_EQ(fd.Pole(22, 3), "0.00");
  EXPECT_EQ(fd.Pole(23, 3), "0.00");
  EXPECT_EQ(fd.Pole(28), "1200.00");
  EXPECT_EQ(fd.Pole(72), "0");
  fd.TSub(22, 2, "-2000");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(22), "0.00");
}

TEST_F(Pit38Test, WniosekOJednymProcencie) {
  Zestaw();
  FormularzDane& fd = Pit38();
  fd.T(32, "19");
  // 6 494.74 x 19 % = 1 234.00; 1.5 % of it is 18.51, rounded down to 18.50.
  fd.T(20, "6494.74");
  fd.Oblicz();
  ASSERT_EQ(fd.Pole(35), "1234.00");
  EXPECT_EQ(fd.Pole(67), "0.00") << "no KRS, no amount";

  fd.T(66, "0012 345");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(66), "0000012345");
  EXPECT_EQ(fd.Pole(67), "18.50");

  struct Wniosek {
    const char* wpisane;
    Liczba czytane;
  };
  for (const Wniosek& w : {Wniosek{"50", Liczba::z("18.5")}, Wniosek{"10", Liczba(10)},
                           Wniosek{"10.05", Liczba(10)}, Wniosek{"", Liczba::z("18.5")}}) {
    SCOPED_TRACE(w.wpisane);
    fd.TSub(67, 2, w.wpisane);
    fd.Oblicz(67);
    EXPECT_EQ(fd.W(67), w.czytane);
  }
  // The cap follows the tax even after the request was cleared: 2 000 x 1.5 % = 30.00.
  fd.TSub(67, 2, "50");
  fd.Oblicz(67);
  EXPECT_EQ(fd.W(67), Liczba::z("18.5"));
  fd.TSub(67, 2, "");
  fd.Oblicz(67);
  fd.T(20, "10526.32");
  fd.Oblicz(20);
  ASSERT_EQ(fd.Pole(35), "2000.00");
  EXPECT_EQ(fd.W(67), Liczba(30));

  fd.T(66, "000");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(66), "0000000000");
  fd.T(66, "");
  fd.TSub(67, 2, "20");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(67), "0.00");
}

// The amount typed on screen is taken from the field just left, not from its limited text.
TEST_F(Pit38Test, KwotaWpisanaNaEkranie) {
  Zestaw();
  FormularzDane& fd = Pit38();
  fd.T(32, "19");
  fd.T(20, "6494.74");
  fd.T(66, "12345");
  fd.Oblicz();
  STAN().UstawAktywnyFormularzDane(&fd);
  FormularzDane::PoleNaEkranie pole;
  pole.pozycja = 67;
  pole.sub = 1;
  pole.tresc = " 12.34 ";
  pole.poptresc = "18.50";
  fd.UstawEdytowanePole(pole);
  fd.T(67, "12.34");
  fd.Oblicz(67);
  fd.UstawEdytowanePole(std::nullopt);
  EXPECT_EQ(fd.Pole(67, 2), "12.34");
  EXPECT_EQ(fd.Pole(67), "12.30");
  STAN().UstawAktywnyFormularzDane(nullptr);
}

TEST_F(Pit38Test, DaneOsoboweIRok) {
  Zestaw(1);
  FormularzDane& fd = Pit38();
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(1, 2), "5260250274");
  EXPECT_EQ(fd.Pole(4), "2025");
  EXPECT_EQ(fd.Pole(5), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
  EXPECT_EQ(fd.Pole(8), "Nowak");
  EXPECT_EQ(fd.Pole(19), "02-566");
  EXPECT_EQ(fd.Pole(6), "1");

  // A change of the surname goes into the set.
  Wpisz(8, "Kowalski");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Kowalski");

  // The year only shows the set's, in expert mode too.
  z->UstawTrybEksperta(true);
  Wpisz(4, "2019");
  EXPECT_EQ(z->cRok, "2025");
  EXPECT_EQ(Pole(4), "2025");
  Wpisz(8, "Nowak");
  EXPECT_EQ(z->cRok, "2025");
  z->UstawTrybEksperta(false);
}

TEST_F(Pit38Test, MalzonekSkladaWlasneZeznanie) {
  Zestaw(2, true);
  FormularzDane& fd = Pit38(2);
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(9), "Ewa");
  EXPECT_EQ(fd.Pole(1, 3), "85030512345");
  // In a joint return the office is the taxpayer's.
  EXPECT_EQ(fd.Pole(5), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
}

TEST_F(Pit38Test, CelZlozeniaIOrdZu) {
  Zestaw();
  Wpisz(6, "7");
  EXPECT_EQ(Pole(6), "1");
  EXPECT_EQ(OrdZu(), nullptr);
  Wpisz(6, "2");
  EXPECT_EQ(Pole(6), "2");
  EXPECT_NE(OrdZu(), nullptr);
  Wpisz(6, "1");
  EXPECT_EQ(OrdZu(), nullptr);
}

TEST_F(Pit38Test, TrybEksperta) {
  Zestaw();
  FormularzDane& fd = Pit38();
  fd.T(20, "1000");
  fd.T(32, "19");
  z->UstawTrybEksperta(true);
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(28), "");
  EXPECT_EQ(fd.Pole(72), "");
  EXPECT_EQ(fd.Pole(8), "Nowak");
  z->UstawTrybEksperta(false);
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(28), "1000.00");
}

TEST_F(Pit38Test, StawkiPodatku) {
  Zestaw();
  FormularzDane& fd = Pit38();
  // A new return starts at the one rate of art. 30b: 2 000 of income is taxed 380.
  EXPECT_EQ(fd.Pole(32), "19");
  EXPECT_EQ(fd.Pole(42), "19");
  fd.T(20, "2000");
  fd.T(36, "500");
  fd.Oblicz();
  EXPECT_EQ(fd.W(33), Liczba(380));
  EXPECT_EQ(fd.W(43), Liczba(95));
  EXPECT_TRUE(BrakiStawekPit38(fd).empty());
  // Rates emptied (a stored return's own): no tax, and the document is held back.
  fd.T(32, "");
  fd.T(42, "");
  fd.Oblicz();
  EXPECT_EQ(fd.W(35), Liczba());
  const std::vector<std::string> braki = BrakiStawekPit38(fd);
  ASSERT_EQ(braki.size(), 2u);
  EXPECT_NE(braki[0].find("poz. 32"), std::string::npos);
  EXPECT_NE(braki[1].find("poz. 42"), std::string::npos);
  fd.T(32, "19");
  fd.T(42, "23");
  fd.Oblicz();
  ASSERT_EQ(BrakiStawekPit38(fd).size(), 1u);
  EXPECT_NE(BrakiStawekPit38(fd)[0].find("wyższa niż 19%"), std::string::npos);
  fd.T(42, "15");
  EXPECT_TRUE(BrakiStawekPit38(fd).empty());
  // Without income an empty rate keeps nothing back.
  NoweZestawienie();
  Zestaw();
  Pit38().T(32, "");
  Pit38().Oblicz();
  EXPECT_TRUE(BrakiStawekPit38(Pit38()).empty());

  // Typed on screen above 19 %, it is told at once.
  STAN().UstawAktywnyFormularzDane(&Pit38());
  Wpisz(32, "25");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_NE(komunikaty->wpisy()[0].tekst.find("Stawka podatku wynosi 19%"), std::string::npos);
  // Emptied on screen while no income is taxed: nothing to tell; the income typed then makes
  // a tax of 0, and that is told; a further change that leaves the base as it was is not.
  const std::string brak = "Nie podano stawki podatku w poz. 32. Stawka podatku wynosi 19%.";
  Wpisz(32, "");
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);
  Wpisz(20, "2000");
  ASSERT_EQ(komunikaty->wpisy().size(), 2u);
  EXPECT_EQ(komunikaty->wpisy()[1].tekst.rfind(brak, 0), 0u) << komunikaty->wpisy()[1].tekst;
  Wpisz(50, "10");
  EXPECT_EQ(komunikaty->wpisy().size(), 2u);
  // The rate emptied again with the income there is told at once.
  Wpisz(32, "19");
  Wpisz(32, "");
  ASSERT_EQ(komunikaty->wpisy().size(), 3u);
  EXPECT_EQ(komunikaty->wpisy()[2].tekst.rfind(brak, 0), 0u);
  STAN().UstawAktywnyFormularzDane(nullptr);
}

// PIT/ZG's amounts come only through its row: the revenue and costs abroad into the sheet's
// PIT/ZG line, the copies of PIT-38 counted; without the row, nothing.
TEST_F(Pit38Test, KwotyPitZGPrzezWierszModulu) {
  Zestaw();
  RejestrModulow& r = RejestrModulow::Instancja();
  ModulFormularza zg = qv::test::WierszZastepczy("PITZG");
  zg.Inicjalizuj = [](FormularzDane& fd) { fd.UstalLiczbePol(0); };
  OfertaPitZG oferta;
  oferta.PobierzPrzychodIKosztyIPodatekZPitZG = [](const FormularzZestawienie&, int osoba, std::string_view kod) {
    return osoba == 1 && kod == "PIT38" ? KwotyPitZG{Liczba(2000), Liczba(500), Liczba(300)} : KwotyPitZG{};
  };
  oferta.IlePitZG = [](const FormularzZestawienie&, int osoba, int wybor) { return osoba == 1 && wybor == 3 ? 2 : 0; };
  oferta.WalutyWirtualne = [](const FormularzZestawienie&, int) { return KwotyPitZG{}; };
  // The same amounts as two countries, for the credit.
  oferta.Kraje = [](const FormularzZestawienie&, int osoba, int wybor) {
    return osoba == 1 && wybor == 3 ? std::vector<KwotyPitZG>{{Liczba(1200), Liczba(300), Liczba(200)},
                                                              {Liczba(800), Liczba(200), Liczba(100)}}
                                    : std::vector<KwotyPitZG>{};
  };
  zg.oferta = oferta;
  r.Zarejestruj(std::move(zg));

  FormularzDane& fd = Pit38();
  fd.TSub(22, 2, "1000");
  fd.T(32, "19");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(22, 3), "2000.00");
  EXPECT_EQ(fd.Pole(23, 3), "500.00");
  EXPECT_EQ(fd.Pole(22), "3000.00");
  EXPECT_EQ(fd.Pole(23), "500.00");
  EXPECT_EQ(fd.Pole(28), "2500.00");
  // The credit is the copies', country by country: tax 2 500 x 19 % = 475; the first country
  // 900 of income, limit 475 x 900 / 2 500 = 171 below the 200 paid; the second 600, limit
  // 114 above the 100 paid: 171 + 100 = 271, 35 = 475 - 271 = 204.
  EXPECT_EQ(fd.Pole(34), "271.00");
  EXPECT_EQ(fd.Pole(35), "204.00");
  EXPECT_EQ(fd.Pole(72), "2");

  r.Wyrejestruj("PITZG");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(22, 3), "0.00");
  EXPECT_EQ(fd.Pole(22), "1000.00");
  EXPECT_EQ(fd.Pole(72), "0");
}

}  // namespace
}  // namespace qv::test
