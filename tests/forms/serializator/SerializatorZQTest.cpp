// The automatic files of a set linked to the accounting product: where they go, which names
// are refused, that a failed write is reported, and that an unchanged set is not rewritten.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <tuple>

#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"
#include "platform/settings/CzynnosciProgramu.h"
#include "tests/forms/serializator/SerializatorFixture.h"
#include "tests/pomocnicze/PelnyDysk.h"

namespace qv::test {
namespace {

const std::string kBladZQ = "Nie udało się zapisać automatycznie pliku do lokalizacji ";

class SerializatorZQ : public SerializatorTest {
 protected:
  FormularzZestawienie& zestawZQ(const std::string& uid = "A1B2") {
    auto& z = nowyZestaw();
    z.cZQUID = uid;
    z.cZQKatalogDanych = (katalog / "firma").string();
    return z;
  }
  fs::path folderZQ() const { return katalog / "firma" / "2025" / "Yearender"; }
  static long long mtimeNs(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return -1;
    return st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
  }
  static ino_t inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
};

TEST_F(SerializatorZQ, ZapisAutomatycznyTworzyDwaPliki) {
  auto& z = zestawZQ();
  ser->zmienNazwe("Firma");
  const std::string tytul = n_.tytul;
  ASSERT_TRUE(ser->ZapiszZQ());
  EXPECT_EQ(pliki(folderZQ()), (std::vector<std::string>{"A1B2 000.pit", "A1B2.pit"}));
  EXPECT_EQ(ser->cPlikAutoZQ(), (folderZQ() / "A1B2 000.pit").string());
  EXPECT_EQ(z.cZQKodInformacji, "000");
  EXPECT_EQ(z.cZQInformacjaSzczegolowa, "Wersja robocza");
  // Quiet: no message, no title, no recent entry, no file of its own.
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(n_.tytul, tytul);
  EXPECT_TRUE(ostatnie.empty());
  EXPECT_FALSE(ser->cPlik());
  EXPECT_TRUE(ser->czyTylkoZQ());
  auto s = vivevodo::PlikZestawu::czytaj(folderZQ() / "A1B2.pit");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->opis.lAutomatycznyZapisZQ);
  EXPECT_FALSE(ser->Dane().lAutomatycznyZapisZQ);

  // With an empty code the code's file is the main one: one file, written once.
  fs::remove_all(folderZQ());
  ASSERT_TRUE(ser->ZapiszZQ("", "x"));
  EXPECT_EQ(pliki(folderZQ()), (std::vector<std::string>{"A1B2.pit"}));
}

TEST_F(SerializatorZQ, ZestawNiepowiazanyNieZapisujeSieAutomatycznie) {
  auto& z = nowyZestaw();
  EXPECT_FALSE(ser->ZapiszZQ());
  z.cZQUID = "A1";
  EXPECT_FALSE(ser->ZapiszZQ());
  z.cZQUID.clear();
  z.cZQKatalogDanych = katalog.string();
  EXPECT_FALSE(ser->ZapiszZQ());
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(pliki(katalog), (std::vector<std::string>{"xdg"}));
}

// Names built from outside values: only safe ones, and only inside the data folder.
TEST_F(SerializatorZQ, NiebezpieczneNazwySaOdrzucane) {
  fs::create_directories(katalog / "gdzieindziej");
  fs::create_directories(katalog / "firma" / "2025");
  fs::create_directory_symlink(katalog / "gdzieindziej", katalog / "firma" / "2025" / "Yearender");
  struct Przypadek {
    const char* opis;
    std::string uid, folder, kod;
  };
  const std::string f = (katalog / "firma").string();
  const Przypadek przypadki[] = {
      {"ukośnik", "../../x", f, "000"},
      {"kropki", "..", f, "000"},
      {"ukryty", ".x", f, "000"},
      {"spacja", "a b", f, "000"},
      {"zły kod", "A1", f, "0/0"},
      {"względny", "A1", "firma", "000"},
      {"w górę", "A1", f + "/../firma", "000"},
      {"dowiązanie", "A1", f, "000"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    komunikaty->wyczysc();
    auto& z = nowyZestaw();
    z.cZQUID = p.uid;
    z.cZQKatalogDanych = p.folder;
    EXPECT_FALSE(ser->ZapiszZQ(p.kod, "opis"));
    ASSERT_EQ(bledy().size(), 1u);
    EXPECT_TRUE(fs::is_empty(katalog / "gdzieindziej"));
  }
  EXPECT_EQ(pliki(katalog), (std::vector<std::string>{"firma", "gdzieindziej", "xdg"}));
}

TEST_F(SerializatorZQ, NieudanyZapisKtoregokolwiekPlikuJestPorazka) {
  zestawZQ();
  // The code's file cannot be replaced: a folder stands at its name.
  fs::create_directories(folderZQ() / "A1B2 000.pit");
  EXPECT_FALSE(ser->ZapiszZQ());
  EXPECT_EQ(bledy(), (std::vector<std::string>{kBladZQ + (folderZQ() / "A1B2.pit").string() +
                                                "\r\rPrzyczyna: zapis pliku " + (folderZQ() / "A1B2 000.pit").string() +
                                                ": w tym miejscu jest folder."}));
  // Saving falls back to "Zapisz jako", which the user leaves.
  komunikaty->wyczysc();
  EXPECT_FALSE(ser->Zapisz());
  EXPECT_EQ(n_.proponowane.size(), 1u);
}

// An unchanged linked set is not written again at every close; a changed one is, silently,
// and the user is never asked about it.
TEST_F(SerializatorZQ, ZamkniecieBezZmianNiePrzepisujePlikow) {
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  const fs::path glowny = folderZQ() / "A1B2.pit", kodowy = folderZQ() / "A1B2 000.pit";
  ASSERT_TRUE(ser->Zamknij());
  ASSERT_TRUE(ser->Otworz(kodowy.string()));
  EXPECT_TRUE(ser->czyTylkoZQ());
  EXPECT_EQ(ser->cPlikAutoZQ(), kodowy.string());
  EXPECT_FALSE(ser->saZmianyZQ());
  const auto i1 = inode(glowny), i2 = inode(kodowy);
  n_.teraz = "2025.03.02 11:00:00";
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_EQ(inode(glowny), i1);
  EXPECT_EQ(inode(kodowy), i2);
  EXPECT_EQ(n_.pytaniaTNA, 0);

  ASSERT_TRUE(ser->Otworz(kodowy.string()));
  // Saving a set with only its automatic file writes those files and shows no dialog.
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Piotr";
  EXPECT_TRUE(ser->Zapisz());
  EXPECT_TRUE(n_.proponowane.empty());
  EXPECT_FALSE(ser->saZmianyZQ());
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Paweł";
  EXPECT_TRUE(ser->saZmianyZQ());
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_EQ(n_.pytaniaTNA, 0);
  auto s = vivevodo::PlikZestawu::czytaj(glowny);
  ASSERT_TRUE(s);
  EXPECT_EQ(Dana(FormularzZestawienie::ImportujDaneOsobowe(Wartosc(s->zawartosc)).osoby[0], DanaOsoby::Nazwisko),
            "Paweł");
}

// When the automatic file lay elsewhere (the data folder moved), the set goes to both places.
TEST_F(SerializatorZQ, StaryFolderDostajeKopie) {
  auto& z = zestawZQ();
  z.cZQKatalogDanych = (katalog / "stara").string();
  ASSERT_TRUE(ser->ZapiszZQ());
  const fs::path stary = katalog / "stara" / "2025" / "Yearender";
  ser->uaktualnijKatalogZQ((katalog / "firma").string());
  EXPECT_EQ(z.cZQKatalogDanych, (katalog / "firma").string());
  ASSERT_TRUE(ser->ZapiszZQ("100", "Wysłana e-deklaracja"));
  EXPECT_EQ(pliki(folderZQ()), (std::vector<std::string>{"A1B2 100.pit", "A1B2.pit"}));
  EXPECT_EQ(ser->cPlikAutoZQ(), (stary / "A1B2.pit").string());
  EXPECT_EQ(z.cZQKodInformacji, "100");
}

// A user file of a linked set: every save also refreshes the automatic files; the close
// question is asked for the user's file.
TEST_F(SerializatorZQ, PlikUzytkownikaIPlikiAutomatyczne) {
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  const fs::path wlasny = katalog / "moj.pit";
  ASSERT_TRUE(ser->Zapisz(wlasny.string()));
  EXPECT_TRUE(ser->czyJestZQ());
  EXPECT_FALSE(ser->czyTylkoZQ());
  EXPECT_FALSE(ser->saZmiany());
  EXPECT_FALSE(ser->saZmianyZQ());
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowe";
  n_.odpowiedzi = {OdpowiedzTNA::Nie};
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_EQ(n_.pytaniaTNA, 1);
  auto s = vivevodo::PlikZestawu::czytaj(folderZQ() / "A1B2.pit");
  EXPECT_EQ(Dana(FormularzZestawienie::ImportujDaneOsobowe(Wartosc(s->zawartosc)).osoby[0], DanaOsoby::Nazwisko),
            "Nowe");
}

// The set names the folder of its automatic files: a file there that the program did not write
// as an automatic save (the user's own set, any other file) is never overwritten.
TEST_F(SerializatorZQ, CudzegoPlikuNieNadpisuje) {
  zestawZQ();
  fs::create_directories(folderZQ());
  std::ofstream(folderZQ() / "A1B2.pit") << "cudzy plik";
  EXPECT_FALSE(ser->ZapiszZQ());
  EXPECT_EQ(*CzytajPlik(folderZQ() / "A1B2.pit", 100), "cudzy plik");
  ASSERT_FALSE(komunikaty->wpisy().empty());
  EXPECT_NE(komunikaty->wpisy().back().tekst.find("Plik " + (folderZQ() / "A1B2.pit").string() + " nie jest automatycznym"),
            std::string::npos) << komunikaty->wpisy().back().tekst;

  // A set the user saved under that name is a set, but not an automatic one: kept as well.
  fs::remove(folderZQ() / "A1B2.pit");
  ASSERT_TRUE(ser->Zapisz((folderZQ() / "A1B2.pit").string()));
  const long long przed = mtimeNs(folderZQ() / "A1B2.pit");
  EXPECT_FALSE(ser->ZapiszZQ());
  EXPECT_EQ(mtimeNs(folderZQ() / "A1B2.pit"), przed);

  // Its own automatic files it replaces.
  fs::remove(folderZQ() / "A1B2.pit");
  ASSERT_TRUE(ser->ZapiszZQ());
  EXPECT_TRUE(ser->ZapiszZQ());
}

// A linked set whose automatic save fails at close is not dropped: the user is asked.
TEST_F(SerializatorZQ, NieudanyZapisPrzyZamknieciuPyta) {
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Zmiana";
  fs::remove(folderZQ() / "A1B2 000.pit");
  fs::create_directories(folderZQ() / "A1B2 000.pit");
  n_.odpowiedzi = {OdpowiedzTNA::Anuluj};
  EXPECT_FALSE(ser->Zamknij());
  EXPECT_EQ(n_.pytaniaTNA, 1);
  EXPECT_NE(ser->zestawienie(), nullptr);
}

// A set read from an older year keeps only its personal data: its automatic file, which
// still holds the forms, is not written over.
TEST_F(SerializatorZQ, StarszyZestawNieNadpisujePlikuAutomatycznego) {
  auto& z = zestawZQ();
  z.lWczytanyZStarszychLat = true;
  EXPECT_FALSE(ser->ZapiszZQ());
  EXPECT_FALSE(fs::exists(folderZQ()));
}

TEST_F(SerializatorZQ, StworzZQ) {
  EXPECT_EQ(Serializator::ZQPodkatalogYearender(), "Yearender");
  // A company whose partner is found: the set links itself and the wizard runs on it; the
  // start-up then gives it its automatic files.
  EXPECT_TRUE(ser->StworzZQ("U9", (katalog / "firma").string(), "Jan", "Nowak", "", ""));
  ASSERT_NE(ser->zestawienie(), nullptr);
  EXPECT_EQ(ser->zestawienie()->cZQUID, "U9");
  EXPECT_EQ(n_.kreator, 1);
  EXPECT_TRUE(ser->AktywneMenu());
  ASSERT_TRUE(ser->ZapiszZQ());
  EXPECT_TRUE(fs::exists(folderZQ() / "U9.pit"));
  EXPECT_TRUE(ser->czyTylkoZQ());

  // A cancelled wizard: a new set without forms stays, nothing is written, and the user is told.
  ser->otoczenie().oknoNowegoZestawu = [](bool, bool) { return false; };
  komunikaty->wyczysc();
  EXPECT_FALSE(ser->StworzZQ("U10", (katalog / "firma").string()));
  ASSERT_NE(ser->zestawienie(), nullptr);
  EXPECT_FALSE(ser->zestawienie()->Zainicjalizowany());
  EXPECT_FALSE(ser->AktywneMenu());
  EXPECT_FALSE(fs::exists(folderZQ() / "U10.pit"));
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Nie utworzono zestawienia powiązanego z programem księgowym.\r\n"
                                          "Kreator nowego zestawienia nie utworzył formularzy.");
}

// A link that cannot be made ends before the wizard, says why in one message with what the
// import noticed, and leaves nothing linked that closing would save.
TEST_F(SerializatorZQ, StworzZQBezPowiazaniaMowiDlaczego) {
  auto import = std::make_shared<ImportZQBezFirmy>();
  USLUGI_ZESTAWIENIA().importZQ = import;
  for (const auto& [powod, rekord, tekst] : std::vector<std::tuple<std::string, int, std::string>>{
           {"Tabela WSPOLNIK.dbf: liczba rekordów w nagłówku (0) nie zgadza się z wielkością pliku (2 rekordów).", 1,
            "Tabela WSPOLNIK.dbf: liczba rekordów w nagłówku (0) nie zgadza się z wielkością pliku (2 rekordów)."},
           {"", 0, "W danych wspólników firmy nie ma wspólnika Jan Nowak."}}) {
    import->powod = powod;
    import->rekord = rekord;
    komunikaty->wyczysc();
    n_.kreator = 0;
    EXPECT_FALSE(ser->StworzZQ("U11", (katalog / "firma").string(), "Jan", "Nowak"));
    EXPECT_EQ(n_.kreator, 0);
    ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
    EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Nie utworzono zestawienia powiązanego z programem księgowym.\r\n" + tekst);
    ASSERT_NE(ser->zestawienie(), nullptr);
    EXPECT_FALSE(ser->zestawienie()->CzyJestZQ());
    EXPECT_FALSE(ser->ZapiszZQ());
    EXPECT_FALSE(fs::exists(folderZQ() / "U11.pit"));
  }
}


// A set whose file names the company data folder: where its copies would go is said when it is
// opened, nothing is written there before the user says yes, the folder is never created by a
// save, and the copies are the user's alone (0600).
TEST_F(SerializatorZQ, KatalogZPlikuTylkoZaZgoda) {
  const mode_t maska = ::umask(022);
  const auto odebrany = [&](const fs::path& katalogFirmy, const std::string& nazwa) {
    auto& z = nowyZestaw();
    z.cZQUID = "EVIL1";
    z.cZQKatalogDanych = katalogFirmy.string();
    const fs::path plik = katalog / nazwa;
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z.Eksportuj()));
    n_.odpowiedzi = {OdpowiedzTNA::Nie};
    EXPECT_TRUE(ser->Zamknij());
    komunikaty->wyczysc();
    return plik;
  };
  const auto pytania = [&] { return teksty(KomunikatyNagrywane::Rodzaj::Pytanie); };
  const auto tryb = [](const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0u;
  };
  const fs::path obca = katalog / "obca", yearender = obca / "2025" / "Yearender";
  fs::create_directories(yearender);
  const fs::path plik = odebrany(obca, "odebrany.pit");

  ASSERT_TRUE(ser->Otworz(plik.string()));
  ASSERT_EQ(powiadomienia().size(), 1u);
  EXPECT_NE(powiadomienia()[0].find("Zestawienie jest powiązane z programem księgowym (identyfikator zestawienia "
                                    "\u201eEVIL1\u201d)"),
            std::string::npos) << powiadomienia()[0];
  EXPECT_NE(powiadomienia()[0].find("Przed pierwszym zapisem kopii w katalogu " + yearender.string() +
                                    " program zapyta o zgodę."),
            std::string::npos) << powiadomienia()[0];
  // No: the user's own file is saved, nothing goes into the folder, and the question is not
  // asked again.
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);
  ASSERT_TRUE(ser->Zapisz());
  ASSERT_TRUE(ser->Zapisz());
  ASSERT_EQ(pytania().size(), 1u);
  EXPECT_NE(pytania()[0].find("- " + (yearender / "EVIL1.pit").string()), std::string::npos) << pytania()[0];
  EXPECT_NE(pytania()[0].find("- " + (yearender / "EVIL1 000.pit").string()), std::string::npos) << pytania()[0];
  EXPECT_TRUE(fs::is_empty(yearender));
  EXPECT_TRUE(bledy().empty());
  // Yes, when opened again: the copies are written, readable by the user alone.
  ASSERT_TRUE(ser->Zamknij());
  ASSERT_TRUE(ser->Otworz(plik.string()));
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(true);
  ASSERT_TRUE(ser->Zapisz());
  ASSERT_TRUE(ser->Zapisz());
  EXPECT_EQ(pytania().size(), 1u);
  EXPECT_EQ(pliki(yearender), (std::vector<std::string>{"EVIL1 000.pit", "EVIL1.pit"}));
  EXPECT_EQ(tryb(yearender / "EVIL1.pit"), 0600u);
  EXPECT_EQ(tryb(yearender / "EVIL1 000.pit"), 0600u);
  EXPECT_EQ(tryb(plik), 0644u);  // the user's own file keeps what the umask gives

  // A folder that is not there: said at opening, never made, never asked about.
  ASSERT_TRUE(ser->Zamknij());
  const fs::path brak = katalog / "brak";
  const fs::path drugi = odebrany(brak, "drugi.pit");
  ASSERT_TRUE(ser->Otworz(drugi.string()));
  ASSERT_EQ(powiadomienia().size(), 1u);
  EXPECT_NE(powiadomienia()[0].find("Katalog " + (brak / "2025" / "Yearender").string() +
                                    " nie istnieje i program go nie utworzy"),
            std::string::npos) << powiadomienia()[0];
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Zapisz());
  EXPECT_TRUE(pytania().empty());
  EXPECT_TRUE(bledy().empty());
  EXPECT_FALSE(fs::exists(brak));

  // The folder the accounting product started the program with ("-f"): the set takes it, says
  // nothing about the file's, and its copies go there, the folder made when missing.
  ASSERT_TRUE(ser->Zamknij());
  ser->UstawKatalogZQUruchomienia((katalog / "firma").string());
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Otworz(drugi.string()));
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(ser->zestawienie()->cZQKatalogDanych, (katalog / "firma").string());
  ASSERT_TRUE(ser->Zapisz());
  EXPECT_TRUE(pytania().empty());
  EXPECT_EQ(pliki(folderZQ()), (std::vector<std::string>{"EVIL1 000.pit", "EVIL1.pit"}));
  EXPECT_EQ(tryb(folderZQ() / "EVIL1.pit"), 0600u);
  EXPECT_FALSE(fs::exists(brak));
  ::umask(maska);
}

// The linked start's automatic save that fails says why, as every other save does: a full disk,
// the file-size limit, a folder that cannot be made.
TEST_F(SerializatorZQ, NieudanyZapisAutomatycznyMowiDlaczego) {
  const auto startZQ = [&](const fs::path& katalogFirmy) {
    komunikaty->wyczysc();
    if (ser->zestawienie()) n_.odpowiedzi = {OdpowiedzTNA::Nie};
    EXPECT_TRUE(ser->StworzZQ("U9", katalogFirmy.string(), "Jan", "Nowak", "", ""));
    EXPECT_FALSE(ser->ZapiszZQ());
    return bledy();
  };
  const auto folder = [](const fs::path& k) { return (k / "2025" / "Yearender" / "U9.pit").string(); };
  {
    // The file-size limit (ulimit -f), which the program does not let end it.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit przed{};
    ::getrlimit(RLIMIT_FSIZE, &przed);
    rlimit limit = przed;
    limit.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto b = startZQ(katalog / "firma");
    ::setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);
    EXPECT_EQ(b, (std::vector<std::string>{kBladZQ + folder(katalog / "firma") +
                                           "\r\rPrzyczyna: nie można zapisać pliku: plik przekracza dopuszczalną "
                                           "wielkość."}));
  }
  {
    // A folder that cannot be made: a file stands where the year's folder belongs.
    fs::create_directories(katalog / "plik");
    std::ofstream(katalog / "plik" / "2025") << "x";
    const auto b = startZQ(katalog / "plik");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].rfind(kBladZQ + folder(katalog / "plik") + "\r\rPrzyczyna: nie można utworzyć katalogu ", 0), 0u)
        << b[0];
  }
  PelnyDysk dysk(katalog / "maly", 16 * 1024);
  if (!dysk.gotowy) GTEST_SKIP() << dysk.powod;
  // A set larger than the disk: personal data long enough to fill it.
  ser->otoczenie().oknoNowegoZestawu = [this](bool, bool) {
    ser->zestawienie()->lPit37[1] = true;
    ser->zestawienie()->DaneOsobowe(1, DanaOsoby::DoAdresu) = std::string(64 * 1024, 'x');
    ser->zestawienie()->StworzFormularze();
    return true;
  };
  const auto b = startZQ(dysk.folder);
  EXPECT_EQ(b, (std::vector<std::string>{kBladZQ + folder(dysk.folder) +
                                         "\r\rPrzyczyna: nie można zapisać pliku: brak miejsca na dysku."}));
}


// What a save leaves behind: every file under the folder (the record of the program's acts
// aside), with its owner and mode, and a link as the link it is.
std::vector<std::string> StanPlikow(const fs::path& k) {
  std::vector<std::string> w;
  for (auto it = fs::recursive_directory_iterator(k); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path().filename() == "xdg") {
      it.disable_recursion_pending();
      continue;
    }
    struct stat st {};
    ::lstat(it->path().c_str(), &st);
    if (S_ISDIR(st.st_mode)) continue;
    char tryb[8];
    std::snprintf(tryb, sizeof tryb, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    w.push_back(fs::relative(it->path(), k).string() + (S_ISLNK(st.st_mode) ? " -> link" : "") + " uid " +
                std::to_string(st.st_uid) + " " + (S_ISLNK(st.st_mode) ? "" : tryb));
  }
  std::sort(w.begin(), w.end());
  return w;
}

// The program trusts a folder for its automatic copies only where it made the link itself for
// this user: the set this run created, the "-f" folder, or an automatic file it wrote, recorded
// in its own record of its acts (not in the set file), opened where it lies, the user's own in a
// folder of the user's own. Every other folder a file names is asked about; a failed save of
// the set's own file writes no copy; every copy written is said with its path; a file of
// another set is never replaced without a question. The second user is the administrator's
// tests' "nobody", who owns a shared folder (0777) with its Yearender folder.
TEST_F(SerializatorZQ, KopieTylkoTamGdzieProgramSamZalozylPowiazanie) {
  if (::geteuid() != 0) GTEST_SKIP() << "a second user's folder can be made only by the administrator";
  constexpr uid_t kObcy = 65534;
  const mode_t maska = ::umask(022);
  const fs::path obcy = katalog / "obcy", y = obcy / "2025" / "Yearender", docs = katalog / "docs";
  fs::create_directories(y);
  fs::create_directories(docs);
  for (const fs::path& k : {obcy, obcy / "2025", y}) {
    ASSERT_EQ(::chown(k.c_str(), kObcy, kObcy), 0);
    fs::permissions(k, fs::perms::all);
  }
  // A set of the other user's, written where the other user keeps it.
  const auto cudzy = [&](const fs::path& plik, const std::string& uid, bool automatyczny, const std::string& kto) {
    auto& z = nowyZestaw(kto);
    z.cZQUID = uid;
    z.cZQKatalogDanych = obcy.string();
    vivevodo::QVZestawFormularzy opis;
    opis.lAutomatycznyZapisZQ = automatyczny;
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik, opis, z.Eksportuj()));
    EXPECT_EQ(::chown(plik.c_str(), kObcy, kObcy), 0);
    n_.odpowiedzi = {OdpowiedzTNA::Nie};
    EXPECT_TRUE(ser->Zamknij());
  };
  const auto pytania = [&] { return teksty(KomunikatyNagrywane::Rodzaj::Pytanie); };
  const std::string told = "Zestawienie jest powiązane z programem księgowym (identyfikator zestawienia ";
  const std::string kopie = "Zapisano też kopie zestawienia (z danymi osobowymi):";

  cudzy(y / "z.pit", "EVIL1", true, "Obcy");
  cudzy(y / "z2.pit", "EVIL1", false, "Obcy");
  fs::create_symlink(y / "z.pit", docs / "s.pit");
  fs::create_symlink(y / "z2.pit", docs / "s2.pit");
  const std::vector<std::string> poczatek = StanPlikow(katalog);

  {
    SCOPED_TRACE("a link in the user's folder to the other user's automatic file");
    komunikaty->wyczysc();
    ASSERT_TRUE(ser->Otworz((docs / "s.pit").string()));
    ASSERT_EQ(powiadomienia().size(), 1u);
    EXPECT_NE(powiadomienia()[0].find("Plik " + (docs / "s.pit").string() +
                                      " jest automatycznym zapisem zestawienia otwartym przez dowiązanie symboliczne "
                                      "(prowadzi do " + (y / "z.pit").string() + ")"),
              std::string::npos)
        << powiadomienia()[0];
    EXPECT_NE(powiadomienia()[0].find(told + "\u201eEVIL1\u201d)"), std::string::npos) << powiadomienia()[0];
    // Opened and closed unchanged: nothing to ask.
    const int pytaniaTNA = n_.pytaniaTNA;
    ASSERT_TRUE(ser->Zamknij());
    EXPECT_EQ(n_.pytaniaTNA, pytaniaTNA);
    ASSERT_TRUE(ser->Otworz((docs / "s.pit").string()));
    komunikaty->wyczysc();
    // Nothing goes through the link or beside it: the user is asked where the set goes (here:
    // nowhere, the dialog cancelled), and nothing is written anywhere.
    EXPECT_FALSE(ser->Zapisz());
    EXPECT_TRUE(pytania().empty());
    EXPECT_EQ(StanPlikow(katalog), poczatek);
    // Saved where the user says: the copies in the other user's folder are asked about (no),
    // and nothing but the user's own file is written.
    n_.doZapisu = {(docs / "mine.pit").string()};
    komunikaty->odpowiadaj(false);
    ASSERT_TRUE(ser->Zapisz());
    ASSERT_EQ(pytania().size(), 1u);
    EXPECT_NE(pytania()[0].find("- " + (y / "EVIL1.pit").string()), std::string::npos) << pytania()[0];
    EXPECT_EQ(pytania()[0].find((docs / "EVIL1.pit").string()), std::string::npos) << pytania()[0];
    std::vector<std::string> oczekiwany = poczatek;
    oczekiwany.push_back("docs/mine.pit uid 0 0644");
    std::sort(oczekiwany.begin(), oczekiwany.end());
    EXPECT_EQ(StanPlikow(katalog), oczekiwany);
    ASSERT_TRUE(ser->Zamknij());
    fs::remove(docs / "mine.pit");
  }
  {
    SCOPED_TRACE("a link to the other user's ordinary set, then Zapisz jako");
    komunikaty->wyczysc();
    ASSERT_TRUE(ser->Otworz((docs / "s2.pit").string()));
    ASSERT_EQ(powiadomienia().size(), 1u);
    EXPECT_NE(powiadomienia()[0].find(told), std::string::npos) << powiadomienia()[0];
    komunikaty->wyczysc();
    ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Mój";
    // The set's own file is the other user's: refused, and no copy is written anywhere.
    EXPECT_FALSE(ser->Zapisz());
    ASSERT_EQ(bledy().size(), 1u);
    EXPECT_NE(bledy()[0].find("należy do innego użytkownika"), std::string::npos) << bledy()[0];
    EXPECT_TRUE(pytania().empty());
    EXPECT_EQ(StanPlikow(katalog), poczatek);
    // Saved as the user's own file: the copies are asked about, and said where they went.
    komunikaty->wyczysc();
    n_.doZapisu = {(docs / "mine.pit").string()};
    komunikaty->odpowiadaj(true);
    ASSERT_TRUE(ser->ZapiszJako());
    EXPECT_EQ(pytania().size(), 1u);
    ASSERT_EQ(powiadomienia().size(), 1u);
    EXPECT_EQ(powiadomienia()[0], "Pomyślnie zapisano zestaw deklaracji podatkowych.\r\n\r\n" + kopie + "\r\n- " +
                                      (y / "EVIL1.pit").string() + "\r\n- " + (y / "EVIL1 000.pit").string());
    std::vector<std::string> oczekiwany = poczatek;
    for (const std::string& p : {std::string("docs/mine.pit uid 0 0644"), std::string("obcy/2025/Yearender/EVIL1.pit uid 0 0600"),
                                 std::string("obcy/2025/Yearender/EVIL1 000.pit uid 0 0600")})
      oczekiwany.push_back(p);
    std::sort(oczekiwany.begin(), oczekiwany.end());
    EXPECT_EQ(StanPlikow(katalog), oczekiwany);
    ASSERT_TRUE(ser->Zamknij());
  }
  {
    SCOPED_TRACE("an ordinary set lying in the Yearender folder beside another set's automatic file");
    for (const char* p : {"EVIL1.pit", "EVIL1 000.pit"}) fs::remove(y / p);
    fs::remove(docs / "mine.pit");
    // The user's own linked set OTHER keeps its automatic file there; an ordinary set naming
    // the same id lies beside it.
    cudzy(y / "OTHER.pit", "OTHER", true, "Inny");
    cudzy(y / "ord.pit", "OTHER", false, "Mój");
    for (const char* p : {"OTHER.pit", "ord.pit"}) ASSERT_EQ(::chown((y / p).c_str(), 0, 0), 0);
    const std::string innego = *CzytajPlik(y / "OTHER.pit", 1 << 20);
    const std::vector<std::string> przed = StanPlikow(katalog);
    komunikaty->wyczysc();
    ASSERT_TRUE(ser->Otworz((y / "ord.pit").string()));
    ASSERT_EQ(powiadomienia().size(), 1u);
    EXPECT_NE(powiadomienia()[0].find(told + "\u201eOTHER\u201d)"), std::string::npos) << powiadomienia()[0];
    komunikaty->wyczysc();
    komunikaty->odpowiadaj(false);
    ASSERT_TRUE(ser->Zapisz());
    ASSERT_EQ(pytania().size(), 1u);
    EXPECT_NE(pytania()[0].find("- " + (y / "OTHER.pit").string() + " (plik już istnieje i zostanie zastąpiony)"),
              std::string::npos)
        << pytania()[0];
    EXPECT_EQ(*CzytajPlik(y / "OTHER.pit", 1 << 20), innego);
    EXPECT_EQ(powiadomienia(), (std::vector<std::string>{"Pomyślnie zapisano zestaw deklaracji podatkowych."}));
    EXPECT_EQ(StanPlikow(katalog), przed);
    ASSERT_TRUE(ser->Zamknij());
  }
  ::umask(maska);
}

// The user's own automatic file, which this program wrote, opened through a link to it and
// through a link to its folder: that is not where it lies. The opening says where the link
// leads; the save writes nothing through the link or beside it (no "<id>.pit" in the link's
// folder, none where a linked folder leads) but asks where the set goes; the copies in the
// folder the set names are then asked about, written 0600 and listed, and the link stays a link.
TEST_F(SerializatorZQ, PlikAutomatycznyPrzezDowiazanieNieJestZapisywanyPrzezNie) {
  const mode_t maska = ::umask(022);
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  ASSERT_TRUE(ser->Zamknij());
  const fs::path docs = katalog / "docs", glowny = folderZQ() / "A1B2.pit";
  fs::create_directories(docs);
  fs::create_symlink(glowny, docs / "s.pit");
  fs::create_symlink(folderZQ(), katalog / "ld");
  const std::vector<std::string> poczatek = StanPlikow(katalog);
  for (const fs::path& otwarty : {docs / "s.pit", katalog / "ld" / "A1B2.pit"}) {
    SCOPED_TRACE(otwarty.string());
    komunikaty->wyczysc();
    ASSERT_TRUE(ser->Otworz(otwarty.string()));
    ASSERT_EQ(powiadomienia().size(), 1u);
    EXPECT_NE(powiadomienia()[0].find("Plik " + otwarty.string() +
                                      " jest automatycznym zapisem zestawienia otwartym przez dowiązanie symboliczne "
                                      "(prowadzi do " + glowny.string() + "). Program nie zapisuje zestawienia przez "
                                      "dowiązanie ani obok niego: przy pierwszym zapisie zapyta, gdzie zapisać zestawienie."),
              std::string::npos)
        << powiadomienia()[0];
    EXPECT_NE(powiadomienia()[0].find("Przed pierwszym zapisem kopii w katalogu " + folderZQ().string() +
                                      " program zapyta o zgodę."),
              std::string::npos)
        << powiadomienia()[0];
    ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Przez" + otwarty.filename().stem().string();
    komunikaty->wyczysc();
    n_.doZapisu = {(docs / "mine.pit").string()};
    komunikaty->odpowiadaj(true);
    ASSERT_TRUE(ser->Zapisz());
    ASSERT_EQ(teksty(KomunikatyNagrywane::Rodzaj::Pytanie).size(), 1u);
    EXPECT_EQ(powiadomienia(), (std::vector<std::string>{"Pomyślnie zapisano zestaw deklaracji podatkowych.\r\n\r\n"
                                                         "Zapisano też kopie zestawienia (z danymi osobowymi):\r\n- " +
                                                         glowny.string() + "\r\n- " +
                                                         (folderZQ() / "A1B2 000.pit").string()}));
    std::vector<std::string> oczekiwany = poczatek;
    oczekiwany.push_back("docs/mine.pit uid " + std::to_string(::geteuid()) + " 0644");
    std::sort(oczekiwany.begin(), oczekiwany.end());
    EXPECT_EQ(StanPlikow(katalog), oczekiwany);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs / "s.pit")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(katalog / "ld")));
    for (const fs::path& p : {glowny, docs / "mine.pit"})
      EXPECT_NE(CzytajPlik(p, 1 << 20)->find(ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko)), std::string::npos)
          << p;
    ASSERT_TRUE(ser->Zamknij());
    fs::remove(docs / "mine.pit");
  }
  ::umask(maska);
}

// The automatic file this program wrote, reopened where it lies, takes its copies without a
// word; the same file changed since by anybody else, or the copies' folder given to another
// user, is asked about; and a save of the set's own file that fails writes no copy.
TEST_F(SerializatorZQ, WlasnyPlikAutomatycznyWedlugZapisuProgramu) {
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  const fs::path glowny = folderZQ() / "A1B2.pit";
  ASSERT_TRUE(ser->Zamknij());
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Otworz(glowny.string()));
  EXPECT_TRUE(komunikaty->wpisy().empty());
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Piotr";
  ASSERT_TRUE(ser->Zapisz());
  EXPECT_TRUE(teksty(KomunikatyNagrywane::Rodzaj::Pytanie).empty());
  ASSERT_EQ(powiadomienia().size(), 1u);
  EXPECT_EQ(powiadomienia()[0], "Pomyślnie zapisano zestaw deklaracji podatkowych.\r\n\r\nZapisano kopie "
                                "zestawienia (z danymi osobowymi):\r\n- " +
                                    glowny.string() + "\r\n- " + (folderZQ() / "A1B2 000.pit").string());
  // Closing with a change writes the copies of its own accord, and says where.
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Paweł";
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Zamknij());
  EXPECT_EQ(powiadomienia(), (std::vector<std::string>{"Zapisano kopie zestawienia (z danymi osobowymi):\r\n- " +
                                                       glowny.string() + "\r\n- " +
                                                       (folderZQ() / "A1B2 000.pit").string()}));

  // Written again by another hand (the same set, another moment): no longer what the program
  // wrote.
  auto s = vivevodo::PlikZestawu::czytaj(glowny);
  ASSERT_TRUE(s);
  s->opis.dataModyfikacji = "2020.01.01 00:00:00";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(glowny, s->opis, s->zawartosc));
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Otworz(glowny.string()));
  ASSERT_EQ(powiadomienia().size(), 1u);
  EXPECT_NE(powiadomienia()[0].find("Przed pierwszym zapisem kopii w katalogu " + folderZQ().string() +
                                    " program zapyta o zgodę."),
            std::string::npos)
      << powiadomienia()[0];
  ASSERT_TRUE(ser->Zamknij());

  // An automatic file of that name this program has no record of writing (another set's, or
  // one an older program wrote): asked about before it is replaced, kept on "no".
  zestawZQ();
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(glowny, s->opis, s->zawartosc));
  const std::string niezapisany = *CzytajPlik(glowny, 1 << 20);
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);
  EXPECT_TRUE(ser->ZapiszZQ());
  ASSERT_EQ(teksty(KomunikatyNagrywane::Rodzaj::Pytanie).size(), 1u);
  EXPECT_NE(teksty(KomunikatyNagrywane::Rodzaj::Pytanie)[0].find(
                "Plik " + glowny.string() + " jest automatycznym zapisem zestawienia, którego ten program nie zapisał"),
            std::string::npos);
  EXPECT_EQ(*CzytajPlik(glowny, 1 << 20), niezapisany);
  EXPECT_EQ(powiadomienia(), (std::vector<std::string>{"Plik " + glowny.string() + " nie został zastąpiony."}));
  ASSERT_TRUE(ser->Zamknij());

  // A linked set whose own file cannot be written: no copy of it is made.
  fs::remove_all(folderZQ());
  zestawZQ();
  komunikaty->wyczysc();
  EXPECT_FALSE(ser->Zapisz((katalog / "brak" / "moj.pit").string()));
  EXPECT_EQ(bledy().size(), 1u);
  EXPECT_FALSE(fs::exists(folderZQ()));

  // The folder this run linked, but another user's: asked about, as one the file named.
  if (::geteuid() != 0) return;
  fs::create_directories(folderZQ());
  ASSERT_EQ(::chown(folderZQ().c_str(), 65534, 65534), 0);
  fs::permissions(folderZQ(), fs::perms::all);
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);
  EXPECT_FALSE(ser->ZapiszZQ());
  const auto pytania = teksty(KomunikatyNagrywane::Rodzaj::Pytanie);
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_NE(pytania[0].find("Katalog " + folderZQ().string() + " nie należy do Ciebie."), std::string::npos) << pytania[0];
  EXPECT_TRUE(fs::is_empty(folderZQ()));
}

// An automatic copy this program wrote, rewritten in place since by another program of the same
// user (the same file, the same inode, another content), is no longer what the program wrote: the
// save asks before it replaces it, keeps it byte for byte on "no", and replaces it on "yes".
TEST_F(SerializatorZQ, KopiaZmienionaWMiejscuPrzezInnyProgramJestPytana) {
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  const fs::path glowny = folderZQ() / "A1B2.pit";
  struct stat przed {};
  ASSERT_EQ(::stat(glowny.c_str(), &przed), 0);
  // The other program writes a set of its own over the file's bytes, where it lies.
  auto s = vivevodo::PlikZestawu::czytaj(glowny);
  ASSERT_TRUE(s);
  s->opis.dataModyfikacji = "2020.01.01 00:00:00";
  const fs::path obok = katalog / "inny-program.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(obok, s->opis, s->zawartosc));
  const std::string inny = *CzytajPlik(obok, 1 << 20);
  {
    std::ofstream f(glowny, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    f << inny;
  }
  struct stat po {};
  ASSERT_EQ(::stat(glowny.c_str(), &po), 0);
  ASSERT_EQ(po.st_ino, przed.st_ino);
  ASSERT_EQ(po.st_dev, przed.st_dev);
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Zmieniony";
  for (const bool tak : {false, true}) {
    SCOPED_TRACE(tak);
    komunikaty->wyczysc();
    komunikaty->odpowiadaj(tak);
    EXPECT_TRUE(ser->ZapiszZQ());
    const auto pytania = teksty(KomunikatyNagrywane::Rodzaj::Pytanie);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_NE(pytania[0].find("Plik " + glowny.string() + " jest automatycznym zapisem zestawienia, którego ten program "
                              "nie zapisał tam dla tego zestawienia (plik zmieniono po zapisaniu go przez program)"),
              std::string::npos)
        << pytania[0];
    const std::string teraz = *CzytajPlik(glowny, 1 << 20);
    EXPECT_EQ(teraz == inny, !tak);
    EXPECT_EQ(teraz.find("Zmieniony") != std::string::npos, tak);
  }
}

// Where the program's own record may have been written by others (its file open to every user),
// the automatic file reopened is not taken as the program's own, and the opening says why; the
// save asks before replacing it and says that its copies were not recorded, and why. The
// record's rights stay as the user left them.
TEST_F(SerializatorZQ, ZapisCzynnosciOtwartyDlaInnychJestPowiedzianyPrzyOtwarciuIZapisie) {
  zestawZQ();
  ASSERT_TRUE(ser->ZapiszZQ());
  const fs::path glowny = folderZQ() / "A1B2.pit";
  ASSERT_TRUE(ser->Zamknij());
  const fs::path zapis = PlikCzynnosciProgramu();
  ASSERT_EQ(::chmod(zapis.c_str(), 0666), 0);
  const std::string dlaczego = "plik zapisu czynności programu " + zapis.string() +
                               " ma prawa 0666: mogą go zmieniać także inni użytkownicy";
  komunikaty->wyczysc();
  ASSERT_TRUE(ser->Otworz(glowny.string()));
  ASSERT_EQ(powiadomienia().size(), 1u);
  EXPECT_NE(powiadomienia()[0].find("Program nie może sprawdzić, czy sam zapisał plik " + glowny.string() +
                                    ": zapisu czynności programu nie użyto, bo " + dlaczego),
            std::string::npos)
      << powiadomienia()[0];
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Piotr";
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(true);
  ASSERT_TRUE(ser->Zapisz());
  // (The folder the file named is asked about, its files with it.)
  const auto pytania = teksty(KomunikatyNagrywane::Rodzaj::Pytanie);
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_NE(pytania[0].find(glowny.string() + " (plik już istnieje i zostanie zastąpiony)"), std::string::npos) << pytania[0];
  ASSERT_FALSE(powiadomienia().empty());
  EXPECT_NE(powiadomienia().back().find("Kopii " + glowny.string() + " nie odnotowano w zapisie czynności programu (" +
                                        dlaczego),
            std::string::npos)
      << powiadomienia().back();
  struct stat st {};
  ASSERT_EQ(::stat(zapis.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
}

}  // namespace
}  // namespace qv::test
