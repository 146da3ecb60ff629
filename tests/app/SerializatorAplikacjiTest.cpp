// The controller in the program's main window: opening a saved set fills the forms tree,
// the title, the panel buttons and the open menu's recent files; selecting an item whose
// form module is missing says so; closing empties everything again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Okno.h"
#include "app/StanProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "app/SerializatorAplikacji.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

TEST(SerializatorAplikacji, OtwarcieIZamkniecieWOknieGlownym) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const fs::path katalog = fs::temp_directory_path() / ("qv_ser_app_" + std::to_string(::getpid()));
  fs::remove_all(katalog);
  fs::create_directories(katalog);
  ::setenv("XDG_DATA_HOME", katalog.c_str(), 1);
  static int argc = 1;
  static char nazwa[] = "test";
  static char* argv[] = {nazwa, nullptr};
  QApplication app(argc, argv);
  ResetujStan();
  STAN().Resetuj();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  UstawKomunikaty(komunikaty);
  // The forms' windows stand in as a list of what was opened.
  static std::vector<std::string> uruchomione;
  uruchomione.clear();
  for (const char* kod : {"PIT36", "PITB"}) {
    ModulFormularza m = qv::test::WierszZastepczy(kod, [](FormularzDane& fd) {
      fd.UstalLiczbePol(1);
      fd.DodajPole(1, 1, 1);
    });
    m.Uruchom = [kod](const std::vector<int>&) {
      uruchomione.emplace_back(kod);
      return true;
    };
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  // Opening a set with a return asks DSF-1's module whether a levy is due with no DSF-1.
  {
    ModulFormularza m = qv::test::WierszZastepczy("DSF1", [](FormularzDane& fd) { fd.UstalLiczbePol(0); });
    m.oferta = qv::test::OfertaDsf1Zastepcza();
    RejestrModulow::Instancja().Wyrejestruj("DSF1");
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  {
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    auto ser = PodlaczSerializator(Stan(), okno);

    // A set saved earlier: one person with PIT-36 and a PIT/B.
    auto z = std::make_shared<FormularzZestawienie>();
    ser->UstawZestawienie(z);
    z->lPit36[1] = true;
    z->nPit36PitB[1] = 1;
    z->StworzFormularze();
    const fs::path plik = katalog / "zestaw.pit";
    ser->zmienNazwe("Kowalscy");
    ASSERT_TRUE(ser->Zapisz(plik.string(), true));
    ASSERT_TRUE(ser->Zamknij());
    komunikaty->wyczysc();

    // The previous set was left on the second copy of the spouse's PIT/B.
    OKNO().Pamiec("PITB").ktorySklada = {2, 2};
    OKNO().Pamiec("PIT28B").ktorySklada = {1, 3};
    ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
    EXPECT_EQ(OKNO().Pamiec("PITB").ktorySklada, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(OKNO().Pamiec("PIT28B").ktorySklada, (std::array<int, 2>{1, 1}));
    QTreeWidget* t = okno.menuFormularzy();
    ASSERT_EQ(t->topLevelItemCount(), 1);
    QTreeWidgetItem* folder = t->topLevelItem(0);
    ASSERT_EQ(folder->childCount(), 2);
    EXPECT_EQ(folder->child(1)->text(0), "Pit/B");
    EXPECT_TRUE(folder->isExpanded());
    EXPECT_TRUE(okno.aPrzycisk[0]->isEnabled());
    EXPECT_EQ(okno.windowTitle().toStdString(), "Kowalscy (" + plik.string() + ")[*] - Yearender 2025");
    EXPECT_FALSE(okno.isWindowModified());
    ASSERT_TRUE(Stan().oAktywneZestawienie);
    EXPECT_TRUE(Stan().zestawOtwarty());
    EXPECT_EQ(Stan().ostatniePliki->sciezki(), (std::vector<std::string>{plik.string()}));
    // Opening showed PIT-36; picking the PIT/B in the tree opens it.
    ASSERT_FALSE(uruchomione.empty());
    EXPECT_EQ(uruchomione.back(), "PIT36");
    t->setCurrentItem(folder->child(1));
    EXPECT_EQ(uruchomione.back(), "PITB");

    // An unattended run (no screen) answers the close question no, so it can end.
    const std::string bajty = [&] {
      std::ifstream f(plik, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(f), {});
    }();
    static_cast<ZestawienieAplikacji&>(*Stan().oAktywneZestawienie).zestaw().DaneOsobowe(1, DanaOsoby::Nazwisko) =
        "Zmiana";
    ASSERT_TRUE(Stan().Serializator->zamknij());
    std::ifstream f(plik, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), bajty);
    EXPECT_EQ(t->topLevelItemCount(), 0);
    EXPECT_FALSE(okno.aPrzycisk[0]->isEnabled());
    EXPECT_FALSE(Stan().oAktywneZestawienie);
    // Closed, the set's name and file leave the title.
    EXPECT_EQ(okno.windowTitle().toStdString(), "Yearender 2025");
    Stan().GOkno = nullptr;
  }
  ResetujStan();
  STAN().Resetuj();
  UstawKomunikaty(nullptr);
  fs::remove_all(katalog);
}

}  // namespace
}  // namespace qv::test
