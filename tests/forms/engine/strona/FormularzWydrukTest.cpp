// The print job of form pages against a recording printer.
#include "forms/engine/strona/FormularzWydruk.h"

#include "Pomocnicze.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/ui/PostepPracy.h"

namespace qv::test {
namespace {

class FormularzWydrukTest : public StronaTest {
 protected:
  void SetUp() override {
    StronaTest::SetUp();
    SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string("Kowalski 2025"); };
    SRODOWISKOFORMULARZY().odswiezWybrana = [this] { ++odswiezen; };
  }
  // The open form: `ile` pages, each writing its number and noting the colour it saw.
  void Otworz(int ile) {
    STRONY().UstawFilosc(ile);
    for (int i = 1; i <= ile; ++i) {
      auto f = std::make_shared<Formularz>(0, 2100, 2950, 800, 1123);
      f->nr = i;
      f->Tlo = [this, i](Formularz& s) {
        s.Tekst({200, 2600}, 400, 50, "strona " + std::to_string(i));
        widzianySzary = SRODOWISKOFORMULARZY().FormSzary;
      };
      f->Zmiana = [this](int nr, int, bool) { zmiany.push_back(nr); };
      STRONY().UstawStrone(i, f);
    }
  }
  std::vector<std::string> Strony() const {
    std::vector<std::string> w;
    for (const auto& l : d.ps.log())
      if (l.find("\"strona ") != std::string::npos) w.push_back(l.substr(l.find('"')));
    return w;
  }
  DrukarkaTestowa d;
  int odswiezen = 0;
  std::vector<int> zmiany;
  std::optional<Kolor> widzianySzary;
};

TEST_F(FormularzWydrukTest, JedenFormularzJednoZadanie) {
  Otworz(3);
  SRODOWISKOFORMULARZY().FormSzary = Kolor::rgb(217, 217, 217);
  FormularzWydruk job(d);
  EXPECT_TRUE(job.Drukuj());
  EXPECT_EQ(d.log, (std::vector<std::string>{"reset", "orientacja 1", "nazwa [Kowalski 2025]", "wybor",
                                              "rozpocznij", "nowa strona", "nowa strona", "zakoncz"}));
  EXPECT_EQ(Strony(), (std::vector<std::string>{"\"strona 1\"", "\"strona 2\"", "\"strona 3\""}));
  EXPECT_EQ(zmiany, (std::vector<int>{1, 2, 3}));  // every page handed to the data first
  EXPECT_FALSE(STAN().WTrakcieDrukowania());
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormSzary, Kolor::rgb(217, 217, 217));  // screen colours back
  EXPECT_TRUE(komunikaty_->wpisy().empty());
  // The drawing area: the printable area from 0, less 60 both ways for a width over 2050.
  EXPECT_EQ(job.PoleWydruku(), (Drukarka::Pole{2100, 2970, 0, 0, 2040, 2910}));
}

// The form's job shows its pages done of all; stopped there (its "Anuluj"), the job is abandoned
// whole: nothing ends it as printed, and the user is told so once.
TEST_F(FormularzWydrukTest, PrzerwanyPostepPorzucaZadanie) {
  struct Zatrzymaj : PostepPracy {
    explicit Zatrzymaj(std::vector<std::string>& k) : kroki(k) {}
    bool Krok(int zrobione, int wszystkie, std::string_view opis) override {
      kroki.push_back(std::to_string(zrobione) + "/" + std::to_string(wszystkie) + " " + std::string(opis));
      return zrobione < 1;
    }
    std::vector<std::string>& kroki;
  };
  std::vector<std::string> kroki;
  UstawPostepPracy([&kroki](std::string_view) { return std::make_unique<Zatrzymaj>(kroki); });
  Otworz(3);
  FormularzWydruk job(d);
  EXPECT_FALSE(job.Drukuj(true));
  UstawPostepPracy({});
  EXPECT_EQ(kroki, (std::vector<std::string>{"0/3 Drukowanie: strona 1 z 3", "1/3 Drukowanie: strona 2 z 3"}));
  EXPECT_EQ(d.log, (std::vector<std::string>{"nazwa [Kowalski 2025]", "rozpocznij", "porzuc"}));
  EXPECT_FALSE(STAN().WTrakcieDrukowania());
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst,
            "Wydruk formularza przerwano. Nic nie wysłano do drukarki ani nie zapisano do pliku.");
}

// A landscape page (2950 x 2100) asks for a landscape sheet within the same job, and the page
// after it for a portrait one again; the orientation is asked before the sheet is started.
TEST_F(FormularzWydrukTest, StronaPoziomaNaArkuszuPoziomym) {
  Otworz(3);
  auto pozioma = std::make_shared<Formularz>(0, 2950, 2100, 1123, 800);
  pozioma->nr = 2;
  pozioma->Tlo = [](Formularz& s) { s.Tekst({200, 1900}, 400, 50, "strona 2"); };
  STRONY().UstawStrone(2, pozioma);
  FormularzWydruk job(d);
  EXPECT_TRUE(job.Drukuj(true));
  EXPECT_EQ(d.log, (std::vector<std::string>{"nazwa [Kowalski 2025]", "rozpocznij", "arkusze 2", "nowa strona",
                                              "arkusze 1", "nowa strona", "zakoncz"}));
  EXPECT_EQ(Strony(), (std::vector<std::string>{"\"strona 1\"", "\"strona 2\"", "\"strona 3\""}));
}

TEST_F(FormularzWydrukTest, MarginesTylkoPowyzej2050) {
  for (double szer : {2050.0, 2051.0}) {
    DrukarkaTestowa dr;
    dr.papier = {2100, 2970, 30, 40, 30 + szer, 2900};
    FormularzWydruk job(dr);
    ASSERT_TRUE(job.Rozpocznij(true));
    const double ujmij = szer > 2050 ? 60 : 0;
    EXPECT_EQ(job.PoleWydruku(), (Drukarka::Pole{2100, 2970, 0, 0, szer - ujmij, 2860 - ujmij}));
    job.Zakoncz();
  }
}

TEST_F(FormularzWydrukTest, AnulowanyWyborDrukarki) {
  Otworz(1);
  d.wybor = false;
  FormularzWydruk job(d);
  EXPECT_FALSE(job.Drukuj());
  EXPECT_FALSE(STAN().WTrakcieDrukowania());
  EXPECT_EQ(d.log.back(), "wybor");  // no document begun or ended
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

TEST_F(FormularzWydrukTest, PustePozycjeWymagajaPotwierdzenia) {
  Otworz(2);
  SRODOWISKOFORMULARZY().SprawdzFormularz = [](std::string& nazwa, std::vector<PozycjaSprawdzenia>& l) {
    nazwa = " PIT-37 ";
    l.push_back({" w poz.1 ", false});
    l.push_back({"w poz.2", true});
    l.push_back({"w poz.29", false});
  };
  komunikaty_->odpowiadaj(true);
  komunikaty_->odpowiadaj(false);
  FormularzWydruk job(d);
  ASSERT_TRUE(job.Rozpocznij());
  EXPECT_FALSE(job.DrukujStronyFormularza());
  ASSERT_EQ(komunikaty_->wpisy().size(), 2u);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst,
            "Żadne pole w poz.1 formularza PIT-37 nie zostało wypełnione. Czy na pewno chcesz wydrukować "
            "wybrany formularz?");
  EXPECT_NE(komunikaty_->wpisy()[1].tekst.find("w poz.29"), std::string::npos);
  EXPECT_TRUE(Strony().empty());  // a No to the second question prints nothing of the form
  // The job goes on until it ends: the screen still must not redraw the pages.
  EXPECT_TRUE(STAN().WTrakcieDrukowania());
  // Nothing was printed: the document is abandoned, not reported as printed.
  EXPECT_FALSE(job.Zakoncz());
  EXPECT_EQ(d.log.back(), "porzuc");
  EXPECT_FALSE(STAN().WTrakcieDrukowania());
}

TEST_F(FormularzWydrukTest, OdmowaPrzyDrukuCalosciNieKonczyZadania) {
  FormularzWydruk job(d);
  ASSERT_TRUE(job.Rozpocznij(true));
  EXPECT_EQ(d.log, (std::vector<std::string>{"nazwa [Kowalski 2025]", "rozpocznij"}));  // no choice shown
  EXPECT_EQ(odswiezen, 0);
  Otworz(4);
  job.DrukujFormularz();
  EXPECT_TRUE(job.OstatniFormularzWydrukowany());
  SRODOWISKOFORMULARZY().SprawdzFormularz = [](std::string& nazwa, std::vector<PozycjaSprawdzenia>& l) {
    nazwa = "PIT-36";
    l.push_back({"w poz.1", false});
  };
  komunikaty_->odpowiadaj(false);
  Otworz(5);
  job.DrukujFormularz();  // declined: pages 5 to 9 of the job are not printed...
  EXPECT_FALSE(job.OstatniFormularzWydrukowany());
  EXPECT_TRUE(STAN().WTrakcieDrukowania());  // ...and the job goes on
  SRODOWISKOFORMULARZY().SprawdzFormularz = nullptr;
  Otworz(2);
  d.pominiete = {1};
  job.DrukujFormularz();
  // Pages of the job counted through: 4 + 0 + 2; the declined form's pages were never offered.
  EXPECT_EQ(job.nStrona(), 6);
  EXPECT_TRUE(job.Zakoncz());
  EXPECT_EQ(Strony().size(), 6u);
  int nowych = 0;
  for (const auto& l : d.log) nowych += l == "nowa strona";
  EXPECT_EQ(nowych, 5);  // the first printed page never asks for a new sheet
}

TEST_F(FormularzWydrukTest, KoloryWydrukuWedlugOpcji) {
  const Kolor ekran = Kolor::rgb(10, 20, 30);
  struct Przypadek {
    bool cien, mono, pdf;
    Kolor oczekiwany;
  } przypadki[] = {
      {false, false, false, Kolor::rgb(255, 255, 255)}, {false, true, false, Kolor::rgb(255, 255, 255)},
      {true, true, false, Kolor::rgb(217, 217, 217)},   {true, false, false, ekran},
      {false, true, true, ekran},                       {true, true, true, ekran},
  };
  for (const auto& p : przypadki) {
    Otworz(1);
    SRODOWISKOFORMULARZY().FormSzary = ekran;
    DrukarkaTestowa dr;
    dr.cien = p.cien;
    dr.czarnoBiala = p.mono;
    dr.doPdf = p.pdf;
    FormularzWydruk job(dr);
    ASSERT_TRUE(job.Drukuj(true));
    EXPECT_EQ(widzianySzary, p.oczekiwany) << p.cien << p.mono << p.pdf;
    EXPECT_EQ(SRODOWISKOFORMULARZY().FormSzary, ekran);
  }
}

TEST_F(FormularzWydrukTest, AwariaDrukarkiToNiepowodzenieBezSukcesu) {
  Otworz(2);
  d.koniec = false;
  FormularzWydruk job(d);
  EXPECT_FALSE(job.Drukuj(true));
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty_->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst, std::string(kBladWydruku) + "\r\ndrukarka nie odpowiada");
  EXPECT_FALSE(STAN().WTrakcieDrukowania());

  komunikaty_->wyczysc();  // a printer that cannot start the document
  DrukarkaTestowa dr;
  dr.start = false;
  FormularzWydruk job2(dr);
  EXPECT_FALSE(job2.Drukuj(true));
  EXPECT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_FALSE(STAN().WTrakcieDrukowania());

  komunikaty_->wyczysc();  // a sheet refused half-way: the job fails, it is not half-printed
  DrukarkaTestowa dr3;
  dr3.nowa = false;
  FormularzWydruk job3(dr3);
  EXPECT_FALSE(job3.Drukuj(true));
  EXPECT_EQ(dr3.log.back(), "porzuc");
  EXPECT_EQ(komunikaty_->wpisy().size(), 1u);
}

TEST_F(FormularzWydrukTest, WyjatekZeStronyKonczyZadanie) {
  Otworz(1);
  static_cast<Formularz*>(STRONY().F(1))->Tlo = [](Formularz&) { throw std::runtime_error("strona"); };
  {
    FormularzWydruk job(d);
    EXPECT_THROW(job.Drukuj(true), std::runtime_error);
  }
  EXPECT_FALSE(STAN().WTrakcieDrukowania());
  EXPECT_EQ(d.log.back(), "porzuc");
}

TEST_F(FormularzWydrukTest, NazwaZadaniaIDrukowanieZProgramu) {
  ZainstalujDrukowanieFormularzy();
  SRODOWISKOFORMULARZY().drukarka = &d;
  Otworz(1);
  STAN().DRUKUJFORMULARZ(true);
  EXPECT_EQ(d.log.back(), "zakoncz");
  EXPECT_EQ(d.log[0], "nazwa [Kowalski 2025]");  // no form data active: the set's name alone
  ZmianaDrukarkaKorzystajZPrinter();
  EXPECT_EQ(d.log.back(), "reset");
}

}  // namespace
}  // namespace qv::test
