// A PIT-37 correction with its ORD-ZU from end to end: the justification typed on the ORD-ZU
// page, the set saved to its file and opened again, the ORD-ZU printed through a print job and
// written as the attachment of the e-declaration, checked by the official ORD-ZU schema.
// PIT-37 (31) has no official schema (and no e-declaration class yet), so the attachment is
// checked on its own; inside a main return it is checked with PIT-38 (EDeklaracjaOrdZuTest).
#include <unistd.h>

#include <filesystem>

#include "SrodowiskoOrdZu.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/other/ordzu/edeklaracja/EDeklaracjaOrdZu.h"
#include "forms/other/ordzu/strony/UruchomOrdZu.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// A printer that writes every call of its document into a recorder.
class DrukarkaTestowa : public Drukarka {
 public:
  PlotnoNagrywane ps{"druk", {2100, 2970}};
  int stron = 0;
  void zresetujWybor() override {}
  void ustalOrientacje(int) override {}
  void proponowanaNazwa(const std::string&) override {}
  bool wyborDrukarki() override { return true; }
  Pole rozmiarPapieru() override { return {2100, 2970, 0, 0, 2100, 2970}; }
  void przygotujPole(Pole&, double, double) override {}
  bool rozpocznij() override { return true; }
  Plotno& przestrzen() override { return ps; }
  bool drukowacStrone(int) override { return true; }
  bool nowaStrona() override {
    ++stron;
    return true;
  }
  void orientacjaArkuszy(int) override {}
  bool zakoncz() override { return true; }
  void porzuc() override {}
  std::string blad() const override { return {}; }
  bool zacieniowanie() const override { return false; }
  bool mono() const override { return false; }
  bool pdf() const override { return true; }
};

class KorektaPit37Test : public OrdZuTest {
 protected:
  void SetUp() override {
    OrdZuTest::SetUp();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    katalog_ = fs::temp_directory_path() / ("qv_ordzu_" + std::to_string(::getpid()));
    fs::create_directories(katalog_);
  }
  void TearDown() override {
    fs::remove_all(katalog_);
    OrdZuTest::TearDown();
  }
  Formularz& Strona() { return dynamic_cast<Formularz&>(*STRONY().F(1)); }
  fs::path katalog_;
};

TEST_F(KorektaPit37Test, ZapisOtwarcieWydrukIEDeklaracja) {
  Zestaw(1, {{1, "PIT37"}});
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalska";
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Anna";
  Cel("PIT37", 2);
  Okno();
  ASSERT_TRUE(UruchomOrdZU(0, 4));
  const std::vector<std::string> linie{"Pominięto przychód z umowy zlecenia", "", "  od drugiego płatnika  "};
  for (int i = 0; i < 3; ++i) {
    Strona().Pole(15 + i)->tresc = linie[static_cast<std::size_t>(i)];
    Strona().Zmiana(1, 15 + i, false);
  }
  EXPECT_EQ(Zeznanie("PIT37").Pole(7, 3), linie[0]);
  EXPECT_EQ(Zeznanie("PIT37").Pole(7, 5), linie[2]);

  // Saved and opened again as a new set.
  const fs::path plik = katalog_ / "korekta.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
  auto odczyt = vivevodo::PlikZestawu::czytaj(plik);
  ASSERT_TRUE(odczyt);
  NoweZestawienie();
  ASSERT_TRUE(z->Importuj(Wartosc::tablica(*odczyt->zawartosc), plik.string())) << z->cInfoImportowania;
  EXPECT_TRUE(z->lPit37OrdZU[1]);
  ASSERT_EQ(LiczbaOrdZu(), 1);
  EXPECT_EQ(Zeznanie("PIT37").Pole(7, 2), "1");
  EXPECT_EQ(Linie("PIT37")[0], linie[0]);
  EXPECT_EQ(Linie("PIT37")[2], linie[2]);

  // Printed as the whole-set print does it: the form opened from its data, then its pages.
  Okno();
  DrukarkaTestowa drukarka;
  SRODOWISKOFORMULARZY().drukarka = &drukarka;
  FormularzWydruk wydruk(drukarka);
  ASSERT_TRUE(wydruk.Rozpocznij(true));
  OrdZu("PIT37")->UruchomIDodajDoWydruku(wydruk);
  EXPECT_TRUE(wydruk.OstatniFormularzWydrukowany());
  ASSERT_TRUE(wydruk.Zakoncz());
  const std::string druk = drukarka.ps.tekstLogu();
  for (const char* tekst : {"\"Pominięto przychód z umowy zlecenia\"", "\"  od drugiego płatnika  \"", "\"Kowalska\"",
                            "\"UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI\"", "\"1/1\""})
    EXPECT_NE(druk.find(tekst), std::string::npos) << tekst;
  // One page, on the document's first sheet.
  EXPECT_EQ(druk.find("\"1/1\""), druk.rfind("\"1/1\""));
  EXPECT_EQ(drukarka.stron, 0);
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy().front().tekst;

  // Its attachment of the e-declaration.
  auto e = std::dynamic_pointer_cast<EDeklaracjaOrdZU>(OrdZu("PIT37")->StworzEDeklaracje());
  ASSERT_NE(e, nullptr);
  e->cPrzedrostek = kPrzedrostekOrdZu;
  e->Stworz();
  e->StworzXML();
  EXPECT_NE(e->TekstXML().find("<zzu:P_13>Pominięto przychód z umowy zlecenia od drugiego płatnika</zzu:P_13>"),
            std::string::npos)
      << e->TekstXML();
  EXPECT_EQ(e->SprawdzSchemat(), WynikSchematu::Prawidlowa)
      << (komunikaty->wpisy().empty() ? "" : komunikaty->wpisy().back().tekst);
}

}  // namespace
}  // namespace qv::test
