// Every e-declaration of every sample set of examples/, built as the program builds it: the set
// opened with the program's reader, recomputed whole, then the set's e-declarations made. Each
// document, and each attachment inside it as a document of its own, is checked against the
// official schema of its namespace; a document whose schema the program does not have (PIT-37,
// PIT-39, DSF-1) is compared with its golden file in tests/data/examples/ instead
// (QV_AKTUALIZUJ_WZORCE=1 writes them anew). A sample is what a new user files first: it
// builds without a message and without a remark.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "forms/set/SerializatorOtoczenie.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"
#include "tests/pomocnicze/PodgladEDeklaracji.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The official schemas of the build's schema folder by the namespace each one targets.
std::map<std::string, fs::path> SchematyWedlugPrzestrzeni() {
  std::map<std::string, fs::path> m;
  const std::regex cel("targetNamespace=\"([^\"]+)\"");
  for (const auto& plik : fs::directory_iterator(EDeklaracja::KatalogSchematow())) {
    if (plik.path().extension() != ".xsd") continue;
    const std::string t = test::TekstPliku(plik.path());
    std::smatch s;
    if (std::regex_search(t, s, cel)) m.emplace(s[1].str(), plik.path());
  }
  return m;
}

std::string Bledy(const WynikWalidacji& w) {
  std::string t;
  for (std::size_t i = 0; i < w.bledy.size() && i < 3; ++i) t += "\n  " + w.bledy[i];
  return t;
}

class EDeklaracjePrzykladow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModulyBezOkien();
    UstawKomunikaty(komunikaty);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  }
  void TearDown() override {
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
};

TEST_F(EDeklaracjePrzykladow, KazdaZgodnaZeSchematemLubWzorcem) {
  const std::map<std::string, fs::path> schematy = SchematyWedlugPrzestrzeni();
  ASSERT_FALSE(schematy.empty());
  const fs::path wzorce = fs::path(QV_TEST_DATA) / "examples";
  // Every set file of the folder, not only the ones the recipes know.
  std::vector<fs::path> pliki;
  for (const auto& plik : fs::directory_iterator(QV_KATALOG_PRZYKLADOW))
    if (plik.path().extension() == ".pit") pliki.push_back(plik.path());
  std::sort(pliki.begin(), pliki.end());
  ASSERT_GE(pliki.size(), przyklady::Przyklady().size());
  int dokumentow = 0;
  for (const fs::path& plik : pliki) {
    SCOPED_TRACE(plik.filename().string());
    // The documents made are new in the set: closing it is not saving them.
    OtoczenieSerializatora otoczenie;
    otoczenie.pytanieTakNieAnuluj = [](const std::string&, const std::string&) { return OdpowiedzTNA::Nie; };
    Serializator ser(std::move(otoczenie));
    ASSERT_TRUE(ser.Otworz(plik.string()));
    FormularzZestawienie* z = ser.zestawienie();
    ASSERT_NE(z, nullptr);
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie();
    EXPECT_FALSE(z->aEDeklaracje.empty());
    for (const auto& wz : z->aEDeklaracje) {
      auto* w = dynamic_cast<EDeklaracjaWZestawieniu*>(wz.get());
      ASSERT_NE(w, nullptr);
      EDeklaracja& e = *w->EDek();
      SCOPED_TRACE(e.cNazwaID);
      ++dokumentow;
      for (const std::string& u : e.aUwagi) ADD_FAILURE() << "uwaga: " << u;
      const std::string tekst = e.TekstXML();
      XmlDokument d;
      ASSERT_TRUE(d.wczytajTekst(tekst)) << d.ostatniBlad();
      const XmlElement korzen = d.elementGlowny();
      const auto schemat = schematy.find(korzen.przestrzenNazw());
      if (schemat != schematy.end()) {
        // The program's own check, the one it makes before signing.
        EXPECT_TRUE(e.MaSchemat()) << schemat->second.filename();
        EXPECT_EQ(e.SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa)
            << schemat->second.filename() << Bledy(d.sprawdzSchemat(schemat->second)) << "\n" << tekst;
      } else {
        EXPECT_FALSE(e.MaSchemat());
        fs::create_directories(wzorce);
        std::string nazwa = plik.stem().string() + "_" + e.cNazwaID + ".xml";
        std::replace(nazwa.begin(), nazwa.end(), ' ', '_');
        test::PorownajXmlZWzorcem(tekst, wzorce / nazwa);
      }
      // Each attachment as a document of its own, under the namespace the main root gives its
      // prefix: whether or not the main return has a schema here, every attachment has one.
      std::map<std::string, std::string> przestrzenie;
      for (const auto& [przedrostek, uri] : korzen.deklaracjePrzestrzeniNazw()) przestrzenie[przedrostek] = uri;
      for (const auto& zal : e.aZalaczniki) {
        SCOPED_TRACE(zal->cPrzedrostek + ":" + zal->cZalacznik);
        const auto uri = przestrzenie.find(zal->cPrzedrostek);
        ASSERT_NE(uri, przestrzenie.end());
        const auto zs = schematy.find(uri->second);
        ASSERT_NE(zs, schematy.end()) << uri->second;
        XmlElement wlasny = zal->StworzXML();
        wlasny.setAtribute("xmlns:" + zal->cPrzedrostek, uri->second);
        if (przestrzenie.count("etd")) wlasny.setAtribute("xmlns:etd", przestrzenie["etd"]);
        XmlDokument osobny;
        ASSERT_TRUE(osobny.wczytajTekst(zal->TekstXML())) << osobny.ostatniBlad();
        const WynikWalidacji wynik = osobny.sprawdzSchemat(zs->second);
        EXPECT_TRUE(wynik.zgodny()) << zs->second.filename() << Bledy(wynik) << "\n" << zal->TekstXML();
      }
    }
    for (const auto& k : komunikaty->wpisy()) ADD_FAILURE() << "komunikat: " << k.tekst;
    komunikaty->wyczysc();
    ASSERT_TRUE(ser.Zamknij());
  }
  // Every sample has at least its main return's document.
  EXPECT_GE(dokumentow, static_cast<int>(pliki.size()));
}

// The shell every main return shares, over the returns of all samples: a document is built
// under the class its row's description names, with that header, and a saved set read back
// gives the same class, header, document and preview, so the names set files store stay
// readable through the description.
TEST_F(EDeklaracjePrzykladow, ZeznanieZapisanePowracaZOpisemSwojegoModulu) {
  std::set<std::string> sprawdzone;
  const fs::path katalog = fs::path(::testing::TempDir()) / "zeznania-zapis";
  fs::create_directories(katalog);
  for (const auto& wpis : fs::directory_iterator(QV_KATALOG_PRZYKLADOW)) {
    if (wpis.path().extension() != ".pit") continue;
    SCOPED_TRACE(wpis.path().filename().string());
    const std::string kopia = (katalog / wpis.path().filename()).string();
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> przed;  // class: text, preview
    {
      Serializator ser;
      ASSERT_TRUE(ser.Otworz(wpis.path().string()));
      FormularzZestawienie* z = ser.zestawienie();
      z->ObliczWszystko();
      z->StworzEDeklaracjeWszystkie();
      for (const auto& wz : z->aEDeklaracje) {
        EDeklaracja& e = *dynamic_cast<EDeklaracjaWZestawieniu&>(*wz).EDek();
        const auto* zeznanie = dynamic_cast<const EDeklaracjaZeznania*>(&e);
        ASSERT_NE(zeznanie, nullptr) << e.NazwaKlasy();
        const auto [modul, klasa] = RejestrModulow::Instancja().ZnajdzKlaseEDeklaracji(e.NazwaKlasy());
        ASSERT_NE(modul, nullptr) << e.NazwaKlasy();
        ASSERT_EQ(modul->zeznanie, &zeznanie->Opis()) << modul->kod;
        EXPECT_EQ(e.oNaglowek->NazwaKlasy(), modul->zeznanie->klasaNaglowka);
        EXPECT_EQ(e.oNaglowek->cWariantFormularza, std::to_string(modul->zeznanie->wariant));
        przed[e.NazwaKlasy()] = {e.TekstXML(), test::Podglad(e)};
        sprawdzone.insert(modul->kod);
      }
      ASSERT_TRUE(ser.Zapisz(kopia, true));
      ASSERT_TRUE(ser.Zamknij());
    }
    Serializator ser;
    ASSERT_TRUE(ser.Otworz(kopia));
    FormularzZestawienie* z = ser.zestawienie();
    ASSERT_EQ(z->aEDeklaracje.size(), przed.size());
    for (const auto& wz : z->aEDeklaracje) {
      EDeklaracja& e = *dynamic_cast<EDeklaracjaWZestawieniu&>(*wz).EDek();
      ASSERT_NE(dynamic_cast<const EDeklaracjaZeznania*>(&e), nullptr) << e.NazwaKlasy() << " read back generic";
      const auto p = przed.find(e.NazwaKlasy());
      ASSERT_NE(p, przed.end()) << e.NazwaKlasy();
      EXPECT_NE(dynamic_cast<const EDeklaracjaNaglowekZeznania*>(e.oNaglowek.get()), nullptr);
      EXPECT_EQ(e.TekstXML(), p->second.first);
      EXPECT_EQ(test::Podglad(e), p->second.second);
    }
    ASSERT_TRUE(ser.Zamknij());
  }
  // Every main return of the program has a sample.
  std::set<std::string> zeznania;
  for (const ModulFormularza* m : RejestrModulow::Instancja().Wszystkie())
    if (m->zeznanie != nullptr) zeznania.insert(m->kod);
  EXPECT_EQ(sprawdzone, zeznania);
  EXPECT_EQ(zeznania.size(), 7u);
}

// The first element of that local name, depth first; its text, or none.
std::optional<std::string> TekstElementu(const XmlElement& e, const std::string& nazwa) {
  if (e.nazwaLokalna() == nazwa) return e.GetValue();
  for (const XmlElement& d : e.GetChildList())
    if (auto w = TekstElementu(d, nazwa)) return w;
  return std::nullopt;
}

// The taxpayer's surname, first name and house number of the PIT-37 sample, each with a
// control character inside: the opening names each field with the character's code, and the
// printed return (its page fields) and the e-declaration carry one and the same text, the
// character gone.
TEST_F(EDeklaracjePrzykladow, ZnakiSterujaceWDanychOsobowychNazwaneAWydrukJakDokument) {
  const fs::path katalog = fs::path(::testing::TempDir()) / "znaki-sterujace";
  fs::create_directories(katalog);
  struct Dana {
    std::size_t miejsce;  // in the content, from 0
    const char* przed;
    const char* po;
    const char* nazwa;
    int pozycja;          // PIT-37's page field
    const char* element;
    std::string oczekiwana;
  };
  const std::vector<Dana> dane{{17, "Zieli", "ńska", "pozycja 3 (nazwisko)", 10, "Nazwisko", "Zielińska"},
                               {18, "Kata", "rzyna", "pozycja 4 (pierwsze imię)", 11, "ImiePierwsze", "Katarzyna"},
                               {33, "2", "0", "pozycja 19 (numer domu)", 18, "NrDomu", "20"}};
  for (const auto& [znak, kod] : std::vector<std::pair<std::string, std::string>>{
           {"\t", "U+0009"}, {"\n", "U+000A"}, {"\r", "U+000D"}, {"\x7F", "U+007F"}, {"\xC2\x85", "U+0085"},
           {std::string(1, '\0'), "U+0000"}, {"\x07", "U+0007"}, {"\x1B", "U+001B"}}) {
    SCOPED_TRACE(kod);
    auto s = vivevodo::PlikZestawu::czytaj(fs::path(QV_KATALOG_PRZYKLADOW) / "pit37-jedna-osoba.pit");
    ASSERT_TRUE(s);
    for (const Dana& d : dane) {
      ASSERT_EQ((*s->zawartosc)[d.miejsce], Wartosc(d.oczekiwana));
      (*s->zawartosc)[d.miejsce] = Wartosc(std::string(d.przed) + znak + d.po);
    }
    const fs::path plik = katalog / "zestaw.pit";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s->opis, s->zawartosc));
    komunikaty->wyczysc();
    Serializator ser;
    ASSERT_TRUE(ser.Otworz(plik.string()));
    ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    const std::string& uwaga = komunikaty->wpisy()[0].tekst;
    for (const Dana& d : dane)
      EXPECT_NE(uwaga.find("dane osobowe podatnika, " + std::string(d.nazwa) + ": \u201e" + d.przed),
                std::string::npos) << uwaga;
    EXPECT_NE(uwaga.find("zapisano ze znakami sterującymi (" + kod + "); usunięto je, przyjęto \u201eZielińska\u201d"),
              std::string::npos) << uwaga;
    FormularzZestawienie* z = ser.zestawienie();
    z->ObliczWszystko();
    z->StworzEDeklaracjeWszystkie();
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    ASSERT_NE(pit37, nullptr);
    ASSERT_FALSE(z->aEDeklaracje.empty());
    EDeklaracja& e = *dynamic_cast<EDeklaracjaWZestawieniu&>(*z->aEDeklaracje[0]).EDek();
    XmlDokument dokument;
    ASSERT_TRUE(dokument.wczytajTekst(e.TekstXML()));
    for (const Dana& d : dane) {
      EXPECT_EQ(pit37->Pole(d.pozycja), d.oczekiwana) << d.nazwa;
      EXPECT_EQ(TekstElementu(dokument.elementGlowny(), d.element), d.oczekiwana) << d.nazwa;
    }
    for (const std::string& u : e.aUwagi) ADD_FAILURE() << "uwaga: " << u;
  }
}

// A surname longer than the office's schema takes is named when the set is opened and in the
// e-declaration's remarks, and is never cut.
TEST_F(EDeklaracjePrzykladow, ZaDlugieNazwiskoNazwane) {
  auto s = vivevodo::PlikZestawu::czytaj(fs::path(QV_KATALOG_PRZYKLADOW) / "pit37-jedna-osoba.pit");
  ASSERT_TRUE(s);
  const std::string nazwisko(200, 'Z');
  (*s->zawartosc)[17] = Wartosc(nazwisko);
  const fs::path plik = fs::path(::testing::TempDir()) / "za-dlugie.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s->opis, s->zawartosc));
  Serializator ser;
  ASSERT_TRUE(ser.Otworz(plik.string()));
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_NE(komunikaty->wpisy()[0].tekst.find("dane osobowe podatnika, pozycja 3 (nazwisko): 200 znaków, a "
                                              "e-deklaracja przyjmuje najwyżej 81"),
            std::string::npos) << komunikaty->wpisy()[0].tekst;
  FormularzZestawienie* z = ser.zestawienie();
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), nazwisko);
  z->ObliczWszystko();
  z->StworzEDeklaracjeWszystkie();
  ASSERT_FALSE(z->aEDeklaracje.empty());
  EDeklaracja& e = *dynamic_cast<EDeklaracjaWZestawieniu&>(*z->aEDeklaracje[0]).EDek();
  EXPECT_NE(std::find(e.aUwagi.begin(), e.aUwagi.end(),
                      "Pole Nazwisko ma 200 znaków, a urząd skarbowy przyjmuje najwyżej 81: skróć je w danych "
                      "osobowych i utwórz e-deklarację ponownie."),
            e.aUwagi.end());
}

}  // namespace
}  // namespace qv
