#include "platform/settings/SkojarzeniePlikow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

namespace {
std::string czytaj(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

SkojarzeniePlikow przyklad(std::string exe, std::string katalog) {
  SkojarzeniePlikow s;
  s.opis = "Zestaw Deklaracji Podatkowych Programu Yearender 2025";
  s.rozszerzenie = "pit";
  s.nazwaProgramu = "Yearender 2025";
  s.plikWykonywalny = std::move(exe);
  s.katalogProgramu = std::move(katalog);
  return s;
}
}  // namespace

TEST(SkojarzeniePlikow, ArgumentyExecCytowaneBezpiecznie) {
  EXPECT_EQ(ArgumentExec("/opt/qv/qv2025"), "\"/opt/qv/qv2025\"");
  // Nothing in a folder name can become another argument or a field code.
  EXPECT_EQ(ArgumentExec("/a \"b\" $HOME `x` \\ 100%"), "\"/a \\\"b\\\" \\$HOME \\`x\\` \\\\ 100%%\"");
  auto s = przyklad("/opt/q v/qv2025", "/opt/q v/");
  EXPECT_NE(s.wpisPulpitu().find("Exec=\"/opt/q v/qv2025\" \"/opt/q v/\" %f\n"), std::string::npos);
  // Backslashes of the quoting are escaped once more as a string value.
  auto z = przyklad("/opt/a\\b/qv2025", "/opt/a\\b/");
  EXPECT_NE(z.wpisPulpitu().find("Exec=\"/opt/a\\\\\\\\b/qv2025\""), std::string::npos);
}

TEST(SkojarzeniePlikow, ZapisujeTypMimeWpisIDomyslnaAplikacjeNieRuszajacCudzych) {
  TymczasowyKatalog t;
  std::filesystem::create_directories(t.sciezka / "cfg");
  { std::ofstream(t.sciezka / "cfg" / "mimeapps.list") << "[Default Applications]\ntext/plain=vi.desktop\n"; }
  auto s = przyklad("/opt/qv/qv2025", "/opt/qv/");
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

TEST(SkojarzeniePlikow, OpisZeZnakamiXmlJestEscapowany) {
  auto s = przyklad("/x", "/");
  s.opis = "A & <B>";
  EXPECT_NE(s.pakietMime().find("<comment>A &amp; &lt;B&gt;</comment>"), std::string::npos);
}
