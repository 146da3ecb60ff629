// One rule for every text a set carries, on every path a text comes in by: the set file's
// personal data, a form's text, the ORD-ZU justification, a child's name and a PIT-11
// description as the set is opened; the persons and children of another set, in this layout
// and in the first program generations'; a paste into the personal-data wizard and into the
// PIT-11 wizard's description. For each control character (and the line separators, which
// the print drops) the path names what it took out, and what the return's page fields hold is
// what its e-declaration sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "import/DaneOsoboweZZestawu.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/XmlDokument.h"
#include "wizards/KreatorDO.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/PrzegladarkaPit11.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Znak {
  std::string znak;
  const char* kod;
  const char* zamiast = "";     // what the text holds in its place
  bool sterujacy = true;        // a control character (a form's content holding one is refused)
};
const std::vector<Znak> kZnaki{{"\t", "U+0009"},
                               {"\n", "U+000A"},
                               {"\r", "U+000D"},
                               {"\x7F", "U+007F"},
                               {"\xC2\x85", "U+0085"},
                               {"\x07", "U+0007"},
                               {"\u2028", "U+2028"},
                               {"\u2029", "U+2029"},
                               {std::string(1, '\0'), "U+0000"},
                               // What nobody sees in a name the office compares, and a no-break space.
                               {"\u200B", "U+200B", "", false},
                               {"\uFEFF", "U+FEFF", "", false},
                               {"\u00A0", "U+00A0", " ", false}};

// How a path names the character it took out, up to the text it took: "ze znakami
// sterującymi (U+0009); usunięto je, przyjęto ".
std::string Nazwany(const Znak& z) {
  if (z.sterujacy) return std::string("ze znakami sterującymi (") + z.kod + "); usunięto je, przyjęto ";
  if (*z.zamiast) return std::string("ze spacjami innymi niż zwykła (") + z.kod + "); zastąpiono je zwykłą spacją, przyjęto ";
  return std::string("ze znakami niewidocznymi (") + z.kod + "); usunięto je, przyjęto ";
}
// The text as taken: its two parts with what stands in the character's place.
std::string Przyjety(const Znak& z, const std::string& przed, const std::string& po) { return przed + z.zamiast + po; }

// Every leaf text of an XML document, in order.
void TekstyElementow(const XmlElement& e, std::vector<std::string>& w) {
  const std::vector<XmlElement> dzieci = e.GetChildList();
  if (dzieci.empty()) w.push_back(e.GetValue());
  for (const XmlElement& d : dzieci) TekstyElementow(d, w);
}

class TekstyZestawu : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModulyBezOkien();
    UstawKomunikaty(komunikaty);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
    fs::create_directories(katalog);
  }
  void TearDown() override {
    ser.reset();
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }

  static vivevodo::StrukturaZestawu Przyklad(const char* plik) {
    auto s = vivevodo::PlikZestawu::czytaj(fs::path(QV_KATALOG_PRZYKLADOW) / plik);
    EXPECT_TRUE(s) << plik;
    return *s;
  }
  fs::path Zapisz(const vivevodo::StrukturaZestawu& s, const std::string& nazwa) {
    const fs::path plik = katalog / nazwa;
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s.opis, s.zawartosc));
    return plik;
  }
  // The set opened as the program opens it; the notices of its opening, one text.
  FormularzZestawienie* Otworz(const fs::path& plik) {
    komunikaty->wyczysc();
    ser = std::make_unique<Serializator>();
    EXPECT_TRUE(ser->Otworz(plik.string()));
    for (const auto& w : komunikaty->wpisy()) uwagi += w.tekst + "\n";
    return ser->zestawienie();
  }
  // The index in the content of the entry (pozycja, sub) of the record of `kod`.
  static std::size_t Wpis(const Tablica& t, const char* kod, int pozycja, int sub) {
    std::size_t i = 0;
    while (i < t.size() && !(t[i] == Wartosc(kod))) ++i;
    for (i += 4; i + 2 < t.size(); i += 3)
      if (t[i] == Wartosc(pozycja) && t[i + 1] == Wartosc(sub)) return i + 2;
    ADD_FAILURE() << kod << " " << pozycja << "/" << sub;
    return 0;
  }

  // What the set shows and what it sends of the text that `rdzen` starts: every page field of
  // every form holding it, and every text of every e-declaration holding it, must be the very
  // `oczekiwany` (none at all where the text was refused, `oczekiwany` empty); `wJednym`
  // where the document joins the page's lines into one text.
  void StronaJakDokument(FormularzZestawienie& z, const std::string& rdzen, const std::string& oczekiwany,
                         std::optional<std::string> wJednym = std::nullopt) {
    z.ObliczWszystko();
    z.StworzEDeklaracjeWszystkie();
    int naStronie = 0, wDokumencie = 0;
    for (const auto& fd : z.aFormularzDane)
      fd->DlaKazdegoPola([&](int p, int sub, FormularzDanePole& w) {
        if (w.cZawartosc.find(rdzen) == std::string::npos) return;
        ++naStronie;
        EXPECT_EQ(w.cZawartosc, oczekiwany) << fd->cFormularz << " " << p << "/" << sub;
      });
    ASSERT_FALSE(z.aEDeklaracje.empty());
    for (const auto& ez : z.aEDeklaracje) {
      auto* e = dynamic_cast<EDeklaracjaWZestawieniu*>(ez.get());
      ASSERT_NE(e, nullptr);
      XmlDokument dokument;
      ASSERT_TRUE(dokument.wczytajTekst(e->EDek()->TekstXML()));
      std::vector<std::string> teksty;
      TekstyElementow(dokument.elementGlowny(), teksty);
      for (const std::string& t : teksty) {
        if (t.find(rdzen) == std::string::npos) continue;
        ++wDokumencie;
        EXPECT_EQ(t, wJednym.value_or(oczekiwany)) << e->EDek()->cNazwa;
      }
    }
    EXPECT_EQ(naStronie > 0, !oczekiwany.empty());
    EXPECT_EQ(wDokumencie > 0, !oczekiwany.empty());
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<Serializator> ser;
  fs::path katalog = fs::path(::testing::TempDir()) / "teksty-zestawu";
  std::string uwagi;
};

// The set file's own texts as it is opened: a personal item, a child's name and a PIT-11
// description lose the character, a form's text and an ORD-ZU line holding one are refused
// (an amount or a code would change into another), each named with the character's code.
TEST_F(TekstyZestawu, OtwarcieUsuwaLubOdrzucaINazywa) {
  for (const Znak& z : kZnaki) {
    SCOPED_TRACE(z.kod);
    {
      SCOPED_TRACE("nazwisko");
      auto s = Przyklad("pit37-jedna-osoba.pit");
      (*s.zawartosc)[17] = Wartosc("Zieli" + z.znak + "ńska");
      uwagi.clear();
      FormularzZestawienie* zz = Otworz(Zapisz(s, "nazwisko.pit"));
      ASSERT_TRUE(zz);
      EXPECT_NE(uwagi.find("dane osobowe podatnika, pozycja 3 (nazwisko): "), std::string::npos) << uwagi;
      // A surname cleaned is all the file held: it was cleaned, not damaged.
      EXPECT_EQ(uwagi.rfind("W pliku " + (katalog / "nazwisko.pit").string() +
                                " zapisano teksty ze znakami, których formularz ani wydruk nie pokazują tak, jak "
                                "trafiłyby do urzędu; zestawienie otwarto z tekstami oczyszczonymi",
                            0),
                0u)
          << uwagi;
      EXPECT_NE(uwagi.find(Nazwany(z) + "\u201e" + Przyjety(z, "Zieli", "ńska") + "\u201d"), std::string::npos) << uwagi;
      StronaJakDokument(*zz, "Zieli", Przyjety(z, "Zieli", "ńska"));
    }
    {
      SCOPED_TRACE("tekst formularza");
      auto s = Przyklad("pit37-jedna-osoba.pit");
      (*s.zawartosc)[Wpis(*s.zawartosc, "PIT37", 153, 1)] = Wartosc("Leczenie Zo" + z.znak + "fii");
      uwagi.clear();
      FormularzZestawienie* zz = Otworz(Zapisz(s, "tekst.pit"));
      ASSERT_TRUE(zz);
      EXPECT_NE(uwagi.find(std::string("PIT-37, pozycja 153: \u201eLeczenie Zo")), std::string::npos) << uwagi;
      // An entry refused is damage; a text taken without what nobody sees was cleaned.
      EXPECT_EQ(uwagi.find("zawiera uszkodzone dane") != std::string::npos, z.sterujacy) << uwagi;
      // A control character would change the text into another: the entry is refused. What
      // nobody sees, or another space, showed as the text without it: taken so.
      const std::string taki = z.sterujacy ? "" : Przyjety(z, "Leczenie Zo", "fii");
      EXPECT_NE(uwagi.find(z.sterujacy ? std::string("fii\u201d zapisano ze znakami sterującymi (") + z.kod +
                                             "); pole pozostawiono puste"
                                       : "fii\u201d zapisano " + Nazwany(z) + "\u201e" + taki + "\u201d"),
                std::string::npos)
          << uwagi;
      EXPECT_EQ(zz->ZnajdzFormularz(1, std::string("PIT37"))->Pole(153), taki);
      // The position goes into no e-declaration; the ORD-ZU's lines below do.
      if (z.sterujacy) StronaJakDokument(*zz, "Leczenie", "");
    }
    {
      SCOPED_TRACE("uzasadnienie ORD-ZU");
      auto s = Przyklad("pit37-korekta.pit");
      Tablica& t = *s.zawartosc;
      const std::string linia = "Korekta zeznania w związku z otrzymaniem po złożeniu zeznania informacji PIT-11";
      ASSERT_EQ(t[195], Wartosc(linia));
      std::size_t w = 0;
      for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == Wartosc(linia)) {
          t[i] = Wartosc("Korekta" + z.znak + " zeznania");
          ++w;
        }
      ASSERT_EQ(w, 2u) << "the return's lines and the ORD-ZU's";
      uwagi.clear();
      FormularzZestawienie* zz = Otworz(Zapisz(s, "ordzu.pit"));
      ASSERT_TRUE(zz);
      const std::string taki = z.sterujacy ? "" : Przyjety(z, "Korekta", " zeznania");
      EXPECT_NE(uwagi.find(z.sterujacy ? std::string("zapisano ze znakami sterującymi (") + z.kod + "); pole pozostawiono puste"
                                       : "zapisano " + Nazwany(z) + "\u201e" + taki + "\u201d"),
                std::string::npos)
          << uwagi;
      const std::string druga = "od drugiego płatnika (umowa o pracę od 1 października 2025 r.).";
      if (z.sterujacy) {
        StronaJakDokument(*zz, "Korekta", "");
        StronaJakDokument(*zz, "od drugiego płatnika", druga);
      } else {
        StronaJakDokument(*zz, "Korekta", taki, taki + " " + druga);
      }
    }
    {
      SCOPED_TRACE("imię dziecka");
      auto s = Przyklad("pit37-malzonkowie.pit");
      Tablica& t = *s.zawartosc;
      std::size_t i = 0;
      while (!(t[i] == Wartosc("@ Dzieci"))) ++i;
      auto wiersz = vivevodo::PlikZestawu::dekoduj(t[i + 2].tekst());
      ASSERT_TRUE(wiersz);
      ASSERT_EQ(wiersz->elementy()[0], Wartosc("Zofia"));
      wiersz->elementy()[0] = Wartosc("Zo" + z.znak + "fia");
      // Without a PESEL the PIT/O's document names the child (by name and birth date).
      wiersz->elementy()[2] = Wartosc("");
      t[i + 2] = Wartosc(vivevodo::PlikZestawu::koduj(*wiersz));
      uwagi.clear();
      FormularzZestawienie* zz = Otworz(Zapisz(s, "dziecko.pit"));
      ASSERT_TRUE(zz);
      EXPECT_NE(uwagi.find(std::string("dane dzieci (przycisk \u201eDzieci\u201d), dziecko 1, imię: \u201eZo")), std::string::npos)
          << uwagi;
      EXPECT_NE(uwagi.find(Nazwany(z) + "\u201e" + Przyjety(z, "Zo", "fia") + "\u201d"), std::string::npos) << uwagi;
      ASSERT_EQ(zz->aDzieci.size(), 1u);
      EXPECT_EQ(zz->aDzieci[0].imie, Przyjety(z, "Zo", "fia"));
      StronaJakDokument(*zz, "Zo", Przyjety(z, "Zo", "fia"));
    }
    {
      SCOPED_TRACE("opis PIT-11");
      auto s = Przyklad("pit37-jedna-osoba.pit");
      Tablica& t = *s.zawartosc;
      std::size_t i = 0;
      while (!(t[i] == Wartosc("@ Pity-11 Podatnika"))) ++i;
      const Wartosc pusta(vivevodo::PlikZestawu::koduj(Wartosc::tablica()));
      t.insert(t.begin() + static_cast<std::ptrdiff_t>(i) + 1,
               {Wartosc("Zakład" + z.znak + " Pracy"), Wartosc(1), pusta, pusta});
      uwagi.clear();
      FormularzZestawienie* zz = Otworz(Zapisz(s, "pit11.pit"));
      ASSERT_TRUE(zz);
      EXPECT_NE(uwagi.find(std::string("sekcja \u201e@ Pity-11 Podatnika\u201d, wpis 1, opis: ")), std::string::npos)
          << uwagi;
      EXPECT_NE(uwagi.find(Nazwany(z) + "\u201e" + Przyjety(z, "Zakład", " Pracy") + "\u201d"), std::string::npos)
          << uwagi;
      ASSERT_EQ(zz->aPit11[1].size(), 1u);
      EXPECT_EQ(zz->aPit11[1][0].cOpis, Przyjety(z, "Zakład", " Pracy"));
    }
  }
}

// The persons of another set, read from its file in this layout and in the first program
// generations' (by position), and its children: the character goes, the notes say what went,
// and the return the persons come into shows and sends the same surname.
TEST_F(TekstyZestawu, ImportOsobIDzieciUsuwaINazywa) {
  for (const Znak& z : kZnaki) {
    SCOPED_TRACE(z.kod);
    // The file in this layout: the couple's sample, the taxpayer's surname and the child's
    // first name with the character.
    auto s = Przyklad("pit37-malzonkowie.pit");
    Tablica& t = *s.zawartosc;
    const std::string nazwisko = t[17].tekst();
    t[17] = Wartosc("Zieli" + z.znak + "ńska");
    std::size_t i = 0;
    while (!(t[i] == Wartosc("@ Dzieci"))) ++i;
    auto wiersz = vivevodo::PlikZestawu::dekoduj(t[i + 2].tekst());
    ASSERT_TRUE(wiersz);
    wiersz->elementy()[0] = Wartosc("Zo" + z.znak + "fia");
    t[i + 2] = Wartosc(vivevodo::PlikZestawu::koduj(*wiersz));
    const fs::path biezacy = Zapisz(s, "biezacy.pit");
    // The first generations' layout: texts by position, the taxpayer's NIP at 50, surname 51.
    Tablica stary(120, Wartosc(""));
    stary[1] = Wartosc("1");
    stary[50] = Wartosc("Zieli" + z.znak + "ńska");
    stary[51] = Wartosc("Ka" + z.znak + "tarzyna");
    const fs::path pierwszy = katalog / "pierwszy.pit";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(pierwszy, vivevodo::QVZestawFormularzy{},
                                              std::make_shared<Tablica>(std::move(stary))));

    for (const fs::path& plik : {biezacy, pierwszy}) {
      SCOPED_TRACE(plik.filename().string());
      FormularzZestawienie* zz = Otworz(fs::path(QV_KATALOG_PRZYKLADOW) / "pit37-jedna-osoba.pit");
      ASSERT_TRUE(zz);
      std::string blad;
      const auto dane = import::CzytajDaneZZestawu(plik, &blad);
      ASSERT_TRUE(dane) << blad;
      std::string notatki;
      for (const std::string& u : dane->uwagi) notatki += u + "\n";
      EXPECT_NE(notatki.find(std::string("dane osobowe podatnika, pozycja 3 (nazwisko): \u201eZieli")),
                std::string::npos)
          << notatki;
      EXPECT_NE(notatki.find(Nazwany(z) + "\u201e" + Przyjety(z, "Zieli", "ńska") + "\u201d"), std::string::npos)
          << notatki;
      const bool dzieci = plik == biezacy;
      ASSERT_TRUE(import::PrzeniesDaneOsobowe(*zz, *dane, "Zaimportuj podatnika jako podatnika", dzieci));
      EXPECT_EQ(zz->DaneOsobowe(1, DanaOsoby::Nazwisko), Przyjety(z, "Zieli", "ńska"));
      if (dzieci) {
        ASSERT_EQ(dane->uwagiDzieci.size(), 1u);
        // The children's list the user knows, not the file's section.
        EXPECT_EQ(dane->uwagiDzieci[0].rfind(std::string("lista dzieci, dziecko 1, imię: \u201eZo"), 0), 0u)
            << dane->uwagiDzieci[0];
        EXPECT_NE(dane->uwagiDzieci[0].find(Nazwany(z) + "\u201e" + Przyjety(z, "Zo", "fia") + "\u201d"),
                  std::string::npos);
        ASSERT_EQ(zz->aDzieci.size(), 1u);
        EXPECT_EQ(zz->aDzieci[0].imie, Przyjety(z, "Zo", "fia"));
      } else {
        EXPECT_EQ(zz->DaneOsobowe(1, DanaOsoby::Imie), Przyjety(z, "Ka", "tarzyna"));
      }
      // The return takes the persons as the program's refresh gives them to the form shown.
      zz->ZnajdzFormularz(1, std::string("PIT37"))->Oblicz();
      StronaJakDokument(*zz, "Zieli", Przyjety(z, "Zieli", "ńska"));
      (void)nazwisko;
    }
  }
}

// A text pasted into the personal-data wizard, into the PIT-11 wizard's description and into
// the children wizard's grid: the field takes it without the character, the last page names
// it, and the return shows and sends what the field took.
TEST_F(TekstyZestawu, WklejenieWKreatorachUsuwaINazywa) {
  for (const Znak& z : kZnaki) {
    SCOPED_TRACE(z.kod);
    FormularzZestawienie* zz = Otworz(fs::path(QV_KATALOG_PRZYKLADOW) / "pit37-jedna-osoba.pit");
    ASSERT_TRUE(zz);
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [zz] { return zz; };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.odswiezFormularz = [zz] { zz->ZnajdzFormularz(1, std::string("PIT37"))->Oblicz(); };
    o.oddajFocus = [] {};
    KreatorDO k(o);
    // Another surname than the sample's Zielińska: the same one pasted, in any case, leaves the
    // set's as it is.
    k.strona(1)->nazwisko->zmieniono("Zielo" + z.znak + "ńska");
    EXPECT_EQ(k.strona(1)->nazwisko->pobierzDana(), Przyjety(z, "Zielo", "ńska"));
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.oKrok().id(), "Koniec");
    std::string linie;
    for (const std::string& l : k.oKrok().linie()) linie += l + "\n";
    EXPECT_NE(linie.find(std::string("Podatnik, Nazwisko: \u201eZielo")), std::string::npos) << linie;
    // The last page names the surname as the set takes it, in capitals, as the line of the change
    // above it does.
    EXPECT_NE(linie.find("wklejono " + Nazwany(z) + "\u201e" + Przyjety(z, "ZIELO", "ŃSKA") + "\u201d"), std::string::npos)
        << linie;
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(zz->DaneOsobowe(1, DanaOsoby::Nazwisko), Przyjety(z, "ZIELO", "ŃSKA"));
    StronaJakDokument(*zz, "ZIELO", Przyjety(z, "ZIELO", "ŃSKA"));

    std::vector<WpisPit11> wiersze(1);
    PrzegladarkaPit11 siatka(wiersze);
    siatka.wpisano(1, 2, "Zakład" + z.znak + " Pracy");
    EXPECT_EQ(wiersze[0].cOpis, Przyjety(z, "Zakład", " Pracy"));
    EXPECT_EQ(siatka.tekst(1, 2), Przyjety(z, "Zakład", " Pracy"));
    ASSERT_EQ(siatka.usunieto.size(), 1u);
    EXPECT_NE(siatka.usunieto[0].find(Nazwany(z) + "\u201e" + Przyjety(z, "Zakład", " Pracy") + "\u201d"),
              std::string::npos)
        << siatka.usunieto[0];

    // A child's name pasted into the children wizard: named on its last page, also after going
    // back to the grid and on again, and the PIT/O page and the e-declaration carry the same name.
    o.stworzMenu = [] {};
    KreatorDzieci d(o);
    ASSERT_EQ(d.oKrok().id(), "LiczbaDzieci");
    d.liczba()->ustawDana(1);
    ASSERT_TRUE(d.Dalej());
    ASSERT_NE(d.przegladarka(), nullptr);
    d.przegladarka()->wpisano(1, 2, "Hele" + z.znak + "na");
    d.przegladarka()->wpisano(1, 3, "Zielińska");
    // No PESEL: the e-declaration names the child by name and birth date.
    d.przegladarka()->wpisanoDate(1, 5, Data::utworz(2019, 5, 5));
    EXPECT_EQ(d.przegladarka()->tekst(1, 2), Przyjety(z, "Hele", "na"));
    for (const bool wstecz : {false, true}) {
      SCOPED_TRACE(wstecz ? "back to the grid and on again" : "the last page");
      if (wstecz) {
        ASSERT_TRUE(d.Wstecz());
        ASSERT_EQ(d.oKrok().id(), "DaneDzieci");
        ASSERT_TRUE(d.Dalej());
      } else {
        ASSERT_TRUE(d.Dalej());
      }
      ASSERT_EQ(d.oKrok().id(), "Koniec");
      std::string strona;
      for (const std::string& l : d.oKrok().linie()) strona += l + "\n";
      EXPECT_NE(strona.find(std::string("wiersz 1, Imię: \u201eHele")), std::string::npos) << strona;
      EXPECT_NE(strona.find("wklejono " + Nazwany(z) + "\u201e" + Przyjety(z, "Hele", "na") + "\u201d"),
                std::string::npos)
          << strona;
    }
    ASSERT_TRUE(d.Dalej());
    ASSERT_EQ(zz->aDzieci.size(), 1u);
    EXPECT_EQ(zz->aDzieci[0].imie, Przyjety(z, "Hele", "na"));
    StronaJakDokument(*zz, "Hele", Przyjety(z, "Hele", "na"));

    // Saved and opened again: the same names, and nothing left for the opening to take out.
    const fs::path zapisany = katalog / "wklejony.pit";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(zapisany, vivevodo::QVZestawFormularzy{}, zz->Eksportuj()));
    uwagi.clear();
    FormularzZestawienie* ponownie = Otworz(zapisany);
    ASSERT_TRUE(ponownie);
    EXPECT_EQ(uwagi.find("usunięto je"), std::string::npos) << uwagi;
    EXPECT_EQ(uwagi.find("zastąpiono je"), std::string::npos) << uwagi;
    EXPECT_EQ(ponownie->DaneOsobowe(1, DanaOsoby::Nazwisko), Przyjety(z, "ZIELO", "ŃSKA"));
    StronaJakDokument(*ponownie, "Hele", Przyjety(z, "Hele", "na"));
  }
}

// Bytes that are no text, pasted (a lone surrogate as its three bytes, or the three U+FFFD
// another program's reader made of them): every wizard field and grid refuses the paste whole
// and says so at once; the field keeps what it held, and the set, its page and its
// e-declaration never hold a replacement character.
TEST_F(TekstyZestawu, WklejenieBajtowNieTekstuOdrzucone) {
  const std::string kOdmowa = ": wklejony tekst \u201eNOW\uFFFD\uFFFD\uFFFDAKOWSKA\u201d zawiera bajty, które nie są tekstem";
  for (const std::string& bajty : {std::string("NOW\xED\xA0\x80" "AKOWSKA"), std::string("NOW\uFFFD\uFFFD\uFFFDAKOWSKA")}) {
    FormularzZestawienie* zz = Otworz(fs::path(QV_KATALOG_PRZYKLADOW) / "pit37-jedna-osoba.pit");
    ASSERT_TRUE(zz);
    komunikaty->wyczysc();
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [zz] { return zz; };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.odswiezFormularz = [zz] { zz->ZnajdzFormularz(1, std::string("PIT37"))->Oblicz(); };
    o.oddajFocus = [] {};
    o.stworzMenu = [] {};
    const auto odmowy = [&] {
      std::vector<std::string> w;
      for (const auto& k : komunikaty->wpisy()) w.push_back(k.tekst);
      komunikaty->wyczysc();
      return w;
    };
    KreatorDO k(o);
    k.strona(1)->nazwisko->zmieniono("Nowakowska");
    k.strona(1)->nazwisko->zmieniono(bajty);
    k.strona(1)->nazwisko->wpisano(bajty);
    EXPECT_EQ(k.strona(1)->nazwisko->pobierzDana(), "Nowakowska");
    const std::string woj = k.strona(1)->wojewodztwo->pobierzDana();
    k.strona(1)->wojewodztwo->wpisano(bajty);
    EXPECT_EQ(k.strona(1)->wojewodztwo->pobierzDana(), woj);
    std::vector<std::string> w = odmowy();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].rfind("Nazwisko" + kOdmowa, 0), 0u) << w[0];
    EXPECT_EQ(w[2].rfind("Województwo" + kOdmowa, 0), 0u) << w[2];
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(zz->DaneOsobowe(1, DanaOsoby::Nazwisko), "NOWAKOWSKA");
    komunikaty->wyczysc();  // the wizard's word of success

    std::vector<WpisPit11> wiersze(1);
    wiersze[0].cOpis = "Zakład Pracy";
    PrzegladarkaPit11 siatka(wiersze);
    siatka.wpisano(1, 2, bajty);
    EXPECT_EQ(wiersze[0].cOpis, "Zakład Pracy");
    w = odmowy();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rfind("wiersz 1, " + std::string(siatka.kolumny()[1].naglowek) + kOdmowa, 0), 0u) << w[0];

    KreatorDzieci d(o);
    d.liczba()->ustawDana(1);
    ASSERT_TRUE(d.Dalej());
    ASSERT_NE(d.przegladarka(), nullptr);
    d.przegladarka()->wpisano(1, 2, "Helena");
    d.przegladarka()->wpisano(1, 3, bajty);
    d.przegladarka()->wpisanoDate(1, 5, Data::utworz(2019, 5, 5));
    EXPECT_EQ(d.przegladarka()->tekst(1, 3), "");
    w = odmowy();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rfind("wiersz 1, Nazwisko" + kOdmowa, 0), 0u) << w[0];
    ASSERT_TRUE(d.Dalej());
    ASSERT_TRUE(d.Dalej());
    ASSERT_EQ(zz->aDzieci.size(), 1u);
    EXPECT_EQ(zz->aDzieci[0].nazwisko, "");
    StronaJakDokument(*zz, "\uFFFD", "");
  }
}

}  // namespace
}  // namespace qv
