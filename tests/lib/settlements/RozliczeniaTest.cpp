// The settlement values of records and documents, corrected invoices, payments, terms,
// calendars and browse columns, on DBF tables the tests build.

#include <gtest/gtest.h>

#include <map>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/settlements/DurazodRozliczenia.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"
#include "tests/lib/warehouse/TabeleMagazynu.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using namespace qv::literaly;
using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using Wiersz = std::map<std::string, Wartosc>;

Data Dn(int r, int m, int d) { return Data::utworz(r, m, d); }

}  // namespace
}  // namespace vivevodo

namespace qv {
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to stand in the
// namespace of their types. That is why the test namespace is closed and opened again around them.
void PrintTo(const Liczba& x, std::ostream* o) { *o << x.tekst(); }
void PrintTo(const Data& x, std::ostream* o) { *o << x.tekst(); }
}  // namespace qv

namespace vivevodo {
namespace {

// One layout serves both the booked records of DZIENNIK and the entered ones of WPISY. Amounts
// have two decimals and the rate four, so a rate such as 4.3333 is stored whole.
std::vector<qv::OpisPola> polaKsiegi() {
  std::vector<qv::OpisPola> p = {N("ID", 6),          N("ROK", 4),         C("NAZWA_SKR", 15), C("NUMER_DOK", 20),
                                 D("DATA"),           N("ROZL_TYP", 1),    N("WARTOSC_R", 14, 2), N("WARTOSC_Z", 14, 2),
                                 C("WALUTA", 3),      N("KURS", 12, 4),    N("BRUTTO", 14, 2),  N("REJESTR", 2),
                                 N("TYP_FAKT", 2),    D("TERMIN_P"),       C("FORMA_P", 20),    D("DATA_DOST"),
                                 C("NAZWA_PEL", 40),  C("ADRES", 30),      C("KOD", 6),         C("MIASTO", 20),
                                 C("NIP_KOD", 2),     C("NIP", 13),        C("NOTATKI", 20),    C("UWAGI", 40)};
  for (const char* n : {"NETTO22", "NETTO07", "NETTO12", "NETTO03", "NETTO0", "NETTO81", "NETTO82", "NETTO83", "NETTO84",
                        "NETTOZWOL", "NETTO_NP", "BEZ_ODL", "VAT22", "VAT07", "VAT12", "VAT03", "VAT81", "VAT82", "VAT83",
                        "VAT84", "VAT_NIEODA"})
    p.push_back(N(n, 14, 2));
  return p;
}

// The warehouse tests' document header with what a settlement reads besides.
std::vector<qv::OpisPola> polaMagazynu() {
  std::vector<qv::OpisPola> p = testy::polaNaglowka();
  for (qv::OpisPola f : {N("WARTOSC_Z", 14, 2), N("STAN", 1), C("ZAPLATA", 20), D("TERMIN"), C("PRZED_HAND", 3),
                         C("NAZWA_PEL", 40), C("ADRES", 30), C("KOD", 6), C("MIASTO", 20), C("NIP_KOD", 2),
                         C("KSEF_EX", 40)})
    p.push_back(f);
  return p;
}

// NAZWA_SKR, NUMER_DOK and DATA_DOK tie a payment to its document; DATA is the day of the payment
// itself.
std::vector<qv::OpisPola> polaZaplat() {
  return {N("ROK", 4),   C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA_DOK"), D("DATA"),
          N("KWOTA", 14, 2), C("WALUTA", 3), N("KURS", 12, 4),   C("FORMA_P", 20)};
}

class RozliczeniaTest : public FirmaTestowa {
 protected:
  // Settings, messages and the currency cache are global, so each test starts from fresh ones. A
  // test that needs another setting changes it after this.
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    Waluta::resetCache();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
    Host().oFirma = FirmaHosta{};
    Host().oUstawieniaFirmy = UstawieniaFirmy{};
    // The forint is quoted per 100 units.
    Tabela(rok() / "WALUTA.dbf", {C("WALUTA", 3), N("PRZELICZ", 6)}, {{{"WALUTA", Wartosc("HUF")}, {"PRZELICZ", Wartosc(100)}}});
  }
  // The recorder and the public state are dropped first, and the base fixture is taken down last,
  // in the reverse order of SetUp.
  void TearDown() override {
    qv::UstawKomunikaty(nullptr);
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // The one record of a table of its own, current.
  void rekord(const char* tabela, const std::vector<qv::OpisPola>& pola, const Wiersz& w) {
    // Files of this name are rebuilt, so a test that calls this twice closes the open tables in
    // between. A failed ASSERT leaves just this helper, and the test goes on.
    Tabela(rok() / (std::string(tabela) + ".dbf"), pola, {w});
    ASSERT_GT(qv::OTWORZZBIOR(tabela), 0);
  }
  // Both tables are written on every call, so one built earlier in the test cannot leak into the
  // next case; WPISY is empty unless records are given.
  void ksiega(const std::vector<Wiersz>& dziennik, const std::vector<Wiersz>& wpisy = {}) {
    Tabela(rok() / "DZIENNIK.dbf", polaKsiegi(), dziennik);
    Tabela(rok() / "WPISY.dbf", polaKsiegi(), wpisy);
  }
  void zaplaty(const std::vector<Wiersz>& w) { Tabela(rok() / "ZAPLATK.dbf", polaZaplat(), w); }
  // The lines of warehouse documents, whose values the settlement takes from them.
  void linieMagazynu(const std::vector<Wiersz>& w) { Tabela(rok() / "OBROTYT.dbf", testy::polaLinii(), w); }
  // Gives a document F/1 of ABC, dated 1 March 2025, with settlement type 2. The caller's fields
  // are laid over these, so a field named twice takes the caller's value.
  static Wiersz dok(Wiersz w) {
    Wiersz d = {{"ROK", Wartosc(2025)}, {"NAZWA_SKR", Wartosc("ABC")}, {"NUMER_DOK", Wartosc("F/1")},
                {"DATA", Wartosc(Dn(2025, 3, 1))}, {"ROZL_TYP", Wartosc(2)}};
    for (auto& [k, v] : w) d[k] = v;
    return d;
  }
  // The key fields equal the defaults of dok(), so a payment belongs to the default document
  // unless a test changes them. A rate left at zero stands for no rate.
  static Wiersz zaplata(Liczba kwota, Data dzien, const char* waluta = "PLN", Liczba kurs = Liczba()) {
    return {{"ROK", Wartosc(2025)}, {"NAZWA_SKR", Wartosc("ABC")},  {"NUMER_DOK", Wartosc("F/1")},
            {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}, {"DATA", Wartosc(dzien)}, {"KWOTA", Wartosc(kwota)},
            {"WALUTA", Wartosc(waluta)},        {"KURS", Wartosc(kurs)}};
  }
  // Reads the record current in the selected area; a field that is not there counts as an empty
  // value, not as an error.
  Liczba pole(const char* n) { return qv::POLE(n).value_or(Wartosc()).jakoLiczba(); }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

using R = DurazodRozliczenia;

TEST_F(RozliczeniaTest, WartoscRekorduKsiegi) {
  // 1000 EUR at 4.3 gives 4300 in złoty, while the value in the currency stays 1000.
  rekord("DZIENNIK", polaKsiegi(),
         dok({{"WARTOSC_R", Wartosc(1000)}, {"WALUTA", Wartosc("EUR")}, {"KURS", Wartosc(4.3_d)}, {"TYP_FAKT", Wartosc(2)},
              {"REJESTR", Wartosc(2)}}));
  EXPECT_EQ(Liczba(4300), R::wartoscRozrachunku());
  EXPECT_EQ(Liczba(1000), R::wartoscRozrachunkuWWalucie());
  // The table has to be closed before the next rekord() builds a file of the same name.
  qv::ZAMKNIJWSZYSTKIE();

  // Bought with the buyer accounting for the VAT, in a register: net, without VAT, unless the
  // firm keeps such VAT in its settlements up to the document's day.
  Wiersz nabywca = dok({{"BRUTTO", Wartosc(123)}, {"NETTO22", Wartosc(100)}, {"VAT22", Wartosc(23)}, {"TYP_FAKT", Wartosc(2)},
                        {"REJESTR", Wartosc(2)}, {"WALUTA", Wartosc("PLN")}});
  rekord("DZIENNIK", polaKsiegi(), nabywca);
  EXPECT_EQ(Liczba(100), R::wartoscRozrachunku());
  EXPECT_EQ(Liczba(0), R::vatRozrachunku());
  Host().oFirma->vatPodlegaRozrachunkowi = true;
  // The day is inclusive: the document is dated 1 March, so with this limit it still settles gross
  // at 123, and with 28 February it goes back to 100.
  Host().oFirma->vatPodlegaRozrachunkowiDoDnia = Dn(2025, 3, 1);
  EXPECT_EQ(Liczba(123), R::wartoscRozrachunku());
  EXPECT_EQ(Liczba(23), R::vatRozrachunku());
  Host().oFirma->vatPodlegaRozrachunkowiDoDnia = Dn(2025, 2, 28);
  EXPECT_EQ(Liczba(100), R::wartoscRozrachunku());
  qv::ZAMKNIJWSZYSTKIE();
  // Outside any register the buyer's accounting for VAT does not apply: the value is gross again,
  // although the limit set above has passed.
  nabywca["REJESTR"] = Wartosc(0);
  rekord("DZIENNIK", polaKsiegi(), nabywca);
  EXPECT_EQ(Liczba(123), R::wartoscRozrachunku());
  EXPECT_EQ(Liczba(23), R::vatRozrachunku());
  qv::ZAMKNIJWSZYSTKIE();

  // A supply outside the country under reverse charge: gross to settle, no VAT part.
  nabywca["REJESTR"] = Wartosc(1);
  nabywca["TYP_FAKT"] = Wartosc(4);
  rekord("DZIENNIK", polaKsiegi(), nabywca);
  EXPECT_EQ(Liczba(123), R::wartoscRozrachunku());
  EXPECT_EQ(Liczba(0), R::vatRozrachunku());
  qv::ZAMKNIJWSZYSTKIE();

  // A foreign amount without a rate is never taken as złoty.
  rekord("DZIENNIK", polaKsiegi(), dok({{"WARTOSC_R", Wartosc(1000)}, {"WALUTA", Wartosc("EUR")}}));
  EXPECT_THROW(R::wartoscRozrachunku(), qv::BladWykonania);
  // The amount in its own currency needs no rate, so this call works on the record that made the
  // previous one throw.
  EXPECT_EQ(Liczba(1000), R::wartoscRozrachunkuWWalucie());
}

TEST_F(RozliczeniaTest, NiedoplataNadplataIRozliczenie) {
  // Both amounts are negative, and the size decides: 150 paid against 200 is an underpayment,
  // although -150 is the greater number.
  rekord("DZIENNIK", polaKsiegi(), dok({{"WARTOSC_R", Wartosc(-200)}, {"WARTOSC_Z", Wartosc(-150)}}));
  EXPECT_TRUE(R::niedoplata());
  EXPECT_FALSE(R::nadplata());
  // The record must be locked for writing, and the lock is released before the checks.
  ASSERT_TRUE(qv::RECLOCK());
  ASSERT_TRUE(qv::ZAPISZPOLE("WARTOSC_Z", Wartosc(200)));
  qv::RECUNLOCK();
  EXPECT_FALSE(R::niedoplata());
  EXPECT_FALSE(R::nadplata());
  // Paid 200 against -200 is the same size, so it is neither under- nor overpaid, yet the opposite
  // signs keep it from counting as settled.
  EXPECT_FALSE(R::rozliczony());
  // The call has an effect besides its result: it adds the 12.5 to the paid amount stored in the
  // record, 200 + 12.5 = 212.5, and returns the overpayment, here 0.
  EXPECT_EQ(Liczba(0), R::nadplataDlaDokumentu(12.5_d));
  EXPECT_EQ(212.5_d, pole("WARTOSC_Z"));
}

TEST_F(RozliczeniaTest, WartoscDokumentuMagazynowego) {
  // Three documents that differ in number: one in euro, one with the promotion fund and one with
  // e-invoice data. The test steps through them in this order with DBSKIP.
  Tabela(rok() / "OBROTYD.dbf", polaMagazynu(),
         {{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(1)},
           {"WARTOSC_F", Wartosc(123)}, {"WARTOSC_D", Wartosc(100)}, {"WALUTA", Wartosc("EUR")}, {"KURS", Wartosc(4.3333_d)},
           {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}},
          // In złoty with the promotion fund: 0.1% of the net value, 1.23, in both modes alike.
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(2)},
           {"WARTOSC_F", Wartosc(1518.51_d)}, {"WARTOSC_D", Wartosc(1234.56_d)}, {"WALUTA", Wartosc("PLN")},
           {"OPIS", Wartosc("%funduszPromocji%")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}},
          // Charges and deductions of its e-invoice data.
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(3)},
           {"WARTOSC_F", Wartosc(100)}, {"WARTOSC_D", Wartosc(100)}, {"WALUTA", Wartosc("PLN")},
           {"KSEF_EX", Wartosc("dane")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}}});
  // The promotion fund is reckoned on the net value of the document's lines.
  linieMagazynu({{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(2)},
                  {"ILOSC", Wartosc(1)}, {"CENA", Wartosc(1234.56_d)}, {"STAWKAVAT", Wartosc(22)}}});
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  EXPECT_EQ(Liczba(123), R::wartoscRozrachunkuWWalucie());
  // 123 EUR times 4.3333 is 532.9959, rounded to 533.00.
  EXPECT_EQ(Liczba(533), R::wartoscRozrachunku());
  // The VAT part is 123 - 100 = 23 EUR, and 23 times 4.3333 is 99.6659, rounded to 99.67. With
  // true the result stays in the currency.
  EXPECT_EQ(99.67_d, R::vatRozrachunku());
  EXPECT_EQ(Liczba(23), R::vatRozrachunku(true));
  ASSERT_TRUE(qv::DBSKIP());
  // The fund is 0.1% of 1234.56, rounded to 1.23, and is taken off the gross value: 1518.51 - 1.23
  // = 1517.28.
  EXPECT_EQ(1517.28_d, R::wartoscRozrachunku());
  EXPECT_EQ(1517.28_d, R::wartoscRozrachunkuWWalucie());
  ASSERT_TRUE(qv::DBSKIP());
  // Filled e-invoice data are read by the host's reader, never taken as having no charges.
  EXPECT_THROW(R::wartoscRozrachunku(), qv::BladWykonania);
  // The reader answers by node name: charges of 100 and 20.5, and for other nodes a deduction of
  // 30. The value becomes 100 + 120.5 - 30 = 190.5.
  UstawCzytnikWezlaKSeF([](const std::string& wezel, const Wartosc&) {
    return wezel == "RozliczenieObciazenia" ? std::vector<Liczba>{Liczba(100), 20.5_d} : std::vector<Liczba>{Liczba(30)};
  });
  EXPECT_EQ(190.5_d, R::wartoscRozrachunku());
  EXPECT_EQ(190.5_d, R::wartoscRozrachunkuWWalucie());
  EXPECT_EQ(Liczba(123), R::wartoscRozrachunkuDokumentuMagazynowego(Wartosc(2025), Wartosc("FA "), Wartosc(3), Wartosc(1)));
  // A document that is not in the table gives zero, not an error, so the caller cannot tell it
  // from one worth nothing.
  EXPECT_EQ(Liczba(0), R::wartoscRozrachunkuDokumentuMagazynowego(Wartosc(2025), Wartosc("FA "), Wartosc(3), Wartosc(9)));
}

TEST_F(RozliczeniaTest, ZapisanaWartoscRozrachunkuMagazynuBezZaokraglenia) {
  // The table's own column holds the amount to settle with three decimals.
  auto pola = polaMagazynu();
  // The column is added for this test alone; where the table has it, its value wins over the 60 in
  // WARTOSC_F.
  pola.push_back(N("WARTOSC_R", 14, 3));
  rekord("OBROTYD", pola,
         {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"WARTOSC_F", Wartosc(60)}, {"WARTOSC_R", Wartosc(55.554_d)},
          {"WARTOSC_Z", Wartosc(55.55_d)}, {"WALUTA", Wartosc("PLN")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}});
  EXPECT_EQ(55.554_d, R::wartoscRozrachunku());
  EXPECT_EQ(55.554_d, R::wartoscRozrachunkuWWalucie());
  // The difference between 55.554 and 55.55 is 0.004, less than a grosz, so it counts as neither
  // under- nor overpaid. The document is still not reported as settled.
  EXPECT_FALSE(R::niedoplata());
  EXPECT_FALSE(R::nadplata());
  EXPECT_FALSE(R::rozliczony());
}

TEST_F(RozliczeniaTest, ZaplaconoDoDniaIZaDokument) {
  // The document's own rate of 4.25 serves the payments that have none of their own.
  ksiega({dok({{"WARTOSC_R", Wartosc(200)}, {"WALUTA", Wartosc("EUR")}, {"KURS", Wartosc(4.25_d)}})});
  zaplaty({zaplata(Liczba(100), Dn(2025, 3, 10), "EUR", 4.3_d), zaplata(Liczba(100), Dn(2025, 3, 20), "EUR"),
           zaplata(Liczba(50), Dn(2025, 3, 25), "PLN"), zaplata(Liczba(10), Dn(2025, 3, 26), "USD"),
           zaplata(Liczba(1), Dn(2025, 4, 2), "PLN")});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // Up to 15 March there is one payment, 100 EUR at its own rate of 4.3.
  EXPECT_EQ(Liczba(430), R::zaplacono(false, Dn(2025, 3, 15), 2025));
  // The second 100 EUR carries no rate and takes the document's 4.25: 430 + 425 = 855.
  EXPECT_EQ(Liczba(855), R::zaplacono(false, Dn(2025, 3, 24), 2025));
  EXPECT_EQ(Liczba(855), R::zaplacono(true, Dn(2025, 3, 24), 2025));
  // Clears what earlier calls may have reported, so the single message counted below comes from
  // the next call.
  komunikaty_->wyczysc();
  // A payment in another currency without a rate is left out and reported, never taken at 1.
  EXPECT_EQ(Liczba(905), R::zaplacono(false, Dn(2025, 3, 31), 2025));
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  EXPECT_NE(std::string::npos, komunikaty_->wpisy()[0].tekst.find("10.00 USD"));
  Wartosc skr("ABC"), nr("F/1");
  // With no end day the złoty paid in April counts too: 905 + 1 = 906. In euro the 51 złoty become
  // 51 / 4.25 = 12, which with the 200 EUR makes 212.
  EXPECT_EQ(Liczba(906), R::zaplaconoZaDokument(skr, nr, Dn(2025, 3, 1), 2025));
  // In the document's currency: euro as paid, złoty through the document's rate.
  EXPECT_EQ(Liczba(212), R::zaplaconoZaDokumentWWalucie(skr, nr, Dn(2025, 3, 1), 2025));
}

TEST_F(RozliczeniaTest, SumyDokumentuKsiegowego) {
  // The booked record has settlement type 0, so its 999 USD take no part in the sums, the currency
  // or the type below; the two entered records give 100 + 50.
  ksiega({dok({{"WARTOSC_R", Wartosc(999)}, {"ROZL_TYP", Wartosc(0)}, {"WALUTA", Wartosc("USD")}})},
         {dok({{"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("PLN")}}), dok({{"WARTOSC_R", Wartosc(50)}, {"WALUTA", Wartosc("PLN")}})});
  Wartosc skr("ABC"), nr("F/1");
  Data d = Dn(2025, 3, 1);
  std::string waluta = "XYZ";
  EXPECT_EQ(Liczba(150), R::wartoscRozrachunkuDokumentu(skr, nr, d, 2025, &waluta));
  EXPECT_EQ("PLN", waluta);
  EXPECT_EQ(Liczba(0), R::wartoscRozrachunkuDokumentuTylkoZaksiegowana(skr, nr, d, 2025));
  EXPECT_EQ("PLN", R::walutaDokumentu(skr, nr, d, 2025));
  // The marker shows that the currency argument is left untouched when the document is not found,
  // so a caller has to give it a starting value.
  waluta = "XYZ";
  EXPECT_EQ(Liczba(0), R::wartoscRozrachunkuDokumentu(skr, Wartosc("F/9"), d, 2025, &waluta));
  EXPECT_EQ("XYZ", waluta);
  EXPECT_EQ("", R::walutaDokumentu(skr, Wartosc("F/9"), d, 2025));
  // The type comes from the entered records, past the booked record of type 0. Zero is also the
  // answer for an unknown document.
  EXPECT_EQ(2, R::typRozliczeniaDokumentu(skr, nr, d, 2025));
  EXPECT_EQ(0, R::typRozliczeniaDokumentu(skr, Wartosc("F/9"), d, 2025));
}

// An invoice of 100 and its corrections K1 (5 March, -10), K2 (10 March, -20) and K3 (7 March,
// -30), stored in either order.
class KorektyTest : public RozliczeniaTest, public ::testing::WithParamInterface<bool> {};

// The value before a correction is the invoice plus the corrections with an earlier invoice date,
// not a smaller number and not an earlier place in the table.
TEST_P(KorektyTest, PoprzednieKorektyWedlugDatyFaktury) {
  auto fa = [](int numer, Data faktura, int wartosc, bool korekta) {
    Wiersz w = {{"ROK", Wartosc(2025)},        {"SYMBOL", Wartosc(korekta ? "KFA" : "FA ")}, {"MIESIAC", Wartosc(3)},
                {"NUMER", Wartosc(numer)},     {"DATA_FAKT", Wartosc(faktura)},             {"DATA_DOK", Wartosc(faktura)},
                {"WARTOSC_F", Wartosc(wartosc)}, {"WARTOSC_D", Wartosc(wartosc)},            {"WARTOSC_Z", Wartosc(wartosc / 2)},
                {"WALUTA", Wartosc("PLN")}};
    // The K fields name the corrected invoice. All three corrections point at FA 1, not at one
    // another, so their order can come from the dates alone.
    if (korekta) {
      w["KROK"] = Wartosc(2025);
      w["KSYMBOL"] = Wartosc("FA ");
      w["KMIESIAC"] = Wartosc(3);
      w["KNUMER"] = Wartosc(1);
    }
    return w;
  };
  std::vector<Wiersz> k = {fa(1, Dn(2025, 3, 5), -10, true), fa(2, Dn(2025, 3, 10), -20, true), fa(3, Dn(2025, 3, 7), -30, true)};
  // The parameter turns the stored order of the corrections round; the invoice itself is put in
  // front in both runs.
  if (GetParam()) std::reverse(k.begin(), k.end());
  k.insert(k.begin(), fa(1, Dn(2025, 3, 1), 100, false));
  Tabela(rok() / "OBROTYD.dbf", polaMagazynu(), k);
  auto wartosc = [](int numer) {
    return R::wartoscRozrachunkuZPoprzednichFaktur(Wartosc(2025), Wartosc("KFA"), Wartosc(3), Wartosc(numer));
  };
  // K3 of 7 March follows K1 alone: 100 - 10 = 90.
  EXPECT_EQ(Liczba(90), wartosc(3));
  // K2 is the latest by date, so both others come before it: 100 - 10 - 30 = 60, although K3 has
  // the higher number.
  EXPECT_EQ(Liczba(60), wartosc(2));
  EXPECT_EQ(Liczba(100), wartosc(1));
  // Half of each value is stored as paid, so before K2 that is 50 - 5 - 15 = 30.
  EXPECT_EQ(Liczba(30), R::zaplaconoZPoprzednichFaktur(Wartosc(2025), Wartosc("KFA"), Wartosc(3), Wartosc(2)));
  EXPECT_EQ(Liczba(0), wartosc(9));
}

INSTANTIATE_TEST_SUITE_P(Kolejnosc, KorektyTest, ::testing::Bool());

// The sum of the payments fills the document's records in table order, up to the value of each.
// The record of settlement type 0 is passed over and keeps its 7.
TEST_F(RozliczeniaTest, RozdzielenieZaplatNaRekordyDokumentu) {
  ksiega({dok({{"ID", Wartosc(1)}, {"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("PLN")}}),
          dok({{"ID", Wartosc(2)}, {"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("PLN")}}),
          dok({{"ID", Wartosc(3)}, {"WARTOSC_R", Wartosc(100)}, {"WARTOSC_Z", Wartosc(7)}, {"ROZL_TYP", Wartosc(0)}})});
  Wartosc skr("ABC"), nr("F/1");
  Data d = Dn(2025, 3, 1);
  // Reads the paid column of all records in stored order and closes the table again, so that the
  // next call can rewrite it.
  auto zaplacone = [] {
    std::vector<Liczba> w;
    EXPECT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) w.push_back(qv::POLE("WARTOSC_Z")->jakoLiczba());
    qv::ZAMKNIJZBIOR();
    return w;
  };
  // 100 + 50 = 150 fills the first record with 100 and leaves 50 for the second.
  zaplaty({zaplata(Liczba(100), d), zaplata(Liczba(50), d)});
  R::aktualizujZaplacono(skr, nr, d, 2025);
  EXPECT_EQ((std::vector<Liczba>{Liczba(100), Liczba(50), Liczba(7)}), zaplacone());
  // 250 is more than the two records are worth. Both are filled to 100, and the 50 left over goes
  // to the first, so no payment is lost.
  zaplaty({zaplata(Liczba(200), d), zaplata(Liczba(50), d)});
  R::aktualizujZaplacono(skr, nr, d, 2025);
  EXPECT_EQ((std::vector<Liczba>{Liczba(150), Liczba(100), Liczba(7)}), zaplacone());
}

// Every document of every year recomputed from its payments, only once the user agrees: F/1 of
// 2025 (settlement 100, payments 60 and 40, stored paid 0) becomes paid 100; the entered F/2 of
// 2024 (settlement 80, one payment of 30, stored paid 80) becomes 30. Declined, nothing changes
// and no notice is shown; the booking year is the caller's again afterwards. With no year folder
// a confirmed run ends with the notice at once.
TEST_F(RozliczeniaTest, AktualizacjaZaplatWszystkichDokumentow) {
  ksiega({dok({{"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("PLN")}})});
  zaplaty({zaplata(Liczba(60), Dn(2025, 3, 5)), zaplata(Liczba(40), Dn(2025, 3, 9))});
  const auto rok2024 = katalog_ / "2024";
  std::filesystem::create_directory(rok2024);
  // The booked table of 2024 is there but empty, so the document has to be found among the entered
  // records.
  Tabela(rok2024 / "DZIENNIK.dbf", polaKsiegi(), {});
  Tabela(rok2024 / "WPISY.dbf", polaKsiegi(),
         {dok({{"ROK", Wartosc(2024)}, {"NUMER_DOK", Wartosc("F/2")}, {"DATA", Wartosc(Dn(2024, 6, 1))},
               {"WARTOSC_R", Wartosc(80)}, {"WARTOSC_Z", Wartosc(80)}, {"WALUTA", Wartosc("PLN")}})});
  Wiersz z = zaplata(Liczba(30), Dn(2024, 6, 10));
  // Year, number and document date all have to be changed, or the payment would not match F/2.
  z["ROK"] = Wartosc(2024);
  z["NUMER_DOK"] = Wartosc("F/2");
  z["DATA_DOK"] = Wartosc(Dn(2024, 6, 1));
  Tabela(rok2024 / "ZAPLATK.dbf", polaZaplat(), {z});
  // Opens the table by its full path, so the booking year does not matter, and reads the first
  // record.
  auto zaplacono = [](const std::filesystem::path& tabela) {
    EXPECT_GT(qv::OTWORZZBIOR(tabela.string()), 0);
    qv::DBGOTOP();
    Liczba w = qv::POLE("WARTOSC_Z")->jakoLiczba();
    qv::ZAMKNIJZBIOR();
    return w;
  };
  const std::string pytanie =
      "Zostaną zaktualizowane zapłaty dla wszystkich dokumentów zaksięgowanych i wprowadzonych do księgowania na "
      "podstawie wprowadzonych zapłat. Ta zmiana jest nieodwracalna i powinna być wykonywana tylko i wyłącznie w "
      "przypadku, gdy istnieją duże niezgodności w informacji o zapłaconych dokumentach.\r\n\r\nZalecamy wykonanie "
      "kopii bezpieczeństwa.\r\n\r\nCzy jesteś pewien, że chcesz kontynuować?";
  const std::string koniec = "Zakończono aktualizowanie wartości zapłaconych w dokumentach na podstawie zapłat";

  komunikaty_->odpowiadaj(false);
  R::aktualizujZaplaconoWszystkichDokumentow();
  // One message means that the question was asked and no closing notice followed.
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  EXPECT_EQ(pytanie, komunikaty_->wpisy()[0].tekst);
  EXPECT_EQ(Liczba(), zaplacono(rok() / "DZIENNIK"));
  EXPECT_EQ(Liczba(80), zaplacono(rok2024 / "WPISY"));

  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);
  R::aktualizujZaplaconoWszystkichDokumentow();
  // 60 + 40 replaces the stored 0. The 2024 document goes down from 80 to 30, so the stored amount
  // is overwritten and not added to.
  EXPECT_EQ(Liczba(100), zaplacono(rok() / "DZIENNIK"));
  EXPECT_EQ(Liczba(30), zaplacono(rok2024 / "WPISY"));
  // The question comes first and the notice second.
  ASSERT_EQ(2u, komunikaty_->wpisy().size());
  EXPECT_EQ(qv::KomunikatyNagrywane::Rodzaj::Powiadomienie, komunikaty_->wpisy()[1].rodzaj);
  EXPECT_EQ(koniec, komunikaty_->wpisy()[1].tekst);
  EXPECT_EQ(2025, qv::DaneHosta().rokKsiegowy);

  std::filesystem::remove_all(rok2024);
  std::filesystem::remove_all(rok());
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);
  R::aktualizujZaplaconoWszystkichDokumentow();
  ASSERT_EQ(2u, komunikaty_->wpisy().size());
  EXPECT_EQ(koniec, komunikaty_->wpisy()[1].tekst);
}

// The amount to take away is the paid value stored in the document's record, and the payments are
// reduced until it is used up.
TEST_F(RozliczeniaTest, UsuwanieZaplatDokumentu) {
  struct Przypadek {
    std::vector<int> zaplaty;
    int doUsuniecia;
    std::vector<int> zostaje;
  };
  // A payment of exactly 100 goes alone. Without one they are taken in turn: 30 + 50 + 20 uses up
  // all three, 80 and then 20 of the 50 leaves 30, and 50 and then 50 of the 80 leaves 30 as well.
  for (const Przypadek& p : {Przypadek{{30, 100, 50}, 100, {30, 50}}, Przypadek{{30, 50, 20}, 100, {}},
                             Przypadek{{80, 50}, 100, {30}}, Przypadek{{50, 80}, 100, {30}}}) {
    // The tables opened in the previous round must be closed before their files are built again.
    qv::ZAMKNIJWSZYSTKIE();
    std::vector<Wiersz> z;
    for (int k : p.zaplaty) z.push_back(zaplata(Liczba(k), Dn(2025, 3, 1)));
    zaplaty(z);
    ksiega({dok({{"WARTOSC_R", Wartosc(100)}, {"WARTOSC_Z", Wartosc(p.doUsuniecia)}, {"WALUTA", Wartosc("PLN")}})});
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    R::usunZaplateDoDokumentu(2025);
    std::vector<int> zostalo;
    if (qv::XQL("FROM ZAPLATK")) {
      while (qv::XQLNEXT()) zostalo.push_back(static_cast<int>(qv::POLE("KWOTA")->jakoLiczba().naInt64()));
      qv::XQLCLOSE();
    }
    // The expected lists are in ascending order, so the place of a payment in the table does not
    // matter.
    std::sort(zostalo.begin(), zostalo.end());
    EXPECT_EQ(p.zostaje, zostalo) << p.zaplaty.size();
  }
}

TEST_F(RozliczeniaTest, ZapisZaplatyDokumentu) {
  zaplaty({});
  int wywolan = 0;
  // Stands in for the host's choice of VAT method and counts how often it is asked for; the four
  // cases below ask for it twice.
  Host().EwidencjaVatMetoda = [&](const Data&) {
    ++wywolan;
    return 1;
  };
  struct Przypadek {
    int rejestr;
    Data dostawa;
    Data oczekiwana;
  };
  // In register 1 the payment takes the delivery date, 5 March, when there is one. In register 2
  // it takes the document's date, 1 March.
  for (const Przypadek& p : {Przypadek{1, Dn(2025, 3, 5), Dn(2025, 3, 5)}, Przypadek{2, Dn(2025, 3, 5), Dn(2025, 3, 1)},
                             Przypadek{1, Dn(2025, 3, 1), Dn(2025, 3, 1)},
                             // No delivery date: never a payment without a date.
                             Przypadek{1, Data(), Dn(2025, 3, 1)}}) {
    qv::ZAMKNIJWSZYSTKIE();
    ksiega({dok({{"WARTOSC_Z", Wartosc(40)}, {"REJESTR", Wartosc(p.rejestr)}, {"DATA_DOST", Wartosc(p.dostawa)},
                 {"WALUTA", Wartosc("PLN")}, {"FORMA_P", Wartosc("przelew")}})});
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    // The call works on the payments table but must leave the document's area selected, since the
    // caller goes on reading from it.
    int obszar = qv::WYBRANYOBSZAR();
    zaplaty({});
    EXPECT_TRUE(R::wprowadzZaplateDoDokumentu(2025));
    EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
    ASSERT_TRUE(qv::XQL("FROM ZAPLATK"));
    EXPECT_EQ(p.oczekiwana, qv::POLE("DATA")->jakoData()) << p.rejestr;
    EXPECT_EQ(Liczba(40), qv::POLE("KWOTA")->jakoLiczba());
    qv::XQLCLOSE();
  }
  EXPECT_EQ(2, wywolan);
  // Nothing paid: nothing written. No payments table: said so.
  qv::ZAMKNIJWSZYSTKIE();
  zaplaty({});
  // With no paid amount there is nothing to record. The call still reports success, so false is
  // kept for a real failure such as the missing table below.
  ksiega({dok({{"WALUTA", Wartosc("PLN")}})});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  EXPECT_TRUE(R::wprowadzZaplateDoDokumentu(2025));
  EXPECT_FALSE(qv::XQLEXISTS("FROM ZAPLATK"));
  qv::ZAMKNIJWSZYSTKIE();
  std::filesystem::remove(rok() / "ZAPLATK.dbf");
  ksiega({dok({{"WARTOSC_Z", Wartosc(40)}, {"WALUTA", Wartosc("PLN")}})});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // Earlier messages are cleared so that the one counted belongs to this call.
  komunikaty_->wyczysc();
  EXPECT_FALSE(R::wprowadzZaplateDoDokumentu(2025));
  EXPECT_EQ(1u, komunikaty_->wpisy().size());
}

TEST_F(RozliczeniaTest, TerminyZaplaty) {
  struct Przypadek {
    Data od;
    int metoda, termin;
    Data wynik;
  };
  // Method 1 counts working days: 7 March 2025 is a Friday, so three days lead to Wednesday the
  // 12th. Zero days from Saturday the 8th stay on that Saturday. Method 0 counts calendar days, 7
  // + 14 = 21, and method 2 ignores the term and gives the start day.
  for (const Przypadek& p : {Przypadek{Dn(2025, 3, 7), 1, 3, Dn(2025, 3, 12)}, Przypadek{Dn(2025, 3, 6), 1, 1, Dn(2025, 3, 7)},
                             Przypadek{Dn(2025, 3, 7), 1, 1, Dn(2025, 3, 10)}, Przypadek{Dn(2025, 3, 8), 1, 0, Dn(2025, 3, 8)},
                             Przypadek{Dn(2025, 3, 7), 0, 14, Dn(2025, 3, 21)}, Przypadek{Dn(2025, 3, 7), 2, 14, Dn(2025, 3, 7)},
                             // No start date: no due date, in working days as in calendar days.
                             Przypadek{Data(), 1, 3, Data()}, Przypadek{Data(), 0, 14, Data()}})
    EXPECT_EQ(p.wynik, R::obliczTerminZaplaty(p.od, p.metoda, p.termin)) << p.od.tekst() << " " << p.metoda;
  // Here the method and the term come from the table by the name of the payment form.
  Tabela(rok() / "FZAPLATY.dbf", {C("NAZWA", 20), N("METODA", 1), N("TERMIN", 3)},
         {{{"NAZWA", Wartosc("przelew")}, {"METODA", Wartosc(0)}, {"TERMIN", Wartosc(14)}},
          {{"NAZWA", Wartosc("inna")}, {"METODA", Wartosc(2)}, {"TERMIN", Wartosc(14)}}});
  EXPECT_EQ(Dn(2025, 3, 21), R::obliczTerminZaplaty(Dn(2025, 3, 7), "przelew"));
  EXPECT_EQ(Dn(2025, 3, 7), R::obliczTerminZaplaty(Dn(2025, 3, 7), "inna"));
  // A form that is not in the table gives the start day, as if payment were due at once.
  EXPECT_EQ(Dn(2025, 3, 7), R::obliczTerminZaplaty(Dn(2025, 3, 7), "brak"));
  Tabela(rok() / "KONTAB.dbf", {C("KONTO", 30), C("WALUTA", 3)}, {{{"KONTO", Wartosc("PL1")}, {"WALUTA", Wartosc("EUR")}}});
  EXPECT_EQ("EUR", R::walutaKonta("PL1"));
  // An unknown account gives an empty currency, not the home one, so the caller has to decide what
  // that means.
  EXPECT_EQ("", R::walutaKonta("PL2"));
}

TEST_F(RozliczeniaTest, DataZaplatyIOpoznienie) {
  Data dzis = Data::dzisiaj();
  Wartosc skr("ABC"), nr("F/1");
  Data d = Dn(2025, 3, 1);
  // Dates around the due day are set relative to today, because a delay on an unpaid document
  // grows with the calendar.
  ksiega({dok({{"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("PLN")}, {"TERMIN_P", Wartosc(dzis.plusDni(-10))}})});
  zaplaty({zaplata(Liczba(60), Dn(2025, 3, 10))});
  // 60 of 100 leaves the document unpaid, so there is no payment date, and the delay runs from the
  // due day until today: 10 days.
  EXPECT_EQ(Data(), R::dataZaplaty(skr, nr, d, 2025));
  EXPECT_EQ(10, R::opoznienie(skr, nr, d, 2025));
  // The second payment completes the 100, and its day is the payment date. Due ten days ago and
  // paid five days ago makes a delay of 5.
  zaplaty({zaplata(Liczba(60), dzis.plusDni(-8)), zaplata(Liczba(40), dzis.plusDni(-5))});
  EXPECT_EQ(dzis.plusDni(-5), R::dataZaplaty(skr, nr, d, 2025));
  EXPECT_EQ(5, R::opoznienie(skr, nr, d, 2025));
  // Paid two days before it was due: the delay is 0, not -2.
  zaplaty({zaplata(Liczba(100), dzis.plusDni(-12))});
  EXPECT_EQ(0, R::opoznienie(skr, nr, d, 2025));
  ksiega({dok({{"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("PLN")}, {"TERMIN_P", Wartosc(dzis)}})});
  EXPECT_EQ(0, R::opoznienie(skr, nr, d, 2025));
  // In euro: only euro payments make it paid.
  ksiega({dok({{"WARTOSC_R", Wartosc(100)}, {"WALUTA", Wartosc("EUR")}, {"KURS", Wartosc(4)}})});
  // At the document's rate of 4 the 200 złoty would make up the missing 50 euro, which is just
  // what must not happen here.
  zaplaty({zaplata(Liczba(50), Dn(2025, 3, 10), "EUR"), zaplata(Liczba(200), Dn(2025, 3, 12), "PLN")});
  EXPECT_EQ(Data(), R::dataZaplaty(skr, nr, d, 2025));
  zaplaty({zaplata(Liczba(50), Dn(2025, 3, 10), "EUR"), zaplata(Liczba(50), Dn(2025, 3, 12), "EUR")});
  // The last payment needed to reach the full amount gives the date.
  EXPECT_EQ(Dn(2025, 3, 12), R::dataZaplaty(skr, nr, d, 2025));
}

TEST_F(RozliczeniaTest, KoloryIKolumnyPrzegladu) {
  Data dzis = Data::dzisiaj();
  auto pola = polaKsiegi();
  // The table gets a stored OPOZNIENIE, so the column can show that value instead of working one
  // out.
  pola.push_back(N("OPOZNIENIE", 4));
  Tabela(rok() / "DZIENNIK.dbf", pola,
         {dok({{"WARTOSC_R", Wartosc(100)}, {"WARTOSC_Z", Wartosc(50)}, {"WALUTA", Wartosc("PLN")},
               {"TERMIN_P", Wartosc(dzis.plusDni(-3))}, {"OPOZNIENIE", Wartosc(7)}}),
          dok({{"WARTOSC_R", Wartosc(100)}, {"WARTOSC_Z", Wartosc(150)}, {"WALUTA", Wartosc("PLN")},
               {"TERMIN_P", Wartosc(dzis.plusDni(5))}}),
          dok({{"WARTOSC_R", Wartosc(100)}, {"WARTOSC_Z", Wartosc(20)}, {"WALUTA", Wartosc("PLN")},
               {"TERMIN_P", Wartosc(dzis.plusDni(5))}})});
  Tabela(rok() / "WPISY.dbf", polaKsiegi(), {});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // The optional is used without a check, so this serves names that BlokPolaR accepts.
  auto blok = [](const char* n) { return (*BlokPolaR(n))(); };
  // The first record is half paid and three days past its due day: it has the overdue colour, a
  // delay of "3" and no time left to pay.
  EXPECT_EQ((KolorRozliczenia{217, 83, 79}), R::colorBlock());
  EXPECT_EQ(Wartosc("3"), blok("ZWLOKA"));
  EXPECT_EQ(Wartosc(""), blok("CZAS_DO_Z"));
  EXPECT_EQ(Wartosc("7"), blok("OPOZNIENIE"));
  EXPECT_EQ(Wartosc(Liczba(50)), blok("DO_ZAPLATY"));
  EXPECT_EQ(Wartosc(false), blok("ROZLICZONY"));
  // The record leaves its BRUTTO field unset, so the 100 is the settlement value and not the
  // field.
  EXPECT_EQ(Wartosc(Liczba(100)), blok("BRUTTO"));
  auto o = std::make_shared<qv::OpcjeRdzenia>();
  o->darkMode = true;
  // Dark mode is read at each call, so the same record changes colour without being read again.
  Host().Opcje = o;
  EXPECT_EQ((KolorRozliczenia{142, 38, 29}), R::colorBlock());
  qv::DBSKIP();
  // 150 paid of 100 gets the colour of a document with nothing left to pay.
  EXPECT_EQ((KolorRozliczenia{51, 183, 122}), R::colorBlock());
  EXPECT_EQ(Wartosc("5"), blok("CZAS_DO_Z"));
  qv::DBSKIP();
  // Partly paid with five days left: neither overdue nor paid, hence a third colour.
  EXPECT_EQ((KolorRozliczenia{240, 173, 78}), R::colorBlock());
  // The last record: the _S columns show nothing.
  EXPECT_EQ(Wartosc("5"), blok("CZAS_DO_Z"));
  EXPECT_EQ(Wartosc(""), blok("CZAS_DO_Z_S"));
  EXPECT_EQ(Wartosc(""), blok("OPOZNIENIE_S"));
  // Other names are fields only, never expression text.
  EXPECT_EQ(Wartosc(Liczba(100)), blok("WARTOSC_R"));
  EXPECT_EQ(Wartosc("F/1"), Wartosc(std::string(qv::Obetnij(blok("numer_dok").jakoTekst()))));
  // Case matters for the computed columns: "OPOZNIENIE" gave a text, while the lower-case name
  // reads the plain field and gives a number.
  EXPECT_EQ(Wartosc(Liczba(7)).rodzaj(), blok("opoznienie").rodzaj());
  // Calls, operators, separators and the empty name give no block at all, so text from a column
  // definition cannot run as code.
  for (const char* zla : {"UPPER(NAZWA_SKR)", "WARTOSC_R+1", "DurazodRozliczenia():doZaplaty()", "A;B", ""})
    EXPECT_FALSE(BlokPolaR(zla).has_value()) << zla;
}

TEST_F(RozliczeniaTest, TerminarzeZobowiazanINaleznosci) {
  Data dzis = Data::dzisiaj();
  // The schedule rows name a representative, which is checked below, so the firm has more than one
  // here.
  Host().oFirma->iloscPrzedstawicieli = 2;
  // A short name is compared as stored, with its trailing blanks.
  Wartosc abc(qv::FILL("ABC", 15));
  Host().RozrachunkiTerminarzUwzgledniajNiezaksiegowaneDokumentyMagazynowe = "tak";
  // The due days lie around today, so the year folder and the booking year follow the calendar
  // instead of the fixture's 2025.
  std::filesystem::create_directory(katalog_ / std::to_string(dzis.rok()));
  qv::DaneHosta().rokKsiegowy = dzis.rok();
  auto r = katalog_ / std::to_string(dzis.rok());
  Data d = dzis.plusDni(-20);
  auto w = [&](int id, const char* numer, int wartosc, int zaplacono, Wiersz wiecej = {}) {
    Wiersz x = dok({{"ID", Wartosc(id)}, {"ROK", Wartosc(dzis.rok())}, {"NUMER_DOK", Wartosc(numer)}, {"DATA", Wartosc(d)},
                    {"WARTOSC_R", Wartosc(wartosc)}, {"WARTOSC_Z", Wartosc(zaplacono)}, {"WALUTA", Wartosc("PLN")},
                    {"NAZWA_PEL", Wartosc("Firma ABC")}});
    for (auto& [k, v] : wiecej) x[k] = v;
    return x;
  };
  // Type 2 is a payable and type 1 a receivable. Records 1 and 2 share the number Z/1, Z/2 is
  // fully paid, and N/2 is a receivable with 150 paid of 100.
  Tabela(r / "DZIENNIK.dbf", polaKsiegi(),
         {w(1, "Z/1", 100, 0), w(2, "Z/1", 50, 0), w(3, "Z/2", 80, 80), w(4, "Z/3", 40, 0, {{"TERMIN_P", Wartosc(dzis)}}),
          w(5, "N/1", 100, 0, {{"ROZL_TYP", Wartosc(1)}, {"TERMIN_P", Wartosc(dzis.plusDni(1))}}),
          w(6, "N/2", 100, 150, {{"ROZL_TYP", Wartosc(1)}})});
  Tabela(r / "WPISY.dbf", polaKsiegi(), {w(7, "Z/1", 25, 0)});
  Tabela(r / "ZAPLATK.dbf", polaZaplat(), {});
  Tabela(r / "KLIENT.dbf", {C("NAZWA_SKR", 15), C("PRZED_HAND", 3)}, {{{"NAZWA_SKR", abc}, {"PRZED_HAND", Wartosc("P1 ")}}});
  // Two warehouse documents that are in neither ledger table: a purchase with a representative of
  // its own and a sale without one.
  Tabela(r / "OBROTYD.dbf", polaMagazynu(),
         {{{"ROK", Wartosc(dzis.rok())}, {"SYMBOL", Wartosc("PZ ")}, {"NAZWA_SKR", abc}, {"FAKTURA", Wartosc("Z/9")},
           {"DATA_FAKT", Wartosc(d)}, {"DATA_DOK", Wartosc(d)}, {"WARTOSC_F", Wartosc(30)}, {"WARTOSC_D", Wartosc(30)},
           {"WALUTA", Wartosc("PLN")}, {"PRZED_HAND", Wartosc("P2 ")}},
          {{"ROK", Wartosc(dzis.rok())}, {"SYMBOL", Wartosc("RA ")}, {"NAZWA_SKR", abc}, {"FAKTURA", Wartosc("N/9")},
           {"DATA_FAKT", Wartosc(d)}, {"DATA_DOK", Wartosc(d)}, {"WARTOSC_F", Wartosc(70)}, {"WARTOSC_D", Wartosc(70)},
           {"WALUTA", Wartosc("PLN")}}});
  // Another table is open and selected beforehand, to show that building the schedule gives the
  // selection back.
  int obszar = qv::OTWORZZBIOR("KLIENT");

  Terminarz z = R::przygotujTerminarzZobowiazanWPamieci(abc);
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
  // Z/1 merged from two booked records and one entered; Z/2 paid; the overpaid receivable N/2
  // (dated after 2018) stands here too; the warehouse PZ last.
  ASSERT_EQ(4u, z.size());
  EXPECT_EQ(Wartosc("Z/1"), Wartosc(std::string(qv::Obetnij(z[0].numer.jakoTekst()))));
  // 100 + 50 from the booked records and 25 from the entered one.
  EXPECT_EQ(Liczba(175), z[0].wartosc);
  EXPECT_EQ(2, z[0].rekordowDziennik);
  EXPECT_EQ(1, z[0].rekordowWpisy);
  // A ledger record has no representative field, so this one comes from the client table; the
  // warehouse document below supplies its own.
  EXPECT_EQ("P1 ", z[0].przedstawiciel);
  EXPECT_EQ(Liczba(40), z[1].wartosc);
  // The overpaid N/2 keeps its whole value of 100 in the row, not the 50 paid too much.
  EXPECT_EQ(Liczba(100), z[2].wartosc);
  EXPECT_EQ(1, z[3].rekordowObrotyd);
  EXPECT_EQ("P2 ", z[3].przedstawiciel);
  // With a date: booked records only; a name differing by trailing blanks matches nothing.
  EXPECT_EQ(3u, R::przygotujTerminarzZobowiazanWPamieci(Wartosc(""), dzis).size());
  EXPECT_TRUE(R::przygotujTerminarzZobowiazanWPamieci(Wartosc("ABC "), dzis).empty());

  Terminarz n = R::przygotujTerminarzNaleznosciWPamieci(abc, {}, "Faktura");
  // N/1 and the warehouse sale N/9 remain; the overpaid N/2 stands among the payables and is not
  // listed twice.
  ASSERT_EQ(2u, n.size());
  EXPECT_EQ(Liczba(100), n[0].wartosc);
  EXPECT_EQ(Liczba(70), n[1].wartosc);
  Host().oUstawieniaFirmy->TNKPUT = true;
  // With TNKPUT on, the document name in the third argument matters: "Faktura" leaves one row, and
  // an empty name still gives both.
  EXPECT_EQ(1u, R::przygotujTerminarzNaleznosciWPamieci(abc, {}, "Faktura").size());
  EXPECT_EQ(2u, R::przygotujTerminarzNaleznosciWPamieci(abc, {}, "").size());
  Host().RozrachunkiTerminarzUwzgledniajNiezaksiegowaneDokumentyMagazynowe = "nie";
  // Without unbooked warehouse documents N/9 drops out and N/1 remains.
  EXPECT_EQ(1u, R::przygotujTerminarzNaleznosciWPamieci(abc, {}, "").size());
  Host().oUstawieniaFirmy->T_ROZL_TYP = "T";
  // Of the four rows above, the warehouse purchase went with the "nie" setting and the overpaid
  // receivable goes with this one, which leaves Z/1 and Z/3.
  EXPECT_EQ(2u, R::przygotujTerminarzZobowiazanWPamieci(abc).size());
}

TEST_F(RozliczeniaTest, LataTerminarza) {
  // 2025 is not created here because the base fixture has already made it.
  for (int rok : {2017, 2018, 2019, 2020, 2026}) std::filesystem::create_directory(katalog_ / std::to_string(rok));
  EXPECT_EQ((std::vector<int>{2020, 2025, 2026}), R::wybierzLataDoPrzygotowania());
  Host().oUstawieniaFirmy->TNLLPP = "2";
  // With the setting at "2" the list reaches back to 2018 instead of 2020; 2017 is still too old.
  // Years without a folder are not listed.
  EXPECT_EQ((std::vector<int>{2018, 2019, 2020, 2025, 2026}), R::wybierzLataDoPrzygotowania(2025));
}

TEST_F(RozliczeniaTest, PomocnicyTerminarza) {
  Terminarz t;
  WierszTerminarza a;
  a.numer = Wartosc("A");
  a.nazwaPel = Wartosc("Pierwsza ");
  a.wartosc = Liczba(10);
  WierszTerminarza b = a;
  b.zaplacono = Liczba(10);
  R::dodajDoTerminarza(t, a);
  // The paid amount is not part of what identifies a row, so b is merged into a: the value becomes
  // 10 + 10 = 20 with 10 paid.
  R::dodajDoTerminarza(t, b);
  ASSERT_EQ(1u, t.size());
  EXPECT_EQ(Liczba(20), t[0].wartosc);
  WierszTerminarza c = a;
  // Another due day makes a row of its own, even with the same number and name.
  c.termin = Data::utworz(2025, 1, 1);
  c.zaplacono = Liczba(10);
  R::dodajDoTerminarza(t, c);
  R::dodajDoTerminarza(t, WierszTerminarza{});
  ASSERT_EQ(3u, t.size());
  // Rows with nothing left to pay go: c with 10 paid of 10, and the blank row. The merged row
  // still has 10 open and stays.
  R::usunZerowe(t);
  ASSERT_EQ(1u, t.size());
  EXPECT_EQ(Liczba(20), t[0].wartosc);
}

}  // namespace
}  // namespace vivevodo
