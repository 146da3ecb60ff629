// Keys and numbers of documents, invoice and receipt numbers, the document type, the copy
// caption, the invoice kinds and the icon of a document row.

#include "platform/core/BladWykonania.h"
#include "platform/tables/KontekstDanych.h"
#include "tests/lib/warehouse/FiksturaMagazynu.h"

namespace vivevodo::testy {
namespace {

// Document keys are fixed-width text: year 4, symbol 3, month 2, number 5, right-aligned with
// blanks. So 2025, "FA", 3, 17 gives "2025" + "FA " + " 3" + "   17", 14 characters, and a symbol
// passed with or without its trailing blank gives the same key. A key one blank off would match no
// record.
TEST(MagazynKlucze, SzerokosciKluczy) {
  EXPECT_EQ("2025FA  3   17", M::kluczDokumentu(2025, "FA", 3, 17));
  EXPECT_EQ("2025FA  3   17", M::kluczDokumentu(2025, "FA ", 3, 17));
  // The index form puts a blank where the symbol has its plus, so "WZ+" and "WZ " share one index
  // value; the key form below keeps the plus and tells them apart.
  EXPECT_EQ("2025WZ 12    1", M::indeksDokumentu(2025, "WZ+", 12, 1));
  EXPECT_EQ("2025WZ+12    1", M::kluczDokumentu(2025, "WZ+", 12, 1));
  // Order and offer keys take the symbol at two characters, so the same values give 13 characters
  // here instead of 14. The two kinds of key can't be swapped.
  EXPECT_EQ("2025ZA 3   17", M::kluczZamowienia(2025, "ZA", 3, 17));
  EXPECT_EQ(M::kluczZamowienia(2025, "OF", 3, 17), M::kluczOferty(2025, "OF", 3, 17));
  std::string t = M::kluczTowaru("1", "ABC");
  // 33 is the store padded to 3 plus the item index padded to 30. The production norm key joins
  // two such pairs, hence 66.
  EXPECT_EQ(33u, t.size());
  EXPECT_EQ("1  ABC", t.substr(0, 6));
  EXPECT_EQ(66u, M::kluczNormProdukcji("1", "ABC", "2", "X").size());
  EXPECT_EQ(25u, M::kluczSzablonu("Abonament").size());
}

// Number texts are checked from plain arguments, without a table. A month of 0 means numbering by
// year and drops the month part, while month 3 is written as "03".
TEST(MagazynNumery, NumeryCzytelneISortowalne) {
  const Wartosc r(2025), m(3), n(17);
  EXPECT_EQ("WZ 17/03/2025", M::pelenNumer(r, Wartosc("WZ "), m, n));
  EXPECT_EQ("WZ 17/2025", M::pelenNumer(r, Wartosc("WZ "), Wartosc(0), n));
  // An empty symbol still leaves the blank that separates it from the number, so the result starts
  // with a space.
  EXPECT_EQ(" 17/03/2025", M::pelenNumer(r, Wartosc(), m, n));
  // With symbol "FA " the invoice number replaces the number built from the key. "PZ " and "FA+"
  // ignore the same argument, so the plus is significant when the symbol is compared.
  EXPECT_EQ("FA 17/03/2025/F", M::numerDokumentu(r, Wartosc("FA "), m, n, Wartosc("17/03/2025/F")));
  EXPECT_EQ("PZ 17/03/2025", M::numerDokumentu(r, Wartosc("PZ "), m, n, Wartosc("17/03/2025/F")));
  EXPECT_EQ("FA+ 17/03/2025", M::numerDokumentu(r, Wartosc("FA+"), m, n, Wartosc("17/03/2025/F")));
  EXPECT_EQ("5/2025", M::uproszczonyNumer(r, Wartosc(0), Wartosc(5)));
  EXPECT_EQ("5/03/2025", M::uproszczonyNumer(r, m, Wartosc(5)));
}

class MagazynDokumenty : public FiksturaMagazynu {};

TEST_F(MagazynDokumenty, NumeryZBiezacegoRekordu) {
  // The last two arguments of dok are year and month. Month 0 here makes both forms show how they
  // treat numbering by year.
  biezacy(polaNaglowka(), dok("PZ ", 17, {{"FAKTURA", Wartosc("F/1")}}, 2025, 0));
  // The sortable form puts the year first and pads month and number with zeros, so text order
  // follows numeric order up to 99999. It keeps the month as "00", where the readable form below
  // leaves it out.
  EXPECT_EQ("PZ 2025/00/00017", M::numerDokumentuDoSortowania());
  EXPECT_EQ("PZ 17/2025", M::numerDokumentu());
  // Only the arguments left out come from the record.
  EXPECT_EQ("FA F/1", M::numerDokumentu(Wartosc(), Wartosc("FA ")));
}

TEST_F(MagazynDokumenty, NumerFakturyWedlugUstawienia) {
  // One row for each case of the setting: 0 gives the number alone, 1 puts the symbol and a blank
  // before it, 2 the symbol with no blank. An unknown value such as 7 behaves like 0. With setting
  // 1 a "WZ " document loses its symbol but keeps the blank, hence " 12/2025". The flag bezSymbolu
  // drops the symbol whatever the document is.
  struct P {
    int ustawienie;
    const char* symbol;
    bool bezSymbolu;
    const char* wynik;
  };
  for (const P& p : std::vector<P>{{0, "FA ", false, "12/2025"},
                                   {1, "FA ", false, "FA 12/2025"},
                                   {2, "FA ", false, "FA12/2025"},
                                   {1, "WZ ", false, " 12/2025"},
                                   {2, "FA ", true, "12/2025"},
                                   {7, "FA ", false, "12/2025"}}) {
    // The setting is host state and not an argument, so it has to be written before the call in
    // each round.
    HostMagazynu().nSposobKsiegowaniaFakturyZMagazynu = p.ustawienie;
    EXPECT_EQ(p.wynik, M::numerFaktury(Wartosc("12/2025"), Wartosc(p.symbol), Wartosc(p.bezSymbolu)))
        << p.ustawienie << " " << p.symbol;
  }
}

TEST_F(MagazynDokumenty, FakturaKorygowanaParagonTypIKopia) {
  HostMagazynu().nSposobKsiegowaniaFakturyZMagazynu = 1;
  // The corrective document points to the corrected one by KROK, KSYMBOL, KMIESIAC and KNUMER,
  // here 2025, "FA ", 3, 4. Its own FAKTURA, "K1/2025", must not turn up in the results below.
  naglowki({dok("FA ", 4, {{"FAKTURA", Wartosc("4/2025")}, {"DATA_FAKT", Wartosc(Dn(2025, 3, 4))}}),
            dok("KFA", 1, {{"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("FA ")}, {"KMIESIAC", Wartosc(3)},
                           {"KNUMER", Wartosc(4)}, {"FAKTURA", Wartosc("K1/2025")}})});
  // Not the current record: the corrective document is looked up by its key. The number
  // comes as the field holds it, with its width.
  EXPECT_EQ("FA 4/2025", qv::ObetnijPrawo(M::numerFakturyKorygowanej(Wartosc(2025), Wartosc("KFA"), Wartosc(3), Wartosc(1))));
  EXPECT_EQ(Dn(2025, 3, 4), M::dataFakturyKorygowanej(Wartosc(2025), Wartosc("KFA"), Wartosc(3), Wartosc(1)));
  // A key that names no document gives an empty text and an empty date, not an error.
  EXPECT_EQ("", M::numerFakturyKorygowanej(Wartosc(2025), Wartosc("KFA"), Wartosc(3), Wartosc(99)));
  EXPECT_TRUE(M::dataFakturyKorygowanej(Wartosc(2025), Wartosc("KFA"), Wartosc(3), Wartosc(99)).pusta());
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // Record 2 is the corrective document. Called without arguments, the methods take their key from
  // the record that is current, so the position has to be set first.
  ASSERT_TRUE(qv::DBGOTO(2));
  EXPECT_EQ("FA 4/2025", qv::ObetnijPrawo(M::numerFakturyKorygowanej()));
  EXPECT_EQ("FA 4/2025", qv::ObetnijPrawo(M::numerDokumentuKorygowanego()));
  qv::ZAMKNIJZBIOR();

  struct P {
    Wiersz rekord;
    const char* typ;
  };
  // Flags of the header turn the symbol into a type: FAKTURAT "M" adds the margin caption, ZREALIZ
  // adds a minus to WZ, LFAKT_SF gives "SF". LFISK makes "PF" of a receipt that has LPARA as well.
  // With none of these flags the trimmed symbol remains, and LFAKT on a WZ changes nothing.
  for (const P& p : std::vector<P>{{dok("FA ", 1, {{"FAKTURAT", Wartosc("M")}}), "FA Marża"},
                                   {dok("WZ ", 1, {{"ZREALIZ", Wartosc(true)}}), "WZ-"},
                                   {dok("WZ ", 1, {{"LFAKT", Wartosc(true)}}), "WZ"},
                                   {dok("PA ", 1, {{"LPARA", Wartosc(true)}, {"LFISK", Wartosc(true)}}), "PF"},
                                   {dok("PA ", 1, {{"LPARA", Wartosc(true)}}), "PA"},
                                   {dok("FA ", 1, {{"LFAKT_SF", Wartosc(true)}}), "SF"},
                                   {dok("PZ ", 1), "PZ"}}) {
    biezacy(polaNaglowka(), p.rekord);
    EXPECT_EQ(p.typ, M::typDokumentu());
    // The record is closed in each round, before the next one becomes current.
    qv::ZAMKNIJZBIOR();
  }

  // With LPARA set, FAKTURA and DATA_FAKT hold the number and date of the receipt. Without it, as
  // in the "FA " record further down, the same FAKTURA gives an empty receipt number.
  biezacy(polaNaglowka(), dok("PA ", 1, {{"LPARA", Wartosc(true)}, {"FAKTURA", Wartosc("P/7")}, {"DATA_FAKT", Wartosc(Dn(2025, 3, 7))}}));
  EXPECT_EQ("P/7", qv::ObetnijPrawo(M::numerParagonu()));
  EXPECT_EQ(Dn(2025, 3, 7), M::dataParagonu());
  // A number passed in is used in place of the record's and trimmed on both sides.
  EXPECT_EQ("R/1", M::numerParagonu(Wartosc("  R/1 ")));
  qv::ZAMKNIJZBIOR();
  biezacy(polaNaglowka(), dok("FA ", 1, {{"FAKTURA", Wartosc("P/7")}}));
  EXPECT_EQ("", M::numerParagonu());

  // A reference to the live settings, so an assignment through it takes effect in the next call.
  auto& d = HostMagazynu().MagDrukUstawieniaBiezace;
  EXPECT_EQ("Oryginał/Kopia", M::oryginalKopia());
  EXPECT_EQ("Oryginał", M::oryginalKopia(2));
  // The setting wins over the argument: with 3 both copy 1 and copy 5 are captioned "Kopia", and
  // with 4 there is no caption at all. The argument 2 above chose "Oryginał" while the setting
  // still had its initial value.
  d.DrukowanaFakturaOryginalKopia = 3;
  EXPECT_EQ("Kopia", M::oryginalKopia(1));
  EXPECT_EQ("Kopia", M::oryginalKopia(5));
  d.DrukowanaFakturaOryginalKopia = 4;
  EXPECT_EQ("", M::oryginalKopia());
}

// A correction stored in the booking year of 2025 of an invoice from 2010: the invoice's
// number, date, VAT rates and discounts are those in the 2010 tables.
TEST_F(MagazynDokumenty, KorektaFakturyZInnegoRoku) {
  HostMagazynu().nSposobKsiegowaniaFakturyZMagazynu = 1;
  naglowki({dok("FA ", 4, {{"FAKTURA", Wartosc("4/2010")}, {"DATA_FAKT", Wartosc(Dn(2010, 12, 20))},
                           {"DATA_DOK", Wartosc(Dn(2010, 12, 20))}}, 2010, 12)},
           2010);
  // The discount of 5 stands on the 2010 line. The correction's line has no RABAT of its own, only
  // RABAT_RZ.
  linie({dok("FA ", 4, {{"ILOSC", Wartosc(10)}, {"CENA", Wartosc(100)}, {"RABAT", Wartosc(5)}, {"STAWKAVAT", Wartosc(22)}},
             2010, 12)},
        2010);
  naglowki({dok("KFA", 1, {{"KROK", Wartosc(2010)}, {"KSYMBOL", Wartosc("FA ")}, {"KMIESIAC", Wartosc(12)},
                           {"KNUMER", Wartosc(4)}, {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}})});
  // One unit of ten at 100.00 less 5% taken back: -95.00 net.
  linie({dok("KFA", 1, {{"ILOSC", Wartosc(-1)}, {"ILOSC_RZ", Wartosc(10)}, {"CENA", Wartosc(100)}, {"CENA_RZ", Wartosc(100)},
                        {"RABAT_RZ", Wartosc(5)}, {"STAWKAVAT", Wartosc(22)}, {"STAWKA_RZ", Wartosc(22)}})});
  // These name the correction, so the year is 2025. The way to 2010 leads through its KROK.
  const Wartosc r(2025), s("KFA"), m(3), n(1);
  EXPECT_EQ("FA 4/2010", qv::ObetnijPrawo(M::numerFakturyKorygowanej(r, s, m, n)));
  EXPECT_EQ(Dn(2010, 12, 20), M::dataFakturyKorygowanej(r, s, m, n));
  // Code 22 stands for the basic rate at a date: 22% in 2010, 23% in 2025. Thus -95.00 × 1.22 =
  // -115.90; taking the date of the correction would give -116.85.
  EXPECT_EQ(L_("-115.90"), M::wartoscDokumentuBrutto(r, s, m, n));  // at 22%, the rate of 2010
  auto& h = HostMagazynu();
  h.drukujRabat = true;
  h.drukujRabatNiezerowy = true;
  EXPECT_TRUE(M::drukujInformacjeORabacie(r, s, m, n));  // the invoice's line has the discount
  // Reading the 2010 tables must leave the host's booking year as it was.
  EXPECT_EQ(2025, qv::DaneHosta().rokKsiegowy);
}

TEST_F(MagazynDokumenty, RodzajeFaktur) {
  EXPECT_TRUE(M::korekta(Wartosc("KFA")));
  EXPECT_TRUE(M::korekta(Wartosc("KWZ")));
  EXPECT_FALSE(M::korekta(Wartosc("FA ")));
  // Receipts around the limit of a simplified invoice: the first has a NIP and exactly 450.00,
  // which still counts. The others each miss one condition: 0.01 too much, no NIP, TYP_FAKT 11.
  naglowki({dok("PA ", 1, {{"LPARA", Wartosc(true)}, {"LFISK", Wartosc(true)}, {"NIP", Wartosc("1234567890")},
                           {"DATA_FAKT", Wartosc(Dn(2025, 3, 1))}, {"WARTOSC_F", Wartosc(L_("450.00"))}}),
            dok("PA ", 2, {{"LPARA", Wartosc(true)}, {"LFISK", Wartosc(true)}, {"NIP", Wartosc("1234567890")},
                           {"DATA_FAKT", Wartosc(Dn(2025, 3, 1))}, {"WARTOSC_F", Wartosc(L_("450.01"))}}),
            dok("PA ", 3, {{"LPARA", Wartosc(true)}, {"LFISK", Wartosc(true)}, {"DATA_FAKT", Wartosc(Dn(2025, 3, 1))},
                           {"WARTOSC_F", Wartosc(L_("10"))}}),
            dok("PA ", 4, {{"LPARA", Wartosc(true)}, {"LFISK", Wartosc(true)}, {"NIP", Wartosc("1234567890")},
                           {"DATA_FAKT", Wartosc(Dn(2025, 3, 1))}, {"WARTOSC_F", Wartosc(L_("10"))}, {"TYP_FAKT", Wartosc(11)}}),
            dok("KPA", 1)});
  const Wartosc r(2025), s("PA "), m(3);
  EXPECT_TRUE(M::fakturaUproszczona(r, s, m, Wartosc(1)));
  // Number 9 has no header, so a missing document is answered with false.
  for (int n : {2, 3, 4, 9}) EXPECT_FALSE(M::fakturaUproszczona(r, s, m, Wartosc(n))) << n;
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // Record 5 is the "KPA" header; without an argument the symbol comes from the current record.
  ASSERT_TRUE(qv::DBGOTO(5));
  EXPECT_TRUE(M::korekta());
  qv::ZAMKNIJZBIOR();

  linie({dok("FA ", 1, {{"NAZWA", Wartosc("zaliczka z 1 marca")}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(-100)}}),
         dok("FA ", 2, {{"NAZWA", Wartosc("Zaliczka")}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(100)}}),
         dok("FA ", 3, {{"NAZWA", Wartosc("Rabat")}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(-100)}}),
         dok("FA ", 4, {{"MAGAZYN", Wartosc("9")}, {"INDEX", Wartosc("ZAL")}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(100)}}),
         dok("FZ ", 5, {{"NAZWA", Wartosc("Zaliczka")}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(-100)}})});
  const Wartosc fa("FA ");
  EXPECT_TRUE(M::fakturaKoncowa(r, fa, m, Wartosc(1)));
  EXPECT_FALSE(M::fakturaKoncowa(r, fa, m, Wartosc(2)));
  EXPECT_FALSE(M::fakturaKoncowa(r, fa, m, Wartosc(3)));
  EXPECT_FALSE(M::fakturaKoncowa(r, Wartosc("FZ "), m, Wartosc(5)));
  // With goods records the special advance item decides, whatever its value.
  HostMagazynu().kartotekaTowarow = true;
  // With goods records on, the host has to supply the function that names the special items; until
  // it is set, the call throws.
  EXPECT_THROW(M::fakturaKoncowa(r, fa, m, Wartosc(4)), qv::BladWykonania);
  std::array<std::string, 2> zaliczka{"9", "ZAL"};
  // The function captures zaliczka by reference and returns a copy of its present content, so a
  // later assignment changes the answer without setting the function again. The array has to
  // outlive the calls.
  HostMagazynu().KartotekaTowarowSpecjalnych = [&](std::string_view, bool) { return zaliczka; };
  EXPECT_TRUE(M::fakturaKoncowa(r, fa, m, Wartosc(4)));
  // The name no longer counts: document 1 has the text "zaliczka" but not the item 9/ZAL.
  EXPECT_FALSE(M::fakturaKoncowa(r, fa, m, Wartosc(1)));
  // An empty index means that no advance item is defined, so no line can match it.
  zaliczka = {"9", ""};
  EXPECT_FALSE(M::fakturaKoncowa(r, fa, m, Wartosc(4)));
}

TEST_F(MagazynDokumenty, Ikona) {
  auto& h = HostMagazynu();
  // Four different numbers, so that the result shows which icon was chosen.
  h.XbpBitmapNo = 1, h.XbpBitmapKsef = 2, h.XbpBitmapKsefOffline = 3, h.XbpBitmapPaperClip = 4;
  struct P {
    Wiersz rekord;
    int ikona;
  };
  // The rows run from the strongest condition to the weakest: KSEF_REF, then KSEF_TYP "OFF", then
  // the attachment, then the plain icon. The first two have an attachment too, to show that it
  // gives way.
  for (const P& p : std::vector<P>{{{{"KSEF_REF", Wartosc("REF")}, {"ZALACZNIK", Wartosc(true)}}, 2},
                                   {{{"KSEF_TYP", Wartosc("OFF")}, {"ZALACZNIK", Wartosc(true)}}, 3},
                                   {{{"ZALACZNIK", Wartosc(true)}}, 4},
                                   {{}, 1}}) {
    biezacy(polaNaglowka(), p.rekord);
    EXPECT_EQ(p.ikona, M::ikona());
    qv::ZAMKNIJZBIOR();
  }
  // This table has no KSEF fields, and there the attachment is not shown either: the plain icon
  // comes back.
  biezacy({C("X", 1), L("ZALACZNIK")}, {{"ZALACZNIK", Wartosc(true)}});
  EXPECT_EQ(1, M::ikona());
}

}  // namespace
}  // namespace vivevodo::testy
