// The PIT-36L e-declaration: whole documents checked against the official PIT-36L (21) schema
// with the program's own PIT/B, PIT/O and PIT/ZG attachments, kept as a golden file; the values
// the schema would reject left out with a remark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SrodowiskoPit36L.h"
#include "edecl/EDeklaracja.h"
#include "forms/pit36l/edeklaracja/EDeklaracjaPit36L.h"
#include "tests/pomocnicze/FragmentyXml.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class EDeklaracjaPit36LTest : public Pit36LTest {
 protected:
  std::shared_ptr<EDeklaracjaPit36L> Zbuduj() {
    z->ObliczWszystko(1);
    auto e = std::make_shared<EDeklaracjaPit36L>(Pit36L());
    e->StworzWszystko("Pit-36L", "PIT36L_1");
    return e;
  }
  void Prawidlowa(EDeklaracja& e) {
    const bool ok = e.SprawdzSchemat() == WynikSchematu::Prawidlowa;
    EXPECT_TRUE(ok) << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst) << "\n"
                    << e.TekstXML();
  }
  void PorownajZWzorcem(const std::string& tekst, const char* nazwa) {
    const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pit36l" / nazwa;
    if (std::getenv("QV_AKTUALIZUJ_WZORCE")) {
      fs::create_directories(wzorzec.parent_path());
      std::ofstream(wzorzec, std::ios::binary) << tekst;
    }
    ASSERT_TRUE(fs::exists(wzorzec)) << wzorzec;
    std::ifstream f(wzorzec, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    EXPECT_EQ(tekst, s.str()) << nazwa;
  }
  static bool Ma(EDeklaracja& e, const std::string& fragment) { return e.TekstXML().find(fragment) != std::string::npos; }
  static std::vector<std::string> Zalaczniki(EDeklaracja& e) {
    std::vector<std::string> w;
    for (const auto& a : e.aZalaczniki) w.push_back(a->cPrzedrostek);
    return w;
  }
};

// A return with nothing in it: only the mandatory amounts, no attachments.
TEST_F(EDeklaracjaPit36LTest, PustyZwrotZgodnyZeSchematem) {
  Zestaw();
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();
  for (const char* el : {"<P_67>0.00</P_67>", "<P_70>0.00</P_70>", "<P_72>0.00</P_72>", "<P_73>0</P_73>",
                         "<P_74>0.00</P_74>", "<P_78>0.00</P_78>", "<P_80>0.00</P_80>", "<P_81>0</P_81>",
                         "<P_83>0</P_83>", "<P_145>0.00</P_145>"})
    EXPECT_TRUE(Ma(*e, el)) << el;
  EXPECT_FALSE(Ma(*e, "<P_28>"));
  EXPECT_FALSE(Ma(*e, "<Zalaczniki"));
  EXPECT_FALSE(Ma(*e, "Adres"));
  EXPECT_TRUE(Ma(*e, "<NIP>5260250274</NIP>"));
  EXPECT_TRUE(Ma(*e, "<DataUrodzenia poz=\"P_10\">1975-04-21</DataUrodzenia>"));
}

// The whole return with three PIT/B copies, a PIT/O and a PIT/ZG copy: valid, the attachments
// in the schema's sequence, the PIT/B summed over its copies and without a subject of its own.
TEST_F(EDeklaracjaPit36LTest, ZwrotZZalacznikamiZgodnyZeSchematem) {
  Zestaw(3, 1, 1);
  Kopia("PITB", 1).T(7, "100000");
  Kopia("PITB", 1).T(8, "40000");
  Kopia("PITB", 2).T(7, "10");
  Kopia("PITB", 2).T(8, "30");
  Kopia("PITB", 3).T(7, "5000");
  Kopia("PITB", 3).T(8, "1000");
  PitZG(1, "15000", "5000", "1000");
  FormularzDane& fd = Pit36L();
  for (auto [p, w] : std::initializer_list<std::pair<int, const char*>>{
           {7, "1"}, {12, "1"}, {14, "1"}, {15, "1"}, {40, "3000"}, {41, "15000"}, {85, "500"}, {103, "500"},
           {165, "20"}, {172, "12345"}, {174, "Schronisko"}, {176, "600 100 200"},
           {192, "61 1090 1014 0000 0712 1981 2874"}, {193, "1"}})
    fd.T(p, w);
  fd.T(6, "2");
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_EQ(Zalaczniki(*e), (std::vector<std::string>{"zb36x", "zg36l", "zo36lx"}));
  EXPECT_EQ(e->aUwagi, (std::vector<std::string>{"Zaznaczono oba kwadraty w poz. 14 i 15, które się wykluczają: do "
                                                 "deklaracji wpisano tylko poz. 14."}));
  EXPECT_TRUE(Ma(*e, "<P_7>1</P_7>"));
  EXPECT_TRUE(Ma(*e, "<P_41>12900.00</P_41>"));
  EXPECT_TRUE(Ma(*e, "<zb36x:P_7>105010.00</zb36x:P_7>"));
  EXPECT_FALSE(Ma(*e, "<zb36x:Podmiot1"));
  // No person of its own either, only the document's placeholder: the part has no place for one.
  ASSERT_NE(e->aZalaczniki.front()->oPodmiot, nullptr);
  EXPECT_EQ(e->aZalaczniki.front()->oPodmiot->NazwaKlasy(), "EDeklaracjaPodmiotDowolny");
  EXPECT_TRUE(Ma(*e, "<P_192_1>PL61109010140000071219812874</P_192_1>"));
  const std::string xml = e->TekstXML();
  EXPECT_LT(xml.find("</Zalaczniki>"), xml.find("<Pouczenia>"));
  PorownajZWzorcem(xml, "pit36l_zalaczniki.xml");
}

// Every attachment PIT-36L carries, each written by its own module: PIT/B, PIT/Z, PIT/IP,
// PIT/DS and PIT/MIT in the schema's sequence, the whole document valid.
TEST_F(EDeklaracjaPit36LTest, ZwrotZeWszystkimiZalacznikamiZgodnyZeSchematem) {
  Zestaw(1);
  Kopia("PITB", 1).T(7, "100000");
  Kopia("PITB", 1).T(8, "40000");
  for (const char* kod : {"PITZ", "PITIP", "PITDS", "PITMIT"}) z->DodajFormularz(1, kod, "PIT36L");
  const std::string do36L("PIT36L");
  FormularzDane* ip = z->ZnajdzFormularz(1, std::string("PITIP"), 1, do36L);
  FormularzDane* ds = z->ZnajdzFormularz(1, std::string("PITDS"), 1, do36L);
  FormularzDane* mit = z->ZnajdzFormularz(1, std::string("PITMIT"), 1, do36L);
  ASSERT_TRUE(ip && ds && mit);
  for (auto [p, w] : std::initializer_list<std::pair<int, const char*>>{
           {13, "1"}, {16, "50000"}, {17, "10000"}, {18, "40000"}, {20, "40000"}})
    ip->T(p, w);
  ds->TSub(7, 1, "05-600 Grójec, ul. Sadowa 7");
  ds->TSub(8, 1, "pieczarki");
  ds->TSub(9, 1, "06");
  ds->TSub(10, 1, "400");
  ds->TSub(11, 1, "60000");
  ds->TSub(12, 1, "45000");
  mit->TSub(9, 1, "Koparka gąsienicowa");
  mit->TSub(10, 1, "2");
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_EQ(Zalaczniki(*e), (std::vector<std::string>{"zb36x", "z36lx", "zip36x", "zds36l", "zmt36l"}));
  // The special branch's row from PIT/DS: 60 000 - 45 000.
  EXPECT_EQ(W(33), L("60000"));
  EXPECT_EQ(W(34), L("45000"));
  EXPECT_EQ(W(35), L("15000"));
  // The 5 % tax on the 40 000 of qualified income, from PIT/IP.
  EXPECT_EQ(W(143), L("2000"));
}

// A PIT/O attached to PIT-36L computes for that return: the internet relief (27) and a
// donation (11) left in it, as a set written for another return holds them, are dropped with
// a notice naming each, counted nowhere and written nowhere. PIT/B 185 000 - 100 000 = 85 000,
// nothing to deduct: 19 % is 16 150 (counting the 1 760 would give 83 240 and 15 816).
TEST_F(EDeklaracjaPit36LTest, PitOBezPozycjiZamknietychDlaPit36L) {
  Zestaw(1, 1);
  Kopia("PITB", 1).T(7, "185000");
  Kopia("PITB", 1).T(8, "100000");
  FormularzDane& pitO = Kopia("PITO");
  pitO.T(27, "760");
  pitO.T(11, "1000");
  auto e = Zbuduj();
  std::vector<std::string> powiadomienia;
  for (const auto& w : komunikaty->wpisy()) powiadomienia.push_back(w.tekst);
  Prawidlowa(*e);
  EXPECT_EQ(pitO.Pole(27), "");
  EXPECT_EQ(pitO.Pole(11), "");
  EXPECT_EQ(pitO.W(42), L("0"));
  for (auto [p, w] : {std::pair{42, "0"}, {50, "85000"}, {73, "85000"}, {74, "16150"}, {79, "0"}, {81, "16150"}})
    EXPECT_EQ(W(p), L(w)) << "poz. " << p;
  EXPECT_TRUE(Ma(*e, "<P_81>16150</P_81>"));
  EXPECT_FALSE(Ma(*e, "zo36lx:P_27>"));
  EXPECT_FALSE(Ma(*e, "zo36lx:P_11>"));
  EXPECT_EQ(powiadomienia,
            (std::vector<std::string>{
                "Kwota 1 000,00 zł z poz. 11 załącznika PIT/O nie przysługuje do odliczenia w zeznaniu PIT-36L i "
                "została usunięta.",
                "Kwota 760,00 zł z poz. 27 załącznika PIT/O nie przysługuje do odliczenia w zeznaniu PIT-36L i "
                "została usunięta."}));
}

// The business row where PIT/Z adds to the income and a PIT/ZG copy brings income abroad:
// PIT/B 200 000 - 100 000, PIT/Z part C adding 10 000 (32), health 15 000 held to 12 900. The
// result abroad goes on the attachments' income: with a German copy 50 000 - 30 000 paid 2 000,
// 30 = 110 000 + 20 000 = 130 000, 73 = 117 100, 74 = 22 249.00, the credit 2 000 (its share
// 3 800), 81 = 20 249; without the copy 30 = 110 000. A loss at home beside income abroad is
// offset by it once: PIT/B 50 000 - 80 000 and the copy's 20 000 leave a loss of 10 000.
TEST_F(EDeklaracjaPit36LTest, PitZIPitZGWDochodzieZDzialalnosci) {
  const struct {
    const char* opis;
    const char *przychodB, *kosztyB;
    bool pitZG;
    std::vector<std::pair<int, const char*>> pozycje;
  } przypadki[] = {
      {"PIT/Z i PIT/ZG", "200000", "100000", true,
       {{28, "250000"}, {29, "130000"}, {30, "130000"}, {31, "0"}, {41, "12900"}, {73, "117100"}, {74, "22249"},
        {77, "2000"}, {81, "20249"}}},
      {"PIT/Z bez PIT/ZG", "200000", "100000", false,
       {{28, "200000"}, {29, "100000"}, {30, "110000"}, {31, "0"}, {73, "97100"}, {74, "18449"}, {81, "18449"}}},
      {"strata w kraju obok dochodu za granicą", "50000", "80000", true,
       {{28, "100000"}, {29, "110000"}, {30, "0"}, {31, "10000"}, {73, "0"}, {81, "0"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NowyZestaw();
    Zestaw(1, 0, p.pitZG ? 1 : 0);
    Kopia("PITB", 1).T(7, p.przychodB);
    Kopia("PITB", 1).T(8, p.kosztyB);
    if (p.pitZG) PitZG(1, "50000", "30000", "2000");
    if (std::string(p.przychodB) == "200000") {
      z->DodajFormularz(1, "PITZ", "PIT36L");
      z->ZnajdzFormularz(1, std::string("PITZ"), std::nullopt, std::string("PIT36L"))->T(32, "10000");
      Pit36L().T(21, "2022");
    }
    Pit36L().T(41, "15000");
    auto e = Zbuduj();
    for (auto [poz, w] : p.pozycje) EXPECT_EQ(W(poz), L(w)) << "poz. " << poz;
    Prawidlowa(*e);
    for (auto [poz, w] : p.pozycje) {
      const std::string n = "P_" + std::to_string(poz);
      const int miejsca = poz == 73 || poz == 81 ? 0 : 2;
      const std::string el = "<" + n + ">" + STRTRIM(L(w), std::nullopt, miejsca) + "</" + n + ">";
      if (!L(w).zero()) {
        EXPECT_TRUE(Ma(*e, el)) << el << "\n" << e->TekstXML();
      }
    }
  }
}

// What the schema would refuse: the exemption's box without its year (never written as 0 or
// invented), the second kind of correction written as 2, a loss without its sources.
TEST_F(EDeklaracjaPit36LTest, WartosciOdrzucaneZUwaga) {
  Zestaw();
  FormularzDane& fd = Pit36L();
  fd.T(6, "2");
  fd.TSub(7, 2, "1");
  // The box follows the PIT/Z of the return, whose revenue typed without a PIT/B is the return's.
  z->DodajFormularz(1, "PITZ", "PIT36L");
  FormularzDane* pitZ = z->ZnajdzFormularz(1, std::string("PITZ"), std::nullopt, std::string("PIT36L"));
  ASSERT_NE(pitZ, nullptr);
  pitZ->T(27, "10000");
  fd.T(11, "1");
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_TRUE(Ma(*e, "<P_7>2</P_7>"));
  EXPECT_FALSE(Ma(*e, "<P_11>"));
  EXPECT_FALSE(Ma(*e, "<P_21>"));
  auto uwaga = [&](const std::string& u) { return std::find(e->aUwagi.begin(), e->aUwagi.end(), u) != e->aUwagi.end(); };
  EXPECT_TRUE(uwaga("Zaznaczono kwadrat w poz. 11 bez roku zwolnienia w poz. 21 (od 2020 r.): kwadratu nie wpisano "
                    "do deklaracji."));
  EXPECT_EQ(fd.Pole(21), "");

  fd.T(21, "2022");
  e = Zbuduj();
  Prawidlowa(*e);
  const std::string xml = e->TekstXML();
  ASSERT_NE(xml.find("<P_11>1</P_11>"), std::string::npos) << xml;
  EXPECT_LT(xml.find("<P_11>1</P_11>"), xml.find("<P_21>2022</P_21>"));
}

// A loss of earlier years typed without its source: the amount the totals count is written
// (PIT/B 100 000 - 40 000 = 60 000 less the 10 000 loss: 50 = 50 000) beside the source element
// left empty, with the remark asking for it; the schema check refuses the document until the
// source is given, and the document never disagrees with its own totals.
TEST_F(EDeklaracjaPit36LTest, StrataBezZrodlaZapisanaZPustymZrodlem) {
  Zestaw(1);
  Kopia("PITB", 1).T(7, "100000");
  Kopia("PITB", 1).T(8, "40000");
  FormularzDane& fd = Pit36L();
  fd.T(39, "10000");
  auto e = Zbuduj();
  EXPECT_EQ(W(50), L("50000"));
  for (const char* el : {"<P_38/>", "<P_39>10000.00</P_39>", "<P_50>50000.00</P_50>"})
    EXPECT_TRUE(MaFragmentXml(e->TekstXML(), el)) << el << "\n" << e->TekstXML();
  EXPECT_EQ(e->aUwagi, (std::vector<std::string>{"Brak wartości w polu P_38"}));
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Nieprawidlowa);

  fd.T(38, "działalność 2023");
  e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_TRUE(e->aUwagi.empty());
  EXPECT_TRUE(Ma(*e, "<P_38>działalność 2023</P_38>"));
  EXPECT_TRUE(Ma(*e, "<P_39>10000.00</P_39>"));
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// A correction: choosing it on the return adds the ORD-ZU, whose justification goes with the
// document, valid against the schema; back to a return, the ORD-ZU goes.
TEST_F(EDeklaracjaPit36LTest, KorektaZOrdZu) {
  Zestaw();
  Wpisz(6, "2");
  ASSERT_TRUE(z->lPit36LOrdZU[1]);
  ASSERT_NE(z->ZnajdzFormularz(1, std::string("ORDZU"), std::nullopt, std::string("PIT36L")), nullptr);
  // The justification's first line, kept with the return.
  Pit36L().TSub(6, 2, "Korekta po otrzymaniu faktury korygującej.");
  Pit36L().TSub(7, 1, "1");
  auto e = Zbuduj();
  Prawidlowa(*e);
  EXPECT_EQ(Zalaczniki(*e), std::vector<std::string>{"zzu"});
  EXPECT_TRUE(Ma(*e, "<CelZlozenia poz=\"P_6\">2</CelZlozenia>"));
  Wpisz(6, "1");
  EXPECT_FALSE(z->lPit36LOrdZU[1]);
}

}  // namespace
}  // namespace qv::test
