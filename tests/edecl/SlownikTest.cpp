#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "edecl/EDeklaracjaSlownik.h"
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class Slownik : public ::testing::Test {
 protected:
  void SetUp() override {
    plik_ = fs::temp_directory_path() / ("qv_slownik_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml");
  }
  void TearDown() override { fs::remove(plik_); }
  EDeklaracjaSlownik Zrob(const std::vector<std::pair<std::string, std::string>>& wpisy,
                          std::optional<std::vector<std::string>> pomijaj = std::nullopt) {
    std::ofstream o(plik_);
    o << "<Slownik>";
    for (auto& [k, w] : wpisy) o << "<Wartosc klucz=\"" << k << "\">" << w << "</Wartosc>";
    o << "</Slownik>";
    o.close();
    return EDeklaracjaSlownik(plik_, pomijaj);
  }
  fs::path plik_;
};

TEST_F(Slownik, WyszukiwanieSlowamiWObieStrony) {
  auto s = Zrob({{"1", "ALFA BETA"}, {"2", "ALFA BETA GAMMA"}, {"3", "ALFA"}});
  EXPECT_EQ(s.ZnajdzKlucz("alfa"), "3");
  EXPECT_EQ(s.ZnajdzKlucz("alfa beta delta"), "1");
  EXPECT_EQ(s.ZnajdzKlucz("gamma alfa beta"), "2");
  EXPECT_EQ(s.ZnajdzKlucz("Gamma  ALFA   beta"), "2");
  EXPECT_EQ(s.ZnajdzKlucz(""), "");
  EXPECT_EQ(s.ZnajdzKlucz("   "), "");
  auto bezTrzeciego = Zrob({{"1", "ALFA BETA"}, {"2", "ALFA BETA GAMMA"}});
  EXPECT_EQ(bezTrzeciego.ZnajdzKlucz("alfa"), "1");
  auto dwaTakieSame = Zrob({{"7", "ALFA"}, {"8", "ALFA"}});
  EXPECT_EQ(dwaTakieSame.ZnajdzKlucz("alfa"), "7");
}

TEST_F(Slownik, ListaPomijanychSlow) {
  std::vector<std::string> pomijaj{" w ", " we ", "Urząd", "Skarbowy", "-"};
  auto s = Zrob({{"1", "Urząd Skarbowy w Nowym Mieście"}, {"2", "Warszawa-Wola"}, {"3", "w Ząbkach"}}, pomijaj);
  EXPECT_EQ(s.Krotki()[0].aWartosci, (std::vector<std::string>{"NOWYM", "MIEŚCIE"}));
  EXPECT_EQ(s.Krotki()[1].aWartosci, (std::vector<std::string>{"WARSZAWA", "WOLA"}));
  EXPECT_EQ(s.Krotki()[2].aWartosci, (std::vector<std::string>{"W", "ZĄBKACH"}));
  EXPECT_EQ(s.ZnajdzKlucz("US Nowe Miasto"), "");
  EXPECT_EQ(s.ZnajdzKlucz("urząd skarbowy w nowym mieście"), "1");
  EXPECT_EQ(s.ZnajdzKlucz("wola warszawa"), "2");
}

TEST_F(Slownik, WartoscDokladnaIZapisOdczyt) {
  auto s = Zrob({{"PL", "POLSKA"}, {"DE", "NIEMCY &amp; CO"}});
  EXPECT_EQ(s.ZnajdzWartosc("DE"), "NIEMCY & CO");
  EXPECT_EQ(s.ZnajdzWartosc("de"), "");
  EXPECT_EQ(s.ZnajdzWartosc(" DE"), "");
  fs::path kopia = plik_;
  kopia += ".kopia";
  ASSERT_TRUE(s.Zapisz(kopia));
  EDeklaracjaSlownik wczytany(kopia);
  ASSERT_EQ(wczytany.Krotki().size(), 2u);
  EXPECT_EQ(wczytany.Krotki()[1].cKlucz, "DE");
  EXPECT_EQ(wczytany.Krotki()[1].cWartosc, "NIEMCY & CO");
  fs::remove(kopia);
  // An empty dictionary leaves the file alone.
  EDeklaracjaSlownik pusty("/nie/ma/pliku.xml");
  EXPECT_TRUE(pusty.Krotki().empty());
  EXPECT_EQ(pusty.ZnajdzKlucz("x"), "");
  std::ofstream(kopia) << "stare";
  EXPECT_TRUE(pusty.Zapisz(kopia));
  std::ifstream we(kopia);
  std::string tresc;
  we >> tresc;
  EXPECT_EQ(tresc, "stare");
  fs::remove(kopia);
}

TEST_F(Slownik, WalutyZeSchematuUrzedowego) {
  EDeklaracjaSlownik waluty(fs::path(QV_SHARED_XSD) / "KodyWalut_v2-0E.xsd");
  EXPECT_GT(waluty.Krotki().size(), 100u);
  EXPECT_EQ(waluty.ZnajdzKlucz("euro"), "EUR");
  EXPECT_FALSE(waluty.ZnajdzWartosc("PLN").empty());
}

}  // namespace
}  // namespace qv::test
