// The desktop's recently-used list: set files are added and refreshed inside the shared
// document, other programs' entries stay, and a list this code cannot read is left alone.
#include "forms/set/OstatnieXbel.h"
#include "platform/settings/SkojarzeniePlikow.h"
#include "tests/forms/serializator/SerializatorFixture.h"

namespace qv::test {
namespace {

using OstatnieTest = SerializatorTest;

TEST_F(OstatnieTest, DodajeIOdswiezaWpisyNieruszajacCudzych) {
  ASSERT_EQ(PlikOstatnichXbel(), katalog / "xdg" / "recently-used.xbel");
  const std::string cudzy =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\" "
      "xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
      "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <bookmark href=\"file:///home/x/list.odt\" added=\"2024-01-01T00:00:00Z\" modified=\"2024-01-01T00:00:00Z\" "
      "visited=\"2024-01-01T00:00:00Z\"><info><metadata owner=\"http://freedesktop.org\"><mime:mime-type "
      "type=\"application/vnd.oasis.opendocument.text\"/><bookmark:applications><bookmark:application "
      "name=\"Pisarz\" exec=\"&apos;pisarz %u&apos;\" modified=\"2024-01-01T00:00:00Z\" "
      "count=\"3\"/></bookmark:applications></metadata></info></bookmark>\n</xbel>\n";
  Zapisz(PlikOstatnichXbel(), cudzy);

  const std::string a = (katalog / "Zestaw & <rodzina> ł.pit").string();
  const std::string b = (katalog / "b.pit").string();
  ASSERT_TRUE(DodajDoOstatnichXbel(a));
  ASSERT_TRUE(DodajDoOstatnichXbel(b));
  ASSERT_TRUE(DodajDoOstatnichXbel(a));
  EXPECT_EQ(OstatnieXbel(), (std::vector<std::string>{a, b}));
  const std::string tekst = Czytaj(PlikOstatnichXbel());
  EXPECT_NE(tekst.find("file:///home/x/list.odt"), std::string::npos);
  EXPECT_NE(tekst.find("name=\"Pisarz\""), std::string::npos);
  EXPECT_NE(tekst.find("%20%26%20%3Crodzina%3E%20%C5%82.pit"), std::string::npos);
  EXPECT_NE(tekst.find("count=\"2\""), std::string::npos);
  // The entries carry the type the program registers with the desktop (the association's
  // package and desktop entry), not another one the desktop knows no program for.
  const std::string typ = "type=\"" + SkojarzeniePlikow{}.typMime + "\"";
  EXPECT_EQ(typ, "type=\"application/x-yearender2025-pit\"");
  EXPECT_NE(tekst.find(typ), std::string::npos);
  EXPECT_EQ(tekst.find("x-yearender-pit"), std::string::npos);

  // An entry an earlier build wrote with its old type is brought to the registered one when the
  // set is used again.
  std::string dawny = tekst;
  for (std::size_t i; (i = dawny.find("x-yearender2025-pit")) != std::string::npos;)
    dawny.replace(i, 19, "x-yearender-pit");
  Zapisz(PlikOstatnichXbel(), dawny);
  ASSERT_TRUE(DodajDoOstatnichXbel(b));
  const std::string odswiezony = Czytaj(PlikOstatnichXbel());
  EXPECT_EQ(odswiezony.find("x-yearender-pit"), std::string::npos) << odswiezony;
  EXPECT_EQ(OstatnieXbel(), (std::vector<std::string>{a, b}));
}

TEST_F(OstatnieTest, NowaListaINieczytelnaLista) {
  fs::remove_all(katalog / "xdg");
  ::setenv("XDG_DATA_HOME", (katalog / "xdg" / "glebiej").c_str(), 1);
  EXPECT_TRUE(OstatnieXbel().empty());
  ASSERT_TRUE(DodajDoOstatnichXbel((katalog / "c.pit").string()));
  EXPECT_EQ(OstatnieXbel(), (std::vector<std::string>{(katalog / "c.pit").string()}));

  for (const std::string& zly : {std::string("<xbel><bookmark"), std::string("<inny/>"),
                                 std::string("<!DOCTYPE xbel [<!ENTITY e \"x\">]><xbel/>")}) {
    Zapisz(PlikOstatnichXbel(), zly);
    std::string blad;
    EXPECT_FALSE(DodajDoOstatnichXbel((katalog / "d.pit").string(), &blad));
    EXPECT_FALSE(blad.empty());
    EXPECT_EQ(Czytaj(PlikOstatnichXbel()), zly);
    EXPECT_TRUE(OstatnieXbel().empty());
  }
}

// Lists other programs wrote oddly, kept as the seeds of the list's fuzz harness (which records
// the same set): a namespace prefix that is no name ("a:b") or that an inner element binds to
// another namespace is not used for the program's new elements, which declare their own, so
// that the list stays well-formed and the program finds its own entry; a count at the largest
// an int holds stays there, one that is no number starts again.
TEST_F(OstatnieTest, CudzeDziwneListyRozszerzanePoprawnie) {
  const std::string zestaw = "/tmp/qv_fuzz_xbel/zestaw.pit";
  struct P {
    const char* plik;
    const char* licznik;  // the count of the program's entry after the use
  };
  for (const auto& [plik, licznik] : {P{"przedrostek-niepoprawny.xbel", "1"}, P{"przedrostek-zasloniety.xbel", "1"},
                                      P{"licznik-najwiekszy.xbel", "2147483647"}, P{"licznik-bledny.xbel", "1"},
                                      P{"cudza-lista.xbel", "1"}}) {
    SCOPED_TRACE(plik);
    const std::string przed = Czytaj(fs::path(QV_KORPUS_XBEL) / plik);
    ASSERT_FALSE(przed.empty());
    Zapisz(PlikOstatnichXbel(), przed);
    std::string blad;
    ASSERT_TRUE(DodajDoOstatnichXbel(zestaw, &blad)) << blad;
    EXPECT_EQ(OstatnieXbel(), std::vector<std::string>{zestaw});
    const std::string po = Czytaj(PlikOstatnichXbel());
    EXPECT_EQ(po.find("a:b:"), std::string::npos) << po;
    EXPECT_NE(po.find("count=\"" + std::string(licznik) + "\""), std::string::npos) << po;
    // Other programs' entries stay.
    if (przed.find("list.odt") != std::string::npos) {
      EXPECT_NE(po.find("file:///home/x/list.odt"), std::string::npos);
    }
    // Used again, the same entry is refreshed.
    ASSERT_TRUE(DodajDoOstatnichXbel(zestaw, &blad)) << blad;
    EXPECT_EQ(OstatnieXbel(), std::vector<std::string>{zestaw});
  }
}

}  // namespace
}  // namespace qv::test
