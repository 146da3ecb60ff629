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

// A name gives a code only when it is, normalised, the name of entries of that one code; what
// only comes near gives none, with the entries it came near.
TEST_F(Slownik, KodTylkoZCalejNazwy) {
  auto s = Zrob({{"1", "ALFA BETA"}, {"2", "ALFA BETA GAMMA"}, {"3", "ALFA"}, {"4", "DELTA-EPSILON (ZETA)"}});
  struct {
    const char* tekst;
    const char* kod;
  } przypadki[] = {
      {"alfa", "3"}, {"gamma alfa beta", "2"}, {"Gamma,  ALFA -  beta.", "2"}, {"delta epsilon zeta", "4"},
      {"Delta-Epsilon (Zeta)", "4"}, {"alfa beta delta", ""}, {"beta", ""}, {"gamma", ""}, {"delta", ""},
      {"", ""}, {"   ", ""}, {"...", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(s.ZnajdzKlucz(p.tekst), p.kod) << p.tekst;

  const WynikNazwy nadmiar = s.Szukaj("alfa beta delta");
  EXPECT_EQ(nadmiar.rodzaj, WynikNazwy::Rodzaj::Czesciowa);
  EXPECT_EQ(nadmiar.aKandydaci, (std::vector<std::string>{"ALFA BETA (1)", "ALFA (3)"}));
  const WynikNazwy niepelna = s.Szukaj("Beta");
  EXPECT_EQ(niepelna.aKandydaci, (std::vector<std::string>{"ALFA BETA (1)", "ALFA BETA GAMMA (2)"}));
  EXPECT_EQ(niepelna.Opis(), "to nie jest pełna nazwa ze słownika; podobne pozycje: ALFA BETA (1), ALFA BETA GAMMA (2)");
  EXPECT_EQ(s.Szukaj("gamma").Opis(), "to nie jest pełna nazwa ze słownika; podobna pozycja: ALFA BETA GAMMA (2)");
  EXPECT_EQ(s.Szukaj("omega").rodzaj, WynikNazwy::Rodzaj::Nieznana);
  EXPECT_EQ(s.Szukaj("omega").Opis(), "");
  EXPECT_EQ(s.Szukaj(" ").rodzaj, WynikNazwy::Rodzaj::Pusta);

  // Two codes under one name: neither.
  auto dwa = Zrob({{"7", "ALFA"}, {"8", "Alfa"}, {"9", "BETA"}, {"9", "beta"}});
  const WynikNazwy w = dwa.Szukaj("alfa");
  EXPECT_EQ(w.rodzaj, WynikNazwy::Rodzaj::Niejednoznaczna);
  EXPECT_EQ(w.kod, "");
  EXPECT_EQ(w.aKandydaci, (std::vector<std::string>{"ALFA (7)", "Alfa (8)"}));
  EXPECT_EQ(w.Opis(), "ta nazwa pasuje do kilku pozycji słownika: ALFA (7), Alfa (8)");
  EXPECT_EQ(dwa.ZnajdzKlucz("BETA"), "9");

  // Too many to name: only how many.
  std::vector<std::pair<std::string, std::string>> wiele;
  for (int i = 0; i < 20; ++i) wiele.push_back({std::to_string(i), "ALFA " + std::to_string(i)});
  const WynikNazwy duzo = Zrob(wiele).Szukaj("Alfa");
  EXPECT_EQ(duzo.nKandydatow, 20u);
  EXPECT_TRUE(duzo.aKandydaci.empty());
  EXPECT_EQ(duzo.Opis(), "to nie jest pełna nazwa ze słownika; podobnych pozycji jest 20");
}

TEST_F(Slownik, ListaPomijanychSlowIOdmiany) {
  std::vector<std::string> pomijaj{" w ", " we ", "Urząd", "Skarbowy", "-"};
  auto s = Zrob({{"1", "Urząd Skarbowy w Nowym Mieście"}, {"2", "Warszawa-Wola"}, {"3", "w Ząbkach"},
                 {"1207", "PIERWSZY URZĄD SKARBOWY KRAKÓW"}, {"1210", "URZĄD SKARBOWY KRAKÓW-PODGÓRZE"},
                 {"1271", "MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE"}},
                pomijaj);
  EXPECT_EQ(s.Krotki()[0].aWartosci, (std::vector<std::string>{"NOWYM", "MIEŚCIE"}));
  EXPECT_EQ(s.Krotki()[1].aWartosci, (std::vector<std::string>{"WARSZAWA", "WOLA"}));
  EXPECT_EQ(s.Krotki()[2].aWartosci, (std::vector<std::string>{"ZĄBKACH"}));
  EXPECT_EQ(s.ZnajdzKlucz("US Nowe Miasto"), "");
  EXPECT_EQ(s.ZnajdzKlucz("urząd skarbowy w nowym mieście"), "1");
  EXPECT_EQ(s.ZnajdzKlucz("wola warszawa"), "2");
  // The locative counts as its base only where the file says so.
  EXPECT_EQ(s.ZnajdzKlucz("Urząd Skarbowy w Krakowie Podgórze"), "");
  std::ofstream(plik_) << "<Slownik><Odmiana podstawa=\"KRAKÓW\">KRAKOWIE</Odmiana>"
                          "<Odmiana podstawa=\"PODGÓRZE\">PODGÓRZU</Odmiana>"
                          "<Odmiana podstawa=\"NOWE MIASTO\">NOWYM MIEŚCIE</Odmiana></Slownik>";
  ASSERT_TRUE(s.DodajNazwy(plik_));
  for (const char* t : {"Urząd Skarbowy w Krakowie Podgórze", "Urząd Skarbowy w Krakowie-Podgórzu",
                        "URZĄD SKARBOWY KRAKÓW-PODGÓRZE", "urząd skarbowy kraków podgórze"})
    EXPECT_EQ(s.ZnajdzKlucz(t), "1210") << t;
  EXPECT_EQ(s.ZnajdzKlucz("Pierwszy Urząd Skarbowy w Krakowie"), "1207");
  EXPECT_EQ(s.ZnajdzKlucz("Małopolski Urząd Skarbowy w Krakowie"), "1271");
  EXPECT_EQ(s.ZnajdzKlucz("Urząd Skarbowy w Nowym Mieście"), "1");
  EXPECT_EQ(s.Krotki()[0].aWartosci, (std::vector<std::string>{"NOWE", "MIASTO"}));
  const WynikNazwy krakow = s.Szukaj("KRAKÓW");
  EXPECT_EQ(krakow.kod, "");
  EXPECT_EQ(krakow.aKandydaci, (std::vector<std::string>{"PIERWSZY URZĄD SKARBOWY KRAKÓW (1207)",
                                                         "URZĄD SKARBOWY KRAKÓW-PODGÓRZE (1210)",
                                                         "MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE (1271)"}));
}

// Usual names find their code but are no entries: the code's name stays the dictionary's.
TEST_F(Slownik, NazwyPotoczneObokSlownika) {
  auto s = Zrob({{"US", "STANY ZJEDNOCZONE AMERYKI"}, {"GB", "WIELKA BRYTANIA"}, {"IE", "IRLANDIA"}});
  std::ofstream(plik_) << "<Slownik><Wartosc klucz=\"US\">USA</Wartosc><Wartosc klucz=\"GB\">Anglia</Wartosc></Slownik>";
  ASSERT_TRUE(s.DodajNazwy(plik_));
  s.DodajNazwe("GB", "United Kingdom");
  EXPECT_EQ(s.ZnajdzKlucz("usa"), "US");
  EXPECT_EQ(s.ZnajdzKlucz("U.S.A."), "US");
  EXPECT_EQ(s.ZnajdzKlucz("ANGLIA"), "GB");
  EXPECT_EQ(s.ZnajdzKlucz("united kingdom"), "GB");
  EXPECT_EQ(s.Krotki().size(), 3u);
  EXPECT_EQ(s.NazwyPotoczne().size(), 3u);
  EXPECT_EQ(s.ZnajdzWartosc("GB"), "WIELKA BRYTANIA");
  // A usual name that another code already has makes that name no one's.
  s.DodajNazwe("IE", "Anglia");
  EXPECT_EQ(s.Szukaj("Anglia").rodzaj, WynikNazwy::Rodzaj::Niejednoznaczna);
  EXPECT_FALSE(s.DodajNazwy("/nie/ma/pliku.xml"));
}

// A text longer than every name is refused before it is read.
TEST_F(Slownik, NazwaDluzszaNizKazdaOdrzucona) {
  auto s = Zrob({{"1", "ALFA BETA"}, {"2", "GAMMA"}});
  EXPECT_EQ(s.Szukaj("alfa beta gamma").rodzaj, WynikNazwy::Rodzaj::ZaDluga);
  EXPECT_EQ(s.Szukaj(std::string(1400000, 'a') + " beta").rodzaj, WynikNazwy::Rodzaj::ZaDluga);
  EXPECT_EQ(s.Szukaj("   alfa        beta   ").kod, "1");
  EXPECT_EQ(s.Szukaj("alfa beta gamma").Opis(), "nazwa jest dłuższa niż każda nazwa ze słownika");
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

// The compact copy the build writes beside a schema gives the schema's own entries, in order;
// a copy that no longer matches its schema (replaced by a newer one) is not read, nor is a
// damaged one.
TEST_F(Slownik, KopiaKodowTakaJakSchemat) {
  const fs::path folder = fs::temp_directory_path() / ("qv_kody_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path xsd = folder / "KodyKrajow_v13-0E.xsd";
  fs::copy_file(fs::path(QV_SHARED_XSD) / xsd.filename(), xsd, fs::copy_options::overwrite_existing);
  const EDeklaracjaSlownik zeSchematu(xsd);
  ASSERT_GT(zeSchematu.Krotki().size(), 200u);
  ASSERT_TRUE(zeSchematu.ZapiszKody(xsd));
  const auto wpisy = [](const EDeklaracjaSlownik& s) {
    std::vector<std::pair<std::string, std::string>> w;
    for (const auto& k : s.Krotki()) w.emplace_back(k.cKlucz, k.cWartosc);
    return w;
  };
  // A copy that says otherwise shows which file was read.
  const auto podmien = [&](const std::string& wpis) {
    std::ifstream we(EDeklaracjaSlownik::PlikKodow(xsd));
    std::string naglowek;
    std::getline(we, naglowek);
    we.close();
    std::ofstream(EDeklaracjaSlownik::PlikKodow(xsd), std::ios::trunc) << naglowek << "\n" << wpis;
  };
  EXPECT_EQ(wpisy(EDeklaracjaSlownik(xsd)), wpisy(zeSchematu));
  podmien("XX\tAtlantyda\tATLANTYDA\n");
  EXPECT_EQ(EDeklaracjaSlownik(xsd).ZnajdzKlucz("atlantyda"), "XX");
  EXPECT_EQ(EDeklaracjaSlownik(xsd).ZnajdzWartosc("XX"), "Atlantyda");
  podmien("XX\tATLANTYDA\n");  // a field short: damaged
  EXPECT_EQ(wpisy(EDeklaracjaSlownik(xsd)), wpisy(zeSchematu));
  podmien("XX\tAtlantyda\tATLANTYDA\n");
  std::ofstream(xsd, std::ios::app) << "\n";  // the schema replaced since
  EXPECT_EQ(wpisy(EDeklaracjaSlownik(xsd)), wpisy(zeSchematu));
  fs::remove_all(folder);
}

// The compact copy the build writes beside a file of usual names gives its names and declined
// forms as the file does; a copy that no longer matches its file (edited since) or a damaged
// one is not read, and a file that holds more than names gets no copy at all.
TEST_F(Slownik, KopiaNazwTakaJakPlik) {
  const EDeklaracjaSlownik baza = Zrob({{"1", "KRAKÓW NOWA HUTA"}, {"2", "KRAKÓW"}});
  const fs::path kopia = EDeklaracjaSlownik::PlikKodow(plik_);
  std::ofstream(plik_, std::ios::trunc) << "<Slownik><Wartosc klucz=\"1\">Huta &amp; Okolice</Wartosc>"
                                           "<Odmiana podstawa=\"NOWA HUTA\">NOWEJ HUCIE</Odmiana>"
                                           "<Odmiana podstawa=\"KRAKÓW\">KRAKOWIE</Odmiana></Slownik>";
  const auto znalezione = [&] {
    EDeklaracjaSlownik s = baza;
    EXPECT_TRUE(s.DodajNazwy(plik_));
    std::vector<std::string> kody;
    for (const char* t : {"Krakowie Nowej Hucie", "krakowie", "HUTA & OKOLICE", "atlantyda"}) kody.push_back(s.ZnajdzKlucz(t));
    return kody;
  };
  const std::vector<std::string> zPliku{"1", "2", "1", ""};
  ASSERT_EQ(znalezione(), zPliku);
  ASSERT_TRUE(EDeklaracjaSlownik::ZapiszKopieNazw(plik_));
  EXPECT_EQ(znalezione(), zPliku);
  // A copy that says otherwise shows which was read.
  const auto podmien = [&](const std::string& wpisy) {
    std::ifstream we(kopia);
    std::string naglowek;
    std::getline(we, naglowek);
    we.close();
    std::ofstream(kopia, std::ios::trunc) << naglowek << "\n" << wpisy;
  };
  podmien("W\t2\tAtlantyda\tATLANTYDA\nO\tKRAKOWIE\tKRAKÓW\n");
  EXPECT_EQ(znalezione(), (std::vector<std::string>{"", "2", "", "2"}));
  for (const char* uszkodzona : {"W\t2\tAtlantyda\n",                    // a field short
                                 "W\t2\tAtlantyda\tATLANTYDA\tX\n",      // one too many
                                 "X\t2\tAtlantyda\tATLANTYDA\n",         // no such line
                                 "W\t2\tAtlantyda\tATLANTYDA",           // the last line unended
                                 "O\tKRAKOWIE\n"}) {
    podmien(uszkodzona);
    EXPECT_EQ(znalezione(), zPliku) << uszkodzona;
  }
  podmien("W\t2\tAtlantyda\tATLANTYDA\n");
  std::ofstream(plik_, std::ios::app) << "\n";  // the file edited since
  EXPECT_EQ(znalezione(), zPliku);
  // Entries of a schema are no usual names: such a file, or none, gets no copy.
  std::ofstream(plik_, std::ios::trunc)
      << "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:enumeration value=\"9\"><xsd:annotation>"
         "<xsd:documentation>DZIEWIĘĆ</xsd:documentation></xsd:annotation></xsd:enumeration></xsd:schema>";
  EXPECT_FALSE(EDeklaracjaSlownik::ZapiszKopieNazw(plik_));
  EXPECT_FALSE(fs::exists(kopia));
  EXPECT_FALSE(EDeklaracjaSlownik::ZapiszKopieNazw("/nie/ma/pliku.xml"));
  fs::remove(kopia);
}

}  // namespace
}  // namespace qv::test
