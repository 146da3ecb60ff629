/*
 * Exercises the year program's launcher from saved sets on disk to the started process and the
 * tree offered to the user. The fixture builds a company folder and points the global host data,
 * program folder and registry file at it, so these must be set before a call and are reset
 * afterwards. Sets are written as real files and read back as list items, which are then sorted,
 * grouped by partner and turned into arguments. A small shell script stands in for the program and
 * leaves its arguments in a file that the test waits for.
 */
#include "lib/setfile/Yearender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "lib/setfile/ListaZestawien.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/settings/Rejestr.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace fs = std::filesystem;
using qv::Wartosc;
using vivevodo::ListaZestawien;
using vivevodo::PozycjaZestawien;
using vivevodo::Yearender;

namespace {

// A company folder with its 2025 sets and a fake year program that records its arguments.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qv_launcher_" + std::to_string(::getpid()));
    // An earlier run with the same process id may have left files here, and they would show up in
    // the lists.
    fs::remove_all(folder);
    fs::create_directories(folder / "firma" / "2025" / "Yearender");
    fs::create_directories(folder / "program");
    qv::DaneHosta().katalogKorzenia = folder / "firma";
    qv::DaneHosta().rokKsiegowy = 2025;
    Yearender::UstawKatalogProgramu((folder / "program").string());
    qv::UstawPlikRejestru(folder / "rejestr.ini");
  }
  // The globals are reset before the folder goes, so that none of them still points at it when the
  // next test starts.
  void TearDown() override {
    Yearender::UstawKatalogProgramu("");
    qv::UstawPlikRejestru({});
    qv::DaneHosta() = qv::KontekstDanych{};
    fs::remove_all(folder);
  }

  fs::path zestawy() const { return folder / "firma" / "2025" / "Yearender"; }

  // The reader finds the values by position: version, year, UID, code, description, details,
  // folder, first name and surname follow the label "Wersja". The save time goes into the header,
  // not into this array.
  fs::path zapiszZestaw(const std::string& nazwa, int wersja, const std::string& uid, const std::string& opis,
                        const std::string& imie, const std::string& nazwisko, const std::string& dataZapisu) {
    vivevodo::QVZestawFormularzy d;
    d.dataModyfikacji = dataZapisu;
    auto z = Wartosc::tablica({Wartosc("Wersja"), Wartosc(wersja), Wartosc("2025"), Wartosc(uid), Wartosc("ZQ"),
                               Wartosc(opis), Wartosc("szczegóły"), Wartosc("/firma"), Wartosc(imie), Wartosc(nazwisko),
                               Wartosc("dalsza treść")});
    fs::path p = zestawy() / nazwa;
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(p, d, z.tablicaPtr()));
    return p;
  }

  // A program that writes each of its arguments on a line of its own.
  fs::path falszywyProgram(const std::string& nazwa) {
    // The name matters, since the launcher looks the program up by it in the program folder.
    fs::path p = folder / "program" / nazwa;
    const std::string cel = (folder / "argumenty").string();
    std::ofstream(p) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << cel << ".tmp\" && mv \""
                     << cel << ".tmp\" \"" << cel << "\"\n";
    ::chmod(p.c_str(), 0755);
    return p;
  }

  // The started program runs on its own and renames its record into place once written whole;
  // on a loaded machine that takes a while.
  std::vector<std::string> argumentyProgramu() {
    // Waits at most 1000 times 10 ms, about ten seconds. If the record does not appear, the result
    // is an empty list and the caller's comparison fails instead of hanging.
    for (int i = 0; i < 1000 && !fs::exists(folder / "argumenty"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream f(folder / "argumenty");
    std::vector<std::string> w;
    for (std::string l; std::getline(f, l);) w.push_back(l);
    return w;
  }

  fs::path folder;
};

// Five files are written and two are listed. The upper-case extension of b.PIT is accepted; the
// set of version 24, the unreadable .pit and the .txt file are left out without an error.
TEST_F(Launcher, ListaZapisanychZestawow) {
  zapiszZestaw("a.pit", 26, "U1", "Zeznanie A", "Jan", "Nowak", "2026.03.01 10:00:00");
  zapiszZestaw("b.PIT", 25, "U2", "Zeznanie B", "Anna", "Kowalska", "2026.02.01 09:00:00");
  zapiszZestaw("stary.pit", 24, "U3", "Stary", "Jan", "Nowak", "2025.01.01 09:00:00");
  std::ofstream(zestawy() / "zly.pit") << "to nie jest zestaw";
  std::ofstream(zestawy() / "inny.txt") << "x";
  auto lista = Yearender::WczytajInformacjeOZestawieniach(2025);
  ASSERT_EQ(lista.size(), 2u);
  // The sorting name puts the surname first, so Kowalska precedes Nowak although her file was
  // written second.
  EXPECT_EQ(lista[0].nazwaSortowania, "Kowalska Anna");
  EXPECT_EQ(lista[0].nazwaWyswietlana, "Anna Kowalska");
  EXPECT_EQ(lista[1].uid, "U1");
  EXPECT_EQ(lista[1].opis, "Zeznanie A");
  EXPECT_EQ(lista[1].kodInformacji, "ZQ");
  EXPECT_EQ(lista[1].informacjaSzczegolowa, "szczegóły");
  // The date comes from the header's text, with the time of day dropped.
  EXPECT_EQ(Yearender::ZInfoZestawieniaDataModyfikacji(lista[1]), qv::Data::utworz(2026, 3, 1));
  EXPECT_EQ(Yearender::ZInfoZestawieniaPlik(lista[1]), (zestawy() / "a.pit").string());
  EXPECT_TRUE(Yearender::WczytajInformacjeOZestawieniach(2024).empty());  // no such folder
}

TEST_F(Launcher, KopieJednegoZestawu) {
  zapiszZestaw("a.pit", 26, "U1", "Stara kopia", "Jan", "Nowak", "2026.03.01 10:00:00");
  // The pause keeps the write times of the two files apart, so that it is clear which one is
  // newer.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  zapiszZestaw("kopia.pit", 26, "U1", "Nowa kopia", "Jan", "Nowak", "2026.03.02 10:00:00");
  // The second argument asks for the copies too. Without it one entry per UID remains, and that is
  // the newer file.
  auto wszystkie = Yearender::WczytajInformacjeOZestawieniach(2025, true);
  ASSERT_EQ(wszystkie.size(), 2u);
  EXPECT_EQ(wszystkie[0].opis, "Nowa kopia");  // the newer file first
  auto bezKopii = Yearender::WczytajInformacjeOZestawieniach(2025);
  ASSERT_EQ(bezKopii.size(), 1u);
  EXPECT_EQ(bezKopii[0].opis, "Nowa kopia");
}

TEST_F(Launcher, PorzadekPozycjiJestPelny) {
  // The blanks around the first name are trimmed before the sorting name is built; otherwise it
  // would not equal "Nowak Jan" and the tie with the set below would not arise.
  auto wspolnik = PozycjaZestawien::wspolnik(" Jan ", "Nowak", "1", "2");
  PozycjaZestawien zestaw;
  zestaw.nazwaSortowania = "Nowak Jan";
  zestaw.uid = "U";
  auto ogolna = PozycjaZestawien::ogolna();
  EXPECT_EQ(wspolnik.nazwaSortowania, "Nowak Jan");
  EXPECT_TRUE(Yearender::SortPozycje(ogolna, wspolnik));
  EXPECT_FALSE(Yearender::SortPozycje(wspolnik, ogolna));
  // An item must not come before itself: std::sort requires a strict ordering, and its behaviour
  // is undefined without one.
  EXPECT_FALSE(Yearender::SortPozycje(ogolna, ogolna));
  EXPECT_TRUE(Yearender::SortPozycje(zestaw, wspolnik));  // a partner's sets before the partner
  auto drugi = PozycjaZestawien::wspolnik("Jan", "Nowak", "3", "4");
  // Two partners of one name: exactly one comes first.
  EXPECT_NE(Yearender::SortPozycje(wspolnik, drugi), Yearender::SortPozycje(drugi, wspolnik));
}

// The program for 2025 is found by the file name qv2025 in the program folder; for 2018 there is
// no such file.
TEST_F(Launcher, UruchomienieZArgumentami) {
  falszywyProgram("qv2025");
  EXPECT_TRUE(Yearender::jestZainstalowane(2025));
  EXPECT_FALSE(Yearender::jestZainstalowane(2018));
  // A pair becomes two arguments, the name with a dash and then the value, while a plain string is
  // passed as it stands. "-f" and the company folder are put in front of them.
  Yearender::uruchom(2025, {std::pair<std::string, std::string>{"zquid", "Jan \"Nowak\" $(id)"}, std::string("a b.pit")});
  std::string katalog = qv::DaneHosta().katalogKorzenia.string();
  // Every value arrives as one argument, quotes and all: nothing is read by a shell.
  EXPECT_EQ(argumentyProgramu(), (std::vector<std::string>{"-f", katalog, "-zquid", "Jan \"Nowak\" $(id)", "a b.pit"}));

  qv::DIAGNOSTYKA().wlacz(true);
  // With diagnostics on, "-d" leads the list even when the caller gives no arguments.
  EXPECT_EQ(Yearender::argumenty({}).front(), "-d");
  qv::DIAGNOSTYKA().wlacz(false);
}

TEST_F(Launcher, StarszyRokZRejestru) {
  EXPECT_FALSE(Yearender::jestZainstalowane(2017));  // nothing registered
  fs::create_directories(folder / "rok2017");
  qv::SETREGISTRY(qv::HKEY_CURRENT_USER, "Software\\Yearender 2017", "InstPath", (folder / "rok2017").string());
  // The registered path alone is not enough: the folder exists, but the program file "Rok" is not
  // in it yet.
  EXPECT_FALSE(Yearender::jestZainstalowane(2017));
  const std::string cel = (folder / "argumenty").string();
  // This script records the number of its arguments, so "0" shows that "plik.pit" below was not
  // passed on.
  std::ofstream(folder / "rok2017" / "Rok") << "#!/bin/sh\necho \"$#\" > \"" << cel << ".tmp\" && mv \"" << cel << ".tmp\" \""
                                            << cel << "\"\n";
  ::chmod((folder / "rok2017" / "Rok").c_str(), 0755);
  EXPECT_TRUE(Yearender::jestZainstalowane(2017));
  Yearender::uruchom(2017, {std::string("plik.pit")});
  EXPECT_EQ(argumentyProgramu(), std::vector<std::string>{"0"});  // the old program gets no arguments
}

TEST_F(Launcher, DrzewoListy) {
  // Two copies of one set: the one written last is the one shown.
  zapiszZestaw("a2.pit", 26, "U1", "Zeznanie A kopia", "Jan", "Nowak", "2026.03.01 09:00:00");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  zapiszZestaw("a.pit", 26, "U1", "Zeznanie A", "Jan", "Nowak", "2026.03.01 10:00:00");
  zapiszZestaw("b.pit", 26, "U2", "Zeznanie B", "Jan", "Nowak", "2026.03.03 10:00:00");
  zapiszZestaw("c.pit", 26, "U3", "Bez wspólnika", "Ewa", "Zielińska", "2026.01.01 10:00:00");
  ListaZestawien l(2025);
  // Jan Nowak has saved sets and gets a group. Adam Sam has none, so his top-level item offers a
  // new return instead.
  l.ustawPozycje({PozycjaZestawien::wspolnik("Jan", "Nowak", "1234563218", "44051401359"),
                  PozycjaZestawien::wspolnik("Adam", "Sam", "", "")});
  for (auto& p : Yearender::WczytajInformacjeOZestawieniach(2025, true)) {
    auto poz = l.pozycje();
    // Each set is appended to the items already there, partners included, and the whole list is
    // handed back.
    poz.push_back(p);
    l.ustawPozycje(poz);
  }
  std::vector<std::string> gora;
  for (const auto& w : l.drzewo()) gora.push_back(w.podpis);
  EXPECT_EQ(gora, (std::vector<std::string>{"Uruchom program Yearender 2025", "Dla Jan Nowak",
                                            "Utwórz nowe zeznanie dla Adam Sam", "Dla Ewa Zielińska"}));
  const auto& nowak = l.drzewo()[1].dzieci;
  ASSERT_EQ(nowak.size(), 3u);  // one item per UID, then the new-return item
  EXPECT_EQ(nowak[0].podpis, "Zeznanie A (2026.03.01 10:00:00)");
  EXPECT_EQ(nowak[1].podpis, "Zeznanie B (2026.03.03 10:00:00)");
  EXPECT_EQ(nowak[2].podpis, "Dodaj nowe zeznanie");
  // Ewa Zielińska's group holds just her set, with no item for adding a return, unlike the group
  // of a known partner.
  EXPECT_EQ(l.drzewo()[3].dzieci.size(), 1u);  // a set whose partner is not in the table
  // A group stands for no single item, so its index is empty and must be tested before it is used.
  EXPECT_FALSE(l.drzewo()[1].pozycja);

  // The tree holds indexes into pozycje(), so an index is valid for the list it was built from.
  auto arg = ListaZestawien::argumentyUruchomienia(l.pozycje()[*nowak[2].pozycja]);
  ASSERT_EQ(arg.size(), 5u);
  auto uid = std::get<std::pair<std::string, std::string>>(arg[0]);
  EXPECT_EQ(uid.first, "zquid");
  EXPECT_TRUE(uid.second.starts_with("Jan Nowak "));
  // The new UID is the partner's name, a blank and the 19 digits of utworzUID.
  EXPECT_EQ(uid.second.size(), std::string("Jan Nowak ").size() + 19);
  using Opcja = std::pair<std::string, std::string>;
  EXPECT_EQ(std::get<Opcja>(arg[4]), (Opcja{"zqwpesel", "44051401359"}));

  // Deleting the set of UID U1 removes both of its files.
  EXPECT_TRUE(l.usun(*nowak[0].pozycja));
  EXPECT_FALSE(fs::exists(zestawy() / "a.pit"));
  EXPECT_FALSE(fs::exists(zestawy() / "a2.pit"));
  EXPECT_TRUE(fs::exists(zestawy() / "b.pit"));
}

// Nineteen digits, of which the first eight are today's date as year, month and day, which leaves
// eleven.
TEST(ListaZestawien, UID) {
  std::string a = ListaZestawien::utworzUID(), b = ListaZestawien::utworzUID();
  EXPECT_EQ(a.size(), 19u);
  for (char c : a) EXPECT_TRUE(c >= '0' && c <= '9');
  EXPECT_EQ(a.substr(0, 8), qv::Data::dzisiaj().RRRRMMDD());
  (void)b;
}

}  // namespace
