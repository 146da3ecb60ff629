#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <vector>

#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace {

struct Wynik {
  int kod = -1;
  std::string wyjscie;  // standard error and output together
};

std::string cytuj(const std::string& a) {
  std::string w = "'";
  for (char c : a) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
}

// Runs the program with the arguments; `platforma` empty leaves QT_QPA_PLATFORM unset.
Wynik uruchom(const std::vector<std::string>& argumenty, const char* platforma = "offscreen") {
  std::string polecenie = platforma ? std::string("QT_QPA_PLATFORM=") + platforma + " " : "env -u QT_QPA_PLATFORM ";
  polecenie += cytuj(QV2025_PLIK);
  for (const auto& a : argumenty) polecenie += " " + cytuj(a);
  polecenie += " 2>&1";
  Wynik w;
  FILE* p = ::popen(polecenie.c_str(), "r");
  if (!p) return w;
  std::array<char, 4096> bufor{};
  std::size_t n;
  while ((n = std::fread(bufor.data(), 1, bufor.size(), p)) > 0) w.wyjscie.append(bufor.data(), n);
  int status = ::pclose(p);
  w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return w;
}

}  // namespace

TEST(Program, BezArgumentowStartujeIKonczySie) {
  TymczasowyKatalog t;
  auto w = uruchom({});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  // Every start registers the set file type in the user's own folders.
  EXPECT_TRUE(std::filesystem::exists(t.sciezka / "data/applications/yearender2025.desktop"));
  EXPECT_TRUE(std::filesystem::exists(t.sciezka / "cfg/yearender2025/rejestr.ini"));
}

TEST(Program, PlikKtoregoNieMaDajeKomunikatIPustyProgram) {
  TymczasowyKatalog t;
  auto w = uruchom({t / "nie-ma.pit"});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  // The document controller's own failure notice for a file it cannot read.
  EXPECT_NE(w.wyjscie.find("Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku " +
                           (t / "nie-ma.pit")),
            std::string::npos)
      << w.wyjscie;
}

TEST(Program, WydrukPdfBezZestawuKonczySieBledem) {
  TymczasowyKatalog t;
  // Where no desktop login set its runtime folder Qt warns about it; the print's caller reads
  // the program's own line only.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string runtimeByl = runtime ? runtime : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  // No display is needed: the PDF mode picks the offscreen platform itself.
  struct Przypadek {
    std::vector<std::string> arg;
    std::string przyczyna;
  };
  for (const auto& [arg, przyczyna] :
       {Przypadek{{"-pdf", t / "x.pdf"}, "(nie podano pliku zestawu)."},
        Przypadek{{"-pdf", t / "x.pdf", t / "nie-ma.pit"},
                  "brak otwartego zestawu deklaracji. Wystąpił problem w trakcie otwierania zestawienia deklaracji "
                  "podatkowych z pliku " + (t / "nie-ma.pit") + ". Przyczyna: plik lub folder nie istnieje."}}) {
    auto w = uruchom(arg, nullptr);
    EXPECT_NE(w.kod, 0) << w.wyjscie;
    // One line, the failure said once, no carriage return, nothing of Qt's.
    EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), 1) << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find('\r'), std::string::npos) << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find("QStandardPaths"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("wydruk do PDF przerwany"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(przyczyna), std::string::npos) << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(t.sciezka / "x.pdf"));
  }
  if (runtime) ::setenv("XDG_RUNTIME_DIR", runtimeByl.c_str(), 1);
}

// The unattended print as its callers see it: the exit status and the reason on the standard
// error stream, the set never overwritten, nothing written into the user's folders.
class WydrukPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    zestaw = t / "zestaw.pit";
    fs::copy_file(QV_PRZYKLAD, zestaw);
    bajty = *qv::CzytajPlik(zestaw, 1 << 20);
  }
  TymczasowyKatalog t;
  std::string zestaw, bajty;
};

TEST_F(WydrukPdf, CelemNieJestSamZestaw) {
  namespace fs = std::filesystem;
  fs::create_directories(t.sciezka / "inny");
  fs::create_symlink(zestaw, t.sciezka / "dowiazanie.pdf");
  fs::create_hard_link(zestaw, t.sciezka / "twarde.pdf");
  for (const std::string& cel : {zestaw, t / "inny/../zestaw.pit", t / "dowiazanie.pdf", t / "twarde.pdf"}) {
    SCOPED_TRACE(cel);
    auto w = uruchom({"-pdf", cel, zestaw}, nullptr);
    EXPECT_EQ(w.kod, 3) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("jest plikiem zestawu"), std::string::npos) << w.wyjscie;
    EXPECT_EQ(*qv::CzytajPlik(zestaw, 1 << 20), bajty);
  }
}

TEST_F(WydrukPdf, PlikKtoregoNieMoznaZapisacToNiepowodzenie) {
  namespace fs = std::filesystem;
  struct Przypadek {
    std::string cel;
    int kod;
    const char* przyczyna;
  };
  ASSERT_EQ(::mkfifo((t / "potok.pdf").c_str(), 0600), 0);
  fs::create_symlink(t / "potok.pdf", t.sciezka / "do-potoku.pdf");
  std::vector<Przypadek> przypadki = {
      {t / "brak/x.pdf", 3, "nie istnieje"},
      {t.sciezka.string(), 3, "jest folder"},
      {t / "potok.pdf", 3, "potok nazwany"},
      {t / "do-potoku.pdf", 3, "potok nazwany"},
      // A place nobody may write into, not even the administrator.
      {"/proc/yearender-test.pdf", 5, "Nie można utworzyć pliku /proc/yearender-test.pdf"},
  };
  // A device node of the test's own, never one of the system's (only the administrator may
  // make one): a printout written over such a node as root replaced the system's device.
  if (::mknod((t / "urzadzenie.pdf").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    przypadki.push_back({t / "urzadzenie.pdf", 3, "urządzenie"});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.cel);
    struct stat przed {};
    const bool bylo = ::lstat(p.cel.c_str(), &przed) == 0;
    auto w = uruchom({"-pdf", p.cel, zestaw}, nullptr);
    EXPECT_EQ(w.kod, p.kod) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("wydruk do PDF przerwany"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(p.przyczyna), std::string::npos) << w.wyjscie;
    struct stat po {};
    if (bylo) {
      ASSERT_EQ(::lstat(p.cel.c_str(), &po), 0);
      EXPECT_EQ(po.st_mode & S_IFMT, przed.st_mode & S_IFMT);
      EXPECT_EQ(po.st_ino, przed.st_ino);
    }
  }
  EXPECT_FALSE(fs::is_regular_file(t / "potok.pdf"));
}

// A link to a regular file is followed: the PDF goes where it leads and the link stays.
TEST_F(WydrukPdf, DowiazanieDoZwyklegoPlikuPrzyjmujeWydruk) {
  namespace fs = std::filesystem;
  fs::create_directories(t.sciezka / "wydruki");
  std::ofstream(t / "wydruki/stary.pdf") << "stary";
  fs::create_symlink("wydruki/stary.pdf", t.sciezka / "wydruk.pdf");
  auto w = uruchom({"-pdf", t / "wydruk.pdf", zestaw}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_TRUE(fs::is_symlink(t / "wydruk.pdf"));
  EXPECT_EQ(qv::CzytajPlik(t / "wydruki/stary.pdf", 1 << 24)->rfind("%PDF", 0), 0u);
}

TEST_F(WydrukPdf, ZestawBezFormularzyDoWydruku) {
  // The sample without its PIT-37: a set that files nothing.
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  ASSERT_EQ((*s->zawartosc)[85], qv::Wartosc(true));
  (*s->zawartosc)[85] = qv::Wartosc(false);
  const std::string pusty = t / "pusty.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(pusty, s->opis, s->zawartosc));
  auto w = uruchom({"-pdf", t / "x.pdf", pusty}, nullptr);
  EXPECT_EQ(w.kod, 4) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("nie zawiera żadnego formularza"), std::string::npos) << w.wyjscie;
  EXPECT_FALSE(std::filesystem::exists(t / "x.pdf"));
}

TEST_F(WydrukPdf, PiszeTylkoSwojPlik) {
  namespace fs = std::filesystem;
  const std::string dom = t / "dom";
  fs::create_directories(dom);
  ::setenv("HOME", dom.c_str(), 1);
  auto w = uruchom({"-pdf", t / "x.pdf", zestaw}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_GT(fs::file_size(t / "x.pdf"), 1000u);
  // No file type, registry stand-in, program folders or recent files: the user's folders
  // stay as they were.
  EXPECT_FALSE(fs::exists(t / "cfg")) << w.wyjscie;
  EXPECT_FALSE(fs::exists(t / "data")) << w.wyjscie;
  EXPECT_TRUE(fs::is_empty(dom));
  std::vector<std::string> pliki;
  for (const auto& e : fs::directory_iterator(t.sciezka)) pliki.push_back(e.path().filename().string());
  std::sort(pliki.begin(), pliki.end());
  EXPECT_EQ(pliki, (std::vector<std::string>{"dom", "x.pdf", "zestaw.pit"}));
  EXPECT_EQ(*qv::CzytajPlik(zestaw, 1 << 20), bajty);
}

TEST(Program, SledzenieZMinusD) {
  TymczasowyKatalog t;
  auto w = uruchom({"-d", "-f", t / "firma"});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("cKatalogZDanymiFirmy: " + (t / "firma")), std::string::npos) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("Empty(cWydrukDoPDF): .T."), std::string::npos) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("  KatalogKorzenia : " + (t / "data/yearender2025/Dane/")), std::string::npos) << w.wyjscie;
}

TEST(Program, BezEkranuMowiDlaczegoINieUdajeSukcesu) {
  TymczasowyKatalog t;
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  auto w = uruchom({}, nullptr);
  EXPECT_EQ(w.kod, 1) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("brak ekranu"), std::string::npos) << w.wyjscie;
}
