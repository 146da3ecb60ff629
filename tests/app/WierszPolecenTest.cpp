#include "app/WierszPolecen.h"

#include <gtest/gtest.h>

using namespace qv;
using A = std::vector<std::string>;

TEST(WierszPolecen, ArgumentyGoleIParaKatalogPlik) {
  struct P {
    A arg;
    std::string cFile;
    std::optional<std::string> katalog;
    std::string blad;  // the start of the refusal, "" when taken
  };
  const std::string zaDuzo = "za dużo argumentów (";
  const P przypadki[] = {
      {{}, "", std::nullopt, ""},
      {{"a.pit"}, "a.pit", std::nullopt, ""},
      {{"/opt/qv/", "a.pit"}, "a.pit", "/opt/qv/", ""},
      // The pairing looks only at the count: a.pit becomes the folder, -d the set file.
      {{"a.pit", "-d"}, "-d", "a.pit", ""},
      {{"-d", "a.pit"}, "a.pit", std::nullopt, ""},
      // More than one set file (with its folder) is refused, the pair counted as read.
      {{"a.pit", "b.pit", "c.pit"}, "c.pit", "b.pit", zaDuzo + "a.pit b.pit c.pit): podaje się jeden plik zestawu"},
      {{"a.pit", "-d", "b.pit"}, "b.pit", std::nullopt, zaDuzo + "a.pit b.pit)"},
      // The unattended print takes its set file alone.
      {{"-pdf", "o.pdf", "a.pit", "b.pit"}, "b.pit", "a.pit", zaDuzo + "a.pit b.pit): z -pdf podaje się jeden plik zestawu."},
      {{"-pdf", "o.pdf", "d", "a.pit"}, "a.pit", "d", zaDuzo + "d a.pit): z -pdf"},
      {{"a.pit", "-pdf", "o.pdf"}, "a.pit", std::nullopt, ""},
      // Anything else starting with a dash is an option the program does not know (names are
      // case-sensitive), the first one named; the pairing still looks at the count alone.
      {{"-x"}, "", std::nullopt, "nieznana opcja „-x”."},
      {{"-PDF", "b.pit", "-q"}, "-q", "b.pit", "nieznana opcja „-PDF”."},
      {{"--pdf", "o.pdf", "a.pit"}, "a.pit", "o.pdf", "nieznana opcja „--pdf”."},
      {{"a.pit", "-x", "b.pit"}, "b.pit", std::nullopt, "nieznana opcja „-x”."},
      {{"-"}, "", std::nullopt, "nieznana opcja „-”."},
  };
  for (const auto& p : przypadki) {
    auto w = CzytajWierszPolecen(p.arg);
    SCOPED_TRACE(::testing::PrintToString(p.arg));
    EXPECT_EQ(w.cFile, p.cFile);
    EXPECT_EQ(w.katalogProgramu, p.katalog);
    if (p.blad.empty())
      EXPECT_EQ(w.blad, "");
    else
      EXPECT_EQ(w.blad.rfind(p.blad, 0), 0u) << w.blad;
  }
  EXPECT_TRUE(CzytajWierszPolecen({"-h"}).pomoc);
  EXPECT_TRUE(CzytajWierszPolecen({"--help"}).pomoc);
}

// The program works in the folder of a pair: one that is not there, or a set file named before
// another, is refused before anything changes.
TEST(WierszPolecen, FolderParyMusiBycFolderem) {
  const std::string folder = ::testing::TempDir();
  EXPECT_EQ(ZlyWierszPolecen(CzytajWierszPolecen({folder, "a.pit"})), "");
  EXPECT_EQ(ZlyWierszPolecen(CzytajWierszPolecen({QV_TEST_DATA "/../../examples/pit37-jedna-osoba.pit", "b.pit"})),
            "folder programu „" QV_TEST_DATA "/../../examples/pit37-jedna-osoba.pit” nie istnieje lub nie jest folderem.");
  EXPECT_EQ(ZlyWierszPolecen(CzytajWierszPolecen({"/nie/ma/takiego", "a.pit"})).rfind("folder programu", 0), 0u);
  EXPECT_EQ(ZlyWierszPolecen(CzytajWierszPolecen({"-x"})), "nieznana opcja „-x”.");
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
  EXPECT_TRUE(bez.zquidPodany);
  EXPECT_TRUE(CzytajWierszPolecen({"-zquid"}).zquidPodany);
  EXPECT_FALSE(CzytajWierszPolecen({"-f", "x"}).zquidPodany);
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

// The values of a linked start are refused, naming the option, with a control character
// anywhere or beyond the partner's field; a name of exactly the field's length in Polish
// letters is taken.
TEST(WierszPolecen, WartosciPowiazaniaSprawdzane) {
  const std::vector<std::string> dobre = {"-zquid", "Q7", "-f", "/dane/Firma 1", "-zqwimie", std::string(30, 'x'),
                                          "-zqwnazwisko", "Żółć-Łęcka", "-zqwnip", "123-456-32-18", "-zqwpesel",
                                          "44051401359"};
  EXPECT_EQ(ZleParametryZQ(CzytajWierszPolecen(dobre)), "");
  std::string imie30;
  for (int i = 0; i < 30; ++i) imie30 += "Ł";
  struct P {
    const char* opcja;
    std::string wartosc, powod;
  };
  for (const auto& [opcja, wartosc, powod] : std::vector<P>{
           {"-zqwimie", imie30, ""},
           {"-zqwimie", "Jan\x01", "Wartość opcji -zqwimie zawiera znak sterujący."},
           {"-zqwimie", "Jan\nNowak", "Wartość opcji -zqwimie zawiera znak sterujący."},
           {"-zqwimie", "Jan\xc2\x85", "Wartość opcji -zqwimie zawiera znak sterujący."},
           {"-zqwimie", std::string(100000, 'a'), "Wartość opcji -zqwimie jest dłuższa niż 30 znaków."},
           {"-zqwnazwisko", std::string(82, 'a'), "Wartość opcji -zqwnazwisko jest dłuższa niż 81 znaków."},
           {"-zqwnip", "77A00011110000", "Wartość opcji -zqwnip jest dłuższa niż 13 znaków."},
           {"-zqwpesel", "440514013591", "Wartość opcji -zqwpesel jest dłuższa niż 11 znaków."},
           {"-zqwpesel", "4405\t401359", "Wartość opcji -zqwpesel zawiera znak sterujący."},
           {"-zquid", "Q\x7f", "Wartość opcji -zquid zawiera znak sterujący."},
           {"-f", "/dane\x1b[2J", "Wartość opcji -f zawiera znak sterujący."},
           {"-zqwnazwisko", "Nowak\xff", "Wartość opcji -zqwnazwisko nie jest poprawnym tekstem UTF-8."},
           // What nobody sees would go into the set and its e-declarations: named by its codes.
           {"-zqwnazwisko", "Now\u202Eak\u200B", "Wartość opcji -zqwnazwisko zawiera znaki niewidoczne (U+202E, U+200B)."},
           {"-zqwimie", "\uFEFFJan", "Wartość opcji -zqwimie zawiera znaki niewidoczne (U+FEFF)."},
           {"-zqwnazwisko", "\u0301Nowak", "Wartość opcji -zqwnazwisko zawiera znaki niewidoczne (U+0301)."},
           {"-zqwnazwisko", "Ze\u0328bala", ""},
           {"-zqwnazwisko", "Zie\u00A0lińska", "Wartość opcji -zqwnazwisko zawiera spacje inne niż zwykła (U+00A0)."},
           // A linked start without its identifier.
           {"-zquid", "", "Nie podano wartości opcji -zquid (identyfikatora powiązania)."},
           {"-zquid", "  ", "Nie podano wartości opcji -zquid (identyfikatora powiązania)."},
       }) {
    std::vector<std::string> a = dobre;
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
      if (a[i] == opcja) a[i + 1] = wartosc;
    EXPECT_EQ(ZleParametryZQ(CzytajWierszPolecen(a)), powod) << opcja << " " << wartosc.substr(0, 20);
  }
}
