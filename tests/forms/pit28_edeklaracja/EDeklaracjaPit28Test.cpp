// The PIT-28 e-declaration with its attachments, checked against the official PIT-28 (27)
// schema with the PIT-28/B, PIT/O (Z28), PIT/D, PIT-2K and ORD-ZU schemas it imports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit28/edeklaracja/EDeklaracjaPit28.h"
#include "platform/xml/XmlDokument.h"
#include "tests/forms/pit28/SrodowiskoPit28.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class EDeklaracjaPit28Test : public Pit28Test {
 protected:
  std::shared_ptr<EDeklaracjaPit28> Zbuduj(int kto = 1) {
    auto e = std::dynamic_pointer_cast<EDeklaracjaPit28>(Pit28(kto).StworzEDeklaracje());
    if (!e) throw std::logic_error("PIT-28 nie dał e-deklaracji");
    return e;
  }
  static std::string Tekst(EDeklaracja& e) { return e.TekstXML(); }
  static bool Ma(const std::string& t, const std::string& co) { return t.find(co) != std::string::npos; }
  static std::vector<std::string> Zalaczniki(EDeklaracja& e) {
    std::vector<std::string> nazwy;
    for (const auto& z : e.aZalaczniki) nazwy.push_back(z->cPrzedrostek);
    return nazwy;
  }
  static std::string Uwagi(const EDeklaracja& e) {
    std::string t;
    for (const auto& u : e.aUwagi) t += u + "\n";
    return t;
  }
  // The whole case of the form's rules, with two PIT-28/B copies, a PIT/O and the PIT/D with
  // its PIT-2K going with PIT-28.
  void ZeWszystkimiZalacznikami() {
    Zestaw(1, 2, 1);
    z->lPitD = true;
    z->lPit2K = true;
    z->UstawPitDKogo(1);
    z->UstawPitDGdzie(1);
    Utworz();
    Wpisz(34, "100000");
    Wpisz(98, "10000");
    Wpisz(105, "5000");
    Wpisz(236, "14000");
    Wpisz(253, "123");
    Wpisz(271, "95 1020 1026 0000 0502 0123 4567", 1);
    for (int nr : {1, 2}) {
      FormularzDane& b = Pit28B(nr);
      b.TSub(7, 1, nr == 1 ? "Alfa spółka cywilna" : "Beta spółka jawna");
      b.TSub(8, 1, nr == 1 ? "526-025-02-74" : "1234563218");
      b.TSub(9, 1, "50");
      b.TSub(19, 1, "20000");
      b.TSub(38, 1, "10000");
      b.TSub(66, 1, nr == 1 ? " działalność zawieszona od 1 lipca " : "");
      b.Oblicz();
    }
    // The loan interest of PIT/D part B.1 in PIT-28's column, and the loan on PIT-2K.
    FormularzDane& pitD = *z->ZnajdzFormularz(std::nullopt, std::string("PITD"));
    pitD.T(10, "2000.00");
    FormularzDane& pit2K = *z->ZnajdzFormularz(std::nullopt, std::string("PIT2K"));
    pit2K.Oblicz();
    for (auto [p, w] : {std::pair{10, "210000.00"}, std::pair{11, "160000.00"}, std::pair{12, "2005"},
                        std::pair{13, "2006"}, std::pair{14, "2005"}, std::pair{15, "160000.00"}})
      pit2K.T(p, w);
    z->ObliczWszystko();
  }
  void PorownajZWzorcem(const std::string& tekst, const char* nazwa) {
    const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pit28" / nazwa;
    if (std::getenv("QV_AKTUALIZUJ_WZORCE")) std::ofstream(wzorzec, std::ios::binary) << tekst;
    ASSERT_TRUE(fs::exists(wzorzec)) << wzorzec;
    std::ifstream f(wzorzec, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(tekst, s.str()) << nazwa;
  }
};

TEST_F(EDeklaracjaPit28Test, CaleZeznanieZZalacznikamiZgodneZeSchematem) {
  ZeWszystkimiZalacznikami();
  // The PIT-28/B totals (2 x 10 000 at 17 %) are in row 2; the PIT/D's 2 000 zł of interest is
  // 101: 104 = 10 000 + 2 000, 142 = 120 000 - 12 000 - 5 000 = 103 000, 222 = 17 510.00,
  // 237 = 17 510 - 14 000, 254 = 262.65 down to 262.60.
  EXPECT_EQ(W(44), L("20000"));
  EXPECT_EQ(W(101), L("2000"));
  auto e = Zbuduj();
  const std::string t = Tekst(*e);
  EXPECT_EQ(Zalaczniki(*e), (std::vector<std::string>{"zo28", "zd", "z2k", "z28b"}));
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << Uwagi(*e) << t;
  for (const char* co : {"<KodFormularza kodPodatku=\"PPE\" kodSystemowy=\"PIT-28 (27)\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-1E\">PIT-28</KodFormularza>",
                         "<CelZlozenia poz=\"P_6\">1</CelZlozenia>", "<P_222>17510.00</P_222>", "<P_232>17510</P_232>", "<P_237>3510</P_237>", "<P_254>262.60</P_254>", "<P_253>0000000123</P_253>",
                         "<P_259>1</P_259>", "<P_260>1</P_260>", "<P_261>1</P_261>", "<P_262>1</P_262>",
                         "<P_271_1>PL95102010260000050201234567</P_271_1>", "<z28b:P_C8>5260250274</z28b:P_C8>",
                         "<z28b:P_C9>50.00</z28b:P_C9>", "<z28b:P_56>20000.00</z28b:P_56>",
                         "<z28b:P_66>działalność zawieszona od 1 lipca</z28b:P_66>"})
    EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
  // The two copies' partnerships are in the one PIT-28/B part; the totals come once.
  std::size_t kontenery = 0;
  for (std::size_t i = t.find("<z28b:P_C typ="); i != std::string::npos; i = t.find("<z28b:P_C typ=", i + 1)) ++kontenery;
  EXPECT_EQ(kontenery, 2u);
  EXPECT_NE(t.find("Beta spółka jawna"), std::string::npos);
  EXPECT_EQ(t.find("<z28b:P_48>"), t.rfind("<z28b:P_48>"));
  // The eleven namespaces, the form's own one twice.
  for (const PrzestrzenNazwDokumentu& p : OpisZeznaniaPit28().przestrzenie)
    EXPECT_TRUE(Ma(t, std::string(p.atrybut) + "=\"" + EDeklaracja::PrzestrzenNazw(p.sciezka) + "\"")) << p.atrybut;
  EXPECT_EQ(OpisZeznaniaPit28().przestrzenie.size(), 11u);
  EXPECT_EQ(*e->cWyliczonyPodatek, "17 510.00");
  PorownajZWzorcem(t, "pit28_pelny.xml");
}

// The law's figures where the revenue is private rental beside business: the rental above
// 100 000 of one return taxed at 12.5 % (8.5 % of the first 100 000 = 8 500), whether the
// revenue is the filer's own or the couple's whole, and however the user split it between the
// two columns; a business loss of earlier years and the health contributions taking only
// business revenue, and shown as the amounts used, the social contributions any revenue the
// loss left; the bases adding up to the revenue after deductions (100).
TEST_F(EDeklaracjaPit28Test, NajemPonadProgIOdliczeniaTylkoZDzialalnosci) {
  const std::string kNotaNajmu = "Przychód z najmu prywatnego ponad 100 000 zł opodatkowany jest stawką 12,5%: kwotę ";
  const std::string kNotaNajmuDoProgu = "Przychód z najmu prywatnego do 100 000 zł opodatkowany jest stawką 8,5%: kwotę ";
  const struct {
    const char* opis;
    int sklada;
    std::vector<std::pair<int, const char*>> wpisy;
    std::vector<std::pair<int, const char*>> pozycje;
    std::vector<std::string> xml;
    std::vector<std::string> powiadomienia;
  } przypadki[] = {
      // Exactly the threshold: all at 8.5 %, 8 500.
      {"najem 100 000,00", 1, {{46, "100000"}}, {{46, "100000"}, {47, "0"}, {199, "100000"}, {214, "8500"}, {232, "8500"}},
       {"<P_46>100000.00</P_46>", "<P_232>8500</P_232>"}, {}},
      // One grosz above: it goes to 12.5 %, whose base rounds to 0: still 8 500.
      {"najem 100 000,01", 1, {{46, "100000.01"}},
       {{46, "100000"}, {47, "0.01"}, {203, "0"}, {214, "8500"}, {218, "0"}, {232, "8500"}},
       {"<P_46>100000.00</P_46>", "<P_47>0.01</P_47>", "<P_232>8500</P_232>"},
       {kNotaNajmu + "0.01 zł przeniesiono z poz. 46 do poz. 47."}},
      // 150 000 typed whole at 8.5 %: 8 500 + 12.5 % x 50 000 = 6 250, 14 750 (not 12 750).
      {"najem 150 000", 1, {{46, "150000"}},
       {{46, "100000"}, {47, "50000"}, {199, "100000"}, {203, "50000"}, {214, "8500"}, {218, "6250"}, {232, "14750"}},
       {"<P_46>100000.00</P_46>", "<P_47>50000.00</P_47>", "<P_232>14750</P_232>"},
       {kNotaNajmu + "50000.00 zł przeniesiono z poz. 46 do poz. 47."}},
      // Spouses apart, the taxpayer taxing the couple's whole rental: one threshold, the same.
      {"najem 150 000, całość u jednego z małżonków", 3, {{46, "150000"}},
       {{46, "100000"}, {47, "50000"}, {232, "14750"}},
       {"<P_232>14750</P_232>"},
       {kNotaNajmu + "50000.00 zł przeniesiono z poz. 46 do poz. 47."}},
      // 3 % business 40 000 and rental 60 000, a business loss of 50 000: the loss takes the
      // 40 000 of business (shown as used), the rental none: 8.5 % x 60 000 = 5 100 (spread
      // over both it gave 600 + 2 550 = 3 150).
      {"strata z działalności obok najmu", 1, {{26, "40000"}, {46, "60000"}, {97, "50000"}},
       {{97, "40000"}, {104, "40000"}, {109, "40000"}, {111, "0"}, {132, "0"}, {134, "60000"}, {212, "0"},
        {214, "5100"}, {232, "5100"}},
       {"<P_97>40000.00</P_97>", "<P_232>5100</P_232>"}, {}},
      // Typed below the threshold in both columns, 100 000.01 in all: the first 100 000 at 8.5 %,
      // 8 500 (kept as typed it gave 5 100 + 5 000 = 10 100).
      {"najem 60 000 + 40 000,01", 1, {{46, "60000"}, {47, "40000.01"}},
       {{46, "100000"}, {47, "0.01"}, {199, "100000"}, {203, "0"}, {214, "8500"}, {218, "0"}, {232, "8500"}},
       {"<P_46>100000.00</P_46>", "<P_47>0.01</P_47>", "<P_232>8500</P_232>"},
       {kNotaNajmuDoProgu + "40000.00 zł przeniesiono z poz. 47 do poz. 46."}},
      // 100 000.00 in all: everything at 8.5 %.
      {"najem 60 000 + 40 000", 1, {{46, "60000"}, {47, "40000"}},
       {{46, "100000"}, {47, "0"}, {214, "8500"}, {218, "0"}, {232, "8500"}},
       {"<P_46>100000.00</P_46>", "<P_232>8500</P_232>"},
       {kNotaNajmuDoProgu + "40000.00 zł przeniesiono z poz. 47 do poz. 46."}},
      // Above the threshold with too little typed at 8.5 %: 110 000, 8 500 + 1 250.
      {"najem 60 000 + 50 000", 1, {{46, "60000"}, {47, "50000"}},
       {{46, "100000"}, {47, "10000"}, {214, "8500"}, {218, "1250"}, {232, "9750"}},
       {"<P_47>10000.00</P_47>", "<P_232>9750</P_232>"},
       {kNotaNajmuDoProgu + "40000.00 zł przeniesiono z poz. 47 do poz. 46."}},
      // Business 3 % 40 000, rental 60 000, a loss of 60 000 and social contributions of
      // 50 000: the loss takes the 40 000 of business, the contributions any revenue, so the
      // rental's base is 10 000 and 8.5 % of it 850 (spread over both it gave 2 550).
      {"składki społeczne po stracie z działalności", 1, {{26, "40000"}, {46, "60000"}, {97, "60000"}, {98, "50000"}},
       {{97, "40000"}, {98, "50000"}, {100, "10000"}, {109, "40000"}, {111, "50000"}, {132, "0"}, {134, "10000"},
        {144, "10000"}, {199, "10000"}, {212, "0"}, {214, "850"}, {232, "850"}},
       {"<P_98>50000.00</P_98>", "<P_100>10000.00</P_100>", "<P_214>850.00</P_214>", "<P_232>850</P_232>"}, {}},
      // A loss of 10 000 leaves the business 30 000 beside 60 000 of rental: the 50 000 of
      // contributions by 33.33 % and 66.67 %, the bases 13 335 and 26 665 adding up to 100.
      {"składki obok części straty", 1, {{26, "40000"}, {46, "60000"}, {97, "10000"}, {98, "50000"}},
       {{100, "40000"}, {109, "26665"}, {111, "33335"}, {132, "13335"}, {134, "26665"}, {144, "40000"},
        {212, "400.05"}, {214, "2266.53"}, {232, "2667"}},
       {"<P_100>40000.00</P_100>", "<P_232>2667</P_232>"}, {}},
      // Contributions of 1 000.01 over two halves: the grosz goes to one of them, not to both.
      {"składki 1 000,01 po połowie", 1, {{26, "10000"}, {46, "10000"}, {98, "1000.01"}},
       {{100, "18999.99"}, {109, "500"}, {111, "500.01"}, {132, "9500"}, {134, "9499.99"}, {144, "18999.99"}},
       {"<P_100>18999.99</P_100>"}, {}},
      // Health contributions of 3 000 beside 2 000 of business revenue: 2 000 is used and shown.
      {"składka zdrowotna ponad przychód z działalności", 1, {{26, "2000"}, {46, "60000"}, {105, "3000"}},
       {{105, "2000"}, {107, "2000"}, {121, "2000"}, {132, "0"}, {232, "5100"}},
       {"<P_105>2000.00</P_105>", "<P_107>2000.00</P_107>", "<P_232>5100</P_232>"}, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NoweZestawienie();
    komunikaty->wyczysc();
    Zestaw(p.sklada);
    Utworz();
    for (const auto& [poz, w] : p.wpisy) Wpisz(poz, w);
    Pit28().Oblicz();
    for (const auto& [poz, w] : p.pozycje) EXPECT_EQ(W(poz), L(w)) << "poz. " << poz;
    std::vector<std::string> powiadomienia;
    for (const auto& w : komunikaty->wpisy()) powiadomienia.push_back(w.tekst);
    EXPECT_EQ(powiadomienia, p.powiadomienia);
    auto e = Zbuduj();
    const std::string t = Tekst(*e);
    EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << Uwagi(*e) << t;
    for (const std::string& co : p.xml) EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
  }
}

// A PIT/D that goes elsewhere is said with 263 to 265 only; the schema takes one of the groups.
TEST_F(EDeklaracjaPit28Test, PitDGdzieIndziejTylkoPoz263Do265) {
  struct Przypadek {
    int sklada, kogo, gdzie;
    bool dolaczony;
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{{1, 1, 1, true}, {1, 1, 3, false}, {2, 2, 1, true},
                                                             {2, 1, 2, false}, {3, 2, 1, false}}) {
    NoweZestawienie();
    Zestaw(p.sklada, 0, 0, p.sklada == 3);
    z->lPitD = true;
    z->UstawPitDKogo(p.kogo);
    z->UstawPitDGdzie(p.gdzie);
    if (p.gdzie == 2) z->lPit36[1] = true;
    if (p.gdzie == 3) z->lPit37[1] = true;
    Utworz();
    Wpisz(26, "1000");
    z->ObliczWszystko();
    auto e = Zbuduj();
    const std::string t = Tekst(*e);
    const std::string opis = std::to_string(p.sklada) + "/" + std::to_string(p.kogo) + "/" + std::to_string(p.gdzie);
    EXPECT_EQ(Ma(t, "<P_260>1</P_260>"), p.dolaczony) << opis;
    EXPECT_EQ(Ma(t, "Zalacznik_PIT_D"), p.dolaczony) << opis;
    EXPECT_EQ(Ma(t, "<P_263>"), !p.dolaczony) << opis;
    EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << opis << "\n" << t;
  }
}

TEST_F(EDeklaracjaPit28Test, RodzajKorektyZPolZaznaczonych) {
  struct Przypadek {
    const char *k1, *k2, *p7;
    bool uwaga;
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{
           {"1", "", "<P_7>1</P_7>", false}, {"", "1", "<P_7>2</P_7>", false}, {"", "", "", false}, {"1", "1", "", true}}) {
    NoweZestawienie();
    Zestaw(1);
    Utworz();
    Wpisz(6, "2");
    Pit28().TSub(7, 1, p.k1);
    Pit28().TSub(7, 2, p.k2);
    auto e = Zbuduj();
    const std::string t = Tekst(*e);
    EXPECT_EQ(Ma(t, "<CelZlozenia poz=\"P_6\">2</CelZlozenia>"), true);
    if (*p.p7)
      EXPECT_TRUE(Ma(t, p.p7)) << p.k1 << p.k2;
    else
      EXPECT_FALSE(Ma(t, "<P_7>")) << p.k1 << p.k2;
    EXPECT_EQ(Ma(Uwagi(*e), "oba rodzaje korekty"), p.uwaga);
    EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
  }
}

// What the schema rejects is left out with a remark: a relief ticked without its amount, a
// year of exemption that is no year.
TEST_F(EDeklaracjaPit28Test, WartosciOdrzucanePrzezSchematZUwaga) {
  Zestaw(1);
  Utworz();
  Wpisz(26, "1000");
  Wpisz(20, "1");
  Wpisz(22, "1");
  Wpisz(23, "5000");
  Wpisz(234, "100");
  auto e = Zbuduj();
  const std::string t = Tekst(*e);
  EXPECT_FALSE(Ma(t, "<P_20>"));
  EXPECT_TRUE(Ma(t, "<P_23>5000.00</P_23>"));
  EXPECT_FALSE(Ma(t, "<P_233>"));
  EXPECT_TRUE(Ma(Uwagi(*e), "poz. 21"));
  EXPECT_TRUE(Ma(Uwagi(*e), "poz. 233"));
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
  // Both amounts zero: P_237 is "0"; an overpayment: only P_238.
  EXPECT_TRUE(Ma(t, "<P_237>")) << t;
  Wpisz(236, "500");
  auto n = Zbuduj();
  EXPECT_TRUE(Ma(Tekst(*n), "<P_238>")) << Tekst(*n);
  EXPECT_FALSE(Ma(Tekst(*n), "<P_237>"));
  EXPECT_EQ(*n->cNadwyzkaPodatku, "370.00");
}

// A set with a gap in its copies (a damaged file) attaches every copy it holds.
TEST_F(EDeklaracjaPit28Test, Pit28BZLukaWKopiach) {
  Zestaw(1);
  Utworz();
  z->StworzFormularz(1, "PIT28B", 2, "");
  z->StworzFormularz(1, "PIT28B", 3, "");
  z->nPit28Pit28B[1] = 2;
  for (int nr : {2, 3}) {
    FormularzDane& b = Pit28B(nr);
    b.TSub(7, 1, "Spółka " + std::to_string(nr));
    b.TSub(8, 1, "5260250274");
    b.TSub(9, 1, "50");
    b.TSub(11, 1, "2000");
    b.TSub(30, 1, "1000");
    b.TSub(66, 1, "informacja " + std::to_string(nr));
  }
  z->ObliczWszystko();
  EXPECT_EQ(W(36), L("2000"));
  auto e = Zbuduj();
  const std::string t = Tekst(*e);
  EXPECT_TRUE(Ma(t, "Spółka 2")) << t;
  EXPECT_TRUE(Ma(t, "Spółka 3"));
  EXPECT_TRUE(Ma(t, "<z28b:P_66>informacja 2; informacja 3</z28b:P_66>")) << t;
  EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
  // A whole share is no share in a partnership the schema takes: the user is told before signing.
  Pit28B(3).TSub(9, 1, "100");
  auto calosc = Zbuduj();
  EXPECT_TRUE(Ma(Uwagi(*calosc), "Spółka 3")) << Uwagi(*calosc);
  EXPECT_TRUE(Ma(Uwagi(*calosc), "mniejszy od 100%"));
}

TEST_F(EDeklaracjaPit28Test, NumerReferencyjnyWPoz2I3) {
  Zestaw(1);
  Utworz();
  auto e = Zbuduj();
  e->UstalNazweID(Pit28().PobierzNazweIDEDeklaracji());
  ASSERT_TRUE(e->oWysylka);
  e->oWysylka->cPV_RefID = "abc123";
  e->oWysylka->nPV_Status = 5;
  e->UzupelnijNumerReferencyjny();
  EXPECT_EQ(Pole(2), "abc123");
  EXPECT_EQ(Pole(3), "  5");
  e->UsunNumerReferencyjny();
  EXPECT_EQ(Pole(2), "");
  EXPECT_EQ(Pole(3), "");
}

}  // namespace
}  // namespace qv::test
