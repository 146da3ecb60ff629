// The PIT-37 document as a whole: its attachments (which, in which order, under which
// namespace), the two golden documents of a single and a joint return computed from their
// inputs, and the checks against the official files: the attachments' target namespaces,
// the ORD-ZU part against its official schema, and the whole document against the tests'
// own PIT-37 structure schema (StrukturaPit37Testowa.xsd, not the tax authority's) together
// with the official shared types, dictionaries and ORD-ZU schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "SrodowiskoEDeklaracjiPit37.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/xml/XmlDokument.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kTuTesty = fs::path(QV_TESTY_PIT37E);

std::string Plik(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The target namespace of an official schema file of the data folder.
std::string PrzestrzenSchematu(const std::string& plik) {
  XmlDokument d;
  if (!d.load(EDeklaracja::KatalogSchematow() / plik)) return {};
  return d.elementGlowny().GetAtribute("targetNamespace");
}

class Pit37Calosc : public EDeklaracjaPit37Test {
 protected:
  void Nowe(int sklada) {
    z.reset();
    STAN().Resetuj();
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    Zestaw(sklada);
  }
  // Types a value into the return and recomputes it as an edit does.
  void Wpisz(int pozycja, const char* wartosc, int sub = 1) {
    Pit37().TSub(pozycja, sub, wartosc);
    Pit37().Oblicz(pozycja, sub);
  }
  // The golden file: made by the code once (QV_AKTUALIZUJ_WZORCE=1), checked by eye and
  // against the rules of the document, then compared byte for byte.
  void PorownajZWzorcem(const std::string& tekst, const char* nazwa) {
    const fs::path wzorzec = kTuTesty / "wzorce" / nazwa;
    if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
      fs::create_directories(wzorzec.parent_path());
      std::ofstream(wzorzec, std::ios::binary) << tekst;
    }
    ASSERT_TRUE(fs::exists(wzorzec)) << wzorzec;
    EXPECT_EQ(tekst, Plik(wzorzec)) << nazwa;
  }
  // A folder with the tests' structure schema under the name the schema check looks for,
  // beside copies of the official files it imports.
  fs::path KatalogZeStruktura() {
    const fs::path k = fs::temp_directory_path() / ("qv_pit37e_" + std::to_string(::getpid()));
    fs::create_directories(k);
    for (const char* f : {"StrukturyDanych_v12-0E.xsd", "KodyUrzedowSkarbowychExWUS_v8-0E.xsd", "KodyKrajow_v13-0E.xsd",
                          "KodyWalut_v2-0E.xsd", "KodyUrzedowSkarbowych_v8-0E.xsd", "ORD-ZU(3)_v10-0E.xsd"})
      fs::copy_file(fs::path(QV_KATALOG_EDEKLARACJI) / f, k / f, fs::copy_options::overwrite_existing);
    fs::copy_file(kTuTesty / "StrukturaPit37Testowa.xsd", k / "PIT-37(31)_struktura_testowa.xsd",
                  fs::copy_options::overwrite_existing);
    katalogi_.push_back(k);
    return k;
  }
  void TearDown() override {
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    for (const auto& k : katalogi_) fs::remove_all(k);
    EDeklaracjaPit37Test::TearDown();
  }
  // The document checked against the structure schema; the messages of the check kept.
  WynikSchematu Sprawdz(EDeklaracja& e) {
    EDeklaracja::UstawKatalogSchematow(KatalogZeStruktura());
    const WynikSchematu w = e.SprawdzSchemat();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    return w;
  }
  std::string Komunikaty() const {
    std::string t;
    for (const auto& k : komunikaty()) t += k.tekst + "\n";
    return t;
  }

  std::vector<fs::path> katalogi_;
};

TEST_F(Pit37Calosc, ZalacznikiWKolejnosciIPrzestrzeniach) {
  Nowe(1);
  ZeWszystkimiZalacznikami();
  Formularz(1, "ORDZU", "PIT37").TSub(13, 2, "Błąd w kwocie przychodu.");
  Pit37().T(155, "1");
  auto e = Zbuduj();
  EXPECT_EQ(Zalaczniki(*e), (std::vector<std::string>{"zo3x:Zalacznik_PIT_O", "zd:Zalacznik_PIT_D",
                                                      "z2k:Zalacznik_PIT-2K", "zzu:Zalacznik_ORD-ZU"}));
  EXPECT_EQ(e->cNazwaPelna, "PIT-37 + PIT/O + PIT/D + PIT-2K + ORD-ZU");
  EXPECT_NE(Pozycje(*e).find("<P_149>0.00</P_149><P_155>1</P_155>"), std::string::npos) << Pozycje(*e);

  // Every attachment element lies in the namespace its official schema targets, and that
  // schema declares it.
  XmlDokument d;
  ASSERT_TRUE(d.wczytajTekst(e->TekstXML()));
  const std::pair<const char*, const char*> schematy[] = {{"Zalacznik_PIT_O", "PIT_O(30)_Z3X_v1-0E.xsd"},
                                                          {"Zalacznik_PIT_D", "PIT_D(31)_Z_v1-0E.xsd"},
                                                          {"Zalacznik_PIT-2K", "PIT-2K(9)_Z_v2-0E.xsd"},
                                                          {"Zalacznik_ORD-ZU", "ORD-ZU(3)_v10-0E.xsd"}};
  std::size_t i = 0;
  for (const XmlElement& el : d.elementGlowny().GetChildList().back().GetChildList()) {
    ASSERT_LT(i, std::size(schematy));
    EXPECT_EQ(el.nazwaLokalna(), schematy[i].first);
    EXPECT_EQ(el.przestrzenNazw(), PrzestrzenSchematu(schematy[i].second)) << schematy[i].second;
    EXPECT_NE(Plik(EDeklaracja::KatalogSchematow() / schematy[i].second).find(std::string("<xsd:element name=\"") +
                                                                                schematy[i].first + "\">"),
              std::string::npos);
    ++i;
  }
  EXPECT_EQ(i, std::size(schematy));

  // The ORD-ZU part as a document of its own, under the namespace the PIT-37 root gives its
  // prefix, against the official ORD-ZU schema.
  std::string zzu;
  for (const auto& [p, uri] : d.elementGlowny().deklaracjePrzestrzeniNazw())
    if (p == "zzu") zzu = uri;
  EDeklaracja& ordzu = *e->aZalaczniki.back();
  XmlElement wlasny = ordzu.StworzXML();
  wlasny.setAtribute("xmlns:zzu", zzu);
  XmlDokument osobny;
  ASSERT_TRUE(osobny.wczytajTekst(ordzu.TekstXML()));
  const WynikWalidacji w = osobny.sprawdzSchemat(EDeklaracja::KatalogSchematow() / "ORD-ZU(3)_v10-0E.xsd");
  EXPECT_TRUE(w.zgodny()) << (w.bledy.empty() ? std::string() : w.bledy.front());
}

TEST_F(Pit37Calosc, KtoreZalaczniki) {
  struct Przypadek {
    const char* nazwa;
    int sklada, pitDKogo, pitDGdzie;
    bool pit2k, ordzuTresc;
    std::vector<std::string> zalaczniki;
  };
  const Przypadek przypadki[] = {
      {"PIT/D na PIT-28", 1, 1, 1, true, false, {}},
      {"PIT/D małżonka", 1, 2, 3, true, false, {}},
      {"PIT/D bez PIT-2K", 1, 1, 3, false, false, {"zd:Zalacznik_PIT_D"}},
      // A joint return attaches the PIT/D only where it is carried: never a second time beside
      // the PIT-28 that files it.
      {"wspólne: PIT/D na PIT-28", 2, 2, 1, true, false, {}},
      {"wspólne: PIT/D na PIT-37", 2, 1, 3, true, false, {"zd:Zalacznik_PIT_D", "z2k:Zalacznik_PIT-2K"}},
      {"ORD-ZU bez uzasadnienia", 1, 1, 3, false, false, {"zd:Zalacznik_PIT_D"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Nowe(p.sklada);
    z->lPitD = true;
    z->lPit2K = p.pit2k;
    z->lPit37OrdZU[1] = true;
    z->UstawPitDKogo(p.pitDKogo);
    z->UstawPitDGdzie(p.pitDGdzie);
    ASSERT_TRUE(z->StworzFormularze());
    Formularz(1, "ORDZU", "PIT37").TSub(13, 1, "   ");
    auto e = Zbuduj();
    EXPECT_EQ(Zalaczniki(*e), p.zalaczniki);
    // All four prefixes are declared whatever is attached.
    for (const char* pre : {"xmlns:z2k=", "xmlns:zd=", "xmlns:zo3x=", "xmlns:zzu="})
      EXPECT_NE(e->TekstXML().find(pre), std::string::npos) << pre;
  }

  // PIT/D marked in the set but its form gone: neither PIT/D nor PIT-2K, and no message.
  Nowe(1);
  z->lPit2K = true;
  ASSERT_TRUE(z->StworzFormularze());
  z->lPitD = true;
  z->UstawPitDGdzie(3);
  auto bezPitD = Zbuduj();
  EXPECT_TRUE(Zalaczniki(*bezPitD).empty());
  EXPECT_TRUE(komunikaty().empty()) << Komunikaty();
}

TEST_F(Pit37Calosc, ZeznanieMalzonkaOsobno) {
  // Spouses filing separately: the spouse's PIT-37 carries the spouse's own PIT/O and ORD-ZU,
  // never the taxpayer's, and names the spouse as its filer.
  Nowe(3);
  z->lPit37[2] = true;
  z->nPit37PitO[1] = 1;
  z->nPit37PitO[2] = 1;
  z->lPit37OrdZU[1] = true;
  z->lPit37OrdZU[2] = true;
  ASSERT_TRUE(z->StworzFormularze());
  Formularz(1, "ORDZU", "PIT37").TSub(13, 1, "Podatnika.");
  Formularz(2, "ORDZU", "PIT37").TSub(13, 1, "Małżonka.");
  auto e = Zbuduj(2);
  EXPECT_EQ(e->cNazwaID, "PIT37 2");
  EXPECT_EQ(Zalaczniki(*e), (std::vector<std::string>{"zo3x:Zalacznik_PIT_O", "zzu:Zalacznik_ORD-ZU"}));
  ASSERT_EQ(e->aZalaczniki.size(), 2u);
  auto* pito = dynamic_cast<EDeklaracjaWspolne*>(e->aZalaczniki[0].get());
  ASSERT_NE(pito, nullptr);
  EXPECT_EQ(pito->oFD, &Formularz(2, "PITO", "PIT37"));
  EXPECT_NE(e->TekstXML().find("<zzu:P_13>Małżonka.</zzu:P_13>"), std::string::npos);
  const std::string t = e->TekstXML();
  EXPECT_NE(t.find("<ImiePierwsze>Anna</ImiePierwsze>"), std::string::npos);
  EXPECT_EQ(t.find("Podmiot2"), std::string::npos);
}

TEST_F(Pit37Calosc, Pozycja155LiczyToCoWyslane) {
  // Two PIT/O copies counted on the return: the document carries copy 1 and says so once.
  Nowe(1);
  z->nPit37PitO[1] = 2;
  ASSERT_TRUE(z->StworzFormularze());
  Pit37().T(155, "2");
  auto dwie = Zbuduj();
  EXPECT_EQ(Zalaczniki(*dwie), std::vector<std::string>{"zo3x:Zalacznik_PIT_O"});
  EXPECT_NE(Pozycje(*dwie).find("<P_155>1</P_155>"), std::string::npos);

  // A count with no PIT/O form behind it announces nothing.
  Nowe(1);
  ASSERT_TRUE(z->StworzFormularze());
  Pit37().T(155, "1");
  auto bez = Zbuduj();
  EXPECT_TRUE(Zalaczniki(*bez).empty());
  EXPECT_EQ(Pozycje(*bez).find("<P_155>"), std::string::npos);
}

TEST_F(Pit37Calosc, WzorzecJednejOsoby) {
  // Employment income of one person, computed by the return itself.
  Nowe(1);
  ASSERT_TRUE(z->StworzFormularze());
  Wpisz(7, "1", 1);
  Wpisz(52, "96000.00");
  Wpisz(53, "3000.00");
  Wpisz(56, "6500");
  Wpisz(151, "0000012345");
  Wpisz(165, "95 1020 1026 0000 0502 0123 4567", 1);
  Wpisz(162, "1", 1);
  z->ObliczWszystko();
  auto e = Zbuduj();
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();
  PorownajZWzorcem(e->TekstXML(), "pit37_jedna_osoba.xml");
  EXPECT_EQ(Sprawdz(*e), WynikSchematu::Prawidlowa) << Komunikaty();
}

TEST_F(Pit37Calosc, WzorzecWspolny) {
  // A joint return: both spouses employed, the taxpayer's correction with its justification,
  // a PIT/O and an overpayment to a foreign account.
  Nowe(2);
  z->nPit37PitO[1] = 1;
  z->lPit37OrdZU[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  Formularz(1, "ORDZU", "PIT37").TSub(13, 1, "Pominięto przychód małżonka.");
  Wpisz(7, "1", 2);
  Wpisz(8, "1", 1);
  Wpisz(52, "120000.00");
  Wpisz(53, "3000.00");
  Wpisz(56, "14000");
  Wpisz(89, "40000.00");
  Wpisz(90, "3000.00");
  Wpisz(93, "2100");
  Wpisz(163, "Niemcy");
  Wpisz(164, "eur");
  Wpisz(165, "DE89 3704 0044 0532 0130 00", 1);
  Wpisz(165, "COBADEFFXXX", 2);
  Wpisz(162, "1", 1);
  Wpisz(167, "600100200");
  z->ObliczWszystko();
  auto e = Zbuduj();
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();
  PorownajZWzorcem(e->TekstXML(), "pit37_wspolne.xml");
  EXPECT_EQ(Sprawdz(*e), WynikSchematu::Prawidlowa) << Komunikaty();
}

TEST_F(Pit37Calosc, StrukturaOdrzucaZlyDokument) {
  // The structure check is not one that always passes: an office outside the official
  // dictionary's codes and a changed element order are both refused.
  Nowe(1);
  ASSERT_TRUE(z->StworzFormularze());
  Wpisz(7, "1", 1);
  Wpisz(52, "1000.00");
  auto e = Zbuduj();
  e->oNaglowek->cKodUrzedu = "9999";
  e->StworzXML();
  EXPECT_EQ(Sprawdz(*e), WynikSchematu::Nieprawidlowa);
  EXPECT_NE(Komunikaty().find("Struktura pliku XML nie jest prawidłowa"), std::string::npos) << Komunikaty();

  auto zla = Zbuduj();
  auto nazwana = [&](const char* nazwa) {
    return std::find_if(zla->aPozycje.begin(), zla->aPozycje.end(), [&](const auto& w) {
      const auto* p = dynamic_cast<const EDeklaracjaPozycja*>(w.get());
      return p && p->cNazwa == nazwa;
    });
  };
  ASSERT_NE(nazwana("P_52"), zla->aPozycje.end());
  std::iter_swap(nazwana("P_52"), nazwana("P_141"));
  zla->StworzXML();
  EXPECT_EQ(Sprawdz(*zla), WynikSchematu::Nieprawidlowa);
}

}  // namespace
}  // namespace qv::test
