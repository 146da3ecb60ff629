// The couple's PIT-37 with one child, its file's last sections moved or followed by values no
// section holds, as anything that writes a set file can write it. Opened in the program's window,
// printed unattended and saved, the set keeps its child (and its correction mark) wherever the
// section stands, and the opening, the print and the notice name what stood out of its place or was
// not taken; a second copy of the children's section refuses the set with its reason.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

Wartosc T(const char* t) { return Wartosc(std::string(t)); }

// The set's PIT-37 (the couple's joint return).
const FormularzDane* Pit37(const FormularzZestawienie& z) {
  for (const auto& fd : z.aFormularzDane)
    if (fd->cFormularz == "PIT37") return fd.get();
  return nullptr;
}

TEST(SekcjePlikuProgramu, SekcjaPozaMiejscemOdczytanaINazwana) {
  auto zrodlo = vivevodo::PlikZestawu::czytaj(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit");
  ASSERT_TRUE(zrodlo);
  const Tablica& przyklad = *zrodlo->zawartosc;
  // The sample ends "@ Dzieci", 1, the child's row, "@ DzieciUZ", the summary.
  const auto dzieci = std::find(przyklad.begin(), przyklad.end(), T("@ Dzieci"));
  ASSERT_EQ(przyklad.end() - dzieci, 5);
  const Tablica przed(przyklad.begin(), dzieci);
  const Wartosc wiersz = dzieci[2], podsumowanie = dzieci[4];
  const Wartosc ograniczenia = Wartosc(vivevodo::PlikZestawu::koduj(Wartosc::tablica({Wartosc::tablica(
      {Wartosc(1), T("PIT37"), Wartosc(), Wartosc(), Wartosc::tablica({Wartosc(141), Wartosc(1), T("1.00")})})})));

  struct Przypadek {
    const char* opis;
    Tablica koniec;
    std::string nazwane;  // what the opening, and the print, say; "" where
                          // nothing is to be said
    bool korekta = false;
    bool odmowa = false;
    int kod = 0;  // the unattended print's: 12 where the reading dropped a value
  };
  const Przypadek przypadki[] = {
      {"podsumowanie przed sekcją dzieci",
       {T("@ DzieciUZ"), podsumowanie, T("@ Dzieci"), Wartosc(1), wiersz},
       "sekcja „@ Dzieci” stoi w pliku po sekcji „@ DzieciUZ”, choć zapisuje "
       "się ją przed nią; odczytano obie tam, "
       "gdzie stoją"},
      {"podsumowanie przed wierszem dziecka",
       {T("@ Dzieci"), Wartosc(1), T("@ DzieciUZ"), podsumowanie, wiersz},
       "sekcja „@ Dzieci”, wiersz 1: zapisany poza sekcją (po sekcji „@ "
       "DzieciUZ”); wczytano go jako dziecko Zofia"},
      {"korekta przed podsumowaniem",
       {T("@ Dzieci"), Wartosc(1), wiersz, T("@ Korekta"), T("@ DzieciUZ"), podsumowanie},
       "sekcja „@ DzieciUZ” stoi w pliku po sekcji „@ Korekta”",
       true},
      {"korekta bez podsumowania",
       {T("@ Dzieci"), Wartosc(1), wiersz, T("@ Korekta")},
       "w pliku brak sekcji „@ DzieciUZ” (podsumowania ulgi na dzieci); plik mógł zostać ucięty",
       true},
      {"wartości po wierszu bez podsumowania",
       {T("@ Dzieci"), Wartosc(1), wiersz, T("obce"), Wartosc(7)},
       "po ostatniej sekcji pliku zapisano 2 wartości, których program nie "
       "zna; pominięto je i zapis zestawienia ich "
       "nie zachowa (tekst „obce”; liczba „7”)",
       false, false, 12},
      {"wartość między sekcjami",
       {T("@ Dzieci"), Wartosc(1), wiersz, Wartosc(true), T("@ DzieciUZ"), podsumowanie},
       "po sekcji „@ Dzieci” zapisano 1 wartość, której program nie zna",
       false, false, 12},
      {"ograniczenia po wierszu bez podsumowania",
       {T("@ Dzieci"), Wartosc(1), wiersz, T("@ Ograniczenia"), ograniczenia},
       "sekcja „@ Ograniczenia”: zapisane ograniczenia kwot różnią się od "
       "obliczonych (PIT-37 poz. 141: plik "
       "ogranicza kwotę do 1,00"},
      {"sekcja dzieci dwukrotnie",
       {T("@ Dzieci"), Wartosc(1), wiersz, T("@ DzieciUZ"), podsumowanie, T("@ Dzieci"), Wartosc(0)},
       "sekcja „@ Dzieci” jest zapisana w pliku dwukrotnie i nie wiadomo, "
       "która zawiera dane zestawienia",
       false,
       true},
  };
  TymczasowyKatalog katalog;
  // One case's failure leaves the others to be tried.
  const auto sprawdz = [&](const Przypadek& p) {
    const fs::path plik = katalog.sciezka / p.opis / "zestaw.pit";
    fs::create_directories(plik.parent_path());
    auto zawartosc = std::make_shared<Tablica>(przed);
    zawartosc->insert(zawartosc->end(), p.koniec.begin(), p.koniec.end());
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zrodlo->opis, zawartosc));

    // The unattended print: its status and what it says on the error stream.
    std::string wyjscie;
    const fs::path pdf = katalog.sciezka / p.opis / "zestaw.pdf";
    const int kod =
        test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), (katalog.sciezka / p.opis).string(), wyjscie);
    if (p.odmowa) {
      EXPECT_EQ(kod, 2) << wyjscie;
      EXPECT_NE(wyjscie.find(p.nazwane), std::string::npos) << wyjscie;
      EXPECT_FALSE(fs::exists(pdf));
      ProgramWOknie program;
      EXPECT_FALSE(Stan().Serializator->otworz(plik.string()));
      EXPECT_NE(program.Komunikaty().find("Zestawienie nie zostało wczytane: " + p.nazwane), std::string::npos)
          << program.Komunikaty();
      return;
    }
    EXPECT_EQ(kod, p.kod) << wyjscie;
    if (p.nazwane.empty())
      EXPECT_EQ(wyjscie.find("uszkodzone dane"), std::string::npos) << wyjscie;
    else
      EXPECT_NE(wyjscie.find(p.nazwane), std::string::npos) << wyjscie;
    // The child's relief is on the printed return: tax 2 462, 1 112 to refund.
    const std::string tekst = test::TekstPdf(pdf.string(), 1, 99);
    EXPECT_NE(tekst.find("Zofia"), std::string::npos);

    {
      ProgramWOknie program;
      ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
      const FormularzZestawienie& z = *program.ser().zestawienie();
      if (p.nazwane.empty())
        EXPECT_EQ(program.Komunikaty().find("uszkodzone dane"), std::string::npos) << program.Komunikaty();
      else
        EXPECT_NE(program.Komunikaty().find(p.nazwane), std::string::npos) << program.Komunikaty();
      ASSERT_EQ(z.aDzieci.size(), 1u);
      EXPECT_EQ(z.aDzieci[0].imie, "Zofia");
      EXPECT_EQ(z.lZKorekty, p.korekta);
      const FormularzDane* pit37 = Pit37(z);
      ASSERT_TRUE(pit37);
      EXPECT_EQ(pit37->W(137), Liczba::z("556.02"));
      EXPECT_EQ(pit37->W(141), Liczba(2462));
      EXPECT_EQ(pit37->W(143), Liczba(1112));
      ASSERT_TRUE(Stan().Serializator->zapisz());
    }
    // The save writes the sections in their order, the child and the mark kept, nothing else.
    const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(zapisany);
    const Tablica& t = *zapisany->zawartosc;
    const auto d = std::find(t.begin(), t.end(), T("@ Dzieci"));
    ASSERT_NE(d, t.end());
    Tablica koniec(d, t.end());
    ASSERT_GE(koniec.size(), 5u);
    EXPECT_EQ(koniec[1], Wartosc(1));
    auto odczytany = vivevodo::PlikZestawu::dekoduj(koniec[2].jakoTekst());
    ASSERT_TRUE(odczytany && odczytany->jestTablica());
    EXPECT_EQ(odczytany->elementy()[0], T("Zofia"));
    EXPECT_EQ(koniec[3], T("@ DzieciUZ"));
    EXPECT_EQ(koniec.size(), p.korekta ? 6u : 5u);
    if (p.korekta) {
      EXPECT_EQ(koniec.back(), T("@ Korekta"));
    }
    // Opened again, the saved set has nothing more to say of its sections.
    ProgramWOknie program;
    ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
    EXPECT_EQ(program.Komunikaty().find("uszkodzone dane"), std::string::npos) << program.Komunikaty();
    EXPECT_EQ(program.ser().zestawienie()->aDzieci.size(), 1u);
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    sprawdz(p);
  }
}

}  // namespace
}  // namespace qv
