// VAT rates by period (the built-in table and STVAT), member-state rates, net/VAT splits, the
// rate columns of a document record with their totals, and the choice fields.

#include <gtest/gtest.h>

#include "lib/basics/PoleFormularza.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/StanPubliczny.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using namespace qv::literaly;

Data Dn(int r, int m, int d) { return Data::utworz(r, m, d); }
// Sets the date alone; a test that needs a document type, country or shift changes the returned
// object.
ArgumentyStawek W(Data d) {
  ArgumentyStawek a;
  a.data = d;
  return a;
}
// The rates are given as texts, so values like 25.5 reach Liczba without passing through a double.
std::vector<Liczba> Lp(std::initializer_list<const char*> l) {
  std::vector<Liczba> w;
  for (const char* t : l) w.push_back(Liczba::z(t));
  return w;
}

// A form field without a screen: it keeps the entries in the order they were added, so a test can
// compare the whole list.
class PoleNagrywane : public PoleFormularza {
 public:
  void addItem(const std::string& t) override { wpisy.push_back(t); }
  void ustawDana(const Wartosc& w) override { wartosc = w; }
  Wartosc pobierzDana() const override { return wartosc; }
  void enable() override { edytowalne = true; }
  void disable() override { edytowalne = false; }
  std::vector<std::string> wpisy;
  Wartosc wartosc;
  bool edytowalne = true;
};

class StawkiVATTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    // The public state is reset before and after each test, so host values set by one test do not
    // leak into another. The recorder goes in after the reset.
    qv::ResetujStanPubliczny();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
  }
  void TearDown() override {
    qv::UstawKomunikaty(nullptr);
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // STVAT of two periods: from 2000 (A 22, B 7, C 12, D 3) and from 2011, transitional.
  void dwaOkresy(bool pierwszyPrzejsciowy = false) {
    // In the second period C is 5 and D is 4, the other way round from the built-in table, so a
    // result shows which of the two sources answered.
    ZbudujTabele(rok() / "STVAT.dbf",
                 {D("DATA"), L("OKRES_P"), N("PTU_A", 5, 2), N("PTU_B", 5, 2), N("PTU_C", 5, 2), N("PTU_D", 5, 2),
                  N("PTU_E", 5, 2)},
                 {{Wartosc(Dn(2000, 1, 1)), Wartosc(pierwszyPrzejsciowy), Wartosc(22), Wartosc(7), Wartosc(12), Wartosc(3),
                   Wartosc(0)},
                  {Wartosc(Dn(2011, 1, 1)), Wartosc(true), Wartosc(23), Wartosc(8), Wartosc(5), Wartosc(4), Wartosc(0)}});
    // The file must exist before this call, which puts its periods in place of the rates used so
    // far.
    StawkiVAT::wczytaj();
  }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

// Keeps the order of the rows, so comparing the result checks the order as well as the codes.
std::vector<int> kody(const std::vector<WierszStawki>& w) {
  std::vector<int> k;
  for (const auto& r : w) k.push_back(r.kod);
  return k;
}
std::vector<Liczba> procenty(const std::vector<WierszStawki>& w) {
  std::vector<Liczba> k;
  for (const auto& r : w) k.push_back(r.procent);
  return k;
}

// A code names a rate column, not a percentage: code 22 reads 22% up to 31 December 2010 and 23%
// from the next day, and the list of codes stays the same. A date before the first period, such as
// 1980, takes the oldest rates.
TEST_F(StawkiVATTest, WbudowanaTabelaWedlugDaty) {
  const auto stare = Lp({"22", "7", "12", "3", "0", "0", "0"});
  const auto nowe = Lp({"23", "8", "4", "5", "0", "0", "0"});
  EXPECT_EQ(stare, procenty(StawkiVAT::Stawki(W(Dn(2010, 12, 31)))));
  EXPECT_EQ(nowe, procenty(StawkiVAT::Stawki(W(Dn(2011, 1, 1)))));
  EXPECT_EQ(stare, procenty(StawkiVAT::Stawki(W(Dn(1980, 5, 5)))));
  EXPECT_EQ((std::vector<int>{22, 7, 12, 3, 0, -1, -2}), kody(StawkiVAT::Stawki(W(Dn(2011, 1, 1)))));

  EXPECT_EQ(Liczba(23), StawkiVAT::wartosc(22, W(Dn(2011, 6, 1))));
  EXPECT_EQ(Liczba(22), StawkiVAT::wartosc(22, W(Dn(2010, 6, 1))));
  // Code 99 has no row here: its percentage is 0, its texts are "Brak", and the gross factor below
  // is 1, so multiplying by it leaves a price as it was.
  EXPECT_EQ(Liczba(0), StawkiVAT::wartosc(99, W(Dn(2011, 6, 1))));
  EXPECT_EQ("Brak", StawkiVAT::opis(99));
  EXPECT_EQ("Brak", StawkiVAT::opisKrotki(99));
  EXPECT_EQ("ZW", StawkiVAT::opisKrotki(-1));
  EXPECT_EQ("Nie podlega", StawkiVAT::opis(-2));
  // Code 7 is 8% in 2011, so the gross factor is 1 + 8/100 = 1.08 and the VAT factor 0.08.
  EXPECT_EQ(1.08_d, StawkiVAT::wartoscBrutto(7, W(Dn(2011, 6, 1))));
  EXPECT_EQ(0.08_d, StawkiVAT::wartoscVAT(7, W(Dn(2011, 6, 1))));
  EXPECT_EQ(Liczba(1), StawkiVAT::wartoscBrutto(99));
  EXPECT_EQ(Liczba(0), StawkiVAT::wartoscVAT(99));

  // A negative number is taken as a code already and comes back as it is, while the list variant
  // looks for rows of that percentage and finds none.
  EXPECT_EQ(-1, StawkiVAT::StawkaWBazieDanych(Liczba(-1)));
  EXPECT_TRUE(StawkiVAT::StawkiWBazieDanych(Liczba(-1)).empty());
  // The search runs from percentage to code: 23% is code 22 in 2011, but 22% has no row then, as
  // the built-in table holds no transitional rows.
  EXPECT_EQ(22, StawkiVAT::StawkaWBazieDanych(Liczba(23), W(Dn(2011, 6, 1))));
  EXPECT_EQ(std::nullopt, StawkiVAT::StawkaWBazieDanych(Liczba(22), W(Dn(2011, 6, 1))));
  // Three rows stand at 0%, and the list variant returns them all in table order.
  EXPECT_EQ((std::vector<int>{0, -1, -2}), StawkiVAT::StawkiWBazieDanych(Liczba(0), W(Dn(2011, 6, 1))));
  EXPECT_FALSE(StawkiVAT::okresPrzejsciowy(Dn(2011, 6, 1)));
}

TEST_F(StawkiVATTest, StawkiSaKopiamiISortowanie) {
  auto w = StawkiVAT::Stawki(W(Dn(2020, 1, 1)));
  // Changes the returned list only; the look-up below must still read 23 from the table.
  w[0].procent = Liczba(99);
  EXPECT_EQ(Liczba(23), StawkiVAT::wartosc(22, W(Dn(2020, 1, 1))));
  auto dane = StawkiVAT::Stawki(W(Dn(2020, 1, 1)));
  auto posortowane = StawkiVAT::Sort(dane);
  std::string litery;
  for (const auto& r : posortowane) litery += r.litera;
  // Highest percentage first: A 23, B 8, D 5, C 4. The three rows at 0% keep their table order E,
  // F, G.
  EXPECT_EQ("ABDCEFG", litery);
  // Sort returns a new list; the order of its argument stays.
  EXPECT_EQ((std::vector<int>{22, 7, 12, 3, 0, -1, -2}), kody(dane));
}

TEST_F(StawkiVATTest, OkresyZTabeliSTVATZPrzejsciowymi) {
  dwaOkresy();
  auto w = StawkiVAT::Stawki(W(Dn(2011, 6, 1)));
  // Four rows of the previous period come before the seven of the current one. Codes 81 to 84 go
  // by falling percentage and not by column, so 82 is the 12% of column C and 83 the 7% of column
  // B.
  ASSERT_EQ(11u, w.size());
  EXPECT_EQ((WierszStawki{"A'", 81, "22%", Liczba(22), Liczba(2), "22%"}), w[0]);
  EXPECT_EQ((WierszStawki{"A'", 82, "12%", Liczba(12), Liczba(2), "12%"}), w[1]);
  EXPECT_EQ((WierszStawki{"A'", 83, "7%", Liczba(7), Liczba(2), "7%"}), w[2]);
  EXPECT_EQ((WierszStawki{"A'", 84, "3%", Liczba(3), Liczba(2), "3%"}), w[3]);
  const auto k = kody(w);
  const auto p = procenty(w);
  EXPECT_EQ((std::vector<int>{22, 7, 12, 3, 0, -1, -2}), std::vector<int>(k.begin() + 4, k.end()));
  // The range stops after five rows, leaving out the last two, codes -1 and -2, which are also at
  // 0%.
  EXPECT_EQ(Lp({"23", "8", "5", "4", "0"}), std::vector<Liczba>(p.begin() + 4, p.begin() + 9));

  // With the transitional rows in force 22% is found again, now under code 81.
  EXPECT_EQ(81, StawkiVAT::StawkaWBazieDanych(Liczba(22), W(Dn(2011, 6, 1))));
  ArgumentyStawek bez = W(Dn(2011, 6, 1));
  // Leaves the transitional rows out of the list. The period itself still counts as transitional,
  // because okresPrzejsciowy goes by the date alone.
  bez.zPrzejsciowymi = false;
  EXPECT_EQ((std::vector<int>{22, 7, 12, 3, 0, -1, -2}), kody(StawkiVAT::Stawki(bez)));
  EXPECT_TRUE(StawkiVAT::okresPrzejsciowy(Dn(2011, 6, 1)));
  EXPECT_FALSE(StawkiVAT::okresPrzejsciowy(Dn(2010, 6, 1)));
  // The code is turned into its percentage on the first day, and that percentage is sought on the
  // second: 22 is 22% in December 2010, which is code 81 in January 2011. The next line goes back
  // the same way.
  EXPECT_EQ(81, StawkiVAT::wDacie(22, Dn(2010, 12, 20), Dn(2011, 1, 10)));
  EXPECT_EQ(22, StawkiVAT::wDacie(81, Dn(2011, 1, 10), Dn(2010, 12, 20)));
  // Both mappings succeeded, so the user is told nothing.
  EXPECT_TRUE(komunikaty_->wpisy().empty());
  // A shift moves the period choice: one back from 2011 is the period of 2000.
  ArgumentyStawek wstecz = W(Dn(2011, 6, 1));
  wstecz.przesuniecie = -1;
  EXPECT_EQ(Liczba(22), StawkiVAT::wartosc(22, wstecz));
}

// Transitional rows are copied from the period before. The first record has none before it, so
// only the seven ordinary rows remain, although the date still counts as transitional.
TEST_F(StawkiVATTest, PierwszyRekordPrzejsciowyNieMaWierszyPrzejsciowych) {
  dwaOkresy(true);
  EXPECT_EQ(7u, StawkiVAT::Stawki(W(Dn(2005, 1, 1))).size());
  EXPECT_TRUE(StawkiVAT::okresPrzejsciowy(Dn(2005, 1, 1)));
}

TEST_F(StawkiVATTest, NazwaStawkiZPolaNazwyIPustaTabela) {
  // Column A has a name with spaces around it, B an empty name and C no name column. The name is
  // trimmed and put after the percentage, and in the other two cases the percentage stands alone.
  // The stored 5.50 is shown as 5.5.
  ZbudujTabele(rok() / "STVAT.dbf",
               {D("DATA"), L("OKRES_P"), N("PTU_A", 5, 2), C("PTU_A_N", 20), N("PTU_B", 5, 2), C("PTU_B_N", 20),
                N("PTU_C", 5, 2), N("PTU_D", 5, 2), N("PTU_E", 5, 2)},
               {{Wartosc(Dn(2011, 1, 1)), Wartosc(false), Wartosc(23), Wartosc("  podstawowa  "), Wartosc(Liczba::z("5.5")),
                 Wartosc(""), Wartosc(4), Wartosc(5), Wartosc(0)}});
  StawkiVAT::wczytaj();
  EXPECT_EQ("23% podstawowa", StawkiVAT::opis(22, W(Dn(2012, 1, 1))));
  EXPECT_EQ("5.5%", StawkiVAT::opis(7, W(Dn(2012, 1, 1))));
  EXPECT_EQ("4%", StawkiVAT::opis(12, W(Dn(2012, 1, 1))));

  // A table without records puts the built-in periods back in force.
  std::filesystem::remove(rok() / "STVAT.dbf");
  ZbudujTabele(rok() / "STVAT.dbf", {D("DATA"), L("OKRES_P"), N("PTU_A", 5, 2)}, {});
  StawkiVAT::wczytaj();
  EXPECT_EQ("23%", StawkiVAT::opis(22, W(Dn(2012, 1, 1))));
  EXPECT_EQ("22%", StawkiVAT::opis(22, W(Dn(2010, 1, 1))));
}

// The built-in table has no transitional rows, so 22% and 7% of 2010 have no equal in 2011. The
// code then becomes -2, "Nie podlega", with one message for each call.
TEST_F(StawkiVATTest, MapowanieMiedzyDatamiBezStawkiPowiadamia) {
  EXPECT_EQ(-2, StawkiVAT::wDacie(22, Dn(2010, 12, 20), Dn(2011, 1, 10)));
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  EXPECT_EQ(
      "Nie można było zamapować stawki VAT 22% z dnia 20.12.2010 na stawkę w dniu 10.01.2011. Stawka automatycznie "
      "zostanie zamieniona na \"Nie podlega\". Sprawdź czy daty są datami z sąsiednich okresów stawek VAT oraz czy "
      "następujący okres jest okresem przejściowym.",
      komunikaty_->wpisy()[0].tekst);
  EXPECT_EQ(-2, StawkiVAT::wDacie(7, Dn(2010, 12, 20), Dn(2011, 1, 10)));
  // 0% exists in both periods, so the code stays 0 and no message is added.
  EXPECT_EQ(0, StawkiVAT::wDacie(0, Dn(2010, 12, 20), Dn(2011, 1, 10)));
  // A negative code is no percentage to be mapped and comes back unchanged.
  EXPECT_EQ(-3, StawkiVAT::wDacie(-3, Dn(2010, 12, 20), Dn(2011, 1, 10)));
  // A code with no row on the first day reads as 0% and maps onto code 0.
  EXPECT_EQ(0, StawkiVAT::wDacie(55, Dn(2010, 12, 20), Dn(2011, 1, 10)));
  // Only the calls for 22 and 7 notified; the calls for 0, -3 and 55 added nothing.
  EXPECT_EQ(2u, komunikaty_->wpisy().size());
}

// Zeros are cut only after a decimal separator: "10.00" gives "10", while "100" keeps both of its
// zeros. A separator left at the end goes too, so "12," gives "12".
TEST_F(StawkiVATTest, TekstyProcentow) {
  EXPECT_EQ("10", StawkiVAT::formatString("10.00"));
  EXPECT_EQ("0.5", StawkiVAT::formatString("0.50"));
  EXPECT_EQ("12.5", StawkiVAT::formatString("12.50"));
  EXPECT_EQ("100", StawkiVAT::formatString("100"));
  EXPECT_EQ("12", StawkiVAT::formatString("12,"));
  EXPECT_EQ("23", StawkiVAT::StrTrim(Liczba(23)));
  EXPECT_EQ("5.5", StawkiVAT::StrTrim(5.5_d));
  EXPECT_EQ("2.25", StawkiVAT::StrTrim(2.25_d));
}

TEST_F(StawkiVATTest, StawkiKrajowUnii) {
  struct P {
    const char* kraj;
    int rok, miesiac;
    // Compared in order. An empty list is the answer expected for a code that has no rates in that
    // period.
    std::vector<Liczba> oczekiwane;
  };
  // Spaces around a code are ignored but its case is not: " DE " is found and "de" is not. A blank
  // country takes the Polish rates, and so does the unknown name "Atlantyda", while an unknown
  // two-letter code gives an empty list. Greece is found as EL and not as GR. GB ends with 2022
  // while XI goes on, and XG starts in 2025. Some countries change within a year, so the month
  // counts: RO is 19, 9, 5 in January 2025 and 21, 11 in August.
  const std::vector<P> przypadki = {
      {"", 2025, 1, Lp({"23", "8", "5"})},       {"   ", 2019, 1, Lp({"23", "8", "5"})},
      {"PL", 2026, 1, Lp({"23", "8", "5"})},     {" DE ", 2024, 1, Lp({"19", "7"})},
      {"de", 2024, 1, {}},                      {"EL", 2022, 1, Lp({"24", "13", "6"})},
      {"GR", 2025, 1, {}},                      {"GB", 2022, 1, Lp({"20", "5"})},
      {"GB", 2023, 1, {}},                      {"XI", 2030, 1, Lp({"20", "5"})},
      {"XG", 2024, 1, {}},                      {"XG", 2025, 1, Lp({"17", "9", "6"})},
      {"EE", 2024, 1, Lp({"22", "9"})},          {"EE", 2023, 1, Lp({"20", "9"})},
      {"RO", 2025, 1, Lp({"19", "9", "5"})},     {"RO", 2025, 8, Lp({"21", "11"})},
      {"FI", 2023, 1, Lp({"24", "14", "10"})},   {"FI", 2024, 1, Lp({"24", "14", "10", "25.5"})},
      {"FI", 2025, 1, Lp({"25.5", "14", "10"})}, {"LU", 2022, 1, Lp({"17", "8", "3"})},
      {"LU", 2023, 1, Lp({"16", "13", "7", "3"})}, {"LU", 2024, 1, Lp({"17", "14", "8", "3"})},
      {"LT", 2025, 12, Lp({"21", "9", "5"})},    {"LT", 2026, 1, Lp({"21", "12", "5"})},
      {"LT", 1999, 1, Lp({"21", "9", "5"})},     {"Niemcy", 2025, 1, Lp({"19", "7"})},
      {"Atlantyda", 2025, 1, Lp({"23", "8", "5"})}, {"IE", 2025, 1, Lp({"23", "13.5", "9", "4.8"})},
  };
  // The text after the check names the country and the period, since all cases share one line.
  for (const auto& p : przypadki)
    EXPECT_EQ(p.oczekiwane, StawkiVAT::DlaKraju(p.kraj, p.rok, p.miesiac)) << p.kraj << " " << p.rok << "/" << p.miesiac;

  // These pairs stand on both sides of a change: the last day of the old rates and the first day
  // of the new ones.
  EXPECT_EQ(Lp({"22", "9"}), StawkiVAT::DlaKraju("EE", Dn(2025, 6, 30)));
  EXPECT_EQ(Lp({"24", "9"}), StawkiVAT::DlaKraju("EE", Dn(2025, 7, 1)));
  EXPECT_EQ(Lp({"19", "9", "5"}), StawkiVAT::DlaKraju("RO", Dn(2025, 7, 31)));
  EXPECT_EQ(Lp({"21", "11"}), StawkiVAT::DlaKraju("RO", Dn(2025, 8, 1)));
  // Without a year the booking year counts, with the month given (or January).
  qv::DaneHosta().rokKsiegowy = 2025;
  EXPECT_EQ(Lp({"19", "9", "5"}), StawkiVAT::DlaKraju("RO"));
  // September lies after the change of August 2025, so the new Romanian rates apply.
  EXPECT_EQ(Lp({"21", "11"}), StawkiVAT::DlaKraju("RO", std::nullopt, 9));
  auto lista = StawkiVAT::DlaKraju("DE", 2024);
  // As with the domestic rows, the list is a copy and the next call must not see this change.
  lista[0] = Liczba(1);
  EXPECT_EQ(Lp({"19", "7"}), StawkiVAT::DlaKraju("DE", 2024));
}

TEST_F(StawkiVATTest, StawkiDokumentuOneStopShop) {
  ArgumentyStawek a = W(Dn(2024, 5, 5));
  // This document type takes the rates of the country in kraj instead of the domestic periods, so
  // the shift of five periods back does not bring older rates.
  a.rodzajDokumentu = 21;
  a.kraj = "AT";
  a.przesuniecie = -5;
  a.zPrzejsciowymi = false;
  auto w = StawkiVAT::Stawki(a);
  // Three Austrian rates and the exempt row. The country's rates take the codes 22, 7 and 12 in
  // turn, whatever their percentages, so code 22 means 20% here.
  ASSERT_EQ(4u, w.size());
  EXPECT_EQ((WierszStawki{"X", 22, "20%", Liczba(20), Liczba(20), "20%"}), w[0]);
  EXPECT_EQ(7, w[1].kod);
  EXPECT_EQ(12, w[2].kod);
  EXPECT_EQ((WierszStawki{"F", -1, "Zwolnione", Liczba(0), Liczba(1), "ZW"}), w[3]);
  a.kraj = "FR";
  EXPECT_EQ("5.5%", StawkiVAT::Stawki(a)[2].opis);
  a.kraj = "";
  // An empty country falls back on the Polish rates 23, 8 and 5, followed by the exempt row at 0.
  EXPECT_EQ(Lp({"23", "8", "5", "0"}), procenty(StawkiVAT::Stawki(a)));
  a.kraj = "GR";
  // A country without rates leaves only the exempt row, and with it nothing to split an amount
  // between.
  EXPECT_EQ((std::vector<int>{-1}), kody(StawkiVAT::Stawki(a)));
  // Without two rates there is no split.
  EXPECT_EQ(std::nullopt, StawkiVAT::jakoKombinacjaStawek(Liczba(100), Liczba(10), a));
}

TEST_F(StawkiVATTest, PodzialMiedzyDwieStawki) {
  struct P {
    const char *netto, *vat;
    std::array<CzescPodzialu, 2> oczekiwany;
  };
  auto c = [](const char* n, const char* v, int p) { return CzescPodzialu{Liczba::z(n), Liczba::z(v), Liczba(p)}; };
  // The net is split so that both parts add up to it and their VAT to the given VAT. For 100.00
  // and 10.00: all of it at 8% would carry 8.00, and the missing 2.00 divided by 0.15, the gap
  // between the rates, gives 13.33 at 23%. The other 86.67 goes to 8%, and the VAT is 3.07 + 6.93
  // = 10.00. A VAT above 23% of the net, as in the last case, makes the second part negative:
  // 120.00 and -20.00.
  const std::vector<P> przypadki = {
      {"3279.00", "412.62", {c("1002.00", "230.46", 23), c("2277.00", "182.16", 8)}},
      {"100.00", "10.00", {c("13.33", "3.07", 23), c("86.67", "6.93", 8)}},
      {"100.00", "15.50", {c("50.00", "11.50", 23), c("50.00", "4.00", 8)}},
      {"100.00", "26.00", {c("120.00", "27.60", 23), c("-20.00", "-1.60", 8)}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(p.oczekiwany, StawkiVAT::jakoKombinacjaStawek(Liczba::z(p.netto), Liczba::z(p.vat), W(Dn(2020, 1, 1))))
        << p.netto << " " << p.vat;

  // The second argument is the VAT amount. 23.04 on 100 is 23.04%, near enough to 23, but 23.06 is
  // too far unless the caller widens the tolerance, as the third call does with 0.1.
  EXPECT_EQ(Liczba(23), StawkiVAT::naPodstawieNettoIBrutto(Liczba(100), 23.04_d, W(Dn(2020, 1, 1))));
  EXPECT_EQ(std::nullopt, StawkiVAT::naPodstawieNettoIBrutto(Liczba(100), 23.06_d, W(Dn(2020, 1, 1))));
  EXPECT_EQ(Liczba(23), StawkiVAT::naPodstawieNettoIBrutto(Liczba(100), 23.06_d, W(Dn(2020, 1, 1)), 0.1_d));
  // A VAT of exactly zero does give the 0% rate.
  EXPECT_EQ(Liczba(0), StawkiVAT::naPodstawieNettoIBrutto(Liczba(100), Liczba(0), W(Dn(2020, 1, 1))));
  EXPECT_EQ(Liczba(8), StawkiVAT::naPodstawieNettoIBrutto(Liczba(100), Liczba(8), W(Dn(2020, 1, 1))));
  // The rows at 0% never win, even for a VAT near zero.
  EXPECT_EQ(std::nullopt, StawkiVAT::naPodstawieNettoIBrutto(Liczba(100), 0.01_d, W(Dn(2020, 1, 1))));
}

// A document record with the rate columns, current in its own work area.
class KolumnyDokumentuTest : public StawkiVATTest {
 protected:
  void SetUp() override {
    StawkiVATTest::SetUp();
    std::vector<qv::OpisPola> pola;
    // The record has no VAT column for 0%, exempt or not-subject sales, only net ones.
    for (const char* n : {"NETTO22", "NETTO07", "NETTO12", "NETTO03", "NETTO0", "NETTO81", "NETTO82", "NETTO83",
                          "NETTO84", "NETTOZWOL", "NETTO_NP", "BEZ_ODL", "VAT22", "VAT07", "VAT12", "VAT03", "VAT81",
                          "VAT82", "VAT83", "VAT84", "VAT_NIEODA", "BRUTTO", "KURS", "KURS_EUR"})
      pola.push_back(N(n, 14, 4));
    pola.push_back(N("REJESTR", 2));
    pola.push_back(N("TYP_FAKT", 2));
    pola.push_back(C("WALUTA", 3));
    // One record with no values set, which ustaw then fills.
    ZbudujTabele(rok() / "OBROTYD.dbf", pola, {{}});
    ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
    // The record is locked once here, before any test writes to it through ustaw.
    ASSERT_TRUE(qv::RECLOCK());
  }
  void ustaw(std::initializer_list<std::pair<const char*, Wartosc>> pola) {
    // A failed ASSERT leaves only this helper and not the test that called it; the field name in
    // the message shows which write failed.
    for (const auto& [n, w] : pola) ASSERT_TRUE(qv::ZAPISZPOLE(n, w)) << n;
  }
};

TEST_F(KolumnyDokumentuTest, NazwyIWartosciKolumnWedlugProcentu) {
  // The percentage is first turned into a code for the date and the code names the column: 23% in
  // 2011 and 22% in 2010 both lead to NETTO22.
  EXPECT_EQ("NETTO22", StawkiVAT::FieldNettoNazwa(Liczba(23), Dn(2011, 2, 1)));
  EXPECT_EQ("NETTO07", StawkiVAT::FieldNettoNazwa(Liczba(8), Dn(2011, 2, 1)));
  EXPECT_EQ("NETTO22", StawkiVAT::FieldNettoNazwa(Liczba(22), Dn(2010, 2, 1)));
  // Of the three rows at 0% the first counts, code 0, and not the exempt one.
  EXPECT_EQ("NETTO0", StawkiVAT::FieldNettoNazwa(Liczba(0), Dn(2011, 2, 1)));
  // The name is built from the code without asking whether the record has such a column.
  EXPECT_EQ("VAT0", StawkiVAT::FieldVATNazwa(Liczba(0), Dn(2011, 2, 1)));
  // In the built-in table 5% is code 3, hence the 03.
  EXPECT_EQ("VAT03", StawkiVAT::FieldVATNazwa(Liczba(5), Dn(2011, 2, 1)));
  // 17% has no row in 2011: the name is empty, and the value read through it below is 0.
  EXPECT_EQ("", StawkiVAT::FieldNettoNazwa(Liczba(17), Dn(2011, 2, 1)));

  // Different amounts in the three columns at 0% show which one was read.
  ustaw({{"NETTO0", Wartosc(10)}, {"NETTOZWOL", Wartosc(20)}, {"NETTO_NP", Wartosc(40)}, {"NETTO07", Wartosc(100)},
         {"VAT07", Wartosc(8)}});
  EXPECT_EQ(Liczba(10), StawkiVAT::FieldNetto(Liczba(0), Dn(2011, 2, 1)));
  EXPECT_EQ(Liczba(100), StawkiVAT::FieldNetto(Liczba(8), Dn(2011, 2, 1)));
  EXPECT_EQ(Liczba(8), StawkiVAT::FieldVAT(Liczba(8), Dn(2011, 2, 1)));
  EXPECT_EQ(Liczba(0), StawkiVAT::FieldNetto(Liczba(17), Dn(2011, 2, 1)));

  // A code reaches the exempt column, which the percentage 0 cannot.
  EXPECT_EQ(Liczba(20), StawkiVAT::FieldNettoSBD(-1, Dn(2011, 2, 1)));
  // The record has no VAT column for exempt sales, so the value passed in simply comes back.
  EXPECT_EQ(Liczba(5), StawkiVAT::FieldVATSBD(-1, Dn(2011, 2, 1), Liczba(5)));
  EXPECT_EQ(Liczba(100), StawkiVAT::FieldNettoSBD(7, Dn(2011, 2, 1), Liczba(100)));
  EXPECT_EQ(Liczba(100), qv::POLE("NETTO07")->liczba());
  // -3 has no rate row: the value comes back and nothing is written.
  EXPECT_EQ(Liczba(33), StawkiVAT::FieldNettoSBD(-3, Dn(2011, 2, 1), Liczba(33)));
  EXPECT_EQ(Liczba(0), qv::POLE("BEZ_ODL")->liczba());
  // 81 is in force only where the period has transitional rows.
  ustaw({{"NETTO81", Wartosc(7)}});
  EXPECT_EQ(std::nullopt, StawkiVAT::FieldNettoSBD(81, Dn(2011, 2, 1)));
  // Loads a STVAT in which 2011 is transitional, so code 81 gains a row. The document must still
  // be the current work area afterwards, as the next line reads NETTO81 from it.
  dwaOkresy();
  EXPECT_EQ(Liczba(7), StawkiVAT::FieldNettoSBD(81, Dn(2011, 2, 1)));
}

TEST_F(KolumnyDokumentuTest, SumyKolumn) {
  ustaw({{"NETTO22", Wartosc(100)}, {"NETTO07", Wartosc(50)}, {"NETTO0", Wartosc(5)}, {"NETTOZWOL", Wartosc(20)},
         {"NETTO_NP", Wartosc(30)}, {"BEZ_ODL", Wartosc(40)}, {"VAT_NIEODA", Wartosc(4)}, {"VAT22", Wartosc(23)},
         {"VAT07", Wartosc(4)}, {"BRUTTO", Wartosc(999)}});
  // All net columns count, less the VAT_NIEODA of 4, which makes 241.
  EXPECT_EQ(Liczba(100 + 50 + 5 + 20 + 30 + 40 - 4), StawkiVAT::FieldTotalNetto());
  // The three flags leave out exempt, not-subject and BEZ_ODL amounts: 100 + 50 + 5 = 155.
  EXPECT_EQ(Liczba(155), StawkiVAT::FieldTotalNetto(true, true, true));
  // 23 + 4 from the VAT columns; VAT_NIEODA is not added.
  EXPECT_EQ(Liczba(27), StawkiVAT::FieldTotalVat());
  // A domestic document in no VAT register: the stored gross, whatever net and VAT say.
  EXPECT_EQ(Liczba(999), StawkiVAT::FieldTotalBrutto());
  EXPECT_EQ(Liczba(999), StawkiVAT::FieldTotal());
  ustaw({{"REJESTR", Wartosc(1)}});
  EXPECT_EQ(Liczba(999), StawkiVAT::FieldTotalBrutto());
  // With a register set FieldTotal gives the net sum, where it gave the stored gross a moment ago.
  EXPECT_EQ(Liczba(241), StawkiVAT::FieldTotal());
  Host().oUstawieniaFirmy = UstawieniaFirmy{};
  // With this firm setting the gross of a registered document is summed from its columns, 268, and
  // the stored 999 no longer counts.
  Host().oUstawieniaFirmy->REJVBRT = true;
  EXPECT_EQ(Liczba(241 + 27), StawkiVAT::FieldTotalBrutto());
  // A domestic document ignores the currency asked for.
  EXPECT_EQ(Liczba(27), StawkiVAT::FieldTotalVat("EUR"));
}

TEST_F(KolumnyDokumentuTest, SumyDokumentuWWalucie) {
  ustaw({{"TYP_FAKT", Wartosc(21)}, {"WALUTA", Wartosc("EUR")}, {"KURS", Wartosc(4.25_d)}, {"NETTO22", Wartosc(100)},
         {"VAT22", Wartosc(Liczba::z("20.01"))}, {"KURS_EUR", Wartosc(Liczba(4))}});
  // Asked for in the document's own currency, the columns are summed without conversion; the
  // default on the next line is in złoty, 100 × 4.25 = 425.
  EXPECT_EQ(Liczba(100), StawkiVAT::FieldTotalNetto(false, false, false, "EUR"));
  EXPECT_EQ(Liczba(425), StawkiVAT::FieldTotalNetto());
  EXPECT_EQ(85.04_d, StawkiVAT::FieldTotalVat());  // 20.01 × 4.25 = 85.0425
  // At 0.4 złoty the net of 100 gives 40, and the VAT 20.01 × 0.4 = 8.004 rounds to 8.00. The
  // gross below is the sum of these two rounded amounts.
  ustaw({{"WALUTA", Wartosc("SEK")}, {"KURS", Wartosc(0.4_d)}});
  EXPECT_EQ(Liczba(40), StawkiVAT::FieldTotalNetto());
  EXPECT_EQ(Liczba(25), StawkiVAT::FieldTotalNetto(false, false, false, "EUR"));  // 100 ÷ 4 = 25 euro
  // A one-stop-shop document always sums its columns for the gross amount.
  EXPECT_EQ(Liczba(40) + 8.00_d, StawkiVAT::FieldTotalBrutto());
  // Without a rate the conversion has no result, never 0 zł.
  ustaw({{"KURS", Wartosc(0)}});
  EXPECT_EQ(std::nullopt, StawkiVAT::FieldTotalNetto());
  EXPECT_EQ(std::nullopt, StawkiVAT::FieldTotalBrutto());
}

TEST_F(StawkiVATTest, PoleWyboruStawki) {
  ArgumentyStawek a = W(Dn(2025, 3, 1));
  PoleNagrywane p;
  StawkiVAT::wypelnijPole(p, a);
  // The field lists the rates in falling order, so 5%, which is code 3, stands before 4%, code 12.
  EXPECT_EQ((std::vector<std::string>{"23%", "8%", "5%", "4%", "0%", "Zwolnione", "Nie podlega"}), p.wpisy);
  // The entry after "Zwolnione" depends on the document type: 2 shows the reverse charge, 26 "Nie
  // podlega" and 1 nothing at all. An empty text here means no entry.
  for (auto [rodzaj, oczekiwany] : {std::pair{2, "Odwrotne obciążenie"}, {26, "Nie podlega"}, {1, ""}}) {
    PoleNagrywane q;
    a.rodzajDokumentu = rodzaj;
    StawkiVAT::wypelnijPole(q, a, true);
    std::vector<std::string> w = {"23%", "8%", "5%", "4%", "0%", "Zwolnione"};
    if (*oczekiwany) w.push_back(oczekiwany);
    // The technical entry comes last, so its position moves with the entry before it: eighth for
    // types 2 and 26, seventh for type 1.
    w.push_back("0% techniczne");
    EXPECT_EQ(w, q.wpisy) << rodzaj;
  }
  a.rodzajDokumentu = 0;
  // Positions count from 1, and 0, no choice, is read as the first entry. Position 3 is code 3,
  // because the list is sorted by percentage.
  EXPECT_EQ(22, StawkiVAT::zPolaZwijanego(0, a));
  EXPECT_EQ(3, StawkiVAT::zPolaZwijanego(3, a));
  // A code not on the list selects the first entry.
  EXPECT_EQ(1, StawkiVAT::wPoluZwijanym(55, a));
  EXPECT_EQ(5, StawkiVAT::wPoluZwijanym(0, a));
  EXPECT_EQ(-2, StawkiVAT::zPolaZwijanego(7, a));
  // The list without the technical entry has seven positions, so the eighth has no code.
  EXPECT_EQ(std::nullopt, StawkiVAT::zPolaZwijanego(8, a));
  // The technical entry, picked where the field shows it, is the technical code, never "not
  // subject": the three operations share one list.
  a.rodzajDokumentu = 1;
  EXPECT_EQ(99, StawkiVAT::zPolaZwijanego(7, a, true));
  EXPECT_EQ(7, StawkiVAT::wPoluZwijanym(99, a, true));
  a.rodzajDokumentu = 0;
  // Type 0 shows "Nie podlega" seventh, which moves the technical entry to the eighth place.
  EXPECT_EQ(-2, StawkiVAT::zPolaZwijanego(7, a, true));
  EXPECT_EQ(99, StawkiVAT::zPolaZwijanego(8, a, true));
}

}  // namespace
}  // namespace vivevodo
