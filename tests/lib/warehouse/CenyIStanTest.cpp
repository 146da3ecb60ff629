// VAT rates and prices, price lists, posting schemes, stock and its FIFO layers, last prices.

#include "tests/lib/warehouse/FiksturaMagazynu.h"
#include "platform/core/BladWykonania.h"

namespace vivevodo::testy {
namespace {

// Falls in the period where code 22 means 23% and code 7 means 8%; the prices below rest on that.
const Data kDzien = Dn(2025, 3, 10);
// Later than the documents dated in 2025 below, so with it no movement of theirs is undone.
const MomentStanu kKoniecRoku{Dn(2025, 12, 31)};

TEST(MagazynStawki, TabelaIPozycje) {
  EXPECT_EQ(TabelaStawek(11), M::tabela());
  // Positions count from 1, and the transitional code 84 is the eleventh and last. 5 is a
  // percentage and not a code, so it falls on position 7, the place of "Nie podlega".
  for (auto [kod, poz] : std::vector<std::pair<int, int>>{{22, 1}, {-2, 7}, {84, 11}, {5, 7}, {0, 5}})
    EXPECT_EQ(poz, M::stawkaVATwTabeli(kod)) << kod;
}

TEST(MagazynStawki, CenyNettoIBrutto) {
  qv::ResetujStanPubliczny();
  Host().MagazynIMPP = 2;
  // The VAT is taken out of the gross price: 123 × 23/123 = 23.00, which leaves 100. Codes -1 and
  // 0 carry no VAT, so the price stays.
  EXPECT_EQ(L_("100"), M::cenaNetto(L_("123"), 22, kDzien));
  EXPECT_EQ(L_("123"), M::cenaNetto(L_("123"), -1, kDzien));
  EXPECT_EQ(L_("123"), M::cenaNetto(L_("123"), 0, kDzien));
  EXPECT_EQ(L_("123"), M::cenaBrutto(L_("100"), 22, kDzien));
  EXPECT_EQ(L_("10.81"), M::cenaBrutto(L_("10.01"), 7, kDzien));  // the VAT of 0.8008 rounds to 0.80
  // Only the VAT part is rounded: the price keeps its own decimals.
  EXPECT_EQ(L_("10.0125"), M::cenaNetto(L_("12.3125"), 22, kDzien));
}

TEST(MagazynStawki, TekstyStawkiNiePodlega) {
  qv::ResetujStanPubliczny();
  auto& d = HostMagazynu().MagDrukUstawieniaBiezace;
  // With the setting at its default nothing is printed for document type 2; the value 2 set next
  // prints "OO".
  EXPECT_EQ("", M::stawkaVATdruk(-2, kDzien, 2));
  d.nFakturaPodatnikiemNabywcaDrukujStawkeNP = 2;
  EXPECT_EQ("OO", M::stawkaVATdruk(-2, kDzien, 2));
  EXPECT_EQ("", M::stawkaVATdruk(-2, kDzien, 5));  // intra-Community means of transport
  // Types 0 and 4 do not follow the setting just made. Type 4 has its own, changed below.
  EXPECT_EQ("NP", M::stawkaVATdruk(-2, kDzien, 0));
  EXPECT_EQ("NP", M::stawkaVATdruk(-2, kDzien, 4));
  d.nFakturaPozaTerytoriumKrajuDrukujStawkeNP = 1;
  EXPECT_EQ("", M::stawkaVATdruk(-2, kDzien, 4));
  EXPECT_EQ("", M::stawkaVAT(-2, kDzien, 5));
  EXPECT_EQ("Nie podlega", M::stawkaVAT(-2, kDzien, 0));
  EXPECT_EQ("Zwolnione", M::stawkaVAT(-1, kDzien));
  // Texts that are not percentages go through the translation; percentages do not.
  HostMagazynu().TXTTRANSLATE = [](std::string_view t) { return "<" + std::string(t) + ">"; };
  EXPECT_EQ("<ZW>", M::stawkaVATdruk(-1, kDzien));
  EXPECT_EQ("<NP>", M::stawkaVATdruk(-2, kDzien, 0));
  EXPECT_EQ("23%", M::stawkaVATdruk(22, kDzien));
  EXPECT_EQ(L_("23"), M::stawkaVATwartosc(22, kDzien));
  EXPECT_EQ(Liczba(), M::stawkaVATwartosc(5, kDzien));
  // No fixture cleans up after this test, so the print settings and the translation hook are reset
  // here by hand.
  qv::ResetujStanPubliczny();
}

class MagazynStan : public FiksturaMagazynu {
 protected:
  void SetUp() override {
    FiksturaMagazynu::SetUp();
    // Goods A have 4 of 10 units reserved, B more reserved than in stock, and USL is a service
    // (TOWAR false). The last index holds quotes and an OR, which would change a query built by
    // joining texts.
    towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"TOWAR", Wartosc(true)}, {"STAN", Wartosc(10)},
             {"REZERWA", Wartosc(4)}, {"CENA_ZAK", Wartosc(L_("9.50"))}, {"STAWKAVAT", Wartosc(22)}},
            {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("B")}, {"TOWAR", Wartosc(true)}, {"STAN", Wartosc(10)},
             {"REZERWA", Wartosc(12)}},
            {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("USL")}, {"TOWAR", Wartosc(false)}},
            {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("X' OR '1'='1")}, {"NAZWA", Wartosc("  Zła nazwa  ")},
             {"TOWAR", Wartosc(true)}, {"STAN", Wartosc(3)}}});
  }
  // Makes a movement line of goods A in warehouse 1 at rate code 22. The number serves both as the
  // line ID and as the document number, unless w carries its own NUMER.
  static Wiersz ruch(int id, const char* symbol, Data dzien, int ilosc, Wiersz w = {}) {
    Wiersz r = dok(symbol, id, {{"ID", Wartosc(id)}, {"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")},
                                {"DATA_DOK", Wartosc(dzien)}, {"ILOSC", Wartosc(ilosc)}, {"STAWKAVAT", Wartosc(22)}});
    // Applied last, so the caller's values replace the defaults above.
    for (auto& [k, v] : w) r[k] = v;
    return r;
  }
};

TEST_F(MagazynStan, DostepnyStan) {
  // Stock less reservation, 10 - 4 = 6. For B it would be 10 - 12, and the result stops at zero.
  EXPECT_EQ(Liczba(6), M::dostepnyStan("1", "A"));
  EXPECT_EQ(Liczba(), M::dostepnyStan("1", "B"));
  // A service has no stock to run out of, so a huge number stands for no limit.
  EXPECT_EQ(L_("100000000000000000000"), M::dostepnyStan("1", "USL"));
  EXPECT_EQ(Liczba(), M::dostepnyStan("1", "NIE MA"));
  // A hostile index is a value: it finds only the goods of exactly that index.
  EXPECT_EQ(Liczba(3), M::dostepnyStan("1", "X' OR '1'='1"));
  EXPECT_EQ(Liczba(), M::dostepnyStan("1' OR '1'='1", "A"));
  EXPECT_EQ("Zła nazwa", M::nazwaTowaru(Wartosc("1"), Wartosc("X' OR '1'='1")));
  EXPECT_EQ("", M::nazwaTowaru(Wartosc(1), Wartosc("A")));
}

TEST_F(MagazynStan, StanWChwiliWstecz) {
  // Current stock 10: receipt of 5 and issue of 2 after 10 March, a receipt of 4 on the day,
  // an invoice copy (FA+) that moves nothing.
  linie({ruch(1, "PZ ", Dn(2025, 3, 10), 4), ruch(2, "PZ ", Dn(2025, 3, 12), 5), ruch(3, "WZ ", Dn(2025, 3, 13), 2),
         ruch(4, "FA+", Dn(2025, 3, 14), 2)});
  // The stock is worked out backwards from the current one: without the receipt of 5 and with the
  // issue of 2 put back, 10 - 5 + 2 = 7. The movement of the day itself stays in.
  EXPECT_EQ(Liczba(7), M::stan("1", "A", MomentStanu{Dn(2025, 3, 10)}));
  // One day earlier the receipt of 4 is undone as well: 7 - 4 = 3.
  EXPECT_EQ(Liczba(3), M::stan("1", "A", MomentStanu{Dn(2025, 3, 9)}));
  EXPECT_EQ(Liczba(3), M::stan("1", "A"));  // no moment: every movement undone
  // The last argument replaces the current stock as the starting point: 14 - 4 - 5 + 2 = 7.
  EXPECT_EQ(Liczba(7), M::stan("1", "A", MomentStanu{Dn(2025, 3, 9)}, Liczba(14)));
  // At the line itself: done when inclusive, undone when not.
  EXPECT_EQ(Liczba(12), M::stan("1", "A", MomentStanu{std::pair{Dn(2025, 3, 12), 2}}, std::nullopt, true));
  EXPECT_EQ(Liczba(7), M::stan("1", "A", MomentStanu{std::pair{Dn(2025, 3, 12), 2}}, std::nullopt, false));
  EXPECT_EQ(Liczba(), M::stan("1", "NIE MA", MomentStanu{Dn(2025, 3, 9)}));
  // A hostile index walks no other goods' movements.
  EXPECT_EQ(Liczba(10), M::stan("1", "A' OR '1'='1", MomentStanu{Dn(2025, 3, 9)}, Liczba(10)));
}

TEST_F(MagazynStan, WarstwyFifo) {
  // Replaces the goods of SetUp. The stock of 8 is less than the 15 units received, so some of
  // them have already gone.
  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"TOWAR", Wartosc(true)}, {"STAN", Wartosc(8)},
           {"CENA_ZAK", Wartosc(L_("9.50"))}, {"STAWKAVAT", Wartosc(22)}}});
  naglowki({dok("PZ ", 1, {{"DATA_DOK", Wartosc(Dn(2025, 1, 5))}}), dok("PZ ", 2, {{"DATA_DOK", Wartosc(Dn(2025, 2, 5))}})});
  // The discount of 10% counts in the layer price: 12.50 becomes 11.25.
  linie({ruch(1, "PZ ", Dn(2025, 1, 5), 10, {{"CENA", Wartosc(L_("10.00"))}, {"NUMER", Wartosc(1)}}),
         ruch(2, "PZ ", Dn(2025, 2, 5), 5, {{"CENA", Wartosc(L_("12.50"))}, {"RABAT", Wartosc(10)}, {"NUMER", Wartosc(2)}})});
  // First in, first out, so what is left comes from the newest receipts: 5 units from February and
  // the other 3 from the 10 of January. The layers come back oldest first.
  auto w = M::stanFifo("1", "A", kKoniecRoku);
  ASSERT_EQ(2u, w.size());
  EXPECT_EQ((WarstwaFifo{Liczba(3), L_("10.00"), Dn(2025, 1, 5), 1}), w[0]);
  EXPECT_EQ((WarstwaFifo{Liczba(5), L_("11.25"), Dn(2025, 2, 5), 2}), w[1]);
  // At a moment before the newer receipt only the older one explains the stock then.
  auto przed = M::stanFifo("1", "A", MomentStanu{Dn(2025, 1, 31)});
  // At the end of January the stock was 8 - 5 = 3, all of it from the first receipt.
  ASSERT_EQ(1u, przed.size());
  EXPECT_EQ((WarstwaFifo{Liczba(3), L_("10.00"), Dn(2025, 1, 5), 1}), przed[0]);
  EXPECT_TRUE(M::stanFifo("1", "USL", kKoniecRoku).empty());
  EXPECT_TRUE(M::stanFifo("1", "NIE MA").empty());
}

TEST_F(MagazynStan, FifoWalutaBruttoKorektyCenyIReszta) {
  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"TOWAR", Wartosc(true)}, {"STAN", Wartosc(12)},
           {"CENA_ZAK", Wartosc(L_("9.50"))}}});
  // A receipt in euro at gross prices: net first (123 -> 100), then 4.30 złoty a euro.
  naglowki({dok("PZ ", 1, {{"DATA_DOK", Wartosc(Dn(2025, 1, 5))}, {"CENA_BRT", Wartosc(true)}, {"WALUTA", Wartosc("EUR")},
                           {"KURS", Wartosc(L_("4.30"))}}),
            dok("KPZ", 1, {{"DATA_DOK", Wartosc(Dn(2025, 2, 1))}, {"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("PZ ")},
                           {"KMIESIAC", Wartosc(3)}, {"KNUMER", Wartosc(1)}}),
            dok("KPZ", 2, {{"DATA_DOK", Wartosc(Dn(2025, 2, 2))}, {"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("PZ ")},
                           {"KMIESIAC", Wartosc(3)}, {"KNUMER", Wartosc(1)}})});
  // The corrections move no stock, ILOSC being 0. They change the price from CENA_RZ to CENA for
  // ILOSC_RZ units, and the K fields of their headers name the corrected receipt.
  linie({ruch(1, "PZ ", Dn(2025, 1, 5), 10, {{"CENA", Wartosc(L_("123"))}, {"NUMER", Wartosc(1)}}),
         ruch(2, "KPZ", Dn(2025, 2, 1), 0,
              {{"CENA", Wartosc(L_("430"))}, {"CENA_RZ", Wartosc(L_("420"))}, {"ILOSC_RZ", Wartosc(4)}, {"NUMER", Wartosc(1)}}),
         ruch(3, "KPZ", Dn(2025, 2, 2), 0,
              {{"CENA", Wartosc(L_("440"))}, {"CENA_RZ", Wartosc(L_("430"))}, {"ILOSC_RZ", Wartosc(20)}, {"NUMER", Wartosc(2)}})});
  auto w = M::stanFifo("1", "A", kKoniecRoku);
  // One layer for the receipt, a pair for each of the two corrections, and one for the unexplained
  // rest.
  ASSERT_EQ(6u, w.size());
  EXPECT_EQ((WarstwaFifo{Liczba(10), L_("430.00"), Dn(2025, 1, 5), 1}), w[0]);
  // Each price correction gives a pair limited by the receipt's own layer.
  EXPECT_EQ((WarstwaFifo{Liczba(-4), L_("420"), Dn(2025, 2, 1), 1}), w[1]);
  // The pair takes 4 units out at the old price and puts them back at the new one, so the quantity
  // stays and the value rises by 4 × 10 = 40.
  EXPECT_EQ((WarstwaFifo{Liczba(4), L_("430"), Dn(2025, 2, 1), 1}), w[2]);
  // The correction speaks of 20 units, but the receipt's layer holds 10, and the pair is cut to
  // that.
  EXPECT_EQ((WarstwaFifo{Liczba(-10), L_("430"), Dn(2025, 2, 2), 1}), w[3]);
  EXPECT_EQ((WarstwaFifo{Liczba(10), L_("440"), Dn(2025, 2, 2), 1}), w[4]);
  // Two units no receipt explains: at the last receipt's price, today.
  EXPECT_EQ((WarstwaFifo{Liczba(2), L_("430.00"), Data::dzisiaj(), 0}), w[5]);

  // With no lines at all the whole stock of 12 is unexplained, and with no receipt to take a price
  // from it gets CENA_ZAK of the goods.
  linie({});
  auto bez = M::stanFifo("1", "A", kKoniecRoku);
  ASSERT_EQ(1u, bez.size());
  EXPECT_EQ((WarstwaFifo{Liczba(12), L_("9.50"), Data::dzisiaj(), 0}), bez[0]);
}

// A receipt of 100 euro whose document has no rate is no layer of 100 złoty: the error names
// the document, and the next look-up (with the rate entered) runs on a clean query state.
TEST_F(MagazynStan, FifoCenaWalutyBezKursuJestBledem) {
  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"TOWAR", Wartosc(true)}, {"STAN", Wartosc(5)},
           {"CENA_ZAK", Wartosc(L_("9.50"))}}});
  naglowki({dok("PZ ", 7, {{"DATA_DOK", Wartosc(Dn(2025, 3, 5))}, {"WALUTA", Wartosc("EUR")}})});
  linie({ruch(1, "PZ ", Dn(2025, 3, 5), 5, {{"CENA", Wartosc(L_("100"))}, {"NUMER", Wartosc(7)}})});
  // Caught by hand because the text is checked too: it must name the document as number/month/year
  // and its currency.
  try {
    M::stanFifo("1", "A", kKoniecRoku);
    ADD_FAILURE() << "a foreign price without a rate was taken as a złoty price";
  } catch (const qv::BladWykonania& b) {
    EXPECT_STREQ("Dokument PZ 7/3/2025 w walucie EUR nie ma kursu: nie można przeliczyć jego ceny na złote", b.what());
  }
  naglowki({dok("PZ ", 7, {{"DATA_DOK", Wartosc(Dn(2025, 3, 5))}, {"WALUTA", Wartosc("EUR")}, {"KURS", Wartosc(L_("4.25"))}})});
  auto w = M::stanFifo("1", "A", kKoniecRoku);
  ASSERT_EQ(1u, w.size());
  // 100 × 4.25 = 425.00. The last field is the ID of the receipt line, 1, and not the document
  // number, 7.
  EXPECT_EQ((WarstwaFifo{Liczba(5), L_("425.00"), Dn(2025, 3, 5), 1}), w[0]);
}

TEST_F(MagazynStan, PreferowanaCenaICenniki) {
  Tabela(rok() / "TOWAR.dbf", polaTowaru(),
         {{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"CENA", Wartosc(100)}, {"CENA2", Wartosc(200)},
           {"CENA3", Wartosc(300)}, {"CENA4", Wartosc(400)}}});
  Tabela(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 15), N("PREF_CENA", 2), C("GRUPA_K", 5)},
         {{{"NAZWA_SKR", Wartosc("TRZECIA")}, {"PREF_CENA", Wartosc(2)}},
          {{"NAZWA_SKR", Wartosc("DUZA")}, {"PREF_CENA", Wartosc(9)}},
          {{"NAZWA_SKR", Wartosc("GRUPOWY")}, {"GRUPA_K", Wartosc("G1")}},
          {{"NAZWA_SKR", Wartosc("X' OR 1=1 --")}, {"PREF_CENA", Wartosc(1)}}});
  std::vector<qv::OpisPola> cennik = {C("GRUPA_K", 5), C("NAZWA_SKR", 15), C("MAGAZYN", 3), C("INDEX", 30),
                                      N("CENA", 12, 2), N("CENA2", 12, 2), N("CENA3", 12, 2), N("CENA4", 12, 2),
                                      C("TYP", 1),      C("TYP2", 1),      C("TYP3", 1),      C("TYP4", 1)};
  // The group entry raises price 1 by 10 percent (P), puts 80 and 7 in place of prices 2 and 3,
  // and adds 1 to price 4 (W). The contractor's own entry then adds 5 to price 1 and zero to the
  // rest.
  Tabela(rok() / "CENNIK.dbf", cennik,
         {{{"GRUPA_K", Wartosc("G1")}, {"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"CENA", Wartosc(10)},
           {"TYP", Wartosc("P")}, {"CENA2", Wartosc(80)}, {"TYP2", Wartosc("B")}, {"CENA3", Wartosc(7)},
           {"TYP3", Wartosc("A")}, {"CENA4", Wartosc(1)}, {"TYP4", Wartosc("W")}},
          {{"NAZWA_SKR", Wartosc("GRUPOWY")}, {"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"CENA", Wartosc(5)},
           {"TYP", Wartosc("W")}, {"CENA2", Wartosc(0)}, {"TYP2", Wartosc("W")}, {"CENA3", Wartosc(0)},
           {"TYP3", Wartosc("W")}, {"CENA4", Wartosc(0)}, {"TYP4", Wartosc("W")}}});
  // PREF_CENA counts from 0, so 2 means CENA3, and the 9 of the next contractor is cut to the last
  // price, CENA4.
  EXPECT_EQ(Liczba(300), M::preferowanaCena(Wartosc("TRZECIA"), 0, "1", "A"));
  EXPECT_EQ(Liczba(400), M::preferowanaCena(Wartosc("DUZA"), 0, "1", "A"));
  // A price number above 0 counts from 1 and overrides the contractor's preference; 0 asks for
  // that preference.
  EXPECT_EQ(Liczba(200), M::preferowanaCena(Wartosc("TRZECIA"), 2, "1", "A"));
  // The group's percentage comes first and the contractor's amount second: 100 + 10% = 110, and
  // 110 + 5 = 115.
  EXPECT_EQ(L_("115"), M::preferowanaCena(Wartosc("GRUPOWY"), 1, "1", "A"));
  // The flag leaves out the contractor's own entry, so only the group's 10 percent remains.
  EXPECT_EQ(L_("110"), M::preferowanaCena(Wartosc("GRUPOWY"), 1, "1", "A", true));
  EXPECT_EQ((std::array<Liczba, 4>{L_("115"), Liczba(80), Liczba(7), Liczba(401)}),
            M::preferowaneCeny(Wartosc("GRUPOWY"), 0, "1", "A"));
  EXPECT_EQ(Liczba(), M::preferowanaCena(Wartosc("TRZECIA"), 3, "1", "NIE MA"));
  // A hostile short name is a value: it is the contractor of exactly that name.
  EXPECT_EQ(Liczba(200), M::preferowanaCena(Wartosc("X' OR 1=1 --"), 0, "1", "A"));
  // Without a contractor price 1 applies.
  EXPECT_EQ(Liczba(100), M::preferowanaCena(Wartosc(), 0, "1", "A"));
  // Without the last-price option the sale price is the price-list one, of the firm's kind.
  HostMagazynu().CenyBrutto = true;
  EXPECT_EQ(L_("243.90"), M::cenaSprzedazy(Wartosc("TRZECIA"), Wartosc("1"), Wartosc("A"), Wartosc(22), false, kDzien));
  EXPECT_EQ(Liczba(300), M::cenaSprzedazy(Wartosc("TRZECIA"), Wartosc("1"), Wartosc("A"), Wartosc(22), true, kDzien));

  // The cache answers a known price without reading the tables again.
  EXPECT_EQ(Liczba(300), M::preferowanaCenaCached(Wartosc("TRZECIA"), 0, "1", "A"));
  // With the file gone, only the cache can still give 300.
  std::filesystem::remove(rok() / "TOWAR.dbf");
  EXPECT_EQ(Liczba(300), M::preferowanaCenaCached(Wartosc("TRZECIA"), 0, "1", "A"));
  // Price 2 was not asked for through the cache before, so it is looked up in the missing table
  // and comes back as zero. The price number is thus part of the cache key.
  EXPECT_EQ(Liczba(), M::preferowanaCenaCached(Wartosc("TRZECIA"), 2, "1", "A"));
}

TEST_F(MagazynStan, SchematyIStawkiRyczaltu) {
  // A has its own scheme and rate; B has neither and falls back on those of its warehouse.
  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"SCHEMATKS", Wartosc("WLASNY")}, {"STAWKAR", Wartosc(L_("8.5"))}},
          {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("B")}}});
  Tabela(rok() / "MAGAZYN.dbf", {C("MAGAZYN", 3), C("SCHEMATKS", 10), N("STAWKAR", 5, 2)},
         {{{"MAGAZYN", Wartosc("1")}, {"SCHEMATKS", Wartosc("MAG")}, {"STAWKAR", Wartosc(3)}}});
  biezacy({C("X", 1)}, {{"X", Wartosc("a")}});
  // The look-ups open tables of their own, and the last check makes sure the caller's work area is
  // selected again.
  int obszar = qv::WYBRANYOBSZAR();
  EXPECT_EQ("WLASNY", M::schematKsiegowaniaTowaru("1", "A"));
  EXPECT_EQ("MAG", M::schematKsiegowaniaTowaru("1", "B"));
  EXPECT_EQ("MAG", M::schematKsiegowaniaTowaru("1", "NIE MA"));
  // Warehouse 2 has no record to fall back on, so the result is empty.
  EXPECT_EQ("", M::schematKsiegowaniaTowaru("2", "NIE MA"));
  EXPECT_EQ(L_("8.5"), M::stawkaRyczaltuTowaru("1", "A"));
  EXPECT_EQ(Liczba(3), M::stawkaRyczaltuTowaru("1", "B"));
  EXPECT_EQ(Liczba(), M::stawkaRyczaltuMagazynu("2"));
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
}

TEST_F(MagazynStan, OstatnieCenyIKonwersje) {
  naglowki({dok("PZ ", 1, {{"NAZWA_SKR", Wartosc("ALFA")}, {"DATA_DOK", Wartosc(Dn(2025, 1, 5))}}),
            dok("PZ ", 2, {{"NAZWA_SKR", Wartosc("ALFA")}, {"DATA_DOK", Wartosc(Dn(2025, 2, 5))}, {"CENA_BRT", Wartosc(true)}}),
            dok("PZ ", 3, {{"NAZWA_SKR", Wartosc("BETA")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 5))}}),
            dok("FA ", 4, {{"NAZWA_SKR", Wartosc("ALFA")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 6))}}),
            dok("WZ ", 5, {{"NAZWA_SKR", Wartosc("ALFA")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 6))}})});
  linie({ruch(1, "PZ ", Dn(2025, 1, 5), 1, {{"CENA", Wartosc(11)}, {"NUMER", Wartosc(1)}}),
         ruch(2, "PZ ", Dn(2025, 2, 5), 1, {{"CENA", Wartosc(12)}, {"NUMER", Wartosc(2)}}),
         ruch(3, "PZ ", Dn(2025, 3, 5), 1, {{"CENA", Wartosc(13)}, {"NUMER", Wartosc(3)}}),
         ruch(7, "FA ", Dn(2025, 3, 6), 1, {{"CENA", Wartosc(21)}, {"NUMER", Wartosc(4)}}),
         ruch(6, "WZ ", Dn(2025, 3, 6), 1, {{"CENA", Wartosc(20)}, {"NUMER", Wartosc(5)}})});
  // ALFA's latest receipt is the one of February; the later one, at 13, belongs to BETA. The
  // second field says whether the price is gross and follows CENA_BRT of that document.
  EXPECT_EQ((CenaZRodzajem{Liczba(12), true}), M::ostatniaCenaZakupu("ALFA", "1", "A"));
  // With no purchase from this contractor, the price comes from CENA_ZAK of the goods record and
  // is net.
  EXPECT_EQ((CenaZRodzajem{L_("9.50"), false}), M::ostatniaCenaZakupu("GAMMA", "1", "A"));
  EXPECT_EQ((CenaZRodzajem{L_("9.50"), false}), M::ostatniaCenaZakupu("X' OR '1'='1", "1", "A"));
  EXPECT_EQ(std::nullopt, M::ostatniaCenaZakupu("ALFA", "1", "NIE MA"));
  // The sale of the same day with the higher ID gives the price. The window of years ends
  // today: it reaches back far enough for 2025 whatever today's year.
  HostMagazynu().CenyBrutto = true;
  // With SWOCKL at 0 the window holds this year and the two before, which includes 2025 up to the
  // year 2027. Each later year needs one more: in 2030 it is 3.
  HostMagazynu().SWOCKL = std::max(0, Data::dzisiaj().rok() - 2027);
  EXPECT_EQ((CenaZRodzajem{Liczba(21), false}), M::ostatniaCenaSprzedazy("ALFA", "1", "A"));
  // Sales have no fallback on the goods record, so a contractor without a sale has no price.
  EXPECT_EQ(std::nullopt, M::ostatniaCenaSprzedazy("BETA", "1", "A"));
  // A sale of the year just before the window is found only once the window reaches it.
  const int przed = Data::dzisiaj().rok() - 3;
  HostMagazynu().SWOCKL = 0;
  naglowki({dok("FA ", 1, {{"NAZWA_SKR", Wartosc("DELTA")}, {"DATA_DOK", Wartosc(Dn(przed, 3, 6))}}, przed)}, przed);
  linie({ruch(1, "FA ", Dn(przed, 3, 6), 1, {{"CENA", Wartosc(30)}, {"NUMER", Wartosc(1)}, {"ROK", Wartosc(przed)}})}, przed);
  EXPECT_EQ(std::nullopt, M::ostatniaCenaSprzedazy("DELTA", "1", "A"));
  HostMagazynu().SWOCKL = 1;
  EXPECT_EQ((CenaZRodzajem{Liczba(30), false}), M::ostatniaCenaSprzedazy("DELTA", "1", "A"));

  EXPECT_EQ(L_("100.00"), M::konwertujCeneNettoBrutto(L_("123"), true, false, 22, kDzien));
  EXPECT_EQ(L_("123.00"), M::konwertujCeneNettoBrutto(L_("100"), false, true, 22, kDzien));
  // From gross to gross there is nothing to convert, and the third decimal stays unrounded.
  EXPECT_EQ(L_("123.456"), M::konwertujCeneNettoBrutto(L_("123.456"), true, true, 22, kDzien));

  EXPECT_EQ(L_("43.00"), M::konwertujCene(Liczba(10), "EUR", L_("4.30")));
  // Without a rate this conversion hands the price back unchanged.
  EXPECT_EQ(Liczba(10), M::konwertujCene(Liczba(10), "EUR", Liczba()));
  EXPECT_EQ(L_("10.00"), M::konwertujCene(L_("43"), "PLN", Liczba(), "EUR", L_("4.30")));
  // "ZŁ" and "PLN" are the same currency, so the two different rates are ignored.
  EXPECT_EQ(Liczba(10), M::konwertujCene(Liczba(10), "ZŁ", L_("4.30"), "PLN", L_("4.00")));
  Tabela(rok() / "WALUTA.dbf", {C("WALUTA", 3), N("PRZELICZ", 6)},
         {{{"WALUTA", Wartosc("EUR")}, {"PRZELICZ", Wartosc(1)}}, {{"WALUTA", Wartosc("USD")}, {"PRZELICZ", Wartosc(1)}}});
  // The conversion goes through the złoty: 10 × 4.30 = 43, and 43 / 4.00 = 10.75.
  EXPECT_EQ(L_("10.75"), M::konwertujCene(Liczba(10), "EUR", L_("4.30"), "USD", L_("4.00")));

  // The purchase price of the goods record itself when it is current, net by nature.
  biezacy(polaTowaru(), {{"CENA_ZAK", Wartosc(L_("50"))}});
  // The index asked for is in no table, so the 50 comes from the current record: 50 × 1.23 = 61.50
  // gross.
  EXPECT_EQ(L_("61.50"), M::cenaZakupu(Wartosc(), "1", "NIE MA", 22, true, kDzien));
  qv::ZAMKNIJZBIOR();
  // With that work area closed, neither a current record nor the goods table has a price.
  EXPECT_EQ(std::nullopt, M::cenaZakupu(Wartosc(), "1", "NIE MA", 22, true, kDzien));
  EXPECT_EQ(L_("9.50"), M::cenaZakupu(Wartosc(), "1", "A", 22, false, kDzien));
}

}  // namespace
}  // namespace vivevodo::testy
