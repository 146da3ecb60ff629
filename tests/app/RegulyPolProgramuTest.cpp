// A set file whose amounts another program wrote against the rule of the form's own fields:
// a minus where the page takes none (PIT-37's costs, its advance), and an amount written with
// leading zeros. Printed unattended, opened in the program's window and saved, the set holds
// what the page would: the minus refused and named, its entry empty and computed without it;
// the zeros no digits of the amount, which reads as the same amount typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "ProgramWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Start.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/pomocnicze/WpisZawartosci.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::Wpis;

const FormularzDane& Pit37(const FormularzZestawienie& z) { return *z.ZnajdzFormularz(1, std::string("PIT37")); }

// The sample `przyklad` written to `plik` with its entries `wpisy` holding the texts given, as
// another program wrote them.
struct WpisPliku {
  const char* kod;
  int pozycja;
  const char* tekst;
};
void ZapiszPrzyklad(const std::string& przyklad, std::initializer_list<WpisPliku> wpisy, const fs::path& plik) {
  auto zrodlo = vivevodo::PlikZestawu::czytaj(std::string(QV_PRZYKLADY) + "/" + przyklad);
  ASSERT_TRUE(zrodlo);
  auto zawartosc = std::make_shared<Tablica>(*zrodlo->zawartosc);
  for (const WpisPliku& w : wpisy) (*zawartosc)[Wpis(*zawartosc, w.kod, w.pozycja, 1)] = Wartosc(std::string(w.tekst));
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zrodlo->opis, zawartosc));
}

TEST(RegulyPolProgramu, MinusBezZnakuOdrzuconyZeraWiodaceNie) {
  TymczasowyKatalog katalog;
  const fs::path plik = katalog.sciezka / "zestaw.pit";
  ASSERT_NO_FATAL_FAILURE(ZapiszPrzyklad("pit37-jedna-osoba.pit",
                                         {{"PIT37", 52, "000000000096000.00"},  // 15 whole digits as written
                                          {"PIT37", 53, "-3000.00"},
                                          {"PIT37", 56, "-6105.00"}},
                                         plik));
  const std::string koszty = "PIT-37, pozycja 53 (wiersz 1): \u201e-3000.00\u201d nie mieści się w polu: kwota nie może "
                             "być ujemna; pole pozostawiono puste";
  // The advance is a whole number of złoty: its field says "liczba", as its keyboard does.
  const std::string zaliczka = "PIT-37, pozycja 56 (wiersz 1): \u201e-6105.00\u201d nie mieści się w polu: liczba nie "
                               "może być ujemna; pole pozostawiono puste";

  // The unattended print names both on its error stream, and prints the return without them:
  // the income is the whole revenue.
  std::string wyjscie;
  const fs::path pdf = katalog.sciezka / "zestaw.pdf";
  // A value refused is a value of the file the PDF lacks: a script reading the status is told.
  EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), katalog.sciezka.string(), wyjscie),
            kPdfOdczytanyZeStrata)
      << wyjscie;
  EXPECT_NE(wyjscie.find("zestaw odczytany ze stratą: " + koszty), std::string::npos) << wyjscie;
  EXPECT_NE(wyjscie.find("zestaw odczytany ze stratą: " + zaliczka), std::string::npos) << wyjscie;
  EXPECT_EQ(wyjscie.find("pozycja 52"), std::string::npos) << wyjscie;
  const std::string wydruk = test::TekstPdf(pdf.string(), 1, 99);
  EXPECT_EQ(wydruk.find("-3 000"), std::string::npos) << wydruk;
  EXPECT_EQ(wydruk.find("99 000"), std::string::npos) << wydruk;  // 96 000 less a cost of -3 000

  {
    ProgramWOknie program;
    ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
    EXPECT_NE(program.Komunikaty().find(koszty), std::string::npos) << program.Komunikaty();
    EXPECT_NE(program.Komunikaty().find(zaliczka), std::string::npos) << program.Komunikaty();
    EXPECT_EQ(program.Komunikaty().find("pozycja 52"), std::string::npos) << program.Komunikaty();
    const FormularzDane& pit37 = Pit37(*program.ser().zestawienie());
    EXPECT_EQ(pit37.W(52), Liczba(96000));
    EXPECT_EQ(pit37.Pole(53), "");
    EXPECT_EQ(pit37.Pole(56), "");
    EXPECT_EQ(pit37.W(87), Liczba(96000));
    EXPECT_TRUE(pit37.W(88).zero());
    ASSERT_TRUE(Stan().Serializator->zapisz());
  }
  // Saved and read back: nothing of the minus is left, and nothing more is said.
  const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
  ASSERT_TRUE(zapisany);
  EXPECT_EQ((*zapisany->zawartosc)[Wpis(*zapisany->zawartosc, "PIT37", 53, 1)], Wartosc(std::string()));
  EXPECT_EQ((*zapisany->zawartosc)[Wpis(*zapisany->zawartosc, "PIT37", 56, 1)], Wartosc(std::string()));
  ProgramWOknie program;
  ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
  EXPECT_EQ(program.Komunikaty().find("uszkodzone dane"), std::string::npos) << program.Komunikaty();
  EXPECT_EQ(Pit37(*program.ser().zestawienie()).W(52), Liczba(96000));
  EXPECT_EQ(Pit37(*program.ser().zestawienie()).W(87), Liczba(96000));
}

// The same rule on an attachment: the couple's PIT/O with an IKZE payment (position 31, the
// taxpayer's) of "-500.00", which its page takes no minus into, is refused and named by the
// unattended print and at opening; the PIT/O is printed and computed without it, and the saved
// set holds it empty, opened again without a word.
TEST(RegulyPolProgramu, MinusIkzeNaPitOOdrzucony) {
  TymczasowyKatalog katalog;
  const fs::path plik = katalog.sciezka / "zestaw.pit";
  ASSERT_NO_FATAL_FAILURE(ZapiszPrzyklad("pit37-malzonkowie.pit", {{"PITO", 31, "-500.00"}}, plik));
  const std::string ikze = "PIT/O załącznik nr 1 do PIT-37, pozycja 31: \u201e-500.00\u201d nie mieści się w polu: "
                           "kwota nie może być ujemna; pole pozostawiono puste";

  std::string wyjscie;
  const fs::path pdf = katalog.sciezka / "zestaw.pdf";
  test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), katalog.sciezka.string(), wyjscie);
  EXPECT_NE(wyjscie.find(ikze), std::string::npos) << wyjscie;
  const std::string wydruk = test::TekstPdf(pdf.string(), 1, 99);
  ASSERT_FALSE(wydruk.empty());
  EXPECT_EQ(wydruk.find("-500"), std::string::npos) << wydruk;

  {
    ProgramWOknie program;
    ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
    EXPECT_NE(program.Komunikaty().find(ikze), std::string::npos) << program.Komunikaty();
    const FormularzDane* pito = program.ser().zestawienie()->ZnajdzFormularz(1, std::string("PITO"));
    ASSERT_NE(pito, nullptr);
    EXPECT_EQ(pito->Pole(31), "");
    EXPECT_TRUE(pito->W(31).zero());
    ASSERT_TRUE(Stan().Serializator->zapisz());
  }
  const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
  ASSERT_TRUE(zapisany);
  EXPECT_EQ((*zapisany->zawartosc)[Wpis(*zapisany->zawartosc, "PITO", 31, 1)], Wartosc(std::string()));
  ProgramWOknie program;
  ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
  EXPECT_EQ(program.Komunikaty().find("pozycja 31"), std::string::npos) << program.Komunikaty();
}

}  // namespace
}  // namespace qv
