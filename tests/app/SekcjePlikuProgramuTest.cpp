// The couple's PIT-37 with one child, its file's last sections moved or followed by values no
// section holds, as anything that writes a set file can write it. Opened in the program's window,
// printed unattended and saved, the set keeps its child (and its correction mark) wherever the
// section stands, and the opening, the print and the notice name what stood out of its place or was
// not taken; a second copy of the children's section refuses the set with its reason.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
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
#include "platform/core/Pliki.h"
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
       "dane dzieci (przycisk „Dzieci”), dziecko 1: zapisane poza sekcją „@ Dzieci” (po sekcji „@ "
       "DzieciUZ”); wczytano je jako dziecko Zofia"},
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


// The two damages a filed set most often meets at a section's head, as the user meets them: the
// window's opening, the unattended print, a save and the file read back. A number right after
// "E-Deklaracje" of a confirmed PIT-38 costs neither its sending record nor its receipt: the
// opening names the number and the copy it keeps, the return keeps its reference number, the
// print carries the receipt and ends with the status of a set read with loss (the number was
// dropped), and the save writes the record once and the damaged file beside it as it was read.
// "@ Dzieci" without its count keeps the couple's child: the relief on the return (141 = 2 462),
// status 0 (nothing the file holds is lost), the save writes the count again.
TEST(SekcjePlikuProgramu, LiczbaPoEDeklaracjachIDzieciBezLiczby) {
  TymczasowyKatalog katalog;
  struct Przypadek {
    const char* opis;
    std::string zrodlo;
    std::function<void(Tablica&)> zmien;
    std::string nazwane;
    int kod;
    std::string wDruku;  // a text the printout carries
  };
  const auto po = [](Tablica& t, const char* znacznik) {
    return std::find(t.begin(), t.end(), T(znacznik)) + 1;
  };
  const Przypadek przypadki[] = {
      {"liczba po E-Deklaracje", std::string(QV_KATALOG_DANYCH) + "/wysylka/pit38-potwierdzona-zaufanym-upo.pit",
       [&](Tablica& t) { t.insert(po(t, "E-Deklaracje"), Wartosc(2)); },
       "po sekcji „E-Deklaracje” zapisano 1 wartość, której program nie zna; pominięto je i zapis zestawienia ich nie "
       "zachowa (liczba „2”)",
       12, "Urzędowe Poświadczenie Odbioru"},
      {"dzieci bez liczby", std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit",
       [&](Tablica& t) { t.erase(po(t, "@ Dzieci")); },
       "sekcja „@ Dzieci”: brak liczby dzieci; wczytano wiersze dzieci zapisane w pliku", 0, "Zofia"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto zrodlo = vivevodo::PlikZestawu::czytaj(p.zrodlo);
    ASSERT_TRUE(zrodlo);
    const Tablica przed = *zrodlo->zawartosc;
    Tablica uszkodzona = przed;
    p.zmien(uszkodzona);
    const fs::path folder = katalog.sciezka / p.opis, plik = folder / "zestaw.pit", kopia = folder / "zestaw.uszkodzony.pit";
    fs::create_directories(folder);
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zrodlo->opis, std::make_shared<Tablica>(uszkodzona)));
    const std::optional<std::string> bajty = CzytajPlik(plik, 1 << 24);

    std::string wyjscie;
    const fs::path pdf = folder / "zestaw.pdf";
    EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), folder.string(), wyjscie), p.kod)
        << wyjscie;
    EXPECT_NE(wyjscie.find(p.nazwane), std::string::npos) << wyjscie;
    EXPECT_EQ(wyjscie.find("zestaw odczytany ze stratą") != std::string::npos, p.kod == 12) << wyjscie;
    EXPECT_NE(test::TekstPdf(pdf.string(), 1, 99).find(p.wDruku), std::string::npos);
    EXPECT_FALSE(fs::exists(kopia)) << "the print writes nothing but its PDF";

    {
      ProgramWOknie program;
      ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
      const std::string slowa = program.Komunikaty();
      EXPECT_NE(slowa.find(p.nazwane), std::string::npos) << slowa;
      EXPECT_NE(slowa.find("plik zostanie zachowany w postaci, w jakiej go odczytano, jako " + kopia.string()),
                std::string::npos)
          << slowa;
      const FormularzZestawienie& z = *program.ser().zestawienie();
      if (p.kod == 12) {
        ASSERT_EQ(z.aEDeklaracje.size(), 1u);
        for (const auto& fd : z.aFormularzDane)
          if (fd->cFormularz == "PIT38") {
            EXPECT_EQ(fd->NumerReferencyjnyWFormularzu(), "0fff6a1456f3c76a914e359269c2bfda");
          }
      } else {
        ASSERT_EQ(z.aDzieci.size(), 1u);
        EXPECT_EQ(Pit37(z)->W(141), Liczba(2462));
      }
      ASSERT_TRUE(Stan().Serializator->zapisz());
      EXPECT_NE(program.Komunikaty().find("zachowano jako " + kopia.string()), std::string::npos);
    }
    // The kept original is the damaged file byte for byte; the save is the file without the damage.
    EXPECT_TRUE(CzytajPlik(kopia, 1 << 24) == bajty);
    auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(zapisany);
    const Tablica& t = *zapisany->zawartosc;
    const auto od = std::find(t.begin(), t.end(), T("E-Deklaracje"));
    EXPECT_TRUE(Tablica(od, t.end()) == Tablica(std::find(przed.begin(), przed.end(), T("E-Deklaracje")), przed.end()));
    ProgramWOknie program;
    ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
    EXPECT_EQ(program.Komunikaty().find("uszkodzone dane"), std::string::npos) << program.Komunikaty();
  }
}

// "@ Dzieci" without its count right before "@ DzieciUZ" of a set without children: the summary
// that follows is no child (it is an array of arrays, a row begins with the child's first name).
// The couple's return is without the relief (141 = 3 574), the print ends 0 (the file held no
// child to lose), and the save writes the count again; the set saved and saved again is the same.
TEST(SekcjePlikuProgramu, DzieciBezLiczbyPrzedPodsumowaniemBezDzieckaZmyslonego) {
  TymczasowyKatalog katalog;
  auto zrodlo = vivevodo::PlikZestawu::czytaj(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit");
  ASSERT_TRUE(zrodlo);
  Tablica t = *zrodlo->zawartosc;
  const auto d = std::find(t.begin(), t.end(), T("@ Dzieci"));
  ASSERT_EQ(t.end() - d, 5);
  t.erase(d + 1, d + 3);  // the count and the child's row
  const fs::path plik = katalog.sciezka / "zestaw.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zrodlo->opis, std::make_shared<Tablica>(t)));
  const std::string nazwane = "sekcja „@ Dzieci”: brak liczby dzieci; wczytano wiersze dzieci zapisane w pliku";

  std::string wyjscie;
  const fs::path pdf = katalog.sciezka / "zestaw.pdf";
  EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf.string(), plik.string(), katalog.sciezka.string(), wyjscie), 0)
      << wyjscie;
  EXPECT_NE(wyjscie.find(nazwane), std::string::npos) << wyjscie;

  const auto poFormularzach = [](const fs::path& f) {
    auto z = vivevodo::PlikZestawu::czytaj(f);
    EXPECT_TRUE(z);
    if (!z) return Tablica();
    const Tablica& w = *z->zawartosc;
    return Tablica(std::find(w.begin(), w.end(), T("E-Deklaracje")), w.end());
  };
  Tablica pierwszy;
  for (int zapis = 0; zapis < 2; ++zapis) {
    SCOPED_TRACE(zapis);
    ProgramWOknie program;
    ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
    if (zapis == 0) {
      EXPECT_NE(program.Komunikaty().find(nazwane), std::string::npos) << program.Komunikaty();
    }
    const FormularzZestawienie& z = *program.ser().zestawienie();
    EXPECT_TRUE(z.aDzieci.empty());
    ASSERT_TRUE(Pit37(z));
    EXPECT_EQ(Pit37(z)->W(141), Liczba(3574));
    program.ser().Zmieniono();
    ASSERT_TRUE(Stan().Serializator->zapisz()) << program.Komunikaty();
    const Tablica po = poFormularzach(plik);
    const auto dz = std::find(po.begin(), po.end(), T("@ Dzieci"));
    ASSERT_NE(dz, po.end());
    EXPECT_EQ(*(dz + 1), Wartosc(0));
    EXPECT_EQ(*(dz + 2), T("@ DzieciUZ"));
    if (zapis == 0) {
      pierwszy = po;
    } else {
      EXPECT_TRUE(po == pierwszy);
    }
  }
}

// A save that would write fewer children than the file it replaces holds (another set's file,
// saved over with "Zapisz jako") asks first, naming the child; "Nie" leaves the file as it was,
// and a save nobody is asked about is refused. A child the user removes from the set opened is
// the user's own act: its save asks nothing.
TEST(SekcjePlikuProgramu, ZapisZMniejszaLiczbaDzieciPytaNajpierw) {
  TymczasowyKatalog katalog;
  const fs::path plik = katalog.sciezka / "zestaw.pit", inny = katalog.sciezka / "inny.pit";
  fs::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  fs::copy_file(std::string(QV_PRZYKLADY) + "/pit37-jedna-osoba.pit", inny);
  const std::optional<std::string> bajty = CzytajPlik(plik, 1 << 24);
  ProgramWOknie program;
  ASSERT_TRUE(Stan().Serializator->otworz(inny.string()));
  ASSERT_TRUE(program.ser().zestawienie()->aDzieci.empty());
  EXPECT_FALSE(program.ser().Zapisz(plik.string(), true));
  EXPECT_TRUE(CzytajPlik(plik, 1 << 24) == bajty);
  program.komunikaty->wyczysc();
  program.komunikaty->odpowiadaj(false);
  EXPECT_FALSE(program.ser().Zapisz(plik.string()));
  ASSERT_EQ(program.komunikaty->wpisy().size(), 1u) << program.Komunikaty();
  EXPECT_NE(program.komunikaty->wpisy()[0].tekst.find("zapis usunie z niego:\r\n- dzieci: w pliku 1, w zapisie 0 (brak: "
                                                      "dziecko Zofia"),
            std::string::npos)
      << program.Komunikaty();
  EXPECT_TRUE(CzytajPlik(plik, 1 << 24) == bajty);
  program.komunikaty->odpowiadaj(true);
  EXPECT_TRUE(program.ser().Zapisz(plik.string()));
  auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
  ASSERT_TRUE(zapisany);
  EXPECT_EQ(*(std::find(zapisany->zawartosc->begin(), zapisany->zawartosc->end(), T("@ Dzieci")) + 1), Wartosc(0));

  ASSERT_TRUE(program.ser().Zamknij());
  fs::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
  program.ser().zestawienie()->aDzieci.clear();
  program.ser().Zmieniono();
  program.komunikaty->wyczysc();
  EXPECT_TRUE(program.ser().Zapisz(std::nullopt, true)) << program.Komunikaty();
}

}  // namespace
}  // namespace qv
