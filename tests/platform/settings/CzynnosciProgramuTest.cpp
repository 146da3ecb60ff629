/*
 * Exercises the program's record of activities, a JSON file of text values looked up by kind and
 * key, through its public calls and by tampering with the file behind their back. The tests that
 * touch the disk first create a TymczasowyKatalog, under which the record's paths then lie, so
 * that object has to come before the first call. Refusals are checked twice over: by the reason
 * left in uwaga and by the bytes, rights or owner on disk staying as they were. Forked children
 * play the parts that one process cannot: another user, a writer killed halfway, and several
 * writers at once.
 */
#include "platform/settings/CzynnosciProgramu.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/core/ZapisyUzytkownika.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

namespace {

// Reads raw bytes, past the record's own checks, so a test can compare the file even while
// OdczytajCzynnosc refuses it. A file that cannot be opened gives an empty text.
std::string Czytaj(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Overwrites in place: an existing file keeps its owner and mode, so a record first made by
// ZapiszCzynnosc and then filled here still passes the rights check and is judged by its content
// alone.
void Pisz(const std::filesystem::path& p, const std::string& t) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << t;
}

// lstat looks at the entry itself and does not follow a link. The mask 07777 drops the file type
// bits, leaving a number to compare with 0600 or 0700.
mode_t Tryb(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

}  // namespace

// Walks one record through its ordinary life: missing, created, replaced, one entry removed. Kind
// and key together name an entry, so "a1" under two kinds is two entries, and removing one leaves
// the other.
TEST(CzynnosciProgramu, ZapisOdczytZastapienieUsuniecieIPrawa) {
  TymczasowyKatalog t;
  EXPECT_EQ(PlikCzynnosciProgramu(), t.sciezka / "data" / "yearender2025" / "czynnosci" / "czynnosci.json");
  std::string uwaga = "x";
  // A lookup finds nothing and creates nothing.
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1"));
  // uwaga starts as "x", so finding it empty shows that the call cleared it: a record that does
  // not exist yet is no fault to report.
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_EQ(uwaga, "");
  EXPECT_FALSE(std::filesystem::exists(KatalogCzynnosciProgramu()));

  ::umask(022);
  // The value mixes a line break, quotes, a tab, a backslash and Polish letters, which have to
  // survive the escaping to JSON and back unchanged.
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "poziom 2\n\"cudzysłów\"\t\\", &uwaga)) << uwaga;
  EXPECT_EQ(uwaga, "");
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscPlikAutomatyczny, "a1", "inny rodzaj"));
  // An empty value is a real entry: it reads back as "", which differs from the nullopt of an
  // entry that is not there.
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "b2", ""));
  // Under the umask 022 set above, plain creation would give at most 0755 and 0644, so 0700 and
  // 0600 show that the record narrows its own rights.
  EXPECT_EQ(Tryb(KatalogCzynnosciProgramu()), 0700u);
  EXPECT_EQ(Tryb(PlikCzynnosciProgramu()), 0600u);
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "a1"), "poziom 2\n\"cudzysłów\"\t\\");
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscPlikAutomatyczny, "a1"), "inny rodzaj");
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "b2"), "");
  // Keys are compared exactly, so "A1" does not find "a1".
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "A1"));

  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "poziom 1"));
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "a1"), "poziom 1");
  ASSERT_TRUE(UsunCzynnosc(kCzynnoscUPO, "a1"));
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1"));
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscPlikAutomatyczny, "a1"), "inny rodzaj");
  // No temporary copy is left beside it.
  int plikow = 0;
  for (const auto& e : std::filesystem::directory_iterator(KatalogCzynnosciProgramu())) {
    (void)e;
    ++plikow;
  }
  EXPECT_EQ(plikow, 1);
}

// The record is the program's word only where nobody but the user can have written it, as ssh
// judges its own files: its file and folder open to nobody else, the folders above them up to
// the user's data folder written by nobody else, all of them the user's own. Otherwise nothing
// is read or written, nothing's rights are changed, and the reason names the place and what is
// wrong with it; put right, the record reads again as it was.
TEST(CzynnosciProgramu, ZapisOtwartyDlaInnychAlboCudzyNieJestCzytanyAniZapisywany) {
  TymczasowyKatalog t;
  ::umask(022);
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  const std::string dobry = Czytaj(PlikCzynnosciProgramu());
  // The four levels whose rights and owner count, from the record file up to the user's data
  // folder. The table below spoils one of them at a time.
  const std::filesystem::path plik = PlikCzynnosciProgramu(), wlasny = KatalogCzynnosciProgramu(),
                              program = wlasny.parent_path(), dane = program.parent_path();
  ASSERT_EQ(dane, t.sciezka / "data");
  // (Rights others may read by are the usual ones above the record: they are kept.)
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dane.c_str(), 0755), 0);
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "a1"), "2");

  // Giving a file to another user takes root, so the cases that change the owner, and the foreign
  // writer at the end, run only then.
  const bool administrator = ::geteuid() == 0;
  constexpr uid_t kObcy = 12345;
  struct Przypadek {
    std::filesystem::path gdzie;
    mode_t prawa;  // 0: the rights stay, the owner becomes kObcy
    std::string slowa;
  };
  const std::string ma = " ma prawa ";
  // The rights show where the line runs. Above the record 0755 is accepted, as checked before,
  // while 0775 adds the group's write bit 020 and 0757 the others' write bit 002, and both are
  // refused. For the record's own folder 0755 is already too open, and for the file 0644 is.
  const Przypadek przypadki[] = {
      {plik, 0644, "plik zapisu czynności programu " + plik.string() + ma + "0644: mogą go czytać także inni użytkownicy"},
      {plik, 0666, "plik zapisu czynności programu " + plik.string() + ma + "0666: mogą go zmieniać także inni użytkownicy"},
      {plik, 0620, "plik zapisu czynności programu " + plik.string() + ma + "0620: mogą go zmieniać"},
      {wlasny, 0755, "folder zapisu czynności programu " + wlasny.string() + ma + "0755: mogą do niego zaglądać także inni"},
      {wlasny, 0777, "folder zapisu czynności programu " + wlasny.string() + ma + "0777: mogą w nim zapisywać także inni"},
      {program, 0777, "folder " + program.string() + ma + "0777: mogą w nim zapisywać także inni użytkownicy"},
      {program, 0775, "folder " + program.string() + ma + "0775: mogą w nim zapisywać"},
      {dane, 0757, "folder " + dane.string() + ma + "0757: mogą w nim zapisywać"},
      {plik, 0, "plik zapisu czynności programu " + plik.string() +
                    " nie należy do użytkownika (jego właścicielem jest użytkownik o numerze 12345)"},
      {wlasny, 0, "folder zapisu czynności programu " + wlasny.string() + " nie należy do użytkownika (jego właścicielem"},
      {program, 0, "folder " + program.string() + " nie należy do użytkownika"},
      {dane, 0, "folder " + dane.string() + " nie należy do użytkownika"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.slowa);
    if (c.prawa == 0 && !administrator) continue;  // (said once below)
    struct stat przed {};
    ASSERT_EQ(::lstat(c.gdzie.c_str(), &przed), 0);
    // A group of -1 tells chown to leave the group alone, so the owner is the one thing that
    // differs.
    if (c.prawa)
      ASSERT_EQ(::chmod(c.gdzie.c_str(), c.prawa), 0);
    else
      ASSERT_EQ(::chown(c.gdzie.c_str(), kObcy, static_cast<gid_t>(-1)), 0);
    // Taken after the tampering, for comparison with the state after the three calls: a call that
    // quietly repaired the rights would show up as a difference.
    struct stat zmieniony {};
    ASSERT_EQ(::lstat(c.gdzie.c_str(), &zmieniony), 0);
    std::string uwaga;
    EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
    EXPECT_NE(uwaga.find(c.slowa), std::string::npos) << uwaga;
    // The reason can also be asked for without looking up an entry, and has to be the same text.
    EXPECT_EQ(NieczytelnyZapisCzynnosci(), uwaga);
    EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
    EXPECT_NE(uwaga.find(c.slowa), std::string::npos) << uwaga;
    EXPECT_FALSE(UsunCzynnosc(kCzynnoscUPO, "a1", &uwaga));
    // Nothing written, nothing tightened behind the user's back.
    struct stat po {};
    ASSERT_EQ(::lstat(c.gdzie.c_str(), &po), 0);
    EXPECT_EQ(po.st_mode, zmieniony.st_mode);
    EXPECT_EQ(po.st_uid, zmieniony.st_uid);
    // The rights and owner seen before the case are put back, so the next case starts from a sound
    // record and its refusal has a single cause.
    ASSERT_EQ(::chmod(c.gdzie.c_str(), przed.st_mode & 07777), 0);
    ASSERT_EQ(::chown(c.gdzie.c_str(), przed.st_uid, static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(Czytaj(plik), dobry);
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga), "2");
    EXPECT_EQ(uwaga, "");
  }

  // A second local user who can write in the file puts in an entry of his own: nothing of it is
  // taken.
  if (!administrator) GTEST_SKIP() << "files cannot be given to another user here (no root): only the rights were tried";
  // After the change of user the child still reaches the file by its path, which needs the search
  // bit on each folder above it. 0711 grants that without letting others list the folder.
  ASSERT_EQ(::chmod(t.sciezka.c_str(), 0711), 0);
  ASSERT_EQ(::chmod(wlasny.c_str(), 0711), 0);
  ASSERT_EQ(::chmod(plik.c_str(), 0666), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group goes first: once setuid has given up root, the process may no longer change its
    // group.
    const bool jako = ::setgid(kObcy) == 0 && ::setuid(kObcy) == 0;
    const std::string podrzucony =
        "{\"format\":\"yearender2025-czynnosci\",\"wersja\":1,\"wpisy\":[{\"rodzaj\":\"UPO\",\"klucz\":\"a1\","
        "\"wartosc\":\"podrzucona\"}]}\n";
    // Opened without O_CREAT, so the existing file is rewritten and still belongs to the test's
    // user. Its owner alone would not betray the foreign entry; the rights have to.
    const int fd = jako ? ::open(plik.c_str(), O_WRONLY | O_TRUNC) : -1;
    const bool zapisany = fd >= 0 && ::write(fd, podrzucony.data(), podrzucony.size()) == static_cast<ssize_t>(podrzucony.size());
    ::_exit(zapisany && ::geteuid() == kObcy ? 0 : 1);
  }
  int stan = 0;
  ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
  // If the child could not plant its entry, the refusals below would prove nothing, so that is
  // settled first.
  ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
  ASSERT_NE(Czytaj(plik).find("podrzucona"), std::string::npos);
  std::string uwaga;
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  // Both the folder (0711) and the file (0666) are wrong now, and the folder is the one named.
  // Only after it is set to 0700 does the reason turn to the file.
  EXPECT_NE(uwaga.find("folder zapisu czynności programu " + wlasny.string() + " ma prawa 0711"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1"));
  ASSERT_EQ(::chmod(wlasny.c_str(), 0700), 0);
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("0666: mogą go zmieniać także inni użytkownicy"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1"));
  // The refused calls neither tightened the file nor replaced its content.
  EXPECT_EQ(Tryb(plik), 0666u);
  EXPECT_NE(Czytaj(plik).find("podrzucona"), std::string::npos);
}

// A writer stopped in the middle of its write (here the system kills it: the file it writes
// grows past what it may write) leaves its temporary copy; the next recording removes it, and
// the record is as the last whole write left it.
TEST(CzynnosciProgramu, KopiaPrzerwanegoZapisuJestUsuwanaPrzyNastepnym) {
  TymczasowyKatalog t;
  // 40 values of 100 characters make 4000 bytes before keys and JSON are counted, well over the
  // 2048 bytes the child below may write, so its attempt cannot finish.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "k" + std::to_string(i), std::string(100, 'v')));
  const std::string przed = Czytaj(PlikCzynnosciProgramu());
  ASSERT_GT(przed.size(), 4096u);
  const auto pliki = [] {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(KatalogCzynnosciProgramu()))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  };
  // The second round shows that a new writer clears the leftover of the one before, even though it
  // is killed itself: the count stays at two files and does not grow to three.
  for (int proba = 0; proba < 2; ++proba) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // A core limit of 0 keeps the killed child from leaving a core file. Passing the file size
      // limit raises SIGXFSZ, whose default action ends the process in the middle of the write.
      const rlimit bez{0, 0}, malo{2048, 2048};
      ::setrlimit(RLIMIT_CORE, &bez);
      ::setrlimit(RLIMIT_FSIZE, &malo);
      // This call is not expected to return. If it did, the exit code 0 would fail the parent's
      // check for death by SIGXFSZ.
      ZapiszCzynnosc(kCzynnoscUPO, "przerwany", "v");
      ::_exit(0);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGXFSZ) << stan;
    // The killed writer's copy is there, the one before it gone.
    ASSERT_EQ(pliki().size(), 2u);
  }
  // The killed writers never touched the record itself, so it is the same byte for byte and lacks
  // their entry.
  EXPECT_EQ(Czytaj(PlikCzynnosciProgramu()), przed);
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "przerwany"));
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "nastepny", "v"));
  EXPECT_EQ(pliki(), std::vector<std::string>{"czynnosci.json"});
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k39"), std::string(100, 'v'));
}

TEST(CzynnosciProgramu, TekstyPusteZaDlugieINieUtf8SaOdrzucane) {
  TymczasowyKatalog t;
  std::string uwaga;
  // Each pair breaks one rule: an empty key, a key one byte over its limit, a byte that cannot
  // occur in UTF-8, a value one byte over its limit, and a two-byte sequence whose second byte "("
  // is no continuation byte.
  const std::pair<std::string, std::string> zle[] = {
      {"", "v"},
      {std::string(kMaksKluczaCzynnosci + 1, 'k'), "v"},
      {"k\xff", "v"},
      {"k", std::string(kMaksWartosciCzynnosci + 1, 'v')},
      {"k", "\xc3("},
  };
  for (const auto& [klucz, wartosc] : zle) {
    EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, klucz, wartosc, &uwaga)) << klucz.size();
    EXPECT_NE(uwaga.find("nie zapisano"), std::string::npos) << uwaga;
  }
  EXPECT_FALSE(ZapiszCzynnosc("", "k", "v"));
  // Refused input leaves no trace on disk, not even an empty record.
  EXPECT_FALSE(std::filesystem::exists(PlikCzynnosciProgramu()));
}

TEST(CzynnosciProgramu, UszkodzonyPlikCzytaSieJakoBrakWpisowIJestOdkladany) {
  TymczasowyKatalog t;
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  const std::string dobry = Czytaj(PlikCzynnosciProgramu());
  // The last two texts have the right format and version but a faulty entry, one without "wartosc"
  // and one with a number where text belongs. A single such entry makes the whole record count as
  // damaged.
  const std::string przypadki[] = {
      dobry.substr(0, dobry.size() / 2),                                       // cut
      "nie json",                                                              //
      "{\"format\":\"inny\",\"wersja\":1,\"wpisy\":[]}",                      // another file
      "{\"format\":\"yearender2025-czynnosci\",\"wersja\":9,\"wpisy\":[]}",   // a later version
      "{\"format\":\"yearender2025-czynnosci\",\"wersja\":1,\"wpisy\":[{\"rodzaj\":\"UPO\",\"klucz\":\"a1\"}]}",
      "{\"format\":\"yearender2025-czynnosci\",\"wersja\":1,\"wpisy\":[{\"rodzaj\":\"UPO\",\"klucz\":\"a1\",\"wartosc\":2}]}",
  };
  for (const std::string& zly : przypadki) {
    SCOPED_TRACE(zly);
    // Starting from an empty folder keeps files set aside by earlier cases out of the count below,
    // which expects exactly one.
    std::filesystem::remove_all(KatalogCzynnosciProgramu());
    // A proper recording first creates the folder and file with the rights the record demands;
    // otherwise the refusal could come from those and not from the damage.
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
    Pisz(PlikCzynnosciProgramu(), zly);
    std::string uwaga;
    EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
    EXPECT_NE(uwaga.find("jest uszkodzony"), std::string::npos) << uwaga;
    // The next recording keeps the damaged file aside, byte for byte, and says where.
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
    EXPECT_NE(uwaga.find("odłożono go jako"), std::string::npos) << uwaga;
    // The new record starts afresh: nothing is salvaged from the damaged file, and uwaga is empty
    // again because the record is now sound.
    EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
    EXPECT_EQ(uwaga, "");
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "b2"), "1");
    int odlozone = 0;
    for (const auto& e : std::filesystem::directory_iterator(KatalogCzynnosciProgramu()))
      if (e.path().filename().string().starts_with("czynnosci.json.uszkodzony-")) {
        ++odlozone;
        EXPECT_EQ(Czytaj(e.path()), zly);
      }
    EXPECT_EQ(odlozone, 1);
  }
  // Damaged again and again within moments: every one is kept, each under a name of its own.
  std::filesystem::remove_all(KatalogCzynnosciProgramu());
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  std::vector<std::string> zle;
  // Each round damages the record just written, so three files with different contents must end up
  // set aside. A name used twice would lose one of them.
  for (int i = 0; i < 3; ++i) {
    zle.push_back("uszkodzony " + std::to_string(i));
    Pisz(PlikCzynnosciProgramu(), zle.back());
    std::string uwaga;
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "c" + std::to_string(i), "1", &uwaga));
    EXPECT_NE(uwaga.find("odłożono go jako"), std::string::npos) << uwaga;
  }
  std::vector<std::string> odlozone;
  for (const auto& e : std::filesystem::directory_iterator(KatalogCzynnosciProgramu()))
    if (e.path().filename().string().starts_with("czynnosci.json.uszkodzony-")) odlozone.push_back(Czytaj(e.path()));
  // Directory order is unspecified, hence the sorting. zle needs none, as its texts end in 0, 1
  // and 2.
  std::sort(odlozone.begin(), odlozone.end());
  EXPECT_EQ(odlozone, zle);
}

TEST(CzynnosciProgramu, DowiazanieIObcyWlascicielNieSaCzytaneAniZapisywane) {
  TymczasowyKatalog t;
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  const std::string dobry = Czytaj(PlikCzynnosciProgramu());
  const std::filesystem::path obok = t.sciezka / "podrzucony.json";
  // The planted file is a copy of a good record, so a refusal can only come from how it is reached
  // and not from its content.
  Pisz(obok, dobry);

  // The file a link: even to a record that reads well.
  std::filesystem::remove(PlikCzynnosciProgramu());
  std::filesystem::create_symlink(obok, PlikCzynnosciProgramu());
  std::string uwaga;
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("dowiązaniem"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  EXPECT_NE(uwaga.find("dowiązaniem"), std::string::npos) << uwaga;
  // The write did not go through the link: the target keeps its bytes.
  EXPECT_EQ(Czytaj(obok), dobry);
  std::filesystem::remove(PlikCzynnosciProgramu());

  // The folder a link to a folder holding a record.
  const std::filesystem::path inny = t.sciezka / "inny";
  std::filesystem::create_directory(inny);
  Pisz(inny / "czynnosci.json", dobry);
  std::filesystem::remove_all(KatalogCzynnosciProgramu());
  std::filesystem::create_directory_symlink(inny, KatalogCzynnosciProgramu());
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("dowiązaniem"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  EXPECT_EQ(Czytaj(inny / "czynnosci.json"), dobry);
  // Removes the link itself and leaves the folder it points to.
  std::filesystem::remove(KatalogCzynnosciProgramu());

  // Another user's file, then another user's folder.
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  // Picks a number that differs from the test's own user, even when that user is 65534.
  const uid_t obcy = ::geteuid() == 65534 ? 65533 : 65534;
  if (::chown(PlikCzynnosciProgramu().c_str(), obcy, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "a file cannot be given to another user here (no root): the foreign owner is not tried";
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("nie należy do użytkownika"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  // The file is given back before the folder is given away, so that the folder's owner is the only
  // fault left to find.
  ASSERT_EQ(::chown(PlikCzynnosciProgramu().c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
  ASSERT_EQ(::chown(KatalogCzynnosciProgramu().c_str(), obcy, static_cast<gid_t>(-1)), 0);
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("nie należy do użytkownika"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  EXPECT_NE(uwaga.find("nie należy do użytkownika"), std::string::npos) << uwaga;
}

// Six processes record 15 entries each, 90 in total, into one file. Were reading, changing and
// writing back not kept together, one writer would overwrite another's entry and some key would be
// missing at the end.
TEST(CzynnosciProgramu, RownoczesniPiszacyNieGubiaSwoichWpisow) {
  TymczasowyKatalog t;
  constexpr int kProcesow = 6, kWpisow = 15;
  std::vector<pid_t> dzieci;
  for (int p = 0; p < kProcesow; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      // The call stands before "&& ok", so the remaining entries are still tried after one has
      // failed.
      for (int i = 0; i < kWpisow; ++i)
        ok = ZapiszCzynnosc(kCzynnoscUPO, std::to_string(p) + ":" + std::to_string(i), "v") && ok;
      ::_exit(ok ? 0 : 1);
    }
    dzieci.push_back(pid);
  }
  // Waiting for the children comes before the lookups, since an entry may be missing simply
  // because its writer is still at work.
  for (pid_t pid : dzieci) {
    int stan = 0;
    ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
    EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
  }
  for (int p = 0; p < kProcesow; ++p)
    for (int i = 0; i < kWpisow; ++i)
      EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, std::to_string(p) + ":" + std::to_string(i)), "v") << p << ":" << i;
}

// At the limit the recording says what went. What can be made again goes first (an automatic
// file is only asked about again), a receipt's verdict, which nothing can make again, last; an
// entry of another kind that could only take a receipt's place is not recorded, and that is said.
TEST(CzynnosciProgramu, PonadLimitOdchodzaNajstarszeWpisyIPowiedziane) {
  TymczasowyKatalog t;
  // Creates the record with proper rights, after which Pisz only swaps its content.
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "start", "v"));
  // The oldest entries are receipts' verdicts, then `innych` automatic files, then receipts'.
  const auto zapis = [](std::size_t innych) {
    std::string plik = "{\"format\":\"yearender2025-czynnosci\",\"wersja\":1,\"wpisy\":[";
    for (std::size_t i = 0; i < kMaksWpisowCzynnosci; ++i) {
      const bool inny = i >= 10 && i < 10 + innych;
      plik += (i ? "," : "") + std::string("{\"rodzaj\":\"") + std::string(inny ? kCzynnoscPlikAutomatyczny : kCzynnoscUPO) +
              "\",\"klucz\":\"k" + std::to_string(i) + "\",\"wartosc\":\"v\"}";
    }
    // The closing "]}" is left to the caller, which lets the last case below append one entry too
    // many.
    return plik;
  };
  std::string uwaga;
  const std::string doszedl = "zapis czynności programu " + PlikCzynnosciProgramu().string() +
                              " doszedł do 20000 wpisów, więc usunięto najstarsze wpisy: ";
  {
    SCOPED_TRACE("najpierw pliki automatyczne");
    Pisz(PlikCzynnosciProgramu(), zapis(2) + "]}");
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k0"), "v");
    // One entry over the limit pushes out exactly one. k10 goes although k0 to k9 are older,
    // because an automatic file yields before a verdict; k11 shows that no more is removed than
    // needed.
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "nowy", "v", &uwaga));
    EXPECT_EQ(uwaga, doszedl + "o zapisanych plikach automatycznych: 1 (przed zastąpieniem tych plików program zapyta)");
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k0"), "v");
    EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscPlikAutomatyczny, "k10"));
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscPlikAutomatyczny, "k11"), "v");
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "nowy"), "v");
  }
  {
    SCOPED_TRACE("same oceny UPO: najstarsza, powiedziane");
    Pisz(PlikCzynnosciProgramu(), zapis(0) + "]}");
    // With no automatic file to give up, a new verdict replaces the oldest one, k0, and k1 becomes
    // the oldest left.
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "nowy", "v", &uwaga));
    EXPECT_EQ(uwaga, doszedl + "ocen otrzymanych UPO: 1 (te UPO będą odtąd oceniane tylko na nowo, jak w zestawie "
                               "przeniesionym na inne konto)");
    EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "k0"));
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k1"), "v");
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "nowy"), "v");
  }
  {
    SCOPED_TRACE("same oceny UPO, nowy wpis innego rodzaju");
    Pisz(PlikCzynnosciProgramu(), zapis(0) + "]}");
    const std::string przed = Czytaj(PlikCzynnosciProgramu());
    // The new entry is of the lesser kind and could only displace a verdict, so the call fails and
    // the file stays as it was.
    EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscPlikAutomatyczny, "nowy", "v", &uwaga));
    EXPECT_NE(uwaga.find("nie zapisano czynności programu: zapis " + PlikCzynnosciProgramu().string() +
                         " ma już 20000 wpisów"),
              std::string::npos)
        << uwaga;
    EXPECT_EQ(Czytaj(PlikCzynnosciProgramu()), przed);
    EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k0"), "v");
  }
  // One entry more than the writer keeps is no record it wrote.
  Pisz(PlikCzynnosciProgramu(), zapis(0) + ",{\"rodzaj\":\"UPO\",\"klucz\":\"x\",\"wartosc\":\"v\"}]}");
  // 20001 entries are read as damage, not trimmed to the limit.
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "k1", &uwaga));
  EXPECT_NE(uwaga.find("uszkodzony"), std::string::npos);
}

TEST(CzynnosciProgramu, WydrukBezObslugiNiczegoNieZapisuje) {
  TymczasowyKatalog t;
  UstawBezZapisowWFolderachUzytkownika(true);
  std::string uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2", &uwaga));
  // The setting outlives this test object, so it is switched back before the checks and later
  // tests can write again.
  UstawBezZapisowWFolderachUzytkownika(false);
  EXPECT_NE(uwaga.find("wydruk bez obsługi"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(KatalogCzynnosciProgramu()));
}

// Two sorts of key are checked: one computed from content, as SHA-256 in lower-case hex, and one
// computed from a file's identity and path.
TEST(CzynnosciProgramu, Klucze) {
  // FIPS 180-4's examples.
  EXPECT_EQ(KluczTresciCzynnosci(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(KluczTresciCzynnosci("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes no longer leave room in one 64-byte block for the padding byte and the 8-byte
  // length (56 + 1 + 8 = 65), so a second block is needed. The million letters after it run
  // through many blocks.
  EXPECT_EQ(KluczTresciCzynnosci("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(KluczTresciCzynnosci(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

  TymczasowyKatalog t;
  // The name holds what the key has to escape: a space becomes %20, the percent sign itself %25,
  // and "ż" its two UTF-8 bytes %C5%BC.
  const std::filesystem::path p = t.sciezka / "zestaw a%ż.pit";
  Pisz(p, "1");
  const auto k = KluczPlikuCzynnosci(p);
  ASSERT_TRUE(k);
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  // The key joins the device number, the inode number and the escaped path, so it changes when
  // either the file or its name does. The folder's part is expected unescaped, which presumes a
  // temporary path of plain characters.
  EXPECT_EQ(*k, "u" + std::to_string(st.st_dev) + ":i" + std::to_string(st.st_ino) + ":" + t.sciezka.string() +
                    "/zestaw%20a%25%C5%BC.pit");
  // Named another way, the same file; a file put in its place is another; a link is none.
  EXPECT_EQ(KluczPlikuCzynnosci(t.sciezka / "." / "zestaw a%ż.pit"), k);
  // Both files exist at once before the rename, so their inode numbers differ. Afterwards the path
  // and the content are the same as before, and only the inode tells the two apart.
  Pisz(t.sciezka / "nowy", "1");
  std::filesystem::rename(t.sciezka / "nowy", p);
  EXPECT_NE(KluczPlikuCzynnosci(p), k);
  std::filesystem::create_symlink(p, t.sciezka / "link.pit");
  EXPECT_FALSE(KluczPlikuCzynnosci(t.sciezka / "link.pit"));
  // A folder gets no key either.
  EXPECT_FALSE(KluczPlikuCzynnosci(t.sciezka));
}
