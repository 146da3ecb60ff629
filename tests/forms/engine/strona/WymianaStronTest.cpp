// Values between the form data, the open pages and the summing sheet; the change cycle.
#include <gtest/gtest.h>

#include "forms/engine/strona/WymianaStron.h"
#include "tests/forms/engine/strona/StronyTestowe.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace qv;
using namespace qv::literaly;
using qv::test::PoleStrony;
using qv::test::SrodowiskoFormularza;
using qv::test::Wywolania;
using qv::test::ZbudujStrony;

namespace {

class WymianaStronTest : public ::testing::Test {
 protected:
  WymianaStronTest() : fd(s.zestawienie.Dodaj(1, "PIT37")) {
    ZbudujStrony();
    STAN().UstawAktywnyFormularzDane(&fd);
  }
  SrodowiskoFormularza s;
  FormularzDane& fd;
};

TEST_F(WymianaStronTest, DaneDoStronIZPowrotemTylkoPolaStron) {
  fd.T(1, "Kowalski");
  fd.T(2, "1500.00");
  fd.Ogr(2, 1000);
  fd.TSub(4, 2, "tylko dane");
  fd.TSub(5, 1, "arkusz");
  DoFormularza(fd);
  EXPECT_EQ(PoleStrony(1, 1).tresc, "Kowalski");  // not the data-only line naming the same field
  EXPECT_EQ(PoleStrony(1, 2).tresc, "1500.00");
  EXPECT_EQ(PoleStrony(1, 2).ograniczenie, "1000.00");
  EXPECT_EQ(PoleStrony(1, 2).Pisz(), "1 000.00");

  PoleStrony(1, 1).tresc = "Nowak";
  PoleStrony(1, 2).tresc = "700";
  PoleStrony(1, 2).ograniczenie = "";
  ZFormularza(fd);
  EXPECT_EQ(fd.Pole(1), "Nowak");
  EXPECT_EQ(fd.Pole(2), "700");
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "");
  EXPECT_EQ(fd.Pole(4, 2), "tylko dane");  // data-only and sheet lines keep their values
  EXPECT_EQ(fd.Pole(5, 1), "arkusz");
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
}

// The entries of the pages are listed for the walks once: a table declared anew or grown after a
// walk (a change of the filing mode declares the form's table again) is walked as it stands now.
TEST_F(WymianaStronTest, TabelaZmienionaPoWymianieWymienianaJakStoi) {
  fd.T(1, "Kowalski");
  DoFormularza(fd);
  fd.UstalLiczbePol(2);
  fd.DodajPole(1, 1, 3);
  fd.T(1, "Nowak");
  DoFormularza(fd);
  EXPECT_EQ(PoleStrony(1, 3).tresc, "Nowak");
  fd.DodajPole(2, 2, 1);
  fd.T(2, "12.00");
  DoFormularza(fd);
  EXPECT_EQ(PoleStrony(2, 1).tresc, "12.00");
  PoleStrony(1, 3).tresc = "Zieliński";
  PoleStrony(2, 1).tresc = "15.00";
  ZFormularza(fd);
  EXPECT_EQ(fd.Pole(1), "Zieliński");
  EXPECT_EQ(fd.Pole(2), "15.00");
}

TEST_F(WymianaStronTest, JednaPozycjaIJednaStrona) {
  PoleStrony(1, 1).tresc = "a";
  PoleStrony(1, 2).tresc = "5";
  ZFormularza(fd, 2);
  EXPECT_EQ(fd.Pole(1), "");
  EXPECT_EQ(fd.Pole(2), "5");
  fd.T(1, "x");
  fd.T(4, "9.00");
  DoFormularza(fd, 2);
  EXPECT_EQ(PoleStrony(1, 1).tresc, "a");
  EXPECT_EQ(PoleStrony(2, 1).tresc, "9.00");
}

TEST_F(WymianaStronTest, FormularzNieNaEkranieNieCzytaStron) {
  FormularzDane& inny = s.zestawienie.Dodaj(2, "PIT37");
  PoleStrony(1, 1).tresc = "z ekranu";
  EXPECT_EQ(&ZFormularza(inny), &inny);
  EXPECT_EQ(inny.Pole(1), "");
}

TEST_F(WymianaStronTest, TrybEksperta) {
  fd.T(2, "1500.00");
  fd.Ogr(2, 1000);
  fd.T(4, "800.00");
  fd.Ogr(4, 1000);
  PoleStrony(1, 2).ograniczenie = "5.00";
  s.zestawienie.ekspert = true;
  DoFormularza(fd);
  EXPECT_EQ(PoleStrony(1, 2).tresc, "1500.00");
  EXPECT_EQ(PoleStrony(1, 2).ograniczenie, "5.00");  // limits stay on both sides
  PoleStrony(1, 2).ograniczenie = "7.00";
  ZFormularza(fd);
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "1000.00");

  fd.UstawTrybEksperta(false);
  EXPECT_EQ(fd.Pole(2), "1500.00");
  fd.UstawTrybEksperta(true);
  EXPECT_EQ(fd.Pole(2), "1000.00");
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "");
  EXPECT_EQ(fd.Pole(4), "800.00");
  EXPECT_EQ(fd.Wpis(4)->cOgraniczenie, "");
}

TEST_F(WymianaStronTest, ZmianaPolaLiczyIZapisujeStrony) {
  PoleStrony(1, 2).tresc = "100.25";
  PoleStrony(2, 1).tresc = "50";  // not read: only the edited position is taken
  STRONY().F(1)->przerysuj = true;
  EXPECT_TRUE(ZmianaWFormularzu(fd, 1, 2));
  EXPECT_FALSE(STRONY().F(1)->przerysuj);
  EXPECT_EQ(fd.Pole(2), "100.25");
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(Wywolania()[0].pozycja, 2);
  EXPECT_EQ(Wywolania()[0].sub, 1);
  EXPECT_EQ(fd.Pole(6), "100");
  EXPECT_EQ(PoleStrony(2, 2).tresc, "100");  // computed values reach the pages
  EXPECT_EQ(PoleStrony(2, 1).tresc, "");     // and the unread field gets the data's value
}

TEST_F(WymianaStronTest, PoleBezZmianyNieLiczyPonownie) {
  fd.T(2, "10.00");
  PoleStrony(1, 2).tresc = "10.00";
  PoleStrony(1, 2).poptresc = "10.00";
  EXPECT_FALSE(ZmianaWFormularzu(fd, 1, 2));
  EXPECT_TRUE(Wywolania().empty());

  EXPECT_TRUE(ZmianaWFormularzu(fd, 1, 2, true));
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(PoleStrony(2, 2).tresc, "10");
}

// A number the page writes another way than the data is the same value: the data keep their
// writing and nothing is recomputed; another number, an emptied box or a text is taken.
TEST_F(WymianaStronTest, LiczbaZapisanaInaczejNieJestZmiana) {
  struct Przypadek {
    int pozycja;
    const char* wDanych;
    const char* naStronie;
    const char* potem;
  };
  for (const Przypadek& p : {Przypadek{2, "6105.00", "6105", "6105.00"}, Przypadek{2, "6105.00", "6105.0", "6105.00"},
                             Przypadek{2, "-5.50", "-5.5", "-5.50"}, Przypadek{2, "6105.00", "6106", "6106"},
                             Przypadek{2, "0.00", "", ""}, Przypadek{2, "", "0", "0"},
                             Przypadek{1, "007", "7", "7"}}) {
    SCOPED_TRACE(std::string(p.wDanych) + " / " + p.naStronie);
    fd.T(p.pozycja, p.wDanych);
    PoleStrony(1, p.pozycja).tresc = p.naStronie;
    ZFormularza(fd);
    EXPECT_EQ(fd.Pole(p.pozycja), p.potem);
  }
  // Left as it was shown, such a field starts no recomputation.
  fd.T(2, "10.00");
  PoleStrony(1, 2).tresc = PoleStrony(1, 2).poptresc = "10";
  EXPECT_FALSE(ZmianaWFormularzu(fd, 1, 2));
  EXPECT_TRUE(Wywolania().empty());
  EXPECT_EQ(fd.Pole(2), "10.00");
}

TEST_F(WymianaStronTest, WartoscNieprawidlowaNieWchodziDoDanych) {
  fd.T(4, "20.00");
  PoleStrony(2, 1).tresc = "100.01";  // bound 100
  EXPECT_FALSE(ZmianaWFormularzu(fd, 2, 1));
  EXPECT_EQ(fd.Pole(4), "20.00");
  EXPECT_TRUE(Wywolania().empty());
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
}

TEST_F(WymianaStronTest, PoleBezPozycjiLubPozaStronaLiczyCalosc) {
  PoleStrony(1, 1).tresc = "czytane";
  // Slot 4 of page 1 shows no entry: everything is read and the whole form recomputed.
  STRONY().F(1)->UstawPole(4, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "x", TypPola::Tekst));
  EXPECT_TRUE(ZmianaWFormularzu(fd, 1, 4));
  EXPECT_EQ(fd.Pole(1), "czytane");
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(Wywolania()[0].pozycja, 0);
  EXPECT_EQ(Wywolania()[0].sub, 0);

  for (int pole : {0, 5}) {
    Wywolania().clear();
    EXPECT_TRUE(ZmianaWFormularzu(fd, 1, pole));
    ASSERT_EQ(Wywolania().size(), 1u);
    EXPECT_EQ(Wywolania()[0].pozycja, 0);
    EXPECT_EQ(Wywolania()[0].sub, 1);
  }
}

TEST_F(WymianaStronTest, NiezgodnyModelDanychZglaszanyIPomijany) {
  FormularzDane& zly = s.zestawienie.Dodaj(1, "PIT36");
  zly.UstalLiczbePol(5);
  zly.DodajPole(1, 3, 1);   // page beyond F
  zly.DodajPole(2, 1, 0);   // field 0
  zly.DodajPole(3, 1, 9);   // beyond the slots
  zly.DodajPole(4, 1, 4);   // empty slot
  zly.DodajPole(5, 1, 1);   // fine
  zly.T(5, "dobre");
  DoFormularza(zly);
  std::vector<std::string> teksty;
  for (const auto& w : s.komunikaty->wpisy()) teksty.push_back(w.tekst);
  EXPECT_EQ(teksty, (std::vector<std::string>{
                        "1.1: 3 przekroczyło zakres F (2)",
                        "2.1: 0 jest mniejsze od 1?",
                        "3.1: 9 przekroczyło zakres 4 dla pola 9 w F[1]",
                        "4.1: na stronie 1 pole 4 nie istnieje?",
                    }));
  EXPECT_EQ(PoleStrony(1, 1).tresc, "dobre");

  // Reading the pages back reports only to the trace and keeps the entries.
  const auto plik = std::filesystem::temp_directory_path() / ("qv_formdata_" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(plik);
  DIAGNOSTYKA().ustawPlik(plik);
  DIAGNOSTYKA().wlacz(true);
  STAN().UstawAktywnyFormularzDane(&zly);
  zly.T(1, "a");
  zly.T(4, "b");
  ZFormularza(zly);
  DIAGNOSTYKA().wlacz(false);
  DIAGNOSTYKA().ustawPlik({});
  EXPECT_EQ(zly.Pole(1), "a");
  EXPECT_EQ(zly.Pole(4), "b");
  EXPECT_EQ(zly.Pole(5), "dobre");
  std::ifstream we(plik);
  std::stringstream tresc;
  tresc << we.rdbuf();
  EXPECT_EQ(tresc.str(), "***!!!!! ERROR\n***!!!!! ERROR\n***!!!!! ERROR\nPole nie mapowane?\n");
  std::filesystem::remove(plik);
}

TEST_F(WymianaStronTest, PoleZablokowaneNieOddajeZmiany) {
  fd.T(2, "10.00");
  PoleStrony(1, 2).Zablokuj();
  PoleStrony(1, 2).tresc = "999.00";
  EXPECT_FALSE(ZmianaWFormularzu(fd, 1, 2));
  EXPECT_EQ(fd.Pole(2), "10.00");
  EXPECT_TRUE(Wywolania().empty());
}

TEST_F(WymianaStronTest, UaktualnijFormularz) {
  fd.T(2, "3.00");
  fd.T(4, "4.00");
  UaktualnijFormularz(fd);
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_TRUE(Wywolania()[0].uaktualniany);
  EXPECT_FALSE(fd.lUaktualniany);
  EXPECT_EQ(PoleStrony(2, 2).tresc, "7");
}

TEST_F(WymianaStronTest, ArkuszSumujacy) {
  auto arkusz = std::make_shared<StronaPol>(1);  // one line only: line 2 names no sheet field
  arkusz->UstawPole(1, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "", TypPola::Kwota, -1));
  STRONY().UstawFSum(arkusz);
  fd.TSub(5, 1, "12.00");
  fd.TSub(5, 2, "13.00");
  fd.OgrSub(5, 1, 10);
  DoSumatora(fd, 7);
  EXPECT_EQ(arkusz->Pole(1)->tresc, "12.00");
  EXPECT_EQ(arkusz->Pole(1)->ograniczenie, "10.00");

  arkusz->Pole(1)->tresc = "99.00";
  fd.T(2, "keep");
  ZSumatora(fd, 7);
  EXPECT_EQ(fd.Pole(5, 1), "99.00");
  EXPECT_EQ(fd.Pole(5, 2), "");  // beyond the sheet's fields
  EXPECT_EQ(fd.Pole(2), "keep");
  EXPECT_EQ(fd.Wpis(5)->cOgraniczenie, "10.00");

  fd.TSub(5, 1, "1.00");
  ZSumatora(fd, 6);  // another sheet: nothing taken
  EXPECT_EQ(fd.Pole(5, 1), "1.00");
  ZSumatora(fd, 7, 99);  // a position beyond the table: all positions
  EXPECT_EQ(fd.Pole(5, 1), "99.00");
  arkusz->Pole(1)->tresc = "99";  // the same number written another way
  ZSumatora(fd, 7);
  EXPECT_EQ(fd.Pole(5, 1), "99.00");

  s.zestawienie.ekspert = true;
  fd.OgrSub(5, 1, 1);
  fd.TSub(5, 1, "2.00");
  DoSumatora(fd, 7);
  EXPECT_EQ(arkusz->Pole(1)->tresc, "2.00");
  EXPECT_EQ(arkusz->Pole(1)->ograniczenie, "10.00");
  s.zestawienie.ekspert = false;

  EXPECT_TRUE(UaktualnijSumator(fd, 7));
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(Wywolania()[0].pozycja, 5);
  EXPECT_TRUE(Wywolania()[0].uaktualniany);
  EXPECT_EQ(arkusz->Pole(1)->ograniczenie, "1.00");
  EXPECT_FALSE(fd.lUaktualniany);
  EXPECT_FALSE(UaktualnijSumator(fd, 3));
  EXPECT_EQ(Wywolania().size(), 1u);
  EXPECT_FALSE(fd.lUaktualniany);

  // With no sheet open the data keep their values.
  STRONY().UstawFSum(nullptr);
  ZSumatora(fd, 7);
  EXPECT_EQ(fd.Pole(5, 1), "2.00");
}

TEST(FormularzDaneKtoSklada, FormularzeBezSkladajacego) {
  SrodowiskoFormularza s;
  FormularzDane& pitd = s.zestawienie.Dodaj(1, "PITD");
  EXPECT_EQ(pitd.KtoSklada(), 1);
  s.zestawienie.pitDKogo = 2;
  EXPECT_EQ(pitd.KtoSklada(), 2);
  EXPECT_EQ(s.zestawienie.Dodaj(2, "PIT37").KtoSklada(), 2);
  EXPECT_EQ(pitd.Zestawienie(), &s.zestawienie);
  EXPECT_TRUE(pitd.CzySkladanyWspolnie());
}

TEST(FormularzDaneKtoSklada, DodatkoweSumatoryWolajaHak) {
  SrodowiskoFormularza s;
  FormularzDane& fd = s.zestawienie.Dodaj(1, "PIT37");
  fd.ZmienionoDodatkoweSumatory(true);  // no hook: nothing
  std::optional<bool> dostal;
  fd.bZmienionoDodatkoweSumatory = [&](FormularzDane&, bool v) { dostal = v; };
  fd.ZmienionoDodatkoweSumatory(true);
  EXPECT_EQ(dostal, true);
}

// The calculation decides for the screen through the data alone; the page layer applies
// its decisions when it copies the data back, and hands it the field just left.
TEST_F(WymianaStronTest, DecyzjeObliczenIEdytowanePoleIdaPrzezDane) {
  std::optional<FormularzDane::PoleNaEkranie> widziane;
  bool widzianeInne = true;
  fd.bOblicz = [&](FormularzDane& f, int p, int sub, bool) {
    if (const auto* e = f.EdytowanePole(p, sub)) widziane = *e;
    widzianeInne = f.EdytowanePole(1, 1) != nullptr;
    f.ZablokujEdycje(4);
    f.UstawBlokadeSumatora(2, 1, true);
  };
  PoleStrony(1, 2).poptresc = "5.00";
  PoleStrony(1, 2).poptrescwpisana = "5";
  PoleStrony(1, 2).tresc = "7.50";
  ASSERT_TRUE(PoleStrony(2, 1).editable);
  ASSERT_TRUE(ZmianaWFormularzu(fd, 1, 2));
  ASSERT_TRUE(widziane);
  EXPECT_EQ(widziane->pozycja, 2);
  EXPECT_EQ(widziane->tresc, "7.50");
  EXPECT_EQ(widziane->poptresc, "5.00");
  EXPECT_EQ(widziane->poptrescWpisana, "5");
  EXPECT_FALSE(widzianeInne);  // only the field that was left
  EXPECT_EQ(fd.EdytowanePole(2, 1), nullptr);  // gone once the cycle is over
  EXPECT_FALSE(PoleStrony(2, 1).editable);
  EXPECT_TRUE(PoleStrony(1, 2).blokujSumator);
  EXPECT_TRUE(fd.OdbierzDecyzjeEkranu().empty());  // taken by the pages

  // A whole recomputation from the data side sees no edited field.
  widziane.reset();
  UaktualnijFormularz(fd);
  EXPECT_FALSE(widziane);

  // Decisions left for pages that are released go with them.
  fd.ZablokujWszystkiePola();
  STRONY().UsunStrony();
  ZbudujStrony();
  DoFormularza(fd, 1);
  EXPECT_FALSE(PoleStrony(1, 1).zablokowany);
  fd.ZablokujWszystkiePola();
  DoFormularza(fd, 1);
  EXPECT_TRUE(PoleStrony(1, 1).zablokowany);
  EXPECT_TRUE(PoleStrony(2, 1).zablokowany);
}

TEST(StronyFormularzaStan, MiejscaStron) {
  SrodowiskoFormularza s;
  StronyFormularza& strony = STRONY();
  strony.UstawFilosc(2);
  EXPECT_EQ(strony.F(1), nullptr);  // not built yet
  strony.UstawStrone(2, std::make_shared<StronaPol>(3));
  EXPECT_EQ(strony.F(2)->ilPole(), 3);
  EXPECT_EQ(strony.F(0), nullptr);
  EXPECT_EQ(strony.F(3), nullptr);
  EXPECT_THROW(strony.UstawStrone(3, std::make_shared<StronaPol>(1)), BladWykonania);
  EXPECT_THROW(strony.F(2)->UstawPole(4, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "", TypPola::Tekst)),
               BladWykonania);
  ResetujStanPubliczny();
  EXPECT_EQ(STRONY().Filosc(), 0);
}

}  // namespace

// The amounts a recompute makes too large for the e-declaration are named together in one
// notice, those of the page the change was made on first; an amount left as it was is not
// said again, and one at the bound itself is no excess.
TEST_F(WymianaStronTest, KwotyPozaGranicaNazwaneRazem) {
  std::string w2, w4;
  fd.KorzystajZ([&](FormularzDane& f, int, int, bool) {
    f.T(2, w2);
    f.T(4, w4);
  }, {});
  const auto uwagi = [&] {
    std::vector<std::string> t;
    for (const auto& w : s.komunikaty->wpisy())
      if (w.rodzaj == KomunikatyNagrywane::Rodzaj::Uwaga) t.push_back(w.tekst);
    s.komunikaty->wyczysc();
    return t;
  };
  const std::string koniec = " największą kwotę, jaką przyjmuje e-deklaracja (99 999 999 999 999,99).";
  w2 = "100000000000000.00";
  w4 = "-123456789012345.00";
  EXPECT_TRUE(ZmianaWFormularzu(fd, 1, 1, true));
  EXPECT_EQ(uwagi(), std::vector<std::string>{"Kwoty w poz. 2 (100 000 000 000 000,00), 4 (-123 456 789 012 345,00) "
                                              "przekraczają" + koniec});
  EXPECT_TRUE(ZmianaWFormularzu(fd, 2, 2, true));
  EXPECT_TRUE(uwagi().empty());
  w2 = "99999999999999.99";
  w4 = "200000000000000.00";
  EXPECT_TRUE(ZmianaWFormularzu(fd, 2, 2, true));
  EXPECT_EQ(uwagi(), std::vector<std::string>{"Kwota w poz. 4 (200 000 000 000 000,00) przekracza" + koniec});
  w2 = "300000000000000.00";
  w4 = "400000000000000.00";
  EXPECT_TRUE(ZmianaWFormularzu(fd, 2, 2, true));
  EXPECT_EQ(uwagi(), std::vector<std::string>{"Kwoty w poz. 4 (400 000 000 000 000,00), 2 (300 000 000 000 000,00) "
                                              "przekraczają" + koniec});
}
