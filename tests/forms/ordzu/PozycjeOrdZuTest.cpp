// The ORD-ZU form data: its model, the identification kept in step with the personal data and
// the justification lines kept in step with the main return.
#include "SrodowiskoOrdZu.h"

#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/other/ordzu/oblicz/PozycjeOrdZu.h"

namespace qv::test {
namespace {

// A valid PESEL of a woman born on 5 March 1985, and one of a man born on 12 December 2001.
constexpr const char* kPesel1985 = "85030512345";
constexpr const char* kPesel2001 = "01321212358";

TEST_F(OrdZuTest, ModelDanychOrdZu) {
  Zestaw(1, {{1, "PIT37"}});
  Cel("PIT37", 2);
  const FormularzDane& o = *OrdZu("PIT37");
  ASSERT_EQ(o.LiczbaPozycji(), 13);
  // (position, sub-field) -> page 1 field, in the declared order.
  const std::vector<std::pair<int, int>> pola{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {5, 1}, {6, 1},
                                              {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}};
  for (std::size_t i = 0; i < pola.size(); ++i) {
    const FormularzDanePole* w = o.Wpis(pola[i].first, pola[i].second);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nPole, static_cast<int>(i) + 1);
    EXPECT_EQ(w->nStrona, 1);
    EXPECT_EQ(w->nSumator, 0);
  }
  EXPECT_EQ(o.PoleLiczbaSub(3), 0);
  EXPECT_EQ(o.PoleLiczbaSub(4), 0);
  ASSERT_EQ(o.PoleLiczbaSub(13), 9);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(o.Wpis(13, i)->nPole, 14 + i);
  EXPECT_TRUE(o.bOblicz);
  EXPECT_TRUE(o.bUruchom);
}

TEST_F(OrdZuTest, LinieSaWidokiemLiniiZeznaniaGlownego) {
  Zestaw(1, {{1, "PIT37"}, {1, "PIT36"}, {1, "PIT28"}});
  for (const std::string kod : {"PIT37", "PIT36", "PIT28"}) {
    Cel(kod, 2);
    FormularzDane& glowne = Zeznanie(kod);
    const int poz = PozycjaCelu(kod), pierwsza = PierwszaLinia(kod);
    for (int i = 0; i < 9; ++i) glowne.TSub(poz, pierwsza + i, kod + " " + std::to_string(i + 1));
    FormularzDane& o = *OrdZu(kod);
    o.Oblicz();
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(o.Pole(13, i), kod + " " + std::to_string(i)) << kod;
    // Line 4 edited on the ORD-ZU reaches the return at once; any other edit reloads.
    o.TSub(13, 4, "nowa");
    o.Oblicz(13, 4);
    EXPECT_EQ(glowne.Pole(poz, pierwsza + 3), "nowa") << kod;
    glowne.TSub(poz, pierwsza + 3, "z zeznania");
    o.TSub(13, 4, "porzucona");
    o.Oblicz(5, 1);
    EXPECT_EQ(o.Pole(13, 4), "z zeznania") << kod;
  }
}

TEST_F(OrdZuTest, BezZeznaniaGlownegoLinieZostaja) {
  Zestaw(1, {{1, "PIT37"}});
  FormularzDane inny(z.get(), 1, "ORDZU", std::nullopt, std::string("PIT40"));
  inny.TSub(13, 1, "zostaje");
  inny.Oblicz();
  inny.Oblicz(13, 1);
  EXPECT_EQ(inny.Pole(13, 1), "zostaje");
  FormularzDane bezZeznania(z.get(), 1, "ORDZU", std::nullopt, std::string("PIT38"));
  bezZeznania.TSub(13, 1, "zostaje");
  bezZeznania.Oblicz();
  EXPECT_EQ(bezZeznania.Pole(13, 1), "zostaje");
}

TEST_F(OrdZuTest, PodmiotDrugiTylkoWZeznaniuWspolnym) {
  for (int sklada : {1, 3}) {
    NoweZestawienie();
    Zestaw(sklada, {{1, "PIT38"}});
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalska";
    z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Kowalski";
    Cel("PIT38", 2);
    FormularzDane& o = *OrdZu("PIT38");
    o.TSub(2, 1, "1");
    o.TSub(2, 2, "1234563218");
    o.TSub(2, 3, kPesel1985);
    for (int p = 9; p <= 12; ++p) o.T(p, "wpisane");
    o.Oblicz();
    EXPECT_EQ(o.Pole(5), "Kowalska");
    EXPECT_EQ(o.Pole(2, 1), "1") << "the kind stays";
    for (int s : {2, 3}) EXPECT_EQ(o.Pole(2, s), "") << sklada;
    for (int p = 9; p <= 12; ++p) EXPECT_EQ(o.Pole(p), "") << sklada;
    // An edit of subject 2 in a set without one reaches nobody's personal data.
    o.T(9, "Nowak");
    o.Oblicz(9, 1);
    EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Kowalski");
  }
}

TEST_F(OrdZuTest, WspolneZeznanieMalzonekJestPodmiotemDrugim) {
  Zestaw(2, {{1, "PIT37"}, {2, "PIT38"}});
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Kowalska";
  z->DaneOsobowe(2, DanaOsoby::Imie) = "Anna";
  z->DaneOsobowe(2, DanaOsoby::Identyfikator) = "1";
  z->DaneOsobowe(2, DanaOsoby::PESEL) = kPesel1985;
  Cel("PIT37", 2);
  FormularzDane& o = *OrdZu("PIT37");
  o.Oblicz();
  // The joint return's ORD-ZU: the taxpayer first, the spouse second.
  EXPECT_EQ(o.Pole(5), "Kowalski");
  EXPECT_EQ(o.Pole(6), "Jan");
  EXPECT_EQ(o.Pole(9), "Kowalska");
  EXPECT_EQ(o.Pole(10), "Anna");
  EXPECT_EQ(o.Pole(2, 1), "1");
  EXPECT_EQ(o.Pole(2, 3), kPesel1985);

  // A PESEL typed for subject 2 gives its birth date and goes into the spouse's data.
  o.TSub(2, 3, kPesel2001);
  o.Oblicz(2, 3);
  EXPECT_EQ(o.Pole(11), "12122001");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::PESEL), kPesel2001);
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::DataUrodzenia), "12122001");
  // Every edit of the identification writes both subjects back.
  o.T(5, "Nowak");
  o.T(10, "Anita");
  o.Oblicz(5, 1);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Imie), "Anita");

  // The spouse's own PIT-38 beside it: its ORD-ZU names her alone.
  Cel("PIT38", 2, 2);
  FormularzDane& wlasne = *OrdZu("PIT38", 2);
  wlasne.Oblicz();
  EXPECT_EQ(wlasne.Pole(5), "Kowalska");
  EXPECT_EQ(wlasne.Pole(1, 3), kPesel2001);
  EXPECT_EQ(wlasne.Pole(2, 3), "");
  EXPECT_EQ(wlasne.Pole(9), "");
  EXPECT_EQ(wlasne.Pole(10), "");
}

TEST_F(OrdZuTest, DataUrodzeniaZPeselu) {
  Zestaw(1, {{1, "PIT37"}});
  Cel("PIT37", 2);
  FormularzDane& o = *OrdZu("PIT37");
  // NIP chosen, a PESEL typed anyway: the birth date follows it.
  o.TSub(1, 1, "0");
  o.TSub(1, 3, kPesel1985);
  o.Oblicz(1, 3);
  EXPECT_EQ(o.Pole(7), "05031985");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "05031985");
  // PESEL chosen: an edit of the kind refills the date typed over.
  o.T(7, "01012000");
  o.TSub(1, 1, "1");
  o.Oblicz(1, 1);
  EXPECT_EQ(o.Pole(7), "05031985");
  // A PESEL that encodes no date leaves the typed date as it is.
  o.T(7, "01012000");
  o.TSub(1, 3, "85133112345");
  o.Oblicz(1, 1);
  EXPECT_EQ(o.Pole(7), "01012000");
  o.TSub(1, 3, kPesel1985);
  // With NIP chosen the same edit leaves the typed date.
  o.T(7, "01012000");
  o.TSub(1, 1, "0");
  o.Oblicz(1, 1);
  EXPECT_EQ(o.Pole(7), "01012000");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Identyfikator), "0");
  // The REGON lives only in the ORD-ZU.
  o.T(8, "123456785");
  o.Oblicz();
  EXPECT_EQ(o.Pole(8), "123456785");
}

}  // namespace
}  // namespace qv::test
