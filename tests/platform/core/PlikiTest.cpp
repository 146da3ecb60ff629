#include "platform/core/Pliki.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <tuple>
#include <vector>

#include <sys/sysmacros.h>

#include "tests/pomocnicze/InnyUzytkownik.h"

namespace fs = std::filesystem;

namespace {

class Pliki : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qv_pliki_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  int plikowWFolderze() const { return static_cast<int>(std::distance(fs::directory_iterator(folder), {})); }
  fs::path folder;
};

TEST_F(Pliki, ZapisAtomowyZastepujePlikIZachowujeUprawnienia) {
  fs::path p = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "pierwszy"));
  ::chmod(p.c_str(), 0600);
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "drugi"));
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "drugi");
  struct stat st {};
  ::stat(p.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(plikowWFolderze(), 1);  // no temporary file left behind
}

TEST_F(Pliki, NieudanyZapisNieNiszczyPoprzedniego) {
  fs::path p = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "stary"));
  std::string blad;
  // The target is a folder: the rename must fail, and the old content must stay.
  fs::create_directories(folder / "katalog.pit");
  EXPECT_FALSE(qv::ZapiszPlikAtomowo(folder / "katalog.pit", "nowy", &blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_FALSE(qv::ZapiszPlikAtomowo(folder / "brak" / "a.pit", "nowy", &blad));
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "stary");
  EXPECT_EQ(plikowWFolderze(), 2);
}

TEST_F(Pliki, OdczytZGranicaRozmiaru) {
  fs::path p = folder / "b";
  std::ofstream(p) << "0123456789";
  EXPECT_EQ(qv::CzytajPlik(p, 10), "0123456789");
  std::string blad;
  EXPECT_FALSE(qv::CzytajPlik(p, 9, &blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_FALSE(qv::CzytajPlik(folder / "brak", 10));
  EXPECT_FALSE(qv::CzytajPlik(folder, 10));  // a folder is not a file
}

mode_t Tryb(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

// A set holds personal data: a new file is readable by others only when the user's umask says
// so, and a file replaced keeps the mode the user gave it.
TEST_F(Pliki, NowyPlikWedlugUmaskiZastepowanyZachowujeTryb) {
  for (const auto& [umaska, oczekiwany] : {std::pair<mode_t, mode_t>{0077, 0600}, {0027, 0640}, {0002, 0664}}) {
    SCOPED_TRACE(umaska);
    const mode_t poprzednia = ::umask(umaska);
    const fs::path p = folder / ("nowy" + std::to_string(umaska) + ".pit");
    const bool zapisano = qv::ZapiszPlikAtomowo(p, "treść");
    ::umask(0);  // the mode kept is the file's own, not the umask's
    const bool zastapiono = zapisano && qv::ZapiszPlikAtomowo(p, "inna treść");
    ::umask(poprzednia);
    ASSERT_TRUE(zapisano && zastapiono);
    EXPECT_EQ(Tryb(p), oczekiwany);
  }
}

// The mode a replaced file passes on: the user's own regular file keeps its own, never a
// set-id bit.
TEST_F(Pliki, TrybZastepowanegoPliku) {
  const mode_t poprzednia = ::umask(022);
  for (const auto& [nazwa, tryb, oczekiwany] : {std::tuple<const char*, mode_t, mode_t>{"wlasny-0640", 0640, 0640},
                                                {"wlasny-0666", 0666, 0666},
                                                {"wlasny-4755", 04755, 0755},
                                                {"wlasny-2750", 02750, 0750}}) {
    SCOPED_TRACE(nazwa);
    const fs::path cel = folder / nazwa, dowiazanie = folder / (std::string(nazwa) + ".pit");
    std::ofstream(cel) << "stary";
    ASSERT_EQ(::chmod(cel.c_str(), tryb), 0);
    fs::create_symlink(nazwa, dowiazanie);
    ASSERT_TRUE(qv::ZapiszPlikAtomowo(dowiazanie, "nowy"));
    EXPECT_EQ(*qv::CzytajPlik(cel, 100), "nowy");
    struct stat st {};
    ASSERT_EQ(::stat(cel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, oczekiwany);
  }
  ::umask(poprzednia);
}

// A save killed between creating its hidden copy and the rename left the copy beside the
// file; the next save removes it. A copy that a save running now holds is left alone, and so
// are files that only look alike.
TEST_F(Pliki, PozostalosciPrzerwanegoZapisuUsuwane) {
  const fs::path p = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "pierwszy"));
  for (const char* n : {".a.pit.Xy12zQ", ".a.pit.000000"}) std::ofstream(folder / n) << "dane osobowe";
  std::ofstream(folder / ".a.pit.zbyt-dlugie") << "obcy";
  std::ofstream(folder / ".b.pit.Xy12zQ") << "innego pliku";
  const int trzymany = ::open((folder / ".a.pit.TRZYMA").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(trzymany, 0);
  ASSERT_EQ(::flock(trzymany, LOCK_EX), 0);
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "drugi"));
  EXPECT_FALSE(fs::exists(folder / ".a.pit.Xy12zQ"));
  EXPECT_FALSE(fs::exists(folder / ".a.pit.000000"));
  EXPECT_TRUE(fs::exists(folder / ".a.pit.TRZYMA"));
  EXPECT_TRUE(fs::exists(folder / ".a.pit.zbyt-dlugie"));
  EXPECT_TRUE(fs::exists(folder / ".b.pit.Xy12zQ"));
  ::close(trzymany);
  EXPECT_EQ(qv::UsunPozostalosciZapisu(p), 1);
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "drugi");
}

// The hidden copy has a short name of its own, whatever the file's: a name of 255 bytes is
// written. What a killed save of such a file left is removed by its next save; a leftover of
// another file whose name begins alike is not.
TEST_F(Pliki, KopiaMaKrotkaNazweIJestRozpoznawana) {
  std::string dluga;
  for (int i = 0; i < 125; ++i) dluga += "ł";
  const fs::path p = folder / (dluga + "a.pit"), inny = folder / (dluga + "b.pit");
  ASSERT_EQ(p.filename().string().size(), 255u);
  std::vector<std::string> kopie;
  qv::UstawPrzedZastapieniemDlaTestow([&](const fs::path& t) { kopie.push_back(t.filename().string()); });
  const bool zapisano = qv::ZapiszPlikAtomowo(p, "pierwszy") && qv::ZapiszPlikAtomowo(inny, "inny");
  qv::UstawPrzedZastapieniemDlaTestow({});
  ASSERT_TRUE(zapisano);
  ASSERT_EQ(kopie.size(), 2u);
  for (const std::string& k : kopie) {
    EXPECT_LE(k.size(), 64u) << k;
    EXPECT_EQ(k.rfind("." + dluga.substr(0, 32), 0), 0u) << k;
  }
  EXPECT_NE(kopie[0], kopie[1]);
  // As a save killed before the rename leaves them.
  for (const std::string& k : kopie) std::ofstream(folder / k) << "dane osobowe";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "drugi"));
  EXPECT_FALSE(fs::exists(folder / kopie[0]));
  EXPECT_TRUE(fs::exists(folder / kopie[1]));
  EXPECT_EQ(qv::UsunPozostalosciZapisu(inny), 1);
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "drugi");
  EXPECT_EQ(plikowWFolderze(), 2);
}

// The rename is in place but the folder could not be flushed: not reported as saved.
TEST_F(Pliki, NieutrwalonyFolderToNiepowodzenie) {
  const fs::path p = folder / "a.pit";
  qv::UstawSynchronizacjeFolderuDlaTestow([](int) {
    errno = EIO;
    return -1;
  });
  std::string blad;
  const bool zapisano = qv::ZapiszPlikAtomowo(p, "treść", &blad);
  qv::UstawSynchronizacjeFolderuDlaTestow({});
  EXPECT_FALSE(zapisano);
  EXPECT_NE(blad.find("nie udało się utrwalić"), std::string::npos) << blad;
  EXPECT_TRUE(qv::ZapiszPlikAtomowo(p, "treść"));
}

// A named pipe given as a file: refused at once, not waited on until someone writes into it.
TEST_F(Pliki, PotokNieJestCzytany) {
  const fs::path potok = folder / "potok.pit";
  ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
  auto odczyt = std::async(std::launch::async, [&] {
    std::string blad;
    auto w = qv::CzytajPlik(potok, 100, &blad);
    return std::pair(w.has_value(), blad);
  });
  if (odczyt.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the blocked reader go, then fail.
    const int fd = ::open(potok.c_str(), O_WRONLY);
    if (fd >= 0) ::close(fd);
    FAIL() << "odczyt potoku czeka na dane";
  }
  const auto [przeczytany, blad] = odczyt.get();
  EXPECT_FALSE(przeczytany);
  EXPECT_EQ(blad, "to nie jest zwykły plik");
}

// What is at the name decides where a write lands: a link is followed to its regular file (the
// link stays, its target gets the content), and nothing that is not a regular file is ever
// replaced.
TEST_F(Pliki, ZapisPrzezDowiazanieIMiejscaKtorychNieWolnoZastapic) {
  fs::create_directories(folder / "gdzie");
  const fs::path cel = folder / "gdzie" / "zestaw.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(cel, "stary"));
  ::chmod(cel.c_str(), 0640);
  fs::create_symlink("gdzie/zestaw.pit", folder / "dowiazanie.pit");  // relative, as users make them
  fs::create_symlink(folder / "dowiazanie.pit", folder / "drugie.pit");
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(folder / "drugie.pit", "nowy"));
  EXPECT_TRUE(fs::is_symlink(folder / "drugie.pit"));
  EXPECT_TRUE(fs::is_symlink(folder / "dowiazanie.pit"));
  EXPECT_EQ(*qv::CzytajPlik(cel, 100), "nowy");
  EXPECT_EQ(Tryb(cel), 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "gdzie"), {}), 1);  // no copy left beside the target
  EXPECT_EQ(qv::CelZapisu(folder / "drugie.pit"), cel);

  // A link to nothing yet: the file is made where it leads.
  fs::create_symlink("gdzie/nowy.pit", folder / "do-nowego.pit");
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(folder / "do-nowego.pit", "treść"));
  EXPECT_EQ(*qv::CzytajPlik(folder / "gdzie" / "nowy.pit", 100), "treść");
  EXPECT_TRUE(fs::is_symlink(folder / "do-nowego.pit"));

  ASSERT_EQ(::mkfifo((folder / "potok").c_str(), 0600), 0);
  fs::create_symlink("potok", folder / "do-potoku");
  fs::create_symlink("petla-b", folder / "petla-a");
  fs::create_symlink("petla-a", folder / "petla-b");
  struct Przypadek {
    fs::path miejsce;
    const char* przyczyna;
  };
  std::vector<Przypadek> przypadki = {
      {folder / "potok", "potok nazwany"},
      {folder / "do-potoku", "potok nazwany"},
      {folder / "gdzie", "jest folder"},
      {folder / "petla-a", "zbyt wiele dowiązań"},
  };
  // A device node of our own (never one of the system's): only the administrator may make one.
  if (::mknod((folder / "urzadzenie").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    przypadki.push_back({folder / "urzadzenie", "urządzenie"});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.miejsce);
    struct stat przed {};
    ASSERT_EQ(::lstat(p.miejsce.c_str(), &przed), 0);
    std::string blad;
    EXPECT_FALSE(qv::ZapiszPlikAtomowo(p.miejsce, "x", &blad));
    EXPECT_NE(blad.find(p.przyczyna), std::string::npos) << blad;
    struct stat po {};
    ASSERT_EQ(::lstat(p.miejsce.c_str(), &po), 0);
    EXPECT_EQ(po.st_mode & S_IFMT, przed.st_mode & S_IFMT);
    EXPECT_EQ(po.st_ino, przed.st_ino);
  }
}

// In a folder others may write to, sticky (the system's temporary folder) or not, a link
// another user put there is never followed by a write: neither to the user's own file (which
// would be overwritten) nor to nothing yet (a file would appear where its maker chose). The
// user's own link there, and another user's link in a folder only its owner (the user) may
// write to, are followed.
TEST_F(Pliki, DowiazanieInnegoUzytkownikaWeWspolnymFolderze) {
  const fs::path wspolny = folder / "wspolny", zwykly = folder / "zwykly", grupy = folder / "grupy",
                 wlasny = folder / "wlasny";
  for (const auto& [f, tryb] : {std::pair{wspolny, 01777}, std::pair{zwykly, 0777}, std::pair{grupy, 0775},
                                std::pair{wlasny, 0755}}) {
    fs::create_directories(f);
    ASSERT_EQ(::chmod(f.c_str(), static_cast<mode_t>(tryb)), 0);
  }
  const fs::path ofiara = folder / "ofiara.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(ofiara, "dane ofiary"));
  ::chmod(ofiara.c_str(), 0600);
  // Another user's link: only the administrator can make one for the test.
  auto dowiazanie = [](const fs::path& dokad, const fs::path& gdzie, bool obcy) {
    fs::create_symlink(dokad, gdzie);
    return !obcy || ::lchown(gdzie.c_str(), 65534, 65534) == 0;
  };
  if (!dowiazanie(ofiara, wspolny / "proba", true)) GTEST_SKIP() << "tylko administrator zmienia właściciela dowiązania";
  struct Przypadek {
    fs::path miejsce, dokad;
    bool obcy, wolno;
  } przypadki[] = {
      {wspolny / "do-ofiary.pdf", ofiara, true, false},
      {wspolny / "donikad.pdf", folder / "wybrane-przez-innego.pdf", true, false},
      {wspolny / "wlasne.pdf", folder / "wlasne-cel.pdf", false, true},
      {zwykly / "do-ofiary.pdf", ofiara, true, false},
      {zwykly / "donikad.pdf", folder / "wybrane-w-zwyklym.pdf", true, false},
      {grupy / "do-ofiary.pdf", ofiara, true, false},
      {zwykly / "wlasne.pdf", folder / "wlasne-w-zwyklym.pdf", false, true},
      {wlasny / "obce-we-wlasnym.pdf", folder / "cel-wlasny.pdf", true, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.miejsce);
    ASSERT_TRUE(dowiazanie(p.dokad, p.miejsce, p.obcy));
    std::string blad;
    EXPECT_EQ(qv::CelZapisu(p.miejsce, &blad).has_value(), p.wolno) << blad;
    EXPECT_EQ(qv::ZapiszPlikAtomowo(p.miejsce, "PDF", &blad), p.wolno) << blad;
    EXPECT_TRUE(fs::is_symlink(p.miejsce));
    if (p.wolno) {
      EXPECT_EQ(*qv::CzytajPlik(p.dokad, 100), "PDF");
    } else {
      EXPECT_NE(blad.find("dowiązanie symboliczne innego użytkownika"), std::string::npos) << blad;
      EXPECT_NE(blad.find(p.miejsce.string()), std::string::npos) << blad;
    }
  }
  EXPECT_EQ(*qv::CzytajPlik(ofiara, 100), "dane ofiary");
  EXPECT_FALSE(fs::exists(folder / "wybrane-przez-innego.pdf"));
  EXPECT_FALSE(fs::exists(folder / "wybrane-w-zwyklym.pdf"));
  // A link further along the way counts as well, and so does a folder's link on the way: the
  // folder link another user planted there leads the write into the victim's folder.
  ASSERT_TRUE(dowiazanie(wspolny / "do-ofiary.pdf", folder / "moje-do-wspolnego.pdf", false));
  EXPECT_FALSE(qv::ZapiszPlikAtomowo(folder / "moje-do-wspolnego.pdf", "PDF"));
  std::string blad;
  for (const fs::path& f : {wspolny, zwykly}) {
    ASSERT_TRUE(dowiazanie(folder, f / "d", true));
    EXPECT_FALSE(qv::CelZapisu(f / "d" / "ofiara.pdf", &blad)) << blad;
    EXPECT_FALSE(qv::ZapiszPlikAtomowo(f / "d" / "ofiara.pit", "PDF", &blad));
    EXPECT_NE(blad.find("dowiązanie symboliczne innego użytkownika (" + (f / "d").string()), std::string::npos) << blad;
  }
  EXPECT_EQ(*qv::CzytajPlik(ofiara, 100), "dane ofiary");
}

// The same as an ordinary user, the administrator's exceptions out of the way: a user (uid
// 65534) writes through links another user (uid 65533) left in a shared folder, 0777 and not
// sticky, to the user's own file and to the user's own folder; nothing of the user's changes.
// The user's own link there is followed.
TEST_F(Pliki, DowiazanieInnegoUzytkownikaJakoZwyklyUzytkownik) {
  if (::geteuid() != 0) GTEST_SKIP() << "dowiązanie innego użytkownika i proces zwykłego użytkownika może przygotować "
                                        "tylko administrator (test uruchomiony bez uprawnień administratora)";
  constexpr uid_t kUzytkownik = qv::test::kZwyklyUzytkownik, kInny = qv::test::kInnyUzytkownik;
  const fs::path wspolny = folder / "wspolny-zwykly", moj = folder / "moj";
  fs::create_directories(wspolny);
  fs::create_directories(moj);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  // The user walks the test's folder only where the temporary folder above it lets every user in.
  const std::string dostep = qv::test::CzegoNieOsiaga(kUzytkownik, {{folder, X_OK}});
  if (!dostep.empty()) GTEST_SKIP() << "zwykły użytkownik nie sięga do folderu testu: " << dostep;
  ASSERT_EQ(::chmod(wspolny.c_str(), 0777), 0);
  ASSERT_EQ(::chown(moj.c_str(), kUzytkownik, kUzytkownik), 0);
  const fs::path mine = moj / "mine.pdf";
  std::ofstream(mine) << "moje";
  ASSERT_EQ(::chown(mine.c_str(), kUzytkownik, kUzytkownik), 0);
  auto link = [](const fs::path& dokad, const fs::path& gdzie, uid_t kto) {
    fs::create_symlink(dokad, gdzie);
    return ::lchown(gdzie.c_str(), kto, kto) == 0;
  };
  ASSERT_TRUE(link(mine, wspolny / "al", kInny));
  ASSERT_TRUE(link(moj, wspolny / "folder", kInny));
  ASSERT_TRUE(link(moj / "wlasny-cel.pdf", wspolny / "wlasne", kUzytkownik));
  // Each write in a process of the user's own: 0 refused, 1 written.
  auto jakoUzytkownik = [&](const fs::path& plik) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!qv::test::StanSieUzytkownikiem(kUzytkownik)) ::_exit(2);
      std::string blad;
      const bool celJest = qv::CelZapisu(plik, &blad).has_value();
      const bool zapisany = qv::ZapiszPlikAtomowo(plik, "PDF", &blad);
      if (celJest != zapisany) ::_exit(3);
      if (!zapisany && blad.find("dowiązanie symboliczne innego użytkownika") == std::string::npos) ::_exit(4);
      ::_exit(zapisany ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(jakoUzytkownik(wspolny / "al"), 0);
  EXPECT_EQ(jakoUzytkownik(wspolny / "folder" / "mine.pdf"), 0);
  EXPECT_EQ(jakoUzytkownik(wspolny / "folder" / "nowy.pdf"), 0);
  EXPECT_EQ(*qv::CzytajPlik(mine, 100), "moje");
  EXPECT_FALSE(fs::exists(moj / "nowy.pdf"));
  EXPECT_EQ(jakoUzytkownik(wspolny / "wlasne"), 1);
  EXPECT_EQ(*qv::CzytajPlik(moj / "wlasny-cel.pdf", 100), "PDF");
}

// Only a regular file of the user's own that the user may write is replaced: another user's
// file (in a folder everybody may write to, or reached through a link), and the user's own
// read-only file unless the user agreed, are refused with the reason, and nothing is touched.
TEST_F(Pliki, PlikiKtorychNieWolnoZastapic) {
  const fs::path wspolny = folder / "wspolny";
  fs::create_directories(wspolny);
  ASSERT_EQ(::chmod(wspolny.c_str(), 0777), 0);
  const fs::path tylko = folder / "tylko-do-odczytu.pit";
  std::ofstream(tylko) << "stary";
  ASSERT_EQ(::chmod(tylko.c_str(), 0444), 0);
  struct Przypadek {
    fs::path miejsce, plik;
    const char* przyczyna;
  };
  std::vector<Przypadek> przypadki = {{tylko, tylko, "jest tylko do odczytu"}};
  // Another user's file: only the administrator can give one to the test.
  const fs::path cudzy = wspolny / "cudzy.pit", cel = folder / "cudzy-cel.pit";
  std::ofstream(cudzy) << "stary";
  std::ofstream(cel) << "stary";
  const bool obcy = ::chown(cudzy.c_str(), 65534, 65534) == 0 && ::chown(cel.c_str(), 65534, 65534) == 0;
  if (obcy) {
    fs::create_symlink(cel, wspolny / "do-cudzego.pit");
    przypadki.push_back({cudzy, cudzy, "należy do innego użytkownika"});
    przypadki.push_back({wspolny / "do-cudzego.pit", cel, "należy do innego użytkownika"});
  }
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.miejsce);
    struct stat przed {};
    ASSERT_EQ(::stat(p.plik.c_str(), &przed), 0);
    std::string blad;
    EXPECT_FALSE(qv::CelZapisu(p.miejsce, &blad));
    EXPECT_FALSE(qv::ZapiszPlikAtomowo(p.miejsce, "nowy", &blad));
    EXPECT_NE(blad.find(p.przyczyna), std::string::npos) << blad;
    EXPECT_EQ(*qv::CzytajPlik(p.plik, 100), "stary");
    struct stat po {};
    ASSERT_EQ(::stat(p.plik.c_str(), &po), 0);
    EXPECT_EQ(po.st_ino, przed.st_ino);
    EXPECT_EQ(po.st_uid, przed.st_uid);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(wspolny), {}), obcy ? 2 : 0);
  // The user agreed: the own read-only file is replaced and stays read-only.
  EXPECT_TRUE(qv::TylkoDoOdczytu(tylko));
  EXPECT_TRUE(qv::ZapiszPlikAtomowo(tylko, "nowy", nullptr, false, true));
  EXPECT_EQ(*qv::CzytajPlik(tylko, 100), "nowy");
  EXPECT_EQ(Tryb(tylko), 0444u);
  if (!obcy) GTEST_SKIP() << "pliki innego użytkownika może utworzyć tylko administrator";
}

// A document made piece by piece lands only when it is whole: abandoned, nothing is left and
// the previous file stays.
TEST_F(Pliki, ZapisCzesciamiPorzuconyNicNieZmienia) {
  const fs::path p = folder / "wydruk.pdf";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "stary"));
  {
    qv::ZapisAtomowy z;
    ASSERT_TRUE(z.Rozpocznij(p));
    ASSERT_TRUE(z.Dopisz("pierwsza "));
    EXPECT_EQ(plikowWFolderze(), 2);
  }
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "stary");
  EXPECT_EQ(plikowWFolderze(), 1);
  qv::ZapisAtomowy z;
  ASSERT_TRUE(z.Rozpocznij(p));
  ASSERT_TRUE(z.Dopisz("pierwsza ") && z.Dopisz("druga"));
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "stary");
  ASSERT_TRUE(z.Zatwierdz());
  EXPECT_EQ(*qv::CzytajPlik(p, 100), "pierwsza druga");
  EXPECT_EQ(plikowWFolderze(), 1);
}

// A printout, made again at will, is replaced whole without waiting for the disk; the set (the
// default) is not counted as written until its folder is flushed too.
TEST_F(Pliki, DoOdtworzeniaBezUtrwalaniaZestawZUtrwaleniem) {
  const fs::path pdf = folder / "wydruk.pdf";
  const fs::path pit = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(pdf, "stary"));
  int utrwalen = 0;
  qv::UstawSynchronizacjeFolderuDlaTestow([&](int fd) {
    ++utrwalen;
    return ::fsync(fd);
  });
  qv::ZapisAtomowy z;
  const bool wydruk = z.Rozpocznij(pdf) && z.Dopisz("nowy") && z.Zatwierdz(nullptr, qv::Trwalosc::DoOdtworzenia);
  const int poWydruku = utrwalen;
  const bool zestaw = qv::ZapiszPlikAtomowo(pit, "zestaw");
  qv::UstawSynchronizacjeFolderuDlaTestow({});
  ASSERT_TRUE(wydruk);
  ASSERT_TRUE(zestaw);
  EXPECT_EQ(poWydruku, 0);
  EXPECT_EQ(utrwalen, 1);
  EXPECT_EQ(*qv::CzytajPlik(pdf, 100), "nowy");
  EXPECT_EQ(plikowWFolderze(), 2);
}

// The hidden copy holds the set's personal data while it is written: the user's alone, and the
// set's own mode only as it becomes the set.
TEST_F(Pliki, KopiaTymczasowaTylkoDlaUzytkownika) {
  const fs::path p = folder / "a.pit";
  ASSERT_TRUE(qv::ZapiszPlikAtomowo(p, "pierwszy"));
  ::chmod(p.c_str(), 0644);
  const mode_t poprzednia = ::umask(0);
  std::vector<mode_t> tryby;
  qv::UstawPrzedZastapieniemDlaTestow([&](const fs::path& t) { tryby.push_back(Tryb(t)); });
  const bool zastapiono = qv::ZapiszPlikAtomowo(p, "drugi");
  const bool nowy = qv::ZapiszPlikAtomowo(folder / "nowy.pit", "trzeci");
  qv::UstawPrzedZastapieniemDlaTestow({});
  ::umask(poprzednia);
  ASSERT_TRUE(zastapiono && nowy);
  EXPECT_EQ(tryby, (std::vector<mode_t>{0600, 0600}));
  EXPECT_EQ(Tryb(p), 0644u);
  EXPECT_EQ(Tryb(folder / "nowy.pit"), 0666u);
}

TEST_F(Pliki, PrzyczynyPoPolsku) {
  std::string blad;
  EXPECT_FALSE(qv::CzytajPlik(folder / "brak.pit", 10, &blad));
  EXPECT_EQ(blad, "plik lub folder nie istnieje");
  EXPECT_FALSE(qv::CzytajPlik(folder, 10, &blad));
  EXPECT_EQ(blad, "w tym miejscu jest folder");
  EXPECT_FALSE(qv::ZapiszPlikAtomowo(folder / "brak" / "a.pit", "x", &blad));
  EXPECT_NE(blad.find("plik lub folder nie istnieje"), std::string::npos) << blad;
}

}  // namespace
