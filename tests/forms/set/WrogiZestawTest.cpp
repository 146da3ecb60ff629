// Set files as a damaged disk or an attacker leaves them, read by the program's own forms: a
// damaged entry is reported when the set opens (which form or section, which place, what
// text) and the set opens without it; what could not be opened without losing data is
// refused with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"
#include "tests/forms/set/ZestawProgramuTest.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WpisZawartosci.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Przyklad(const std::string& plik) { return (fs::path(QV_KATALOG_PRZYKLADOW) / plik).string(); }

using test::Wpis;

// The notice's lines as the tests read them: "\r\n" as "\n".
std::string JedenWierszLF(std::string t) {
  for (std::size_t i; (i = t.find("\r\n")) != std::string::npos;) t.replace(i, 2, "\n");
  return t;
}

std::size_t Znacznik(const Tablica& t, const std::string& znacznik) {
  for (std::size_t i = 152; i < t.size(); ++i)
    if (t[i].jestTekst() && t[i].tekst() == znacznik) return i;
  ADD_FAILURE() << "brak " << znacznik;
  return 0;
}

// The records of `kod` in a content, each as written: its five head values and its triples,
// without the closing 0.
std::vector<Tablica> Rekordy(const Tablica& t, const std::string& kod) {
  std::vector<Tablica> wynik;
  std::size_t i = 152;
  while (i + 5 <= t.size() && !(t[i].jestTekst() && t[i].tekst() == "Koniec FD")) {
    const std::size_t poczatek = i;
    for (i += 5; i < t.size() && !(t[i].jestLiczba() && t[i].liczba().zero()); i += 3) {
    }
    if (t[poczatek + 1] == Wartosc(kod))
      wynik.emplace_back(t.begin() + static_cast<long>(poczatek), t.begin() + static_cast<long>(std::min(i, t.size())));
    ++i;
  }
  return wynik;
}

class WrogiZestaw : public test::ZestawProgramuTest {
 protected:

  struct Otwarcie {
    bool otwarty = false;
    std::string komunikaty;  // every message, one after another
    std::shared_ptr<FormularzZestawienie> z;
  };
  // The sample with `zmien` applied to its content, written and opened as the program opens
  // a file.
  Otwarcie Otworz(const std::string& przyklad, const std::function<void(Tablica&)>& zmien) {
    auto s = vivevodo::PlikZestawu::czytaj(fs::path(przyklad).is_absolute() ? przyklad : Przyklad(przyklad));
    EXPECT_TRUE(s);
    if (!s) return {};
    Tablica t = *s->zawartosc;
    zmien(t);
    const std::string plik = katalog / "zestaw.pit";
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s->opis, std::make_shared<Tablica>(t)));
    return OtworzPlik(plik);
  }
  // The file opened as the program opens it, with every message it gave.
  Otwarcie OtworzPlik(const std::string& plik) {
    komunikaty->wyczysc();
    Otwarcie o;
    {
      Serializator ser;
      o.otwarty = ser.Otworz(plik);
      o.z = ser.zestawieniePtr();
      ser.UstawZestawienie(nullptr);
    }
    for (const auto& w : komunikaty->wpisy()) o.komunikaty += w.tekst + "\n";
    return o;
  }

  // The set as read, saved as the window saves it (the document controller's save) and opened
  // again; `zapisana` gets the saved content.
  Otwarcie ZapiszIOtworz(const Otwarcie& o, Tablica* zapisana = nullptr) {
    const std::string plik = katalog / "zapisany.pit";
    // A new file each time: a save over another set's file holding what this one does not
    // (its children, its sending records) is refused when nobody is asked.
    fs::remove(plik);
    {
      Serializator ser;
      ser.UstawZestawienie(o.z);
      EXPECT_TRUE(ser.Zapisz(plik, true));
      ser.UstawZestawienie(nullptr);
    }
    if (auto s = vivevodo::PlikZestawu::czytaj(plik); s && zapisana) *zapisana = *s->zawartosc;
    return OtworzPlik(plik);
  }

  TymczasowyKatalog katalog;
};

// No text of a whole set is taken for a damaged amount: names, addresses, postal codes and
// account numbers stay as they are, whatever the calculations read.
TEST_F(WrogiZestaw, PrzykladyOtwierajaSieBezUwag) {
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    SCOPED_TRACE(plik.path());
    const Otwarcie o = Otworz(plik.path().filename().string(), [](Tablica&) {});
    EXPECT_TRUE(o.otwarty);
    EXPECT_EQ(o.komunikaty, "");
  }
}

// An amount the file holds in another form than its own is not read in part ("12,50" as 12),
// nor one the field could not hold taken as it is (23 digits, "12.345" in a field of 2
// decimals): each is checked against its form's own field as the set is read, whether or not
// a calculation reads it (PIT-2K's loan amounts only print). The entry stays empty, the user
// hears which one it was, and the set opens.
TEST_F(WrogiZestaw, UszkodzonaKwotaZglaszanaIPusta) {
  const std::string zKropka = "nie jest kwotą zapisaną z kropką dziesiętną";
  struct Przypadek {
    const char* przyklad;
    const char* kod;
    const char* nazwa;  // as the report names the form and the entry
    int pozycja;
    std::string tekst;
    std::string powod;
    int inna;  // an entry of the same form that reads as written
    const char* innaTekst;
  };
  const char* pit37 = "pit37-jedna-osoba.pit";
  const char* pit2k = "pit37-ulga-odsetkowa.pit";
  const Przypadek przypadki[] = {
      {pit37, "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "12,50", "\u201e12,50\u201d " + zKropka, 56, "6105.00"},
      {pit37, "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "1 000.00", "\u201e1 000.00\u201d " + zKropka, 56, "6105.00"},
      {pit37, "PIT37", "PIT-37, pozycja 53 (wiersz 1)", 53, "1e308", "\u201e1e308\u201d " + zKropka, 56, "6105.00"},
      {pit37, "PIT37", "PIT-37, pozycja 56 (wiersz 1)", 56, "NaN", "\u201eNaN\u201d " + zKropka, 52, "96000.00"},
      {pit37, "PIT37", "PIT-37, pozycja 56 (wiersz 1)", 56, "inf", "\u201einf\u201d " + zKropka, 52, "96000.00"},
      {pit37, "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "+96000.00", "\u201e+96000.00\u201d " + zKropka, 56, "6105.00"},
      {pit37, "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "123456789012345678901234567890123456789012345678901234567890",
       "\u201e1234567890123456789012345678901234567890\u2026\u201d " + zKropka, 56, "6105.00"},
      {pit37, "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "12345678901234567890123",
       "\u201e12345678901234567890123\u201d nie mieści się w polu: kwota może mieć najwyżej 14 cyfr przed przecinkiem",
       56, "6105.00"},
      {pit37, "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "12.345",
       "\u201e12.345\u201d ma więcej cyfr po kropce dziesiętnej, niż pole przyjmuje (2)", 56, "6105.00"},
      {pit2k, "PIT2K", "PIT-2K, pozycja 10", 10, "1 000.00", "\u201e1 000.00\u201d " + zKropka, 11, "160000.00"},
      {pit2k, "PIT2K", "PIT-2K, pozycja 11", 11, "1.000,00", "\u201e1.000,00\u201d " + zKropka, 10, "210000.00"},
      {pit2k, "PIT2K", "PIT-2K, pozycja 15", 15, "12,50", "\u201e12,50\u201d " + zKropka, 10, "210000.00"},
      {pit2k, "PIT2K", "PIT-2K, pozycja 10", 10, "-", "\u201e-\u201d " + zKropka, 11, "160000.00"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.kod) + " " + p.tekst);
    const Otwarcie o =
        Otworz(p.przyklad, [&](Tablica& t) { t[Wpis(t, p.kod, p.pozycja, 1)] = Wartosc(std::string(p.tekst)); });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_NE(o.komunikaty.find(std::string(p.nazwa) + ": " + p.powod + "; pole pozostawiono puste"), std::string::npos)
        << o.komunikaty;
    const FormularzDane* fd = o.z->ZnajdzFormularz(p.kod == std::string("PIT2K") ? std::nullopt : std::optional<int>(1), p.kod);
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->Pole(p.pozycja), "");
    // Only that entry: the others read as written.
    EXPECT_EQ(fd->Pole(p.inna), p.innaTekst);
  }
}

// A minus where the page takes none, on every main return: in each sample, the return's first
// amount the user types into that holds no sign, written negative, is refused as the page
// refuses it typed or pasted, named, and not read. The rule is each field's own, found from the
// page that shows it, not a list of positions.
TEST_F(WrogiZestaw, MinusBezZnakuNaKazdymZeznaniu) {
  const std::set<std::string> zeznania = {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39"};
  std::set<std::string> sprawdzone;
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    const std::string przyklad = plik.path().filename().string();
    const Otwarcie czyste = Otworz(przyklad, [](Tablica&) {});
    ASSERT_TRUE(czyste.otwarty) << przyklad;
    std::set<std::string> wPrzykladzie;
    for (const auto& fd : czyste.z->aFormularzDane) {
      // The first record of its code, as the file's entry is found (Wpis).
      if (!wPrzykladzie.insert(fd->cFormularz).second) continue;
      if (!zeznania.contains(fd->cFormularz) || sprawdzone.contains(fd->cFormularz)) continue;
      const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(fd->cFormularz);
      ASSERT_TRUE(m && m->Kwoty) << fd->cFormularz;
      const std::shared_ptr<const RegulyKwot> reguly = m->Kwoty(czyste.z->nSklada());
      int pozycja = 0, sub = 0;
      std::string kwota;
      fd->DlaKazdegoPolaStrony([&](int p, int q, FormularzDanePole& w) {
        const RegulaKwoty* r = reguly->Znajdz(w.nStrona, w.nPole);
        if (pozycja || !r || !r->edytowalne || r->zeZnakiem || !(WartoscLiczbowa(w.cZawartosc) > Liczba())) return;
        pozycja = p, sub = q, kwota = w.cZawartosc;
      });
      if (!pozycja) continue;
      SCOPED_TRACE(przyklad + " " + fd->cFormularz + " " + std::to_string(pozycja));
      const Otwarcie o = Otworz(przyklad, [&](Tablica& t) { t[Wpis(t, fd->cFormularz, pozycja, sub)] = Wartosc("-" + kwota); });
      ASSERT_TRUE(o.otwarty) << o.komunikaty;
      EXPECT_NE(o.komunikaty.find(", pozycja " + std::to_string(pozycja)), std::string::npos) << o.komunikaty;
      EXPECT_NE(o.komunikaty.find(": \u201e-" + kwota + "\u201d nie mieści się w polu: kwota nie może być ujemna; pole "
                                  "pozostawiono puste"),
                std::string::npos)
          << o.komunikaty;
      const FormularzDane* odczytany = o.z->ZnajdzFormularz(fd->nSklada, fd->cFormularz);
      ASSERT_TRUE(odczytany);
      // Empty, or what the return computes there again from its attachments (PIT-36L's
      // revenue from its PIT/B): never the minus.
      EXPECT_TRUE(odczytany->Pole(pozycja, sub).empty() || odczytany->Pole(pozycja, sub) == kwota)
          << odczytany->Pole(pozycja, sub);
      sprawdzone.insert(fd->cFormularz);
    }
  }
  EXPECT_EQ(sprawdzone, zeznania);
}

// A control character inside an amount is not dropped so that the rest reads as another
// amount: the text as written is damage, named with the character, its entry stays empty and
// the return is computed without it; the other entries of the form read as written.
TEST_F(WrogiZestaw, ZnakSterujacyWKwocieZglaszanyIPusty) {
  const std::string nul("\0", 1);
  struct Przypadek {
    const char* przyklad;
    const char* kod;
    const char* nazwa;
    int pozycja;
    std::string tekst, widoczny, kody;
  };
  const Przypadek przypadki[] = {
      {"dsf1-danina.pit", "DSF1", "DSF-1, pozycja 26", 26, "1" + nul + "2500.00", "1\u24002500.00", "U+0000"},
      {"dsf1-danina.pit", "DSF1", "DSF-1, pozycja 26", 26, "12.00" + nul, "12.00\u2400", "U+0000"},
      {"pit37-jedna-osoba.pit", "PIT37", "PIT-37, pozycja 52 (wiersz 1)", 52, "9\x1b" "6000.00\x01", "9\u241b6000.00\u2401",
       "U+001B, U+0001"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.kod) + " " + p.widoczny);
    std::string przed;
    const Otwarcie o = Otworz(p.przyklad, [&](Tablica& t) {
      Wartosc& w = t[Wpis(t, p.kod, p.pozycja, 1)];
      przed = w.jakoTekst();
      w = Wartosc(p.tekst);
    });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_NE(o.komunikaty.find(std::string(p.nazwa) + ": \u201e" + p.widoczny +
                                "\u201d zapisano ze znakami sterującymi (" + p.kody + "); pole pozostawiono puste"),
              std::string::npos)
        << o.komunikaty;
    FormularzDane* fd = o.z->ZnajdzFormularz(1, std::string(p.kod));
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->Pole(p.pozycja), "");
    EXPECT_NE(przed, "");
    // The return computed from the set as read holds no amount made of the damaged text.
    o.z->ObliczWszystko();
    for (int poz = 1; poz <= fd->LiczbaPozycji(); ++poz)
      for (int sub = 1; sub <= fd->PoleLiczbaSub(poz); ++sub)
        EXPECT_NE(fd->Pole(poz, sub), TekstXml(p.tekst)) << poz << "/" << sub;
  }
  // A text field that would lose a character is damage as well; one with a malformed byte is
  // repaired visibly (U+FFFD) and named among the repaired texts, as before.
  const Otwarcie o = Otworz("pit37-jedna-osoba.pit", [](Tablica& t) {
    t[Wpis(t, "PIT37", 52, 1)] = Wartosc(std::string("96000.00\xC5"));
  });
  ASSERT_TRUE(o.otwarty);
  EXPECT_EQ(o.z->ZnajdzFormularz(1, std::string("PIT37"))->Pole(52), "");
  EXPECT_NE(o.komunikaty.find("PIT-37, pozycja 52 (wiersz 1): \u201e96000.00\uFFFD\u201d nie jest kwotą"),
            std::string::npos)
      << o.komunikaty;
}

// Every sample set with a NUL after every content of every form's entry: each one is named as
// damaged (and left empty, the set then computed from what remains).
TEST_F(WrogiZestaw, ZnakSterujacyWKazdymWpisieKazdegoPrzykladu) {
  int zestawow = 0, wpisow = 0;
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    SCOPED_TRACE(plik.path());
    int zmienione = 0;
    const Otwarcie o = Otworz(plik.path().filename().string(), [&](Tablica& t) {
      std::size_t i = 152;
      while (i + 5 <= t.size() && !(t[i].jestTekst() && t[i].tekst() == "Koniec FD")) {
        i += 5;
        for (; t[i].jestLiczba() && t[i].liczba() >= Liczba(1); i += 3)
          if (t[i + 2].jestTekst() && !t[i + 2].tekst().empty()) {
            t[i + 2] = Wartosc(t[i + 2].tekst() + std::string("\0", 1));
            ++zmienione;
          }
        ++i;
      }
    });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    std::size_t zgloszone = 0;
    for (std::size_t p = 0; (p = o.komunikaty.find("zapisano ze znakami sterującymi (U+0000)", p)) != std::string::npos; ++p)
      ++zgloszone;
    EXPECT_EQ(zgloszone, static_cast<std::size_t>(zmienione)) << o.komunikaty.substr(0, 2000);
    ++zestawow;
    wpisow += zmienione;
  }
  EXPECT_GT(zestawow, 10);
  EXPECT_GT(wpisow, 1000);
  std::cout << zestawow << " sample sets, " << wpisow << " entries with a NUL, each reported\n";
}

// An entry that names no field of its form (a sub-index of 10^9, a position of -1 in the
// middle of the block, a position past the form's last) is reported by form, and the entries
// after it in the block are still read: DSF-1's contributions after them stay in the return.
TEST_F(WrogiZestaw, WpisBezPolaZglaszanyAResztaBlokuCzytana) {
  std::string przed21, przed26;
  const Otwarcie o = Otworz("dsf1-danina.pit", [&](Tablica& t) {
    const std::size_t i21 = Wpis(t, "DSF1", 21, 1), i26 = Wpis(t, "DSF1", 26, 1);
    przed21 = t[i21].jakoTekst();
    przed26 = t[i26].jakoTekst();
    // Position 21's sub-index made 10^9; then before position 26, a triple of position -1 and
    // one past the form.
    t[i21 - 1] = Wartosc(Liczba(1000000000));
    const Tablica wtracone{Wartosc(-1), Wartosc(1), Wartosc("x"), Wartosc(100000), Wartosc(1), Wartosc("y")};
    t.insert(t.begin() + static_cast<long>(i26 - 2), wtracone.begin(), wtracone.end());
  });
  ASSERT_TRUE(o.otwarty) << o.komunikaty;
  for (const std::string& n : {std::string("pozycją \u201e21\u201d i wierszem \u201e1000000000\u201d"),
                               std::string("pozycją \u201e-1\u201d i wierszem \u201e1\u201d"),
                               std::string("pozycją \u201e100000\u201d i wierszem \u201e1\u201d")})
    EXPECT_NE(o.komunikaty.find("DSF-1: wpis z " + n + " nie odpowiada żadnemu polu formularza; pominięto go"),
              std::string::npos)
        << n << "\n" << o.komunikaty;
  const FormularzDane* fd = o.z->ZnajdzFormularz(1, std::string("DSF1"));
  ASSERT_TRUE(fd);
  EXPECT_EQ(fd->Pole(21), "");
  EXPECT_NE(przed26, "");
  EXPECT_EQ(fd->Pole(26), przed26) << "the block is read past the entries that name no field";
}

// A value of the wrong kind is damage, never read as its kind's default in silence: each is
// named in the notice the set opens with (by form, place and the value as written), and the set
// reads exactly as the sample with that one value taken out (or, for an amount written as a
// number, written as its decimal text): the rest of the form's block is read. Saved as the
// window saves it and read again, it holds all it held, and nothing is left to name; the
// return computes as before. A flag or copy count of the set taken as "no form" leaves that
// form's record without a form: it is kept as read, named again at every read, written back by
// every save, and the form added again (as the window adds it) gets its data back, saved once.
TEST_F(WrogiZestaw, WartoscZlegoRodzajuNazwanaAResztaZachowana) {
  struct Przypadek {
    const char* opis;
    const char* przyklad;
    std::function<void(Tablica&)> zmien;
    std::function<void(Tablica&)> bezNiej;  // the sample without the damaged value, as it reads
    std::string komunikat;
    bool podatekTenSam = false;  // PIT-37's tax (position 134) computes as the sample's
    // For a record left without its form: its code, the notice given of it at every read, and
    // the form added again as the window adds it.
    const char* kod = nullptr;
    std::string zachowany = {};
    std::function<void(FormularzZestawienie&)> dodaj = {};
  };
  const Wartosc data = Data::utworz(2025, 12, 31);
  auto pozycja50 = [](Wartosc w) { return [w](Tablica& t) { t[Wpis(t, "PIT37", 50, 1) - 2] = w; }; };
  const auto bez50 = [](Tablica& t) {
    const auto i = static_cast<long>(Wpis(t, "PIT37", 50, 1));
    t.erase(t.begin() + i - 2, t.begin() + i + 1);
  };
  auto kwota52 = [](Wartosc w) { return [w](Tablica& t) { t[Wpis(t, "PIT37", 52, 1)] = w; }; };
  auto wartosc = [](std::size_t i, Wartosc w) { return [i, w](Tablica& t) { t[i] = w; }; };
  const std::string wpis50 = "PIT-37: wpis nie odpowiada żadnemu polu formularza, bo jego pozycja i wiersz muszą być "
                             "liczbami (pozycja: ";
  const std::string reszta50 = ", wiersz: \u201e1\u201d, treść: tekst \u201e0.00\u201d); pominięto go";
  const std::string zachowanyRekord = "nie należy do żadnego formularza zestawienia; zachowano go bez zmian, a "
                                      "formularz odzyska te dane po ponownym dodaniu go do zestawienia";
  const std::string bezNumerow = ": rekord formularza (składający: brak wartości, kopia: brak wartości, do "
                                 "formularza: brak wartości, wpisów: ";
  const std::string pit2k = "PIT-2K" + bezNumerow + "23) " + zachowanyRekord;
  const std::string pitd = "PIT/D" + bezNumerow + "43) " + zachowanyRekord;
  const std::string pitds = "PIT/DS: rekord formularza (składający: \u201e1\u201d, kopia: \u201e1\u201d, do "
                            "formularza: \u201ePIT36\u201d, wpisów: 64) " +
                            zachowanyRekord;
  const Przypadek przypadki[] = {
      {"kwota liczbą", "pit37-jedna-osoba.pit", kwota52(Liczba(96000)), kwota52("96000"),
       "PIT-37, pozycja 52 (wiersz 1): treść nie jest tekstem (liczba \u201e96000\u201d); przyjęto \u201e96000\u201d",
       true},
      {"kwota logiczna", "pit37-jedna-osoba.pit", kwota52(true), kwota52(""),
       "PIT-37, pozycja 52 (wiersz 1): treść nie jest tekstem (wartość logiczna \u201etrue\u201d); pole pozostawiono puste"},
      {"kwota bez wartości", "pit37-jedna-osoba.pit", kwota52(Wartosc()), kwota52(""),
       "PIT-37, pozycja 52 (wiersz 1): treść nie jest tekstem (brak wartości); pole pozostawiono puste"},
      {"pozycja tekstem", "pit37-jedna-osoba.pit", pozycja50(Wartosc("50")), bez50,
       wpis50 + "tekst \u201e50\u201d" + reszta50, true},
      {"pozycja logiczna", "pit37-jedna-osoba.pit", pozycja50(true), bez50,
       wpis50 + "wartość logiczna \u201etrue\u201d" + reszta50, true},
      {"pozycja datą", "pit37-jedna-osoba.pit", pozycja50(data), bez50,
       wpis50 + "data \u201e{\"$\":\"data\",\"v\":\"20251231\"}\u201d" + reszta50, true},
      {"pozycja tablicą", "pit37-jedna-osoba.pit", pozycja50(Wartosc::tablica({50})), bez50,
       wpis50 + "tablica \u201e[50]\u201d" + reszta50, true},
      {"pozycja bez wartości", "pit37-jedna-osoba.pit", pozycja50(Wartosc()), bez50,
       wpis50 + "brak wartości" + reszta50, true},
      {"PIT-2K tekstem", "pit37-ulga-odsetkowa.pit", wartosc(81, Wartosc("true")), wartosc(81, Wartosc(false)),
       "zawartość zestawienia, pozycja 82 (PIT-2K składany): wartość nie jest wartością logiczną (tekst "
       "\u201etrue\u201d); przyjęto \u201enie\u201d\n- " + pit2k,
       false, "PIT2K", pit2k, [](FormularzZestawienie& z) { z.DodajFormularz(1, "PIT2K"); }},
      {"PIT/D liczbą", "pit37-ulga-odsetkowa.pit", wartosc(78, Wartosc(1)), wartosc(78, Wartosc(false)),
       "zawartość zestawienia, pozycja 79 (PIT/D składany): wartość nie jest wartością logiczną (liczba "
       "\u201e1\u201d); przyjęto \u201enie\u201d\n- " + pitd,
       false, "PITD", pitd, [](FormularzZestawienie& z) { z.DodajFormularz(1, "PITD"); }},
      {"liczba kopii PIT/DS tekstem", "pit36-dzialy-specjalne.pit", wartosc(90, Wartosc("1")), wartosc(90, Wartosc(0)),
       "zawartość zestawienia, pozycja 91 (nPit36PitDS podatnika): wartość nie jest liczbą (tekst \u201e1\u201d); "
       "przyjęto wartość domyślną\n- " + pitds,
       false, "PITDS", pitds,
       [](FormularzZestawienie& z) {
         // The sample's two copies, one after the other.
         z.DodajFormularz(1, "PITDS", "PIT36");
         z.DodajFormularz(1, "PITDS", "PIT36");
       }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Otwarcie wzor = Otworz(p.przyklad, p.bezNiej);
    ASSERT_TRUE(wzor.otwarty) << wzor.komunikaty;
    const Otwarcie o = Otworz(p.przyklad, p.zmien);
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_NE(JedenWierszLF(o.komunikaty).find(p.komunikat), std::string::npos) << o.komunikaty;
    EXPECT_EQ(Wartosc(o.z->Eksportuj()), Wartosc(wzor.z->Eksportuj()));
    // Saved and read again: nothing more is lost, and nothing is left to name but a record
    // still without its form.
    Tablica zapisana;
    const std::string zapisany = katalog / "zapisany.pit";
    {
      Serializator ser;
      ser.UstawZestawienie(o.z);
      ASSERT_TRUE(ser.Zapisz(zapisany, true));
      ser.UstawZestawienie(nullptr);
    }
    zapisana = *vivevodo::PlikZestawu::czytaj(zapisany)->zawartosc;
    // The save leaves a form of the closed set active, which no screen here shows.
    STAN().UstawAktywnyFormularzDane(nullptr);
    const Otwarcie z = OtworzPlik(zapisany);
    ASSERT_TRUE(z.otwarty) << z.komunikaty;
    if (!p.kod) {
      EXPECT_EQ(z.komunikaty, "");
    } else {
      EXPECT_EQ(JedenWierszLF(z.komunikaty).find(p.komunikat), std::string::npos) << z.komunikaty;
      EXPECT_NE(z.komunikaty.find(p.zachowany), std::string::npos) << z.komunikaty;
    }
    EXPECT_EQ(Wartosc(z.z->Eksportuj()), Wartosc(o.z->Eksportuj()));
    if (p.podatekTenSam) {
      const Otwarcie przyklad = Otworz(p.przyklad, [](Tablica&) {});
      przyklad.z->ObliczWszystko();
      z.z->ObliczWszystko();
      const std::string podatek = przyklad.z->ZnajdzFormularz(1, std::string("PIT37"))->Pole(134);
      EXPECT_EQ(podatek, "5980.56");
      EXPECT_EQ(z.z->ZnajdzFormularz(1, std::string("PIT37"))->Pole(134), podatek);
    }
    if (!p.kod) continue;
    // The record as the sample holds it is in the saved file value for value, and a second
    // save writes the same.
    const Otwarcie przyklad = Otworz(p.przyklad, [](Tablica&) {});
    const Tablica calyPrzyklad = *przyklad.z->Eksportuj();
    const std::vector<Tablica> rekord = Rekordy(calyPrzyklad, p.kod);
    ASSERT_FALSE(rekord.empty());
    EXPECT_EQ(Rekordy(zapisana, p.kod), rekord);
    EXPECT_EQ(o.z->ZnajdzFormularz(std::nullopt, std::string(p.kod)), nullptr);
    Tablica drugi;
    ZapiszIOtworz(z, &drugi);
    EXPECT_EQ(drugi, zapisana);
    // The form added again holds the sample's data; the save after it writes its record once,
    // and nothing is left to name.
    p.dodaj(*z.z);
    ASSERT_NE(z.z->ZnajdzFormularz(std::nullopt, std::string(p.kod)), nullptr);
    EXPECT_EQ(Rekordy(*z.z->Eksportuj(), p.kod), rekord);
    Tablica po;
    const Otwarcie dodany = ZapiszIOtworz(z, &po);
    EXPECT_EQ(Rekordy(po, p.kod), rekord);
    EXPECT_EQ(dodany.komunikaty, "");
  }
}

// A kept record is read into the form added again as the reader reads a record: an entry it
// cannot take as written is named then, in a notice of its own, and left empty.
TEST_F(WrogiZestaw, RekordOdzyskanyZUszkodzonymWpisemNazywaGo) {
  std::string tresc;
  const Otwarcie o = Otworz("pit37-ulga-odsetkowa.pit", [&](Tablica& t) {
    t[81] = Wartosc(false);
    Wartosc& w = t[Wpis(t, "PIT2K", 1, 1)];
    tresc = w.tekst();
    w = Wartosc(tresc + std::string("\0", 1));
  });
  ASSERT_TRUE(o.otwarty) << o.komunikaty;
  ASSERT_NE(tresc, "");
  EXPECT_EQ(o.komunikaty.find("zapisano ze znakami sterującymi"), std::string::npos) << o.komunikaty;
  komunikaty->wyczysc();
  o.z->DodajFormularz(1, "PIT2K");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  const std::string t = komunikaty->wpisy()[0].tekst;
  EXPECT_NE(t.find("PIT-2K: formularz odzyskał dane zachowane przy odczycie zestawienia"), std::string::npos) << t;
  EXPECT_NE(t.find("PIT-2K, pozycja 1 (wiersz 1): \u201e" + tresc +
                   "\u2400\u201d zapisano ze znakami sterującymi (U+0000); pole pozostawiono puste"),
            std::string::npos)
      << t;
  EXPECT_EQ(o.z->ZnajdzFormularz(std::nullopt, std::string("PIT2K"))->Pole(1), "");
}

// A record whose code names no form of this version ("PITDS" with one bit changed) is named
// with its code and the entries it held, and kept as read: the save writes it back value for
// value, and the set read again names it again.
TEST_F(WrogiZestaw, RekordNieznanegoKoduNazwanyIZapisanyPonownie) {
  Tablica rekord;
  const Otwarcie o = Otworz("pit36-dzialy-specjalne.pit", [&](Tablica& t) {
    std::size_t i = Wpis(t, "PITDS", 1, 1) - 7;
    ASSERT_EQ(t[i + 1], Wartosc("PITDS"));
    t[i + 1] = Wartosc("PITLS");
    for (std::size_t k = i; !(t[k].jestLiczba() && t[k].liczba().zero() && k >= i + 5); ++k) rekord.push_back(t[k]);
  });
  ASSERT_TRUE(o.otwarty) << o.komunikaty;
  ASSERT_EQ(rekord.size(), 5u + 3u * 64u);
  const std::string nazwa = "rekord formularza o kodzie \u201ePITLS\u201d (wpisów: 64) nie odpowiada żadnemu "
                            "formularzowi tej wersji programu; zachowano go bez zmian";
  EXPECT_NE(o.komunikaty.find(nazwa), std::string::npos) << o.komunikaty;
  Tablica zapisana;
  const Otwarcie z = ZapiszIOtworz(o, &zapisana);
  ASSERT_TRUE(z.otwarty);
  EXPECT_NE(z.komunikaty.find(nazwa), std::string::npos) << z.komunikaty;
  // The saved content holds the record as it was read, closed by its 0, within the forms.
  const auto gdzie = std::search(zapisana.begin(), zapisana.end(), rekord.begin(), rekord.end());
  ASSERT_NE(gdzie, zapisana.end());
  const std::size_t koniec = static_cast<std::size_t>(gdzie - zapisana.begin()) + rekord.size();
  EXPECT_EQ(zapisana[koniec], Wartosc(0));
  EXPECT_LT(koniec, Znacznik(zapisana, "Koniec FD"));
  EXPECT_EQ(Wartosc(z.z->Eksportuj()), Wartosc(o.z->Eksportuj()));
}

// A stored e-declaration record whose namespace prefixes collide (one declared twice, the
// default's URI given again under another) or that is no ASCII name, or begins with "xml", is
// refused by the model when the set is read: the user hears which record and why, and the
// record is kept as it was, so that the next save drops nothing of it.
TEST_F(WrogiZestaw, ZapisEDeklaracjiZPrzedrostkamiKolidujacymiOdrzucany) {
  const std::string plik = std::string(QV_KATALOG_KORPUSU) + "/edek-0-niepodpisana.pit";
  const std::string etd = "<Przestrzen przedrostek=\"etd\" ";
  struct Przypadek {
    std::string wstaw, powod;
  };
  const Przypadek przypadki[] = {
      {"<Przestrzen przedrostek=\"etd\" uri=\"urn:inna\"/>", "przedrostek przestrzeni nazw \"etd\" podany dwa razy"},
      {"<Przestrzen przedrostek=\"\" uri=\"urn:inna\"/>", "przedrostek przestrzeni nazw \"\" podany dwa razy"},
      {"<Przestrzen przedrostek=\"xmlx\" uri=\"urn:inna\"/>", "nieprawidłowy przedrostek przestrzeni nazw \"xmlx\""},
      {"<Przestrzen przedrostek=\"XMLns\" uri=\"urn:inna\"/>", "nieprawidłowy przedrostek przestrzeni nazw \"XMLns\""},
      {"<Przestrzen przedrostek=\"zó\" uri=\"urn:inna\"/>", "nieprawidłowy przedrostek przestrzeni nazw \"zó\""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wstaw);
    std::string zapis;
    const Otwarcie o = Otworz(plik, [&](Tablica& t) {
      const std::size_t i = Znacznik(t, "E-Deklaracje") + 1;
      zapis = t[i].tekst();
      const std::size_t gdzie = zapis.find(etd);
      ASSERT_NE(gdzie, std::string::npos);
      zapis.insert(gdzie, p.wstaw);
      t[i] = Wartosc(zapis);
    });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_NE(o.komunikaty.find("e-deklaracja PIT38 1: " + p.powod + "; zapis zachowano bez zmian"), std::string::npos)
        << o.komunikaty;
    ASSERT_EQ(o.z->aEDeklaracje.size(), 1u);
    EXPECT_FALSE(dynamic_cast<EDeklaracjaWZestawieniu*>(o.z->aEDeklaracje[0].get()));
    EXPECT_EQ(o.z->aEDeklaracje[0]->Serializuj(), zapis);
  }
  // The record as stored is read by the model, without a word.
  const Otwarcie o = Otworz(plik, [](Tablica&) {});
  ASSERT_TRUE(o.otwarty);
  EXPECT_EQ(o.komunikaty, "");
  ASSERT_EQ(o.z->aEDeklaracje.size(), 1u);
  EXPECT_TRUE(dynamic_cast<EDeklaracjaWZestawieniu*>(o.z->aEDeklaracje[0].get()));
}

// The number of children against the rows that follow it: the rows there are are kept, the
// section is named, and the set opens; a row that is there but damaged refuses the set,
// naming the section instead of the file's first byte.
TEST_F(WrogiZestaw, LiczbaDzieciNiezgodnaZWierszami) {
  struct Przypadek {
    int liczba;
    std::size_t wierszy;
  };
  for (const auto& p : {Przypadek{3, 1}, Przypadek{0, 1}}) {
    SCOPED_TRACE(p.liczba);
    const Otwarcie o =
        Otworz("pit37-malzonkowie.pit", [&](Tablica& t) { t[Znacznik(t, "@ Dzieci") + 1] = Wartosc(p.liczba); });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_EQ(o.z->aDzieci.size(), p.wierszy);
    EXPECT_NE(o.komunikaty.find("sekcja \u201e@ Dzieci\u201d: liczba dzieci (" + std::to_string(p.liczba) +
                                ") nie zgadza się z zapisanymi wierszami (1)"),
              std::string::npos)
        << o.komunikaty;
  }
  const Otwarcie o = Otworz("pit37-malzonkowie.pit", [&](Tablica& t) {
    t[Znacznik(t, "@ Dzieci") + 1] = Wartosc(2);
    t.insert(t.begin() + static_cast<long>(Znacznik(t, "@ Dzieci") + 3), Wartosc("{\"format\":"));
  });
  EXPECT_FALSE(o.otwarty);
  EXPECT_NE(o.komunikaty.find("uszkodzony wiersz 2 w sekcji \u201e@ Dzieci\u201d"), std::string::npos) << o.komunikaty;
  EXPECT_EQ(o.komunikaty.find("(bajt 0)"), std::string::npos) << o.komunikaty;
}

// A child's actual limits are what the children wizard's amount field took: read from a file,
// one that field refuses (a minus, 21 whole digits) is no limit of the user's, named, and the
// proposal stands; the save writes none, and the set opened again says nothing. A limit the
// field takes is read as written.
TEST_F(WrogiZestaw, LimitDzieckaWedlugReguly) {
  const auto zmien = [](Tablica& t, const Wartosc& podatnika, const Wartosc& naDziecko) {
    Wartosc w = *vivevodo::PlikZestawu::dekoduj(t[Znacznik(t, "@ Dzieci") + 2].tekst());
    Tablica wiersz = w.elementy();
    wiersz[6] = Wartosc::tablica({wiersz[6].elementy().at(0), naDziecko});
    wiersz[7] = Wartosc::tablica({wiersz[7].elementy().at(0), podatnika});
    t[Znacznik(t, "@ Dzieci") + 2] = Wartosc(vivevodo::PlikZestawu::koduj(Wartosc::tablica(std::move(wiersz))));
  };
  const Otwarcie o = Otworz("pit37-malzonkowie.pit", [&](Tablica& t) {
    zmien(t, Wartosc(Liczba::z("-556.02")), Wartosc(Liczba::z("123456789012345678901")));
  });
  ASSERT_TRUE(o.otwarty) << o.komunikaty;
  EXPECT_NE(o.komunikaty.find("dane dzieci (przycisk \u201eDzieci\u201d), dziecko 1, faktyczny limit podatnika: \u201e-556.02\u201d "
                              "nie mieści się w polu: kwota nie może być ujemna; pole pozostawiono puste"),
            std::string::npos)
      << o.komunikaty;
  EXPECT_NE(o.komunikaty.find("dziecko 1, faktyczny limit na dziecko: \u201e123456789012345678901\u201d nie mieści się "
                              "w polu: kwota może mieć najwyżej 14 cyfr przed przecinkiem; pole pozostawiono puste"),
            std::string::npos)
      << o.komunikaty;
  ASSERT_EQ(o.z->aDzieci.size(), 1u);
  EXPECT_FALSE(o.z->aDzieci[0].limitOsoby[1].faktyczny);
  EXPECT_FALSE(o.z->aDzieci[0].limit.faktyczny);
  Tablica zapisana;
  const Otwarcie z = ZapiszIOtworz(o, &zapisana);
  ASSERT_TRUE(z.otwarty);
  EXPECT_EQ(z.komunikaty.find("faktyczny limit"), std::string::npos) << z.komunikaty;
  const Wartosc wiersz = *vivevodo::PlikZestawu::dekoduj(zapisana[Znacznik(zapisana, "@ Dzieci") + 2].tekst());
  EXPECT_FALSE(wiersz.elementy().at(6).elementy().at(1).jestLiczba());
  EXPECT_FALSE(wiersz.elementy().at(7).elementy().at(1).jestLiczba());

  const Otwarcie dobry =
      Otworz("pit37-malzonkowie.pit", [&](Tablica& t) { zmien(t, Wartosc(Liczba::z("556.02")), Wartosc()); });
  ASSERT_TRUE(dobry.otwarty);
  EXPECT_EQ(dobry.komunikaty.find("faktyczny limit"), std::string::npos) << dobry.komunikaty;
  EXPECT_EQ(dobry.z->aDzieci.at(0).limitOsoby[1].faktyczny, Liczba::z("556.02"));
}

// More copies than a set holds are not cut to the limit (the rest would be lost with the next
// save): the set is refused with the reason.
TEST_F(WrogiZestaw, LiczbaKopiiPonadGraniceOdrzucaZestaw) {
  // nPit37PitO of the taxpayer: the 17th value of the composition from position 83.
  const Otwarcie o = Otworz("pit37-jedna-osoba.pit", [](Tablica& t) { t[83 + 17 - 2] = Wartosc(250); });
  EXPECT_FALSE(o.otwarty);
  EXPECT_NE(o.komunikaty.find("liczba kopii nPit37PitO podatnika (pozycja 99 zawartości) wynosi 250, a zestawienie "
                              "może mieć najwyżej 200 kopii"),
            std::string::npos)
      << o.komunikaty;
}

// A malformed character stays visible as U+FFFD, and the e-declaration built from it names
// the field in its remarks, so that nobody signs a wrong surname unaware.
TEST_F(WrogiZestaw, ZnakZastepczyWidocznyWUwagachEDeklaracji) {
  // The taxpayer's surname: personal data item 3 at position 16 + 2.
  const Otwarcie o = Otworz("pit37-jedna-osoba.pit", [](Tablica& t) { t[17] = Wartosc(std::string("Kowal\xFFski")); });
  ASSERT_TRUE(o.otwarty) << o.komunikaty;
  EXPECT_EQ(Dana(o.z->aDaneOsobowe[1], DanaOsoby::Nazwisko), "Kowal\uFFFDski");
  o.z->ObliczWszystko();
  o.z->StworzEDeklaracjeWszystkie();
  ASSERT_FALSE(o.z->aEDeklaracje.empty());
  auto* e = dynamic_cast<EDeklaracjaWZestawieniu*>(o.z->aEDeklaracje.front().get());
  ASSERT_TRUE(e);
  EXPECT_EQ(e->EDek()->PolaZeZnakiemZastepczym(), std::vector<std::string>{"Nazwisko"});
  EXPECT_NE(std::find(e->EDek()->aUwagi.begin(), e->EDek()->aUwagi.end(), EDeklaracja::UwagaZnakuZastepczego("Nazwisko")),
            e->EDek()->aUwagi.end());
}

// A surname stored with characters nobody sees (a right-to-left override, a zero-width space, a
// byte-order mark), with a combining mark on no letter or with a letter decomposed ("ę" as "e"
// and U+0328) opens as the page shows it: without what nobody sees and without the mark that
// stands on nothing, the letter composed, the opening naming each, so that the name the office
// compares (it compares characters) is the one on the page and in the e-declaration, which then
// has nothing of the kind to remark.
TEST_F(WrogiZestaw, ZnakiNiewidoczneWNazwiskuUsunieteLubNazwaneWUwagachEDeklaracji) {
  struct P {
    std::string nazwisko;
    std::string przyjete;
    std::string nazwane;  // the opening's words for it
  };
  for (const P& p : std::vector<P>{
           {"Kowal\u202Eski\u200B", "Kowalski", "znakami niewidocznymi (U+202E, U+200B); usunięto je"},
           {"\uFEFF\u0301Kowalski", "Kowalski",
            "znakami niewidocznymi (U+FEFF) i znakami łączącymi, które nie stoją na żadnej literze (U+0301); usunięto je"},
           {"Kowalska-Ze\u0328ba", "Kowalska-Z\u0119ba",
            "znakami łączącymi zapisanymi osobno od swoich liter (U+0328); złożono je z literami w jeden znak"}}) {
    SCOPED_TRACE(p.nazwisko);
    const Otwarcie o = Otworz("pit37-jedna-osoba.pit", [&](Tablica& t) { t[17] = Wartosc(p.nazwisko); });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_EQ(Dana(o.z->aDaneOsobowe[1], DanaOsoby::Nazwisko), p.przyjete);
    EXPECT_NE(o.komunikaty.find(p.nazwane + ", przyjęto \u201e" + p.przyjete + "\u201d"), std::string::npos)
        << o.komunikaty;
    o.z->ObliczWszystko();
    o.z->StworzEDeklaracjeWszystkie();
    ASSERT_FALSE(o.z->aEDeklaracje.empty());
    auto* e = dynamic_cast<EDeklaracjaWZestawieniu*>(o.z->aEDeklaracje.front().get());
    ASSERT_TRUE(e);
    EXPECT_NE(e->EDek()->TekstXML().find("Nazwisko>" + p.przyjete + "</"), std::string::npos);
    for (const std::string& u : e->EDek()->aUwagi) EXPECT_EQ(u.find("znaki niewidoczne"), std::string::npos) << u;
    // Saved, the file holds the surname as taken.
    const auto zapis = vivevodo::PlikZestawu::czytaj(katalog / "zestaw.pit");
    ASSERT_TRUE(zapis);
    const std::string zapisany = katalog / "zapisany.pit";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(zapisany, zapis->opis, o.z->Eksportuj()));
    EXPECT_EQ((*vivevodo::PlikZestawu::czytaj(zapisany)->zawartosc)[17], Wartosc(p.przyjete));
  }
}

// A sent PIT-38 whose stored record the model cannot take as its form's: a namespace prefix of
// 1000 characters (the fuzz corpus found it), which the form's class would not write, keeps the
// record as the generic tree; a prefix that is no name is refused outright. Either way the
// opening names it, and the record in its sent state still locks the return: its reference
// number and status stand in the form (which keeps its fields from being typed into and prints
// them), as for a record read whole; the record is written back as it was, and the set saved
// and opened again is still locked.
TEST_F(WrogiZestaw, WyslanyZapisNiedopasowanyDoFormularzaBlokujeZeznanie) {
  struct P {
    std::string przedrostek;
    std::string powod;
    bool odrzucony;
  };
  for (const P& p : std::vector<P>{
           {std::string(1000, 'k'), "e-deklaracja PIT38 1: zapisany dokument nie odpowiada formularzowi PIT-38", false},
           {"1k", "e-deklaracja PIT38 1: nieprawidłowy przedrostek przestrzeni nazw \"1k\"", true}}) {
    SCOPED_TRACE(p.przedrostek.size());
    const std::string plik = std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit";
    std::string zapis;
    const Otwarcie o = Otworz(plik, [&](Tablica& t) {
      const std::size_t i = Znacznik(t, "E-Deklaracje") + 1;
      zapis = t[i].tekst();
      const std::string stary = "przedrostek=\"kk\"";
      ASSERT_NE(zapis.find(stary), std::string::npos);
      zapis.replace(zapis.find(stary), stary.size(), "przedrostek=\"" + p.przedrostek + "\"");
      t[i] = Wartosc(zapis);
    });
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    EXPECT_NE(o.komunikaty.find(p.powod), std::string::npos) << o.komunikaty;
    EXPECT_NE(o.komunikaty.find("numer referencyjny i status wysyłki z zapisu wpisano do formularza"), std::string::npos)
        << o.komunikaty;
    ASSERT_EQ(o.z->aEDeklaracje.size(), 1u);
    EXPECT_EQ(dynamic_cast<const EDeklaracjaZachowana*>(o.z->aEDeklaracje[0].get()) != nullptr, p.odrzucony);
    if (!p.odrzucony) {
      EXPECT_TRUE(o.z->aEDeklaracje[0]->oWysylka()->CzyWyslana());
    }
    EXPECT_EQ(o.z->aEDeklaracje[0]->Serializuj(), zapis);
    Tablica zapisana;
    // No screen here shows the form the save leaves active, into which the reopening writes
    // the number.
    STAN().UaktualnijFormularzNaEkranie = [] {};
    const Otwarcie z = ZapiszIOtworz(o, &zapisana);
    STAN().UaktualnijFormularzNaEkranie = {};
    ASSERT_TRUE(z.otwarty) << z.komunikaty;
    EXPECT_EQ(zapisana[Znacznik(zapisana, "E-Deklaracje") + 1], Wartosc(zapis)) << "the record is kept byte for byte";
    for (const Otwarcie* w : {&o, &z}) {
      const FormularzDane* fd = w->z->ZnajdzFormularz(1, std::string("PIT38"));
      ASSERT_NE(fd, nullptr);
      EXPECT_TRUE(fd->JestNumerReferencyjny());
      EXPECT_TRUE(w->z->JestNumerReferencyjny());
      EXPECT_EQ(fd->Pole(2), "a1b2c3d4e5f60718293a4b5c6d7e8f90");  // the record's cPV_RefID
    }
  }
}

// The content fuzz harness reaches the e-declaration records only through seeds that hold
// them: its corpus keeps sets whose records, read by the program's model, are in every sending
// state, signed and not.
TEST_F(WrogiZestaw, KorpusFuzzeraMaZapisyEDeklaracjiWKazdymStanie) {
  std::set<int> stany;
  bool podpisana = false, niepodpisana = false, zZalacznikami = false, zUpo = false;
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_KORPUSU)) {
    auto s = vivevodo::PlikZestawu::czytaj(plik.path());
    ASSERT_TRUE(s) << plik.path();
    auto z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    ASSERT_TRUE(z->Importuj(Wartosc(s->zawartosc), "")) << plik.path() << ": " << z->cInfoImportowania;
    // The fuzzer's finds ("wrogi-…") hold records the model refuses on purpose: a namespace
    // prefix that is no name, which would have made an unreadable document.
    const bool wrogi = plik.path().filename().string().rfind("wrogi-", 0) == 0;
    for (const auto& ez : z->aEDeklaracje) {
      auto* e = dynamic_cast<EDeklaracjaWZestawieniu*>(ez.get());
      if (wrogi) {
        EXPECT_FALSE(e) << plik.path() << ": a damaged record the model read";
        continue;
      }
      ASSERT_TRUE(e) << plik.path() << ": a record the model did not read";
      const EDeklaracjaWysylka& r = *e->EDek()->oWysylka;
      stany.insert(r.nStatus);
      (r.cDokumentPodpisany.empty() ? niepodpisana : podpisana) = true;
      zZalacznikami = zZalacznikami || !e->EDek()->aZalaczniki.empty();
      zUpo = zUpo || !r.cUPO.empty();
    }
    STAN().UstawAktywneZestawienie(nullptr);
  }
  EXPECT_EQ(stany, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(podpisana && niepodpisana && zZalacznikami && zUpo);
}


// Every sample recomputed whole with its e-declarations built, saved by the program's own save
// and opened again, is the same set: every figure and every e-declaration. The opening writes
// each sent record's reference number into its return while the form the first opening showed
// is still the engine's form on screen, with no window to refresh it: a set read from its file
// is on no screen, so reading it touches none and owes nothing to one.
TEST_F(WrogiZestaw, PrzeliczonyZEDeklaracjamiZapisanyOtwieraSieTakiSam) {
  const auto dokumenty = [](const FormularzZestawienie& z) {
    std::map<std::string, std::string> w;  // class: document
    for (const auto& ez : z.aEDeklaracje) {
      auto* e = dynamic_cast<EDeklaracjaWZestawieniu*>(ez.get());
      EXPECT_TRUE(e) << "an e-declaration the model did not read";
      if (e) w[e->EDek()->NazwaKlasy()] = e->EDek()->TekstXML();
    }
    return w;
  };
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    SCOPED_TRACE(plik.path().filename());
    const Otwarcie o = OtworzPlik(plik.path().string());
    ASSERT_TRUE(o.otwarty) << o.komunikaty;
    ASSERT_NE(STAN().oAktywnyFormularzDane(), nullptr);
    o.z->ObliczWszystko();
    o.z->StworzEDeklaracjeWszystkie();
    const auto przedZapisem = dokumenty(*o.z);
    ASSERT_FALSE(przedZapisem.empty());
    const Tablica zestaw = *o.z->Eksportuj();
    Tablica zapisana;
    const Otwarcie p = ZapiszIOtworz(o, &zapisana);
    ASSERT_TRUE(p.otwarty) << p.komunikaty;
    EXPECT_EQ(p.komunikaty, "");
    EXPECT_TRUE(zapisana == zestaw);
    EXPECT_TRUE(*p.z->Eksportuj() == zestaw);
    EXPECT_EQ(dokumenty(*p.z), przedZapisem);
  }
}

}  // namespace
}  // namespace qv
