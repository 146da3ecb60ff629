#pragma once
// Fixtures of the form page tests: a clean engine state and drawing state, a recording
// message box, recorder surfaces for the page bitmap and the window, and a recording printer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/draw/Drukarka.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class ZestawienieTestowe : public ZestawienieFormularzy {
 public:
  bool ekspert = false;
  bool lTrybEksperta() const override { return ekspert; }
  int nSklada() const override { return 1; }
  std::optional<int> nPitDKogo() const override { return std::nullopt; }
  std::optional<int> nPitDGdzie() const override { return std::nullopt; }
  std::optional<int> nPitZGGdzie(int) const override { return std::nullopt; }
  FormularzDane* ZnajdzFormularz(std::optional<int>, std::optional<std::string>, std::optional<int>,
                                 std::optional<std::string>) const override {
    return nullptr;
  }
};

// A printer that records what the job asks of it and answers from its settings.
class DrukarkaTestowa : public Drukarka {
 public:
  bool wybor = true, start = true, koniec = true, nowa = true;
  bool cien = true, czarnoBiala = false, doPdf = false;
  Pole papier{2100, 2970, 0, 0, 2100, 2970};
  std::vector<int> pominiete;  // job pages the page range leaves out
  std::vector<std::string> log;
  PlotnoNagrywane ps{"druk", {2100, 2970}};

  void zresetujWybor() override { log.push_back("reset"); }
  void ustalOrientacje(int k) override { log.push_back("orientacja " + std::to_string(k)); }
  void proponowanaNazwa(const std::string& n) override { log.push_back("nazwa [" + n + "]"); }
  bool wyborDrukarki() override {
    log.push_back("wybor");
    return wybor;
  }
  Pole rozmiarPapieru() override { return papier; }
  void przygotujPole(Pole&, double, double) override {}
  bool rozpocznij() override {
    log.push_back("rozpocznij");
    return start;
  }
  Plotno& przestrzen() override { return ps; }
  bool drukowacStrone(int n) override {
    for (int p : pominiete)
      if (p == n) return false;
    return true;
  }
  bool nowaStrona() override {
    log.push_back("nowa strona");
    return nowa;
  }
  void orientacjaArkuszy(int k) override { log.push_back("arkusze " + std::to_string(k)); }
  bool zakoncz() override {
    log.push_back("zakoncz");
    return koniec;
  }
  void porzuc() override { log.push_back("porzuc"); }
  std::string blad() const override { return koniec && start ? "" : "drukarka nie odpowiada"; }
  bool zacieniowanie() const override { return cien; }
  bool mono() const override { return czarnoBiala; }
  bool pdf() const override { return doPdf; }
};

class StronaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    STAN().Resetuj();
    SRODOWISKOFORMULARZY().Resetuj();
    komunikaty_ = std::make_shared<KomunikatyNagrywane>();
    UstawKomunikaty(komunikaty_);
    auto& s = SRODOWISKOFORMULARZY();
    s.oBitmap = &bitmapa_;
    s.oBitmapSum = &bitmapaSum_;
    s.oPSForm = &okno_;
  }
  void TearDown() override {
    UstawKomunikaty(nullptr);
    STAN().Resetuj();
    SRODOWISKOFORMULARZY().Resetuj();
  }
  // A page whose device units are its form units, so that logs read in the form's numbers.
  // Both are set up as for drawing into their bitmap: no offsets.
  static std::unique_ptr<Formularz> StronaWJednostkachFormy(int ilPole = 0) {
    auto f = std::make_unique<Formularz>(ilPole, 2100, 2950, 2100, 2950);
    f->Y = 0;
    return f;
  }
  // A screen page: 800 x 1123 pixels at scale 1.
  static std::unique_ptr<Formularz> StronaEkranowa(int ilPole = 0) {
    auto f = std::make_unique<Formularz>(ilPole, 2100, 2950, 800, 1123);
    f->Y = 0;
    return f;
  }
  static std::unique_ptr<CPole> Pole(ParaFormy pos, ParaFormy size, std::string tresc, TypPola typ, int dl = 1,
                                     bool pola = false, bool editable = true) {
    return std::make_unique<CPole>(pos, size, pos, size, std::move(tresc), typ, Liczba(dl), pola, editable);
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty_;
  BitmapaNagrywana bitmapa_{"oBitmap", {1348, 1348}};
  BitmapaNagrywana bitmapaSum_{"oBitmapSum", {960, 840}};
  PlotnoNagrywane okno_{"okno", {1000, 800}};
};

}  // namespace qv::test
