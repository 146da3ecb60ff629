// The lump-sum register of a sole trader's company folder imported into the person's PIT-28,
// position by position: revenue by rate less the exemptions under their one shared limit,
// contributions, lump sums by month or quarter under the entry modes, bad debts and the loss,
// and the imports that import nothing saying so and leaving the set as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "KatalogFirmy.h"
#include "import/Importowanie.h"
#include "lib/basics/ZmienneHosta.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace qv::import {
namespace {

namespace fs = std::filesystem;
using testy::C;
using testy::D;
using testy::L;
using testy::N;
using Wiersz = std::map<std::string, Wartosc>;

Liczba K(const char* t) { return Liczba::z(t); }

Wiersz Przychod(int miesiac, int kolumna, const char* kwota, Wiersz dodatkowe = {}) {
  dodatkowe["ROK_KS"] = Wartosc(2025);
  dodatkowe["MIES_KS"] = Wartosc(miesiac);
  dodatkowe["K_" + std::to_string(kolumna)] = Wartosc(Liczba::z(kwota));
  return dodatkowe;
}

Wiersz ZlyDlug(int miesiac, const char* kwota) {
  return {{"ROK_KS", Wartosc(2025)}, {"MIES_KS", Wartosc(miesiac)}, {"KSIEGA", Wartosc(1)},
          {"BRUTTO", Wartosc(Liczba::z(kwota))}, {"ZLY_DLUG", Wartosc(true)}};
}

class ImportRyczaltuTest : public test::KatalogFirmy {
 protected:
  void SetUp() override {
    KatalogFirmy::SetUp();
    fs::create_directories(c / "Tabele");
    // The nine rate slots of the year: 17, 15, 14, 12.5, 12, 10, 8.5, 5.5 and 3 % (K_7..K_15).
    Stawki({"17", "15", "14", "12.5", "12", "10", "8.5", "5.5", "3"});
    FirmaTabela({});
    wspolnik_ = {{"NAZWISKO", Wartosc(" Nowak ")}, {"IMIE", Wartosc("Ewa")}, {"PESEL", Wartosc("70050312345")},
                {"URZADSKARB", Wartosc("URZĄD SKARBOWY W RADOMIU")}, {"DATAURODZE", Wartosc(Data::utworz(1970, 5, 3))},
                {"WOJEWODZTW", Wartosc("MAZOWIECKIE")}, {"MIEJSCOWOS", Wartosc("Radom")}, {"KOD", Wartosc("26-600")},
                {"ULICA", Wartosc("Żeromskiego")}, {"NRDOMU", Wartosc("5")}, {"KRAJ", Wartosc("Polska")},
                {"STRATA_LU", Wartosc(Liczba::z("1234.56"))}};
    Wiersz& w = wspolnik_;
    for (int m = 1; m <= 12; ++m) {
      w[Mm("UDZIAL", m)] = Wartosc(100);
      w[Mm("ZUS_SP", m)] = Wartosc(1000);
    }
    // Two exact rows, twice a row, no row, and a half that is not three times row 1.
    w["ZUS_ZD01"] = Wartosc(Liczba::z("230.83"));
    w["ZUS_ZD02"] = Wartosc(Liczba::z("461.66"));
    w["ZUS_ZD03"] = Wartosc(Liczba::z("100.00"));
    w["ZUS_ZD04"] = Wartosc(Liczba::z("503.91"));
    Wspolnicy({w});
    Dokumenty({
        Przychod(1, 7, "10000.00"),                                  // 17 %: lump sum 1700
        Przychod(2, 15, "20000.00"),                                 // 3 %: 600
        Przychod(3, 13, "5000.00", {{"NAJEM_TYP", Wartosc(1)}}),     // private rental 8.5 %: 425
        Przychod(4, 7, "100000.00", {{"ZW_ART21", Wartosc(152)}}),   // exempt
        Przychod(5, 8, "30000.00", {{"ZW_ART21", Wartosc(153)}}),    // exempt
        ZlyDlug(6, "500.00"), ZlyDlug(7, "-200.00"),
    });
    Zestaw(1);
    Utworz();
  }

  void Stawki(const std::vector<const char*>& s) {
    std::vector<OpisPola> pola = {N("ROK_KS", 4)};
    Wiersz w = {{"ROK_KS", Wartosc(2025)}};
    for (int i = 1; i <= 9; ++i) {
      pola.push_back(N("STAWKAR" + std::to_string(i), 5, 2));
      w["STAWKAR" + std::to_string(i)] = Wartosc(Liczba::z(s[i - 1]));
    }
    testy::Tabela(c / "Tabele" / "Rok.dbf", pola, {w});
    testy::Tabela(c / "ROK.dbf", pola, {w});
  }
  void FirmaTabela(Wiersz w, const fs::path& rok = "2025") {
    w.emplace("FORMA", Wartosc("F"));
    w.emplace("RYCZALT", Wartosc(true));
    fs::create_directories(c / rok);
    testy::Tabela(c / rok / "FIRMA.dbf",
                  {C("NAZWA", 40), C("NIP", 13), C("FORMA", 2), L("RYCZALT"), L("RYCZALT_N"), L("RYCZALT_K1"),
                   L("RYCZALT_K2"), L("RYCZALT_K3"), L("RYCZALT_K4")},
                  {w});
  }
  void Wspolnicy(const std::vector<Wiersz>& w) {
    std::vector<OpisPola> pola = {C("NAZWISKO", 30), C("IMIE", 30),     C("NIP", 13),        C("PESEL", 11),
                                         C("URZADSKARB", 60), D("DATAURODZE"), C("WOJEWODZTW", 30), C("POWIAT", 30),
                                         C("GMINA", 30),    C("ULICA", 30),    C("NRDOMU", 10),     C("NRLOKALU", 10),
                                         C("MIEJSCOWOS", 30), C("KOD", 6),     C("KRAJ", 30),       N("STRATA_LU", 12, 2)};
    for (int m = 1; m <= 12; ++m) {
      pola.push_back(N(Mm("UDZIAL", m), 6, 2));
      pola.push_back(N(Mm("ZUS_SP", m), 10, 2));
      pola.push_back(N(Mm("ZUS_ZD", m), 10, 2));
    }
    testy::Tabela(c / "2025" / "WSPOLNIK.dbf", pola, w);
  }
  void Dokumenty(const std::vector<Wiersz>& w) {
    auto pola = vivevodo::testy::polaDokumentu();
    pola.push_back(N("ZW_ART21", 3));
    testy::Tabela(c / "2025" / "DOKUMENT.dbf", pola, w);
  }

  std::optional<std::string> Importuj(ImportRyczaltu a = {}, int* nrZalacznika = nullptr,
                                      std::vector<std::string>* uwagi = nullptr) {
    Importowanie imp;
    imp.przygotujDlaKatalogu(c.string());
    if (!imp.wczytajDaneFirmy()) return "company not loaded";
    if (a.rekordWspolnika == 0) a.rekordWspolnika = 1;
    return imp.importujRyczaltWg(*z, a, nrZalacznika, uwagi);
  }

  Wiersz wspolnik_;

  // As written: the limits the form's last calculation set (here before any revenue) are not
  // the import's business.
  Liczba Wpisane(int p) { return Pit28().WNOgr(p); }

};

TEST_F(ImportRyczaltuTest, JednoosobowaFirmaPozycjaPoPozycji) {
  z->DaneOsobowe(1, DanaOsoby::Poczta) = "Radom";
  ASSERT_EQ(std::nullopt, Importuj());
  // Revenue 160000 at the rates (the rental apart); 152 takes the whole limit, 153 nothing.
  const std::map<int, const char*> oczekiwane = {
      {20, "1"},       {21, "85528"},    {22, "0"},        {23, "0"},     {34, "51199.50"}, {33, "13963.50"},
      {26, "9309"},    {28, "0"},        {46, "5000"},     {47, "0"},     {49, "0"},        {97, "1234.56"},
      {98, "12000"},   {105, "1296.39"}, {145, "500"},     {158, "200"},  {239, "1700"},    {240, "600"},
      {241, "425"},    {242, "0"},       {250, "0"},       {236, "2725"}, {267, "0"}};
  for (const auto& [p, w] : oczekiwane) EXPECT_EQ(Liczba::z(w), W(p)) << "position " << p;
  EXPECT_EQ("Nowak", z->DaneOsobowe(1, DanaOsoby::Nazwisko));
  EXPECT_EQ("", z->DaneOsobowe(1, DanaOsoby::NIP));
  EXPECT_EQ("1", z->DaneOsobowe(1, DanaOsoby::Identyfikator)) << "no NIP: the PESEL";
  EXPECT_EQ("03051970", z->DaneOsobowe(1, DanaOsoby::DataUrodzenia));
  EXPECT_EQ("Radom", z->DaneOsobowe(1, DanaOsoby::Poczta)) << "an item the partner table has not";
  EXPECT_EQ("Kowalska", z->DaneOsobowe(2, DanaOsoby::Nazwisko)) << "the spouse untouched";

  // Run again with "Nadpisz": nothing changes, the exemption included.
  const auto po = TrescZestawu();
  ASSERT_EQ(std::nullopt, Importuj());
  EXPECT_EQ(po, TrescZestawu());
}

// The partner table's office is free text: the office it names goes into the set under the
// dictionary's name; a text that names no one office stays, and the remarks name it with the
// offices it came near.
TEST_F(ImportRyczaltuTest, UrzadZTekstuProgramuKsiegowego) {
  std::vector<std::string> uwagi;
  ASSERT_EQ(std::nullopt, Importuj({}, nullptr, &uwagi));
  EXPECT_EQ("URZĄD SKARBOWY W RADOMIU", z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy));
  const auto uwaga = std::find_if(uwagi.begin(), uwagi.end(), [](const std::string& u) {
    return u.find("nie rozpoznano urzędu skarbowego \"URZĄD SKARBOWY W RADOMIU\"") != std::string::npos;
  });
  ASSERT_NE(uwaga, uwagi.end());
  for (const char* k : {"PIERWSZY URZĄD SKARBOWY W RADOMIU (1424)", "DRUGI URZĄD SKARBOWY W RADOMIU (1425)"})
    EXPECT_NE(uwaga->find(k), std::string::npos) << *uwaga;

  for (const auto& [tekst, urzad] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Urząd Skarbowy w Bolesławcu", "URZĄD SKARBOWY W BOLESŁAWCU"},
           {"URZĄD SKARBOWY W KRAKOWIE-PODGÓRZU", "URZĄD SKARBOWY KRAKÓW-PODGÓRZE"},
           {"", ""}}) {
    wspolnik_["URZADSKARB"] = Wartosc(tekst);
    Wspolnicy({wspolnik_});
    uwagi.clear();
    ASSERT_EQ(std::nullopt, Importuj({}, nullptr, &uwagi));
    EXPECT_EQ(urzad, z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy)) << tekst;
    for (const std::string& u : uwagi) EXPECT_EQ(u.find("urzędu skarbowego"), std::string::npos) << u;
  }
}

// What a position the import does not write already exempts uses up the one limit.
TEST_F(ImportRyczaltuTest, LimitZwolnienPomniejszonyOWpisane) {
  Wpisz(24, "1");
  Wpisz(25, "50000");
  ASSERT_EQ(std::nullopt, Importuj());
  EXPECT_EQ(K("35528"), W(21));
  EXPECT_EQ(K("50000"), W(25));
  // 160000 less 85528 exempted in all, spread by the rates' share.
  EXPECT_EQ(K("51199.50"), W(34));
}

TEST_F(ImportRyczaltuTest, TrybyWprowadzaniaIKwartaly) {
  FirmaTabela({{"RYCZALT_K1", Wartosc(true)}});
  FirmaTabela({{"RYCZALT", Wartosc(false)}}, "2024");  // the first lump-sum year: January's health left out
  for (int p : {98, 105, 239, 240, 241, 242, 245}) Wpisz(p, "10");

  ASSERT_EQ(std::nullopt, Importuj({.trybZaliczek = kPomin, .trybSkladek = kPomin}));
  for (int p : {98, 105, 239, 240, 241, 242, 245}) EXPECT_EQ(K("10"), Wpisane(p)) << p;
  EXPECT_EQ(K("50"), W(236)) << "what the positions hold, imported or not";
  EXPECT_EQ(K("1"), W(267));
  EXPECT_EQ(K("1234.56"), Wpisane(97));

  ASSERT_EQ(std::nullopt, Importuj({.trybZaliczek = kDodaj, .trybSkladek = kDodaj}));
  EXPECT_EQ(K("10"), W(239)) << "a quarter settled at once goes to its third month";
  EXPECT_EQ(K("10"), W(240));
  EXPECT_EQ(K("2735"), W(241));
  EXPECT_EQ(K("10"), W(242));
  EXPECT_EQ(K("12010"), Wpisane(98));
  // 923.32 + 199.99 + 1007.81, halved and rounded down, without January's.
  EXPECT_EQ(K("1075.56"), Wpisane(105));

  ASSERT_EQ(std::nullopt, Importuj({.tylkoNajemPrywatny = true}));
  EXPECT_EQ(K("0"), Wpisane(98)) << "private rental only: no contributions";
  EXPECT_EQ(K("0"), Wpisane(105));
  EXPECT_EQ(K("2725"), W(241));
  EXPECT_EQ(K("2745"), W(236)) << "239 and 240 keep what they held";
}

// An import that cannot import says why and leaves the set as it was.
TEST_F(ImportRyczaltuTest, NieudanyImportNicNieZmienia) {
  const auto przed = TrescZestawu();
  auto bezZmian = [&](std::optional<std::string> wynik, const std::string& poczatek) {
    ASSERT_TRUE(wynik) << poczatek;
    EXPECT_EQ(0u, wynik->rfind(poczatek, 0)) << *wynik;
    EXPECT_EQ(przed, TrescZestawu()) << poczatek;
  };
  bezZmian(Importuj({.rekordWspolnika = 2}), "W danych wspólników nie ma wybranego wspólnika.");
  bezZmian(Importuj({.rekordWspolnika = -1}), "W danych wspólników nie ma wybranego wspólnika.");
  bezZmian(Importuj({.kto = 1}), "W zestawieniu nie ma zeznania PIT-28 tej osoby.");
  fs::remove(c / "2025" / "WSPOLNIK.dbf");
  bezZmian(Importuj(), "Błąd otwierania pliku z danymi wspólników: brak tabeli WSPOLNIK w ");
  Stawki({"0", "0", "0", "0", "0", "0", "0", "0", "0"});
  bezZmian(Importuj(), "Firma nie ma ustawionych stawek ryczałtu na rok 2025.");
}

// PIT-28 is each spouse's own beside a joint return too: the spouse's import fills her PIT-28
// and leaves her husband's as it was; a joint set where she has none refuses it whole.
TEST_F(ImportRyczaltuTest, MalzonkaWeWspolnymZestawieDoSwojegoPit28) {
  NoweZestawienie();
  Zestaw(2, 0, 0, true);
  Utworz();
  const std::string jego = Pit28(1).Pole(21);
  ASSERT_EQ(std::nullopt, Importuj({.kto = 1}));
  EXPECT_EQ(Liczba::z("85528"), Pit28(2).W(21));
  EXPECT_EQ(jego, Pit28(1).Pole(21));
  EXPECT_EQ("Nowak", z->DaneOsobowe(2, DanaOsoby::Nazwisko));
  EXPECT_EQ("Kowalski", z->DaneOsobowe(1, DanaOsoby::Nazwisko));

  NoweZestawienie();
  Zestaw(2);
  Utworz();
  const auto przed = TrescZestawu();
  const auto wynik = Importuj({.kto = 1});
  ASSERT_TRUE(wynik);
  EXPECT_EQ(0u, wynik->rfind("W zestawieniu nie ma zeznania PIT-28 tej osoby.", 0)) << *wynik;
  EXPECT_EQ(przed, TrescZestawu());
}

// A partnership's partner with 50 % to June and 40 % afterwards: a PIT-28/B row for each share,
// the year's revenue of the partnership and the partner by rate in the row of the last period,
// the partner's lump sums of the periods into PIT-28 and no bad debts there.
TEST_F(ImportRyczaltuTest, WspolnikSpolkiWierszePit28B) {
  FirmaTabela({{"FORMA", Wartosc("SC")}, {"NAZWA", Wartosc("Nowak i Syn s.c.")}, {"NIP", Wartosc("7771234567")}});
  Wiersz w = {{"NAZWISKO", Wartosc("Nowak")}, {"IMIE", Wartosc("Ewa")}};
  for (int m = 1; m <= 12; ++m) w[Mm("UDZIAL", m)] = Wartosc(m <= 6 ? 50 : 40);
  Wspolnicy({w});
  int nr = 0;
  ASSERT_EQ(std::nullopt, Importuj({}, &nr));
  EXPECT_EQ(1, nr);
  ASSERT_EQ(1, z->nPit28Pit28B[1]);
  EXPECT_EQ(1, odswiezeniaDrzewa);
  FormularzDane& b = Pit28B(1);
  for (int r : {1, 2}) {
    EXPECT_EQ("Nowak i Syn s.c.", b.Pole(7, r));
    EXPECT_EQ("7771234567", b.Pole(8, r));
  }
  EXPECT_EQ("50.000000", b.Pole(9, 1));
  EXPECT_EQ("40.000000", b.Pole(9, 2));
  for (int p = 11; p <= 19; ++p) EXPECT_EQ(Liczba(), b.WNOgrSub(p, 1)) << p;
  const std::map<int, const char*> wiersz2 = {{11, "20000"}, {13, "5000"}, {18, "30000"}, {19, "110000"}, {12, "0"},
                                              {30, "10000"}, {32, "2500"}, {37, "15000"}, {38, "55000"}, {31, "0"}};
  for (const auto& [p, kwota] : wiersz2) EXPECT_EQ(K(kwota), b.WNOgrSub(p, 2)) << p;
  // 5000 at 17 %, 10000 at 3 % and 2500 at 8.5 %, in whole złoty; the exempt revenue bears none.
  const std::map<int, const char*> pit28 = {{239, "850"}, {240, "300"}, {241, "213"}, {242, "0"}, {236, "1363"},
                                            {145, "0"}, {158, "0"}, {26, "0"}, {34, "0"}};
  for (const auto& [p, kwota] : pit28) EXPECT_EQ(K(kwota), Wpisane(p)) << p;

  // Again: both rows are found by name, tax number and share; no copy is added.
  ASSERT_EQ(std::nullopt, Importuj({}, &nr));
  EXPECT_EQ(1, z->nPit28Pit28B[1]);
  EXPECT_EQ(K("55000"), b.WNOgrSub(38, 2));
}

TEST(OkresyRyczaltu, OkresIPoleMiesiaca) {
  const std::array<bool, 4> pierwszy = {true, false, false, false};
  for (auto [m, okres] : std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {4, 2}, {6, 4}, {12, 10}, {13, 11}})
    EXPECT_EQ(okres, EWIDENCJAPRZYCHODOWSUMYOKRESKSIEGOWY(pierwszy, m)) << m;
  EXPECT_EQ(7, EWIDENCJAPRZYCHODOWSUMYOKRESKSIEGOWY({}, 7));
  EXPECT_EQ(3, EWIDENCJAPRZYCHODOWSUMYOKRESKSIEGOWY({true, true, true, true}, 9));
  const std::vector<std::vector<int>> runs = {{1, 100}, {4, 200, 2}};
  EXPECT_EQ(202, POLEDLAMIESIACA(5, runs));
  EXPECT_EQ(100, POLEDLAMIESIACA(1, runs));
  EXPECT_EQ(0, POLEDLAMIESIACA(5, {}));
}

}  // namespace
}  // namespace qv::import
