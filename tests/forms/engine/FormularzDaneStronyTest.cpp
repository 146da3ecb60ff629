// Values between the form data, the open pages and the summing sheet; the change cycle.
#include <gtest/gtest.h>

#include "FormularzTestowy.h"
#include "platform/core/Diagnostyka.h"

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

// Drives one form's data through the change cycle: entries go out to the open pages, edits come
// back, the calculation runs, and its results go out again. The fixture ties a PIT37 form to newly
// built pages and makes it the active form, because pages are read only for the form on screen.
// The tests act as the user by writing `tresc` and `ograniczenie` straight into page fields, then
// compare both sides and the recorded calculation calls. The summing sheet goes through the same
// exchange, but is opened separately as FSum.
class StronyFormularza : public ::testing::Test {
 protected:
  StronyFormularza() : fd(s.zestawienie.Dodaj(1, "PIT37")) {
    ZbudujStrony();
    STAN().UstawAktywnyFormularzDane(&fd);
  }
  // Must stay declared before `fd`: members are initialised in declaration order, and the
  // reference is taken from `s.zestawienie`.
  SrodowiskoFormularza s;
  FormularzDane& fd;
};

TEST_F(StronyFormularza, DaneDoStronIZPowrotemTylkoPolaStron) {
  fd.T(1, "Kowalski");
  fd.T(2, "1500.00");
  fd.Ogr(2, 1000);
  // This line names page 1 field 1, as position 1 does, so a copy that ignored the data-only mark
  // would overwrite "Kowalski" going out and take "Nowak" coming back.
  fd.TSub(4, 2, "tylko dane");
  fd.TSub(5, 1, "arkusz");
  fd.DoFormularza();
  EXPECT_EQ(PoleStrony(1, 1).tresc, "Kowalski");  // not the data-only line naming the same field
  EXPECT_EQ(PoleStrony(1, 2).tresc, "1500.00");
  EXPECT_EQ(PoleStrony(1, 2).ograniczenie, "1000.00");
  // Content and cap travel separately and uncut; the smaller is chosen only for display, so
  // 1500.00 under a cap of 1000.00 shows as 1 000.00.
  EXPECT_EQ(PoleStrony(1, 2).Pisz(), "1 000.00");

  PoleStrony(1, 1).tresc = "Nowak";
  PoleStrony(1, 2).tresc = "700";
  PoleStrony(1, 2).ograniczenie = "";
  fd.ZFormularza();
  EXPECT_EQ(fd.Pole(1), "Nowak");
  EXPECT_EQ(fd.Pole(2), "700");
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "");
  EXPECT_EQ(fd.Pole(4, 2), "tylko dane");  // data-only and sheet lines keep their values
  EXPECT_EQ(fd.Pole(5, 1), "arkusz");
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
}

// The two arguments mean different things: ZFormularza(2) reads position 2, DoFormularza(2) writes
// page 2. So page 1 still shows "a" after the data got "x".
TEST_F(StronyFormularza, JednaPozycjaIJednaStrona) {
  PoleStrony(1, 1).tresc = "a";
  PoleStrony(1, 2).tresc = "5";
  fd.ZFormularza(2);
  EXPECT_EQ(fd.Pole(1), "");
  EXPECT_EQ(fd.Pole(2), "5");
  fd.T(1, "x");
  fd.T(4, "9.00");
  fd.DoFormularza(2);
  EXPECT_EQ(PoleStrony(1, 1).tresc, "a");
  EXPECT_EQ(PoleStrony(2, 1).tresc, "9.00");
}

// `inny` has the same code and so names the same page fields; only not being the active form keeps
// the screen text out of it.
TEST_F(StronyFormularza, FormularzNieNaEkranieNieCzytaStron) {
  FormularzDane& inny = s.zestawienie.Dodaj(2, "PIT37");
  PoleStrony(1, 1).tresc = "z ekranu";
  EXPECT_EQ(&inny.ZFormularza(), &inny);
  EXPECT_EQ(inny.Pole(1), "");
}

TEST_F(StronyFormularza, TrybEksperta) {
  fd.T(2, "1500.00");
  fd.Ogr(2, 1000);
  fd.T(4, "800.00");
  fd.Ogr(4, 1000);
  // Differs from the data's 1000.00, so a limit carried across would be noticed.
  PoleStrony(1, 2).ograniczenie = "5.00";
  s.zestawienie.ekspert = true;
  fd.DoFormularza();
  EXPECT_EQ(PoleStrony(1, 2).tresc, "1500.00");
  EXPECT_EQ(PoleStrony(1, 2).ograniczenie, "5.00");  // limits stay on both sides
  PoleStrony(1, 2).ograniczenie = "7.00";
  fd.ZFormularza();
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "1000.00");

  fd.UstawTrybEksperta(false);
  EXPECT_EQ(fd.Pole(2), "1500.00");
  // Entering expert mode makes the visible value the content and drops the cap: 1500.00 capped at
  // 1000.00 becomes 1000.00, while 800.00 under the same cap stays. The call with false above cut
  // nothing.
  fd.UstawTrybEksperta(true);
  EXPECT_EQ(fd.Pole(2), "1000.00");
  EXPECT_EQ(fd.Wpis(2)->cOgraniczenie, "");
  EXPECT_EQ(fd.Pole(4), "800.00");
  EXPECT_EQ(fd.Wpis(4)->cOgraniczenie, "");
}

TEST_F(StronyFormularza, ZmianaPolaLiczyIZapisujeStrony) {
  PoleStrony(1, 2).tresc = "100.25";
  PoleStrony(2, 1).tresc = "50";  // not read: only the edited position is taken
  // Raised by hand so that the cleared flag below can only come from the change cycle.
  STAN().F(1)->przerysuj = true;
  EXPECT_TRUE(fd.ZmianaWFormularzu(1, 2));
  EXPECT_FALSE(STAN().F(1)->przerysuj);
  EXPECT_EQ(fd.Pole(2), "100.25");
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(Wywolania()[0].pozycja, 2);
  EXPECT_EQ(Wywolania()[0].sub, 1);
  // Position 6 keeps 0 decimals, so 100.25 with position 4 still empty gives 100.
  EXPECT_EQ(fd.Pole(6), "100");
  EXPECT_EQ(PoleStrony(2, 2).tresc, "100");  // computed values reach the pages
  EXPECT_EQ(PoleStrony(2, 1).tresc, "");     // and the unread field gets the data's value
}

// Data, `tresc` and `poptresc` all hold 10.00, so the cycle ends before the calculation.
TEST_F(StronyFormularza, PoleBezZmianyNieLiczyPonownie) {
  fd.T(2, "10.00");
  PoleStrony(1, 2).tresc = "10.00";
  PoleStrony(1, 2).poptresc = "10.00";
  EXPECT_FALSE(fd.ZmianaWFormularzu(1, 2));
  EXPECT_TRUE(Wywolania().empty());

  // The third argument forces the cycle for the same unchanged text, and the result 10 reaches
  // page 2.
  EXPECT_TRUE(fd.ZmianaWFormularzu(1, 2, true));
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(PoleStrony(2, 2).tresc, "10");
}

// One hundredth over the bound is refused before the data or the calculation are touched. The
// false result is the only sign, as no message is recorded.
TEST_F(StronyFormularza, WartoscNieprawidlowaNieWchodziDoDanych) {
  fd.T(4, "20.00");
  PoleStrony(2, 1).tresc = "100.01";  // bound 100
  EXPECT_FALSE(fd.ZmianaWFormularzu(2, 1));
  EXPECT_EQ(fd.Pole(4), "20.00");
  EXPECT_TRUE(Wywolania().empty());
  EXPECT_TRUE(s.komunikaty->wpisy().empty());
}

TEST_F(StronyFormularza, PoleBezPozycjiLubPozaStronaLiczyCalosc) {
  PoleStrony(1, 1).tresc = "czytane";
  // Slot 4 of page 1 shows no entry: everything is read and the whole form recomputed.
  STAN().F(1)->UstawPole(
      4, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "x", TypPola::Tekst));
  EXPECT_TRUE(fd.ZmianaWFormularzu(1, 4));
  EXPECT_EQ(fd.Pole(1), "czytane");
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(Wywolania()[0].pozycja, 0);
  EXPECT_EQ(Wywolania()[0].sub, 0);

  // Field 0 is below the first slot and 5 is past the page's 4. Both compute the whole form with
  // sub-entry 1, where the slot without an entry gave 0.
  for (int pole : {0, 5}) {
    Wywolania().clear();
    EXPECT_TRUE(fd.ZmianaWFormularzu(1, pole));
    ASSERT_EQ(Wywolania().size(), 1u);
    EXPECT_EQ(Wywolania()[0].pozycja, 0);
    EXPECT_EQ(Wywolania()[0].sub, 1);
  }
}

TEST_F(StronyFormularza, NiezgodnyModelDanychZglaszanyIPomijany) {
  FormularzDane& zly = s.zestawienie.Dodaj(1, "PIT36");
  // The table is sized first because DodajPole throws for a position outside it.
  zly.UstalLiczbePol(5);
  zly.DodajPole(1, 3, 1);   // page beyond F
  zly.DodajPole(2, 1, 0);   // field 0
  zly.DodajPole(3, 1, 9);   // beyond the slots
  zly.DodajPole(4, 1, 4);   // empty slot
  zly.DodajPole(5, 1, 1);   // fine
  zly.T(5, "dobre");
  // Writing works although `fd` is still the active form. Reading back does not, which is why
  // `zly` is made active further down; otherwise the trace would stay empty.
  zly.DoFormularza();
  std::vector<std::string> teksty;
  for (const auto& w : s.komunikaty->wpisy()) teksty.push_back(w.tekst);
  // Messages come in table order and open with position and sub-entry. Page 3 fails against the 2
  // open pages and field 9 against the 4 slots; field 4 is in range, so an empty slot needs a
  // check of its own.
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
  zly.ZFormularza();
  // Tracing is stopped and its path cleared before the file is read and removed, so later tests do
  // not write there.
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

// Text placed in a locked field counts as no change, even though it differs from the data.
TEST_F(StronyFormularza, PoleZablokowaneNieOddajeZmiany) {
  fd.T(2, "10.00");
  PoleStrony(1, 2).Zablokuj();
  PoleStrony(1, 2).tresc = "999.00";
  EXPECT_FALSE(fd.ZmianaWFormularzu(1, 2));
  EXPECT_EQ(fd.Pole(2), "10.00");
  EXPECT_TRUE(Wywolania().empty());
}

TEST_F(StronyFormularza, UaktualnijFormularz) {
  fd.T(2, "3.00");
  fd.T(4, "4.00");
  fd.UaktualnijFormularz();
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_TRUE(Wywolania()[0].uaktualniany);
  // The flag holds only during the calculation; the recorded call saw it set.
  EXPECT_FALSE(fd.lUaktualniany);
  EXPECT_EQ(PoleStrony(2, 2).tresc, "7");
}

TEST_F(StronyFormularza, ArkuszSumujacy) {
  auto arkusz = std::make_shared<StronaPol>(1);  // one line only: line 2 names no sheet field
  arkusz->UstawPole(
      1, std::make_unique<CPole>(ParaFormy{}, ParaFormy{}, ParaFormy{}, ParaFormy{}, "", TypPola::Kwota, -1));
  STAN().UstawFSum(arkusz);
  fd.TSub(5, 1, "12.00");
  fd.TSub(5, 2, "13.00");
  fd.OgrSub(5, 1, 10);
  // The argument is a sheet number, not a position: sheet 7 holds the lines of position 5.
  fd.DoSumatora(7);
  EXPECT_EQ(arkusz->Pole(1)->tresc, "12.00");
  EXPECT_EQ(arkusz->Pole(1)->ograniczenie, "10.00");

  arkusz->Pole(1)->tresc = "99.00";
  fd.T(2, "keep");
  fd.ZSumatora(7);
  EXPECT_EQ(fd.Pole(5, 1), "99.00");
  EXPECT_EQ(fd.Pole(5, 2), "");  // beyond the sheet's fields
  EXPECT_EQ(fd.Pole(2), "keep");
  EXPECT_EQ(fd.Wpis(5)->cOgraniczenie, "10.00");

  fd.TSub(5, 1, "1.00");
  fd.ZSumatora(6);  // another sheet: nothing taken
  EXPECT_EQ(fd.Pole(5, 1), "1.00");
  fd.ZSumatora(7, 99);  // a position beyond the table: all positions
  EXPECT_EQ(fd.Pole(5, 1), "99.00");

  s.zestawienie.ekspert = true;
  fd.OgrSub(5, 1, 1);
  fd.TSub(5, 1, "2.00");
  fd.DoSumatora(7);
  EXPECT_EQ(arkusz->Pole(1)->tresc, "2.00");
  EXPECT_EQ(arkusz->Pole(1)->ograniczenie, "10.00");
  // Expert mode must end first, or the new cap of 1.00 would not replace the sheet's 10.00 in the
  // update below.
  s.zestawienie.ekspert = false;

  EXPECT_TRUE(fd.UaktualnijSumator(7));
  ASSERT_EQ(Wywolania().size(), 1u);
  EXPECT_EQ(Wywolania()[0].pozycja, 5);
  EXPECT_TRUE(Wywolania()[0].uaktualniany);
  EXPECT_EQ(arkusz->Pole(1)->ograniczenie, "1.00");
  EXPECT_FALSE(fd.lUaktualniany);
  // No position belongs to sheet 3, so nothing is calculated and the flag stays down.
  EXPECT_FALSE(fd.UaktualnijSumator(3));
  EXPECT_EQ(Wywolania().size(), 1u);
  EXPECT_FALSE(fd.lUaktualniany);

  // With no sheet open the data keep their values.
  STAN().UstawFSum(nullptr);
  fd.ZSumatora(7);
  EXPECT_EQ(fd.Pole(5, 1), "2.00");
}

// PITD keeps no person of its own and follows the set's `pitDKogo`, first 1 and then 2; PIT37
// answers with the person it was created for.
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
  // Empty until the hook runs, which tells a hook never called from one called with false.
  std::optional<bool> dostal;
  fd.bZmienionoDodatkoweSumatory = [&](FormularzDane&, bool v) { dostal = v; };
  fd.ZmienionoDodatkoweSumatory(true);
  EXPECT_EQ(dostal, true);
}

}  // namespace
