// The ORD-ZU attachment of the e-declarations: its text, its header, its place among the main
// return's attachments, and the documents checked against the official schemas.
#include "SrodowiskoOrdZu.h"

#include "edecl/EDeklaracjaPodmiot.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/other/ordzu/edeklaracja/EDeklaracjaOrdZu.h"
#include "platform/xml/XmlDokument.h"
#include "tests/edecl/ModulPit38.h"

namespace qv::test {
namespace {

// PIT-38 (18) built from its form data as a main return's class builds it, the tests' own
// PIT/ZG copies first and the ORD-ZU last; checked by the official schema.
class Pit38 : public EDeklaracjaWspolne {
 public:
  Pit38(FormularzDane& fd, int zg) : EDeklaracjaWspolne(fd), zg_(zg) {}
  // Gathers the header, the person, the positions and the attachments first and hands over to the
  // base Stworz last.
  EDeklaracja& Stworz() override {
    oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
    oNaglowek->oKodFormularza.emplace().Stworz("PIT-38", "PIT-38 (18)", "PPW", "Z", "1-0E");
    oNaglowek->cWariantFormularza = "18";
    oNaglowek->lCelZlozeniaWymagany = true;
    // The purpose comes from position 6 of the form data, while the year, office and amounts are
    // fixed here.
    oNaglowek->cCelZlozenia = oFD->Pole(6);
    oNaglowek->cCelZlozeniaPoz = "P_6";
    oNaglowek->cRok = "2025";
    oNaglowek->cKodUrzedu = PrzygotujKodUrzedu("Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    oPodmiot = Osoba("Podmiot1", "Podatnik", "1234567890", "Jan");
    DodajPozycjeWybor2("P_7", 2);
    // The amounts have to agree with each other: 1000 - 400 = 600 of income, and 19% of 600 is the
    // 114 in P_33 and P_51.
    DodajPozycjeKwote2("P_26", 1000, true);
    DodajPozycjeKwote2("P_27", 400, true);
    DodajPozycjeKwote2("P_28", 600, true);
    DodajPozycjeKwoteC("P_31", 600, true);
    DodajPozycjeProcent("P_32", 19, true);
    DodajPozycjeKwote2("P_33", 114, true);
    DodajPozycjeKwote2("P_51", 114, true);
    cPouczenia = "1";
    for (int i = 0; i < zg_; ++i) {
      auto zg = std::make_shared<ZalacznikZG>();
      // Every copy shares this prefix, which must be the one StworzXML declares as xmlns:zg38.
      zg->cPrzedrostek = "zg38";
      DodajZalacznik(zg);
    }
    // Called after the loop so that the ORD-ZU ends up behind the PIT/ZG copies. With a blank
    // justification it adds no attachment.
    DodajZalacznikOrdZu();
    return EDeklaracja::Stworz();
  }
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    // The base builds the element first; the namespaces used by the positions and attachments are
    // then declared on it.
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    const std::string wzor = PrzestrzenNazw("/wzor/2025/10/09/13914/");
    d.setAtribute("xmlns", wzor);
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    d.setAtribute("xmlns:tns", wzor);
    d.setAtribute("xmlns:zg38", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/"));
    ZadeklarujPrzestrzenOrdZu(d);
    return d;
  }

 private:
  // How many PIT/ZG copies to attach; 0 leaves the ORD-ZU as the only possible attachment.
  int zg_;
};

class EDeklaracjaOrdZuTest : public OrdZuTest {
 protected:
  void SetUp() override {
    OrdZuTest::SetUp();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  }
  void TearDown() override {
    UstawSprawdzajPoprawnoscDokumentowXml(true);
    OrdZuTest::TearDown();
  }
  // The latest recorded message, or an empty text when there is none; it explains a failed schema
  // check.
  std::string Ostatni() const { return komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst; }
  // Element i goes to line i + 1 of position 13. Lines past the end of the list keep what they
  // held before.
  void Wpisz(FormularzDane& ordZu, const std::vector<std::string>& linie) {
    for (std::size_t i = 0; i < linie.size(); ++i) ordZu.TSub(13, static_cast<int>(i) + 1, linie[i]);
  }
};

TEST_F(EDeklaracjaOrdZuTest, TrescUzasadnienia) {
  Zestaw(1, {{1, "PIT37"}});
  Cel("PIT37", 2);
  FormularzDane& o = *OrdZu("PIT37");
  // Each line loses its outer blanks, blank lines drop out and the rest are joined with one space.
  // Blanks inside a line stay, so "  a  b ", " " and "\tc" give "a  b c".
  const std::vector<std::pair<std::vector<std::string>, std::string>> przypadki{
      {{"ab cd", "", "  ef  "}, "ab cd ef"},
      {{"", "", "", "", "", "", "", "", ""}, ""},
      {{"  a  b ", " ", "\tc"}, "a  b c"},
      {{"", "", "", "", "", "", "", "", "ostatnia"}, "ostatnia"},
  };
  for (const auto& [linie, oczekiwany] : przypadki) {
    // Wpisz writes only the lines it is given, so without this a short case could inherit the tail
    // of a longer one before it.
    for (int i = 1; i <= 9; ++i) o.TSub(13, i, "");
    Wpisz(o, linie);
    EXPECT_EQ(TrescUzasadnieniaOrdZu(o), oczekiwany);
  }
}

TEST_F(EDeklaracjaOrdZuTest, SamOrdZuZgodnyZeSchematemOrdZu) {
  // PIT-37 (31) has no official schema: its ORD-ZU is checked by the ORD-ZU schema itself.
  Zestaw(1, {{1, "PIT37"}});
  Cel("PIT37", 2);
  FormularzDane& o = *OrdZu("PIT37");
  Wpisz(o, {"Błędnie wykazany przychód", "", "  z umowy o dzieło  "});
  auto e = std::dynamic_pointer_cast<EDeklaracjaOrdZU>(o.StworzEDeklaracje());
  ASSERT_NE(e, nullptr);
  // Standing alone, the attachment has no main return to give it a prefix, so it is set here,
  // before Stworz and StworzXML.
  e->cPrzedrostek = "zzu";
  e->Stworz();
  e->StworzXML();
  const std::string t = e->TekstXML();
  EXPECT_NE(t.find("<zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" wersjaSchemy=\"10-0E\">ORD-ZU</zzu:KodFormularza>"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("<zzu:WariantFormularza>3</zzu:WariantFormularza>"), std::string::npos) << t;
  EXPECT_NE(t.find("<zzu:P_13>Błędnie wykazany przychód z umowy o dzieło</zzu:P_13>"), std::string::npos) << t;
  // These belong to the main return, not to the attachment. The search covers the whole text, so
  // the justification typed above must not contain any of these words either.
  for (const char* brak : {"CelZlozenia", "Rok", "KodUrzedu", "Podmiot", "P_5", "kodPodatku"})
    EXPECT_EQ(t.find(brak), std::string::npos) << brak;
  EXPECT_EQ(e->SprawdzSchemat(), WynikSchematu::Prawidlowa) << Ostatni() << "\n" << t;

  // The schema does catch a broken attachment: an empty justification is refused.
  Wpisz(o, {"", "", ""});
  auto pusty = std::dynamic_pointer_cast<EDeklaracjaOrdZU>(o.StworzEDeklaracje());
  pusty->cPrzedrostek = "zzu";
  pusty->Stworz();
  pusty->StworzXML();
  // P_13 is put in by hand as an empty element, and the XML is built again so that the check sees
  // the replaced position.
  pusty->aPozycje.clear();
  pusty->DodajPozycje("P_13", "", true);
  pusty->StworzXML();
  EXPECT_EQ(pusty->SprawdzSchemat(), WynikSchematu::Nieprawidlowa) << pusty->TekstXML();
}

// Two people in one set each have their own correction, and each return may carry only its owner's
// justification.
TEST_F(EDeklaracjaOrdZuTest, Pit38ZKorektaZgodnyZeSchematemUrzedowym) {
  Zestaw(3, {{1, "PIT38"}, {2, "PIT38"}});
  Cel("PIT38", 2, 1);
  Cel("PIT38", 2, 2);
  Wpisz(*OrdZu("PIT38", 1), {"korekta podatnika"});
  Wpisz(*OrdZu("PIT38", 2), {"korekta małżonka"});

  Pit38 e(Zeznanie("PIT38", 1), 2);
  e.StworzWszystko("Pit-38", "PIT38 1");
  // Two PIT/ZG copies and one ORD-ZU.
  ASSERT_EQ(e.aZalaczniki.size(), 3u);
  EXPECT_EQ(e.aZalaczniki.back()->cPrzedrostek, "zzu");
  EXPECT_EQ(e.SprawdzSchemat(), WynikSchematu::Prawidlowa) << Ostatni() << "\n" << e.TekstXML();
  const std::string t = e.TekstXML();
  // Comparing with the last closing PIT/ZG tag places the ORD-ZU behind both copies, not just the
  // first.
  EXPECT_GT(t.find("<zzu:Zalacznik_ORD-ZU>"), t.rfind("</zg38:Zalacznik_PIT_ZG>"));
  EXPECT_NE(t.find("korekta podatnika"), std::string::npos);
  EXPECT_EQ(t.find("korekta małżonka"), std::string::npos);
  EXPECT_NE(t.find("xmlns:zzu=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/\""),
            std::string::npos);

  // With no PIT/ZG copies, the single attachment counted below is the ORD-ZU.
  Pit38 malzonka(Zeznanie("PIT38", 2), 0);
  malzonka.StworzWszystko("Pit-38", "PIT38 2");
  ASSERT_EQ(malzonka.aZalaczniki.size(), 1u);
  EXPECT_NE(malzonka.TekstXML().find("korekta małżonka"), std::string::npos);
  EXPECT_EQ(malzonka.SprawdzSchemat(), WynikSchematu::Prawidlowa) << Ostatni();

  // Nine empty lines: no ORD-ZU in the document at all.
  Wpisz(*OrdZu("PIT38", 1), {"", " "});
  Pit38 bez(Zeznanie("PIT38", 1), 1);
  bez.StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(bez.aZalaczniki.size(), 1u);
  EXPECT_EQ(bez.TekstXML().find("ORD-ZU"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
