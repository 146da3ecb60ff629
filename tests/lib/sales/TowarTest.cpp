// Goods: look-up by code, index or name, the quantity and unit a name carries, the price per
// main unit, and the stock passed to the internet-shop list.

#include <gtest/gtest.h>

#include "lib/sales/HostSprzedazy.h"
#include "lib/sales/Towar.h"
#include "platform/core/StanPubliczny.h"
#include "tests/lib/sales/WierszeTabel.h"

namespace vivevodo {
namespace {

using namespace qv::literaly;
using namespace qv::testy;
using qv::Liczba;
using qv::Wartosc;
using testy::TabelaZWierszy;

// Compares the parsed quantity as an exact decimal and the unit in capitals, whatever case the
// name uses.
TEST(TowarTest, FindsTheQuantityAndUnitInAName) {
  // The cases fix these rules: a comma is the decimal sign, the space before the unit is optional,
  // and a multiplied pack is counted as a whole, so 4x85g gives 340 G. A number followed by other
  // letters, as in 050CS, is passed over, and one with no unit, as in fi 110, gives no result.
  const std::pair<std::string, std::optional<IloscJednostki>> przypadki[] = {
      {"Szampon 100 ML nawilżający", IloscJednostki{100, "ML"}},
      {"Krem 50 ML", IloscJednostki{50, "ML"}},
      {"Olejek 2,5 ML", IloscJednostki{2.5_d, "ML"}},
      {"Tester 5 ml", IloscJednostki{5, "ML"}},
      {"Lakier 050CS 100 ML", IloscJednostki{100, "ML"}},
      {"Lakier 050SC 100 ML", IloscJednostki{100, "ML"}},
      {"Cukier 0,5 kg", IloscJednostki{0.5_d, "KG"}},
      {"Mąka 0,85 KG", IloscJednostki{0.85_d, "KG"}},
      {"Karma 12 KG", IloscJednostki{12, "KG"}},
      {"Ryż 1,8 KG paczka", IloscJednostki{1.8_d, "KG"}},
      {"Ser 400 g plastry", IloscJednostki{400, "G"}},
      {"Czekolada 100g gorzka", IloscJednostki{100, "G"}},
      {"Kawa ziarnista 1240g", IloscJednostki{1240, "G"}},
      {"Pasztet 4x85g", IloscJednostki{340, "G"}},
      {"Ocet 0,1 L", IloscJednostki{0.1_d, "L"}},
      {"100g orzechów", IloscJednostki{100, "G"}},
      {"Baton 5 szt", IloscJednostki{5, "SZT"}},
      {"Wkręty", std::nullopt},
      {"Rura fi 110", std::nullopt},
  };
  for (const auto& [nazwa, oczekiwana] : przypadki) {
    auto w = Towar::znajdzJednostekMiary(nazwa);
    EXPECT_EQ(w.has_value(), oczekiwana.has_value()) << nazwa;
    // The values are read only when both sides hold one; a mismatch in presence has already been
    // reported above.
    if (w && oczekiwana) {
      EXPECT_EQ(w->ilosc, oczekiwana->ilosc) << nazwa << ": " << w->ilosc.tekst();
      EXPECT_EQ(w->jednostka, oczekiwana->jednostka) << nazwa;
    }
  }
}

TEST(TowarTest, GivesThePricePerMainUnit) {
  struct Przypadek {
    Liczba cena;
    std::string jm, nazwa;
    std::optional<IloscJednostki> wynik;
  };
  // A price per piece is divided by the quantity in the name and scaled to the main unit: 6 for
  // 400 g is 0.015 per gram, so 15 per kg. Pieces have no main unit, so 5 szt gives no result.
  // When the unit of measure is itself a measure, only the scale applies: 1 per cm is 100 per m.
  // Its case and surrounding spaces do not matter.
  const Przypadek przypadki[] = {
      {100, "SZT.", "Szampon 100 ML", IloscJednostki{1000, "l"}},
      {50, "SZT.", "Krem 50 ML", IloscJednostki{1000, "l"}},
      {2.5_d, "SZT.", "Olejek 2,5 ML", IloscJednostki{1000, "l"}},
      {5, "SZT.", "Tester 5 ml", IloscJednostki{1000, "l"}},
      {6, "SZT.", "Ser 400 g", IloscJednostki{15, "kg"}},
      {3, "SZT.", "Ocet 0,1 L", IloscJednostki{30, "l"}},
      {5, "SZT.", "Baton 5 szt", std::nullopt},
      {5, "SZT.", "Próbka 0 g", std::nullopt},  // nothing to divide by
      // By the unit of measure itself; the name is not read.
      {0.01_d, "g", "Szampon 100 ML", IloscJednostki{10, "kg"}},
      {1, "cm", "", IloscJednostki{100, "m"}},
      {20, " kg ", "Ser 400 g", IloscJednostki{20, "kg"}},
      {0.05_d, "ML", "", IloscJednostki{50, "l"}},
  };
  for (const auto& p : przypadki) {
    auto w = Towar::cenaZaJednostkeGlowna(p.cena, p.jm, p.nazwa);
    EXPECT_EQ(w, p.wynik) << p.jm << " " << p.nazwa << ": " << (w ? w->ilosc.tekst() + " " + w->jednostka : "-");
  }
}

class TowarTabelaTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    // The second record leaves most fields out, so its code is empty, its numbers are zero and
    // SYNC_STAN is false; the tests below depend on those gaps.
    TabelaZWierszy(rok() / "TOWAR.dbf",
                   {C("MAGAZYN", 3), C("INDEX", 25), C("NAZWA", 40), C("EAN13", 13), C("JM", 5), N("CENA", 12, 2),
                    N("STAN", 12, 3), N("REZERWA", 12, 3), L("SYNC_STAN")},
                   {{{"MAGAZYN", Wartosc("M1")}, {"INDEX", Wartosc("KAWA")}, {"NAZWA", Wartosc("Kawa 500g")},
                     {"EAN13", Wartosc("5901234123457")}, {"JM", Wartosc("SZT")}, {"CENA", Wartosc(30)},
                     {"STAN", Wartosc(10)}, {"REZERWA", Wartosc(4)}, {"SYNC_STAN", Wartosc(true)}},
                    {{"MAGAZYN", Wartosc("M2")}, {"INDEX", Wartosc("HERB")}, {"NAZWA", Wartosc("Herbata")}}});
  }
  void TearDown() override {
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
};

TEST_F(TowarTabelaTest, FindsGoodsByCodeThenIndexThenName) {
  using T = TowarZnaleziony;
  // Results keep the padding of the table's fields: three characters for the warehouse and 25 for
  // the index, hence KAWA with 21 spaces.
  EXPECT_EQ(Towar::znajdz("5901234123457", "", ""), (T{"M1 ", "KAWA" + std::string(21, ' ')}));
  // A code not found falls through to the index, an index to the name.
  EXPECT_EQ(Towar::znajdz("", "HERB", "")->magazyn, "M2 ");
  EXPECT_EQ(Towar::znajdz("0000000000000", "BRAK", "Herbata")->magazyn, "M2 ");
  // Empty arguments find nothing, even though the second record's EAN13 is empty too.
  EXPECT_FALSE(Towar::znajdz("", "", ""));
  EXPECT_FALSE(Towar::znajdz("1", "2", "3"));
}

TEST_F(TowarTabelaTest, CurrentRecordSuppliesThePriceAndPassesItsStock) {
  ASSERT_GT(qv::OTWORZZBIOR("TOWAR"), 0);
  // Without arguments the price, unit and name come from the current record: 30 for 500 g is 60
  // per kg.
  EXPECT_EQ(Towar::cenaZaJednostkeGlowna(), (IloscJednostki{60, "kg"}));
  // Stock not exchanged with the shop: nothing is passed (the hook is not even installed).
  Towar::synchronizujStan();
  std::vector<std::pair<std::string, Liczba>> przekazane;
  HostSprzed().zmienStanAutomatycznie = [&](const std::string& m, const std::string&, const std::string&, bool,
                                            const Liczba& stan) { przekazane.push_back({m, stan}); };
  // From here on the firm's switch is on, so whether stock is passed depends on the record's own
  // SYNC_STAN.
  HostSprzed().KTISST = "T";
  Towar::synchronizujStan();
  qv::DBSKIP();  // the second record is not switched on for the shop
  Towar::synchronizujStan();
  ASSERT_EQ(przekazane.size(), 1u);
  EXPECT_EQ(przekazane[0].first, "M1 ");
  // The stock passed is what remains after reservations: STAN 10 less REZERWA 4.
  EXPECT_EQ(przekazane[0].second, Liczba(6));
}

}  // namespace
}  // namespace vivevodo

namespace qv {
// GoogleTest finds this overload through the namespace of its argument, so it has to stand in qv.
// Failed comparisons then print the decimal's text.
void PrintTo(const Liczba& x, std::ostream* o) { *o << x.tekst(); }
}  // namespace qv
