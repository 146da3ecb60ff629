// The coupling of ORD-ZU with the purpose of filing of its main return.
#include "SrodowiskoOrdZu.h"

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"

namespace qv::test {
namespace {

using Teksty = std::vector<std::string>;

TEST_F(OrdZuTest, KorektaPit37DodajeJedenOrdZuAPowrotUsuwaGoZostawiajacLinie) {
  Zestaw(1, {{1, "PIT37"}});
  Cel("PIT37", 2);
  Cel("PIT37", 2);
  ASSERT_EQ(LiczbaOrdZu(), 1);
  const FormularzDane* o = OrdZu("PIT37");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->nSklada, 1);
  EXPECT_EQ(o->nZalacznikNr, std::nullopt);
  EXPECT_TRUE(z->lPit37OrdZU[1]);
  EXPECT_EQ(odswiezenia, 1);

  // Lines typed on the ORD-ZU go into PIT-37 position 7, sub-fields 3 to 11.
  FormularzDane& ordZu = *OrdZu("PIT37");
  for (int i = 1; i <= 9; ++i) ordZu.TSub(13, i, "linia " + std::to_string(i));
  ordZu.Oblicz(13, 9);
  const Teksty wpisane{"linia 1", "linia 2", "linia 3", "linia 4", "linia 5",
                      "linia 6", "linia 7", "linia 8", "linia 9"};
  EXPECT_EQ(Linie("PIT37"), wpisane);

  Cel("PIT37", 1);
  EXPECT_EQ(LiczbaOrdZu(), 0);
  EXPECT_FALSE(z->lPit37OrdZU[1]);
  EXPECT_EQ(odswiezenia, 2);
  EXPECT_EQ(Linie("PIT37"), wpisane);

  // Back to correction: a new ORD-ZU that shows the same lines once recomputed.
  Cel("PIT37", 2);
  ASSERT_NE(OrdZu("PIT37"), nullptr);
  OrdZu("PIT37")->Oblicz();
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(OrdZu("PIT37")->Pole(13, i), wpisane[i - 1]);
}

TEST_F(OrdZuTest, TylkoEdycjaCeluDodajeLubUsuwaOrdZu) {
  Zestaw(1, {{1, "PIT37"}, {1, "DSF1"}});
  // The purpose holds correction, but nothing was edited: no recomputation attaches.
  Zeznanie("PIT37").TSub(7, 1, "0");
  Zeznanie("PIT37").TSub(7, 2, "1");
  Zeznanie("DSF1").T(6, "2");
  Zeznanie("PIT37").Oblicz();
  z->ObliczWszystko();
  Zeznanie("DSF1").Oblicz(5, 1);  // the tax office
  EXPECT_EQ(LiczbaOrdZu(), 0);

  Cel("DSF1", 2);
  ASSERT_NE(OrdZu("DSF1"), nullptr);
  // Filing again, but not through the purpose field: the ORD-ZU stays.
  Zeznanie("DSF1").T(6, "1");
  z->ObliczWszystko();
  Zeznanie("DSF1").Oblicz(5, 1);
  EXPECT_NE(OrdZu("DSF1"), nullptr);
  EXPECT_EQ(odswiezenia, 1);
}

TEST_F(OrdZuTest, KazdyMalzonekMaWlasnyOrdZuAWspolnePit37NalezyDoPodatnika) {
  Zestaw(3, {{1, "PIT38"}, {2, "PIT38"}, {2, "PIT39"}});
  Cel("PIT38", 2, 2);
  EXPECT_EQ(OrdZu("PIT38", 1), nullptr);
  ASSERT_NE(OrdZu("PIT38", 2), nullptr);
  Cel("PIT38", 2, 1);
  Cel("PIT39", 2, 2);
  EXPECT_EQ(LiczbaOrdZu(), 3);
  EXPECT_TRUE(z->lPit38OrdZU[1] && z->lPit38OrdZU[2] && z->lPit39OrdZU[2]);
  Cel("PIT38", 1, 2);
  EXPECT_EQ(OrdZu("PIT38", 2), nullptr);
  EXPECT_NE(OrdZu("PIT38", 1), nullptr);
  EXPECT_NE(OrdZu("PIT39", 2), nullptr);

  NoweZestawienie();
  Zestaw(2, {{1, "PIT37"}});
  Cel("PIT37", 2);
  EXPECT_NE(OrdZu("PIT37", 1), nullptr);
  EXPECT_EQ(LiczbaOrdZu(), 1);
}

TEST_F(OrdZuTest, ZeznanieKtoregoOsobaNieSkladaNieDostajeOrdZu) {
  Zestaw(1, {{1, "PIT37"}});
  // A PIT-38 form without its flag (the set does not file it): the set refuses the ORD-ZU.
  FormularzDane pit38(z.get(), 1, "PIT38");
  pit38.T(6, "2");
  pit38.Oblicz(6);
  EXPECT_EQ(LiczbaOrdZu(), 0);
  EXPECT_FALSE(z->lPit38OrdZU[1]);
  EXPECT_EQ(odswiezenia, 0);
  // Data outside any set are left alone.
  FormularzDane luzne(nullptr, 1, "PIT38");
  luzne.T(6, "2");
  luzne.Oblicz(6);
  EXPECT_EQ(komunikaty->wpisy().size(), 0u);
}

TEST_F(OrdZuTest, CzyCosJestOrdZu) {
  Zestaw(1, {{1, "PIT37"}});
  Cel("PIT37", 2);
  FormularzDane& o = *OrdZu("PIT37");
  EXPECT_FALSE(CZYCOSJESTORDZU(nullptr));
  EXPECT_FALSE(CZYCOSJESTORDZU(&o));
  for (int i = 1; i <= 9; ++i) o.TSub(13, i, " \t ");
  EXPECT_FALSE(CZYCOSJESTORDZU(&o));
  o.TSub(13, 9, "x");
  EXPECT_TRUE(CZYCOSJESTORDZU(&o));
}

TEST_F(OrdZuTest, LinieWZeznaniuSaTylkoDanymi) {
  Zestaw(1, {{1, "PIT37"}, {1, "PIT36"}});
  for (const std::string kod : {"PIT37", "PIT36"}) {
    FormularzDane& fd = Zeznanie(kod);
    const int poz = PozycjaCelu(kod), pierwsza = PierwszaLinia(kod);
    ASSERT_EQ(fd.PoleLiczbaSub(poz), pierwsza + 8) << kod;
    for (int s = pierwsza; s < pierwsza + 9; ++s) {
      const FormularzDanePole* w = fd.Wpis(poz, s);
      EXPECT_EQ(w->nSumator, kTylkoDane);
      EXPECT_EQ(w->nStrona, 1);
      EXPECT_EQ(w->nPole, 1);
      EXPECT_EQ(w->nIlMPPrzecinku, 2);
    }
  }
  // Page 1 field 1 shows position 1 of PIT-37, never a justification line.
  FormularzDane& pit37 = Zeznanie("PIT37");
  for (int s = 3; s <= 11; ++s) pit37.TSub(7, s, "uzasadnienie");
  pit37.TSub(1, 1, "1");
  STRONY().UstawFilosc(1);
  auto strona = std::make_shared<StronaPol>(1);
  strona->UstawPole(1, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "", TypPola::Tekst, Liczba(200)));
  STRONY().UstawStrone(1, strona);
  DoFormularza(pit37, 1);
  EXPECT_EQ(strona->Pole(1)->tresc, "1");
  strona->Pole(1)->tresc = "0";
  ZFormularza(pit37, 7);
  for (int s = 3; s <= 11; ++s) EXPECT_EQ(pit37.Pole(7, s), "uzasadnienie");
}

}  // namespace
}  // namespace qv::test
