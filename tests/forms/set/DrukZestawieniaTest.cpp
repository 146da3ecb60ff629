// Printing the whole set and opening the main return.
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/core/Hak.h"
#include "platform/core/Diagnostyka.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

struct Dziennik {
  std::vector<std::string> wpisy;
  // Called as the job starts, before its first page: what a test sees then was said before
  // anything printed.
  std::function<void()> przyRozpoczeciu;
};

class WydrukTestowy : public WydrukZestawienia {
 public:
  explicit WydrukTestowy(Dziennik& d, bool start) : d_(d), start_(start) {}
  bool Rozpocznij(bool pomijaj) override {
    d_.wpisy.push_back(std::string("Rozpocznij ") + (pomijaj ? "1" : "0"));
    if (d_.przyRozpoczeciu) d_.przyRozpoczeciu();
    return start_;
  }
  void DrukujFormularz() override {
    FormularzDane* fd = STAN().oAktywnyFormularzDane();
    std::string t = fd ? fd->PobierzNazweIDEDeklaracji() : "?";
    // The print object asks about empty required positions; the answer decides.
    if (fd && fd->cFormularz == "PIT38" && !PYTANIE("Żadne pole 1 formularza Pit-38 nie zostało wypełnione.")) return;
    d_.wpisy.push_back(t);
  }
  bool NastepnaStrona() override {
    d_.wpisy.push_back("strona");
    return true;
  }
  bool Zakoncz() override {
    d_.wpisy.push_back("Zakoncz");
    return true;
  }
  void Przerwij() override { d_.wpisy.push_back("Przerwij"); }

 private:
  Dziennik& d_;
  bool start_;
};

class DrukTestowy : public DrukowanieZestawienia {
 public:
  explicit DrukTestowy(Dziennik& d) : d_(d) {}
  void ProponujNazweWydruku(const std::string& n) override { d_.wpisy.push_back("nazwa " + n); }
  bool WybierzDrukarke() override { return drukarka; }
  std::optional<std::string> WymusWydrukDoPlikuPDF() const override { return pdf; }
  std::unique_ptr<WydrukZestawienia> NowyWydruk() override { return std::make_unique<WydrukTestowy>(d_, start); }
  std::string InnyNizWyslany(const EDeklaracjaZestawienia&) override { return {}; }
  void DrukujUPO(const WysylkaEDeklaracji& w, const std::string&, const std::function<bool()>& nastepna) override {
    nastepna();
    d_.wpisy.push_back("UPO " + w.cPV_UPO());
  }
  bool drukarka = true, start = true;
  std::optional<std::string> pdf;

 private:
  Dziennik& d_;
};

class ZestawDruk : public ZestawienieTest {
 protected:
  void SetUp() override {
    ZestawienieTest::SetUp();
    USLUGI_ZESTAWIENIA().drukowanie = druk;
    USLUGI_ZESTAWIENIA().nazwaZestawienia = [] { return std::string("Zestaw"); };
    STAN().PrzekazFormularzNaEkranie = [this] { d.wpisy.push_back("przekaż ekran"); };
    STAN().UaktualnijFormularzNaEkranie = [this] { d.wpisy.push_back("odśwież ekran"); };
    UstawUruchamianieTestowe([this](std::string_view kod, int kto) {
      d.wpisy.push_back("otwórz " + std::string(kod) + " " + std::to_string(kto));
      return true;
    });
  }
  // The forms printed, in order (the job's other entries left out).
  std::vector<std::string> Formularze() const {
    std::vector<std::string> w;
    for (const auto& t : d.wpisy)
      if (t.rfind("nazwa ", 0) != 0 && t != "Rozpocznij 1" && t != "Zakoncz" && t != "strona" &&
          t != "przekaż ekran" && t != "odśwież ekran")
        w.push_back(t);
    return w;
  }
  Dziennik d;
  std::shared_ptr<DrukTestowy> druk = std::make_shared<DrukTestowy>(d);
};

// The form launchers of the stand-ins open the form data they are given.
void Uruchamiane(FormularzZestawienie& z) {
  for (auto& fd : z.aFormularzDane) fd->bUruchom = [](FormularzDane& f) { STAN().UstawAktywnyFormularzDane(&f); };
}

TEST_F(ZestawDruk, JednaOsobaZPit37) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  z.DodajFormularz(1, "PITO", "PIT37");
  z.DodajFormularz(1, "ORDZU", "PIT37");
  Uruchamiane(z);
  z.DrukujWszystkieFormularze();
  EXPECT_EQ(d.wpisy, (std::vector<std::string>{"nazwa Zestaw", "przekaż ekran", "odśwież ekran", "Rozpocznij 1",
                                               "PIT37 1", "ORDZU 1 do PIT37", "PITO 1 zal.1 do PIT37", "Zakoncz",
                                               "otwórz PIT37 0"}));
}

// A form whose window does not open takes no page of the job (never the form left on screen)
// and is said once.
TEST_F(ZestawDruk, FormularzBezModuluNieBierzeStronyZEkranu) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.lPit38[1] = true;
  z.StworzFormularze();
  Uruchamiane(z);
  FormularzDane* pit38 = z.ZnajdzFormularz(1, std::string("PIT38"));
  ASSERT_NE(pit38, nullptr);
  pit38->bUruchom = nullptr;
  z.DrukujWszystkieFormularze();
  EXPECT_EQ(Formularze(), (std::vector<std::string>{"PIT37 1", "otwórz PIT37 0"}));
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Formularza PIT-38 nie udało się otworzyć, więc nie został wydrukowany.");
  EXPECT_EQ(z.BrakiWydruku(), std::vector<std::string>{komunikaty->wpisy()[0].tekst});

  // Into a PDF file forced by the unattended mode the print says nothing itself: its caller
  // tells the shortfall with the exit status. A whole print leaves none.
  komunikaty->wyczysc();
  druk->pdf = "/tmp/wynik.pdf";
  z.DrukujWszystkieFormularze(true);
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(z.BrakiWydruku(),
            std::vector<std::string>{"Formularza PIT-38 nie udało się otworzyć, więc nie został wydrukowany."});
  Uruchamiane(z);
  z.DrukujWszystkieFormularze(true);
  EXPECT_TRUE(z.BrakiWydruku().empty());
}

// A form of the composition that the print's walk never reaches (a spouse's own PIT-37 added
// to a joint set, whose one PIT-37 is the taxpayer's) is counted all the same: named after the
// job, never a print of the whole set.
TEST_F(ZestawDruk, FormularzPozaWydrukiemNazwany) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit37[1] = true;
  z.StworzFormularze();
  z.DodajFormularz(2, "PIT37");
  Uruchamiane(z);
  z.DrukujWszystkieFormularze();
  EXPECT_EQ(Formularze(), (std::vector<std::string>{"PIT37 1", "otwórz PIT37 0"}));
  EXPECT_EQ(z.BrakiWydruku(),
            std::vector<std::string>{
                "Formularza PIT-37 małżonka nie wydrukowano: wydruk całego zestawienia go nie obejmuje."});
}

// An attachment that no return of its owner in the set takes is printed as the walk reaches
// it, and named after the job with the return it needs and what the user can do; one the walk
// cannot reach (its record names a return the set does not hold) is named the same way.
TEST_F(ZestawDruk, ZalacznikBezZeznaniaNazwanyPoWydruku) {
  const std::string jegoDanych = ". Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja. ";
  struct Przypadek {
    const char* opis;
    std::function<void(FormularzZestawienie&)> sklad;
    std::vector<std::string> wydrukowane;
    std::vector<std::string> braki;
  };
  const std::vector<Przypadek> przypadki = {
      {"PIT/M beside PIT-37",
       [](FormularzZestawienie& z) {
         z.lPit37[1] = true;
         z.lPitM[1] = true;
       },
       {"PIT37 1", "PITM 1"},
       {"PIT/M nie należy do żadnego zeznania zestawienia: PIT/M dołącza się tylko do PIT-36, a zestawienie nie "
        "zawiera PIT-36" + jegoDanych +
        "Dodaj PIT-36 (albo zmień na nie zeznanie, które zestawienie zawiera) lub odłącz PIT/M."}},
      {"the spouse's PIT/M beside her own PIT-37, filed separately",
       [](FormularzZestawienie& z) {
         z.UstawSklada(3);
         z.lPit36[1] = z.lPit37[2] = true;
         z.lPitM[1] = z.lPitM[2] = true;
       },
       {"PIT36 1", "PIT37 2", "PITM 1", "PITM 2"},
       {"PIT/M małżonka nie należy do żadnego zeznania zestawienia: PIT/M dołącza się tylko do PIT-36, a "
        "zestawienie nie zawiera PIT-36 małżonka" + jegoDanych +
        "Dodaj PIT-36 małżonka (albo zmień na nie zeznanie, które zestawienie zawiera) lub odłącz PIT/M."}},
      {"the spouse's PIT/M with the joint PIT-36", [](FormularzZestawienie& z) {
         z.UstawSklada(2);
         z.lPit36[1] = true;
         z.lPitM[2] = true;
       },
       {"PIT36 1", "PITM 2"}, {}},
      {"PIT/ZG filled for a PIT-39 the set does not hold, beside an empty copy", [](FormularzZestawienie& z) {
         z.lPit36L[1] = true;
         z.nPitZG[1] = 2;
       },
       {"PIT36L 1", "PITZG 1 zal.1", "PITZG 1 zal.2"},
       {"PIT/ZG nr 1 nie należy do żadnego zeznania zestawienia: wypełniono go dla PIT-39, a zestawienie nie "
        "zawiera PIT-39" + jegoDanych +
        "Dodaj PIT-39 (albo zmień na nie zeznanie, które zestawienie zawiera) lub odłącz PIT/ZG."}},
      {"PIT/B of a PIT-36 the set does not hold", [](FormularzZestawienie& z) {
         z.lPit37[1] = true;
         z.nPit36PitB[1] = 1;
       },
       {"PIT37 1"},
       {"PIT/B nr 1 nie należy do żadnego zeznania zestawienia: zapisano go jako załącznik PIT-36, a zestawienie "
        "nie zawiera PIT-36" + jegoDanych +
        "Dodaj PIT-36 (albo zmień na nie zeznanie, które zestawienie zawiera) lub odłącz PIT/B."}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    d.wpisy.clear();
    komunikaty->wyczysc();
    FormularzZestawienie z;
    p.sklad(z);
    z.StworzFormularze();
    if (FormularzDane* zg = z.ZnajdzFormularz(1, std::string("PITZG"), 1)) zg->cInfo = "PIT39";
    Uruchamiane(z);
    EXPECT_EQ(z.ZalacznikiBezZeznania(), p.braki);
    z.DrukujWszystkieFormularze();
    std::vector<std::string> wydrukowane = Formularze();
    wydrukowane.pop_back();  // the main return opened after the job
    EXPECT_EQ(wydrukowane, p.wydrukowane);
    EXPECT_EQ(z.BrakiWydruku(), p.braki);
    if (p.braki.empty()) {
      EXPECT_TRUE(komunikaty->wpisy().empty());
    } else {
      ASSERT_EQ(komunikaty->wpisy().size(), 1u);
      EXPECT_EQ(komunikaty->wpisy()[0].tekst, FormularzZestawienie::TekstUwag(p.braki));
    }
  }
}

TEST_F(ZestawDruk, KolejnoscZestawuWspolnegoIOsobnego) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit36[1] = z.lPit36[2] = true;
  z.lPit36OrdZU[1] = true;
  z.nPit36PitO[1] = 1;
  z.nPit36PitB[1] = z.nPit36PitB[2] = 1;
  z.lPit2K = z.lPitD = true;
  z.lPit39[2] = true;
  // An ORD-ZU for a DSF-1 the set does not file: built, but not found (its main return is
  // missing), so it is not printed.
  z.lDsf1OrdZU[1] = true;
  z.StworzFormularze();
  Uruchamiane(z);
  z.DrukujWszystkieFormularze();
  EXPECT_EQ(Formularze(), (std::vector<std::string>{"PIT36 1", "ORDZU 1 do PIT36", "PITO 1 zal.1 do PIT36",
                                                   "PITB 1 zal.1 do PIT36", "PITB 2 zal.1 do PIT36", "PIT39 2",
                                                   "PIT2K", "PITD", "otwórz PIT36 0"}));

  d.wpisy.clear();
  FormularzZestawienie s;
  s.UstawSklada(3);
  s.lPit37[1] = s.lPit37[2] = true;
  s.nPit37PitO[1] = s.nPit37PitO[2] = 1;
  s.StworzFormularze();
  Uruchamiane(s);
  s.DrukujWszystkieFormularze();
  EXPECT_EQ(Formularze(), (std::vector<std::string>{"PIT37 1", "PITO 1 zal.1 do PIT37", "PIT37 2",
                                                   "PITO 2 zal.1 do PIT37", "otwórz PIT37 0"}));
}

TEST_F(ZestawDruk, UPOPoFormularzach) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  Uruchamiane(z);
  auto e1 = std::make_shared<EDeklaracjaTestowa>();
  auto e2 = std::make_shared<EDeklaracjaTestowa>();
  e2->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
  auto e3 = std::make_shared<EDeklaracjaTestowa>();
  e3->wysylka = std::make_shared<EDeklaracjaTestowa::Wysylka>();
  e3->wysylka->upo = "U3";
  z.aEDeklaracje = {e1, e2, e3};
  z.DrukujWszystkieFormularze(true);
  EXPECT_EQ(d.wpisy, (std::vector<std::string>{"nazwa Zestaw", "przekaż ekran", "odśwież ekran", "Rozpocznij 1",
                                               "PIT37 1", "strona", "UPO U3", "Zakoncz", "otwórz PIT37 0"}));
}

TEST_F(ZestawDruk, AnulowanieIZestawNiezainicjalizowany) {
  FormularzZestawienie pusty;
  pusty.DrukujWszystkieFormularze();
  EXPECT_TRUE(d.wpisy.empty());

  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  druk->drukarka = false;
  z.DrukujWszystkieFormularze();
  EXPECT_EQ(d.wpisy, std::vector<std::string>{"nazwa Zestaw"});

  d.wpisy.clear();
  druk->drukarka = true;
  druk->start = false;
  z.DrukujWszystkieFormularze();
  EXPECT_EQ(d.wpisy, (std::vector<std::string>{"nazwa Zestaw", "przekaż ekran", "odśwież ekran", "Rozpocznij 1",
                                               "otwórz PIT37 0"}));

  // The print's service is installed at start-up; without it the print is an internal fault.
  USLUGI_ZESTAWIENIA().drukowanie.reset();
  EXPECT_THROW(z.DrukujWszystkieFormularze(), BladWewnetrzny);
}

TEST_F(ZestawDruk, TrybPDFNieZadajePytan) {
  FormularzZestawienie z;
  z.lPit38[1] = true;
  z.StworzFormularze();
  Uruchamiane(z);
  // Interactively the user declines the question and PIT-38 is not printed.
  z.DrukujWszystkieFormularze();
  EXPECT_TRUE(Formularze().empty());
  EXPECT_EQ(komunikaty->bezOdpowiedzi(), 1);

  d.wpisy.clear();
  druk->pdf = "/tmp/wynik.pdf";
  const auto pytaniaPrzed = komunikaty->wpisy().size();
  const auto slad = std::filesystem::temp_directory_path() / ("qv_set_slad_" + std::to_string(::getpid()));
  std::filesystem::remove(slad);
  DIAGNOSTYKA().ustawPlik(slad);
  DIAGNOSTYKA().wlacz(true);
  z.DrukujWszystkieFormularze(true);
  DIAGNOSTYKA().wlacz(false);
  EXPECT_EQ(Formularze(), std::vector<std::string>{"PIT38 1"});
  EXPECT_EQ(komunikaty->wpisy().size(), pytaniaPrzed);
  std::ifstream plik(slad);
  const std::string tresc((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
  EXPECT_NE(tresc.find("PYTANIE (tak): Żadne pole 1 formularza Pit-38"), std::string::npos) << tresc;
  std::filesystem::remove(slad);
  // The previous message boxes are back.
  EXPECT_EQ(&AktywneKomunikaty(), komunikaty.get());
}

TEST_F(ZestawDruk, UruchomPodstawowy) {
  struct P {
    int sklada;
    bool pit36L, pit28;
    const char* otwarty;
  };
  for (auto [sklada, pit36L, pit28, otwarty] : std::vector<P>{
           {2, true, true, "otwórz PIT28 0"}, {3, true, true, "otwórz PIT36L 0"}, {1, true, false, "otwórz PIT36L 0"},
           {2, false, false, ""}}) {
    d.wpisy.clear();
    FormularzZestawienie z;
    z.UstawSklada(sklada);
    z.lPit36L[1] = pit36L;
    z.lPit28[1] = pit28;
    z.lPit38[1] = true;
    z.UruchomPodstawowy();
    EXPECT_EQ(d.wpisy, otwarty[0] ? std::vector<std::string>{otwarty} : std::vector<std::string>{}) << sklada;
  }
}


// The set is computed as a whole before the first form is printed, each form after the forms
// it reads: the attachments before their returns, PIT/B copy 1 (the totals) after the other
// copies, the PIT/ZG before the return, the ORD-ZU after it; from what the form on screen holds
// and back into its pages. The print keeps its own order.
TEST_F(ZestawDruk, ZestawLiczonyCalyPrzedWydrukiem) {
  FormularzZestawienie z;
  z.lPit36[1] = true;
  z.lPit36OrdZU[1] = true;
  z.nPit36PitB[1] = 2;
  z.nPit36PitBR[1] = 1;
  z.lPit36PitIP[1] = true;
  z.nPitZG[1] = 1;
  z.StworzFormularze();
  Uruchamiane(z);
  for (auto& fd : z.aFormularzDane)
    fd->bOblicz = [this](FormularzDane& f, int, int, bool) {
      d.wpisy.push_back("oblicz " + f.PobierzNazweIDEDeklaracji());
    };
  druk->drukarka = false;
  z.DrukujWszystkieFormularze();
  EXPECT_TRUE(d.wpisy == std::vector<std::string>{"nazwa Zestaw"}) << "a cancelled print computes nothing";
  d.wpisy.clear();
  druk->drukarka = true;
  z.DrukujWszystkieFormularze();
  const std::vector<std::string> przebieg{"oblicz PITB 1 zal.2 do PIT36", "oblicz PITIP 1 zal.1 do PIT36",
                                          "oblicz PITZG 1 zal.1",          "oblicz PITB 1 zal.1 do PIT36",
                                          "oblicz PITBR 1 zal.1 do PIT36", "oblicz PIT36 1",
                                          "oblicz ORDZU 1 do PIT36"};
  // The calculations here write nothing: the first pass leaves the set as it found it, and is
  // the only one.
  std::vector<std::string> oczekiwane{"nazwa Zestaw", "przekaż ekran"};
  oczekiwane.insert(oczekiwane.end(), przebieg.begin(), przebieg.end());
  oczekiwane.push_back("odśwież ekran");
  oczekiwane.push_back("Rozpocznij 1");
  ASSERT_GE(d.wpisy.size(), oczekiwane.size());
  EXPECT_EQ(std::vector<std::string>(d.wpisy.begin(), d.wpisy.begin() + static_cast<long>(oczekiwane.size())),
            oczekiwane);
  EXPECT_EQ(Formularze().back(), "otwórz PIT36 0");
}

// A PIT/ZG income the PIT-36 does not declare credits nothing, and the user hears of it before
// the job's first page, not only after it (the unattended print says it on its error output).
TEST_F(ZestawDruk, DochodZagranicznyPozaZeznaniemNazwanyPrzedWydrukiem) {
  static const std::string kUwaga = "PIT/ZG nr 1: dochód, którego zeznanie nie obejmuje.";
  const ModulFormularza poprzedni = *RejestrModulow::Instancja().Znajdz("PIT36");
  struct Przywroc {
    const ModulFormularza& m;
    ~Przywroc() {
      RejestrModulow::Instancja().Wyrejestruj("PIT36");
      RejestrModulow::Instancja().Zarejestruj(ModulFormularza(m));
    }
  } przywroc{poprzedni};
  ModulFormularza m = poprzedni;
  m.oferta = OfertaPit36{[](const FormularzZestawienie&) { return std::vector<std::string>{kUwaga}; }};
  RejestrModulow::Instancja().Wyrejestruj("PIT36");
  RejestrModulow::Instancja().Zarejestruj(std::move(m));

  FormularzZestawienie z;
  z.lPit36[1] = true;
  z.nPitZG[1] = 1;
  z.StworzFormularze();
  Uruchamiane(z);
  std::vector<std::string> przedStartem;
  bool rozpoczete = false;
  d.przyRozpoczeciu = [&] {
    rozpoczete = true;
    for (const auto& w : komunikaty->wpisy()) przedStartem.push_back(w.tekst);
  };
  z.DrukujWszystkieFormularze();
  ASSERT_TRUE(rozpoczete);
  EXPECT_EQ(przedStartem, std::vector<std::string>{kUwaga});
  int ile = 0;
  for (const auto& w : komunikaty->wpisy()) ile += w.tekst == kUwaga;
  EXPECT_EQ(ile, 1) << "said once, before the pages";
  d.przyRozpoczeciu = nullptr;
}

}  // namespace
}  // namespace qv::test
