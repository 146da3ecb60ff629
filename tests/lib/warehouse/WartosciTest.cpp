// Line values and unit prices, document values per rate and in total, and the values of
// templates, orders and offers.

#include "tests/lib/warehouse/FiksturaMagazynu.h"
#include "platform/core/BladWykonania.h"

namespace vivevodo::testy {
namespace {

// Adds builders for lines and for expected rate tables to the warehouse fixture. They only build
// values; a test still has to pass the lines to linie.
class MagazynWartosci : public FiksturaMagazynu {
 protected:
  // Store, item and rate get defaults first, then the entries of w are written over them. A test
  // thus names just the fields that matter to it, and may replace a default such as INDEX.
  static Wiersz linia(const char* symbol, int numer, Wiersz w) {
    Wiersz l = dok(symbol, numer, {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"STAWKAVAT", Wartosc(22)}});
    for (auto& [k, v] : w) l[k] = v;
    return l;
  }
  // A corrective line: before quantity and price, the change of quantity and the price and
  // rate after it.
  static Wiersz korekta(int numer, int iloscRz, const char* cenaRz, int zmiana, const char* cena, int stawka = 22,
                        int stawkaRz = 22) {
    // For example korekta(2, 10, "5", -2, "6") is 10 × 5 = 50 before and (10 - 2) × 6 = 48 after,
    // a value of -2. The discount fields stay unset, which counts as no discount.
    return linia("KFA", numer, {{"ILOSC_RZ", Wartosc(iloscRz)}, {"CENA_RZ", Wartosc(L_(cenaRz))}, {"ILOSC", Wartosc(zmiana)},
                                {"CENA", Wartosc(L_(cena))}, {"STAWKAVAT", Wartosc(stawka)}, {"STAWKA_RZ", Wartosc(stawkaRz)}});
  }
  // Starts from the library's empty table, so comparing with it also checks that the rates not
  // listed are zero. stawkaVATwTabeli counts positions from 1, hence the minus one.
  static TabelaStawek tab(std::initializer_list<std::pair<int, const char*>> kwoty) {
    TabelaStawek t = M::tabela();
    for (auto [kod, k] : kwoty) t[M::stawkaVATwTabeli(kod) - 1] = L_(k);
    return t;
  }
};

TEST_F(MagazynWartosci, WartoscICenaLinii) {
  struct Przypadek {
    const char* opis;
    Wiersz linia;
    const char *wartosc, *cena;
  };
  // In the first row 12.34 less 15% is 10.489, rounded to 10.49, and 7 × 10.49 = 73.43; rounding
  // only at the end would give 73.42. In the last row RABAT is added to the discount before: 10 ×
  // 4.50 - 10 × 5 = -5. The added item has no state before, so its full 12 is the change. A change
  // of rate alone has value 0, but its unit price is the old price taken back, -5.
  std::vector<Przypadek> p = {
      {"zwykła z rabatem: cena zaokrąglona przed mnożeniem",
       linia("FA ", 1, {{"ILOSC", Wartosc(7)}, {"CENA", Wartosc(L_("12.34"))}, {"RABAT", Wartosc(15)}}), "73.43", "10.49"},
      {"korekta bez zmian", korekta(1, 10, "5", 0, "5"), "0", "0"},
      {"zwrot 2 z 10", korekta(1, 10, "5", -2, "5"), "-10", "0"},
      {"zmiana samej stawki", korekta(1, 10, "5", 0, "5", 7, 22), "0", "-5"},
      {"pozycja dodana korektą", linia("KFA", 1, {{"ILOSC", Wartosc(3)}, {"CENA", Wartosc(4)}}), "12", "4"},
      {"ilość i cena razem: po korekcie mniej przed nią", korekta(1, 10, "5", -2, "6"), "-2", "0"},
      {"zmiana rabatu o 10 punktów",
       linia("KFA", 1, {{"ILOSC_RZ", Wartosc(10)}, {"CENA_RZ", Wartosc(5)}, {"CENA", Wartosc(5)}, {"RABAT", Wartosc(10)},
                        {"STAWKA_RZ", Wartosc(22)}}),
       "-5", "-0.5"},
  };
  std::vector<Wiersz> w;
  for (auto& x : p) w.push_back(x.linia);
  linie(w);
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYT"), 0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Records count from 1 and lie in the order of p, so the loop index plus one finds the line of
    // each case.
    ASSERT_TRUE(qv::DBGOTO(static_cast<int>(i) + 1));
    EXPECT_EQ(L_(p[i].wartosc), M::wartosc()) << p[i].opis;
    EXPECT_EQ(L_(p[i].cena), M::cenaJednostkowa()) << p[i].opis;
  }
  ASSERT_TRUE(qv::DBGOTO(1));
  // The second argument switches the discount off: 7 × 12.34 = 86.38, at the full price.
  EXPECT_EQ(L_("86.38"), M::wartosc(Wartosc(), false));
  EXPECT_EQ(L_("12.34"), M::cenaJednostkowa(Wartosc(), false));
  // The first argument is a document symbol. A number in its place gives zero, not the value of
  // the current line.
  EXPECT_EQ(Liczba(), M::wartosc(Wartosc(1)));
  EXPECT_EQ(Liczba(), M::cenaJednostkowa(Wartosc(1)));
  // Record 6 changes both quantity and price, so the states differ: 10 × 5 before, 8 × 6 after.
  ASSERT_TRUE(qv::DBGOTO(6));
  EXPECT_EQ(L_("50"), M::wartoscPrzedKorekta());
  EXPECT_EQ(L_("48"), M::wartoscPoKorekcie());
  EXPECT_EQ(L_("6"), M::cenaJednostkowaPoKorekcie());
  EXPECT_EQ(Liczba(-12), M::wartosc(Wartosc("FA ")));  // not corrective: ILOSC × CENA
}

TEST_F(MagazynWartosci, DokumentNettoIBruttoPerStawka) {
  // CENA_BRT on document 2 says that its line prices already contain VAT; documents 1 and 3 have
  // net prices.
  naglowki({dok("FA ", 1, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}}),
            dok("FA ", 2, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}, {"CENA_BRT", Wartosc(true)}}),
            dok("FW ", 3, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}})});
  linie({linia("FA ", 1, {{"ILOSC", Wartosc(2)}, {"CENA", Wartosc(50)}}),
         linia("FA ", 1, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(10)}, {"STAWKAVAT", Wartosc(7)}, {"INDEX", Wartosc("B")}}),
         linia("FA ", 2, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(123)}}),
         linia("FA ", 2, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(10)}, {"STAWKAVAT", Wartosc(7)}}),
         linia("FW ", 3, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(100)}})});
  const Wartosc r(2025), m(3);
  // The amounts are kept under the rate codes stored on the lines: 2 × 50 under 22 and 10 under 7.
  EXPECT_EQ(tab({{22, "100"}, {7, "10"}}), M::wartoscDokumentuKwoty(r, Wartosc("FA "), m, Wartosc(1)));
  EXPECT_EQ(L_("110"), M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc(1)));
  // In 2025 code 22 counts as 23% and code 7 as 8%: 100 × 1.23 + 10 × 1.08 = 133.80.
  EXPECT_EQ(L_("133.80"), M::wartoscDokumentuBrutto(r, Wartosc("FA "), m, Wartosc(1)));
  // Gross prices: the VAT within each rate's amount is rounded and taken off per rate.
  EXPECT_EQ(L_("109.26"), M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc(2)));
  EXPECT_EQ(L_("133"), M::wartoscDokumentuBrutto(r, Wartosc("FA "), m, Wartosc(2)));
  EXPECT_EQ((std::array<Liczba, 2>{L_("109.26"), L_("133")}), M::wartoscDokumentuNettoIBrutto(r, Wartosc("FA "), m, Wartosc(2)));
  auto [netto, brutto] = M::wartoscDokumentuNettoIBruttoKwoty(r, Wartosc("FA "), m, Wartosc(1));
  EXPECT_EQ(tab({{22, "100"}, {7, "10"}}), netto);
  EXPECT_EQ(tab({{22, "123"}, {7, "10.80"}}), brutto);
  EXPECT_EQ(L_("23"), M::wartoscDokumentuBrutto(r, Wartosc("FA "), m, Wartosc(1), std::nullopt, 22) -
                          M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc(1), std::nullopt, 22));
  // The filter compares the stored code and not the percentage: 23 finds nothing, though code 22
  // is counted at 23%.
  EXPECT_EQ(Liczba(), M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc(1), std::nullopt, 23));

  // The range is the call's own: it limits that call and nothing after it.
  EXPECT_EQ(M::tabela(), M::wartoscDokumentuKwoty(r, Wartosc("FA "), m, Wartosc(1), {}, std::nullopt, std::nullopt,
                                                  ZakresWartosci{"1", "INNY"}));
  // Item B of store 1 is the line of 10 at code 7; the line of item A falls outside the range.
  EXPECT_EQ(L_("10"), M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc(1), std::nullopt, std::nullopt, {},
                                               std::nullopt, ZakresWartosci{"1", "B"}));
  EXPECT_EQ(L_("110"), M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc(1)));

  // A firm outside VAT adds no VAT, but for the FW kind.
  HostMagazynu().CzyWVAT = false;
  EXPECT_EQ(L_("110"), M::wartoscDokumentuBrutto(r, Wartosc("FA "), m, Wartosc(1)));
  EXPECT_EQ(L_("123"), M::wartoscDokumentuBrutto(r, Wartosc("FW "), m, Wartosc(3)));

  // Hostile key values are values: they name no document.
  EXPECT_EQ(Liczba(), M::wartoscDokumentuNetto(r, Wartosc("FA ' OR '1'='1"), m, Wartosc(1)));
  EXPECT_EQ(Liczba(), M::wartoscDokumentuNetto(r, Wartosc("FA "), m, Wartosc("1 OR 1=1")));
  EXPECT_EQ(Liczba(), M::wartoscDokumentuNetto(r, Wartosc("NIE"), m, Wartosc(1)));
}

TEST_F(MagazynWartosci, SumowanieTabeli) {
  // The date matters because it decides what percentage a rate code stands for.
  M::ArgumentySumy a;
  a.data = Dn(2025, 3, 10);
  a.kwotyBrutto = true;
  a.dodajVAT = true;  // both: only the gross amount is made net
  TabelaStawek t = tab({{22, "123"}, {7, "10"}});
  EXPECT_EQ(L_("109.26"), M::sumujWartosc(t, a));
  // While a sum is asked for, the table passed in stays as it was.
  EXPECT_EQ(tab({{22, "123"}, {7, "10"}}), t);
  // With suma off the net amounts are written back into the table itself, rounded per rate: 123
  // becomes 100 and 10 becomes 9.26. A caller who still needs the gross amounts has to copy them
  // first.
  a.suma = false;
  M::sumujWartosc(t, a);
  EXPECT_EQ(tab({{22, "100"}, {7, "9.26"}}), t);
  M::ArgumentySumy b;
  b.data = a.data;
  b.dodajVAT = true;
  TabelaStawek n = tab({{7, "9.26"}});
  // The way back: 9.26 × 1.08 = 10.0008, rounded to 10.00.
  EXPECT_EQ(L_("10.00"), M::sumujWartosc(n, b));
}

TEST_F(MagazynWartosci, KorektaDokumentuPoStanieSprzedIPo) {
  // Both corrections point to invoice 1 of March, whose date gives their rates.
  naglowki({dok("FA ", 1, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}}),
            dok("KFA", 1, {{"DATA_DOK", Wartosc(Dn(2025, 4, 1))}, {"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("FA ")},
                           {"KMIESIAC", Wartosc(3)}, {"KNUMER", Wartosc(1)}}),
            dok("KFA", 2, {{"DATA_DOK", Wartosc(Dn(2025, 4, 1))}, {"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("FA ")},
                           {"KMIESIAC", Wartosc(3)}, {"KNUMER", Wartosc(1)}})});
  linie({korekta(1, 10, "5", 0, "5", 7, 22), korekta(1, 10, "5", -2, "5"),
         // quantity with price, quantity with rate: both changes stay in the value
         korekta(2, 10, "5", -2, "6"), korekta(2, 10, "5", -2, "5", 7, 22)});
  const Wartosc r(2025), s("KFA"), m(3);
  // A changed rate moves the whole amount: the first line takes 50 off code 22 and puts 50 under
  // code 7, and the returned 2 × 5 takes another 10 off code 22.
  EXPECT_EQ(tab({{22, "-60"}, {7, "50"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(1)));
  // The first line gives 48 - 50 = -2. The second takes off 50 at code 22 and puts 8 × 5 = 40
  // under code 7, together -52 and 40.
  EXPECT_EQ(tab({{22, "-52"}, {7, "40"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(2)));
  // Valued at the rates of the corrected invoice: -52 × 1.23 + 40 × 1.08.
  EXPECT_EQ(L_("-20.76"), M::wartoscDokumentuBrutto(r, s, m, Wartosc(2)));
}

TEST_F(MagazynWartosci, FakturaMarzaISchematy) {
  naglowki({dok("FA ", 1, {{"FAKTURAT", Wartosc("M")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 10))}}),
            dok("FA ", 2, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}})});
  linie({linia("FA ", 1, {{"ILOSC", Wartosc(2)}, {"CENA", Wartosc(150)}, {"CENA_ZAK", Wartosc(100)}}),
         linia("FA ", 2, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(1)}}),
         linia("FA ", 2, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(2)}, {"INDEX", Wartosc("B")}}),
         linia("FA ", 2, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(4)}, {"INDEX", Wartosc("C")}})});
  const Wartosc r(2025), s("FA "), m(3);
  // The sale of 2 × 150 is split into the margin, 2 × (150 - 100) = 100 under code 22, and the
  // purchase cost of 200 under code -2. The next check shows that FAKTURAT "M" is enough for this
  // split, without the mode being passed.
  EXPECT_EQ(tab({{22, "100"}, {-2, "200"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(1), M::kKsiegowanieMarzy));
  EXPECT_EQ(tab({{22, "100"}, {-2, "200"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(1)));

  // Items A and C share the scheme S1, so the list below also shows that a scheme is named once,
  // however many lines lead to it.
  towary({{{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"SCHEMATKS", Wartosc("S1")}},
          {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("B")}, {"SCHEMATKS", Wartosc("S2")}},
          {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("C")}, {"SCHEMATKS", Wartosc("S1")}}});
  // With posting by schemes switched off the list is empty, even though the goods have schemes.
  EXPECT_TRUE(M::schematyKsiegowaniaDokumentu(r, s, m, Wartosc(2)).empty());
  HostMagazynu().KsiegujPrzyUzyciuSchematowKsiegowych = true;
  EXPECT_EQ((std::vector<std::string>{"S1", "S2"}), M::schematyKsiegowaniaDokumentu(r, s, m, Wartosc(2)));
  // Only lines whose item has the scheme S2 count: B at 2, out of 1 + 2 + 4 for the whole
  // document.
  EXPECT_EQ(tab({{22, "2"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(2), {}, std::string("S2")));
}

// The margin of a margin invoice in euro is posted in złoty at the invoice's rate: two units
// sold at 150 euro (4.00 zł a euro, 600 zł) bought at 100 zł give a margin of 1000 and 200 not
// subject to VAT. Without the rate the euro price is not taken as złoty: the error names the invoice.
TEST_F(MagazynWartosci, MarzaWWalucieBezKursuJestBledem) {
  // Invoice 3 has a rate and invoice 4 has none, otherwise they are alike, so the rate alone
  // decides between a result and an error.
  naglowki({dok("FA ", 3, {{"FAKTURAT", Wartosc("M")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 10))}, {"WALUTA", Wartosc("EUR")},
                           {"KURS", Wartosc(L_("4.00"))}}),
            dok("FA ", 4, {{"FAKTURAT", Wartosc("M")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 10))}, {"WALUTA", Wartosc("EUR")}})});
  linie({linia("FA ", 3, {{"ILOSC", Wartosc(2)}, {"CENA", Wartosc(150)}, {"CENA_ZAK", Wartosc(100)}}),
         linia("FA ", 4, {{"ILOSC", Wartosc(2)}, {"CENA", Wartosc(150)}, {"CENA_ZAK", Wartosc(100)}})});
  const Wartosc r(2025), s("FA "), m(3);
  EXPECT_EQ(tab({{22, "1000"}, {-2, "200"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(3), M::kKsiegowanieMarzy));
  // Caught by hand because the text is checked too: it has to name the document and its currency.
  // A call that returns normally is reported as a failure.
  try {
    M::wartoscDokumentuKwoty(r, s, m, Wartosc(4), M::kKsiegowanieMarzy);
    ADD_FAILURE() << "a foreign price without a rate was taken as a złoty price";
  } catch (const qv::BladWykonania& b) {
    EXPECT_STREQ("Dokument FA 4/3/2025 w walucie EUR nie ma kursu: nie można przeliczyć jego ceny na złote", b.what());
  }
  // Invoice 3 is valued once more after the error, to show that the exception leaves nothing
  // behind that would change a later result.
  EXPECT_EQ(tab({{22, "1000"}, {-2, "200"}}), M::wartoscDokumentuKwoty(r, s, m, Wartosc(3), M::kKsiegowanieMarzy));
}

TEST_F(MagazynWartosci, SzablonyZamowieniaIOferty) {
  // A template is a header and lines joined by NAZWA_SZ alone; it has no year, month or number.
  Tabela(rok() / "SZABLONF.dbf", {C("NAZWA_SZ", 25), L("CENA_BRT")}, {{{"NAZWA_SZ", Wartosc("Abonament")}}});
  Tabela(rok() / "SZABLONT.dbf",
         {C("NAZWA_SZ", 25), C("MAGAZYN", 3), C("INDEX", 30), N("STAWKAVAT", 3), N("ILOSC", 12, 3), N("CENA", 12, 2),
          N("RABAT", 6, 2)},
         {{{"NAZWA_SZ", Wartosc("Abonament")}, {"STAWKAVAT", Wartosc(22)}, {"ILOSC", Wartosc(2)}, {"CENA", Wartosc(10)}},
          {{"NAZWA_SZ", Wartosc("Abonament")}, {"STAWKAVAT", Wartosc(22)}, {"ILOSC", Wartosc(7)},
           {"CENA", Wartosc(L_("12.34"))}, {"RABAT", Wartosc(15)}}});
  // The lines give 2 × 10 = 20 and 7 × 10.49 = 73.43. The gross value is 93.43 × 1.23 = 114.9189,
  // rounded to 114.92.
  EXPECT_EQ(L_("93.43"), M::wartoscSzablonuNetto("Abonament"));
  EXPECT_EQ(L_("114.92"), M::wartoscSzablonuBrutto("Abonament"));
  EXPECT_EQ(Liczba(), M::wartoscSzablonuNetto("Abonament' OR '1'='1"));

  // Orders and offers are built with the same header and line fields, and differ in the names of
  // their tables.
  std::vector<qv::OpisPola> h = {N("ROK", 4), C("SYMBOL", 3), N("MIESIAC", 2), N("NUMER", 6), L("CENA_BRT"),
                                 D("DATA_DOK"), N("TYP_FAKT", 2), C("NAZWA_SKR", 15), C("KRAJ", 2)};
  std::vector<qv::OpisPola> t = {N("ROK", 4), C("SYMBOL", 3), N("MIESIAC", 2), N("NUMER", 6), N("STAWKAVAT", 3),
                                 N("ILOSC", 12, 3), N("CENA", 12, 2), N("RABAT", 6, 2)};
  // Order 1 has gross prices, so its 123 is the gross value and 100 the net one. Order 2 gets a
  // header but no lines.
  Tabela(rok() / "ZAMOWD.dbf", h,
         {dok("ZA ", 1, {{"CENA_BRT", Wartosc(true)}, {"DATA_DOK", Wartosc(Dn(2025, 3, 10))}}),
          dok("ZA ", 2, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}})});
  Tabela(rok() / "ZAMOWT.dbf", t,
         {dok("ZA ", 1, {{"STAWKAVAT", Wartosc(22)}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(123)}})});
  Tabela(rok() / "OFERTAD.dbf", h, {dok("OF ", 1, {{"DATA_DOK", Wartosc(Dn(2025, 3, 10))}})});
  Tabela(rok() / "OFERTAT.dbf", t, {dok("OF ", 1, {{"STAWKAVAT", Wartosc(22)}, {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(100)}})});
  const Wartosc r(2025), m(3);
  EXPECT_EQ(L_("123"), M::wartoscZamowieniaBrutto(r, Wartosc("ZA "), m, Wartosc(1)));
  EXPECT_EQ(L_("100"), M::wartoscZamowieniaNetto(r, Wartosc("ZA "), m, Wartosc(1)));
  EXPECT_EQ((std::array<Liczba, 2>{L_("100"), L_("123")}), M::wartoscZamowieniaNettoIBrutto(r, Wartosc("ZA "), m, Wartosc(1)));
  // A document without lines is worth zero, both net and gross.
  EXPECT_EQ((std::array<Liczba, 2>{}), M::wartoscZamowieniaNettoIBrutto(r, Wartosc("ZA "), m, Wartosc(2)));
  // The offer's price is net, so here the VAT is added to 100, while for order 1 it was taken out
  // of 123.
  EXPECT_EQ(L_("123"), M::wartoscOfertyBrutto(r, Wartosc("OF "), m, Wartosc(1)));
  EXPECT_EQ(L_("100"), M::wartoscOfertyNetto(r, Wartosc("OF "), m, Wartosc(1)));
}

}  // namespace
}  // namespace vivevodo::testy
