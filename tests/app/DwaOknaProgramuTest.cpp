// One set file in two windows of the program, each in a process of its own (offscreen): the
// window that opens a set another window has open hears so first; a save over a file another
// window saved since says so and writes it only under another name; a window gone without
// closing (a crash) leaves nothing that keeps the set from opening.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramWOknie.h"
#include "forms/set/BlokadaZestawu.h"
#include "platform/core/Pliki.h"
#include "platform/settings/Katalogi.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Wynik {
  int kod = -1;
  std::string wyjscie;
};

Wynik uruchom(const std::string& program, const std::vector<std::string>& argumenty) {
  std::string polecenie = "QT_QPA_PLATFORM=offscreen " + test::Cytuj(program);
  for (const auto& a : argumenty) polecenie += " " + test::Cytuj(a);
  Wynik w;
  w.kod = test::UruchomPolecenie(polecenie, w.wyjscie);
  return w;
}

std::string bajty(const std::string& plik) { return CzytajPlik(plik, 1 << 24).value_or(""); }

class DwaOkna : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(QV_PRZYKLADY "/pit37-jedna-osoba.pit", plik);
    // As the program's own start turns the records on (the window B processes do the same).
    BlokadaZestawu::UstawKatalog(KatalogDanychProgramu() / "blokady");
  }
  void TearDown() override { BlokadaZestawu::UstawKatalog(std::nullopt); }
  TymczasowyKatalog t;
  const std::string plik = t / "zestaw.pit";
  const std::string otwarteGdzieIndziej = "Zestawienie z pliku " + plik + " jest już otwarte w innym oknie programu (proces ";
};

// The two windows: B opens the set A has open (told so, it goes on), saves a new first
// name; A's save then says the file changed and writes nothing over it: "Nie" leaves B's file,
// "Tak" saves A's set under another name.
TEST_F(DwaOkna, ZapisPoZapisieInnegoOknaPytaIZapisujeTylkoPodInnaNazwa) {
  ProgramWOknie a;
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  const std::string przedB = bajty(plik);

  const Wynik b = uruchom(QV_DRUGIE_OKNO, {plik, "Adam", "t"});
  ASSERT_EQ(b.kod, 0) << b.wyjscie;
  EXPECT_NE(b.wyjscie.find("PYTANIE: " + otwarteGdzieIndziej + std::to_string(::getpid()) + ", od "),
            std::string::npos)
      << b.wyjscie;
  const std::string poB = bajty(plik);
  ASSERT_NE(poB, przedB);

  // A changes something of its own and saves: asked, "Nie", nothing written.
  a.ser().zestawienie()->DaneOsobowe(1, DanaOsoby::Imie) = "Barbara";
  a.ser().Zmieniono();
  a.komunikaty->wyczysc();
  a.komunikaty->odpowiadaj(false);
  EXPECT_FALSE(Stan().Serializator->zapisz());
  ASSERT_EQ(a.komunikaty->wpisy().size(), 1u) << a.Komunikaty();
  EXPECT_EQ(a.komunikaty->wpisy()[0].tekst.rfind("Plik " + plik + " zmienił się na dysku, odkąd zestawienie otwarto "
                                                 "lub zapisano w tym oknie",
                                                 0),
            0u)
      << a.Komunikaty();
  EXPECT_EQ(bajty(plik), poB);
  EXPECT_TRUE(a.ser().Zmieniony());

  // "Tak": the save dialog, under another name; B's file stays as B saved it.
  const std::string inny = t / "inny.pit";
  a.ser().otoczenie().wybierzPlikDoZapisu = [&](const std::string&) { return std::optional<std::string>(inny); };
  a.komunikaty->wyczysc();
  a.komunikaty->odpowiadaj(true);
  EXPECT_TRUE(Stan().Serializator->zapisz());
  EXPECT_EQ(bajty(plik), poB);
  EXPECT_NE(bajty(inny).find("Barbara"), std::string::npos);
  EXPECT_EQ(bajty(plik).find("Barbara"), std::string::npos);
  EXPECT_EQ(a.ser().cPlik(), inny);
  // Its own file from now on: saved again without a question.
  a.komunikaty->wyczysc();
  EXPECT_TRUE(Stan().Serializator->zapisz());
  EXPECT_EQ(a.komunikaty->bezOdpowiedzi(), 0) << a.Komunikaty();
}

// The real program opening a set this window has open says so (offscreen nobody answers, so it
// does not open it); once the window closes it, the set opens there without a word. A window
// that ended without closing its set (the process gone) holds nothing.
TEST_F(DwaOkna, OtwarteWInnymOknieNazwaneBezBlokadyPoAwarii) {
  {
    ProgramWOknie a;
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    const Wynik b = uruchom(QV2025_PLIK, {plik});
    EXPECT_EQ(b.kod, 0) << b.wyjscie;
    EXPECT_NE(b.wyjscie.find(otwarteGdzieIndziej + std::to_string(::getpid()) + ", od "), std::string::npos)
        << b.wyjscie;
  }
  // Closed in A: B opens it without a question.
  const Wynik poZamknieciu = uruchom(QV2025_PLIK, {plik});
  EXPECT_EQ(poZamknieciu.wyjscie.find("jest już otwarte"), std::string::npos) << poZamknieciu.wyjscie;

  // A window process that took the record and ended without giving it up.
  const pid_t dziecko = ::fork();
  if (dziecko == 0) {
    BlokadaZestawu::Wez(plik).release();
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);
  ASSERT_EQ(std::distance(fs::directory_iterator(*BlokadaZestawu::Katalog()), fs::directory_iterator()), 1);
  ProgramWOknie a;
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  EXPECT_TRUE(a.komunikaty->wpisy().empty()) << a.Komunikaty();
  // The record is this window's now: the next window hears of this one.
  const Wynik b = uruchom(QV2025_PLIK, {plik});
  EXPECT_NE(b.wyjscie.find(otwarteGdzieIndziej + std::to_string(::getpid()) + ", od "), std::string::npos)
      << b.wyjscie;
}

}  // namespace
}  // namespace qv
