#include "platform/settings/SkojarzeniePlikow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

namespace {
std::string czytaj(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

SkojarzeniePlikow przyklad(std::string exe) {
  SkojarzeniePlikow s;
  s.opis = "Zestaw Deklaracji Podatkowych Programu Yearender 2025";
  s.rozszerzenie = "pit";
  s.nazwaProgramu = "Yearender 2025";
  s.plikWykonywalny = std::move(exe);
  return s;
}
}  // namespace

TEST(SkojarzeniePlikow, ArgumentyExecCytowaneBezpiecznie) {
  EXPECT_EQ(ArgumentExec("/opt/qv/qv2025"), "\"/opt/qv/qv2025\"");
  // Nothing in a folder name can become another argument or a field code.
  EXPECT_EQ(ArgumentExec("/a \"b\" $HOME `x` \\ 100%"), "\"/a \\\"b\\\" \\$HOME \\`x\\` \\\\ 100%%\"");
  auto s = przyklad("/opt/q v/qv2025");
  EXPECT_NE(s.wpisPulpitu().find("Exec=\"/opt/q v/qv2025\" %f\n"), std::string::npos);
  // Backslashes of the quoting are escaped once more as a string value.
  auto z = przyklad("/opt/a\\b/qv2025");
  EXPECT_NE(z.wpisPulpitu().find("Exec=\"/opt/a\\\\\\\\b/qv2025\""), std::string::npos);
}

// The entry says what the program is and does, not what its file type is, the same as the
// package's own entry does.
TEST(SkojarzeniePlikow, WpisMowiCzymJestProgram) {
  const auto s = przyklad("/opt/qv/qv2025");
  const std::string wpis = s.wpisPulpitu();
  EXPECT_NE(wpis.find("\nGenericName=Zeznania podatkowe PIT\n"), std::string::npos) << wpis;
  EXPECT_NE(wpis.find("\nComment=Zeznania podatkowe PIT za rok 2025: wypełnianie, wydruk i wysyłka e-deklaracji\n"),
            std::string::npos)
      << wpis;
  EXPECT_EQ(wpis.find(s.opis), std::string::npos) << wpis;
  std::ifstream pakiet(QV_TEST_DATA "/../../packaging/yearender2025.desktop.in");
  ASSERT_TRUE(pakiet) << "packaging/yearender2025.desktop.in";
  std::string linia, wlasny;
  while (std::getline(pakiet, linia))
    if (linia.rfind("GenericName=", 0) == 0 || linia.rfind("Comment=", 0) == 0) wlasny += linia + "\n";
  EXPECT_EQ(wlasny, "GenericName=" + s.nazwaOgolna + "\nComment=" + s.komentarz + "\n");
}

TEST(SkojarzeniePlikow, ZapisujeTypMimeWpisIDomyslnaAplikacjeNieRuszajacCudzych) {
  TymczasowyKatalog t;
  std::filesystem::create_directories(t.sciezka / "cfg");
  { std::ofstream(t.sciezka / "cfg" / "mimeapps.list") << "[Default Applications]\ntext/plain=vi.desktop\n"; }
  auto s = przyklad("/opt/qv/qv2025");
  ASSERT_TRUE(s.zapisz(t.sciezka / "data", t.sciezka / "cfg"));
  std::string mime = czytaj(t.sciezka / "data/mime/packages/x-yearender2025-pit.xml");
  EXPECT_NE(mime.find("<mime-type type=\"application/x-yearender2025-pit\">"), std::string::npos);
  EXPECT_NE(mime.find("<comment>Zestaw Deklaracji Podatkowych Programu Yearender 2025</comment>"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.pit\"/>"), std::string::npos);
  std::string wpis = czytaj(t.sciezka / "data/applications/yearender2025.desktop");
  EXPECT_NE(wpis.find("MimeType=application/x-yearender2025-pit;\n"), std::string::npos);
  EXPECT_NE(wpis.find("Name=Yearender 2025\n"), std::string::npos);
  EXPECT_EQ(czytaj(t.sciezka / "cfg/mimeapps.list"),
            "[Default Applications]\ntext/plain=vi.desktop\napplication/x-yearender2025-pit=yearender2025.desktop\n");
  // Written again at every start: the same files, nothing doubled.
  ASSERT_TRUE(s.zapisz(t.sciezka / "data", t.sciezka / "cfg"));
  EXPECT_EQ(czytaj(t.sciezka / "cfg/mimeapps.list"),
            "[Default Applications]\ntext/plain=vi.desktop\napplication/x-yearender2025-pit=yearender2025.desktop\n");
}

// A start after one that wrote the association writes nothing and runs no MIME update; a
// changed entry is written again, and only a changed package updates the cache.
TEST(SkojarzeniePlikow, DrugiStartNicNieZapisujeAniNieOdswiezaMime) {
  TymczasowyKatalog t;
  // An update-mime-database of the test's own that records its runs.
  const auto bin = t.sciezka / "bin";
  std::filesystem::create_directories(bin);
  const auto log = t.sciezka / "uruchomienia";
  {
    std::ofstream skrypt(bin / "update-mime-database");
    skrypt << "#!/bin/sh\necho \"$1\" >> '" << log.string() << "'\n";
  }
  std::filesystem::permissions(bin / "update-mime-database", std::filesystem::perms::owner_all);
  const char* stara = std::getenv("PATH");
  const std::string staraSciezka = stara ? stara : "";
  ::setenv("PATH", (bin.string() + ":" + staraSciezka).c_str(), 1);
  struct Przywroc {
    std::string sciezka;
    ~Przywroc() { ::setenv("PATH", sciezka.c_str(), 1); }
  } przywroc{staraSciezka};

  const auto dane = t.sciezka / "data", cfg = t.sciezka / "cfg";
  const std::vector<std::filesystem::path> pliki{dane / "mime/packages/x-yearender2025-pit.xml",
                                                 dane / "applications/yearender2025.desktop", cfg / "mimeapps.list"};
  // A file written again is a new file in its place (the write is atomic): its inode changes.
  auto inody = [&] {
    std::vector<std::uintmax_t> w;
    for (const auto& p : pliki) {
      struct stat st {};
      w.push_back(::stat(p.c_str(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_ino) : 0);
    }
    return w;
  };
  auto s = przyklad("/opt/qv/qv2025");
  ASSERT_TRUE(s.zapisz(dane, cfg));
  EXPECT_EQ(czytaj(log), (dane / "mime").string() + "\n");
  const auto poPierwszym = inody();
  for (auto i : poPierwszym) EXPECT_NE(i, 0u);

  ASSERT_TRUE(s.zapisz(dane, cfg));
  EXPECT_EQ(inody(), poPierwszym);
  EXPECT_EQ(czytaj(log), (dane / "mime").string() + "\n");

  // The program moved: the entry is written again, the package and its cache stay.
  s.plikWykonywalny = "/opt/inny/qv2025";
  ASSERT_TRUE(s.zapisz(dane, cfg));
  const auto poZmianie = inody();
  EXPECT_EQ(poZmianie[0], poPierwszym[0]);
  EXPECT_NE(poZmianie[1], poPierwszym[1]);
  EXPECT_EQ(poZmianie[2], poPierwszym[2]);
  EXPECT_NE(czytaj(pliki[1]).find("/opt/inny/qv2025"), std::string::npos);
  EXPECT_EQ(czytaj(log), (dane / "mime").string() + "\n");

  // A new description changes the package: the cache is built again.
  s.opis = "Inny opis";
  ASSERT_TRUE(s.zapisz(dane, cfg));
  EXPECT_EQ(czytaj(log), (dane / "mime").string() + "\n" + (dane / "mime").string() + "\n");
}

TEST(SkojarzeniePlikow, OpisZeZnakamiXmlJestEscapowany) {
  auto s = przyklad("/x");
  s.opis = "A & <B>";
  EXPECT_NE(s.pakietMime().find("<comment>A &amp; &lt;B&gt;</comment>"), std::string::npos);
}
