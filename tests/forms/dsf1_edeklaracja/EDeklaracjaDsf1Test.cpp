// The DSF-1 e-declaration: the document built from the form data (header, the filer, the
// positions written and left out), the correction with its kind and its ORD-ZU, the golden
// documents of a declaration, a correction and a spouse's declaration, each checked against the
// tests' own DSF-1 structure schema (StrukturaDsf1Testowa.xsd, not the tax authority's, which
// the project does not have) with the official shared types, dictionaries and ORD-ZU schema;
// the preview rows, the reference number written back, and the document kept in the set file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <variant>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/other/dsf1/ModulDsf1.h"
#include "forms/other/dsf1/edeklaracja/EDeklaracjaDsf1.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/xml/XmlDokument.h"
#include "tests/edecl/Pomocnicze.h"
#include "tests/forms/dsf1/SrodowiskoDsf1.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"
#include "tests/pomocnicze/ZestawWPliku.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kTuTesty = fs::path(QV_TESTY_DSF1E);

class EDeklaracjaDsf1Test : public EDeklaracjaTestBaza {
 protected:
  void SetUp() override {
    EDeklaracjaTestBaza::SetUp();
    ResetujStanPubliczny();
    EDeklaracja::ZapomnijSlowniki();
    RejestrModulow::Instancja().Zarejestruj(ModulDsf1());
    RejestrModulow::Instancja().Zarejestruj(ModulOrdZu());
    USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
    STAN().UaktualnijFormularzNaEkranie = [] {};  // no pages in these tests
    Nowe(1);
  }
  void TearDown() override {
    z.reset();
    ResetujStanPubliczny();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    EDeklaracjaTestBaza::TearDown();
  }
  // The set (1 one person, 2 jointly) with a DSF-1 for each spouse, the persons' data taken in.
  void Nowe(int sklada) {
    STAN().Resetuj();
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    z->UstawSklada(sklada);
    z->lDsf1[1] = true;
    z->lDsf1[2] = sklada != 1;
    WpiszOsobyDsf1(*z);
    ASSERT_TRUE(z->StworzFormularze());
    for (int kto = 1; kto <= (sklada == 1 ? 1 : 2); ++kto) Dsf1(kto).Oblicz();
  }
  FormularzDane& Dsf1(int kto = 1) { return *z->ZnajdzFormularz(kto, std::string(kKodDsf1)); }
  void Wpisz(int pozycja, const char* wartosc, int sub = 1, int kto = 1) {
    Dsf1(kto).TSub(pozycja, sub, wartosc);
    Dsf1(kto).Oblicz(pozycja, sub);
  }
  std::shared_ptr<EDeklaracjaDsf1> Zbuduj(int kto = 1) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaDsf1>(Dsf1(kto).StworzEDeklaracje());
    if (!e) throw std::logic_error("DSF-1 nie dał e-deklaracji");
    return e;
  }
  void PorownajZWzorcem(const std::string& tekst, const char* nazwa) {
    PorownajXmlZWzorcem(tekst, kTuTesty / "wzorce" / nazwa);
  }
  WynikSchematu SprawdzStrukture(EDeklaracja& e) {
    return SprawdzStruktureTestowa(e, katalog_ / "schematy", kTuTesty / "StrukturaDsf1Testowa.xsd",
                                   "DSF-1(2)_struktura_testowa.xsd",
                                   {"StrukturyDanych_v12-0E.xsd", "KodyUrzedowSkarbowychExWUS_v8-0E.xsd",
                                    "KodyKrajow_v13-0E.xsd", "KodyUrzedowSkarbowych_v8-0E.xsd", "ORD-ZU(3)_v10-0E.xsd"});
  }
  std::string Komunikaty() const {
    std::string t;
    for (const auto& k : komunikaty()) t += k.tekst + "\n";
    return t;
  }

  std::unique_ptr<FormularzZestawienie> z;
  TymczasowyKatalog katalog_;
};

TEST_F(EDeklaracjaDsf1Test, DeklaracjaPozycjeINaglowek) {
  Wpisz(20, "1500000");
  Wpisz(21, "20000");
  Wpisz(26, "1000");
  auto e = Zbuduj();
  EXPECT_EQ(Szczegoly(*e),
            "<P_20>1500000.00</P_20><P_21>20000.00</P_21><P_23>1480000.00</P_23><P_24>480000</P_24>"
            "<P_25>19200.00</P_25><P_26>1000.00</P_26><P_27>18200</P_27>");
  const std::string xml = e->TekstXML();
  EXPECT_NE(xml.find("<KodFormularza kodPodatku=\"DSF\" kodSystemowy=\"DSF-1 (2)\" rodzajZobowiazania=\"Z\" "
                     "wersjaSchemy=\"2-0E\">DSF-1</KodFormularza>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<CelZlozenia poz=\"P_6\">1</CelZlozenia>"), std::string::npos);
  EXPECT_NE(xml.find("<Rok>2026</Rok>"), std::string::npos);
  EXPECT_NE(xml.find("<Podmiot1 rola=\"Składający\">"), std::string::npos);
  EXPECT_EQ(xml.find("<Zalaczniki"), std::string::npos);
  EXPECT_EQ(e->cWyliczonyPodatek, "19 200.00");
  EXPECT_EQ(e->cKwotaPodatku, "18 200.00");
  EXPECT_TRUE(e->aUwagi.empty());
  // The program has no DSF-1 schema: the document is built but cannot be checked.
  EXPECT_EQ(e->SprawdzSchemat(), WynikSchematu::NieSprawdzona);
  EXPECT_NE(Komunikaty().find("DSF-1 (2)"), std::string::npos) << Komunikaty();
}

TEST_F(EDeklaracjaDsf1Test, PonizejProguZeraIBezKwotyDoZaplaty) {
  Wpisz(20, "800000");
  auto e = Zbuduj();
  EXPECT_EQ(Szczegoly(*e), "<P_20>800000.00</P_20><P_23>800000.00</P_23><P_24>0</P_24><P_25>0.00</P_25><P_27>0</P_27>");
  EXPECT_EQ(e->cWyliczonyPodatek, "0.00");
  EXPECT_FALSE(e->cKwotaPodatku);
  EDeklaracjaInterfejs okno(*e);
  e->WypelnijWierszeInterfejsu(okno);
  std::string wiersze;
  for (const EDeklaracjaInterfejsWiersz& w : okno.Wiersze())
    for (const auto& k : w.aPola)
      wiersze += std::visit([](const auto& c) { return c.cWartosc; }, k) + "|";
  EXPECT_NE(wiersze.find("Rok|Urząd Skarbowy|2026|URZĄD SKARBOWY WARSZAWA-MOKOTÓW|"), std::string::npos) << wiersze;
  EXPECT_NE(wiersze.find("Danina solidarnościowa|0.00|"), std::string::npos) << wiersze;
  EXPECT_EQ(wiersze.find("do zapłaty"), std::string::npos) << wiersze;
  // No office: the document, with a remark.
  Wpisz(5, "");
  const auto bezUrzedu = Zbuduj();
  ASSERT_FALSE(bezUrzedu->aUwagi.empty());
  EXPECT_NE(bezUrzedu->aUwagi.back().find("nie podano urzędu skarbowego."), std::string::npos) << bezUrzedu->aUwagi.back();
}

TEST_F(EDeklaracjaDsf1Test, WzorceDeklaracjiKorektyIMalzonki) {
  // A declaration.
  Wpisz(20, "1500000");
  Wpisz(21, "20000");
  Wpisz(22, "5000");
  Wpisz(26, "1000");
  auto deklaracja = Zbuduj();
  PorownajZWzorcem(deklaracja->TekstXML(), "dsf1_deklaracja.xml");
  EXPECT_EQ(SprawdzStrukture(*deklaracja), WynikSchematu::Prawidlowa) << Komunikaty();

  // Its correction of art. 81b § 1a, with the justification attached after the instruction.
  Wpisz(6, "2");
  Wpisz(7, "1", 2);
  // The justification typed on the ORD-ZU, which keeps it in DSF-1's own position 6.
  FormularzDane* ordzuDane = z->ZnajdzFormularz(1, std::string("ORDZU"), std::nullopt, std::string(kKodDsf1));
  ASSERT_NE(ordzuDane, nullptr);
  ordzuDane->TSub(13, 1, "Pominięto składki na ubezpieczenie zdrowotne.");
  ordzuDane->TSub(13, 2, "Poprawiono kwotę z poz. 21.");
  ordzuDane->Oblicz(13, 2);
  ASSERT_EQ(Dsf1().Pole(6, 3), "Poprawiono kwotę z poz. 21.");
  auto korekta = Zbuduj();
  const std::string xml = korekta->TekstXML();
  EXPECT_NE(xml.find("<CelZlozenia poz=\"P_6\">2</CelZlozenia>"), std::string::npos);
  EXPECT_EQ(Szczegoly(*korekta).rfind("<P_7>2</P_7><P_20>", 0), 0u) << Szczegoly(*korekta);
  ASSERT_LT(xml.find("<Pouczenia>"), xml.find("<Zalaczniki>"));
  EXPECT_NE(xml.find("<zzu:Zalacznik_ORD-ZU>"), std::string::npos) << xml;
  PorownajZWzorcem(xml, "dsf1_korekta.xml");
  EXPECT_EQ(SprawdzStrukture(*korekta), WynikSchematu::Prawidlowa) << Komunikaty();
  // The ORD-ZU part as a document of its own against its official schema.
  EDeklaracja& ordzu = *korekta->aZalaczniki.back();
  XmlElement wlasny = ordzu.StworzXML();
  wlasny.setAtribute("xmlns:zzu", EDeklaracja::PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"));
  XmlDokument osobny;
  ASSERT_TRUE(osobny.wczytajTekst(ordzu.TekstXML()));
  const WynikWalidacji w = osobny.sprawdzSchemat(EDeklaracja::KatalogSchematow() / "ORD-ZU(3)_v10-0E.xsd");
  EXPECT_TRUE(w.zgodny()) << (w.bledy.empty() ? std::string() : w.bledy.front());

  // A correction whose justification is empty carries no ORD-ZU; a declaration no kind.
  ordzuDane->TSub(13, 1, "");
  ordzuDane->TSub(13, 2, " ");
  EXPECT_EQ(Zbuduj()->TekstXML().find("<Zalaczniki"), std::string::npos);
  Wpisz(6, "1");
  EXPECT_EQ(Szczegoly(*Zbuduj()).find("P_7"), std::string::npos);

  // In a joint return the spouse's DSF-1 names her, with her own PESEL and levy.
  Nowe(2);
  Wpisz(20, "1250000.55", 1, 2);
  auto malzonki = Zbuduj(2);
  EXPECT_NE(malzonki->TekstXML().find("<etd:PESEL>85030512345</etd:PESEL>"), std::string::npos);
  PorownajZWzorcem(malzonki->TekstXML(), "dsf1_malzonka.xml");
  EXPECT_EQ(SprawdzStrukture(*malzonki), WynikSchematu::Prawidlowa) << Komunikaty();
}

TEST_F(EDeklaracjaDsf1Test, NumerReferencyjnyIZapisWZestawie) {
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  Wpisz(20, "1100000");
  z->StworzEDeklaracjeWszystkie();
  ASSERT_EQ(z->aEDeklaracje.size(), 1u);
  auto* wz = dynamic_cast<EDeklaracjaWZestawieniu*>(z->aEDeklaracje[0].get());
  ASSERT_NE(wz, nullptr);
  EDeklaracja& e = *wz->EDek();
  e.oWysylka->cPV_RefID = "A1B2C3D4E5F6";
  e.oWysylka->nPV_Status = 200;
  e.UzupelnijNumerReferencyjny();
  EXPECT_EQ(Dsf1().Pole(2), "A1B2C3D4E5F6");
  EXPECT_EQ(Dsf1().Pole(3), "200");
  const std::string dokument = e.TekstXML();

  // Kept in the set file and read back: the same class, document and summary texts.
  auto w = ZapiszIOtworzPonownie(*z, katalog_ / "dsf1.pit");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->aEDeklaracje.size(), 1u);
  EDeklaracja& o = *dynamic_cast<EDeklaracjaWZestawieniu&>(*w->aEDeklaracje[0]).EDek();
  ASSERT_NE(dynamic_cast<EDeklaracjaDsf1*>(&o), nullptr) << o.NazwaKlasy();
  EXPECT_EQ(o.TekstXML(), dokument);
  EXPECT_EQ(dynamic_cast<EDeklaracjaDsf1&>(o).cWyliczonyPodatek, "4 000.00");

  // The correction action clears the number of the reopened set's DSF-1.
  o.UsunNumerReferencyjny();
  FormularzDane* fd = w->ZnajdzFormularz(1, std::string(kKodDsf1));
  ASSERT_NE(fd, nullptr);
  EXPECT_EQ(fd->Pole(2), "");
  EXPECT_EQ(fd->Pole(3), "");
  STAN().UstawAktywneZestawienie(z.get());
  USLUGI_ZESTAWIENIA().edeklaracje.reset();
}

}  // namespace
}  // namespace qv::test
