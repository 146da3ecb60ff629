// Texts of lines and headers, order numbers and correction types, linked documents, GTU
// codes, the discount column, representatives, margins and price colours, invoice accounts.

#include "platform/core/BladWykonania.h"
#include "platform/tables/XQL.h"
#include "tests/lib/warehouse/FiksturaMagazynu.h"

namespace vivevodo::testy {
namespace {

// Checks lookup, text and calculation functions reached through M against small tables that each
// test writes into the booking year's folder. Control runs the same way throughout: write the
// tables, set host switches where needed, call M, compare the result. Some calls take a document
// key or a number as arguments, while others read the current record of the selected area, so a
// table has to be open and positioned before them. Record numbers in the expected results follow
// the order in which the rows were written. Host switches stay set until changed, so the order of
// calls within a test matters.
class MagazynDodatki : public FiksturaMagazynu {};

TEST_F(MagazynDodatki, TekstyNumerZamowieniaTypKorekty) {
  biezacy(polaLinii(), dok("FA ", 1, {{"NAZWA", Wartosc("Młotek")}, {"OPIS", Wartosc("Dla %KLIENT%")}}));
  EXPECT_EQ("Młotek", qv::Obetnij(M::NAZWA()));
  ASSERT_TRUE(qv::RECLOCK());  // the caller holds the record while it writes
  // Given a value, the call writes it to the current record and returns it. The read on the next
  // line proves that the field itself changed.
  EXPECT_EQ("Gwóźdź", M::NAZWA(Wartosc("Gwóźdź")));
  EXPECT_EQ("Gwóźdź", qv::Obetnij(M::NAZWA()));
  // A plain read returns the placeholder as stored; expansion happens when the third argument is
  // true, as below.
  EXPECT_EQ("Dla %KLIENT%", qv::Obetnij(M::OPIS()));
  // Without the host program's hook the library says the host does not provide it.
  try {
    // The empty first value means nothing is written: the successful call further down still finds
    // "Dla %KLIENT%" in the field.
    M::OPIS(Wartosc(), "OBROTYT", true);
    ADD_FAILURE() << "no error without the host's hook";
  } catch (const qv::BladWykonania& e) {
    EXPECT_NE(std::string(e.what()).find("program, w którym działa biblioteka, nie udostępnia"), std::string::npos)
        << e.what();
  }
  // The same call that threw now succeeds, with the hook turning "Dla %KLIENT%" into "Dla ABC".
  HostMagazynu().FakturaUzupelnijZmienTekst = [](std::string_view t) { return qv::Zamien(t, "%KLIENT%", "ABC"); };
  EXPECT_EQ("Dla ABC", qv::Obetnij(M::OPIS(Wartosc(), "OBROTYT", true)));
  qv::ZAMKNIJZBIOR();

  // The words "z dnia" split number from date, and the number is then trimmed. Without them the
  // text comes back untouched, outer spaces included, with an empty date. With them but no date
  // after, the number is still cut off and trimmed.
  EXPECT_EQ((std::pair<std::string, Data>{"ZAM/12", Dn(2025, 3, 3)}), M::parsujNumerZamowienia("  ZAM/12  z dnia 03.03.2025"));
  EXPECT_EQ((std::pair<std::string, Data>{" ZAM/12 ", Data()}), M::parsujNumerZamowienia(" ZAM/12 "));
  EXPECT_EQ((std::pair<std::string, Data>{"ZAM/12", Data()}), M::parsujNumerZamowienia("ZAM/12 z dnia "));
  EXPECT_EQ("Korekta skutkująca w dacie wystawienia faktury korygującej", M::typKorekty(Wartosc(2)));
  EXPECT_EQ("", M::typKorekty(Wartosc(0)));
  EXPECT_EQ("", M::typKorekty(Wartosc(4)));
}

TEST_F(MagazynDodatki, DokumentyPowiazane) {
  // Records 1 and 2 share the FAKTURA value "12/2025" and differ in symbol. Record 3 has month 0,
  // which is how a document numbered without a month is stored here.
  naglowki({dok("FA ", 1, {{"FAKTURA", Wartosc("12/2025")}, {"DATA_FAKT", Wartosc(Dn(2025, 3, 12))},
                           {"KSEF_REF", Wartosc("REF-1")}, {"KSEF_TYP", Wartosc("ONL")}}),
            dok("FP ", 3, {{"FAKTURA", Wartosc("12/2025")}}, 2025, 5),
            dok("PZ ", 7, {}, 2025, 0)});
  using O = M::Odwolanie;
  // A bare invoice number finds the FA record and not the FP one that stores the same number.
  EXPECT_EQ((std::vector<O>{{"OBROTYD", 1}}), M::wyszukajDokumentMagazynowy("12/2025"));
  EXPECT_EQ((std::vector<O>{{"OBROTYD", 1}}), M::wyszukajDokumentMagazynowy("FA+12/2025"));
  // Symbol, number, month and year are taken apart and matched to the key: 3/05/2025 is number 3
  // of month 5. With just two parts, as in "PZ 7/2025 ", the match is the record whose month is 0.
  EXPECT_EQ((std::vector<O>{{"OBROTYD", 2}}), M::wyszukajDokumentMagazynowy("FP 3/05/2025 "));
  EXPECT_EQ((std::vector<O>{{"OBROTYD", 3}}), M::wyszukajDokumentMagazynowy("PZ 7/2025 "));
  EXPECT_EQ((std::vector<IdentyfikatorDokumentu>{{Wartosc(2025), Wartosc("PZ "), Wartosc(0), Wartosc(7)}}),
            M::wyszukajKluczeDokumentuMagazynowego("PZ 7/2025 "));
  // The second argument narrows the search to one symbol, so the existing PZ document is not
  // returned for "WZ ".
  EXPECT_TRUE(M::wyszukajDokumentMagazynowy("PZ 7/2025 ", "WZ ").empty());
  // The quote belongs to the searched number. If it ended the text inside the query, the OR
  // condition would match the rows and the result would not be empty.
  EXPECT_TRUE(M::wyszukajDokumentMagazynowy("12/2025' OR '1'='1").empty());
  EXPECT_TRUE(M::wyszukajDokumentMagazynowy("PZ 7/2025' OR '1'='1 ").empty());

  std::vector<qv::OpisPola> ksiega = {N("ROK", 4), C("NUMER_DOK", 20), D("DATA"), C("KSEF_REF", 40), C("KSEF_TYP", 3),
                                      D("KSEF_DATA")};
  // The second row carries the number "5/2025" but the year 2024, so the searches below must pass
  // it over and return the row from WPISY.
  Tabela(rok() / "DZIENNIK.dbf", ksiega,
         {{{"ROK", Wartosc(2025)}, {"NUMER_DOK", Wartosc("FA 12/2025")}, {"DATA", Wartosc(Dn(2025, 3, 12))}},
          {{"ROK", Wartosc(2024)}, {"NUMER_DOK", Wartosc("5/2025")}}});
  Tabela(rok() / "WPISY.dbf", ksiega,
         {{{"ROK", Wartosc(2025)}, {"NUMER_DOK", Wartosc("5/2025")}, {"DATA", Wartosc(Dn(2025, 3, 1))}},
          {{"ROK", Wartosc(2025)}, {"NUMER_DOK", Wartosc("12/2025")}, {"DATA", Wartosc(Dn(2025, 3, 12))},
           {"KSEF_REF", Wartosc("STARY")}}});
  EXPECT_EQ((std::vector<O>{{"WPISY", 1}}), M::wyszukajDokumentKsiegowy("5/2025"));
  // A date, when given, must agree with the entry: 1 March finds it, 2 March does not.
  EXPECT_EQ((std::vector<O>{{"WPISY", 1}}), M::wyszukajDokumentKsiegowy("5/2025", Dn(2025, 3, 1)));
  EXPECT_TRUE(M::wyszukajDokumentKsiegowy("5/2025", Dn(2025, 3, 2)).empty());
  EXPECT_EQ((std::vector<O>{{"DZIENNIK", 1}}), M::wyszukajDokumentKsiegowy("FA 12/2025"));
  EXPECT_TRUE(M::wyszukajDokumentKsiegowy("5/2025' OR '1'='1").empty());

  // The key goes in as year, symbol, month, number. The header's KSEF_REF is carried to the booked
  // entries of that document, but an entry that already has a reference is not overwritten.
  M::ustawKSeFWZaksiegowanymDokumencie(Wartosc(2025), Wartosc("FA "), Wartosc(3), Wartosc(1));
  // Opens the table, reads one record and closes it again, so each check sees what was stored. It
  // uses EXPECT because a gtest ASSERT cannot stand in a lambda that returns a value.
  auto ref = [](const char* tabela, int rekord) {
    EXPECT_GT(qv::OTWORZZBIOR(tabela), 0);
    qv::DBGOTO(rekord);
    std::string t(qv::Obetnij(qv::POLE("KSEF_REF")->tekst()));
    qv::ZAMKNIJZBIOR();
    return t;
  };
  EXPECT_EQ("STARY", ref("WPISY", 2));  // found by the invoice number, keeps its own
  EXPECT_EQ("REF-1", ref("DZIENNIK", 1));  // found by the document's own number with a prefix

  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}}, {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("B")}}});
  EXPECT_EQ((std::vector<O>{{"TOWAR", 2}}), M::wyszukajTowar("1", "B"));
  EXPECT_TRUE(M::wyszukajTowar("1", "B' OR '1'='1").empty());
}

TEST_F(MagazynDodatki, GtuRabatPrzedstawiciel) {
  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("G6")}}});
  // This goes to the same TOWAR.dbf as the call above, so the code 6 for G6 used below comes from
  // this table.
  Tabela(rok() / "TOWAR.dbf", {C("MAGAZYN", 3), C("INDEX", 30), N("GTU", 2)},
         {{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("G6")}, {"GTU", Wartosc(6)}}});
  // The correction points at invoice 2 through its K fields. That invoice has the line with a
  // discount, while the correction's own line has none.
  naglowki({dok("FA ", 1), dok("FA ", 2), dok("KFA", 1, {{"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("FA ")},
                                                          {"KMIESIAC", Wartosc(3)}, {"KNUMER", Wartosc(2)}})});
  linie({dok("FA ", 1, {{"GTU", Wartosc(12)}}), dok("FA ", 1, {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("G6")}}),
         dok("FA ", 1, {{"GTU", Wartosc(12)}}), dok("FA ", 1, {{"GTU", Wartosc(1)}}),
         dok("FA ", 1, {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("BRAK")}}), dok("FA ", 2, {{"RABAT", Wartosc(5)}}),
         dok("KFA", 1, {})});
  const Wartosc r(2025), m(3);
  // Codes come in order of first appearance, padded to two digits, without repeats. The line's own
  // code 12 counts once, G6 has none on its line and takes 6 from the goods table, and BRAK,
  // absent from that table, adds nothing.
  EXPECT_EQ((std::vector<std::string>{"GTU_12", "GTU_06", "GTU_01"}), M::GTU(r, Wartosc("FA "), m, Wartosc(1)));
  EXPECT_TRUE(M::GTU(r, Wartosc("FA "), m, Wartosc(9)).empty());

  auto& h = HostMagazynu();
  h.drukujRabat = true;
  // With this switch alone the column is printed even though invoice 1 has no discount. The second
  // switch adds the demand for a non-zero one, which invoice 2 meets with 5.
  EXPECT_TRUE(M::drukujInformacjeORabacie(r, Wartosc("FA "), m, Wartosc(1)));
  h.drukujRabatNiezerowy = true;
  EXPECT_FALSE(M::drukujInformacjeORabacie(r, Wartosc("FA "), m, Wartosc(1)));
  EXPECT_TRUE(M::drukujInformacjeORabacie(r, Wartosc("FA "), m, Wartosc(2)));
  EXPECT_TRUE(M::drukujInformacjeORabacie(r, Wartosc("KFA"), m, Wartosc(1)));  // its invoice has a discount

  Tabela(rok() / "PRZEDHAN.dbf", {C("PRZED_HAND", 3), C("NAZWISKO", 20), C("IMIE", 15)},
         {{{"PRZED_HAND", Wartosc("JK")}, {"NAZWISKO", Wartosc("  Kowal ")}, {"IMIE", Wartosc(" Jan")}}});
  // Surname comes first, and both parts are trimmed before being joined by one space. A code with
  // no match is returned as it was given.
  EXPECT_EQ("Kowal Jan", M::przedstawicielHandlowy(Wartosc("JK")));
  EXPECT_EQ("JK' OR '1'='1", M::przedstawicielHandlowy(Wartosc("JK' OR '1'='1")));
}

// The fund is 0.1% (or the rate given) of the net value summed over the lines, whatever net
// value the header stores; a correction counts by what it changes.
TEST_F(MagazynDodatki, FunduszPromocjiZWartosciLinii) {
  const Wartosc znacznik("Akcja %funduszPromocji% 2025");
  // The row is taken by value, so the fields added here do not leak into faktura1, which two
  // corrections share.
  auto naglowek = [&](const char* symbol, int numer, const char* zapisane, Wiersz w = {}) {
    w["WARTOSC_D"] = Wartosc(L_(zapisane));
    w["OPIS"] = znacznik;
    w["DATA_DOK"] = Wartosc(Dn(2025, 3, 1));
    return dok(symbol, numer, w);
  };
  auto linia = [](const char* symbol, int numer, const char* ilosc, const char* cena, int stawka, Wiersz w = {}) {
    w["ILOSC"] = Wartosc(L_(ilosc));
    w["CENA"] = Wartosc(L_(cena));
    w["STAWKAVAT"] = Wartosc(stawka);
    return dok(symbol, numer, w);
  };
  Wiersz faktura1 = {{"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("FA ")}, {"KMIESIAC", Wartosc(3)}, {"KNUMER", Wartosc(1)}};
  naglowki({naglowek("FA ", 1, "999.99"), naglowek("FA ", 2, "1230", {{"CENA_BRT", Wartosc(true)}}),
            naglowek("FA ", 3, "1234.99"), naglowek("KFA", 1, "0", faktura1), naglowek("KFA", 2, "1000", faktura1)});
  // On a correction ILOSC is the change and the _RZ fields are the state before it. KFA 2
  // therefore has a change of 0 on 10 units: 10 at 100 leave rate 22 and return at rate 7.
  linie({linia("FA ", 1, "2", "500", 22), linia("FA ", 1, "1", "234.56", 7),
         linia("FA ", 2, "10", "123", 22),  // gross prices: 1230.00 less 230.00 VAT
         linia("FA ", 3, "1", "1234.995", 22),  // the unit price rounded to 1235.00 first
         // 10 at 123.50 taken back in full
         linia("KFA", 1, "-10", "123.5", 22,
               {{"ILOSC_RZ", Wartosc(10)}, {"CENA_RZ", Wartosc(L_("123.5"))}, {"STAWKA_RZ", Wartosc(22)}}),
         // only the rate changes: the net value moves between rates and stays the same
         linia("KFA", 2, "0", "100", 7, {{"ILOSC_RZ", Wartosc(10)}, {"CENA_RZ", Wartosc(100)}, {"STAWKA_RZ", Wartosc(22)}})});
  struct P {
    const char* symbol;
    int numer;
    Wartosc opis, stawka;
    const char* wynik;
  };
  // An empty rate selects the default of 0.1%.
  const Wartosc domyslna;
  for (const P& p : std::vector<P>{
           {"FA ", 1, znacznik, domyslna, "1.23"},           // 1234.56, not the stored 999.99
           {"FA ", 1, znacznik, Wartosc(L_("0.0025")), "3.09"},  // 3.0864
           {"FA ", 1, Wartosc("Akcja 2025"), domyslna, "0.00"},  // no marker
           {"FA ", 2, znacznik, domyslna, "1.00"},           // net 1000.00, not the stored 1230
           {"FA ", 3, znacznik, domyslna, "1.24"},           // 1.235 rounded half away from zero
           {"KFA", 1, znacznik, domyslna, "-1.24"},          // -1235.00
           {"KFA", 2, znacznik, domyslna, "0.00"},           // +1000 at 7, -1000 at 22
           {"FA ", 9, znacznik, domyslna, "0.00"}}) {        // no such document
    EXPECT_EQ(L_(p.wynik), M::funduszPromocji(Wartosc(2025), Wartosc(p.symbol), Wartosc(3), Wartosc(p.numer), p.opis, p.stawka))
        << p.symbol << p.numer;
  }
  // Key and description of the current header.
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // Opening the table leaves its first record current, which is FA 1, hence the same 1.23 as in
  // the first case above.
  EXPECT_EQ(L_("1.23"), M::funduszPromocji());
  qv::ZAMKNIJZBIOR();
}

TEST_F(MagazynDodatki, MarzeNarzutIKolor) {
  // Margin is the difference divided by the sale price: 20/100 gives 20, and -20/80 gives -25. A
  // zero or absent sale price has no margin, so the result is empty instead of a division by zero.
  EXPECT_EQ(Liczba(20), M::marza(Liczba(100), Liczba(80)));
  EXPECT_EQ(Liczba(-25), M::marza(Liczba(80), Liczba(100)));
  EXPECT_EQ(std::nullopt, M::marza(Liczba(0), Liczba(80)));
  EXPECT_EQ(std::nullopt, M::marza(std::nullopt, Liczba(80)));
  // Finds the sale price from margin and purchase price: 80 / (1 - 0.20) = 100. At a margin of 100
  // the divisor would be 0, and the purchase price is returned unchanged.
  EXPECT_EQ(Liczba(100), M::marzaOdwrotna(Liczba(20), Liczba(80)));
  EXPECT_EQ(Liczba(80), M::marzaOdwrotna(Liczba(100), Liczba(80)));
  EXPECT_EQ(L_("66.66"), M::marzaOdwrotna(Liczba(50), L_("33.33")));
  // Mark-up divides by the purchase price, 20/80 = 25, so here a zero purchase price is the case
  // without a result.
  EXPECT_EQ(Liczba(25), M::narzut(Liczba(100), Liczba(80)));
  EXPECT_EQ(std::nullopt, M::narzut(Liczba(100), Liczba(0)));
  // 10 against 3 is a mark-up of 233.33...: every decimal kept, none rounded away.
  const std::optional<Liczba> narzut = M::narzut(Liczba(10), Liczba(3));
  ASSERT_TRUE(narzut);
  EXPECT_EQ(L_("233.33"), qv::ZAOKRAGLIJ(*narzut, 2));
  EXPECT_EQ(L_("233.333333"), qv::ZAOKRAGLIJ(*narzut, 6));
  EXPECT_NE(L_("233.33"), *narzut);
  EXPECT_EQ(L_("20.46"), M::marzaPLN(L_("100.456"), Liczba(80)));
  EXPECT_EQ(std::nullopt, M::marzaPLN(Liczba(0), Liczba(80)));
  biezacy(polaTowaru(), {{"CENA_ZAK", Wartosc(90)}});
  // The purchase price comes from the record opened just above: (120 - 90) / 120 is 25 per cent.
  EXPECT_EQ(Liczba(25), M::marza(Liczba(120)));
  // Without a purchase price the current goods' CENA_ZAK: 135 against 90 is 50 per cent.
  EXPECT_EQ(Liczba(50), M::narzut(Liczba(135)));

  auto& h = HostMagazynu();
  EXPECT_EQ(std::nullopt, M::kolorCeny(Liczba(100), Liczba(100)));
  h.MIN_MARZA = Liczba(10);
  // With a minimum of 10, a margin of 0 gives one colour and 5 on 95, about 5.26 per cent, gives
  // another. Exactly 10 meets the minimum and gives none.
  EXPECT_EQ(21976025, M::kolorCeny(Liczba(100), Liczba(100)));
  EXPECT_EQ(21933552, M::kolorCeny(Liczba(95), Liczba(90)));
  EXPECT_EQ(std::nullopt, M::kolorCeny(Liczba(100), Liczba(90)));
  EXPECT_EQ(std::nullopt, M::kolorCeny(Liczba(25), Liczba(90), "EUR", L_("4.30")));  // 107.50 against 90
  // For PLN the rate is ignored: 25 stays 25 against 90, a loss, and gets the same colour as a
  // zero margin.
  EXPECT_EQ(21976025, M::kolorCeny(Liczba(25), Liczba(90), "PLN", L_("4.30")));
  // This switch turns the colouring off even though MIN_MARZA is still 10.
  h.NIE_MIN_M = true;
  EXPECT_EQ(std::nullopt, M::kolorCeny(Liczba(100), Liczba(100)));
}

// The deposit of a document's goods: per line the goods' deposit times the line's quantity,
// rounded to grosze line by line; only sale and issue documents carry it, and only when the
// company charges deposits.
TEST_F(MagazynDodatki, Kaucja) {
  Tabela(rok() / "TOWAR.dbf", {C("MAGAZYN", 3), C("INDEX", 30), N("KAUCJA", 10, 3)},
         {{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("BUT")}, {"KAUCJA", Wartosc(L_("0.50"))}},
          {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("SKR")}, {"KAUCJA", Wartosc(L_("0.335"))}}});
  auto linia = [](const char* symbol, int numer, const char* indeks, const char* ilosc) {
    return dok(symbol, numer, {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc(indeks)}, {"ILOSC", Wartosc(L_(ilosc))}});
  };
  // The two SKR lines tell the rounding order apart: 0.34 + 0.34 = 0.68, whereas rounding the sum
  // of 0.67 would leave 0.67.
  linie({linia("WZ+", 1, "BUT", "3"), linia("WZ+", 1, "BUT", "2"),
         linia("PZ ", 2, "BUT", "3"),
         linia("FA ", 3, "SKR", "1"), linia("FA ", 3, "SKR", "1"), linia("FA ", 3, "BRAK", "4"),
         linia("KWZ", 4, "BUT", "-1")});
  const struct {
    const char* symbol;
    int numer;
    const char* kaucja;
  } przypadki[] = {
      {"WZ+", 1, "2.50"},  // 3 and 2 units at 0.50
      {"PZ ", 2, "0"},     // a receipt carries none, though its goods do
      {"FA ", 3, "0.68"},  // 0.335 rounds to 0.34 on each line; goods not in the table add 0
      {"KWZ", 4, "-0.50"}, // a correction counts its change of quantity
      {"FA ", 9, "0"},     // no lines
  };
  // The settings must hold an object before KAUCJA is set through the arrow below. At their
  // defaults no deposit is charged, so the first pass expects zero for each case.
  Host().oUstawieniaFirmy = UstawieniaFirmy{};
  for (const auto& p : przypadki)
    EXPECT_EQ(Liczba(), M::kaucja(Wartosc(2025), Wartosc(p.symbol), Wartosc(3), Wartosc(p.numer))) << p.symbol;
  Host().oUstawieniaFirmy->KAUCJA = "T";
  for (const auto& p : przypadki)
    EXPECT_EQ(L_(p.kaucja), M::kaucja(Wartosc(2025), Wartosc(p.symbol), Wartosc(3), Wartosc(p.numer))) << p.symbol;
}

TEST_F(MagazynDodatki, KontaBankoweFaktury) {
  // DRUKZAW puts an account on the invoice whatever the currency; DRUKWAL does so when the
  // account's currency is that of the invoice. PL04 has an empty currency, which counts as PLN.
  Tabela(rok() / "KONTAB.dbf", {C("KONTO", 30), C("BANK", 20), C("SWIFT", 11), C("WALUTA", 3), L("DRUKWAL"), L("DRUKZAW")},
         {{{"KONTO", Wartosc("PL01")}, {"BANK", Wartosc(" Bank A ")}, {"SWIFT", Wartosc("AAA")}, {"DRUKZAW", Wartosc(true)}},
          {{"KONTO", Wartosc("PL02")}, {"BANK", Wartosc("Bank B")}, {"SWIFT", Wartosc("BBB")}, {"WALUTA", Wartosc("ZŁ")},
           {"DRUKWAL", Wartosc(true)}, {"DRUKZAW", Wartosc(true)}},
          {{"KONTO", Wartosc("PL03")}, {"BANK", Wartosc("Bank C")}, {"WALUTA", Wartosc("EUR")}, {"DRUKWAL", Wartosc(true)}},
          {{"KONTO", Wartosc("PL04")}, {"WALUTA", Wartosc("")}, {"DRUKWAL", Wartosc(true)}}});
  using K = M::KontaFaktury;
  K pln;
  M::DodajDomyslneKontaBankoweDlaFaktury(pln, std::string("PLN"), "BS");
  // The letters choose the details added after the number, B for the bank and S for the SWIFT
  // code. The first account gets them, the following ones carry the number alone.
  EXPECT_EQ((K{{"PL01", "Bank A", "AAA"}, {"PL02"}, {"PL04"}}), pln);
  K eur;
  M::DodajDomyslneKontaBankoweDlaFaktury(eur, std::string("EUR"), "S");
  EXPECT_EQ((K{{"PL01", "AAA"}, {"PL02"}, {"PL03"}}), eur);
  // With this switch the later accounts get their details as well, not just the first.
  HostMagazynu().MagDrukUstawieniaBiezace.lFakturaDrukujBankDlaWszystkichKontWNaglowku = true;
  K wszystkie;
  M::DodajDomyslneKontaBankoweDlaFaktury(wszystkie, std::string("EUR"), "B");
  EXPECT_EQ((K{{"PL01", "Bank A"}, {"PL02", "Bank B"}, {"PL03", "Bank C"}}), wszystkie);
  HostMagazynu().MagDrukUstawieniaBiezace.lFakturaDrukujBankDlaWszystkichKontWNaglowku = false;

  K bez;
  // An account named explicitly replaces the choice by flags and currency. Its missing SWIFT code
  // stays in the entry as an empty text, so positions do not shift.
  M::DodajDomyslneKontaBankoweDlaFaktury(bez, std::nullopt, "BS", "PL03");
  EXPECT_EQ((K{{"PL03", "Bank C", ""}}), bez);
  K obce;
  // An account that is not in the table is still added, as a bare number without bank details.
  M::DodajDomyslneKontaBankoweDlaFaktury(obce, std::nullopt, "BS", "PL99' OR '1'='1");
  EXPECT_EQ((K{{"PL99' OR '1'='1"}}), obce);
  // The list already holds an account, so the defaults add nothing and PL03 is left out.
  M::DodajDomyslneKontaBankoweDlaFaktury(obce, std::nullopt, "BS", "PL03");
  EXPECT_EQ(1u, obce.size());

  K reczne;
  M::DodajKontoBankoweDlaFaktury(reczne, "B", "PL02");
  // Numbers are compared after trimming, so this is the same account as above and is not added
  // twice.
  M::DodajKontoBankoweDlaFaktury(reczne, "B", " PL02 ");
  M::DodajKontoBankoweDlaFaktury(reczne, "B", "", std::string("Kasa"));
  M::DodajKontoBankoweDlaFaktury(reczne, "B", "", std::string(""));
  // Four calls leave two entries: PL02 once, and a single entry with an empty number from the two
  // calls without an account.
  EXPECT_EQ((K{{"PL02", "Bank B"}, {""}}), reczne);
  EXPECT_TRUE(M::SprawdzCzyKontoBankoweDodaneDlaFaktury(reczne, "  PL02"));
}

}  // namespace
}  // namespace vivevodo::testy
