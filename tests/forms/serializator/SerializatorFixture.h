#pragma once
// A document controller over recording stand-ins of its windows: scripted file dialogs and
// close answers, the title and the panel buttons as last set, the form window's calls, and
// recorded message boxes. Every test works in a temporary folder, which is also the desktop's
// data folder (XDG_DATA_HOME), so the real recently-used list is never touched.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "platform/core/StanPubliczny.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

// An accounting product whose company lists the partner and nothing to import: a linked set
// stays linked and empty.
class ImportZQBezFirmy : public ImportZQ {
 public:
  std::string sprawdzPowiazanie(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, std::vector<std::string>&) override {
    return powod;
  }
  int znajdzWspolnika(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {
    return rekord;
  }
  std::string powod;
  int rekord = 1;
  void przygotujDlaKatalogu(const std::string&) override {}
  bool wczytajDaneFirmy() override { return false; }
  std::string importujRyczaltWg(int, const std::string&, int, bool) override { return {}; }
  std::string importujKPIRWg(int, const std::string&, int, int) override { return {}; }
  std::vector<std::string> zabierzUwagi() override { return {}; }
};

namespace fs = std::filesystem;

inline std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void Zapisz(const fs::path& p, const std::string& s) {
  std::ofstream f(p, std::ios::binary);
  f << s;
}

struct Nagranie {
  std::deque<std::optional<std::string>> doOtwarcia, doZapisu;
  std::deque<OdpowiedzTNA> odpowiedzi;
  std::vector<std::string> proponowane;  // names the save dialog proposed
  int pytaniaTNA = 0, dialogiOtwarcia = 0;
  std::string pytanie;  // the last yes/no/cancel question asked
  std::string tytul = "?";
  std::optional<bool> zmieniony;  // the title's mark of unsaved changes as last set
  std::optional<bool> przyciski;
  bool jestFormularz = false;
  int zakonczenia = 0, zakladki = 0, wydruki = 0, ponowneOtwarcia = 0, kreator = 0, zmianySposobu = 0;
  std::vector<std::string> uruchomione;
  std::string teraz = "2025.03.01 10:00:00";
};

class SerializatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    katalog = fs::temp_directory_path() / ("qv_ser_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(katalog);
    fs::create_directories(katalog / "xdg");
    poprzednieXdg =
        std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME")) : std::nullopt;
    ::setenv("XDG_DATA_HOME", (katalog / "xdg").c_str(), 1);
    UstawKomunikaty(komunikaty);
    // Stand-ins of the form modules: three positions on page 1; the main returns' launchers
    // are recorded. The other forms have rows too (the tree takes their captions from there),
    // but no launcher.
    ResetujStanPubliczny();
    for (const KodFormularza& k : KodyProgramu()) {
      const std::string kod = k.kod;
      ModulFormularza m = qv::test::WierszZastepczy(kod, [](FormularzDane& fd) {
        fd.UstalLiczbePol(3);
        for (int i = 1; i <= 3; ++i) fd.DodajPole(i, 1, i);
      });
      const std::vector<std::string> zUruchomieniem{"PIT36", "PIT37", "PIT28", "PIT38", "PIT39", "DSF1", "PIT36L"};
      if (std::find(zUruchomieniem.begin(), zUruchomieniem.end(), kod) != zUruchomieniem.end())
        m.Uruchom = [this, kod](const std::vector<int>& a) {
          n_.uruchomione.push_back(kod + "(" + (a.empty() ? "" : std::to_string(a[0])) + ")");
          return true;
        };
      if (kod == "DSF1") m.oferta = qv::test::OfertaDsf1Zastepcza();
      RejestrModulow::Instancja().Zarejestruj(std::move(m));
    }
    // The form window's pages stand in too: they hold nothing to hand over to a save.
    STAN().PrzekazFormularzNaEkranie = [] {};
    STAN().UaktualnijFormularzNaEkranie = [] {};
    USLUGI_ZESTAWIENIA().Resetuj();
    USLUGI_ZESTAWIENIA().importZQ = std::make_shared<ImportZQBezFirmy>();
    USLUGI_ZESTAWIENIA().oknoOczekiwania = [](const std::string&) { return std::shared_ptr<void>(); };
    ser = std::make_unique<Serializator>(otoczenie());
  }
  // The form of `kod` without its launcher, as a form whose window is not built yet.
  static void BezUruchomienia(const char* kod) {
    ModulFormularza m = *RejestrModulow::Instancja().Znajdz(kod);
    m.Uruchom = nullptr;
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  // The form of `kod` opened by `uruchom`.
  static void ZUruchomieniem(const char* kod, std::function<bool(const std::vector<int>&)> uruchom) {
    ModulFormularza m = *RejestrModulow::Instancja().Znajdz(kod);
    m.Uruchom = std::move(uruchom);
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  void TearDown() override {
    ser.reset();
    ResetujStanPubliczny();
    UstawKomunikaty(nullptr);
    if (poprzednieXdg)
      ::setenv("XDG_DATA_HOME", poprzednieXdg->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(katalog);
  }

  OtoczenieSerializatora otoczenie() {
    OtoczenieSerializatora o;
    o.wybierzPlikDoOtwarcia = [this]() -> std::optional<std::string> {
      ++n_.dialogiOtwarcia;
      if (n_.doOtwarcia.empty()) return std::nullopt;
      auto w = n_.doOtwarcia.front();
      n_.doOtwarcia.pop_front();
      return w;
    };
    o.wybierzPlikDoZapisu = [this](const std::string& p) -> std::optional<std::string> {
      n_.proponowane.push_back(p);
      if (n_.doZapisu.empty()) return std::nullopt;
      auto w = n_.doZapisu.front();
      n_.doZapisu.pop_front();
      return w;
    };
    o.pytanieTakNieAnuluj = [this](const std::string& tekst, const std::string& tytul) {
      n_.pytanie = tekst;
      EXPECT_EQ(tytul, "Pytanie");
      ++n_.pytaniaTNA;
      if (n_.odpowiedzi.empty()) {
        ADD_FAILURE() << "niespodziewane pytanie przy zamykaniu";
        return OdpowiedzTNA::Anuluj;
      }
      auto w = n_.odpowiedzi.front();
      n_.odpowiedzi.pop_front();
      return w;
    };
    o.ustawTytul = [this](const std::string& t) { n_.tytul = t; };
    o.oznaczZmiany = [this](bool z) { n_.zmieniony = z; };
    o.przyciskiPanelu = [this](bool l) { n_.przyciski = l; };
    o.jestFormularz = [this] { return n_.jestFormularz; };
    o.zakonczenieFormularza = [this] {
      ++n_.zakonczenia;
      n_.jestFormularz = false;
    };
    o.usunZakladki = [this] { ++n_.zakladki; };
    o.drukujFormularz = [this] { ++n_.wydruki; };
    o.uruchomFormularzAktualny = [this] { ++n_.ponowneOtwarcia; };
    o.oknoNowegoZestawu = [this](bool konfiguruj, bool) {
      ++n_.kreator;
      // As the wizard does when it is finished: the new set takes the open one's place.
      if (!konfiguruj) ser->ZastapZestawienie(std::make_shared<FormularzZestawienie>());
      ser->zestawienie()->lPit37[1] = true;
      ser->zestawienie()->StworzFormularze();
      ser->zmienNazwe("");
      return true;
    };
    o.dodajDoOstatnich = [this](const std::string& p) { ostatnie.push_back(p); };
    o.zmianaSposobuRozliczenia = [this] { ++n_.zmianySposobu; };
    o.teraz = [this] { return n_.teraz; };
    return o;
  }

  // A composed set of one person with PIT-37, published as the open one, without a file.
  FormularzZestawienie& nowyZestaw(const std::string& imie = "Jan") {
    auto z = std::make_shared<FormularzZestawienie>();
    ser->UstawZestawienie(z);
    z->lPit37[1] = true;
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = imie;
    z->DaneOsobowe(1, DanaOsoby::Imie) = "Kowalski";
    z->StworzFormularze();
    ser->wlacz(true);
    return *z;
  }

  // A set saved to `plik` (through the controller) and then reopened from it.
  void zapisanyIOtwarty(const fs::path& plik) {
    nowyZestaw();
    ASSERT_TRUE(ser->Zapisz(plik.string()));
    ASSERT_TRUE(ser->Zamknij());  // just saved: asks nothing
    ASSERT_TRUE(ser->Otworz(plik.string()));
    komunikaty->wyczysc();
  }

  std::vector<std::string> teksty(KomunikatyNagrywane::Rodzaj r) const {
    std::vector<std::string> w;
    for (const auto& e : komunikaty->wpisy())
      if (e.rodzaj == r) w.push_back(e.tekst);
    return w;
  }
  std::vector<std::string> bledy() const { return teksty(KomunikatyNagrywane::Rodzaj::Niepowodzenie); }
  std::vector<std::string> powiadomienia() const { return teksty(KomunikatyNagrywane::Rodzaj::Powiadomienie); }

  // Files left in a folder (temporary files of a save included).
  static std::vector<std::string> pliki(const fs::path& k) {
    std::vector<std::string> w;
    for (const auto& e : fs::directory_iterator(k)) w.push_back(e.path().filename().string());
    std::sort(w.begin(), w.end());
    return w;
  }

  fs::path katalog;
  std::optional<std::string> poprzednieXdg;
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  Nagranie n_;
  std::vector<std::string> ostatnie;
  std::unique_ptr<Serializator> ser;
};

}  // namespace qv::test
