// The PIT-36 e-declaration: the whole documents of a single and a joint return checked
// against the official PIT-36 (32) schema and kept as golden files, the attachments PIT/O,
// PIT/D and PIT-2K built by the program's own modules in the schema's sequence, and the values
// the schema would reject left out with a remark.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/edeklaracja/EDeklaracjaPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/XmlDokument.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/FragmentyXml.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const OsobaTestowa kPodatnik{"Nowak",     "Jan",      "15031980", "80031512349", "5260250274", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};
const OsobaTestowa kMalzonka{"Nowak",     "Anna",     "08072002", "02270803624", "", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};

std::string Plik(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class EDeklaracjaPit36Test : public ZestawBezEkranu {
 protected:
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    NowyZestaw();
  }
  void Zestaw(int sklada) {
    z->UstawSklada(sklada);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    z->lPit36[1] = true;
    WpiszDaneOsoby(*z, 1, kPodatnik);
    if (sklada == 2) WpiszDaneOsoby(*z, 2, kMalzonka);
    z->cRok = "2025";
    ASSERT_TRUE(z->StworzFormularze());
  }
  FormularzDane& Pit36() { return *z->ZnajdzFormularz(1, std::string("PIT36")); }
  void Wpisz(int pozycja, const char* wartosc, int sub = 1) {
    Pit36().TSub(pozycja, sub, wartosc);
    Pit36().Oblicz(pozycja, sub);
  }
  std::shared_ptr<EDeklaracjaPit36> Zbuduj() {
    z->ObliczWszystko();
    auto e = std::make_shared<EDeklaracjaPit36>(Pit36());
    e->StworzWszystko("Pit-36", "PIT36_1");
    return e;
  }
  void Prawidlowa(EDeklaracja& e) {
    const bool ok = e.SprawdzSchemat() == WynikSchematu::Prawidlowa;
    EXPECT_TRUE(ok) << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst);
  }
  void PorownajZWzorcem(const std::string& tekst, const char* nazwa) {
    const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pit36" / nazwa;
    if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
      fs::create_directories(wzorzec.parent_path());
      std::ofstream(wzorzec, std::ios::binary) << tekst;
    }
    ASSERT_TRUE(fs::exists(wzorzec)) << wzorzec;
    EXPECT_EQ(tekst, Plik(wzorzec)) << nazwa;
  }
  static std::vector<std::string> Zalaczniki(EDeklaracja& e) {
    std::vector<std::string> w;
    for (const auto& a : e.aZalaczniki) w.push_back(a->cPrzedrostek + ":" + a->cZalacznik);
    return w;
  }
  static bool Ma(EDeklaracja& e, const std::string& fragment) { return e.TekstXML().find(fragment) != std::string::npos; }
};

TEST_F(EDeklaracjaPit36Test, JednaOsobaZgodnaZeSchematem) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  fd.TSub(208, 2, "4500.25");
  fd.TSub(205, 2, "pozarolnicza działalność gospodarcza 2023");
  for (auto [p, w] : std::initializer_list<std::pair<int, const char*>>{
           {77, "62000.55"}, {78, "3000"}, {81, "5100"}, {98, "15000"}, {99, "3000"}, {102, "1200"}, {112, "4000"},
           {113, "5000"}, {124, "2500"}, {129, "8000"}, {206, "1000"}, {36, "0"}, {44, "1"}, {50, "1"}, {59, "1"},
           {71, "2000"}, {67, "1500"}, {293, "0"}, {310, "400"}, {334, "450"}, {437, "120"}, {510, "12345"},
           {512, "Schronisko"}, {513, "1"}, {514, "600 100 200"}, {539, "61 1090 1014 0000 0712 1981 2874"}, {536, "1"},
           {540, "1"}})
    fd.T(p, w);
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();
  EXPECT_TRUE(Ma(*e, "<P_539_1>PL61109010140000071219812874</P_539_1>"));
  EXPECT_TRUE(Ma(*e, "<P_510>0000012345</P_510>"));
  EXPECT_FALSE(Ma(*e, "<Podmiot2"));
  PorownajZWzorcem(e->TekstXML(), "pit36_jedna_osoba.xml");
}

// A joint return with the program's own PIT/O and PIT/D: the PIT/D before the PIT/O, as the
// schema's sequence has them.
TEST_F(EDeklaracjaPit36Test, WspolneZPitOIPitDZgodneZeSchematem) {
  z->nPit36PitO[1] = 1;
  z->lPitD = true;
  z->UstawPitDGdzie(2);
  Zestaw(2);
  FormularzDane& fd = Pit36();
  fd.TSub(208, 2, "3000");
  fd.TSub(209, 2, "1500");
  for (auto [p, w] : std::initializer_list<std::pair<int, const char*>>{
           {77, "90000"}, {78, "3000"}, {81, "8000"}, {139, "45000"}, {140, "3000"}, {143, "2500"}, {205, "x"},
           {421, "55"}, {540, "1"}})
    fd.T(p, w);
  fd.TSub(540, 2, "1");
  FormularzDane* pitO = z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT36"));
  ASSERT_NE(pitO, nullptr);
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_EQ(Zalaczniki(*e), (std::vector<std::string>{"zd:", "zo3x:"}));
  EXPECT_TRUE(Ma(*e, "<P_522>1</P_522>"));
  EXPECT_TRUE(Ma(*e, "<P_6>2</P_6>"));
  EXPECT_TRUE(Ma(*e, "<Podmiot2"));
  PorownajZWzorcem(e->TekstXML(), "pit36_wspolne.xml");
}

// The PIT/D on the spouse's PIT-28: the joint PIT-36 neither attaches nor counts it, and names
// where it is.
TEST_F(EDeklaracjaPit36Test, PitDNaInnymZeznaniuNieJestDolaczany) {
  z->lPitD = true;
  z->lPit28[2] = true;
  z->UstawPitDKogo(2);
  z->UstawPitDGdzie(1);
  Zestaw(2);
  auto e = Zbuduj();
  EXPECT_TRUE(Zalaczniki(*e).empty());
  EXPECT_FALSE(Ma(*e, "<P_522>"));
  EXPECT_TRUE(Ma(*e, "<P_533>2</P_533><P_534>1</P_534>") || Ma(*e, "<P_533>2</P_533>\n")) << e->TekstXML();
  Prawidlowa(*e);
}

// Values the schema would reject never reach the document: each is left out with a remark, and
// what is written stays valid.
TEST_F(EDeklaracjaPit36Test, WartosciOdrzucaneNiePrzechodzaDoDokumentu) {
  // Box 38 follows the set's PIT/Z of the addition; that PIT/Z, without a PIT/B, is not attached.
  z->lPit36PitZ[1] = true;
  z->nPit36Opcja[1] = Liczba(1);
  Zestaw(1);
  FormularzDane& fd = Pit36();
  for (auto [p, w] : std::initializer_list<std::pair<int, const char*>>{
           {124, "50000"}, {38, "1"}, {46, "1"}, {48, "1"}, {298, "100"}, {510, "12345678901"},
           {539, "12 3456 7890"}})
    fd.T(p, w);
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_FALSE(Ma(*e, "<P_38>"));
  EXPECT_FALSE(Ma(*e, "<P_58_1>"));
  EXPECT_FALSE(Ma(*e, "<P_48>"));
  EXPECT_TRUE(Ma(*e, "<P_46>1</P_46>"));
  EXPECT_FALSE(Ma(*e, "<P_298>"));
  EXPECT_FALSE(Ma(*e, "<P_510>"));
  EXPECT_FALSE(Ma(*e, "<P_539_1>"));
  EXPECT_FALSE(Ma(*e, "1234567890"));
  EXPECT_EQ(e->aUwagi.size(), 6u);
  for (const std::string& u : e->aUwagi) EXPECT_FALSE(u.empty());
}

// A loss of earlier years typed without its source: the document writes the amount the totals
// count (127 000 of income less the 20 000 loss: 210 = 107 000) beside the source element left
// empty, with the remark asking for it, and the schema check refuses it until the source is
// given; never the totals without the amount they include.
TEST_F(EDeklaracjaPit36Test, StrataBezZrodlaZapisanaZPustymZrodlem) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  fd.T(124, "127000");
  fd.T(206, "20000");
  auto e = Zbuduj();
  EXPECT_EQ(fd.W(210), Liczba(107000));
  for (const char* el : {"<P_137>127000.00</P_137>", "<P_205_1/>", "<P_206>20000.00</P_206>",
                         "<P_210>107000.00</P_210>"})
    EXPECT_TRUE(MaFragmentXml(e->TekstXML(), el)) << el << "\n" << e->TekstXML();
  EXPECT_EQ(e->aUwagi, (std::vector<std::string>{"Brak wartości w polu P_205_1"}));
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Nieprawidlowa);

  // The income of 124 is of other sources (row 10), rental among them: a rental loss is
  // deducted from it.
  fd.TSub(205, 2, "najem 2024");
  e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_TRUE(e->aUwagi.empty());
  EXPECT_TRUE(Ma(*e, "<P_205_1>najem 2024</P_205_1>"));
  EXPECT_TRUE(Ma(*e, "<P_206>20000.00</P_206>"));
}

// A NIP or PESEL with a wrong check digit is a remark and never reaches the document.
TEST_F(EDeklaracjaPit36Test, NieprawidlowyNIPIPESELNiePrzechodzaDoDokumentu) {
  Zestaw(2);
  z->DaneOsobowe(1, DanaOsoby::NIP) = "5260250275";
  z->DaneOsobowe(2, DanaOsoby::PESEL) = "02270803625";
  auto e = Zbuduj();
  EXPECT_FALSE(Ma(*e, "5260250275"));
  EXPECT_FALSE(Ma(*e, "02270803625"));
  EXPECT_EQ(e->aUwagi, (std::vector<std::string>{"Nieprawidłowy NIP podatnika: numeru nie wpisano do deklaracji.",
                                                 "Nieprawidłowy PESEL małżonka: numeru nie wpisano do deklaracji."}));
}

TEST_F(EDeklaracjaPit36Test, RachunekZagranicznyZWlasnymKodemKraju) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  fd.T(124, "50000");
  fd.T(537, "Niemcy");
  fd.T(538, "eur");
  fd.TSub(539, 1, "de89 3704 0044 0532 0130 00");
  fd.TSub(539, 2, "COBADEFFXXX");
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_TRUE(Ma(*e, "<P_537A>DE</P_537A>")) << e->TekstXML();
  EXPECT_TRUE(Ma(*e, "<P_538>EUR</P_538>"));
  EXPECT_TRUE(Ma(*e, "<P_539_1>DE89370400440532013000</P_539_1>"));
}

}  // namespace
}  // namespace qv::test
