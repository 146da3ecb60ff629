#include "app/WierszPolecen.h"

#include <gtest/gtest.h>

using namespace qv;
using A = std::vector<std::string>;

TEST(WierszPolecen, ArgumentyGoleIParaKatalogPlik) {
  struct P {
    A arg;
    std::string cFile;
    std::optional<std::string> katalog;
  };
  const P przypadki[] = {
      {{}, "", std::nullopt},
      {{"a.pit"}, "a.pit", std::nullopt},
      {{"/opt/qv/", "a.pit"}, "a.pit", "/opt/qv/"},
      // The pairing looks only at the count: a.pit becomes the folder, -d the set file.
      {{"a.pit", "-d"}, "-d", "a.pit"},
      // Of several bare arguments the last one not taken as a folder wins.
      {{"a.pit", "b.pit", "c.pit"}, "c.pit", "b.pit"},
      {{"a.pit", "b.pit", "c.pit", "d.pit"}, "d.pit", "c.pit"},
      // An unknown option is a bare argument; names are case-sensitive.
      {{"-x"}, "-x", std::nullopt},
      {{"-PDF", "b.pit", "-q"}, "-q", "b.pit"},
      {{"-d", "a.pit"}, "a.pit", std::nullopt},
  };
  for (const auto& p : przypadki) {
    auto w = CzytajWierszPolecen(p.arg);
    EXPECT_EQ(w.cFile, p.cFile) << ::testing::PrintToString(p.arg);
    EXPECT_EQ(w.katalogProgramu, p.katalog) << ::testing::PrintToString(p.arg);
  }
}

TEST(WierszPolecen, OpcjeZWartosciaBioraNastepnyArgumentCokolwiekTo) {
  auto w = CzytajWierszPolecen({"-f", "/dane/Firma", "-zquid", "Q1", "-zqwimie", "Jan", "-zqwnazwisko", "Nowak",
                                "-zqwnip", "-d", "-zqwpesel", "44051401359", "-pdf", "/tmp/x.pdf", "z.pit"});
  EXPECT_EQ(w.cKatalogZDanymiFirmy, "/dane/Firma");
  EXPECT_EQ(w.cZQUID, "Q1");
  EXPECT_EQ(w.cZQWspolnikImie, "Jan");
  EXPECT_EQ(w.cZQWspolnikNazwisko, "Nowak");
  EXPECT_EQ(w.cZQWspolnikNIP, "-d");  // consumed as the value
  // "-d" as the value of "-zqwnip" is still an argument "-d" of the command line.
  EXPECT_TRUE(w.diagnostyka);
  EXPECT_EQ(w.cZQWspolnikPESEL, "44051401359");
  EXPECT_EQ(w.cWydrukDoPDF, "/tmp/x.pdf");
  EXPECT_EQ(w.cFile, "z.pit");

  // A valued option given last has no value and ends the reading.
  auto bez = CzytajWierszPolecen({"-zquid", "Q", "-f"});
  EXPECT_EQ(bez.cZQUID, "Q");
  EXPECT_EQ(bez.cKatalogZDanymiFirmy, "");
  EXPECT_EQ(bez.cFile, "");
  // ...but after a bare argument the count decides first: "-f" is then the set file.
  auto para = CzytajWierszPolecen({"x.pit", "-f"});
  EXPECT_EQ(para.cFile, "-f");
  EXPECT_EQ(para.katalogProgramu, "x.pit");
  // "-pdf" target then the set file: the target is only the target.
  auto pdf = CzytajWierszPolecen({"-pdf", "/tmp/x.pdf", "z.pit"});
  EXPECT_EQ(pdf.cWydrukDoPDF, "/tmp/x.pdf");
  EXPECT_EQ(pdf.cFile, "z.pit");
  EXPECT_FALSE(pdf.katalogProgramu);
}

TEST(WierszPolecen, MinusDWlaczaSledzenieTylkoGdyJestArgumentem) {
  EXPECT_TRUE(CzytajWierszPolecen({"a.pit", "-d", "b"}).diagnostyka);
  EXPECT_FALSE(CzytajWierszPolecen({"-f", "x"}).diagnostyka);
}
