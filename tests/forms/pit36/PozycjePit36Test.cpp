// The PIT-36 data model: the shape of its positions and sub-fields, which the pages, the
// summing sheets and the set file rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "SrodowiskoPit36.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit37/oblicz/PozycjePit37.h"

using namespace qv;
using qv::test::Pit36Test;

namespace {

// Fields per page, counted over the page sub-fields of every position.
std::vector<int> PolaStron(const FormularzDane& fd) {
  std::vector<int> najwiecej(kStronPit36, 0);
  fd.DlaKazdegoPola([&](int, int, const FormularzDanePole& w) {
    if (w.nSumator == kPoleStrony && w.nStrona >= 1 && w.nStrona <= kStronPit36)
      najwiecej[static_cast<std::size_t>(w.nStrona - 1)] = std::max(najwiecej[static_cast<std::size_t>(w.nStrona - 1)], w.nPole);
  });
  return najwiecej;
}

TEST_F(Pit36Test, KsztaltPojedynczegoZeznania) {
  Zestaw(1);
  const FormularzDane& fd = Pit36();
  EXPECT_EQ(fd.LiczbaPozycji(), 558);
  EXPECT_EQ(PolaStron(fd), std::vector<int>(kPolNaStroniePit36.begin(), kPolNaStroniePit36.end()));
  // Page 4: the four sub-fields of 205 share field 51; 206 is field 52.
  EXPECT_EQ(fd.PoleLiczbaSub(205), 4);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(fd.Wpis(205, s)->nPole, 51);
  EXPECT_EQ(fd.Wpis(205, 2)->nSumator, 7);
  EXPECT_EQ(fd.Wpis(206)->nPole, 52);
  EXPECT_EQ(fd.Wpis(14)->nPole, 19);
  // Position 10: the purpose and the nine ORD-ZU lines, none on a page.
  EXPECT_EQ(fd.PoleLiczbaSub(10), 10);
  for (int s = 2; s <= 10; ++s) EXPECT_EQ(fd.Wpis(10, s)->nSumator, kTylkoDane);
  // 208 with ten sheet lines and three stored values; 209 only its page field and three.
  EXPECT_EQ(fd.PoleLiczbaSub(208), 14);
  EXPECT_EQ(fd.PoleLiczbaSub(209), 4);
  EXPECT_EQ(fd.Wpis(209, 2)->nSumator, kTylkoDane);
  EXPECT_EQ(fd.PoleLiczbaSub(294), 1);
  // 299: the sheet's three lines, then the four kept in the data only.
  EXPECT_EQ(fd.PoleLiczbaSub(299), 8);
  EXPECT_EQ(fd.Wpis(299, 3)->nPole, 3);
  for (int s = 5; s <= 8; ++s) EXPECT_EQ(fd.Wpis(299, s)->nSumator, kTylkoDane);
  // The spouse's income rows carry their sheet lines also here.
  EXPECT_EQ(fd.PoleLiczbaSub(139), 11);
  EXPECT_EQ(fd.Wpis(139, 2)->nSumator, 50);
  EXPECT_EQ(fd.Wpis(143, 11)->nPole, 50);
  // The 15th and 16th rows have sheets of their own; the income cells none.
  EXPECT_EQ(fd.Wpis(131, 2)->nSumator, 24);
  EXPECT_EQ(fd.Wpis(133, 2)->nSumator, 25);
  for (int p : {130, 132, 134, 192, 194, 196}) EXPECT_EQ(fd.PoleLiczbaSub(p), 1) << p;
  for (int p : {541, 542, 544, 558}) EXPECT_EQ(fd.PoleLiczbaSub(p), 0) << p;
  EXPECT_EQ(fd.Pole(77, 12), "");
  EXPECT_TRUE(fd.W(541).zero());
}

TEST_F(Pit36Test, KsztaltWspolnegoZeznania) {
  Zestaw(2);
  const FormularzDane& fd = Pit36();
  EXPECT_EQ(fd.PoleLiczbaSub(208), 14);
  EXPECT_EQ(fd.PoleLiczbaSub(209), 14);
  EXPECT_EQ(fd.Wpis(208, 3)->nPole, 3);
  EXPECT_EQ(fd.Wpis(209, 3)->nPole, 4);
  EXPECT_EQ(fd.Wpis(209, 12)->nSumator, kTylkoDane);
  EXPECT_EQ(fd.Wpis(211, 11)->nPole, 20);
  EXPECT_EQ(fd.Wpis(294, 2)->nPole, 2);
  EXPECT_EQ(fd.Wpis(300, 4)->nPole, 10);
  EXPECT_EQ(fd.PoleLiczbaSub(424), 13);
}

// The table of the two persons' positions, which the filing-mode change moves figures by,
// read against the official schema's own description of every position: the two of a pair
// describe one line, "Podatnik" and "Małżonek" apart (and the positions a line refers to,
// which are that person's own).
// The official PIT-36 schema's description of every position, by its number.
std::map<int, std::string> OpisyPit36() {
  std::ifstream we(std::string(QV_KATALOG_EDEKLARACJI) + "/PIT-36(32)_v1-0E.xsd", std::ios::binary);
  EXPECT_TRUE(we) << QV_KATALOG_EDEKLARACJI;
  const std::string xsd(std::istreambuf_iterator<char>(we), {});
  std::map<int, std::string> opis;
  const std::regex element(R"x(name="P_(\d+)")x");
  for (auto it = std::sregex_iterator(xsd.begin(), xsd.end(), element); it != std::sregex_iterator(); ++it) {
    const int p = std::stoi((*it)[1]);
    const std::size_t od = xsd.find("<xsd:documentation>", static_cast<std::size_t>(it->position()));
    const std::size_t doo = xsd.find("</xsd:documentation>", od);
    if (od != std::string::npos && doo != std::string::npos) opis.emplace(p, xsd.substr(od + 19, doo - od - 19));
  }
  return opis;
}

TEST(KolumnyOsobPit36, ParyZgodneZeSchematem) {
  std::map<int, std::string> opis = OpisyPit36();
  ASSERT_FALSE(opis.empty());
  const auto wspolny = [](std::string t, const char* kto) {
    const std::string k(kto);
    if (t.rfind(k, 0) == 0) t = t.substr(k.size());
    t = std::regex_replace(t, std::regex("^[ -]+"), "");
    t = std::regex_replace(t, std::regex("poz\\. [0-9]+"), "poz. #");
    return std::regex_replace(t, std::regex("podatnik|małżonek"), "osoba");
  };
  const auto kolumny = KolumnyOsobPit36();
  for (const auto& [podatnika, malzonka] : kolumny) {
    ASSERT_TRUE(opis.count(podatnika) && opis.count(malzonka)) << podatnika << " / " << malzonka;
    const std::string& a = opis[podatnika];
    const std::string& b = opis[malzonka];
    EXPECT_NE(a.rfind("Małżonek", 0), 0u) << podatnika << ": " << a;
    EXPECT_NE(b.rfind("Podatnik", 0), 0u) << malzonka << ": " << b;
    EXPECT_EQ(wspolny(a, "Podatnik"), wspolny(b, "Małżonek")) << podatnika << " / " << malzonka;
  }
}

// A spouse's PIT-37 brought into a joint PIT-36 moves line by line by PozycjePit37WPit36: each
// PIT-37 position is one of the taxpayer's (KolumnyOsobPit37), each PIT-36 position the
// taxpayer's of a pair of KolumnyOsobPit36 (so that it has the spouse's line to go to), and the
// official PIT-36 schema describes it as the PIT-37 form names the line. The tax authority's
// folder of schemas holds no PIT-37 schema; its lines are named here as the PIT-37 (31) form
// prints them: section D's reliefs and revenue kinds, and the income table's columns b to f
// ("Przychód", "Koszty uzyskania przychodów", "Dochód", "Strata", "Zaliczka pobrana przez
// płatnika"), the 50 % lines, the totals, the contributions and the PIT/O deductions.
TEST(PozycjePit37WPit36, LinieZgodneZeSchematemPit36) {
  std::map<int, std::string> opis = OpisyPit36();
  ASSERT_FALSE(opis.empty());
  std::map<int, std::string> linia37;
  const char* d[] = {"Ulga dla młodych", "Ulga na powrót", "Ulga dla rodzin 4+", "Ulga dla pracujących seniorów",
                     "stosunku pracy", "umów zlecenia", "praktyk absolwenckich", "zasiłku macierzyńskiego"};
  for (int i = 0; i < 8; ++i) linia37[34 + 2 * i] = d[i];
  const auto wiersz = [&](int od, std::initializer_list<const char*> kolumny) {
    for (const char* k : kolumny) linia37[od++] = k;
  };
  const char* przychod = "Przychód";
  const char* koszty = "Koszty uzyskania przychodów";
  const char* zaliczka = "Należna zaliczka";
  wiersz(52, {przychod, koszty, "Dochód", "Strata", zaliczka, "Przychód, do którego", "50%"});
  wiersz(59, {przychod, "Dochód", zaliczka});
  wiersz(62, {przychod, koszty, "Dochód", "Strata", zaliczka, "umów zlecenia", "przychodów wykazanych"});
  wiersz(69, {przychod, koszty, "Dochód", "Strata", zaliczka, "Przychód, do którego", "50%"});
  wiersz(76, {przychod, koszty, "Dochód", "Strata", zaliczka, "Przychód z praktyk", "Dochód z praktyk",
              "Przychód z zasiłku", "Dochód z zasiłku", przychod, koszty, "Dochód", zaliczka});
  linia37[126] = "Składki na ubezpieczenia społeczne";
  linia37[128] = "części B załącznika PIT/O";
  linia37[137] = "części C załącznika PIT/O";
  linia37[144] = "Składki na ubezpieczenia społeczne i zdrowotne";

  const auto kolumny36 = KolumnyOsobPit36();
  const auto kolumny37 = KolumnyOsobPit37();
  const auto tabela = PozycjePit37WPit36();
  EXPECT_EQ(tabela.size(), linia37.size());
  for (const auto& [p37, p36] : tabela) {
    ASSERT_TRUE(linia37.count(p37)) << p37;
    EXPECT_NE(std::find_if(kolumny37.begin(), kolumny37.end(), [p = p37](auto k) { return k.first == p; }), kolumny37.end())
        << p37;
    EXPECT_NE(std::find_if(kolumny36.begin(), kolumny36.end(), [p = p36](auto k) { return k.first == p; }), kolumny36.end())
        << p36;
    ASSERT_TRUE(opis.count(p36)) << p36;
    EXPECT_NE(opis[p36].find(linia37[p37]), std::string::npos) << p37 << " -> " << p36 << ": " << opis[p36];
    EXPECT_NE(opis[p36].rfind("Małżonek", 0), 0u) << p36 << ": " << opis[p36];
  }
}

}  // namespace
