#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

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
  // No display is needed: the PDF mode picks the offscreen platform itself.
  for (const auto& arg : {std::vector<std::string>{"-pdf", t / "x.pdf"},
                          std::vector<std::string>{"-pdf", t / "x.pdf", t / "nie-ma.pit"}}) {
    auto w = uruchom(arg, nullptr);
    EXPECT_NE(w.kod, 0) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("wydruk do PDF przerwany"), std::string::npos) << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(t.sciezka / "x.pdf"));
  }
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
