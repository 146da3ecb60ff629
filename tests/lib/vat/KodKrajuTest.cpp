// Country codes and names, the repository of table KRAJ, and countries in address text.

#include <gtest/gtest.h>

#include "lib/basics/PoleFormularza.h"
#include "lib/vat/KodKraju.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Wartosc;

// Checks that country codes, names and address text resolve against a fixed list in KodKraju and
// the records of table KRAJ. The records are held in KodKraju::aKraj(), an optional vector shared
// by the calls: when it is unset or empty, the next look-up reads the table, otherwise its content
// is used as it stands. Tests therefore either let the four-row table load or assign records of
// their own first. The fixture resets the public state before and after each test.
class KodKrajuTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    ZbudujTabele(katalog_ / "KRAJ.dbf", {C("ALPHA3", 3), C("KRAJ", 2), C("NAZWA", 40), C("EN", 40)},
                 {{Wartosc("DEU"), Wartosc("DE"), Wartosc("Niemcy"), Wartosc("Germany")},
                  {Wartosc("POL"), Wartosc("PL"), Wartosc("Polska"), Wartosc("Poland")},
                  {Wartosc("NOR"), Wartosc("NO"), Wartosc("Norwegia"), Wartosc("Norway")},
                  {Wartosc("NLD"), Wartosc("NL"), Wartosc("Holandia"), Wartosc("Netherlands")}});
  }
  void TearDown() override {
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // Both codes are blank, so only the names can match, and the names carry no padding, unlike
  // those read from the 40-character fields.
  void trzyRekordy() {
    KodKraju::aKraj() = std::vector<KrajRekord>{
        {"", "", "Niemcy", "Germany"}, {"", "", "Polska", "Poland"}, {"", "", "Holandia", "Netherlands"}};
  }
};

TEST_F(KodKrajuTest, KodZNazwy) {
  EXPECT_EQ("DE", KodKraju::kod("DE"));
  // A known code comes back exactly as typed, while a name is matched without regard to case or
  // outer blanks.
  EXPECT_EQ("de", KodKraju::kod("de"));
  EXPECT_EQ("DE", KodKraju::kod("Niemcy"));
  EXPECT_EQ("DE", KodKraju::kod(" niemcy "));
  for (const char* n : {"Republika Czeska", "Czechy"}) EXPECT_EQ("CZ", KodKraju::kod(n));
  for (const char* n : {"Holandia", "Holandia (Niderlandy)", "Niderlandy"}) EXPECT_EQ("NL", KodKraju::kod(n));
  // Poland's row of the list has two blanks: the repository decides.
  EXPECT_EQ("PL", KodKraju::kod("Polska"));
  EXPECT_EQ("NO", KodKraju::kod("norway"));
  EXPECT_EQ("NO", KodKraju::kod("NOR"));
  // No match gives two blanks, not an empty string, so a caller testing only for emptiness would
  // miss it.
  EXPECT_EQ("  ", KodKraju::kod("Atlantyda"));
  // Two matching records: the later one decides.
  KodKraju::aKraj() = std::vector<KrajRekord>{{"", "AA", "Polska", ""}, {"", "BB", "", "Polska"}};
  EXPECT_EQ("BB", KodKraju::kod("Polska"));
}

TEST_F(KodKrajuTest, PustaTabelaCzytanaZaKazdymRazem) {
  std::filesystem::remove(katalog_ / "KRAJ.dbf");
  ZbudujTabele(katalog_ / "KRAJ.dbf", {C("ALPHA3", 3), C("KRAJ", 2), C("NAZWA", 40), C("EN", 40)}, {});
  EXPECT_EQ("  ", KodKraju::kod("Polska"));
  std::filesystem::remove(katalog_ / "KRAJ.dbf");
  ZbudujTabele(katalog_ / "KRAJ.dbf", {C("ALPHA3", 3), C("KRAJ", 2), C("NAZWA", 40), C("EN", 40)},
               {{Wartosc("POL"), Wartosc("PL"), Wartosc("Polska"), Wartosc("Poland")}});
  // An empty load must not count as loaded: nothing resets the repository after the first look-up,
  // yet the row added since is found.
  EXPECT_EQ("PL", KodKraju::kod("Polska"));
}

TEST_F(KodKrajuTest, UniaEuropejska) {
  for (const char* t : {"DE", "de", "EL", "Niemcy", "\"DE\""}) EXPECT_TRUE(KodKraju::uniaEuropejska(t)) << t;
  // Poland itself answers false, by code and by name, and Greece is known only as EL, so GR fails
  // too.
  for (const char* t : {"PL", "Polska", "GB", "GR", "", "  "}) EXPECT_FALSE(KodKraju::uniaEuropejska(t)) << t;
}

TEST_F(KodKrajuTest, NazwyIMiejscowniki) {
  EXPECT_EQ("Grecja", KodKraju::kraj("EL"));
  EXPECT_EQ("", KodKraju::kraj("GR"));
  EXPECT_EQ("", KodKraju::kraj("  "));
  // The preposition belongs to the result and varies by country; kraju below gives the same case
  // of the name without it.
  EXPECT_EQ("na Cyprze", KodKraju::wKraju("CY"));
  EXPECT_EQ("w Niemczech", KodKraju::wKraju("de"));
  EXPECT_EQ("w Włoszech", KodKraju::wKraju("IT"));
  EXPECT_EQ("Węgrzech", KodKraju::kraju("HU"));
  for (const char* k : {"GR", ""}) {
    EXPECT_EQ("", KodKraju::wKraju(k));
    EXPECT_EQ("", KodKraju::kraju(k));
  }
  auto kody = KodKraju::pobierz();
  // The count includes the leading blank entry, so there are 28 real codes. The assertion stops
  // the test before front() and back() could touch an empty vector.
  ASSERT_EQ(29u, kody.size());
  EXPECT_EQ("  ", kody.front());
  EXPECT_EQ("SI", kody.back());

  // Stands in for a form field: it keeps the added entries in order and the last value set, so
  // both can be compared afterwards.
  struct Pole : PoleFormularza {
    void addItem(const std::string& t) override { wpisy.push_back(t); }
    void ustawDana(const Wartosc& w) override { wartosc = w; }
    Wartosc pobierzDana() const override { return wartosc; }
    void enable() override {}
    void disable() override {}
    std::vector<std::string> wpisy;
    Wartosc wartosc;
  } pole;
  KodKraju::dodajDoPolaZwijanego(pole);
  EXPECT_EQ(kody, pole.wpisy);
  EXPECT_EQ(Wartosc(1), pole.wartosc);
}

TEST_F(KodKrajuTest, NormalizacjaIPolska) {
  EXPECT_EQ("Polska", KodKraju::NormalizujNazweKraju("poland"));
  EXPECT_EQ("Republika Czeska", KodKraju::NormalizujNazweKraju("Czechy"));
  EXPECT_EQ("Holandia", KodKraju::NormalizujNazweKraju("Niderlandy"));
  // Names come back as the table stores them.
  EXPECT_EQ(qv::FILL("Niemcy", 40), KodKraju::NormalizujNazweKraju("germany"));
  // An unknown name is not rejected but comes back trimmed and in upper case.
  EXPECT_EQ("ATLANTYDA", KodKraju::NormalizujNazweKraju(" atlantyda "));
  EXPECT_EQ("", KodKraju::NormalizujNazweKraju("  "));
  // A blank country counts as Poland.
  EXPECT_TRUE(KodKraju::toPolska(""));
  EXPECT_TRUE(KodKraju::toPolska("PL"));
  EXPECT_TRUE(KodKraju::toPolska("Poland"));
  EXPECT_FALSE(KodKraju::toPolska("Niemcy"));

  EXPECT_EQ(qv::FILL("Niemcy", 40), KodKraju::Alpha3Nazwa("DEU"));
  EXPECT_EQ("Polska", KodKraju::Alpha3Nazwa("POL"));
  // The three-letter code is matched in upper case only; an unmatched one comes back as text of
  // width three, so XY gains a blank.
  EXPECT_EQ("pol", KodKraju::Alpha3Nazwa("pol"));
  EXPECT_EQ("XY ", KodKraju::Alpha3Nazwa("XY"));
  EXPECT_EQ("", KodKraju::Alpha3Nazwa(""));
  // With the records emptied and the table gone, POL can only be answered without the repository.
  KodKraju::aKraj() = std::vector<KrajRekord>{};
  std::filesystem::remove(katalog_ / "KRAJ.dbf");
  EXPECT_EQ("Polska", KodKraju::Alpha3Nazwa("POL"));

  EXPECT_EQ("PT", KodKraju::prawdziwyKodKraju("XA"));
  EXPECT_EQ("PT", KodKraju::prawdziwyKodKraju("XM"));
  EXPECT_EQ("EL", KodKraju::prawdziwyKodKraju("XG"));
  EXPECT_EQ("xa", KodKraju::prawdziwyKodKraju("xa"));
  EXPECT_EQ("DE", KodKraju::prawdziwyKodKraju("DE"));
  // This goes the opposite way to prawdziwyKodKraju, which yields EL for XG. Both replace
  // upper-case codes only.
  EXPECT_EQ("GR", KodKraju::kodKrajuDlaPIT("EL"));
  EXPECT_EQ("el", KodKraju::kodKrajuDlaPIT("el"));
  EXPECT_EQ("GR", KodKraju::kodKrajuDlaPIT("GR"));
}

TEST_F(KodKrajuTest, KrajWAdresie) {
  trzyRekordy();
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ((P{"Mała 43", "Polska"}), KodKraju::parsujKraj("Mała 43,Polska"));
  EXPECT_EQ((P{"mała 43", "Polska"}), KodKraju::parsujKraj("  mała 43 polska  "));
  EXPECT_EQ((P{"", "Polska"}), KodKraju::parsujKraj("Poland"));
  EXPECT_EQ((P{"Klaine 43", "Republika Czeska"}), KodKraju::parsujKraj("Klaine 43, Czechy"));
  EXPECT_EQ((P{"Klaine 43", "Holandia"}), KodKraju::parsujKraj("Klaine 43 Holandia (Niderlandy)"));
  // parsujKraj cuts off a country only at the end of the text; here it stands first, so the
  // address stays whole.
  EXPECT_EQ((P{"Polska 12", ""}), KodKraju::parsujKraj("Polska 12"));

  EXPECT_EQ("Polska", KodKraju::znajdzKraj("ul. Długa, POLSKA"));
  // znajdzKraj, by contrast, matches anywhere, even inside a word: Opolska contains polska.
  EXPECT_EQ("Polska", KodKraju::znajdzKraj("Opolska 5"));
  EXPECT_EQ("Niemcy", KodKraju::znajdzKraj("Polska i Niemcy"));
  // Niemcy wins in either text order, so position in the address does not decide; its record comes
  // before Polska in trzyRekordy.
  EXPECT_EQ("Niemcy", KodKraju::znajdzKraj("Niemcy, Polska"));
  EXPECT_EQ("", KodKraju::znajdzKraj("Mała 43"));
  KodKraju::aKraj() = std::vector<KrajRekord>{{"", "", "Węgry", "Hungary"}};
  // Polish letters are matched without their marks, and the name returned is spelled as in the
  // record.
  EXPECT_EQ("Węgry", KodKraju::znajdzKraj("Budapeszt, WEGRY"));

  // The self-test leaves the repository unloaded, so the next use reads KRAJ again.
  KodKrajuXUnit t;
  for (const auto& w : t.uruchomWszystkie()) {
    std::string bledy;
    for (const auto& b : w.bledy) bledy += b + "; ";
    EXPECT_TRUE(w.zaliczony) << w.metoda << " " << bledy;
  }
  EXPECT_FALSE(KodKraju::aKraj().has_value());
  EXPECT_EQ("DE", KodKraju::kod("Germany"));
  // The optional may be dereferenced only because the kod call just above has loaded the table's
  // four rows.
  EXPECT_EQ(4u, KodKraju::aKraj()->size());
}

}  // namespace
}  // namespace vivevodo
