// The PIT/O part of the main returns' e-declarations, checked against the tax authority's
// PIT/O schemas (the attachment element is declared globally there, so it is checked on its
// own, in a document that binds the prefixes as the main return's document does).
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "SrodowiskoPitO.h"
#include "edecl/EDeklaracja.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/attachments/pito/edeklaracja/EDeklaracjaPitO.h"
#include "platform/xml/XmlDokument.h"

namespace qv::test {
namespace {

const std::map<std::string, std::pair<const char*, const char*>> kSchematy{
    {"PIT37", {"zo3x", "PIT_O(30)_Z3X_v1-0E.xsd"}},
    {"PIT36", {"zo3x", "PIT_O(30)_Z3X_v1-0E.xsd"}},
    {"PIT28", {"zo28", "PIT_O(30)_Z28_v1-0E.xsd"}},
    {"PIT36L", {"zo36lx", "PIT_O(30)_Z36LX_v1-0E.xsd"}}};
const std::map<std::string, const char*> kPrzestrzenie{{"zo3x", "PITO3X"}, {"zo28", "PITO28"}, {"zo36lx", "PITO36LX"}};

// The main return's side: it only adds the filer's copy 1 as its attachment.
class Glowna : public EDeklaracjaWspolne {
 public:
  Glowna(FormularzDane& glowny, FormularzDane* pitO, std::string przedrostek)
      : EDeklaracjaWspolne(glowny), pitO_(pitO), przedrostek_(std::move(przedrostek)) {}
  EDeklaracja& Stworz() override {
    DodajJakoZalacznik(przedrostek_, "", pitO_);
    return EDeklaracja::Stworz();
  }
  // The main document binds the prefixes its attachments use.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override {
    XmlElement d = EDeklaracja::StworzXML(rodzic);
    d.setAtribute("xmlns", "urn:test");
    d.setAtribute("xmlns:etd", PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    for (const auto& [przedrostek, sciezka] : kPrzestrzenie)
      d.setAtribute("xmlns:" + przedrostek, PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2025/08/27/eD/" + std::string(sciezka) + "/"));
    return d;
  }

 private:
  FormularzDane* pitO_;
  std::string przedrostek_;
};

class EDeklaracjaPitOTest : public PitOTest {
 protected:
  void SetUp() override {
    PitOTest::SetUp();
  }
  void Osoby() {
    for (int o : {1, 2}) {
      z->DaneOsobowe(o, DanaOsoby::Identyfikator) = "1";
      z->DaneOsobowe(o, DanaOsoby::PESEL) = o == 1 ? "80010112344" : "02270803624";
      z->DaneOsobowe(o, DanaOsoby::Nazwisko) = o == 1 ? "Kowalski" : "Kowalska";
      z->DaneOsobowe(o, DanaOsoby::Imie) = o == 1 ? "Jan" : "Anna";
      z->DaneOsobowe(o, DanaOsoby::DataUrodzenia) = o == 1 ? "01011980" : "08072002";
    }
  }
  // Builds the main return's e-declaration with copy 1 of `kod`; the attachment and its
  // own document, the prefixes bound.
  EDeklaracja& Zbuduj(const std::string& kod, int kto = 1) {
    const auto& [przedrostek, plik] = kSchematy.at(kod);
    glowna_ = std::make_unique<Glowna>(Glowny(kod, kto), &PitO(1, kod, kto), przedrostek);
    glowna_->StworzWszystko("test", "test");
    EXPECT_EQ(glowna_->aZalaczniki.size(), 1u);
    EDeklaracja& e = *glowna_->aZalaczniki.front();
    // The main document holds the element now; the attachment is written once more into a
    // document of its own.
    e.StworzXML();
    e.oXMLDeklaracja.setAtribute(std::string("xmlns:") + przedrostek,
                                 EDeklaracja::PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2025/08/27/eD/" +
                                                             std::string(kPrzestrzenie.at(przedrostek)) + "/"));
    e.oXMLDeklaracja.setAtribute("xmlns:etd",
                                 EDeklaracja::PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    tekst_ = e.TekstXML();
    zwarty_ = std::regex_replace(tekst_, std::regex(">\\s+<"), "><");
    schemat_ = EDeklaracja::KatalogSchematow() / plik;
    return e;
  }
  WynikWalidacji Sprawdz() {
    XmlDokument d;
    EXPECT_TRUE(d.wczytajTekst(tekst_));
    return d.sprawdzSchemat(schemat_);
  }
  std::vector<std::string>& UwagiGlownej() { return glowna_->aUwagi; }
  // On the text without the indentation between elements.
  bool Zawiera(const std::string& t) const { return zwarty_.find(t) != std::string::npos; }
  std::size_t Gdzie(const std::string& t) const { return zwarty_.find(t); }

  std::unique_ptr<Glowna> glowna_;
  std::string tekst_, zwarty_;
  std::filesystem::path schemat_;
};

std::string Bledy(const WynikWalidacji& w) {
  std::string t;
  for (const auto& b : w.bledy) t += b + "\n";
  return t;
}

// A joint PIT-37 with donations, a donee on copy 2, children with and without PESEL.
TEST_F(EDeklaracjaPitOTest, Pit37WspolnieZgodnyZeSchematem) {
  Zloz("PIT37", 1, 2);
  PitOTest::Zbuduj(2);
  Osoby();
  DochodPit37("100000.00", 1);
  DochodPit37("80000.00", 2);
  Dzieci(2);
  z->aDzieci[0].pesel = "15210112345";
  z->aDzieci[1].nazwisko = "Kowalska";
  z->aDzieci[1].dataUrodzenia = "01.02.2016";
  FormularzDane& k1 = PitO();
  k1.T(11, "1000.00");
  k1.T(12, "50.00");
  PitO(2).TSub(59, 1, "Fundacja Pomocy");
  PitO(2).TSub(59, 2, "Polska");
  PitO(2).TSub(59, 5, "300.00");
  k1.T(44, "100.00");
  z->ObliczWszystko();
  Zbuduj("PIT37");
  const WynikWalidacji w = Sprawdz();
  EXPECT_TRUE(w.zgodny()) << Bledy(w) << tekst_;
  EXPECT_TRUE(Zawiera("kodSystemowy=\"PIT/OD (30)\" wersjaSchemy=\"1-0E\">PIT/O</zo3x:KodFormularza>")) << tekst_;
  EXPECT_TRUE(Zawiera("<zo3x:WariantFormularza>30</zo3x:WariantFormularza>"));
  EXPECT_TRUE(Zawiera("<zo3x:Podmiot2 rola=\"Małżonek\">")) << tekst_;
  // The donee of copy 2: only the spouse's amount, so the taxpayer's is written as 0.00.
  EXPECT_TRUE(Zawiera("<zo3x:P_D typ=\"G\"><zo3x:P_D1>Fundacja Pomocy</zo3x:P_D1><zo3x:P_D3>PL</zo3x:P_D3>"
                      "<zo3x:P_D4>0.00</zo3x:P_D4><zo3x:P_D5>300.00</zo3x:P_D5></zo3x:P_D>")) << tekst_;
  EXPECT_LT(Gdzie("<zo3x:P_12>"), Gdzie("<zo3x:P_D "));
  EXPECT_TRUE(Zawiera("<zo3x:P_E1>15210112345</zo3x:P_E1>"));
  EXPECT_TRUE(Zawiera("<zo3x:P_E2>Dziecko2</zo3x:P_E2><zo3x:P_E3>Kowalska</zo3x:P_E3><zo3x:P_E4>2016-02-01</zo3x:P_E4>"));
  EXPECT_TRUE(Zawiera("<zo3x:P_E11>1</zo3x:P_E11></zo3x:P_E>"));
  EXPECT_LT(Gdzie("<zo3x:P_51>"), Gdzie("<zo3x:P_E "));
  EXPECT_LT(Gdzie("<zo3x:P_E "), Gdzie("<zo3x:P_57>"));
  EXPECT_TRUE(Zawiera("<zo3x:P_48B>"));
  EXPECT_EQ(std::count(UwagiGlownej().begin(), UwagiGlownej().end(), "Nie wypełniono sekcji D formularza PIT/O"), 0);
}

TEST_F(EDeklaracjaPitOTest, InneZeznaniaInnyNaglowekIDzieci) {
  struct Przypadek {
    const char* kod;
    const char* kodSystemowy;
    bool p_e11, miesiace;
  };
  for (const Przypadek& c : {Przypadek{"PIT28", "PPE/OD (30)", false, false},
                             Przypadek{"PIT36L", "PPL/OD (30)", false, false}}) {
    NoweZestawienie();
    Zloz(c.kod);
    PitOTest::Zbuduj(1);
    Osoby();
    Dzieci(1);
    z->aDzieci[0].pesel = "15210112345";
    FormularzDane& k = PitO(1, c.kod);
    k.T(23, "100.00");
    z->ObliczWszystko();
    // The calculation leaves no months for these returns, and months typed are not written.
    EXPECT_EQ(k.Pole(70, 9), "1") << c.kod;
    k.TSub(70, 5, "12");
    k.TSub(70, 7, "1112.04");
    Zbuduj(c.kod);
    const std::string p(kSchematy.at(c.kod).first);
    const WynikWalidacji w = Sprawdz();
    EXPECT_TRUE(w.zgodny()) << c.kod << "\n" << Bledy(w) << tekst_;
    EXPECT_TRUE(Zawiera(std::string("kodSystemowy=\"") + c.kodSystemowy + "\"")) << c.kod;
    EXPECT_EQ(Zawiera("P_E11"), c.p_e11) << c.kod;
    EXPECT_EQ(Zawiera("P_E5"), c.miesiace) << c.kod;
    EXPECT_FALSE(Zawiera("Podmiot2")) << c.kod;
    if (std::string(c.kod) == "PIT36L") {
      EXPECT_LT(Gdzie("<" + p + ":P_57>"), Gdzie("<" + p + ":P_E "));
    }
  }
}

TEST_F(EDeklaracjaPitOTest, UwagiOBrakach) {
  Zloz("PIT37", 1, 2);
  PitOTest::Zbuduj(1);
  Osoby();
  FormularzDane& k1 = PitO();
  k1.T(11, "100.00");
  k1.T(40, "10.00");
  // Two donees with a name and no amounts, on two copies: the pair of remarks once.
  k1.TSub(59, 1, "Fundacja A");
  PitO(2).TSub(60, 1, "Fundacja B");
  PitO(2).TSub(60, 2, "Atlantyda");
  EDeklaracja& e = Zbuduj("PIT37");
  const std::vector<std::string> para{
      "Brak wypełnionego pola D4 i/lub D5 w formularzu PIT/O.",
      " (zostały wypełnione pola D1 i D2 w część związanej z darowiznami, uzupełnij D4 i/lub D5 lub wyczyść D1 i D2)"};
  int ile = 0;
  for (const auto& u : UwagiGlownej()) ile += (u == para[0]) + (u == para[1]);
  EXPECT_EQ(ile, 2);
  // A donee's country without a code leaves its position empty and stops the document, the
  // remark naming the copy, the donee and the name.
  EXPECT_TRUE(Zawiera("<zo3x:P_D3/>") || Zawiera("<zo3x:P_D3></zo3x:P_D3>")) << tekst_;
  const std::vector<std::string>& blokady = glowna_->aBlokady;
  ASSERT_EQ(blokady.size(), 1u);
  EXPECT_NE(blokady[0].find("kopia 2, obdarowany 2: nie rozpoznano państwa \"Atlantyda\""), std::string::npos)
      << blokady[0];
  EXPECT_NE(std::find(UwagiGlownej().begin(), UwagiGlownej().end(), blokady[0]), UwagiGlownej().end());
  EXPECT_TRUE(Zawiera("<zo3x:P_39/>") || Zawiera("<zo3x:P_39></zo3x:P_39>")) << tekst_;
  // The model keeps this remark in the main e-declaration's list, the one the user is shown.
  (void)e;
  EXPECT_NE(std::find(UwagiGlownej().begin(), UwagiGlownej().end(), "Brak wartości w polu P_39"), UwagiGlownej().end());

  // No donee anywhere while donations are entered: one remark.
  k1.TSub(59, 1, "");
  PitO(2).TSub(60, 1, "");
  PitO(2).TSub(60, 2, "");
  Zbuduj("PIT37");
  EXPECT_EQ(std::count(UwagiGlownej().begin(), UwagiGlownej().end(), "Nie wypełniono sekcji D formularza PIT/O"), 1);
}

TEST_F(EDeklaracjaPitOTest, PustyTylkoP57) {
  Zloz("PIT37");
  PitOTest::Zbuduj(1);
  Osoby();
  Zbuduj("PIT37");
  EXPECT_TRUE(Zawiera("<zo3x:PozycjeSzczegolowe><zo3x:P_57>0.00</zo3x:P_57></zo3x:PozycjeSzczegolowe>")) << tekst_;
  EXPECT_TRUE(Sprawdz().zgodny());
}

// One person: the spouse named on copy 2 only becomes the second subject; the set's data of
// person 2 are as they were afterwards.
TEST_F(EDeklaracjaPitOTest, DrugiPodmiotZKopiiJednejOsoby) {
  Zloz("PIT37", 1, 2);
  PitOTest::Zbuduj(1);
  Osoby();
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Poprzednia";
  const DaneOsoby przed = z->aDaneOsobowe[2];
  FormularzDane& k2 = PitO(2);
  k2.TSub(2, 1, "1");
  k2.TSub(2, 3, "02270803624");
  k2.T(8, "Nowak");
  k2.T(9, "Ewa");
  k2.T(10, "08072002");
  Zbuduj("PIT37");
  EXPECT_TRUE(Zawiera("<zo3x:Podmiot2 rola=\"Małżonek\">")) << tekst_;
  EXPECT_TRUE(Zawiera("Nowak"));
  EXPECT_EQ(z->aDaneOsobowe[2], przed);
  EXPECT_TRUE(Sprawdz().zgodny()) << Bledy(Sprawdz()) << tekst_;

  // The choice NIP with an empty NIP names no spouse, even with a PESEL filled in.
  NoweZestawienie();
  Zloz("PIT37", 1, 1);
  PitOTest::Zbuduj(1);
  Osoby();
  PitO().TSub(2, 1, "0");
  PitO().TSub(2, 3, "02270803624");
  Zbuduj("PIT37");
  EXPECT_FALSE(Zawiera("Podmiot2"));
}

}  // namespace
}  // namespace qv::test
