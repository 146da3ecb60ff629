// PIT/ZG in the returns' e-declarations: inside a whole PIT-36 document (checked against
// PIT-36 (32), which holds the Z36 part), the parts of PIT-36L and PIT-38 checked against their
// attachment schemas directly, the PIT-39 part against its golden file, and what a document
// says of the copies it cannot carry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "SrodowiskoPitZG.h"
#include "edecl/EDeklaracja.h"
#include "forms/attachments/pitzg/edeklaracja/EDeklaracjaPitZG.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "forms/set/OfertyModulow.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const OsobaTestowa kPodatnik{"Nowak",     "Jan",      "15031980", "80031512349", "5260250274", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};

struct Schemat {
  const char* przedrostek;
  const char* sciezka;
  const char* plik;  // "" without an official schema
};
const Schemat kZ36{"zg36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZG36/", "PIT_ZG(8)_Z36_v1-0E.xsd"};
const Schemat kZ36L{"zg36l", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZG36LX/", "PIT_ZG(8)_Z36LX_v1-0E.xsd"};
const Schemat kZ38{"zg38", "/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/", "PIT_ZG(8)_Z38_v1-0E.xsd"};
const Schemat kZ39{"zg39", "/xml/schematy/dziedzinowe/mf/2024/01/31/eD/PITZG39/", ""};

std::string Plik(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A main return of the selector's part: the remarks on the filer's copies, then the copies.
class Glowna : public EDeklaracjaWspolne {
 public:
  Glowna(FormularzDane& fd, int wybor, std::string przedrostek)
      : EDeklaracjaWspolne(fd), wybor_(wybor), przedrostek_(std::move(przedrostek)) {}
  EDeklaracja& Stworz() override {
    const auto& z = dynamic_cast<const FormularzZestawienie&>(*oFD->Zestawienie());
    for (const std::string& brak : BrakiEDeklaracjiPitZG(z, 1, wybor_)) DodajUwage(brak);
    DodajPitZGDoEDeklaracji(*this, 1, wybor_, przedrostek_);
    return EDeklaracja::Stworz();
  }

 private:
  int wybor_;
  std::string przedrostek_;
};

class EDeklaracjaPitZGTest : public PitZGTest {
 protected:
  void Osoba() {
    WpiszDaneOsoby(*z, 1, kPodatnik);
    z->DaneOsobowe(1, DanaOsoby::Identyfikator) = "0";
  }
  // The main return's document of selector `wybor` built over the set; the first PIT/ZG part
  // then written again as a document of its own, its prefix bound.
  EDeklaracja* Zbuduj(int wybor, const Schemat& s) {
    z->ObliczWszystko();
    glowna_ = std::make_unique<Glowna>(Kopia(), wybor, s.przedrostek);
    glowna_->StworzWszystko("test", "test");
    if (glowna_->aZalaczniki.empty()) return nullptr;
    EDeklaracja& e = *glowna_->aZalaczniki.front();
    e.StworzXML();
    e.oXMLDeklaracja.setAtribute(std::string("xmlns:") + s.przedrostek, EDeklaracja::PrzestrzenNazw(s.sciezka));
    e.oXMLDeklaracja.setAtribute("xmlns:etd",
                                 EDeklaracja::PrzestrzenNazw("/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    tekst_ = e.TekstXML();
    zwarty_ = std::regex_replace(tekst_, std::regex(">\\s+<"), "><");
    return &e;
  }
  WynikWalidacji Sprawdz(const Schemat& s) {
    XmlDokument d;
    EXPECT_TRUE(d.wczytajTekst(tekst_));
    return d.sprawdzSchemat(EDeklaracja::KatalogSchematow() / s.plik);
  }
  bool Zawiera(const std::string& t) const { return zwarty_.find(t) != std::string::npos; }
  static std::string Bledy(const WynikWalidacji& w) {
    std::string t;
    for (const auto& b : w.bledy) t += b + "\n";
    return t;
  }
  std::unique_ptr<Glowna> glowna_;
  std::string tekst_, zwarty_;
};

TEST_F(EDeklaracjaPitZGTest, CzescPit36LZgodnaZeSchematem) {
  Zestaw(1, false, 1);
  Wpisz(6, "Niemcy");
  Arkusz(27, "1000.00", "250.50");
  Wpisz(28, "80.00");
  ASSERT_NE(Zbuduj(2, kZ36L), nullptr);
  const WynikWalidacji w = Sprawdz(kZ36L);
  EXPECT_TRUE(w.zgodny()) << Bledy(w) << tekst_;
  EXPECT_TRUE(Zawiera("kodSystemowy=\"PIT/ZG (8)\" wersjaSchemy=\"1-0E\">PIT/ZG</zg36l:KodFormularza>")) << tekst_;
  EXPECT_TRUE(Zawiera("<zg36l:WariantFormularza>8</zg36l:WariantFormularza>"));
  EXPECT_TRUE(Zawiera("<zg36l:P_7>DE</zg36l:P_7><zg36l:P_27>749.50</zg36l:P_27><zg36l:P_28>80.00</zg36l:P_28>"))
      << tekst_;
  EXPECT_FALSE(Zawiera("Podmiot1"));
  EXPECT_TRUE(glowna_->aUwagi.empty());
}

// Income only in position 29: P_29 and P_30 (0.00), no P_31 or P_32, no subject.
TEST_F(EDeklaracjaPitZGTest, CzescPit38ZgodnaZeSchematem) {
  Zestaw(1, false, 1);
  Wpisz(6, "Austria");
  Arkusz(29, "300.00", "100.00");
  ASSERT_NE(Zbuduj(3, kZ38), nullptr);
  const WynikWalidacji w = Sprawdz(kZ38);
  EXPECT_TRUE(w.zgodny()) << Bledy(w) << tekst_;
  EXPECT_TRUE(Zawiera("<zg38:P_7>AT</zg38:P_7><zg38:P_29>200.00</zg38:P_29><zg38:P_30>0.00</zg38:P_30>"
                      "</zg38:PozycjeSzczegolowe>"))
      << tekst_;
  EXPECT_FALSE(Zawiera("P_31"));
  EXPECT_FALSE(Zawiera("Podmiot1"));
}

// The official long and the English names of countries whose dictionary name is another: the
// part carries the dictionary's code and passes its schema.
TEST_F(EDeklaracjaPitZGTest, UrzedowaNazwaPanstwaDajeKodWDokumencie) {
  for (const auto& [kraj, kod] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Republika Federalna Niemiec", "DE"}, {"Republika Słowacka", "SK"}, {"Brytyjskie Wyspy Dziewicze", "VG"},
           {"Korea Północna", "KP"}, {"North Korea", "KP"}}) {
    NoweZestawienie();
    Zestaw(1, false, 1);
    Wpisz(6, kraj);
    Arkusz(29, "300.00", "100.00");
    ASSERT_NE(Zbuduj(3, kZ38), nullptr) << kraj;
    const WynikWalidacji w = Sprawdz(kZ38);
    EXPECT_TRUE(w.zgodny()) << kraj << "\n" << Bledy(w) << tekst_;
    EXPECT_TRUE(Zawiera(std::string("<zg38:P_7>") + kod + "</zg38:P_7>")) << tekst_;
    EXPECT_TRUE(glowna_->aUwagi.empty()) << kraj << ": " << glowna_->aUwagi.front();
  }
}

// No schema of PIT-39's part here: its golden file, checked by hand against the element order
// of the form and the shared types of the other parts.
TEST_F(EDeklaracjaPitZGTest, CzescPit39ZgodnaZWzorcem) {
  Zestaw(1, false, 1);
  Wpisz(6, "Hiszpania");
  Arkusz(33, "150000.00", "120000.00");
  Wpisz(34, "4500.00");
  ASSERT_NE(Zbuduj(4, kZ39), nullptr);
  EXPECT_TRUE(Zawiera("<zg39:P_7>ES</zg39:P_7><zg39:P_33>30000.00</zg39:P_33><zg39:P_34>4500.00</zg39:P_34>"))
      << tekst_;
  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pitzg" / "pitzg_z39.xml";
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
    fs::create_directories(wzorzec.parent_path());
    std::ofstream(wzorzec, std::ios::binary) << tekst_;
  }
  ASSERT_TRUE(fs::exists(wzorzec)) << wzorzec;
  EXPECT_EQ(tekst_, Plik(wzorzec));
}

// The whole PIT-36 with the taxpayer's PIT-36 copy (its subject, row 1 with the capped tax and
// the totals), the PIT-38 copy and the empty copy left out, the latter with a remark.
TEST_F(EDeklaracjaPitZGTest, Pit36ZPitZGZgodnyZeSchematem) {
  Zestaw(1, true, 3);
  Osoba();
  FormularzDane& pit36 = *Pit36();
  for (auto [p, w] : std::initializer_list<std::pair<int, const char*>>{
           {77, "62000.55"}, {78, "3000"}, {81, "5100"}, {36, "0"}, {44, "1"}, {50, "1"}, {59, "1"}})
    pit36.T(p, w);
  Wpisz(6, "Niemcy", 1, 1);
  Wpisz(8, "1000.00", 1, 1);
  Wpisz(9, "500.00", 1, 1);
  Wpisz(10, "2000.00", 1, 1);  // above 8 + 9: written capped
  Wpisz(6, "Austria", 1, 2);
  Wpisz(30, "100.00", 1, 2);
  Wpisz(6, "Francja", 1, 3);
  z->ObliczWszystko();
  auto e = std::make_shared<EDeklaracjaPit36>(pit36);
  e->StworzWszystko("Pit-36", "PIT36_1");
  EXPECT_EQ(e->SprawdzSchemat(), WynikSchematu::Prawidlowa)
      << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst) << e->TekstXML();
  int zg = 0;
  for (const auto& a : e->aZalaczniki) zg += a->cPrzedrostek == "zg36";
  EXPECT_EQ(zg, 1);
  const std::string t = std::regex_replace(e->TekstXML(), std::regex(">\\s+<"), "><");
  EXPECT_NE(t.find("<zg36:Podmiot1><etd:NIP>5260250274</etd:NIP>"), std::string::npos) << t;
  EXPECT_NE(t.find("<zg36:P_7>DE</zg36:P_7><zg36:P_8>1000.00</zg36:P_8><zg36:P_9>500.00</zg36:P_9>"
                   "<zg36:P_10>1500.00</zg36:P_10><zg36:P_24>1000.00</zg36:P_24><zg36:P_25>500.00</zg36:P_25>"
                   "<zg36:P_26>1500.00</zg36:P_26></zg36:PozycjeSzczegolowe>"),
            std::string::npos)
      << t;
  EXPECT_EQ(pit36.W(293), L("1000.00"));
  EXPECT_NE(std::find(e->aUwagi.begin(), e->aUwagi.end(),
                      "PIT/ZG nr 3 podatnika nie zawiera żadnej kwoty i nie został dołączony do e-deklaracji."),
            e->aUwagi.end());
}

// A country that cannot be written stops the document: the remark says why, the code is left
// empty and the part no longer passes its schema, so it cannot be signed.
TEST_F(EDeklaracjaPitZGTest, KrajNieDoZapisaniaBlokujeDokument) {
  for (const char* kraj : {"", "Polska", "Atlantyda"}) {
    NoweZestawienie();
    komunikaty->wyczysc();
    Zestaw(1, false, 1);
    Wpisz(6, kraj);
    Wpisz(30, "20.00");
    ASSERT_NE(Zbuduj(3, kZ38), nullptr) << kraj;
    EXPECT_FALSE(Sprawdz(kZ38).zgodny()) << kraj;
    EXPECT_TRUE(Zawiera("<zg38:P_7/>") || Zawiera("<zg38:P_7></zg38:P_7>")) << tekst_;
    EXPECT_FALSE(Zawiera(">PL<") || Zawiera("??")) << tekst_;
    ASSERT_GE(glowna_->aUwagi.size(), 2u) << kraj;
    EXPECT_EQ(glowna_->aUwagi[0].rfind("PIT/ZG nr 1 podatnika: ", 0), 0u) << glowna_->aUwagi[0];
    EXPECT_NE(std::find(glowna_->aUwagi.begin(), glowna_->aUwagi.end(), "Brak wartości w polu P_7"),
              glowna_->aUwagi.end());
  }
}

// A PIT-36L copy with only a tax is not written with an income of 0 (which its schema refuses):
// the document goes without it and says so.
TEST_F(EDeklaracjaPitZGTest, SamPodatekPit36LToUwagaZamiastZalacznika) {
  Zestaw(1, false, 1);
  Wpisz(6, "Niemcy");
  Wpisz(28, "15.00");
  ASSERT_EQ(Kopia().cInfo, "PIT36L");
  EXPECT_EQ(Zbuduj(2, kZ36L), nullptr);
  EXPECT_EQ(glowna_->aUwagi,
            (std::vector<std::string>{"PIT/ZG nr 1 podatnika: podano podatek zapłacony za granicą bez dochodu (poz. 27), "
                                      "załącznik nie został dołączony do e-deklaracji."}));
}

}  // namespace
}  // namespace qv::test
