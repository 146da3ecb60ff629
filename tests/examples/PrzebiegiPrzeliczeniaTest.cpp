// The whole recompute ends on the first pass that changed nothing: every sample, and sets of
// many PIT/O copies and of many children, come out of it exactly as three full passes leave
// them (a set whose later pass still changes it: tests/forms/set).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Wartosc.h"
#include "platform/ui/Komunikaty.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using Zestaw = std::unique_ptr<FormularzZestawienie>;

// The set as a file would keep it, and every cap an entry takes (the file keeps none).
struct StanZestawu {
  Tablica eksport;
  std::vector<std::string> ograniczenia;
  bool operator==(const StanZestawu&) const = default;
};

StanZestawu Stan(const FormularzZestawienie& z) {
  StanZestawu s{*z.Eksportuj(), {}};
  for (const auto& fd : z.aFormularzDane)
    fd->DlaKazdegoPola([&](int p, int sub, const FormularzDanePole& w) {
      if (!w.cOgraniczenie.empty())
        s.ograniczenia.push_back(fd->cFormularz + " " + std::to_string(p) + "." + std::to_string(sub) + " " +
                                 w.cOgraniczenie);
    });
  return s;
}

// The set as the opening reads it, before its recompute.
Zestaw Wczytaj(const fs::path& plik) {
  auto s = vivevodo::PlikZestawu::czytaj(plik.string());
  if (!s) return nullptr;
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  if (!z->Importuj(Wartosc(s->zawartosc), plik.string())) return nullptr;
  return z;
}

// A couple's PIT-37 with its PIT/D, `kopie` copies of PIT/O and `dzieci` children claimed every
// month by both, the incomes typed and nothing computed yet.
Zestaw Pit37ZPitO(int kopie, int dzieci) {
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->lPit37[1] = true;
  z->nPit37PitO[1] = kopie;
  z->lPitD = true;
  z->UstawPitDKogo(1);
  z->UstawPitDGdzie(3);
  z->UstalLiczbeDzieci(dzieci);
  for (int i = 0; i < dzieci; ++i) {
    auto& d = z->aDzieci[static_cast<std::size_t>(i)];
    char data[9];
    std::snprintf(data, sizeof data, "%02d%02d%04d", 1 + i % 28, 1 + i % 12, 2006 + i % 18);
    d.imie = "Dziecko " + std::to_string(i + 1);
    d.nazwisko = "Wójcik";
    d.dataUrodzenia = data;
    for (int p = 1; p <= 2; ++p) d.miesiace[p].fill(true);
  }
  if (!z->StworzFormularze()) return nullptr;
  FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
  if (!pit37) return nullptr;
  for (auto [pozycja, kwota] : {std::pair{52, "60000.00"}, std::pair{53, "3000.00"}, std::pair{89, "48000.00"},
                                std::pair{90, "3000.00"}})
    pit37->T(pozycja, kwota);
  // A deduction from income above what the income leaves for it.
  if (FormularzDane* pitO = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37")))
    pitO->T(29, "60000.00");
  return z;
}

class PrzebiegiPrzeliczenia : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModulyBezOkien();
    UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
    // More children than one PIT/O holds add a copy of it, which the window's tree would show.
    if (!USLUGI_ZESTAWIENIA().odswiezDrzewo) USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  }
  void TearDown() override {
    STAN().UstawAktywneZestawienie(nullptr);
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }

  // The set made by `zrob` three times over: recomputed by the three full passes, by the
  // recompute that stops on a pass that changed nothing, and (where `poOtwarciu`) by the
  // opening's recompute; each must leave the set as the full passes do.
  void PorownajZTrzemaPrzebiegami(const std::function<Zestaw()>& zrob, bool poOtwarciu) {
    Zestaw pelne = zrob();
    ASSERT_TRUE(pelne);
    for (int i = 0; i < 3; ++i) pelne->ObliczWszystko(1);
    const StanZestawu oczekiwany = Stan(*pelne);
    pelne.reset();

    Zestaw z = zrob();
    ASSERT_TRUE(z);
    z->ObliczWszystko();
    EXPECT_LE(z->PrzebiegiObliczen(), 3u);
    EXPECT_TRUE(Stan(*z) == oczekiwany) << "ObliczWszystko";
    z.reset();

    if (!poOtwarciu) return;
    z = zrob();
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->ObliczPoOtwarciu());
    EXPECT_TRUE(Stan(*z) == oczekiwany) << "ObliczPoOtwarciu";
  }
};

TEST_F(PrzebiegiPrzeliczenia, KazdyPrzykladJakPoTrzechPrzebiegach) {
  int przykladow = 0;
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    if (plik.path().extension() != ".pit") continue;
    SCOPED_TRACE(plik.path().filename().string());
    ++przykladow;
    PorownajZTrzemaPrzebiegami([&] { return Wczytaj(plik.path()); }, true);
  }
  EXPECT_GT(przykladow, 0);
}

// The large sets of the measurements, as their makers build them.
TEST_F(PrzebiegiPrzeliczenia, DuzeZestawyJakPoTrzechPrzebiegach) {
  for (auto [kopie, dzieci] : {std::pair{1, 20}, std::pair{20, 1}, std::pair{3, 20}}) {
    SCOPED_TRACE(std::to_string(kopie) + " PIT/O, " + std::to_string(dzieci) + " dzieci");
    PorownajZTrzemaPrzebiegami([&] { return Pit37ZPitO(kopie, dzieci); }, false);
  }
}

}  // namespace
}  // namespace qv
