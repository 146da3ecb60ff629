// The four foreign-income sheets as the user meets them on the returns that attach them (their
// stand-ins): where each opens and where its cursor stands, its recompute after every field
// left, what it stores into the return at once, and its closing, which recomputes the return.
// The cases are the sheets' own, worked out by hand.
#include <gtest/gtest.h>

#include "SrodowiskoZagranica.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "platform/core/Hak.h"

namespace qv::test {
namespace {

using Zamkniecie = std::tuple<int, int, int>;

// The sheet's lower edge on the page, in form units.
double Dol(const Sumator& s) { return s.YY * s.pY / s.wY; }
double Lewa(const Sumator& s) { return s.XX * s.pX / s.wX; }
std::string Widoczne(const Sumator& s, int k) { return s.Pole(k)->trescwidoczna(); }

class PitX2Test : public ZagranicaTest {};

TEST_F(PitX2Test, OtwarcieZPodatkuIZOdliczenia) {
  Otworz("PIT36L");
  Sumator& a = OtworzArkusz(2);
  EXPECT_EQ(a.TypSum, 99);
  EXPECT_EQ(a.ilPole(), 12);
  EXPECT_EQ(a.aktPole, 1);
  EXPECT_NEAR(Dol(a), 2480 - 320, 1e-6);
  EXPECT_NEAR(Lewa(a), 50, 1e-6);
  EXPECT_NEAR(a.wXX * a.pX / a.wX, 1880, 1e-6);
  Zamknij();
  // From the credit: the cursor in the tax paid abroad on the limited part of pkt 1-3.
  Sumator& b = OtworzArkusz(3);
  EXPECT_EQ(b.aktPole, 5);
  EXPECT_NEAR(Dol(b), 2480 - 240, 1e-6);
  for (int k : {4, 7}) EXPECT_FALSE(b.Pole(k)->editable) << k;
  EXPECT_EQ(b.Pole(1)->typ, TypPola::Kwota7);
}

TEST_F(PitX2Test, CzesciPrzychoduILimity) {
  Otworz("PIT36L");
  Sumator& a = OtworzArkusz(2);
  Wpisz(1, "1000");
  // The limited part above the revenue reads as the revenue.
  Wpisz(3, "1200");
  EXPECT_EQ(Widoczne(a, 3), "1000.00");
  EXPECT_EQ(a.Pole(3)->tresc, "1200.00");  // what was typed stays
  EXPECT_EQ(Widoczne(a, 9), "0.00");
  EXPECT_EQ(Widoczne(a, 4), "190.00");
  EXPECT_EQ(a.Pole(5)->ograniczenie, "1000.00");
  // The unlimited part typed: the limited part follows.
  Wpisz(9, "300");
  EXPECT_EQ(Widoczne(a, 3), "700.00");
  EXPECT_EQ(Widoczne(a, 4), "133.00");
  // Line B's revenue changes only its own unlimited part.
  Wpisz(6, "100");
  Wpisz(2, "500");
  EXPECT_EQ(Widoczne(a, 11), "400.00");
  EXPECT_EQ(Widoczne(a, 3), "700.00");
  EXPECT_EQ(Widoczne(a, 9), "300.00");
}

TEST_F(PitX2Test, ZapisDoZeznaniaIZamkniecie) {
  Otworz("PIT36L");
  OtworzArkusz(2);
  Wpisz(1, "1000");
  Wpisz(3, "700");
  Wpisz(5, "200");
  // Stored as soon as a field is left: 19 % of the revenue, the tax abroad up to 19 % of the
  // limited part.
  EXPECT_EQ(Dane().Pole(140), "190.00");
  EXPECT_EQ(Dane().Pole(141), "133.00");
  EXPECT_EQ(Dane().Pole(140, 2), "1000.00");
  EXPECT_EQ(Dane().Pole(140, 6), "200.00");
  // The tax paid on the unlimited parts enters neither result.
  Wpisz(10, "55");
  EXPECT_EQ(Dane().Pole(141), "133.00");
  Wpisz(2, "500");
  EXPECT_EQ(Dane().Pole(140), "285.00");
  EXPECT_TRUE(zamkniecia.empty());
  Zamknij();
  EXPECT_EQ(zamkniecia, (std::vector<Zamkniecie>{{12, 1, 1}}));
  EXPECT_EQ(Arkusz(), nullptr);
  // The return recomputed: 285 - 133 in whole złoty, and shown on its page.
  EXPECT_EQ(Dane().Pole(142), "152.00");
  EXPECT_EQ(F(1).Pole(4)->tresc, "152.00");
  EXPECT_EQ(F(1).aktPole, 2);

  // Reopened: the lines come back from the data.
  Sumator& b = OtworzArkusz(2);
  EXPECT_EQ(b.Pole(1)->tresc, "1000.00");
  EXPECT_EQ(b.Pole(10)->tresc, "55.00");
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(PitX2Test, OtwarcieBezWpisywaniaZapisujeAPoleBezZmianyNie) {
  Otworz("PIT36L");
  Dane().TSub(140, 2, "2000.00");
  Dane().TSub(140, 4, "2000.00");
  Dane().TSub(140, 6, "500.00");
  Sumator& a = OtworzArkusz(2);
  // Leaving a field unchanged neither recomputes nor stores.
  Dane().T(140, "1.00");
  Zaznacz(a, 1, 1);
  Odznacz(a, 1, 1);
  EXPECT_EQ(Dane().Pole(140), "1.00");
  Zamknij();
  EXPECT_EQ(Dane().Pole(140), "380.00");
  EXPECT_EQ(Dane().Pole(141), "380.00");
  EXPECT_EQ(Dane().Pole(142), "0.00");
  EXPECT_EQ(zamkniecia.size(), 1u);
}

TEST_F(PitX2Test, PodatekZPkt1do3ZaokraglanyWGore) {
  // 19 % of 1 000.01 is 190.0019: up to 190.01 on line A, to the nearest grosz (190.00) on B.
  Otworz("PIT36L");
  OtworzArkusz(2);
  Wpisz(1, "1000.01");
  EXPECT_EQ(Dane().Pole(140), "190.01");
  Wpisz(1, "0");
  Wpisz(2, "1000.01");
  EXPECT_EQ(Dane().Pole(140), "190.00");
}

TEST_F(PitX2Test, Pit36KolumnyPodatnikaIMalzonka) {
  Otworz("PIT36");
  // The spouse's tax (424, field 4): the cursor in the revenue of pkt 1-3.
  Sumator& a = OtworzArkusz(4);
  EXPECT_EQ(a.aktPole, 1);
  Wpisz(1, "1000");
  EXPECT_EQ(Dane().Pole(424), "190.00");
  EXPECT_EQ(Dane().Pole(423), "");
  Zamknij();
  EXPECT_EQ(Dane().Pole(428), "190.00");
  // The taxpayer's credit (425, field 5): position 423, the cursor in the tax paid abroad.
  Sumator& b = OtworzArkusz(5);
  EXPECT_EQ(b.aktPole, 5);
  EXPECT_EQ(b.Pole(1)->tresc, "");
  Wpisz(1, "2000");
  Wpisz(3, "1000");
  Wpisz(5, "100");
  EXPECT_EQ(Dane().Pole(423), "380.00");
  EXPECT_EQ(Dane().Pole(425), "100.00");
  Zamknij();
  EXPECT_EQ(Dane().Pole(427), "280.00");
  EXPECT_EQ(zamkniecia, (std::vector<Zamkniecie>{{1, 1, 1}, {1, 1, 1}}));
}

TEST_F(PitX2Test, BezRejestracjiZeznaniaArkuszSieNieOtwiera) {
  Otworz("PIT36L");
  ZarejestrujSumatoryZagraniczne(12, {});
  Zaznacz(F(1), 2, 1);
  OKNO().Klawisz(klawisz::Enter);
  EXPECT_EQ(Arkusz(), nullptr);
  EXPECT_FALSE(F(1).AktSum);
}

class PitX1Test : public ZagranicaTest {};

TEST_F(PitX1Test, SumaPodatkuWGroszachIZlotowkach) {
  Otworz("PIT36L");
  Sumator& a = OtworzArkusz(1);
  EXPECT_EQ(a.ilPole(), 2);
  EXPECT_EQ(a.aktPole, 1);
  EXPECT_NEAR(Dol(a), 2540 - 80, 1e-6);
  EXPECT_NEAR(Lewa(a), 570, 1e-6);
  Wpisz(1, "123.45");
  Wpisz(2, "67.89");
  EXPECT_EQ(Dane().Pole(139), "191.45");
  Zamknij();
  EXPECT_EQ(zamkniecia, (std::vector<Zamkniecie>{{12, 1, 1}}));
  OtworzArkusz(1);
  Wpisz(1, "0");
  Wpisz(2, "0");
  EXPECT_EQ(Dane().Pole(139), "0.00");
}

TEST_F(PitX1Test, Pit36KazdaKolumnaSwojaPozycja) {
  Otworz("PIT36");
  OtworzArkusz(2);
  Wpisz(1, "10");
  EXPECT_EQ(Dane().Pole(422), "10.00");
  EXPECT_EQ(Dane().Pole(421), "");
  Zamknij();
  OtworzArkusz(1);
  Wpisz(2, "10.50");
  EXPECT_EQ(Dane().Pole(421), "11.00");
}

class PitX2_98Test : public ZagranicaTest {};

TEST_F(PitX2_98Test, CzesciPrzychoduILimit) {
  Otworz("PIT38");
  Sumator& a = OtworzArkusz(2);
  EXPECT_EQ(a.ilPole(), 6);
  EXPECT_EQ(a.aktPole, 4);
  EXPECT_NEAR(Dol(a), 495, 1e-6);
  Wpisz(1, "1000");
  Wpisz(2, "1200");
  EXPECT_EQ(Widoczne(a, 2), "1000.00");
  EXPECT_EQ(Widoczne(a, 5), "0.00");
  EXPECT_EQ(Widoczne(a, 3), "190.00");
  Wpisz(5, "300");
  EXPECT_EQ(Widoczne(a, 2), "700.00");
  EXPECT_EQ(Widoczne(a, 3), "133.00");
  // The total lowered: the unlimited part follows, the limited part keeps what it holds.
  Wpisz(1, "800");
  EXPECT_EQ(Widoczne(a, 5), "100.00");
  EXPECT_EQ(Widoczne(a, 2), "700.00");
  Zamknij();
  EXPECT_EQ(zamkniecia, (std::vector<Zamkniecie>{{13, 1, 29}}));
  // From the field numbered 33: the cursor in the tax paid on the unlimited part.
  EXPECT_EQ(OtworzArkusz(33).aktPole, 6);
}

TEST_F(PitX2_98Test, OdliczeniaOdPodatku) {
  Otworz("PIT38");
  // The tax paid abroad comes from the return's PIT/ZG copies (250 zł), not typed.
  Dane().T(33, "100.00");
  Sumator& a = OtworzArkusz(2);
  EXPECT_FALSE(a.Pole(4)->editable);
  Wpisz(1, "1000");
  Wpisz(5, "300");
  EXPECT_EQ(Widoczne(a, 4), "250.00");
  EXPECT_EQ(Dane().Pole(34), "133.00");
  EXPECT_EQ(Dane().Pole(35), "0.00");
  EXPECT_EQ(Dane().Pole(36), "0.00");
  EXPECT_EQ(Dane().Pole(37), "33.00");
  // Opening again stores again, against the tax as it stands now.
  Dane().T(33, "1000.40");
  Zamknij();
  OtworzArkusz(2);
  EXPECT_EQ(Dane().Pole(36), "867.00");
  EXPECT_EQ(Dane().Pole(37), "0.00");
  EXPECT_EQ(Dane().Pole(34, 5), "250.00");
}

TEST_F(PitX2_98Test, ZeznanieBezMiejscaNaWynikiOdmawia) {
  // This year's PIT-38 keeps five inputs on position 34: the sheet does not run on it and
  // writes nothing.
  pit38JakWTymRoku = true;
  Otworz("PIT38");
  Dane().T(35, "77");
  Zaznacz(F(1), 2, 1);
  EXPECT_THROW(OKNO().Klawisz(klawisz::Enter), BladWewnetrzny);
  EXPECT_EQ(Arkusz(), nullptr);
  EXPECT_EQ(Dane().Pole(35), "77");
  EXPECT_EQ(Dane().Pole(34), "");
}

class DochodZagranicaTest : public ZagranicaTest {};

TEST_F(DochodZagranicaTest, PrzychodMinusKoszt) {
  Otworz("PITZG");
  Sumator& a = OtworzArkusz(1);
  EXPECT_EQ(a.ilPole(), 2);
  EXPECT_EQ(a.aktPole, 1);
  EXPECT_NEAR(Dol(a), 2540 - 85, 1e-6);
  EXPECT_NEAR(Lewa(a), 770, 1e-6);
  Wpisz(1, "1000");
  EXPECT_EQ(Dane().Pole(27), "1000.00");  // only the revenue: the income is the revenue
  Wpisz(2, "250.50");
  EXPECT_EQ(Dane().Pole(27), "749.50");
  Wpisz(2, "1200");
  EXPECT_EQ(Dane().Pole(27), "0.00");
  EXPECT_EQ(Dane().Pole(27, 2), "1000.00");
  EXPECT_EQ(Dane().Pole(27, 3), "1200.00");
  Zamknij();
  EXPECT_EQ(zamkniecia, (std::vector<Zamkniecie>{{16, 1, 1}}));
  // Reopened: revenue and costs back, the cursor behind the revenue.
  Sumator& b = OtworzArkusz(1);
  EXPECT_EQ(b.Pole(1)->tresc, "1000.00");
  EXPECT_EQ(b.Pole(2)->tresc, "1200.00");
  EXPECT_EQ(b.aktPole, 1);
  EXPECT_EQ(b.PoleKursor, 8);
}

TEST_F(DochodZagranicaTest, NaStronie2) {
  Otworz("PITZG");
  OtworzArkusz(1, 2);
  Wpisz(1, "500");
  Wpisz(2, "100");
  Zamknij();
  EXPECT_EQ(Dane().Pole(33), "400.00");
  EXPECT_EQ(Dane().Pole(27), "0.00");
  EXPECT_EQ(zamkniecia, (std::vector<Zamkniecie>{{16, 2, 1}}));
}

TEST_F(ZagranicaTest, RysunkiArkuszy) {
  Otworz("PIT36L");
  auto tekst = [&](int typ, int rodzaj) {
    STAN().UstawTypFormularza(typ);
    Sumator a(2, 2100, 2950, 800, 1123, 0, 0, 1, 0, 1880, 570);
    a.TypSum = rodzaj;
    PlotnoNagrywane p;
    a.oPSForm = &p;
    RysujSumatorZagraniczny(a, rodzaj);
    return p.tekstLogu();
  };
  EXPECT_NE(tekst(13, 97).find("wykazanego w poz. 44-45 oraz w części H"), std::string::npos);
  EXPECT_NE(tekst(12, 97).find("przez płatnika, z wyjątkiem podatku wykazanego w części L"), std::string::npos);
  EXPECT_NE(tekst(12, 99).find("Podatek nielimitowany"), std::string::npos);
  EXPECT_NE(tekst(13, 98).find("art. 30b ust. 5c"), std::string::npos);
  EXPECT_NE(tekst(16, 96).find("Koszt"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
