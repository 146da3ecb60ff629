#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"
#include "tests/pomocnicze/InnyUzytkownik.h"
#include "tests/pomocnicze/PelnyDysk.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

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

// Runs the program (the build's unless `program` names another) with the arguments;
// `platforma` empty leaves QT_QPA_PLATFORM unset; `uzytkownik` runs it as that user (the
// administrator's tests only); `przed` is a command of the shell run before it (a limit set
// with ulimit); `bledy` is where the standard error goes (with the output by default).
Wynik uruchom(const std::vector<std::string>& argumenty, const char* platforma = "offscreen",
              std::optional<uid_t> uzytkownik = std::nullopt, const std::string& program = QV2025_PLIK,
              const std::string& przed = {}, const std::string& bledy = "&1") {
  std::string polecenie = przed;
  polecenie += uzytkownik ? "setpriv --reuid=" + std::to_string(*uzytkownik) + " --regid=" +
                                std::to_string(*uzytkownik) + " --clear-groups "
                          : std::string();
  polecenie += platforma ? std::string("QT_QPA_PLATFORM=") + platforma + " " : "env -u QT_QPA_PLATFORM ";
  polecenie += cytuj(program);
  for (const auto& a : argumenty) polecenie += " " + cytuj(a);
  polecenie += " 2>" + bledy;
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
    int kod;
    std::string przyczyna;
  };
  // Without its destination (none after it, or an empty variable of a script) or its set, -pdf
  // is still the unattended print: refused with the usage, never the window.
  const std::string uzycie = " Użycie: qv2025 [-d] [-f folder-firmy] -pdf plik-pdf plik-zestawu.";
  for (const auto& [arg, kod, przyczyna] :
       {Przypadek{{"-pdf", t / "x.pdf"}, 2, "(nie podano pliku zestawu)." + uzycie},
        Przypadek{{"-pdf", t / "x.pdf", t / "nie-ma.pit"}, 2,
                  "brak otwartego zestawu deklaracji. Wystąpił problem w trakcie otwierania zestawienia deklaracji "
                  "podatkowych z pliku " + (t / "nie-ma.pit") + ". Przyczyna: plik lub folder nie istnieje."},
        Przypadek{{"-pdf"}, 2, "(nie podano pliku zestawu)." + uzycie},
        Przypadek{{"-pdf", ""}, 2, "(nie podano pliku zestawu)." + uzycie},
        Przypadek{{"-pdf", "", QV_PRZYKLAD}, 3, "wydruk do PDF przerwany: nie podano pliku PDF." + uzycie}}) {
    SCOPED_TRACE(::testing::PrintToString(arg));
    auto w = uruchom(arg, nullptr);
    EXPECT_EQ(w.kod, kod) << w.wyjscie;
    // Nothing in the user's folders: no desktop entry, file type or settings.
    EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data")) << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(t.sciezka / "cfg")) << w.wyjscie;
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

// "--help" prints how the program is started on the standard output and ends, as a Linux
// program does: no window, no file named "--help" looked for, nothing written.
TEST(Program, PomocWypisujeUzycieINicNieZapisuje) {
  TymczasowyKatalog t;
  auto w = uruchom({"--help"}, nullptr, std::nullopt, QV2025_PLIK, {}, "/dev/null");
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_EQ(w.wyjscie.rfind("Użycie: qv2025 ", 0), 0u) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("\n       qv2025 [-d] [-f folder-firmy] -pdf plik-pdf plik-zestawu\n"), std::string::npos) << w.wyjscie;
  EXPECT_EQ(uruchom({"--help"}, nullptr, std::nullopt, QV2025_PLIK, {}, "&1").wyjscie, w.wyjscie);
  EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data"));
  EXPECT_FALSE(std::filesystem::exists(t.sciezka / "cfg"));
}

// What the program does not understand, as a script gives it: with a display at hand (the window
// would open and register the program) or under -pdf, the status is 2 with one line on the
// standard error stream, the reason and the line of usage; no window, no set read, nothing
// written: no PDF, no desktop entry, no settings.
TEST(Program, ZlyWierszPolecenKonczySieUzyciemINicNieZapisuje) {
  TymczasowyKatalog t;
  const std::string zestaw = t / "a.pit";
  std::filesystem::copy_file(QV_PRZYKLAD, zestaw);
  std::filesystem::create_directory(t.sciezka / "d");
  const std::string pdf = t / "out.pdf", wPodfolderze = t / "d/out.pdf";
  const std::string okno = " Użycie: qv2025 [-d] [-f folder-firmy] [-zquid uid [-zqwimie imię] [-zqwnazwisko nazwisko] "
                           "[-zqwnip nip] [-zqwpesel pesel]] [[folder] plik-zestawu]\n";
  const std::string druk = " Użycie: qv2025 [-d] [-f folder-firmy] -pdf plik-pdf plik-zestawu\n";
  struct Przypadek {
    std::vector<std::string> arg;
    std::string linia;
  };
  for (const auto& [arg, linia] : std::vector<Przypadek>{
           {{"-PDF", pdf, zestaw}, "nieznana opcja „-PDF”." + okno},
           {{"--pdf", pdf, zestaw}, "nieznana opcja „--pdf”." + okno},
           {{"-x"}, "nieznana opcja „-x”." + okno},
           {{"-x", zestaw}, "nieznana opcja „-x”." + okno},
           {{"-pdf", pdf, "-x", zestaw}, "nieznana opcja „-x”." + druk},
           {{"-pdf", pdf, zestaw, zestaw}, "za dużo argumentów (" + zestaw + " " + zestaw +
                                               "): z -pdf podaje się jeden plik zestawu." + druk},
           {{"-pdf", "out.pdf", t / "d", zestaw}, "za dużo argumentów (" + (t / "d") + " " + zestaw +
                                                      "): z -pdf podaje się jeden plik zestawu." + druk},
           {{zestaw, zestaw, zestaw}, "za dużo argumentów (" + zestaw + " " + zestaw + " " + zestaw +
                                          "): podaje się jeden plik zestawu, przed nim można podać folder programu." +
                                          okno},
           {{zestaw, zestaw}, "folder programu „" + zestaw + "” nie istnieje lub nie jest folderem." + okno},
       }) {
    SCOPED_TRACE(::testing::PrintToString(arg));
    auto w = uruchom(arg);
    EXPECT_EQ(w.kod, 2);
    EXPECT_EQ(w.wyjscie, "Yearender 2025: " + linia);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(wPodfolderze));
    EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data"));
    EXPECT_FALSE(std::filesystem::exists(t.sciezka / "cfg"));
  }
  // "-h" is "--help".
  auto h = uruchom({"-h"}, nullptr, std::nullopt, QV2025_PLIK, {}, "/dev/null");
  EXPECT_EQ(h.kod, 0);
  EXPECT_EQ(h.wyjscie, uruchom({"--help"}, nullptr, std::nullopt, QV2025_PLIK, {}, "/dev/null").wyjscie);
  // The two ways the synopsis shows still start: the set file alone under -pdf, and a folder
  // with its set file for the window (which closes itself on the offscreen platform).
  EXPECT_EQ(uruchom({"-pdf", pdf, zestaw}).kod, 0);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(uruchom({t / "d", zestaw}).kod, 0);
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
  // The set changed as given, written under `nazwa` and printed unattended into x.pdf: the print
  // ends with status `kod` (0 unless given) and its PDF.
  Wynik DrukujZmieniony(const vivevodo::StrukturaZestawu& s, const std::string& nazwa, int kod = 0) {
    const std::string plik = t / nazwa;
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s.opis, s.zawartosc));
    auto w = uruchom({"-pdf", t / "x.pdf", plik}, nullptr);
    EXPECT_EQ(w.kod, kod) << w.wyjscie;
    EXPECT_GT(std::filesystem::file_size(t / "x.pdf"), 1000u);
    return w;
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

// Files that are not the user's, and links planted on the way, never take the printout: a
// folder link another user planted in a sticky shared folder, another user's file in a shared
// folder that is not sticky, a link there to another user's file, another user's links there
// to the user's own file and folder, and the user's own read-only file. Each is refused with status 3 and the reason, and nothing is touched. The program runs
// as an ordinary user (nobody) when the test runs as the administrator, who alone can make the
// other users' files; otherwise only the read-only file is tried. Where the ordinary user cannot
// reach the build (a checkout in a folder of mode 0700), an installed copy of the program runs.
TEST_F(WydrukPdf, PlikiIDowiazaniaInnychUzytkownikowNieSaZastepowane) {
  namespace fs = std::filesystem;
  using qv::test::kInnyUzytkownik, qv::test::kZwyklyUzytkownik;
  const bool administrator = ::geteuid() == 0;
  const uid_t ja = administrator ? kZwyklyUzytkownik : ::geteuid(), inny = kInnyUzytkownik;
  auto dla = [](const fs::path& p, uid_t kto) { return ::lchown(p.c_str(), kto, kto) == 0; };
  // The program's user reads the set and walks the test's folder.
  ASSERT_EQ(::chmod(t.sciezka.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(zestaw.c_str(), 0644), 0);
  std::optional<qv::test::ProgramDlaUzytkownika> program;
  if (administrator) {
    program.emplace(ja, QV2025_PLIK, QV_KATALOG_BUDOWY, QV_CMAKE);
    if (!program->sciezka()) GTEST_SKIP() << "program nie może być uruchomiony jako zwykły użytkownik: " << program->powod();
    const std::string wejscie = qv::test::CzegoNieOsiaga(ja, {{t.sciezka, X_OK}, {zestaw, R_OK}});
    if (!wejscie.empty()) GTEST_SKIP() << "zwykły użytkownik nie sięga do folderu testu: " << wejscie;
  }
  struct Przypadek {
    std::string cel;
    fs::path plik;  // what must stay as it was
    const char* przyczyna;
  };
  std::vector<Przypadek> przypadki;
  const fs::path tylko = t.sciezka / "tylko.pdf";
  std::ofstream(tylko) << "stary";
  ASSERT_TRUE(dla(tylko, ja));
  ASSERT_EQ(::chmod(tylko.c_str(), 0444), 0);
  przypadki.push_back({tylko.string(), tylko, "jest tylko do odczytu"});
  if (administrator) {
    const fs::path lepki = t.sciezka / "lepki", ofiara = t.sciezka / "ofiara", wspolny = t.sciezka / "wspolny";
    for (const fs::path& f : {lepki, ofiara, wspolny}) fs::create_directories(f);
    ASSERT_EQ(::chmod(lepki.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(wspolny.c_str(), 0777), 0);
    ASSERT_TRUE(dla(ofiara, ja));
    std::ofstream(ofiara / "out.pdf") << "stary";
    ASSERT_TRUE(dla(ofiara / "out.pdf", ja));
    fs::create_symlink(ofiara, lepki / "d");
    ASSERT_TRUE(dla(lepki / "d", inny));
    przypadki.push_back({(lepki / "d" / "out.pdf").string(), ofiara / "out.pdf", "dowiązanie symboliczne innego użytkownika"});
    std::ofstream(wspolny / "cudzy.pdf") << "stary";
    ASSERT_TRUE(dla(wspolny / "cudzy.pdf", inny));
    przypadki.push_back({(wspolny / "cudzy.pdf").string(), wspolny / "cudzy.pdf", "należy do innego użytkownika"});
    std::ofstream(t.sciezka / "cudzy-cel.pdf") << "stary";
    ASSERT_TRUE(dla(t.sciezka / "cudzy-cel.pdf", inny));
    fs::create_symlink(t.sciezka / "cudzy-cel.pdf", wspolny / "do-cudzego.pdf");
    ASSERT_TRUE(dla(wspolny / "do-cudzego.pdf", ja));
    przypadki.push_back({(wspolny / "do-cudzego.pdf").string(), t.sciezka / "cudzy-cel.pdf", "należy do innego użytkownika"});
    // Another user's links in the shared folder that is not sticky: to the user's own file, and
    // to the user's own folder.
    fs::create_symlink(ofiara / "out.pdf", wspolny / "al");
    ASSERT_TRUE(dla(wspolny / "al", inny));
    przypadki.push_back({(wspolny / "al").string(), ofiara / "out.pdf", "dowiązanie symboliczne innego użytkownika"});
    fs::create_symlink(ofiara, wspolny / "fd");
    ASSERT_TRUE(dla(wspolny / "fd", inny));
    przypadki.push_back({(wspolny / "fd" / "out.pdf").string(), ofiara / "out.pdf", "dowiązanie symboliczne innego użytkownika"});
  }
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.cel);
    struct stat przed {};
    ASSERT_EQ(::stat(p.plik.c_str(), &przed), 0);
    auto w = administrator ? uruchom({"-pdf", p.cel, zestaw}, nullptr, ja, program->sciezka()->string())
                           : uruchom({"-pdf", p.cel, zestaw}, nullptr);
    EXPECT_EQ(w.kod, 3) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("wydruk do PDF przerwany"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(p.przyczyna), std::string::npos) << w.wyjscie;
    struct stat po {};
    ASSERT_EQ(::stat(p.plik.c_str(), &po), 0);
    EXPECT_EQ(po.st_ino, przed.st_ino);
    EXPECT_EQ(po.st_uid, przed.st_uid);
    EXPECT_EQ(*qv::CzytajPlik(p.plik, 100), "stary");
  }
  if (administrator) {
    // Nothing was made beside the files either.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.sciezka / "ofiara"), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(t.sciezka / "wspolny"), {}), 4);
  }
  if (!administrator) GTEST_SKIP() << "pliki i dowiązania innych użytkowników może utworzyć tylko administrator";
}

// A build the ordinary user cannot reach, as a checkout in a folder of mode 0700 (under /root)
// is: what the user cannot reach is named, and the program the user runs is an installed copy
// outside that folder, which prints a set as that user.
TEST(ProgramInnegoUzytkownika, ZamknietyFolderBudowyDajeKopieProgramu) {
  namespace fs = std::filesystem;
  using qv::test::kZwyklyUzytkownik;
  if (::geteuid() != 0) GTEST_SKIP() << "program jako inny użytkownik może uruchomić tylko administrator";
  // The copy goes into the temporary folder, which must let the user in.
  const std::string tymczasowy = qv::test::CzegoNieOsiaga(kZwyklyUzytkownik, {{fs::temp_directory_path(), X_OK}});
  if (!tymczasowy.empty()) GTEST_SKIP() << "zwykły użytkownik nie sięga do folderu tymczasowego: " << tymczasowy;
  TymczasowyKatalog zamkniety;
  ASSERT_EQ(::chmod(zamkniety.sciezka.c_str(), 0700), 0);
  const fs::path budowa = zamkniety.sciezka / "budowa";
  fs::create_directory_symlink(QV_KATALOG_BUDOWY, budowa);
  const fs::path program = budowa / fs::path(QV2025_PLIK).lexically_relative(QV_KATALOG_BUDOWY);
  ASSERT_TRUE(fs::exists(program));
  EXPECT_NE(qv::test::CzegoNieOsiaga(kZwyklyUzytkownik, {{program, X_OK}}).find(program.string() + ": " + std::strerror(EACCES)),
            std::string::npos);

  qv::test::ProgramDlaUzytkownika kopia(kZwyklyUzytkownik, program, budowa, QV_CMAKE);
  ASSERT_TRUE(kopia.sciezka()) << kopia.powod();
  EXPECT_TRUE(kopia.kopia());
  EXPECT_NE(kopia.powod().find(program.string()), std::string::npos) << kopia.powod();
  EXPECT_EQ(kopia.sciezka()->string().rfind(zamkniety.sciezka.string(), 0), std::string::npos);

  TymczasowyKatalog t;
  ASSERT_EQ(::chmod(t.sciezka.c_str(), 0755), 0);
  const fs::path wydruki = t.sciezka / "wydruki", zestaw = t.sciezka / "zestaw.pit";
  fs::create_directories(wydruki);
  ASSERT_EQ(::chown(wydruki.c_str(), kZwyklyUzytkownik, kZwyklyUzytkownik), 0);
  fs::copy_file(QV_PRZYKLAD, zestaw);
  ASSERT_EQ(::chmod(zestaw.c_str(), 0644), 0);
  auto w = uruchom({"-pdf", (wydruki / "druk.pdf").string(), zestaw.string()}, nullptr, kZwyklyUzytkownik,
                   kopia.sciezka()->string());
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_EQ(qv::CzytajPlik(wydruki / "druk.pdf", 1 << 24).value_or("").rfind("%PDF", 0), 0u) << w.wyjscie;

  // A copy is made only where it is needed: the build the user reaches runs as it is.
  if (qv::test::CzegoNieOsiaga(kZwyklyUzytkownik, {{QV2025_PLIK, X_OK}}).empty()) {
    qv::test::ProgramDlaUzytkownika wlasny(kZwyklyUzytkownik, QV2025_PLIK, QV_KATALOG_BUDOWY, QV_CMAKE);
    EXPECT_EQ(wlasny.sciezka(), fs::path(QV2025_PLIK)) << wlasny.powod();
    EXPECT_FALSE(wlasny.kopia());
  }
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

// A text that is no whole UTF-8 still prints (its malformed bytes as U+FFFD), and the print
// names each text it had to repair, where it was, one line each on the standard error stream.
TEST_F(WydrukPdf, NaprawioneTekstyNazwaneIWydrukowane) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  qv::Tablica& z = *s->zawartosc;
  // The taxpayer's surname in the personal data (item 3), and PIT-37's position 10.
  ASSERT_EQ(z[17], qv::Wartosc("Zielińska"));
  z[17] = qv::Wartosc(std::string("Ziel\xC4ska"));
  bool wpis = false;
  for (std::size_t i = 152; i + 2 < z.size() && !wpis; ++i)
    if (z[i] == qv::Wartosc(10) && z[i + 1] == qv::Wartosc(1) && z[i + 2] == qv::Wartosc("Zielińska")) {
      z[i + 2] = qv::Wartosc(std::string("Zieli\xFF\xFEska"));
      wpis = true;
    }
  ASSERT_TRUE(wpis);
  const std::string zly = t / "zly-utf8.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(zly, s->opis, s->zawartosc));
  auto w = uruchom({"-pdf", t / "x.pdf", zly}, nullptr);
  // A text repaired is a value changed by the reading: the status says so.
  EXPECT_EQ(w.kod, 12) << w.wyjscie;
  EXPECT_GT(std::filesystem::file_size(t / "x.pdf"), 1000u);
  std::vector<std::string> linie;
  for (std::size_t od = 0, koniec; (koniec = w.wyjscie.find('\n', od)) != std::string::npos; od = koniec + 1)
    if (w.wyjscie.compare(od, 33, "Yearender 2025: naprawiony tekst ") == 0) linie.push_back(w.wyjscie.substr(od, koniec - od));
  const std::string naprawa = "): niepoprawne bajty UTF-8 zastąpiono znakiem \u201e\uFFFD\u201d.";
  EXPECT_EQ(linie, (std::vector<std::string>{
                       "Yearender 2025: naprawiony tekst (dane osobowe podatnika, pozycja 3" + naprawa,
                       "Yearender 2025: naprawiony tekst (PIT-37, pozycja 10" + naprawa,
                   }))
      << w.wyjscie;
}

// A value of the wrong kind in the set is told in the unattended print as the other damage the
// reading meets: the notice, one line on the standard error stream naming each place and the
// value as written, and the print goes on with what was read: the amount written as a number is
// printed, the entries after a position written as a text are there. The triple dropped makes it
// a set read with loss (12).
TEST_F(WydrukPdf, WartoscZlegoRodzajuNazwanaWWydruku) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  qv::Tablica& z = *s->zawartosc;
  int zmienionych = 0;
  for (std::size_t i = 152; i + 2 < z.size(); ++i)
    if (z[i] == qv::Wartosc(52) && z[i + 1] == qv::Wartosc(1) && z[i + 2] == qv::Wartosc("96000.00")) {
      z[i + 2] = qv::Wartosc(96000);
      ++zmienionych;
    } else if (z[i] == qv::Wartosc(53) && z[i + 1] == qv::Wartosc(1) && z[i + 2] == qv::Wartosc("3000.00")) {
      z[i] = qv::Wartosc("53");
      ++zmienionych;
    }
  ASSERT_EQ(zmienionych, 2);
  // The triple whose position is a text was dropped: the status of a set read with loss.
  const auto w = DrukujZmieniony(*s, "zly-rodzaj.pit", 12);
  EXPECT_NE(w.wyjscie.find("Yearender 2025: zestaw odczytany ze stratą: PIT-37: wpis nie odpowiada żadnemu polu formularza"), std::string::npos) << w.wyjscie;
  // The amount written as a number is taken as its own text: the file's value is all there, no loss.
  EXPECT_EQ(w.wyjscie.find("zestaw odczytany ze stratą: PIT-37, pozycja 52"), std::string::npos) << w.wyjscie;
  std::vector<std::string> linie;
  for (std::size_t od = 0, koniec; (koniec = w.wyjscie.find('\n', od)) != std::string::npos; od = koniec + 1)
    if (w.wyjscie.compare(od, 14, "POWIADOMIENIE:") == 0) linie.push_back(w.wyjscie.substr(od, koniec - od));
  ASSERT_EQ(linie.size(), 1u) << w.wyjscie;
  EXPECT_NE(linie[0].find("Plik " + (t / "zly-rodzaj.pit") + " zawiera uszkodzone dane"), std::string::npos) << linie[0];
  EXPECT_NE(linie[0].find("PIT-37, pozycja 52 (wiersz 1): treść nie jest tekstem (liczba „96000”); przyjęto „96000”"),
            std::string::npos)
      << linie[0];
  EXPECT_NE(linie[0].find("(pozycja: tekst „53”, wiersz: „1”, treść: tekst „3000.00”); pominięto go"), std::string::npos)
      << linie[0];
}

// An amount the field refuses as written (a decimal comma, "96000,00" in PIT-37 poz. 52) is read
// empty: the printed return lacks what the file holds, so the print ends with the status of a set
// read with loss, the entry named on its own line, while the sample as it is ends 0.
TEST_F(WydrukPdf, KwotaOdrzuconaPrzyOdczycieDajeStatusStraty) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  DrukujZmieniony(*s, "caly.pit", 0);
  bool zmieniony = false;
  for (std::size_t i = 152; i + 2 < s->zawartosc->size() && !zmieniony; ++i) {
    qv::Tablica& z = *s->zawartosc;
    if (z[i] == qv::Wartosc(52) && z[i + 1] == qv::Wartosc(1) && z[i + 2] == qv::Wartosc("96000.00")) {
      z[i + 2] = qv::Wartosc("96000,00");
      zmieniony = true;
    }
  }
  ASSERT_TRUE(zmieniony);
  const auto w = DrukujZmieniony(*s, "przecinek.pit", 12);
  EXPECT_NE(w.wyjscie.find("Yearender 2025: zestaw odczytany ze stratą: PIT-37, pozycja 52 (wiersz 1)"),
            std::string::npos)
      << w.wyjscie;
}

// The notice lines of an unattended print's output ("POWIADOMIENIE: ...").
std::vector<std::string> Powiadomienia(const std::string& wyjscie) {
  std::vector<std::string> linie;
  for (std::size_t od = 0, koniec; (koniec = wyjscie.find('\n', od)) != std::string::npos; od = koniec + 1)
    if (wyjscie.compare(od, 14, "POWIADOMIENIE:") == 0) linie.push_back(wyjscie.substr(od, koniec - od));
  return linie;
}

// An entry given twice in a form's block is named with both values and the one taken, and the
// print goes on with it.
TEST_F(WydrukPdf, PoleDwaRazyNazwane) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  qv::Tablica& z = *s->zawartosc;
  bool dodany = false;
  for (std::size_t i = 152; i + 2 < z.size() && !dodany; ++i)
    if (z[i] == qv::Wartosc(52) && z[i + 1] == qv::Wartosc(1) && z[i + 2] == qv::Wartosc("96000.00")) {
      z.insert(z.begin() + static_cast<std::ptrdiff_t>(i) + 3, {qv::Wartosc(52), qv::Wartosc(1), qv::Wartosc("1.00")});
      dodany = true;
    }
  ASSERT_TRUE(dodany);
  // The earlier of the two contents is not taken: a value the reading dropped.
  const auto linie = Powiadomienia(DrukujZmieniony(*s, "dwa-razy.pit", 12).wyjscie);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_NE(linie[0].find("PIT-37, pozycja 52 (wiersz 1): pole podano dwa razy (\u201e96000.00\u201d i "
                          "\u201e1.00\u201d); przyjęto \u201e1.00\u201d"),
            std::string::npos) << linie[0];
}

// A control character in the taxpayer's surname, first name and house number is named in the
// unattended print, each field with the character's code, and printed without it.
TEST_F(WydrukPdf, ZnakiSterujaceWDanychOsobowychNazwane) {
  for (const auto& [znak, kod] : std::vector<std::pair<std::string, std::string>>{
           {"\t", "U+0009"}, {"\n", "U+000A"}, {"\r", "U+000D"}, {"\x7F", "U+007F"}, {"\xC2\x85", "U+0085"},
           {std::string(1, '\0'), "U+0000"}, {"\x07", "U+0007"}, {"\x1B", "U+001B"}}) {
    SCOPED_TRACE(kod);
    auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
    ASSERT_TRUE(s);
    qv::Tablica& z = *s->zawartosc;
    z[17] = qv::Wartosc("Zieli" + znak + "ńska");
    z[18] = qv::Wartosc("Kata" + znak + "rzyna");
    z[33] = qv::Wartosc("2" + znak + "0");
    const auto linie = Powiadomienia(DrukujZmieniony(*s, "sterujace.pit").wyjscie);
    ASSERT_EQ(linie.size(), 1u);
    for (const auto& [pole, po] : {std::pair{"pozycja 3 (nazwisko)", "Zielińska"},
                                   std::pair{"pozycja 4 (pierwsze imię)", "Katarzyna"},
                                   std::pair{"pozycja 19 (numer domu)", "20"}})
      EXPECT_NE(linie[0].find(std::string("dane osobowe podatnika, ") + pole + ": ") , std::string::npos) << linie[0];
    EXPECT_NE(linie[0].find("zapisano ze znakami sterującymi (" + kod + "); usunięto je, przyjęto \u201e20\u201d"),
              std::string::npos) << linie[0];
  }
}

// A surname longer than the office's schema takes is named in the unattended print, and printed.
TEST_F(WydrukPdf, ZaDlugieNazwiskoNazwane) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  (*s->zawartosc)[17] = qv::Wartosc(std::string(200, 'Z'));
  const auto linie = Powiadomienia(DrukujZmieniony(*s, "za-dlugie.pit").wyjscie);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_NE(linie[0].find("dane osobowe podatnika, pozycja 3 (nazwisko): 200 znaków, a e-deklaracja przyjmuje "
                          "najwyżej 81"),
            std::string::npos) << linie[0];
}

// A tax office held as a name that fits several offices would open the pick list when its form
// opens; nobody is there to pick in the unattended print, so it prints without waiting, and
// ends with 8: the return's e-declaration cannot be made.
TEST_F(WydrukPdf, NazwaUrzeduBezKoduNieWstrzymujeWydruku) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  int zmienionych = 0;
  for (qv::Wartosc& w : *s->zawartosc)
    if (w.jestTekst() && w.tekst().find("SKARBOW") != std::string::npos) {
      w = qv::Wartosc("URZĄD SKARBOWY W RADOMIU");
      ++zmienionych;
    }
  ASSERT_GT(zmienionych, 0);
  const auto w = DrukujZmieniony(*s, "urzad.pit", 8);
  EXPECT_NE(w.wyjscie.find("urząd skarbowy „URZĄD SKARBOWY W RADOMIU” nie ma kodu"), std::string::npos) << w.wyjscie;
}

// An office that finds no code prints all the same, but the print says so: one line naming the
// office and the return whose e-declaration it keeps from being built, and the status 8 of a
// document that cannot be made. An office that finds its code says nothing.
TEST_F(WydrukPdf, UrzadBezKoduNazwanyNaWyjsciuBledow) {
  const auto linie = [](const std::string& wyjscie) {
    std::vector<std::string> l;
    for (std::size_t od = 0, koniec; (koniec = wyjscie.find('\n', od)) != std::string::npos; od = koniec + 1)
      if (wyjscie.find("nie ma kodu", od) < koniec) l.push_back(wyjscie.substr(od, koniec - od));
    return l;
  };
  auto dobry = uruchom({"-pdf", t / "dobry.pdf", zestaw}, nullptr);
  EXPECT_EQ(dobry.kod, 0) << dobry.wyjscie;
  EXPECT_TRUE(linie(dobry.wyjscie).empty()) << dobry.wyjscie;

  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  for (qv::Wartosc& w : *s->zawartosc)
    if (w.jestTekst() && w.tekst().find("SKARBOW") != std::string::npos) w = qv::Wartosc("Urząd Skarbowy w Atlantydzie");
  const std::string nieznany = t / "nieznany.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(nieznany, s->opis, s->zawartosc));
  auto w = uruchom({"-pdf", t / "x.pdf", nieznany}, nullptr);
  EXPECT_EQ(w.kod, 8) << w.wyjscie;
  EXPECT_GT(std::filesystem::file_size(t / "x.pdf"), 1000u);
  const std::vector<std::string> l = linie(w.wyjscie);
  ASSERT_EQ(l.size(), 1u) << w.wyjscie;
  EXPECT_EQ(l[0].rfind("UWAGA: PIT-37: ", 0), 0u) << l[0];
  EXPECT_NE(l[0].find("urząd skarbowy „Urząd Skarbowy w Atlantydzie” nie ma kodu w słowniku; e-deklaracji tego "
                      "formularza nie można utworzyć."),
            std::string::npos)
      << l[0];
}

namespace {

// The lines of the print's output that hold the text.
std::vector<std::string> LinieZ(const std::string& wyjscie, const std::string& tekst) {
  std::vector<std::string> l;
  for (std::size_t od = 0, koniec; (koniec = wyjscie.find('\n', od)) != std::string::npos; od = koniec + 1)
    if (wyjscie.find(tekst, od) < koniec) l.push_back(wyjscie.substr(od, koniec - od));
  return l;
}

// The set with every text `co` of its content replaced by `czym`, written as `plik`.
bool ZapiszZmieniony(const std::string& bajty, const std::string& plik, const std::string& co, const std::string& czym) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  if (!s) return false;
  int zmienionych = 0;
  for (qv::Wartosc& w : *s->zawartosc)
    if (w.jestTekst() && w.tekst() == co) {
      w = qv::Wartosc(czym);
      ++zmienionych;
    }
  return zmienionych > 0 && vivevodo::PlikZestawu::zapisz(plik, s->opis, s->zawartosc);
}

}  // namespace

// An office pasted in decomposed form ("A" and a combining ogonek for "Ą") is the same office:
// the print says nothing of it, as for the composed name.
TEST_F(WydrukPdf, UrzadRozlozonyZnajdujeKod) {
  const std::string rozlozony = t / "rozlozony.pit";
  ASSERT_TRUE(ZapiszZmieniony(bajty, rozlozony, "URZĄD SKARBOWY KRAKÓW-PODGÓRZE",
                              "URZA\u0328D SKARBOWY KRAKO\u0301W-PODGO\u0301RZE"));
  auto w = uruchom({"-pdf", t / "x.pdf", rozlozony}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_TRUE(LinieZ(w.wyjscie, "nie ma kodu").empty()) << w.wyjscie;
}

// PIT/ZG's country of an income abroad given as Poland keeps the return's e-declaration from
// being built as a name without a code does: the print says so on a line of its own, and ends
// with 8.
TEST_F(WydrukPdf, PolskaJakoPanstwoPitZGNazwana) {
  const std::string zg = std::string(QV_PRZYKLADY) + "/pit38-akcje-dywidendy.pit";
  const std::string zgBajty = *qv::CzytajPlik(zg, 1 << 20);
  const std::string polska = t / "polska.pit", nieznane = t / "nieznane.pit";
  ASSERT_TRUE(ZapiszZmieniony(zgBajty, polska, "Niemcy", "Polska"));
  ASSERT_TRUE(ZapiszZmieniony(zgBajty, nieznane, "Niemcy", "Atlantyda"));
  auto w = uruchom({"-pdf", t / "x.pdf", nieznane}, nullptr);
  EXPECT_EQ(w.kod, 8) << w.wyjscie;
  EXPECT_EQ(LinieZ(w.wyjscie, "e-deklaracji tego formularza nie można utworzyć").size(), 1u) << w.wyjscie;
  w = uruchom({"-pdf", t / "x.pdf", polska}, nullptr);
  EXPECT_EQ(w.kod, 8) << w.wyjscie;
  const std::vector<std::string> l = LinieZ(w.wyjscie, "e-deklaracji tego formularza nie można utworzyć");
  ASSERT_EQ(l.size(), 1u) << w.wyjscie;
  EXPECT_NE(l[0].find("PIT/ZG"), std::string::npos) << l[0];
  EXPECT_NE(l[0].find("państwo „Polska” nie jest państwem uzyskania dochodu z zagranicy"), std::string::npos) << l[0];
}

// A PIT/M beside a PIT-37 (one person: PIT-37 52 = 60 000.00, 53 = 3 000.00, 56 = 3 500;
// PIT/M 6 = 12 000.00, 7 = 2 000.00, 10 = 800): PIT/M belongs to PIT-36 alone, so no return of
// the set takes its income. The set opens with the notice that names it and what to do; the
// PDF is written with every page, and the print ends with a status of its own, never 0, with
// the reason on a line of its own.
TEST_F(WydrukPdf, PitMBezPit36NazwanyIWydrukNiepelny) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  qv::Tablica& z = *s->zawartosc;
  // The taxpayer's composition begins at position 83: lPitM is its 21st value.
  ASSERT_EQ(z[85], qv::Wartosc(true));
  ASSERT_EQ(z[102], qv::Wartosc(false));
  z[102] = qv::Wartosc(true);
  int zmienionych = 0;
  for (std::size_t i = 152; i + 2 < z.size(); ++i)
    for (const auto& [pozycja, kwota] : {std::pair{52, "60000.00"}, {53, "3000.00"}, {56, "3500"}})
      if (z[i] == qv::Wartosc(pozycja) && z[i + 1] == qv::Wartosc(1) && z[i + 2].jestTekst() &&
          !z[i + 2].tekst().empty()) {
        z[i + 2] = qv::Wartosc(kwota);
        ++zmienionych;
      }
  ASSERT_EQ(zmienionych, 3);
  const auto koniec = std::find(z.begin(), z.end(), qv::Wartosc("Koniec FD"));
  ASSERT_NE(koniec, z.end());
  z.insert(koniec, {qv::Wartosc(1), qv::Wartosc("PITM"), qv::Wartosc(), qv::Wartosc(), qv::Wartosc(""), qv::Wartosc(6),
                    qv::Wartosc(1), qv::Wartosc("12000.00"), qv::Wartosc(7), qv::Wartosc(1), qv::Wartosc("2000.00"),
                    qv::Wartosc(10), qv::Wartosc(1), qv::Wartosc("800"), qv::Wartosc(0)});
  const std::string plik = t / "pitm-przy-pit37.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s->opis, s->zawartosc));
  const auto w = uruchom({"-pdf", t / "x.pdf", plik}, nullptr);
  EXPECT_EQ(w.kod, 6) << w.wyjscie;
  EXPECT_GT(std::filesystem::file_size(t / "x.pdf"), 1000u);
  const std::string zdanie =
      "PIT/M nie należy do żadnego zeznania zestawienia: PIT/M dołącza się tylko do PIT-36, a zestawienie nie "
      "zawiera PIT-36. Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja. Dodaj PIT-36 (albo zmień na nie "
      "zeznanie, które zestawienie zawiera) lub odłącz PIT/M.";
  EXPECT_EQ(LinieZ(w.wyjscie, "POWIADOMIENIE: " + zdanie).size(), 1u) << w.wyjscie;
  EXPECT_EQ(LinieZ(w.wyjscie, "Yearender 2025: wydruk do PDF niepełny: " + zdanie), std::vector<std::string>{
                "Yearender 2025: wydruk do PDF niepełny: " + zdanie})
      << w.wyjscie;
}

// Characters the forms' font has no glyph for are left out of the printout: the print names
// them, with the position and its text.
TEST_F(WydrukPdf, ZnakiBezGlifuNazwane) {
  const std::string tokio = t / "tokio.pit";
  ASSERT_TRUE(ZapiszZmieniony(bajty, tokio, "Limanowskiego", "東京 Limanowskiego"));
  auto w = uruchom({"-pdf", t / "x.pdf", tokio}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_GT(std::filesystem::file_size(t / "x.pdf"), 1000u);
  const std::vector<std::string> l = LinieZ(w.wyjscie, "czcionka formularzy nie ma znaków");
  ASSERT_FALSE(l.empty()) << w.wyjscie;
  EXPECT_EQ(l[0].rfind("UWAGA: PIT-37: ", 0), 0u) << l[0];
  EXPECT_NE(l[0].find("„東京 Limanowskiego”: „東京”"), std::string::npos) << l[0];
  // The sample as it is prints without the line.
  w = uruchom({"-pdf", t / "y.pdf", zestaw}, nullptr);
  EXPECT_TRUE(LinieZ(w.wyjscie, "czcionka formularzy").empty()) << w.wyjscie;
}

// A child whose birth date rules out months ticked for it: the unattended print names the
// child and the months the relief leaves out; the sample as it is prints without the line.
TEST_F(WydrukPdf, MiesiaceDzieckaPrzedUrodzeniemNazwane) {
  const std::string wzor = *qv::CzytajPlik(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", 1 << 20);
  auto s = vivevodo::PlikZestawu::dekodujStrukture(wzor);
  ASSERT_TRUE(s);
  int zmienionych = 0;
  for (qv::Wartosc& w : *s->zawartosc) {
    if (!w.jestTekst()) continue;
    auto wiersz = vivevodo::PlikZestawu::dekoduj(w.tekst());
    if (!wiersz || !wiersz->jestTablica() || wiersz->elementy().size() < 4 ||
        wiersz->elementy()[3] != qv::Wartosc("09082017"))
      continue;
    wiersz->elementy()[3] = qv::Wartosc("10052025");
    w = qv::Wartosc(vivevodo::PlikZestawu::koduj(*wiersz));
    ++zmienionych;
  }
  ASSERT_EQ(zmienionych, 1);
  auto w = DrukujZmieniony(*s, "maj.pit");
  const std::vector<std::string> l = LinieZ(w.wyjscie, "wyklucza data urodzenia");
  ASSERT_EQ(l.size(), 1u) << w.wyjscie;
  EXPECT_EQ(l[0], "UWAGA: Odliczenie z tytułu wychowywania dzieci nie obejmuje zaznaczonych miesięcy, które wyklucza "
                  "data urodzenia dziecka: Zofia Wójcik: styczeń, luty, marzec, kwiecień (przed urodzeniem).");
  const std::string przyklad = t / "malzonkowie.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", przyklad);
  w = uruchom({"-pdf", t / "y.pdf", przyklad}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_TRUE(LinieZ(w.wyjscie, "wyklucza data urodzenia").empty()) << w.wyjscie;
}

// A linked start whose identifier is empty (or missing after the option) is a bad command line:
// it says why and ends with the status of a linked start that made no set.
TEST(Program, PustyIdentyfikatorPowiazaniaKonczySieBledem) {
  TymczasowyKatalog t;
  for (const std::vector<std::string>& arg : {std::vector<std::string>{"-zquid", ""},
                                              std::vector<std::string>{"-zquid", "  ", t / "nowy.pit"},
                                              std::vector<std::string>{"-f", t / "firma", "-zquid"}}) {
    auto w = uruchom(arg);
    EXPECT_EQ(w.kod, 2) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("Nie podano wartości opcji -zquid"), std::string::npos) << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(t / "nowy.pit"));
  }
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

// What the print's own folder holds (hidden temporary copies included).
std::vector<std::string> PlikiFolderu(const std::filesystem::path& f) {
  std::vector<std::string> w;
  for (const auto& e : std::filesystem::directory_iterator(f)) w.push_back(e.path().filename().string());
  std::sort(w.begin(), w.end());
  return w;
}

// A file name of 255 bytes, the most the system allows (125 Polish letters and ".pdf"), takes
// the printout, and nothing is left beside it; one byte more is refused with the reason.
TEST_F(WydrukPdf, NazwaPlikuNa255Bajtow) {
  std::string nazwa;
  for (int i = 0; i < 125; ++i) nazwa += "ą";
  nazwa += "a.pdf";
  ASSERT_EQ(nazwa.size(), 255u);
  auto w = uruchom({"-pdf", t / nazwa, zestaw}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  ASSERT_TRUE(std::filesystem::exists(t / nazwa)) << w.wyjscie;
  EXPECT_EQ(qv::CzytajPlik(t / nazwa, 1 << 24)->rfind("%PDF", 0), 0u);
  EXPECT_EQ(PlikiFolderu(t.sciezka), (std::vector<std::string>{"zestaw.pit", nazwa}));
  auto zaDluga = uruchom({"-pdf", t / ("a" + nazwa), zestaw}, nullptr);
  EXPECT_NE(zaDluga.kod, 0) << zaDluga.wyjscie;
  EXPECT_NE(zaDluga.wyjscie.find("zbyt długa nazwa pliku"), std::string::npos) << zaDluga.wyjscie;
}

// Under a file-size limit (ulimit -f) below the printout's size the process is not ended by the
// system's signal without a word: the write fails, the print says why with status 5, and no
// temporary file is left.
TEST_F(WydrukPdf, GranicaWielkosciPlikuNazwanaZPrzyczyna) {
  auto w = uruchom({"-pdf", t / "x.pdf", zestaw}, nullptr, std::nullopt, QV2025_PLIK, "ulimit -f 16; ");
  EXPECT_EQ(w.kod, 5) << w.wyjscie;
  // The reason is one line, as for every other failure.
  EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), 1) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("wydruk do PDF przerwany"), std::string::npos) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("Nie można zapisać pliku " + (t / "x.pdf") + ": plik przekracza dopuszczalną wielkość"),
            std::string::npos)
      << w.wyjscie;
  EXPECT_EQ(PlikiFolderu(t.sciezka), (std::vector<std::string>{"zestaw.pit"}));
  EXPECT_EQ(*qv::CzytajPlik(zestaw, 1 << 20), bajty);
}

// A disk that fills up while the printout is written: the cause is said (not a page that could
// not be started), status 5, and the disk is left empty.
TEST_F(WydrukPdf, PelnyDyskNazwanyZPrzyczyna) {
  PelnyDysk dysk(t.sciezka / "maly", 8 * 1024);
  if (!dysk.gotowy) GTEST_SKIP() << dysk.powod;
  const std::string cel = (dysk.folder / "x.pdf").string();
  auto w = uruchom({"-pdf", cel, zestaw}, nullptr);
  EXPECT_EQ(w.kod, 5) << w.wyjscie;
  EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), 1) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("Nie można zapisać pliku " + cel + ": brak miejsca na dysku"), std::string::npos) << w.wyjscie;
  EXPECT_EQ(w.wyjscie.find("nowej strony"), std::string::npos) << w.wyjscie;
  EXPECT_TRUE(PlikiFolderu(dysk.folder).empty());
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

// A NIP whose check digit is wrong is named by the unattended print, which never reaches the
// window's check of a typed NIP, and printed as it stands.
TEST_F(WydrukPdf, NipZBlednaCyfraKontrolnaNazwany) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(bajty);
  ASSERT_TRUE(s);
  // 6·1 + 5·2 + 7·3 + 2·4 + 3·5 + 4·6 + 5·7 + 6·8 + 7·9 = 230, 230 mod 11 = 10: no last digit fits.
  (*s->zawartosc)[15] = qv::Wartosc("1234567890");
  const auto linie = Powiadomienia(DrukujZmieniony(*s, "nip.pit").wyjscie);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_NE(linie[0].find("dane osobowe podatnika, pozycja 1 (NIP): \u201e1234567890\u201d nie jest prawidłowym "
                          "numerem NIP (nieprawidłowa cyfra kontrolna lub liczba cyfr)"),
            std::string::npos)
      << linie[0];
}

// A set file an editor saved with a UTF-8 byte-order mark before it is read as the set it is.
TEST_F(WydrukPdf, ZnacznikKolejnosciBajtowNaPoczatkuCzytany) {
  const std::string plik = t / "bom.pit";
  std::ofstream(plik, std::ios::binary) << "\xEF\xBB\xBF" << bajty;
  auto w = uruchom({"-pdf", t / "x.pdf", plik}, nullptr);
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_TRUE(Powiadomienia(w.wyjscie).empty()) << w.wyjscie;
  EXPECT_GT(std::filesystem::file_size(t / "x.pdf"), 1000u);
  EXPECT_EQ(*qv::CzytajPlik(plik, 1 << 20), "\xEF\xBB\xBF" + bajty) << "the set is never written over";
}

// A sent PIT-38 whose stored record the model cannot take as its form's: a namespace prefix of
// 1000 characters, which its form's class would not write (the record is kept as the generic
// tree), or one that is no name (the record is refused). Either way the record is kept as it
// was stored, its opening says so, and the print still carries the reference number of the
// document sent.
TEST_F(WydrukPdf, WyslanaZDokumentemNiedopasowanymDrukujeNumerINazywaUszkodzenie) {
  const std::string wyslana = *qv::CzytajPlik(std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit", 1 << 20);
  for (const auto& [przedrostek, powod] : std::vector<std::pair<std::string, std::string>>{
           {std::string(1000, 'k'), "e-deklaracja PIT38 1: zapisany dokument nie odpowiada formularzowi"},
           {"1k", "e-deklaracja PIT38 1: nieprawidłowy przedrostek przestrzeni nazw"}}) {
    SCOPED_TRACE(przedrostek.size());
    auto s = vivevodo::PlikZestawu::dekodujStrukture(wyslana);
    ASSERT_TRUE(s);
    bool zmieniony = false;
    for (qv::Wartosc& wartosc : *s->zawartosc)
      if (wartosc.jestTekst() && wartosc.tekst().find("<EDeklaracjaZapis") != std::string::npos) {
        std::string zapis = wartosc.tekst();
        const std::string stary = "przedrostek=\"kk\"";
        ASSERT_NE(zapis.find(stary), std::string::npos);
        zapis.replace(zapis.find(stary), stary.size(), "przedrostek=\"" + przedrostek + "\"");
        wartosc = qv::Wartosc(zapis);
        zmieniony = true;
      }
    ASSERT_TRUE(zmieniony);
    const auto w = DrukujZmieniony(*s, "wyslana.pit");
    const auto linie = Powiadomienia(w.wyjscie);
    ASSERT_EQ(linie.size(), 1u) << w.wyjscie;
    EXPECT_NE(linie[0].find(powod), std::string::npos) << linie[0];
    EXPECT_NE(linie[0].find("numer referencyjny i status wysyłki z zapisu wpisano do formularza"), std::string::npos)
        << linie[0];
    EXPECT_NE(qv::test::TekstPdf(t / "x.pdf", 1, 100).find("a1b2c3d4e5f60718293a4b5c6d7e8f90"), std::string::npos);
  }
}

// The same sent PIT-38 whose stored record is cut short, so that no XML parser reads it: no
// sending state can be read, and the print says the return is held as sent (the status of a
// record the reading refused, 12, the damage on the standard error stream), while nothing of the
// record's reference number, which cannot be read, is printed.
TEST_F(WydrukPdf, ZapisNieczytelnyNazwanyIZeznanieTrzymaneJakoWyslane) {
  auto s = vivevodo::PlikZestawu::dekodujStrukture(*qv::CzytajPlik(std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit", 1 << 20));
  ASSERT_TRUE(s);
  bool zmieniony = false;
  for (qv::Wartosc& wartosc : *s->zawartosc)
    if (wartosc.jestTekst() && wartosc.tekst().find("<EDeklaracjaZapis") != std::string::npos) {
      wartosc = qv::Wartosc(wartosc.tekst().substr(0, wartosc.tekst().size() / 2));
      zmieniony = true;
    }
  ASSERT_TRUE(zmieniony);
  const auto w = DrukujZmieniony(*s, "ucieta.pit", 12);
  const auto linie = Powiadomienia(w.wyjscie);
  ASSERT_EQ(linie.size(), 1u) << w.wyjscie;
  EXPECT_NE(linie[0].find("e-deklaracja PIT38 1: "), std::string::npos) << linie[0];
  EXPECT_NE(linie[0].find("nie można z niego odczytać, czy e-deklarację podpisano lub wysłano"), std::string::npos)
      << linie[0];
  EXPECT_NE(linie[0].find("dlatego zeznanie PIT-38 traktowane jest jak wysłane"), std::string::npos) << linie[0];
  EXPECT_EQ(qv::test::TekstPdf(t / "x.pdf", 1, 100).find("a1b2c3d4e5f60718293a4b5c6d7e8f90"), std::string::npos);
}

// The program with a data folder of its own, as an installation damaged by hand leaves it: a
// copy of the build's data folder beside a copy of the core library, which the loader takes
// before the build's, since the program finds its data folder from that library's place.
class DaneProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(t.sciezka / "lib");
    fs::copy_file(QV_BIBLIOTEKA_RDZENIA, t.sciezka / "lib" / QV_SONAME_RDZENIA);
    fs::copy(fs::path(QV_KATALOG_BUDOWY) / "dane", t.sciezka / "dane", fs::copy_options::recursive);
  }
  Wynik Drukuj(const std::string& zestaw) {
    return uruchom({"-pdf", t / "x.pdf", zestaw}, nullptr, std::nullopt, QV2025_PLIK,
                   "LD_LIBRARY_PATH=" + cytuj(t / "lib") + " ");
  }
  std::filesystem::path schematy() const { return t.sciezka / "dane" / "EDeklaracje"; }
  TymczasowyKatalog t;
};

// A schema of the installation missing or swapped: the unattended print says which, with the
// status of a document nobody checked (9 for a schema the program installs that is not there,
// 10 for one that cannot check it), never 0 nor the 8 of a document the gateway would refuse.
TEST_F(DaneProgramu, SchematBrakujacyLubPodmienionyNazwany) {
  namespace fs = std::filesystem;
  const std::string pit36 = "PIT-36(32)_v1-0E.xsd";
  struct Przypadek {
    const char* nazwa;
    std::function<void(const fs::path&)> uszkodz;
    int kod;
    std::string wiersz;
  };
  const std::string innyFormularz =
      "Plik " + pit36 + " jest schematem formularza PIT-38 (18), a nie PIT-36 (32); zainstaluj program ponownie.";
  const std::vector<Przypadek> przypadki = {
      // The model goes with the schema: nothing of the form is left in the folder, and the
      // program still knows it installs that schema.
      {"schemat i jego model usunięte",
       [&](const fs::path& f) {
         fs::remove(f / pit36);
         fs::remove(f / "modele" / (pit36 + ".model"));
       },
       9, "e-deklaracja niesprawdzona, brak schematu: PIT-36: w folderze danych programu (" + (t / "dane/EDeklaracje") +
              ") brak oficjalnego schematu formularza PIT-36 (32), który program instaluje, więc e-deklaracji nie "
              "sprawdzono; zainstaluj program ponownie."},
      {"folder w miejscu schematu",
       [&](const fs::path& f) {
         fs::remove(f / pit36);
         fs::create_directory(f / pit36);
       },
       9, "brak oficjalnego schematu formularza PIT-36 (32), który program instaluje (pod jego nazwą jest folder \"" +
              pit36 + "\"), więc e-deklaracji nie sprawdzono"},
      {"kopia schematu PIT-38 w miejscu schematu",
       [&](const fs::path& f) { fs::copy_file(f / "PIT-38(18)_v1-0E.xsd", f / pit36, fs::copy_options::overwrite_existing); },
       10, "e-deklaracja niesprawdzona, schemat nieczytelny: PIT-36: Struktura nie może być sprawdzona. " + innyFormularz},
      {"dowiązanie do schematu PIT-38 w miejscu schematu",
       [&](const fs::path& f) {
         fs::remove(f / pit36);
         fs::create_symlink("PIT-38(18)_v1-0E.xsd", f / pit36);
       },
       10, innyFormularz},
      {"brak schematu, który schemat importuje",
       [&](const fs::path& f) { fs::remove(f / "StrukturyDanych_v12-0E.xsd"); },
       10, "e-deklaracja niesprawdzona, schemat nieczytelny: PIT-36: Struktura nie może być sprawdzona. Schemat " + pit36 +
               " nie daje się odczytać. Brak pliku StrukturyDanych_v12-0E.xsd, który schemat importuje, w folderze " +
               (t / "dane/EDeklaracje")},
  };
  const std::string zestaw = QV_PRZYKLADY "/pit36-jedna-osoba.pit";
  const fs::path nietkniete = t.sciezka / "nietkniete";
  fs::copy(schematy(), nietkniete, fs::copy_options::recursive);
  {
    // The copy as the build made it: the sample's e-declaration conforms.
    const auto w = Drukuj(zestaw);
    ASSERT_EQ(w.kod, 0) << w.wyjscie;
  }
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    fs::remove_all(schematy());
    fs::copy(nietkniete, schematy(), fs::copy_options::recursive);
    p.uszkodz(schematy());
    const auto w = Drukuj(zestaw);
    EXPECT_EQ(w.kod, p.kod) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(p.wiersz), std::string::npos) << w.wyjscie;
    EXPECT_GT(fs::file_size(t / "x.pdf"), 1000u);
  }
}

// Every main return whose official schema the build installs, as its sample prints it and with
// a surname of 200 characters, which the schema's 81 refuse: the sample's document passes its
// own schema (0), the refused one ends 8 with the form and the element to correct, never 10 as if
// another form's schema stood in its place. PIT-36L's schema fixes its form code as "PIT36L (21)",
// not as the form's printed name "PIT-36L (21)": the code the document carries is the schema's.
TEST_F(WydrukPdf, OdrzuconyPrzezWlasnySchematKonczySieOsiem) {
  const std::vector<std::pair<const char*, const char*>> zeznania = {{"pit28-ryczalt.pit", "PIT-28"},
                                                                     {"pit36-jedna-osoba.pit", "PIT-36"},
                                                                     {"pit36l-liniowy.pit", "PIT-36L"},
                                                                     {"pit38-akcje-dywidendy.pit", "PIT-38"}};
  for (const auto& [przyklad, formularz] : zeznania) {
    SCOPED_TRACE(przyklad);
    const std::string plik = std::string(QV_PRZYKLADY) + "/" + przyklad;
    const auto dobry = uruchom({"-pdf", t / "dobry.pdf", plik}, nullptr);
    EXPECT_EQ(dobry.kod, 0) << dobry.wyjscie;
    auto s = vivevodo::PlikZestawu::dekodujStrukture(*qv::CzytajPlik(plik, 1 << 20));
    ASSERT_TRUE(s);
    (*s->zawartosc)[17] = qv::Wartosc(std::string(200, 'Z'));
    const auto w = DrukujZmieniony(*s, "za-dlugie.pit", 8);
    const std::string f = formularz;
    const std::vector<std::string> l = LinieZ(w.wyjscie, "e-deklaracja niezgodna ze schematem");
    ASSERT_EQ(l.size(), 1u) << w.wyjscie;
    EXPECT_EQ(l[0], "Yearender 2025: e-deklaracja niezgodna ze schematem: " + f +
                        ": Struktura pliku XML nie jest prawidłowa. Formularz " + f +
                        ", element Nazwisko: tekst jest za długi (200 znaków, dozwolone najwyżej 81).");
    EXPECT_EQ(w.wyjscie.find("zainstaluj program ponownie"), std::string::npos) << w.wyjscie;
  }
  // PIT-36L's losses of earlier years (poz. 39) without their source (poz. 38): the line names the
  // position to fill.
  auto s = vivevodo::PlikZestawu::dekodujStrukture(*qv::CzytajPlik(std::string(QV_PRZYKLADY) + "/pit36l-liniowy.pit", 1 << 20));
  ASSERT_TRUE(s);
  auto& z = *s->zawartosc;
  const auto formularz = std::find_if(z.begin(), z.end(), [](const qv::Wartosc& w) { return w.jestTekst() && w.tekst() == "PIT36L"; });
  ASSERT_NE(formularz, z.end());
  auto straty = formularz;
  for (; straty + 2 < z.end(); ++straty)
    if (straty->jakoLiczba() == qv::Liczba(39) && (straty + 1)->jakoLiczba() == qv::Liczba(1)) break;
  ASSERT_LT(straty + 2, z.end());
  *(straty + 2) = qv::Wartosc(std::string("5000.00"));
  const auto w = DrukujZmieniony(*s, "straty.pit", 8);
  EXPECT_EQ(LinieZ(w.wyjscie, "e-deklaracja niezgodna ze schematem"),
            std::vector<std::string>{"Yearender 2025: e-deklaracja niezgodna ze schematem: PIT-36L: Struktura pliku XML nie "
                                     "jest prawidłowa. Formularz PIT-36L, poz. 38: tekst jest za krótki (0 znaków, "
                                     "wymagane co najmniej 1)."})
      << w.wyjscie;
}
