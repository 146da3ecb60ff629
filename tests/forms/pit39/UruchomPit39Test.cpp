// Opening PIT-39 on the form window (with a stand-in tab bar): which filer's return comes up,
// the pages filled from the data, the amounts typed on the pages, the 1.5 % request typed in,
// the section C sheet, and the printing check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SrodowiskoPit39.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit39/ModulPit39.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/pit39/strony/SumatoryPit39.h"
#include "forms/pit39/strony/UruchomPit39.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

class UruchomPit39Test : public Pit39Test {
 protected:
  void SetUp() override {
    Pit39Test::SetUp();
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    ZarejestrujSumatoryPit39();
  }
  CPole& Pole1(int n) { return *STRONY().F(1)->Pole(n); }
  CPole& Pole2(int n) { return *STRONY().F(2)->Pole(n); }
  void Zmien(int strona, int pole, const char* tresc) {
    CPole& p = *STRONY().F(strona)->Pole(pole);
    p.tresc = tresc;
    STRONY().F(strona)->Zmiana(strona, pole, false);
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(UruchomPit39Test, KazdyMalzonekWidziSwojeZeznanie) {
  Zestaw(2, true);
  ASSERT_TRUE(UruchomPit39(1));
  EXPECT_EQ(STAN().KtoSklada(), 1);
  EXPECT_EQ(STAN().TypFormularza(), 18);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit39(2));
  EXPECT_EQ(zakladki->wywolania, std::vector<std::string>{"PIT-39 2"});
  ASSERT_EQ(STRONY().Filosc(), 2);
  EXPECT_EQ(Pole1(12).tresc, "Ewa");
  EXPECT_EQ(Pole1(1).tresc, "1");
  EXPECT_EQ(Pole1(2).typ, TypPola::Ukryty);
  EXPECT_EQ(Pole1(3).typ, TypPola::Pesel);
  EXPECT_EQ(Pole1(6).tresc, "2025");
  EXPECT_EQ(Pole1(8).tresc, "1");
  EXPECT_EQ(Pole2(25).tresc, "Jan Pełnomocnik");

  // The taxpayer's own, through the open block of his form data (printing the set).
  Pit39(1).Uruchom();
  EXPECT_EQ(STAN().KtoSklada(), 0);
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit39(1));
  EXPECT_EQ(Pole1(2).typ, TypPola::Nip);
  EXPECT_EQ(Pole1(2).tresc, "5260250274");

  // Opened again by its type, as after a save: the same filer's PIT-39.
  OKNO().ZamknijOkno();
  OKNO().UruchomFormularzAktualny();
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), &Pit39(1));
}

TEST_F(UruchomPit39Test, PolaStronIKwotyWpisane) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit39(0));
  // What the user cannot type into: the office's boxes, the year, what the calculation fills.
  for (int n : {4, 5, 6, 26, 27, 29, 30, 32}) EXPECT_FALSE(Pole1(n).editable) << n;
  for (int n : {23, 24, 25, 28, 31}) EXPECT_TRUE(Pole1(n).editable) << n;
  for (int n : {4, 5, 24}) EXPECT_FALSE(Pole2(n).editable) << n;
  EXPECT_TRUE(Pole1(32).zerowpis);
  EXPECT_TRUE(Pole2(4).zerowpis && Pole2(5).zerowpis);
  // Only revenue and costs open the section C sheet; 30 and 31 their foreign-income sheets.
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(Pole1(n).sumator, n == 23 || n == 24 ? kSumatorDochoduPit39 : 0) << n;
  EXPECT_EQ(Pole2(1).sumator, 97);
  EXPECT_EQ(Pole2(2).sumator, 99);

  // The case typed on page 1, the 1.5 % request on page 2.
  Zmien(1, 25, "");
  Pit39().TSub(20, 2, "10001");
  Pit39().Oblicz(20, 2);
  DoFormularza(Pit39());
  Zmien(1, 31, "100.40");
  EXPECT_EQ(Pole1(31).tresc, "100.40");
  EXPECT_EQ(Pole1(32).tresc, "1800.00");
  Zmien(2, 19, "12345");
  EXPECT_EQ(Pole2(20).tresc, "27.00");
  // A request typed above the 1.5 % is kept as typed and read as the limit.
  Zmien(2, 20, "50");
  EXPECT_EQ(Pit39().Pole(49, 2), "50");
  EXPECT_EQ(Pit39().W(49), Liczba::z("27.00"));
  EXPECT_EQ(Pole2(5).tresc, "1800.00");
}

TEST_F(UruchomPit39Test, ArkuszPrzychoduIKosztow) {
  Zestaw(1);
  ZarejestrujPitZG();
  pitZG.kwoty[1] = {Liczba(300), Liczba(40), Liczba()};
  ASSERT_TRUE(UruchomPit39(0));
  // Costs entered: the cursor in the costs' "W kraju" cell; the PIT/ZG line is read only.
  std::shared_ptr<Sumator> s = ZROBSUMATOR(kSumatorDochoduPit39, 1, 24);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->aktPole, 2);
  EXPECT_EQ(s->ilPole(), 4);
  EXPECT_TRUE(s->Pole(1)->editable && s->Pole(2)->editable);
  EXPECT_FALSE(s->Pole(3)->editable || s->Pole(4)->editable);
  EXPECT_EQ(s->Pole(3)->tresc, "300.00");
  // Typing changes nothing in the data until the sheet is closed.
  s->Pole(1)->tresc = "2000";
  ZmianaSumator(*s, 1);
  EXPECT_EQ(Pit39().Pole(20, 2), "");
  EXPECT_EQ(ZakonczSumatorPit39(Pit39(), *s), 24);
  EXPECT_EQ(Pit39().Pole(20), "2300.00");
  EXPECT_EQ(Pole1(23).tresc, "2300.00");
  EXPECT_EQ(Pole1(26).tresc, "2260.00");
  // Revenue entered: the first cell; another kind opens nothing.
  EXPECT_EQ(ZROBSUMATOR(kSumatorDochoduPit39, 1, 23)->aktPole, 1);
  EXPECT_EQ(ZrobSumatorPit39(kSumatorPodatkuPit39, 1, 31), nullptr);
}

TEST_F(UruchomPit39Test, ArkuszPodatkuNiepobranegoPrzezPlatnika) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit39(0));
  // Section E's first amount opens the sheet of the lump-sum tax no payer withheld: its tax
  // under art. 30a ust. 1 pkt 1-3 in grosze, the other in whole złoty; closing it recomputes
  // the return from page 2.
  std::shared_ptr<Sumator> s = ZROBSUMATOR(97, 2, 1);
  ASSERT_NE(s, nullptr);
  s->Pole(1)->tresc = "100.55";
  ZmianaSumator(*s, 1);
  s->Pole(2)->tresc = "20.40";
  ZmianaSumator(*s, 2);
  ZAKONCZSUMATOR(*s, 0);
  EXPECT_EQ(Pit39().Pole(30), "120.55");
  EXPECT_EQ(Pit39().Pole(34), "120.55");
  EXPECT_EQ(Pole2(5).tresc, "120.55");
}

TEST_F(UruchomPit39Test, BezZeznaniaLubZestawuNicNieJestOtwarte) {
  EXPECT_FALSE(UruchomPit39(0));
  EXPECT_TRUE(zakladki->wywolania.empty());
  Zestaw(2);
  EXPECT_FALSE(UruchomPit39(1));  // the spouse files no PIT-39
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), nullptr);
  EXPECT_FALSE(STAN().JestFormularz());
}

TEST_F(UruchomPit39Test, SprawdzenieIdentyfikatoraPrzedWydrukiem) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit39(0));
  auto sprawdz = [] {
    std::string nazwa;
    std::vector<PozycjaSprawdzenia> lista;
    SRODOWISKOFORMULARZY().SprawdzFormularz(nazwa, lista);
    EXPECT_EQ(nazwa, "PIT-39");
    std::vector<std::string> puste;
    for (const auto& p : lista) puste.push_back(p.tekst);
    return puste;
  };
  EXPECT_TRUE(sprawdz().empty());
  Pole1(2).tresc = "  ";
  Pole1(3).tresc = "";
  EXPECT_EQ(sprawdz(), std::vector<std::string>{"w poz.1"});
}

TEST(ModulPit39, WierszKompletny) {
  const ModulFormularza m = ModulPit39();
  EXPECT_TRUE(m.Braki().empty());
  EXPECT_TRUE(m.ZarejestrujSumatory);
  EXPECT_FALSE(m.oferta.has_value());
  EXPECT_EQ(m.nStron, 2);
  ASSERT_EQ(m.eDeklaracje.size(), 1u);
  EXPECT_EQ(m.eDeklaracje[0].nazwa, "EDeklaracjaPit39");
  EXPECT_TRUE(m.eDeklaracje[0].calyDokument);
}

}  // namespace
}  // namespace qv::test
