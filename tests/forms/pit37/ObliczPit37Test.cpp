// The PIT-37 calculation around the amounts: identification shared with the set, purpose of
// filing, identifier notices, expert mode, and what the calculation takes from the screen.
#include <gtest/gtest.h>

#include <vector>

#include "SrodowiskoPit37.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {
namespace {

class ObliczPit37Test : public Pit37Test {
 protected:
  void Osoba(int osoba, const char* nazwisko, const char* nip) {
    z->DaneOsobowe(osoba, DanaOsoby::NIP) = nip;
    z->DaneOsobowe(osoba, DanaOsoby::UrzadSkarbowy) = osoba == 1 ? "1471" : "0202";
    z->DaneOsobowe(osoba, DanaOsoby::Nazwisko) = nazwisko;
    z->DaneOsobowe(osoba, DanaOsoby::Imie) = "Anna";
    z->DaneOsobowe(osoba, DanaOsoby::DataUrodzenia) = "01021990";
    z->DaneOsobowe(osoba, DanaOsoby::KodPocztowy) = "00-950";
    z->DaneOsobowe(osoba, DanaOsoby::OsobaPodpisujaca) = "pełnomocnik";
  }
  CPole& PoleStrony(int strona, int pole) { return *STRONY().F(strona)->Pole(pole); }
};

TEST_F(ObliczPit37Test, IdentyfikacjaZZestawienia) {
  Zestaw(2);
  Osoba(1, "Kowalski", "1234563218");
  Osoba(2, "Kowalska", "5260250274");
  z->cRok = "2025";
  Wpisz(52, "1000.00");
  EXPECT_EQ(Pole(1, 2), "1234563218");
  EXPECT_EQ(Pole(1, 1), "0");
  EXPECT_EQ(Pole(2, 2), "5260250274");
  EXPECT_EQ(Pole(5), "2025");
  EXPECT_EQ(Pole(6), "1471");
  EXPECT_EQ(Pole(10), "Kowalski");
  EXPECT_EQ(Pole(12), "01021990");
  EXPECT_EQ(Pole(21), "00-950");
  EXPECT_EQ(Pole(22), "Kowalska");
  EXPECT_EQ(Pole(171), "pełnomocnik");

  // A set of one person leaves the spouse's positions empty.
  NoweZestawienie();
  Zestaw(1);
  Osoba(1, "Kowalski", "1234563218");
  Osoba(2, "Kowalska", "5260250274");
  Pit37().T(22, "stare");
  Wpisz(52, "1000.00");
  EXPECT_EQ(Pole(10), "Kowalski");
  EXPECT_EQ(Pole(2, 2), "");
  EXPECT_EQ(Pole(22), "");
}

TEST_F(ObliczPit37Test, IdentyfikacjaDoZestawienia) {
  Zestaw(2);
  Wpisz(10, "Nowak");
  Wpisz(21, "00-001");
  Wpisz(22, "Nowakowa");
  Wpisz(2, "5260250274", 2);
  Wpisz(171, "Jan Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::KodPocztowy), "00-001");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Nowakowa");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::NIP), "5260250274");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca), "Jan Nowak");
  // A tax office typed into the return reaches the set and stays in the return.
  Wpisz(6, "1435");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "1435");
  Wpisz(52, "100.00");
  EXPECT_EQ(Pole(6), "1435");
}

TEST_F(ObliczPit37Test, MalzonkowieOsobnoDzielaDane) {
  Zestaw(3);
  Wpisz(10, "Wiśniewska", 1, 2);
  Wpisz(6, "0202", 1, 2);
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Wiśniewska");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), "0202");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "");
  Wpisz(10, "Wiśniewski", 1, 1);
  Pit37(2).Oblicz();
  EXPECT_EQ(Pole(10, 1, 2), "Wiśniewska");
  EXPECT_EQ(Pole(22, 1, 2), "");  // the other spouse is not on a separate return
  EXPECT_EQ(Pole(9, 1, 2), "1");
}

TEST_F(ObliczPit37Test, DataUrodzeniaZPESEL) {
  Zestaw(2);
  // Filled also while the identifier kind still says NIP.
  Wpisz(1, "02270803624", 3);
  EXPECT_EQ(Pole(12), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "08072002");
  EXPECT_TRUE(komunikaty->wpisy().empty());
  Wpisz(2, "1", 1);
  Wpisz(2, "85010112345", 3);
  EXPECT_EQ(Pole(24), "01011985");
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(ObliczPit37Test, UwagiOIdentyfikatorach) {
  Zestaw(1);
  Wpisz(1, "123", 2);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr.");
  Pit37().Oblicz();
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);  // a whole recalculation never tells
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "123");  // and the value stays as entered
  Wpisz(1, "1", 1);
  Wpisz(1, "02270803628", 3);
  ASSERT_EQ(komunikaty->wpisy().size(), 2u);
  EXPECT_EQ(komunikaty->wpisy()[1].tekst,
            "Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna.");
  // The spouse's identifier of a return of one person is not checked.
  Wpisz(2, "1", 1);
  EXPECT_EQ(komunikaty->wpisy().size(), 2u);
}

TEST_F(ObliczPit37Test, CelZlozeniaIKorekta) {
  Zestaw(1);
  std::vector<bool> ordZu;
  ZASTEPCZE().skladanieOrdZu = [&](FormularzDane&, std::optional<int> pozycja, std::optional<bool> korekta) {
    EXPECT_EQ(pozycja, 7);
    ordZu.push_back(korekta.value_or(false));
  };
  Pit37().Oblicz();
  EXPECT_EQ(Pole(7, 1), "1");
  EXPECT_EQ(Pole(8, 1), "0");
  Wpisz(7, "1", 2);
  EXPECT_EQ(Pole(7, 1), "0");
  EXPECT_EQ(Pole(7, 2), "1");
  EXPECT_EQ(Pole(8, 1), "1");
  Wpisz(8, "1", 2);
  EXPECT_EQ(Pole(8, 1), "0");
  EXPECT_EQ(Pole(8, 2), "1");
  // Clearing a ticked box ticks it again; the other box is the way out of the correction.
  Wpisz(7, "", 2);
  EXPECT_EQ(Pole(7, 2), "1");
  Wpisz(7, "1", 1);
  EXPECT_EQ(Pole(7, 2), "0");
  EXPECT_EQ(Pole(8, 1), "0");
  EXPECT_EQ(Pole(8, 2), "0");
  Wpisz(52, "1.00");
  EXPECT_EQ(ordZu, (std::vector<bool>{true, true, false}));
}

TEST_F(ObliczPit37Test, TrybEksperta) {
  Zestaw(1);
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
  z->UstawTrybEksperta(true);
  Wpisz(52, "1000.00");
  Wpisz(136, "1234.00");
  Wpisz(151, "12345");
  EXPECT_EQ(Pole(54), "");
  EXPECT_EQ(Pole(141), "");
  EXPECT_EQ(Pole(9, 1), "");
  EXPECT_EQ(Pole(151), "12345");
  // Identification and the purpose of filing are still kept.
  EXPECT_EQ(Pole(10), "Kowalski");
  EXPECT_EQ(Pole(7, 1), "1");
  Wpisz(1, "123", 2);
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

// An amount typed into 152 on screen is kept in 152.2 as typed, not as the limited value
// the field showed.
TEST_F(ObliczPit37Test, WnioskowanaKwotaZEkranu) {
  Zestaw(1);
  ZbudujStrony();
  Pit37().T(136, "1234.00");
  Pit37().T(151, "12345");
  UaktualnijFormularz(Pit37());
  CPole& pole = PoleStrony(4, 12);
  EXPECT_EQ(pole.tresc, "18.50");
  pole.poptresc = pole.trescwidoczna();
  pole.tresc = "50.00";
  ASSERT_TRUE(ZmianaWFormularzu(Pit37(), 4, 12));
  EXPECT_EQ(Pole(152, 2), "50.00");
  EXPECT_EQ(W(152), L("18.50"));
  EXPECT_EQ(pole.trescwidoczna(), "18.50");
  // Drawn again and recomputed: the request stays.
  pole.poptresc = pole.trescwidoczna();
  Pit37().Oblicz(152);
  EXPECT_EQ(Pole(152, 2), "50.00");
  pole.tresc = "";
  ASSERT_TRUE(ZmianaWFormularzu(Pit37(), 4, 12));
  EXPECT_EQ(Pole(152, 2), "");
  EXPECT_EQ(Pole(152), "18.50");
}

// A contribution typed straight into 126 becomes line 1 of its sheet while the whole total
// lies in line 1; with another line filled the field changes only through its sheet.
TEST_F(ObliczPit37Test, SkladkiWpisaneWprost) {
  Zestaw(1);
  ZbudujStrony();
  Pit37().T(52, "10000.00");
  UaktualnijFormularz(Pit37());
  CPole& pole = PoleStrony(3, 38);
  EXPECT_TRUE(pole.blokujSumator);
  pole.tresc = "500.00";
  ASSERT_TRUE(ZmianaWFormularzu(Pit37(), 3, 38));
  EXPECT_EQ(Pole(126, 2), "500.00");
  EXPECT_EQ(W(126), L("500"));
  Pit37().PSub(126, 3, L("100"));
  UaktualnijFormularz(Pit37());
  EXPECT_EQ(W(126), L("600"));
  EXPECT_FALSE(pole.blokujSumator);
  pole.tresc = "700.00";
  ASSERT_TRUE(ZmianaWFormularzu(Pit37(), 3, 38));
  EXPECT_EQ(W(126), L("600"));
  EXPECT_EQ(Pole(126, 2), "500.00");
  // The total is held to the income; the lines stay.
  Pit37().PSub(126, 12, L("9500"));
  UaktualnijFormularz(Pit37());
  EXPECT_EQ(Pole(126), "10100.00");
  EXPECT_EQ(W(126), L("10000"));
  EXPECT_EQ(W(131), L("0"));
  // With the extra summing sheets on the field never takes a typed total.
  z->lDodatkoweSumatory = true;
  UaktualnijFormularz(Pit37());
  EXPECT_FALSE(pole.blokujSumator);
}

}  // namespace
}  // namespace qv::test
