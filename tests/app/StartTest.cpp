#include "app/Start.h"

#include <gtest/gtest.h>

#include "forms/engine/dane/StanSilnika.h"

#include <fstream>

#include "Atrapy.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "app/StanProgramu.h"
#include "app/WierszPolecen.h"

using namespace qv;

namespace {
struct Start : ::testing::Test {
  TymczasowyKatalog t;
  std::shared_ptr<AtrapaSerializatora> ser = std::make_shared<AtrapaSerializatora>();
  void SetUp() override {
    ResetujStan();
    Stan().Serializator = ser;
  }
  void TearDown() override { ResetujStan(); }
  std::vector<std::string> wybierz(const std::vector<std::string>& argumenty) {
    ser->wywolania.clear();
    WybierzZestaw(Stan(), CzytajWierszPolecen(argumenty));
    return ser->wywolania;
  }
};

// Prints as the program's printing would report it: `wynik` is what the job did.
struct ZestawDrukujacy : AtrapaZestawienia {
  std::string celPodczasDruku;
  WydrukDoPDF wynik{true, 3, true, ""};
  void DrukujWszystkieFormularze(bool zUPO, bool przeliczony = false) override {
    celPodczasDruku = Stan().WymusWydrukDoPlikuPDF;
    Stan().wydrukPDF = wynik;
    AtrapaZestawienia::DrukujWszystkieFormularze(zUPO, przeliczony);
  }
};
}  // namespace

TEST_F(Start, WyborZestawuWedlugArgumentow) {
  const std::string istniejacy = t / "jest.pit";
  { std::ofstream(istniejacy) << "x"; }
  using W = std::vector<std::string>;
  EXPECT_EQ(wybierz({}), W{});
  EXPECT_EQ(wybierz({"a.pit"}), W{"otworz(a.pit)"});
  // "-f" and a set file: the folder is told before the file is opened (the set takes it, not
  // the one its file names), then the set's accounting data folder updated.
  EXPECT_EQ(wybierz({"-f", "/dane/Firma", "a.pit"}),
            (W{"katalogZQUruchomienia(/dane/Firma)", "otworz(a.pit)", "uaktualnijKatalogZQ(/dane/Firma)"}));
  // "-zquid" without a set file: a linked set is created and saved.
  EXPECT_EQ(wybierz({"-f", "/dane", "-zquid", "Q7", "-zqwimie", "Jan", "-zqwnazwisko", "Nowak", "-zqwnip",
                     "1234563218", "-zqwpesel", "44051401359"}),
            (W{"stworzZQ(Q7,/dane,Jan,Nowak,1234563218,44051401359)", "zapiszZQ"}));
  // ...with a set file that does not exist: still created; with one that exists: opened.
  EXPECT_EQ(wybierz({"-zquid", "Q7", t / "nie-ma.pit"}), (W{"stworzZQ(Q7,,,,,)", "zapiszZQ"}));
  EXPECT_EQ(wybierz({"-zquid", "Q7", istniejacy}), (W{"otworz(" + istniejacy + ")"}));
}

TEST_F(Start, WydrukDoPdfZZestawemIBez) {
  const auto p = CzytajWierszPolecen({"-pdf", t / "wynik.pdf", "a.pit"});
  EXPECT_NE(DrukujDoPDF(Stan(), p), 0);  // no set open
  auto z = std::make_shared<ZestawDrukujacy>();
  z->zainicjalizowany = false;
  Stan().oAktywneZestawienie = z;
  EXPECT_NE(DrukujDoPDF(Stan(), p), 0);  // a set that is not initialised is none
  EXPECT_TRUE(z->wywolania.empty());
  z->zainicjalizowany = true;
  EXPECT_EQ(DrukujDoPDF(Stan(), p), 0);
  EXPECT_EQ(z->wywolania, (std::vector<std::string>{"DrukujWszystkieFormularze(T)"}));
  EXPECT_EQ(z->celPodczasDruku, t / "wynik.pdf");
  EXPECT_EQ(Stan().WymusWydrukDoPlikuPDF, "");
  // What the job did decides the status: nothing to print, a file that was not written.
  z->wynik = {true, 0, false, ""};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfNicDoWydruku);
  z->wynik = {true, 2, false, "brak miejsca na dysku"};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfNieZapisany);
  z->wynik = {false, 0, false, "nie można utworzyć pliku"};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfNieZapisany);
  // A file written without the whole set: its own status, never 0.
  z->wynik = {true, 3, true, ""};
  z->braki = {"Formularza PIT-38 nie udało się otworzyć, więc nie został wydrukowany."};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfNiepelny);
  // A filed return printed with other figures than it was filed with goes before the schema's
  // verdict and the partial print; a return barred from filing goes before it.
  z->wyslaneInne = {"PIT-38: Potwierdzenie dotyczy dokumentu w postaci, w jakiej go podpisano i wysłano."};
  z->ocena.niezgodne = {"PIT-38: Struktura pliku XML nie jest prawidłowa."};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfInnyNizWyslany);
  // A value the reading dropped goes before them (what they judge is the set without it), and
  // after a return barred from filing.
  z->straty = {"PIT-37, pozycja 52 (wiersz 1): pominięto go"};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfOdczytanyZeStrata);
  z->nieDoZlozenia = {"PIT-37 podatnika: art. 6 ust. 8."};
  EXPECT_EQ(DrukujDoPDF(Stan(), p), kPdfNieDoZlozenia);
  z->nieDoZlozenia.clear();
  z->straty.clear();
  z->wyslaneInne.clear();
  z->ocena = {};
  z->braki.clear();
  // A destination that cannot be used is refused before anything is printed.
  z->wywolania.clear();
  EXPECT_EQ(DrukujDoPDF(Stan(), CzytajWierszPolecen({"-pdf", t / "brak/x.pdf", "a.pit"})), kPdfZlyCel);
  EXPECT_TRUE(z->wywolania.empty());
}

TEST(StanProgramu, ResetDajeStanPoczatkowy) {
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  Stan().formularz.JestFormularz = true;
  ResetujStan();
  EXPECT_TRUE(STAN().POKAZUJ_INFORMACJE());
  EXPECT_FALSE(Stan().formularz.JestFormularz);
  EXPECT_EQ(Stan().RokKsiegowy, 2025);
  EXPECT_EQ(Stan().NazwaProgramu, "Yearender 2025");
  EXPECT_EQ(Stan().WersjaAplikacji, "2026.7.3.5286");
  ASSERT_NE(Stan().Opcje, nullptr);
  EXPECT_FALSE(Stan().zestawOtwarty());
  // The stand-in controller closes nothing and says so for what it cannot do.
  EXPECT_TRUE(Stan().Serializator->zamknij());
  EXPECT_EQ(Stan().Serializator->plik(), "Zestawienie roczne 2025");
}
