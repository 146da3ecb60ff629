// The on-screen field: construction by kind, the checks and the display text.
#include <gtest/gtest.h>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"

using namespace qv;
using namespace qv::literaly;

namespace {

// Every field gets the same 100 by 40 frame, since these tests look at content rules and not at
// geometry. ilMP is optional so that a test can pass std::nullopt and see the constructor's own
// default; left out, it is 2.
CPole Pole(TypPola typ, Liczba dl = 1, std::string tresc = "", bool editable = true, std::optional<int> ilMP = 2) {
  return CPole({0, 0}, {100, 40}, {0, 0}, {100, 40}, std::move(tresc), typ, dl, false, editable, 0, false, ilMP);
}

// The dl argument has two meanings. For amounts and bounded numbers it is the upper bound, kept in
// zakres, while the field's own dl is worked out separately: Kwota7 built with 99999 gets dl 5,
// and a two-digit field built with 12 gets dl 2. For Tekst it is the length itself and zakres
// stays empty. Dates and Pesel ignore the 1 passed in and take a fixed length, such as 8 for
// DataDzienna. A choice field is raised to at least two options, so 1 becomes 2 and 5 stays 5.
TEST(CPole, BudowaUstalaDlugoscIZakresWedlugRodzaju) {
  struct Przypadek {
    TypPola typ;
    Liczba dl;
    int oczekiwaneDl;
    // An amount built with -1 has no upper bound, yet zakres then holds -1 and not std::nullopt,
    // so code that tests the range must treat the two apart.
    std::optional<Liczba> zakres;
  } przypadki[] = {
      {TypPola::Kwota, -1, 100, Liczba(-1)},
      {TypPola::Kwota7, 99999, 5, Liczba(99999)},
      {TypPola::OgraniczonaCoNajmniej1DwieCyfry, 100, 18, Liczba(100)},
      {TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, 2, Liczba(12)},
      {TypPola::UdzialOgraniczony, 100, 100, Liczba(100)},
      {TypPola::Udzial, 100, 100, Liczba(100)},
      {TypPola::Wybor, 1, 2, std::nullopt},
      {TypPola::Wybor, 5, 5, std::nullopt},
      {TypPola::Nip, 1, 13, std::nullopt},
      {TypPola::DataDzienna, 1, 8, std::nullopt},
      {TypPola::MiesiacRok, 1, 6, std::nullopt},
      {TypPola::Pesel, 1, 11, std::nullopt},
      {TypPola::Tekst, 40, 40, std::nullopt},
  };
  for (const auto& p : przypadki) {
    CPole c = Pole(p.typ, p.dl);
    EXPECT_EQ(c.dl, p.oczekiwaneDl) << "typ " << static_cast<int>(p.typ);
    EXPECT_EQ(c.zakres, p.zakres) << "typ " << static_cast<int>(p.typ);
  }
  // Absent dl: 1, so a choice field still gets two options.
  CPole wybor({0, 0}, {1, 1}, {0, 0}, {1, 1}, "", TypPola::Wybor);
  EXPECT_EQ(wybor.dl, 2);
  EXPECT_EQ(wybor.ilMPprzecinku, 2);
}

// A non-empty initial text puts the marker ".-." in both remembered values. It differs from the
// text, so a later comparison sees a change; an empty text leaves the remembered value empty.
TEST(CPole, BudowaZTekstemOznaczaPoleJakoZmienione) {
  EXPECT_EQ(Pole(TypPola::Tekst, 40, "abc").poptresc, ".-.");
  EXPECT_EQ(Pole(TypPola::Tekst, 40, "abc").poptrescwpisana, ".-.");
  EXPECT_EQ(Pole(TypPola::Tekst, 40, "").poptresc, "");
  // With std::nullopt for the decimal places the constructor falls back to 2, the same as when the
  // argument is left out.
  CPole c = Pole(TypPola::Kwota, -1, "", true, std::nullopt);
  EXPECT_EQ(c.ilMPprzecinku, 2);
  EXPECT_TRUE(c.lDrukuj);
  EXPECT_EQ(c.kolorTla, KolorPola{});
}

// ograniczenie caps what is shown, not what was typed: 1500.00 under a cap of 1000.00 shows as
// 1000.00 while trescwpisana() still returns 1500.00. The cap replaces the text when the value is
// strictly greater. At 1000 the field's own text "1000" comes back, not the cap's "1000.00", and
// an empty cap leaves every value as typed.
TEST(CPole, TrescWidocznaIPoleGlowne) {
  CPole c = Pole(TypPola::Kwota, -1, "1500.00");
  c.ograniczenie = "1000.00";
  EXPECT_EQ(c.trescwidoczna(), "1000.00");
  EXPECT_EQ(c.trescwpisana(), "1500.00");
  c.tresc = "900";
  EXPECT_EQ(c.trescwidoczna(), "900");
  c.tresc = "1000";
  EXPECT_EQ(c.trescwidoczna(), "1000");
  c.ograniczenie.clear();
  c.tresc = "1500.00";
  EXPECT_EQ(c.trescwidoczna(), "1500.00");

  // The second argument is optional and defaults to 100, so a field tied to its main field without
  // one counts in full.
  c.UstalPoleGlowne(5);
  EXPECT_EQ(c.nrPolaGlownego, 5);
  EXPECT_EQ(c.nDzielDlaPolaGlownego, 100);
  c.UstalPoleGlowne(5, 60);
  EXPECT_EQ(c.nDzielDlaPolaGlownego, 60);
}

// Two separate states are at work. A field with editable false is still opened by expert mode,
// while Zablokuj() closes it to both modes.
TEST(CPole, ZablokowanegoNieOtwieraTrybEksperta) {
  CPole c = Pole(TypPola::Kwota, -1, "1.00", false);
  EXPECT_FALSE(c.MoznaEdytowac(false));
  EXPECT_TRUE(c.MoznaEdytowac(true));  // expert mode opens computed fields
  // Made editable first, so that the next check shows Zablokuj() itself clearing the flag and not
  // a leftover from the constructor.
  c.editable = true;
  c.Zablokuj();
  EXPECT_FALSE(c.editable);
  EXPECT_FALSE(c.MoznaEdytowac(false));
  EXPECT_FALSE(c.MoznaEdytowac(true));
}

// One call of Sprawdz(): the field's kind, bound and text, the poprawiaj argument, the expected
// result and the text expected afterwards. po is compared for refused values too, because a
// refusal may still change the text.
struct PrzypadekSprawdz {
  const char* opis;
  TypPola typ;
  Liczba dl;
  std::string tresc;
  bool poprawiaj;
  bool wynik;
  std::string po;
  // The last two members have defaults, so a row names them when the field is computed or may stay
  // empty.
  bool editable = true;
  bool pusteDozwolone = false;
};

// With poprawiaj false the value is tested, and with true it is also rewritten. Amounts are
// rounded to two places before the range test: 100.004 fits a bound of 100, while
// 99999999999999.995 rounds up to 15 whole digits and is refused. A value over the bound is cut to
// it but still returns false, as 100.01 becomes 100.00, so the caller learns that the number
// changed. Non-editable fields skip the range and digit limits.
TEST(CPoleSprawdz, TabelaPrzypadkow) {
  // Zero padding happens even when poprawiaj is false: "25" becomes "0025". In a two-digit field a
  // short "0" is padded to "00" and accepted, but "00" at full length is tested against the
  // minimum of 1. Dates hold day, month and year without separators, and correction moves a part
  // to the nearest valid value: 31042025 becomes 30042025 and month 13 becomes 12.
  const PrzypadekSprawdz przypadki[] = {
      {"puste dozwolone", TypPola::Kwota, 100, "   ", true, true, "   ", true, true},
      {"blanki jako 0.00", TypPola::Kwota, -1, "   ", true, true, "0.00"},
      {"kwota bez zakresu", TypPola::Kwota, -1, "12.5", true, true, "12.50"},
      {"kwota 100.004 w zakresie", TypPola::Kwota, 100, "100.004", false, true, "100.004"},
      {"kwota 100.004 poprawiona", TypPola::Kwota, 100, "100.004", true, true, "100.00"},
      {"kwota 100.01 ponad zakres", TypPola::Kwota, 100, "100.01", false, false, "100.01"},
      {"kwota 100.01 poprawiona nadal zla", TypPola::Kwota7, 100, "100.01", true, false, "100.00"},
      {"kwota ponad zakres nieedytowalna", TypPola::Kwota, 100, "150", false, true, "150", false},
      {"kwota ujemna bez zakresu", TypPola::Kwota7, -1, "-5.555", true, true, "-5.56"},
      // A minus only where the field holds a sign; refused, it is not corrected into a number.
      {"kwota ujemna w polu bez znaku", TypPola::Kwota, -1, "-5.55", true, false, "-5.55"},
      {"calkowita ujemna w polu bez znaku", TypPola::Calkowita, 10, "-5", false, false, "-5"},
      {"calkowita 15 cyfr", TypPola::Calkowita, 10, "123456789012345", false, false, "123456789012345"},
      // No more whole digits than the official amount types carry (14), bound or not.
      {"kwota 14 cyfr", TypPola::Kwota, -1, "99999999999999.99", false, true, "99999999999999.99"},
      {"kwota 15 cyfr", TypPola::Kwota, -1, "123456789012345.00", false, false, "123456789012345.00"},
      {"kwota 21 cyfr poprawiona", TypPola::Kwota, -1, "123456789012345678000.00", true, false, "99999999999999.99"},
      {"kwota ujemna 15 cyfr poprawiona", TypPola::Kwota7, -1, "-100000000000000", true, false, "-99999999999999.99"},
      {"kwota zaokraglona ponad granice", TypPola::Kwota, -1, "99999999999999.995", false, false, "99999999999999.995"},
      {"kwota 15 cyfr nieedytowalna", TypPola::Kwota, -1, "123456789012345", false, true, "123456789012345", false},
      {"12: 13 ponad zakres", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, "13", true, false, "12"},
      {"12: 00 za malo", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, "00", true, false, "1"},
      {"12: 0 jednym znakiem", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, "0", false, true, "00"},
      {"12: puste", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, "", false, true, "00"},
      {"12: puste dozwolone", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, "", false, true, "", true, true},
      {"12: ponad zakres nieedytowalne", TypPola::OgraniczonaCoNajmniej1DwieCyfry, 12, "13", false, true, "13", false},
      {"14: 25", TypPola::OgraniczonaCzteryCyfry, 9999, "25", false, true, "0025"},
      {"11: 0 pelnej dlugosci", TypPola::OgraniczonaCoNajmniej1, 99, "00", false, false, "00"},
      {"10: bez dopelnienia", TypPola::Ograniczona, 99, "5", true, true, "5"},
      {"data 31.04 testowana", TypPola::DataDzienna, 1, "31042025", false, false, "31042025"},
      {"data 31.04 poprawiona", TypPola::DataDzienna, 1, "31042025", true, true, "30042025"},
      {"data 29.02.2024", TypPola::DataDzienna, 1, "29022024", false, true, "29022024"},
      {"data 29.02.2100", TypPola::DataDzienna, 1, "29022100", false, false, "29022100"},
      {"data 29.02.2000", TypPola::DataDzienna, 1, "29022000", false, true, "29022000"},
      {"data pusta", TypPola::DataDzienna, 1, "", false, true, ""},
      {"data miesiac 13 testowana", TypPola::DataDzienna, 1, "15132025", false, false, "15132025"},
      {"data miesiac 13 poprawiona", TypPola::DataDzienna, 1, "15132025", true, true, "15122025"},
      {"data dzien 0 poprawiona", TypPola::DataDzienna, 1, "00012025", true, true, "01012025"},
      {"data niepelna poprawiona", TypPola::DataDzienna, 1, "5", true, true, "05010000"},
      {"miesiac 00 testowany", TypPola::MiesiacRok, 1, "002025", false, false, "002025"},
      {"miesiac 00 poprawiony", TypPola::MiesiacRok, 1, "002025", true, true, "012025"},
      {"miesiac dobry", TypPola::MiesiacRok, 1, "122025", false, true, "122025"},
      {"calkowita 12.6", TypPola::Calkowita, 10, "12.6", true, true, "13"},
      {"calkowita testowana", TypPola::Calkowita6, 10, "12.6", false, true, "12.6"},
      {"udzial 12.5000", TypPola::Udzial, 100, "12.5000", true, true, "12.5"},
      {"udzial 100.000", TypPola::Udzial, 100, "100.000", true, true, "100"},
      {"udzial 0", TypPola::UdzialOgraniczony, 100, "0", true, true, "0"},
      {"udzial ograniczony ponad zakres", TypPola::UdzialOgraniczony, 100, "150", true, false, "100"},
      {"tekst", TypPola::Tekst, 40, "cokolwiek", true, true, "cokolwiek"},
      {"nip", TypPola::Nip, 1, "abc", true, true, "abc"},
  };
  for (const auto& p : przypadki) {
    CPole c = Pole(p.typ, p.dl, p.tresc, p.editable);
    // The constructor has no parameter for this flag, so it must be set before Sprawdz() reads it.
    // With it, an empty or blank text passes unchanged; without it, a blank amount becomes 0.00.
    c.pozwalajWpisacPustePole = p.pusteDozwolone;
    EXPECT_EQ(c.Sprawdz(p.poprawiaj), p.wynik) << p.opis;
    EXPECT_EQ(c.tresc, p.po) << p.opis;
    // A corrected value passes the same rule on the next call.
    if (p.poprawiaj && p.wynik) {
      // The copy is needed because the second call may rewrite tresc. Refused rows are left out,
      // since a value cut to its bound returns false the first time and says nothing about the
      // call after it.
      std::string po = c.tresc;
      EXPECT_TRUE(c.Sprawdz(true)) << p.opis;
      EXPECT_EQ(c.tresc, po) << p.opis;
    }
  }
}

// The 3 is a width here, not a bound on the value: 7 and 1234 both exceed it and pass. Padding
// with spaces on the left is done even with poprawiaj false, and a longer number is kept whole,
// not cut.
TEST(CPoleSprawdz, CalkowitaWKomorkachDopelnianaDoTrzech) {
  CPole c({0, 0}, {1, 1}, {0, 0}, {1, 1}, "7", TypPola::Calkowita, 3, true);
  EXPECT_TRUE(c.Sprawdz(false));
  EXPECT_EQ(c.tresc, "  7");
  c.tresc = "1234";
  EXPECT_TRUE(c.Sprawdz(true));
  EXPECT_EQ(c.tresc, "1234");
}

// A text that reached the field (a set written by another program, a paste) without passing
// the keyboard: what XML cannot hold is gone after the check, the rest stays as it was.
TEST(CPoleSprawdz, ZnakiSpozaXmlUsuwane) {
  // The vertical tab and \x01 are characters XML 1.0 forbids and are dropped. \xC5 starts a
  // two-byte UTF-8 sequence that never ends, so it becomes U+FFFD. This cleaning does not wait for
  // poprawiaj.
  CPole c = Pole(TypPola::Tekst, 40, "Jan\vKowalski\x01 z \xC5");
  EXPECT_TRUE(c.Sprawdz(false));
  EXPECT_EQ(c.tresc, "JanKowalski z \uFFFD");
  // The form feed has to go before the text is read as a number; then 12.50 remains and passes as
  // an ordinary amount.
  CPole kwota = Pole(TypPola::Kwota, -1, "12\f.50");
  EXPECT_TRUE(kwota.Sprawdz(true));
  EXPECT_EQ(kwota.tresc, "12.50");
}

// The argument counts from 1 and puts the caret before that character, so 1 is the start and
// length + 1 the end. A larger number is held at the end: 10 on "123" gives the same as 4.
TEST(CPolePisz, KursorWTresci) {
  CPole c = Pole(TypPola::Tekst, 40, "123");
  EXPECT_EQ(c.Pisz(1), "|123");
  EXPECT_EQ(c.Pisz(2), "1|23");
  EXPECT_EQ(c.Pisz(4), "123|");
  EXPECT_EQ(c.Pisz(10), "123|");
  // A number being typed is shown as the page shows numbers: "." and groups of three, the
  // caret before the character it stood before.
  CPole kwota = Pole(TypPola::Kwota, -1, "1234.5");
  // Position 7 is the end of the six typed characters; the group space is not counted. The
  // decimals stay as typed, ".5" and not ".50", while the caret is shown.
  EXPECT_EQ(kwota.Pisz(7), "1 234.5|");
  EXPECT_EQ(kwota.Pisz(2), "1 |234.5");
  EXPECT_EQ(kwota.Pisz(1), "|1 234.5");
  EXPECT_EQ(kwota.Pisz(5), "1 234|.5");
  EXPECT_EQ(Pole(TypPola::Kwota, -1, "180000.00").Pisz(10), "180 000.00|");
  // The minus takes a caret position but does not join a group of digits.
  EXPECT_EQ(Pole(TypPola::Kwota7, -1, "-1234567").Pisz(2), "-|1 234 567");
  EXPECT_EQ(Pole(TypPola::Calkowita, -1, "123").Pisz(4), "123|");
  EXPECT_EQ(Pole(TypPola::Kwota7, -1, "-").Pisz(2), "-|");
  EXPECT_EQ(Pole(TypPola::Nip, 13, "1234567890").Pisz(11), "1234567890|");
  // Characters, not bytes: the cursor never splits a Polish letter.
  CPole polskie = Pole(TypPola::Tekst, 40, "żółw");
  EXPECT_EQ(polskie.Pisz(2), "ż|ółw");
  EXPECT_EQ(polskie.Pisz(5), "żółw|");
}

// Without a caret the text takes its final form. Zero and empty amounts are left blank unless
// zerowpis is set, and zachowajPuste then still keeps an empty one blank. The cap from
// ograniczenie is applied before formatting, so 1500 capped at 1000 shows as "1 000.00". Text and
// dates pass through unchanged, even a text of "0".
TEST(CPolePisz, TekstWyswietlanyWedlugRodzaju) {
  struct Przypadek {
    TypPola typ;
    int ilMP;
    std::string tresc;
    std::string ograniczenie;
    bool zerowpis;
    bool zachowajPuste;
    std::string wynik;
  } przypadki[] = {
      {TypPola::Kwota, 2, "1234.5", "", false, false, "1 234.50"},
      {TypPola::Kwota, 2, "-1234.5", "", false, false, "-1 234.50"},
      {TypPola::Kwota7, 2, "1000000", "", false, false, "1 000 000.00"},
      {TypPola::Kwota, 2, "0", "", false, false, ""},
      {TypPola::Kwota, 2, "", "", false, false, ""},
      {TypPola::Kwota, 2, "0", "", true, false, "0.00"},
      {TypPola::Kwota, 2, "", "", true, false, "0.00"},
      {TypPola::Kwota, 2, "", "", true, true, ""},
      {TypPola::Kwota, 2, "1500", "1000", false, false, "1 000.00"},
      {TypPola::Kwota, 0, "1234.5", "", false, false, "1 234.5000"},
      {TypPola::Calkowita, 2, "1234567", "", false, false, "1 234 567"},
      {TypPola::Calkowita6, 2, "0", "", false, false, ""},
      {TypPola::Udzial, 2, "12.5", "", false, false, "12.50"},
      {TypPola::UdzialOgraniczony, 2, "0.333333333", "", false, false, "0.333333"},
      {TypPola::Tekst, 2, "0", "", false, false, "0"},
      {TypPola::DataDzienna, 2, "07032025", "", false, false, "07032025"},
  };
  for (const auto& p : przypadki) {
    CPole c = Pole(p.typ, -1, p.tresc, true, p.ilMP);
    c.ograniczenie = p.ograniczenie;
    c.zerowpis = p.zerowpis;
    c.zachowajPuste = p.zachowajPuste;
    EXPECT_EQ(c.Pisz(), p.wynik) << static_cast<int>(p.typ) << " " << p.tresc;
    // 0 means no caret, so it must give the same text as the call without an argument.
    EXPECT_EQ(c.Pisz(0), p.wynik);
  }
}

// Rounding comes before grouping, so a carry can open a new group: 999.995 gives "1 000.00". The
// sign survives rounding to zero, hence "-0.00" and "-0". Asking for one place yields four, as in
// "-0.0010".
TEST(WyswietlanieLiczb, GrupowanieIZnak) {
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(-0.001_d, 2), "-0.00");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(-0.001_d, 1), "-0.0010");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(0.5_d), "0.50");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(1234567.5_d), "1 234 567.50");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(999.995_d, 2), "1 000.00");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(123.4567891_d, 6), "123.456789");
  // Made from a string because its 20 significant digits would not fit in a double; the display
  // must not lose any of them.
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIA(Liczba::z("123456789012345678.25")), "123 456 789 012 345 678.25");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIACALA(999.6_d), "1 000");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIACALA(-0.4_d), "-0");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIACALA(100_d), "100");
  EXPECT_EQ(MAGICZNALICZBAWYSWIETLANIACALA(-1234567_d), "-1 234 567");
}

}  // namespace
