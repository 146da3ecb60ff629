#include "platform/settings/CzynnosciProgramu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/core/ZapisyUzytkownika.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

namespace {

std::string Czytaj(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Pisz(const std::filesystem::path& p, const std::string& t) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << t;
}

mode_t Tryb(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

}  // namespace

TEST(CzynnosciProgramu, ZapisOdczytZastapienieUsuniecieIPrawa) {
  TymczasowyKatalog t;
  EXPECT_EQ(PlikCzynnosciProgramu(), t.sciezka / "data" / "yearender2025" / "czynnosci" / "czynnosci.json");
  std::string uwaga = "x";
  // A lookup finds nothing and creates nothing.
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1"));
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_EQ(uwaga, "");
  EXPECT_FALSE(std::filesystem::exists(KatalogCzynnosciProgramu()));

  ::umask(022);
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "poziom 2\n\"cudzysłów\"\t\\", &uwaga)) << uwaga;
  EXPECT_EQ(uwaga, "");
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscPlikAutomatyczny, "a1", "inny rodzaj"));
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "b2", ""));
  EXPECT_EQ(Tryb(KatalogCzynnosciProgramu()), 0700u);
  EXPECT_EQ(Tryb(PlikCzynnosciProgramu()), 0600u);
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "a1"), "poziom 2\n\"cudzysłów\"\t\\");
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscPlikAutomatyczny, "a1"), "inny rodzaj");
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "b2"), "");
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

  // A folder of the user's own made looser is narrowed at the next recording.
  ::chmod(KatalogCzynnosciProgramu().c_str(), 0755);
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "c3", "v"));
  EXPECT_EQ(Tryb(KatalogCzynnosciProgramu()), 0700u);
}

TEST(CzynnosciProgramu, TekstyPusteZaDlugieINieUtf8SaOdrzucane) {
  TymczasowyKatalog t;
  std::string uwaga;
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
  EXPECT_FALSE(std::filesystem::exists(PlikCzynnosciProgramu()));
}

TEST(CzynnosciProgramu, UszkodzonyPlikCzytaSieJakoBrakWpisowIJestOdkladany) {
  TymczasowyKatalog t;
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  const std::string dobry = Czytaj(PlikCzynnosciProgramu());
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
    std::filesystem::remove_all(KatalogCzynnosciProgramu());
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
    Pisz(PlikCzynnosciProgramu(), zly);
    std::string uwaga;
    EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
    EXPECT_NE(uwaga.find("jest uszkodzony"), std::string::npos) << uwaga;
    // The next recording keeps the damaged file aside, byte for byte, and says where.
    ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
    EXPECT_NE(uwaga.find("odłożono go jako"), std::string::npos) << uwaga;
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
}

TEST(CzynnosciProgramu, DowiazanieIObcyWlascicielNieSaCzytaneAniZapisywane) {
  TymczasowyKatalog t;
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  const std::string dobry = Czytaj(PlikCzynnosciProgramu());
  const std::filesystem::path obok = t.sciezka / "podrzucony.json";
  Pisz(obok, dobry);

  // The file a link: even to a record that reads well.
  std::filesystem::remove(PlikCzynnosciProgramu());
  std::filesystem::create_symlink(obok, PlikCzynnosciProgramu());
  std::string uwaga;
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("dowiązaniem"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  EXPECT_NE(uwaga.find("dowiązaniem"), std::string::npos) << uwaga;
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
  std::filesystem::remove(KatalogCzynnosciProgramu());

  // Another user's file, then another user's folder.
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2"));
  const uid_t obcy = ::geteuid() == 65534 ? 65533 : 65534;
  if (::chown(PlikCzynnosciProgramu().c_str(), obcy, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "a file cannot be given to another user here (no root): the foreign owner is not tried";
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("nie jest zwykłym plikiem użytkownika"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  ASSERT_EQ(::chown(PlikCzynnosciProgramu().c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
  ASSERT_EQ(::chown(KatalogCzynnosciProgramu().c_str(), obcy, static_cast<gid_t>(-1)), 0);
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "a1", &uwaga));
  EXPECT_NE(uwaga.find("nie należy do użytkownika"), std::string::npos) << uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "b2", "1", &uwaga));
  EXPECT_NE(uwaga.find("nie należy do użytkownika"), std::string::npos) << uwaga;
}

TEST(CzynnosciProgramu, RownoczesniPiszacyNieGubiaSwoichWpisow) {
  TymczasowyKatalog t;
  constexpr int kProcesow = 6, kWpisow = 15;
  std::vector<pid_t> dzieci;
  for (int p = 0; p < kProcesow; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kWpisow; ++i)
        ok = ZapiszCzynnosc(kCzynnoscUPO, std::to_string(p) + ":" + std::to_string(i), "v") && ok;
      ::_exit(ok ? 0 : 1);
    }
    dzieci.push_back(pid);
  }
  for (pid_t pid : dzieci) {
    int stan = 0;
    ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
    EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
  }
  for (int p = 0; p < kProcesow; ++p)
    for (int i = 0; i < kWpisow; ++i)
      EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, std::to_string(p) + ":" + std::to_string(i)), "v") << p << ":" << i;
}

TEST(CzynnosciProgramu, PonadLimitOdchodzaNajstarszeWpisy) {
  TymczasowyKatalog t;
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "start", "v"));
  std::string plik = "{\"format\":\"yearender2025-czynnosci\",\"wersja\":1,\"wpisy\":[";
  for (std::size_t i = 0; i < kMaksWpisowCzynnosci; ++i)
    plik += (i ? "," : "") + std::string("{\"rodzaj\":\"UPO\",\"klucz\":\"k") + std::to_string(i) + "\",\"wartosc\":\"v\"}";
  Pisz(PlikCzynnosciProgramu(), plik + "]}");
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k0"), "v");
  ASSERT_TRUE(ZapiszCzynnosc(kCzynnoscUPO, "nowy", "v"));
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "k0"));
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "k1"), "v");
  EXPECT_EQ(OdczytajCzynnosc(kCzynnoscUPO, "nowy"), "v");
  // One entry more than the writer keeps is no record it wrote.
  Pisz(PlikCzynnosciProgramu(), plik + ",{\"rodzaj\":\"UPO\",\"klucz\":\"x\",\"wartosc\":\"v\"}]}");
  std::string uwaga;
  EXPECT_FALSE(OdczytajCzynnosc(kCzynnoscUPO, "k1", &uwaga));
  EXPECT_NE(uwaga.find("uszkodzony"), std::string::npos);
}

TEST(CzynnosciProgramu, WydrukBezObslugiNiczegoNieZapisuje) {
  TymczasowyKatalog t;
  UstawBezZapisowWFolderachUzytkownika(true);
  std::string uwaga;
  EXPECT_FALSE(ZapiszCzynnosc(kCzynnoscUPO, "a1", "2", &uwaga));
  UstawBezZapisowWFolderachUzytkownika(false);
  EXPECT_NE(uwaga.find("wydruk bez obsługi"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(KatalogCzynnosciProgramu()));
}

TEST(CzynnosciProgramu, Klucze) {
  // FIPS 180-4's examples.
  EXPECT_EQ(KluczTresciCzynnosci(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(KluczTresciCzynnosci("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(KluczTresciCzynnosci("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(KluczTresciCzynnosci(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

  TymczasowyKatalog t;
  const std::filesystem::path p = t.sciezka / "zestaw a%ż.pit";
  Pisz(p, "1");
  const auto k = KluczPlikuCzynnosci(p);
  ASSERT_TRUE(k);
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(*k, "u" + std::to_string(st.st_dev) + ":i" + std::to_string(st.st_ino) + ":" + t.sciezka.string() +
                    "/zestaw%20a%25%C5%BC.pit");
  // Named another way, the same file; a file put in its place is another; a link is none.
  EXPECT_EQ(KluczPlikuCzynnosci(t.sciezka / "." / "zestaw a%ż.pit"), k);
  Pisz(t.sciezka / "nowy", "1");
  std::filesystem::rename(t.sciezka / "nowy", p);
  EXPECT_NE(KluczPlikuCzynnosci(p), k);
  std::filesystem::create_symlink(p, t.sciezka / "link.pit");
  EXPECT_FALSE(KluczPlikuCzynnosci(t.sciezka / "link.pit"));
  EXPECT_FALSE(KluczPlikuCzynnosci(t.sciezka));
}
