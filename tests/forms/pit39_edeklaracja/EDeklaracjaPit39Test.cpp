// The PIT-39 e-declaration: the document built from the form data (header, the taxpayer, the
// positions written and left out), the correction with its kind and its ORD-ZU, the texts
// the schema bounds, the golden documents of a return, a correction and a spouse's return,
// each checked against the tests' own PIT-39 structure schema (StrukturaPit39Testowa.xsd, not
// the tax authority's, which the project does not have) with the official shared types,
// country codes and ORD-ZU schema; the preview rows, the reference number written back, and
// the document kept in the set file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "edecl/EDeklaracjaInterfejs.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit39/edeklaracja/EDeklaracjaPit39.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/xml/XmlDokument.h"
#include "tests/edecl/Pomocnicze.h"
#include "tests/forms/pit39/SrodowiskoPit39.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"
#include "tests/pomocnicze/ZestawWPliku.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kTuTesty = fs::path(QV_TESTY_PIT39E);

// The detailed part of a document as the e-declaration tests read it.
struct Dokument : EDeklaracjaTestBaza {
  using EDeklaracjaTestBaza::Szczegoly;
};
std::string Szczegoly(EDeklaracja& e) { return Dokument::Szczegoly(e); }

class EDeklaracjaPit39Test : public Pit39Test {
 protected:
  void SetUp() override {
    Pit39Test::SetUp();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    STAN().UaktualnijFormularzNaEkranie = [] {};  // no pages in these tests
    Zestaw(1);
    Pit39().Oblicz();
  }
  void TearDown() override {
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    Pit39Test::TearDown();
  }
  void Nowe(int sklada, bool malzonek) {
    NoweZestawienie();
    Zestaw(sklada, malzonek);
    Pit39().Oblicz();
    if (malzonek) Pit39(2).Oblicz();
  }
  std::shared_ptr<EDeklaracjaPit39> Zbuduj(int kto = 1) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPit39>(Pit39(kto).StworzEDeklaracje());
    if (!e) throw std::logic_error("PIT-39 nie dał e-deklaracji");
    return e;
  }
  void PorownajZWzorcem(const std::string& tekst, const char* nazwa) {
    PorownajXmlZWzorcem(tekst, kTuTesty / "wzorce" / nazwa);
  }
  WynikSchematu SprawdzStrukture(EDeklaracja& e) {
    return SprawdzStruktureTestowa(e, katalog_ / "schematy", kTuTesty / "StrukturaPit39Testowa.xsd",
                                   "PIT-39(12)_struktura_testowa.xsd",
                                   {"StrukturyDanych_v12-0E.xsd", "KodyUrzedowSkarbowychExWUS_v8-0E.xsd",
                                    "KodyKrajow_v12-0E.xsd", "KodyUrzedowSkarbowych_v8-0E.xsd", "ORD-ZU(3)_v10-0E.xsd"});
  }
  std::string Wiadomosci() const {
    std::string t;
    for (const auto& k : komunikaty->wpisy()) t += k.tekst + "\n";
    return t;
  }
  bool MaUwage(const EDeklaracja& e, const std::string& poczatek) const {
    return std::any_of(e.aUwagi.begin(), e.aUwagi.end(), [&](const std::string& u) { return u.rfind(poczatek, 0) == 0; });
  }

  TymczasowyKatalog katalog_;
};

TEST_F(EDeklaracjaPit39Test, PozycjeINaglowek) {
  // Nothing in section C: none of P_20 to P_24, but the base, the tax, the due and the amount
  // to pay always.
  auto pusta = Zbuduj();
  EXPECT_EQ(Szczegoly(*pusta), "<P_26>0</P_26><P_27>0.00</P_27><P_29>0</P_29><P_34>0.00</P_34>");
  // A single revenue writes the income with it, and nothing else of the row.
  Wpisz(20, "10001", 2);
  Wpisz(28, "100.40");
  EXPECT_EQ(Szczegoly(*Zbuduj()),
            "<P_20>10001.00</P_20><P_23>10001.00</P_23><P_26>10001</P_26><P_27>1900.19</P_27><P_28>100.40</P_28>"
            "<P_29>1800</P_29><P_34>1800.00</P_34>");
  Wpisz(21, "1500", 2);
  Wpisz(22, "600");
  Wpisz(31, "100.55");
  Wpisz(32, "50.25");
  Wpisz(35, "12");
  Wpisz(47, "300");
  Wpisz(48, "12345");
  Wpisz(49, "10.05", 2);
  Wpisz(50, "Na leczenie");
  Wpisz(51, "1");
  Wpisz(52, "Sprzedaż mieszkania");
  auto e = Zbuduj();
  EXPECT_EQ(Szczegoly(*e),
            "<P_20>10001.00</P_20><P_21>1500.00</P_21><P_22>600.00</P_22><P_23>9101.00</P_23><P_26>9101</P_26>"
            "<P_27>1729.19</P_27><P_28>100.40</P_28><P_29>1629</P_29><P_31>100.55</P_31><P_32>50.25</P_32>"
            "<P_33>50.30</P_33><P_34>1679.30</P_34><P_35>12</P_35><P_47>300.00</P_47><P_48>0000012345</P_48>"
            "<P_49>10.00</P_49><P_50>Na leczenie</P_50><P_51>1</P_51><P_52>Sprzedaż mieszkania</P_52>");
  const std::string xml = e->TekstXML();
  EXPECT_NE(xml.find("<KodFormularza kodPodatku=\"PPR\" kodSystemowy=\"PIT-39 (12)\" rodzajZobowiazania=\"Z\" "
                     "wersjaSchemy=\"2-0E\">PIT-39</KodFormularza>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<WariantFormularza>12</WariantFormularza>"), std::string::npos);
  EXPECT_NE(xml.find("<CelZlozenia poz=\"P_6\">1</CelZlozenia>"), std::string::npos);
  EXPECT_NE(xml.find("<Rok>2025</Rok>"), std::string::npos);
  EXPECT_NE(xml.find("<Podmiot1 rola=\"Podatnik\">"), std::string::npos);
  // No attachment, yet the root declares their namespaces, and no currency codes.
  EXPECT_EQ(xml.find("<Zalaczniki"), std::string::npos);
  EXPECT_NE(xml.find("xmlns:zg39=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ39/\""),
            std::string::npos);
  EXPECT_NE(xml.find("xmlns:zzu="), std::string::npos);
  EXPECT_NE(xml.find("xmlns:kk=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/KodyKrajow/\""),
            std::string::npos);
  EXPECT_EQ(xml.find("xmlns:kw"), std::string::npos);
  EXPECT_EQ(e->cKwotaPodatku, "1 679.30");
  EXPECT_FALSE(e->cNadwyzkaPodatku);
  EXPECT_FALSE(e->cWyliczonyPodatek);
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();
  // The program has no PIT-39 schema: the document is built but cannot be checked.
  EXPECT_EQ(e->SprawdzSchemat(), WynikSchematu::NieSprawdzona);
}

// The credit for tax paid abroad keeps its grosze, typed or from a PIT/ZG copy; only the tax
// due after it is rounded: 19 000.00 less 2 500.50 is 16 499.50, due 16 500 (the credit taken
// as 2 501 gave 16 499). The copy's income 20 000 of 100 000 leaves a share of 3 800.
TEST_F(EDeklaracjaPit39Test, KredytZaGranicaWGroszach) {
  for (const bool kopia : {false, true}) {
    SCOPED_TRACE(kopia ? "z kopii PIT/ZG" : "wpisany");
    Nowe(1, false);
    if (kopia) {
      ZarejestrujPitZG();
      pitZG.kwoty[1] = {Liczba(20000), Liczba(), Liczba::z("2500.50")};
      pitZG.ile[1] = 1;
      Wpisz(20, "80000", 2);
    } else {
      Wpisz(20, "100000", 2);
      Wpisz(28, "2500.50");
    }
    EXPECT_EQ(Pole(27), "19000.00");
    EXPECT_EQ(Pole(28), "2500.50");
    EXPECT_EQ(Pole(29), "16500.00");
    auto e = Zbuduj();
    const std::string s = Szczegoly(*e);
    EXPECT_NE(s.find("<P_27>19000.00</P_27><P_28>2500.50</P_28><P_29>16500</P_29>"), std::string::npos) << s;
    EXPECT_EQ(SprawdzStrukture(*e), WynikSchematu::Prawidlowa) << Wiadomosci();
  }
}

TEST_F(EDeklaracjaPit39Test, TekstyZbytDlugieIUrzadSaUwagami) {
  Wpisz(48, "12345");
  Wpisz(20, "10001", 2);
  const std::string dlugi(241, 'x');
  Wpisz(50, dlugi);
  Wpisz(52, dlugi);
  auto e = Zbuduj();
  const std::string s = Szczegoly(*e);
  EXPECT_EQ(s.find("<P_50>"), std::string::npos) << s;
  EXPECT_EQ(s.find("<P_52>"), std::string::npos) << s;
  EXPECT_NE(s.find("<P_49>28.50</P_49>"), std::string::npos) << s;
  EXPECT_TRUE(MaUwage(*e, "Tekst w poz. 50 ma więcej niż 240 znaków"));
  EXPECT_TRUE(MaUwage(*e, "Tekst w poz. 52 ma więcej niż 240 znaków"));
  // 240 characters are still one line of the schema.
  Wpisz(52, std::string(240, 'x'));
  EXPECT_NE(Szczegoly(*Zbuduj()).find("<P_52>"), std::string::npos);
  // No office: the document, with a remark.
  Wpisz(5, "");
  EXPECT_TRUE(MaUwage(*Zbuduj(), "PIT-39: nie podano urzędu skarbowego."));
}

TEST_F(EDeklaracjaPit39Test, WzorceZeznaniaKorektyIMalzonki) {
  Wpisz(20, "450000", 2);
  Wpisz(21, "320000", 2);
  Wpisz(25, "50000");
  Wpisz(31, "300");
  Wpisz(32, "45");
  Wpisz(48, "0000012345");
  auto zeznanie = Zbuduj();
  PorownajZWzorcem(zeznanie->TekstXML(), "pit39_zeznanie.xml");
  EXPECT_EQ(SprawdzStrukture(*zeznanie), WynikSchematu::Prawidlowa) << Wiadomosci();

  // Its correction of art. 81b § 1a, with the justification attached after the instruction:
  // the kind written is the box ticked.
  Wpisz(6, "2");
  Wpisz(7, "1", 2);
  FormularzDane* ordzu = OrdZu();
  ASSERT_NE(ordzu, nullptr);
  ordzu->TSub(13, 1, "Pominięto koszty nabycia mieszkania.");
  ordzu->Oblicz(13, 1);
  auto korekta = Zbuduj();
  const std::string xml = korekta->TekstXML();
  EXPECT_NE(xml.find("<CelZlozenia poz=\"P_6\">2</CelZlozenia>"), std::string::npos);
  EXPECT_EQ(Szczegoly(*korekta).rfind("<P_7>2</P_7><P_20>", 0), 0u) << Szczegoly(*korekta);
  ASSERT_LT(xml.find("<Pouczenia>"), xml.find("<Zalaczniki>"));
  EXPECT_NE(xml.find("<zzu:Zalacznik_ORD-ZU>"), std::string::npos) << xml;
  PorownajZWzorcem(xml, "pit39_korekta.xml");
  EXPECT_EQ(SprawdzStrukture(*korekta), WynikSchematu::Prawidlowa) << Wiadomosci();
  // A return that is not a correction carries no kind, whatever box is ticked.
  Wpisz(6, "1");
  EXPECT_EQ(Szczegoly(*Zbuduj()).find("P_7"), std::string::npos);

  // The spouse's own PIT-39 in a joint set: her PESEL and her own amounts.
  Nowe(2, true);
  Wpisz(20, "120000.55", 2, 2);
  Wpisz(21, "100000", 2, 2);
  auto malzonki = Zbuduj(2);
  EXPECT_NE(malzonki->TekstXML().find("<etd:PESEL>85030512345</etd:PESEL>"), std::string::npos);
  PorownajZWzorcem(malzonki->TekstXML(), "pit39_malzonka.xml");
  EXPECT_EQ(SprawdzStrukture(*malzonki), WynikSchematu::Prawidlowa) << Wiadomosci();
}

TEST_F(EDeklaracjaPit39Test, PodgladNumerReferencyjnyIZapisWZestawie) {
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  Wpisz(20, "10001", 2);
  z->StworzEDeklaracjeWszystkie();
  ASSERT_EQ(z->aEDeklaracje.size(), 1u);
  auto* wz = dynamic_cast<EDeklaracjaWZestawieniu*>(z->aEDeklaracje[0].get());
  ASSERT_NE(wz, nullptr);
  EDeklaracja& e = *wz->EDek();

  EDeklaracjaInterfejs okno(e);
  e.WypelnijWierszeInterfejsu(okno);
  std::string wiersze;
  for (const EDeklaracjaInterfejsWiersz& w : okno.Wiersze())
    for (const auto& k : w.aPola) wiersze += std::visit([](const auto& c) { return c.cWartosc; }, k) + "|";
  EXPECT_NE(wiersze.find("Rok|Urząd Skarbowy|2025|URZĄD SKARBOWY WARSZAWA-MOKOTÓW|"), std::string::npos) << wiersze;
  EXPECT_NE(wiersze.find("Kwota podatku podlegająca wpłacie do urzędu skarbowego|1 900.00|"), std::string::npos)
      << wiersze;
  EXPECT_EQ(wiersze.find("Nadwyżka"), std::string::npos) << wiersze;
  EXPECT_EQ(wiersze.find("Wyliczony podatek"), std::string::npos) << wiersze;

  e.oWysylka->cPV_RefID = "A1B2C3D4E5F6";
  e.oWysylka->nPV_Status = 200;
  e.UzupelnijNumerReferencyjny();
  EXPECT_EQ(Pit39().Pole(2), "A1B2C3D4E5F6");
  EXPECT_EQ(Pit39().Pole(3), "200");
  const std::string dokument = e.TekstXML();

  // Kept in the set file and read back: the same class, document and summary texts.
  auto w = ZapiszIOtworzPonownie(*z, katalog_ / "pit39.pit");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->aEDeklaracje.size(), 1u);
  EDeklaracja& o = *dynamic_cast<EDeklaracjaWZestawieniu&>(*w->aEDeklaracje[0]).EDek();
  ASSERT_NE(dynamic_cast<EDeklaracjaPit39*>(&o), nullptr) << o.NazwaKlasy();
  EXPECT_EQ(o.TekstXML(), dokument);
  EXPECT_EQ(dynamic_cast<EDeklaracjaPit39&>(o).cKwotaPodatku, "1 900.00");

  // The correction action clears the number of the reopened set's PIT-39.
  o.UsunNumerReferencyjny();
  FormularzDane* fd = w->ZnajdzFormularz(1, std::string(kKodPit39));
  ASSERT_NE(fd, nullptr);
  EXPECT_EQ(fd->Pole(2), "");
  EXPECT_EQ(fd->Pole(3), "");
  STAN().UstawAktywneZestawienie(z.get());
  USLUGI_ZESTAWIENIA().edeklaracje.reset();
}

}  // namespace
}  // namespace qv::test
