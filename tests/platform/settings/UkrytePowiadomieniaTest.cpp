// The hidden notices kept in the registry stand-in: hidden in one run, hidden in the next; a
// store that cannot be read or written never keeps a notice from the user.
#include "platform/settings/UkrytePowiadomienia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/BladWykonania.h"
#include "platform/settings/Rejestr.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

namespace {

constexpr const char* kWazny = "Wyłączono sprawdzanie poprawności schematu w Administracja\\Ustawienia\\Opcje -> "
                               "Administracja\\Ogólne\\Sprawdzaj poprawność dokumentów XML";

// One run of the program: its boxes and the store it installs at start-up.
struct Uruchomienie {
  std::shared_ptr<KomunikatyNagrywane> nagrane = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<Komunikaty> poprzednie;
  Uruchomienie() {
    poprzednie = UstawKomunikaty(nagrane);
    PokazujUkrytePowiadomienia();
    ZainstalujUkrytePowiadomienia("Yearender 2025");
  }
  ~Uruchomienie() {
    UstawPamiecUkrytychPowiadomien(nullptr);
    PokazujUkrytePowiadomienia();
    UstawKomunikaty(poprzednie);
  }
  std::vector<std::string> pokazane() const {
    std::vector<std::string> t;
    for (const auto& w : nagrane->wpisy()) t.push_back(w.tekst);
    return t;
  }
};

TEST(UkrytePowiadomienia, UkryteRazZostajeUkryteWKolejnychUruchomieniach) {
  TymczasowyKatalog t;
  UstawPlikRejestru({});
  {
    Uruchomienie pierwsze;
    pierwsze.nagrane->ukrywaj(true);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(kWazny);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura pliku XML jest prawidłowa");  // not hidden
  }
  // Kept where the program keeps its registry values, under its own key.
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, KluczUkrytychPowiadomien("Yearender 2025"),
                          UkrytePowiadomieniaRejestru::NazwaWartosci(kWazny)),
            kWazny);
  {
    Uruchomienie drugie;
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(kWazny);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura pliku XML jest prawidłowa");
    drugie.nagrane->ukrywaj(true);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura pliku XML jest prawidłowa");
    EXPECT_EQ(drugie.pokazane(), (std::vector<std::string>{"Struktura pliku XML jest prawidłowa",
                                                           "Struktura pliku XML jest prawidłowa"}));
  }
  {
    Uruchomienie trzecie;
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(kWazny);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura pliku XML jest prawidłowa");
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Struktura pliku XML jest prawidłowa ");  // another text
    EXPECT_EQ(trzecie.pokazane(), std::vector<std::string>{"Struktura pliku XML jest prawidłowa "});
  }
}

TEST(UkrytePowiadomienia, WartoscOInnejTresciNieUkrywa) {
  TymczasowyKatalog t;
  UstawPlikRejestru({});
  // A value under the text's name that holds another text (edited by hand, or another text
  // of the same digest) hides nothing.
  SETREGISTRY(HKEY_CURRENT_USER, KluczUkrytychPowiadomien("Yearender 2025"), UkrytePowiadomieniaRejestru::NazwaWartosci(kWazny),
              "inny tekst");
  Uruchomienie u;
  POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(kWazny);
  EXPECT_EQ(u.pokazane(), std::vector<std::string>{kWazny});
  EXPECT_EQ(UkrytePowiadomieniaRejestru::NazwaWartosci("abc"), "he71fa2190541574b");
}

TEST(UkrytePowiadomienia, UszkodzonyLubNiezapisywalnyMagazynNieZatrzymujePowiadomienia) {
  TymczasowyKatalog t;
  struct Przypadek {
    const char* opis;
    std::function<std::filesystem::path()> przygotuj;
  };
  const Przypadek przypadki[] = {
      {"plik rejestru jest katalogiem",
       [&] {
         std::filesystem::create_directories(std::filesystem::path(t / "katalog") / "rejestr.ini");
         return std::filesystem::path(t / "katalog") / "rejestr.ini";
       }},
      {"katalog rejestru jest plikiem",
       [&] {
         std::ofstream(t / "plik") << "x";
         return std::filesystem::path(t / "plik") / "rejestr.ini";
       }},
      {"plik rejestru z bzdurami",
       [&] {
         std::ofstream(t / "bzdury.ini", std::ios::binary) << std::string("\0\xff[[[=\n=\n[HKEY", 14);
         return std::filesystem::path(t / "bzdury.ini");
       }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    UstawPlikRejestru(p.przygotuj());
    {
      Uruchomienie u;
      u.nagrane->ukrywaj(true);
      POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(kWazny);
      POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(kWazny);  // hidden for this run all the same
      POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inny komunikat");
      EXPECT_EQ(u.pokazane(), (std::vector<std::string>{kWazny, "Inny komunikat"}));
    }
  }
  // An unwritable store says so to its caller; the message boxes only trace it.
  UstawPlikRejestru(std::filesystem::path(t / "plik") / "rejestr.ini");
  UkrytePowiadomieniaRejestru r(HKEY_CURRENT_USER, "K");
  EXPECT_THROW(r.ukryj(kWazny), BladWykonania);
  EXPECT_FALSE(r.czyUkryte(kWazny));
  UstawPlikRejestru({});
}

}  // namespace
