// The PIT-38 e-declaration checked against the official PIT-38 (18) schema: a whole return
// against its golden document, the alternatives the schema takes one of, the kind of
// correction, the refund account, the texts the schema bounds, the rates that keep the
// document from being made, the preview and the reference number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "forms/attachments/pitzg/ModulPitZG.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit38/edeklaracja/EDeklaracjaPit38.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/forms/pit38/SrodowiskoPit38.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class EDeklaracjaPit38Test : public Pit38Test {
 protected:
  void SetUp() override {
    Pit38Test::SetUp();
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    STAN().UaktualnijFormularzNaEkranie = [] {};  // no pages in these tests
    Zestaw();
  }
  void TearDown() override {
    EDeklaracja::ZapomnijSlowniki();
    Pit38Test::TearDown();
  }
  std::shared_ptr<EDeklaracjaPit38> Zbuduj() {
    Pit38().Oblicz();
    return std::dynamic_pointer_cast<EDeklaracjaPit38>(Pit38().StworzEDeklaracje());
  }
  static bool Ma(const std::string& t, const std::string& co) { return t.find(co) != std::string::npos; }
  static std::string Uwagi(const EDeklaracja& e) {
    std::string t;
    for (const auto& u : e.aUwagi) t += u + "\n";
    return t;
  }
  void Wpisz(std::initializer_list<std::pair<int, const char*>> pozycje) {
    for (auto [p, w] : pozycje) Pit38().T(p, w);
  }
  // A new set whose filer has one PIT/ZG copy for the country named.
  FormularzDane& JednaKopiaPitZG(const char* kraj) {
    NoweZestawienie();
    z->nPitZG[1] = 1;
    Zestaw();
    FormularzDane& zg = *z->ZnajdzFormularz(1, std::string("PITZG"), 1);
    zg.TSub(6, 1, kraj);
    zg.Oblicz(6, 1);
    return zg;
  }
  // A PIT/ZG row of revenue and costs.
  static void PrzychodIKoszty(FormularzDane& zg, int poz, const char* przychod, const char* koszty) {
    zg.TSub(poz, 2, przychod);
    zg.TSub(poz, 3, koszty);
    zg.Oblicz(poz, 1);
  }
  // The document is built and valid; its text.
  std::string Waliduj(EDeklaracjaPit38& e) {
    const std::string t = e.TekstXML();
    EXPECT_EQ(e.SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << Uwagi(e) << t;
    return t;
  }
};

TEST_F(EDeklaracjaPit38Test, CaleZeznanieZgodneZeSchematemIWzorcem) {
  Wpisz({{20, "10000"}, {21, "4000"}, {24, "1000"}, {25, "200"}, {30, "300"}, {32, "19"}, {34, "100"},
         {36, "5000"}, {37, "1000"}, {42, "19"}, {47, "190"}, {48, "150"}, {53, "12"}, {65, "250"},
         {66, "12345"}, {67, ""}, {68, "na leczenie"}, {69, "1"}, {70, "+48 600 700 800"},
         {71, "adam@example.com"}, {76, "1"}});
  Pit38().TSub(22, 2, "2000");
  Pit38().TSub(23, 2, "500");
  Pit38().TSub(75, 1, "95 1020 1026 0000 0502 0123 4567");
  auto e = Zbuduj();
  ASSERT_NE(e, nullptr);
  // 26 = 10 000 + 2 000 - 1 000, 27 = 4 000 + 500 - 200, 28 = 11 000 - 4 300 = 6 700; the
  // base 6 400, its tax 1 216.00, due 1 116; 41 = 4 000 at 19 % = 760; 49 = 40; 51 = 1 116 +
  // 760 + 40 = 1 916; 1.5 % of 1 876 is 28.14, rounded down to 28.10.
  const std::string t = Waliduj(*e);
  for (const char* co :
       {"<KodFormularza kodPodatku=\"PPW\" kodSystemowy=\"PIT-38 (18)\" rodzajZobowiazania=\"Z\" "
        "wersjaSchemy=\"1-0E\">PIT-38</KodFormularza>",
        "<WariantFormularza>18</WariantFormularza>", "<CelZlozenia poz=\"P_6\">1</CelZlozenia>", "<Rok>2025</Rok>",
        "<P_26>11000.00</P_26>", "<P_27>4300.00</P_27>", "<P_28>6700.00</P_28>", "<P_31>6400</P_31>",
        "<P_33>1216.00</P_33>", "<P_35>1116</P_35>", "<P_41>4000</P_41>", "<P_45>760</P_45>", "<P_49>40.00</P_49>",
        "<P_51>1916.00</P_51>", "<P_53>12</P_53>", "<P_66>0000012345</P_66>", "<P_67>28.10</P_67>",
        "<P_69>1</P_69>", "<P_70>+48 600 700 800</P_70>",
        "<P_75_1>PL95102010260000050201234567</P_75_1>", "<P_76>1</P_76>", "<Pouczenia>1</Pouczenia>"})
    EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
  EXPECT_FALSE(Ma(t, "<P_29>"));
  EXPECT_FALSE(Ma(t, "<P_52>"));
  EXPECT_FALSE(Ma(t, "<P_7>"));
  EXPECT_FALSE(Ma(t, "<P_72>"));
  EXPECT_FALSE(Ma(t, "<Zalaczniki>"));
  // Every namespace, with and without attachments.
  for (const PrzestrzenNazwDokumentu& p : OpisZeznaniaPit38().przestrzenie)
    EXPECT_TRUE(Ma(t, std::string(p.atrybut) + "=\"" + EDeklaracja::PrzestrzenNazw(p.sciezka) + "\"")) << p.atrybut;
  EXPECT_EQ(*e->cKwotaPodatku, "1 916.00");
  EXPECT_FALSE(e->cNadwyzkaPodatku);
  EXPECT_FALSE(e->cWyliczonyPodatek);

  const fs::path wzorzec = fs::path(QV_TEST_DATA) / "forms" / "pit38" / "pit38_pelny.xml";
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) std::ofstream(wzorzec, std::ios::binary) << t;
  std::ifstream f(wzorzec, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(t, s.str());
}

// The schema takes one of 28 and 29 and one of 51 and 52; rows 1 to 3 go in pairs.
// The filer's PIT/ZG copy of PIT-38 goes in as the Z38 attachment, and the whole document,
// attachment included, passes the PIT-38 (18) schema that imports it; the copy's amounts are
// read through the PIT/ZG module itself.
TEST_F(EDeklaracjaPit38Test, ZalacznikPitZGZgodnyZeSchematem) {
  RejestrModulow::Instancja().Zarejestruj(ModulPitZG());
  NoweZestawienie();
  z->nPitZG[1] = 1;
  Zestaw();
  FormularzDane* zg = z->ZnajdzFormularz(1, std::string("PITZG"), 1);
  ASSERT_NE(zg, nullptr);
  zg->TSub(6, 1, "Austria");
  zg->Oblicz(6, 1);
  zg->TSub(29, 2, "300.00");  // revenue abroad from shares, and its costs
  zg->TSub(29, 3, "100.00");
  zg->Oblicz(29, 1);
  Wpisz({{20, "1000"}, {21, "400"}, {32, "19"}});
  auto e = Zbuduj();
  RejestrModulow::Instancja().Wyrejestruj("PITZG");
  ASSERT_NE(e, nullptr);
  // The copy's revenue and costs reach section C's "from PIT/ZG" line, and it is counted.
  EXPECT_EQ(Pit38().WSub(22, 3), Liczba(300));
  EXPECT_EQ(Pit38().WSub(23, 3), Liczba(100));
  EXPECT_EQ(Pit38().W(72), Liczba(1));
  const std::string t = Waliduj(*e);
  EXPECT_TRUE(Ma(t, "<Zalaczniki>")) << t;
  for (const char* co : {"<zg38:KodFormularza kodSystemowy=\"PIT/ZG (8)\" wersjaSchemy=\"1-0E\">PIT/ZG</zg38:KodFormularza>",
                         "<zg38:P_7>AT</zg38:P_7>", "<zg38:P_29>200.00</zg38:P_29>"})
    EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
}

TEST_F(EDeklaracjaPit38Test, AlternatywyIPary) {
  struct Przypadek {
    std::vector<std::pair<int, const char*>> wpisane;
    std::vector<const char*> sa, nie;
  };
  const Przypadek przypadki[] = {
      {{{21, "500"}, {32, "19"}}, {"<P_20>0.00</P_20>", "<P_21>500.00</P_21>", "<P_29>500.00</P_29>", "<P_51>0.00</P_51>"},
       {"<P_28>", "<P_22>", "<P_52>"}},
      {{{32, "19"}}, {"<P_26>0.00</P_26>", "<P_28>0.00</P_28>", "<P_31>0</P_31>", "<P_51>0.00</P_51>"}, {"<P_20>", "<P_29>"}},
      {{{20, "1000"}, {32, "19"}, {50, "500"}}, {"<P_50>500</P_50>", "<P_52>310.00</P_52>"}, {"<P_51>"}},
      // 100 of dividends with 50 withheld: 49 is 0, to pay "0.00".
      {{{47, "19"}, {48, "50"}, {32, "19"}}, {"<P_47>19.00</P_47>", "<P_48>19.00</P_48>", "<P_51>0.00</P_51>"}, {"<P_49>"}},
  };
  for (const Przypadek& p : przypadki) {
    NoweZestawienie();
    Zestaw();
    for (auto [poz, w] : p.wpisane) Pit38().T(poz, w);
    auto e = Zbuduj();
    ASSERT_NE(e, nullptr);
    const std::string t = Waliduj(*e);
    for (const char* co : p.sa) EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
    for (const char* co : p.nie) EXPECT_FALSE(Ma(t, co)) << co << "\n" << t;
  }
}

TEST_F(EDeklaracjaPit38Test, RodzajKorekty) {
  struct Przypadek {
    const char *k1, *k2, *p7;
  };
  for (const Przypadek& p : {Przypadek{"1", "", "<P_7>1</P_7>"}, Przypadek{"", "1", "<P_7>2</P_7>"},
                             Przypadek{"", "", nullptr}, Przypadek{"1", "1", nullptr}}) {
    NoweZestawienie();
    Zestaw();
    Wpisz({{32, "19"}, {6, "2"}});
    Pit38().TSub(7, 1, p.k1);
    Pit38().TSub(7, 2, p.k2);
    auto e = Zbuduj();
    ASSERT_NE(e, nullptr);
    const std::string t = Waliduj(*e);
    EXPECT_TRUE(Ma(t, "<CelZlozenia poz=\"P_6\">2</CelZlozenia>"));
    if (p.p7)
      EXPECT_TRUE(Ma(t, p.p7)) << t;
    else
      EXPECT_FALSE(Ma(t, "<P_7>")) << t;
  }
}

TEST_F(EDeklaracjaPit38Test, RachunekITeksty) {
  struct Przypadek {
    const char *kraj, *waluta, *numer, *swift, *telefon;
    std::vector<const char*> sa, nie;
    const char* uwaga;
  };
  const Przypadek przypadki[] = {
      {"", "pln", "95 1020 1026 0000 0502 0123 4567", "", "600700800",
       {"<P_74>PLN</P_74>", "<P_75_1>PL95102010260000050201234567</P_75_1>", "<P_70>600700800</P_70>"},
       {"<P_73A>", "<P_75_2>"}, nullptr},
      {" polska ", "", "PL95102010260000050201234567", "", "", {"<P_75_1>PL95102010260000050201234567</P_75_1>"},
       {"<P_73A>", "<P_70>"}, nullptr},
      {"Niemcy", "EUR", "DE89 3704 0044 0532 0130 00", "COBADEFFXXX", "",
       {"<P_73A>DE</P_73A>", "<P_75_2>COBADEFFXXX</P_75_2>", "<P_75_1>DE89370400440532013000</P_75_1>"}, {}, nullptr},
      // No number: nothing of the account.
      {"Niemcy", "EUR", "", "COBADEFFXXX", "", {}, {"<P_73A>", "<P_74>", "<P_75_2>"}, nullptr},
      {"Atlantyda", "EUR", "DE89 3704 0044 0532 0130 00", "COBADEFFXXX", "", {}, {"<P_73A>", "<P_75_1>"},
       "Nie rozpoznano kraju siedziby banku"},
      {"", "", "", "", "+48 (22) 600 700 800 wew. 12", {}, {"<P_70>"}, "dłuższy niż 16 znaków"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.numer);
    NoweZestawienie();
    Zestaw();
    Wpisz({{32, "19"}, {73, p.kraj}, {74, p.waluta}, {70, p.telefon}});
    Pit38().TSub(75, 1, p.numer);
    Pit38().TSub(75, 2, p.swift);
    auto e = Zbuduj();
    ASSERT_NE(e, nullptr);
    const std::string t = Waliduj(*e);
    for (const char* co : p.sa) EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
    for (const char* co : p.nie) EXPECT_FALSE(Ma(t, co)) << co << "\n" << t;
    if (p.uwaga) {
      EXPECT_TRUE(Ma(Uwagi(*e), p.uwaga)) << Uwagi(*e);
    }
  }
}

TEST_F(EDeklaracjaPit38Test, StawkaZatrzymujeDokument) {
  Wpisz({{20, "1000"}, {32, ""}});
  EXPECT_EQ(Zbuduj(), nullptr);
  ASSERT_FALSE(komunikaty->wpisy().empty());
  EXPECT_TRUE(Ma(komunikaty->wpisy().back().tekst, "poz. 32")) << komunikaty->wpisy().back().tekst;
  Wpisz({{32, "20"}});
  EXPECT_EQ(Zbuduj(), nullptr);
  Wpisz({{32, "19"}});
  auto e = Zbuduj();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(Ma(Waliduj(*e), "<P_32>19.00</P_32>"));
}

// A return of a new set with no rate typed: 2 000 of income from PIT-8C is taxed at the one
// rate of art. 30b ust. 1, 380 to pay, in print and in the document.
TEST_F(EDeklaracjaPit38Test, NoweZestawienieBezWpisanejStawki) {
  NoweZestawienie();
  Zestaw();
  Wpisz({{20, "2000"}});
  auto e = Zbuduj();
  ASSERT_NE(e, nullptr);
  for (auto [poz, w] : {std::pair{31, "2000"}, {32, "19"}, {33, "380"}, {35, "380"}, {42, "19"}, {51, "380"}})
    EXPECT_EQ(Pit38().W(poz), Liczba::z(w)) << "poz. " << poz;
  const std::string t = Waliduj(*e);
  for (const char* co : {"<P_31>2000</P_31>", "<P_32>19.00</P_32>", "<P_33>380.00</P_33>", "<P_35>380</P_35>",
                         "<P_51>380.00</P_51>"})
    EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
  EXPECT_EQ(*e->cKwotaPodatku, "380.00");
}

TEST_F(EDeklaracjaPit38Test, NadplataWPodgladzieINumerReferencyjny) {
  Wpisz({{32, "19"}, {50, "1234"}});
  auto e = Zbuduj();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->cKwotaPodatku);
  EXPECT_EQ(*e->cNadwyzkaPodatku, "1 234.00");
  e->oWysylka->cPV_RefID = "A1B2C3D4E5F6";
  e->oWysylka->nPV_Status = 200;
  e->UzupelnijNumerReferencyjny();
  EXPECT_EQ(Pole(2), "A1B2C3D4E5F6");
  EXPECT_EQ(Pole(3), "200");
  e->UsunNumerReferencyjny();
  EXPECT_EQ(Pole(2), "");
  EXPECT_EQ(Pole(3), "");
}

// Virtual currencies abroad (PIT/ZG 31 and 32) are part of part E's income already: they stay
// out of part C, and their tax paid abroad is part E's credit (44) where the user left 44 empty,
// held to the tax that falls on the income abroad. Each case: the PIT-8C's 10 000 / 4 000 in
// row 1 of part C at 19 %, part E at 19 %, a PIT/ZG of Malta with the currencies' revenue of
// 50 000 and costs of 20 000 (income 30 000).
//  - no tax abroad: C 26 = 10 000, 27 = 4 000, 31 = 6 000, 35 = 1 140; E 50 000 - 20 000 =
//    30 000, 43 = 5 700, 45 = 5 700; 51 = 6 840.
//  - both pairs: shares abroad 300 / 100 with 20 of tax join part C's line from PIT/ZG (26 =
//    10 300, 27 = 4 100, 31 = 6 200, 33 = 1 178); the 20 paid on the shares is within the
//    1 178 x 200 / 6 200 = 38 that falls on them: 34 = 20, 35 = 1 158; the currencies' 3 000 of
//    tax abroad is within the 5 700 that falls on them: 44 = 3 000, 45 = 2 700; 51 = 1 158 +
//    2 700 = 3 858.
//  - the tax abroad above the credit's limit: part E 80 000 - 20 000 = 60 000, 43 = 11 400, of
//    which 30 000 / 60 000 falls on the income abroad: 44 is held to 5 700, 45 = 5 700; 51 =
//    1 140 + 5 700 = 6 840.
TEST_F(EDeklaracjaPit38Test, WalutyWirtualneZaGranica) {
  struct Przypadek {
    const char* opis;
    const char* przychodE;
    const char* podatekZG;  // PIT/ZG 32
    bool akcje;             // PIT/ZG 29 / 30 filled too
    std::initializer_list<std::pair<int, const char*>> oczekiwane;
  };
  const Przypadek przypadki[] = {
      {"bez podatku za granicą", "50000", "", false,
       {{22, "0"}, {23, "0"}, {26, "10000"}, {27, "4000"}, {31, "6000"}, {35, "1140"}, {39, "30000"}, {43, "5700"},
        {44, "0"}, {45, "5700"}, {51, "6840"}}},
      {"obie pary", "50000", "3000", true,
       {{22, "300"}, {23, "100"}, {26, "10300"}, {27, "4100"}, {31, "6200"}, {33, "1178"}, {34, "20"}, {35, "1158"},
        {43, "5700"}, {44, "3000"}, {45, "2700"}, {51, "3858"}}},
      {"podatek ponad limit odliczenia", "80000", "8000", false,
       {{26, "10000"}, {35, "1140"}, {39, "60000"}, {43, "11400"}, {44, "5700"}, {45, "5700"}, {51, "6840"}}},
  };
  RejestrModulow::Instancja().Zarejestruj(ModulPitZG());
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FormularzDane& zg = JednaKopiaPitZG("Malta");
    PrzychodIKoszty(zg, 31, "50000.00", "20000.00");
    if (*p.podatekZG) {
      zg.T(32, p.podatekZG);
      zg.Oblicz(32, 1);
    }
    if (p.akcje) {
      PrzychodIKoszty(zg, 29, "300.00", "100.00");
      zg.T(30, "20.00");
      zg.Oblicz(30, 1);
    }
    Wpisz({{20, "10000"}, {21, "4000"}, {32, "19"}, {36, p.przychodE}, {37, "20000"}, {42, "19"}});
    auto e = Zbuduj();
    ASSERT_NE(e, nullptr);
    for (auto [poz, w] : p.oczekiwane) EXPECT_EQ(Pit38().W(poz), Liczba::z(w)) << "poz. " << poz;
    EXPECT_TRUE(e->aUwagi.empty()) << Uwagi(*e);
    const std::string t = Waliduj(*e);
    EXPECT_TRUE(Ma(t, "<zg38:P_7>MT</zg38:P_7>")) << t;
    EXPECT_TRUE(Ma(t, "<zg38:P_31>30000.00</zg38:P_31>")) << t;
  }
  // A typed credit is the user's own: it stays as typed, and emptied it follows PIT/ZG again.
  Pit38().T(44, "100.00");
  Pit38().Oblicz(44, 1);
  EXPECT_EQ(Pit38().W(44), Liczba(100));
  Pit38().T(44, "");
  Pit38().Oblicz(44, 1);
  EXPECT_EQ(Pit38().W(44), Liczba(5700));
  RejestrModulow::Instancja().Wyrejestruj("PITZG");
}

// The copies' virtual currencies abroad go into part E as their shares go into part C, whether
// part E is typed or not: PIT-8C 100 000 - 60 000, a German copy for shares (30 000 of income,
// 4 000 paid) and a US copy for currencies (its 31: 30 000 - 10 000, its 32: 2 000 paid), the
// rates as a new set has them. Part C: 26 = 130 000, 27 = 60 000, 31 = 70 000, 33 = 13 300, the
// German credit within 13 300 x 30 000 / 70 000 = 5 700: 34 = 4 000, 35 = 9 300. Part E: 36 =
// 30 000, 37 = 10 000, 39 = 41 = 20 000, 43 = 3 800, the 2 000 paid within the limit: 45 =
// 1 800; 51 = 11 100.
TEST_F(EDeklaracjaPit38Test, WalutyZKopiiWCzesciE) {
  RejestrModulow::Instancja().Zarejestruj(ModulPitZG());
  NoweZestawienie();
  z->nPitZG[1] = 2;
  Zestaw();
  auto kopia = [&](int nr, const char* kraj) -> FormularzDane& {
    FormularzDane& zg = *z->ZnajdzFormularz(1, std::string("PITZG"), nr);
    zg.TSub(6, 1, kraj);
    zg.Oblicz(6, 1);
    return zg;
  };
  FormularzDane& niemcy = kopia(1, "Niemcy");
  PrzychodIKoszty(niemcy, 29, "30000.00", "");
  niemcy.T(30, "4000.00");
  niemcy.Oblicz(30, 1);
  FormularzDane& usa = kopia(2, "US");
  PrzychodIKoszty(usa, 31, "30000.00", "10000.00");
  usa.T(32, "2000.00");
  usa.Oblicz(32, 1);
  Wpisz({{20, "100000"}, {21, "60000"}});
  const struct {
    const char* opis;
    std::function<void()> zmiana;
    std::initializer_list<std::pair<int, const char*>> oczekiwane;
    std::vector<const char*> xml;
  } przypadki[] = {
      {"część E pusta",
       [] {},
       {{22, "30000"}, {26, "130000"}, {27, "60000"}, {31, "70000"}, {33, "13300"}, {34, "4000"}, {35, "9300"},
        {36, "30000"}, {37, "10000"}, {39, "20000"}, {41, "20000"}, {43, "3800"}, {44, "2000"}, {45, "1800"},
        {51, "11100"}},
       {"<P_36>30000.00</P_36>", "<P_37>10000.00</P_37>", "<P_39>20000.00</P_39>", "<P_43>3800.00</P_43>",
        "<P_44>2000.00</P_44>", "<P_45>1800</P_45>", "<P_51>11100.00</P_51>", "<zg38:P_31>20000.00</zg38:P_31>"}},
      // The whole of part E typed, 45 000 - 15 000 with the copy's among it: the user's part is
      // 15 000 - 5 000; 39 = 30 000, 43 = 5 700, 45 = 3 700, 51 = 13 000.
      {"część E wpisana razem z kopią",
       [&] { Wpisz({{36, "45000"}, {37, "15000"}}); },
       {{36, "45000"}, {37, "15000"}, {39, "30000"}, {43, "5700"}, {44, "2000"}, {45, "3700"}, {51, "13000"}},
       {"<P_36>45000.00</P_36>", "<P_45>3700</P_45>"}},
      // The copy's currencies then rise to 40 000 - 10 000: the user's part stays, 36 = 55 000,
      // 39 = 40 000, 43 = 7 600, 45 = 5 600, 51 = 14 900.
      {"kopia zmieniona, część użytkownika zostaje",
       [&] { PrzychodIKoszty(usa, 31, "40000.00", "10000.00"); },
       {{36, "55000"}, {37, "15000"}, {39, "40000"}, {43, "7600"}, {45, "5600"}, {51, "14900"}},
       {"<P_36>55000.00</P_36>", "<P_51>14900.00</P_51>"}},
      // Typed below what the copy carries (20 000 - 5 000): part E holds at least the copy's.
      {"część E wpisana poniżej kopii",
       [&] { Wpisz({{36, "20000"}, {37, "5000"}}); },
       {{36, "40000"}, {37, "10000"}, {39, "30000"}, {43, "5700"}, {45, "3700"}},
       {"<P_36>40000.00</P_36>", "<P_37>10000.00</P_37>"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    p.zmiana();
    auto e = Zbuduj();
    ASSERT_NE(e, nullptr);
    for (auto [poz, w] : p.oczekiwane) EXPECT_EQ(Pit38().W(poz), Liczba::z(w)) << "poz. " << poz;
    EXPECT_TRUE(e->aUwagi.empty()) << Uwagi(*e);
    const std::string t = Waliduj(*e);
    for (const char* co : p.xml) EXPECT_TRUE(Ma(t, co)) << co << "\n" << t;
  }
  RejestrModulow::Instancja().Wyrejestruj("PITZG");
}

// A country typed as its usual Polish name finds the code the dictionary gives under another
// name ("REPUBLIKA CZESKA"); one the look-up knows no code for leaves the code empty with a
// remark naming the copy and the name, and the return's document is not made, in the same
// words. The print keeps the copy as it is.
TEST_F(EDeklaracjaPit38Test, PanstwoPitZGPoNazwiePotocznej) {
  RejestrModulow::Instancja().Zarejestruj(ModulPitZG());
  auto zestaw = [&](const char* kraj) -> FormularzDane& {
    FormularzDane& zg = JednaKopiaPitZG(kraj);
    PrzychodIKoszty(zg, 29, "300.00", "100.00");
    Wpisz({{20, "1000"}, {21, "400"}, {32, "19"}});
    return zg;
  };
  FormularzDane& czechy = zestaw("Czechy");
  EXPECT_EQ(czechy.Pole(7), "CZ");
  auto e = Zbuduj();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->aBlokady.empty()) << Uwagi(*e);
  EXPECT_TRUE(Ma(Waliduj(*e), "<zg38:P_7>CZ</zg38:P_7>"));

  FormularzDane& atlantyda = zestaw("Atlantyda");
  EXPECT_EQ(atlantyda.Pole(7), "");
  const std::string uwaga =
      "PIT/ZG nr 1 podatnika: nie rozpoznano państwa \"Atlantyda\" (poz. 6). Popraw je przed podpisaniem e-deklaracji.";
  komunikaty->wyczysc();
  EXPECT_EQ(Zbuduj(), nullptr);
  ASSERT_FALSE(komunikaty->wpisy().empty());
  EXPECT_EQ(komunikaty->wpisy().back().tekst, "E-deklaracji PIT-38 nie utworzono.\r\n\r\n" + uwaga);
  // Made past the refusal, the document carries the remark as what stops it.
  Pit38().Oblicz();
  EDeklaracjaPit38 wprost(Pit38());
  wprost.StworzWszystko("PIT-38", "PIT38 1");
  EXPECT_EQ(wprost.aBlokady, std::vector<std::string>{uwaga});
  EXPECT_NE(std::find(wprost.aUwagi.begin(), wprost.aUwagi.end(), uwaga), wprost.aUwagi.end());
  EXPECT_TRUE(Ma(wprost.TekstXML(), "<zg38:P_7/>"));
  RejestrModulow::Instancja().Wyrejestruj("PITZG");
}

}  // namespace
}  // namespace qv::test
