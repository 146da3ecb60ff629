// The list of branches page 3 prints, held against the tax authority's dictionary (the numbers
// the schema accepts and branch 08's name) and against the dictionary table the build makes for
// the branch wizard (the units).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "edecl/EDeklaracjaSlownik.h"
#include "forms/attachments/pitds/oblicz/DzialyPitDS.h"
#include "platform/core/Tekst.h"
#include "platform/core/Wartosc.h"
#include "platform/tables/TabelaDBF.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Pads a single digit with a zero, so 5 gives "05" and 12 stays "12", the form the dictionary's
// keys have.
std::string Dwucyfrowy(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::map<std::string, std::string> DzialyWykazu() {
  std::map<std::string, std::string> m;
  // Only rows of the Dzial kind enter the map; if a number repeated, emplace would keep the first
  // text and drop the later one.
  for (const WierszWykazuDS& w : WykazDzialowPitDS())
    if (w.rodzaj == RodzajWierszaDS::Dzial) m.emplace(Dwucyfrowy(w.numer), std::string(w.tekst));
  return m;
}

TEST(DzialyPitDS, NumeryWykazuToNumerySlownikaUrzedu) {
  const EDeklaracjaSlownik slownik(fs::path(QV_KATALOG_EDEKLARACJI) / "KodyDzialowSpecjalnychProdukcjiRolnej_v2-0E.xsd");
  std::set<std::string> urzedu;
  for (const auto& k : slownik.Krotki()) urzedu.insert(k.cKlucz);
  ASSERT_EQ(urzedu.size(), 46u);
  const auto wykaz = DzialyWykazu();
  std::set<std::string> numery;
  for (const auto& [nr, nazwa] : wykaz) numery.insert(nr);
  EXPECT_EQ(numery, urzedu);
  // at() throws if "08" is absent, because the EXPECT above reports a mismatch without ending the
  // test.
  EXPECT_EQ(wykaz.at("08"), slownik.ZnajdzWartosc("08"));
  EXPECT_EQ(WykazDzialowPitDS().size(), 62u);

  for (const auto& nr : urzedu) EXPECT_TRUE(JestDzialemPitDS(nr)) << nr;
  // The number has to match as text: "5" and "005" are refused although "05" is on the list.
  for (const char* nr : {"09", "5", "005", "", "1a", "86", "00"}) EXPECT_FALSE(JestDzialemPitDS(nr)) << nr;
}

TEST(DzialyPitDS, JednostkiTabeliKreatoraToJednostkiWykazu) {
  auto t = TabelaDBF::otworz(fs::path(QV_KATALOG_SLOWNIKOW) / "ds.dbf");
  ASSERT_NE(t, nullptr);
  const int dzial = t->indeksPola("DZIAL"), jm = t->indeksPola("JM");
  ASSERT_EQ(t->liczbaRekordow(), 46);
  // Records count from 1, so the last one is liczbaRekordow() itself.
  for (int r = 1; r <= t->liczbaRekordow(); ++r) {
    const std::string nr(Obetnij(t->czytaj(r, dzial).jakoTekst()));
    const JednostkaDS j = JednostkaDzialuPitDS(std::stoi(nr));
    // The table keeps a unit as one string, the list as a base and an exponent; for branch 83,
    // whose exponent is "3", JM must therefore end in 3.
    EXPECT_EQ(std::string(Obetnij(t->czytaj(r, jm).jakoTekst())), std::string(j.podstawa) + std::string(j.wykladnik))
        << nr;
  }
  EXPECT_EQ(JednostkaDzialuPitDS(81).podstawa, "rodzina (-ny)");
  EXPECT_EQ(JednostkaDzialuPitDS(83).wykladnik, "3");
}

}  // namespace
}  // namespace qv
