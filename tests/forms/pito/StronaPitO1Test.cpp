// Page 1 of PIT/O: its layout on the recording canvas, its fields and its change handler.
#include <gtest/gtest.h>



#include "SrodowiskoPitO.h"
#include "forms/attachments/pito/strony/StronaPitO1.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv::test {
namespace {

class StronaPitO1Test : public PitOTest {
 protected:
  // Page 1 drawn in form units (device = form units, no offset).
  std::string Rysunek() {
    Formularz f(0, 2100, 2950, 2100, 2950);
    f.Y = 0;
    PlotnoNagrywane p("strona", {2100, 2950});
    f.oPSForm = &p;
    SRODOWISKOFORMULARZY().FormSzary = Kolor::rgb(217, 217, 217);
    RysujPitO(f);
    return p.tekstLogu();
  }
};

TEST_F(StronaPitO1Test, UkladStrony) {
  const std::string log = Rysunek();
  for (const char* t : {"\"PIT/O\"", "\"Informacja o odliczeniach od dochodu (przychodu) i od podatku\"", "\"3. Rok\"",
                        "\"4. Numer załącznika 1)\"", "\"A.2. Dane małżonka\"", "\"11.\"", "\"12.\"", "\"39. Podaj rodzaj:\"",
                        "\"42.\"", "\"43.\"", "\"Informacje jak wypełnić załącznik znajdziesz na stronie: www.podatki.gov.pl.\"",
                        "\"  w Warszawie (art. 26 ust. 1 pkt 9 lit. e  ustawy)\"", "\"zł,  gr\""})
    EXPECT_NE(log.find(t), std::string::npos) << t;
  // Boxes 11 to 43 of part B are captioned in order, the taxpayer's first in every row.
  std::size_t od = 0;
  for (int p = 11; p <= 43; ++p) {
    const std::string podpis = "\"" + std::to_string(p) + (p == 39 ? ". Podaj rodzaj:\"" : ".\"");
    const std::size_t i = log.find(podpis, od);
    ASSERT_NE(i, std::string::npos) << p;
    od = i;
  }
  // Where the bands fall: the grey body, the year box, row 5 (position 27), the kind box of
  // row 11 and the taxpayer's total, which ends on the body's lower edge.
  for (const char* t : {"wypelnij 165,300 1930,2435", "wypelnij 970,2455 1320,2535", "wypelnij 1430,985 1680,1065",
                        "wypelnij 580,455 1430,585", "wypelnij 1430,300 1680,455", "wypelnij 1680,300 1930,455"})
    EXPECT_NE(log.find(t), std::string::npos) << t;
  // The drawing reads nothing: two draws give the same strokes.
  EXPECT_EQ(Rysunek(), log);
}

TEST_F(StronaPitO1Test, PolaStrony) {
  for (bool obie : {false, true}) {
    auto s = ZrobPitO(std::nullopt, obie);
    ASSERT_EQ(s->ilPole(), 48);
    for (int n = 1; n <= 48; ++n) ASSERT_NE(s->Pole(n), nullptr) << n;
    EXPECT_EQ(s->Pole(1)->typ, TypPola::NiepotrzebneSkreslic);
    EXPECT_EQ(s->Pole(2)->typ, TypPola::Nip);
    EXPECT_EQ(s->Pole(3)->typ, TypPola::Pesel);
    EXPECT_EQ((s->Pole(4)->pos), (ParaFormy{1058, 2700}));
    EXPECT_EQ((s->Pole(7)->pos), (ParaFormy{1040, 2460}));
    EXPECT_EQ((s->Pole(8)->_pos), (ParaFormy{1690, 2460}));
    EXPECT_EQ((s->Pole(12)->pos), (ParaFormy{185, 1900}));
    EXPECT_EQ((s->Pole(15)->pos), (ParaFormy{1450, 1630}));
    EXPECT_EQ((s->Pole(32)->pos), (ParaFormy{1700, 1630 - 80 * 8}));
    EXPECT_EQ((s->Pole(44)->pos), (ParaFormy{600, 460}));
    EXPECT_EQ((s->Pole(46)->_pos), (ParaFormy{1690, 460}));
    EXPECT_EQ((s->Pole(47)->pos), (ParaFormy{1450, 380}));
    EXPECT_EQ(s->Pole(15)->typ, TypPola::Kwota);
    for (int n : {7, 8, 47, 48}) EXPECT_FALSE(s->Pole(n)->editable) << n;
    for (int n : {4, 5, 6, 12, 13, 14, 15, 43, 45}) EXPECT_TRUE(s->Pole(n)->editable) << n;
    for (int n : {16, 32, 42, 46}) EXPECT_EQ(s->Pole(n)->editable, obie) << n;
    ASSERT_TRUE(s->Pole(4)->aNiepotrzebneSkreslic.has_value());
    EXPECT_EQ(s->Pole(4)->aNiepotrzebneSkreslic->back(), " małżonka");
  }
}

// The data and page 1 agree on every field: a value written into the data lands in the field
// that the position table names.
TEST_F(StronaPitO1Test, DaneTrafiajaWPola) {
  Zloz("PIT37");
  Zbuduj(1);
  FormularzDane& k = PitO();
  STRONY().UstawFilosc(5);
  STRONY().UstawStrone(1, ZrobPitO(std::nullopt, false));
  k.T(27, "123.00");
  k.T(39, "Ulga X");
  DoFormularza(k);
  EXPECT_EQ(STRONY().F(1)->Pole(31)->tresc, "123.00");
  EXPECT_EQ(STRONY().F(1)->Pole(43)->tresc, "Ulga X");
}

// Leaving the internet field with a new amount empties the couple's amount, stores and
// recomputes; leaving it unchanged does nothing.
TEST_F(StronaPitO1Test, ZmianaUlgiInternetowej) {
  Zloz("PIT37");
  Zbuduj(2);
  DochodPit37("50000.00", 1);
  DochodPit37("50000.00", 2);
  FormularzDane& k = PitO();
  k.TSub(27, 2, "1000.00");
  STRONY().UstawFilosc(5);
  STRONY().UstawStrone(1, ZrobPitO(std::nullopt, true));
  STAN().UstawAktywnyFormularzDane(&k);
  k.Oblicz();
  DoFormularza(k);
  for (int n = 1; n <= 48; ++n) STRONY().F(1)->Pole(n)->poptresc = STRONY().F(1)->Pole(n)->trescwidoczna();
  ZmianaPitO(1, 31);
  EXPECT_EQ(k.Pole(27, 2), "1000.00");
  STRONY().F(1)->Pole(32)->tresc = "100.00";
  ZmianaPitO(1, 32);
  EXPECT_EQ(k.Pole(27, 2), "");
  EXPECT_EQ(k.Pole(28), "100.00");
  EXPECT_EQ(k.W(43), L("100"));
  EXPECT_EQ(STRONY().F(1)->Pole(48)->tresc, "100.00");
}

}  // namespace
}  // namespace qv::test
