// The sample sets of examples/ as a new user meets them: each file is what the program writes
// today, opens with the program's reader, recomputes to the amounts worked out by hand below,
// and prints unattended into a PDF file with the pages of its forms.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/other/dsf1/ModulDsf1.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/pit38/ModulPit38.h"
#include "forms/pit39/ModulPit39.h"
#include "forms/pit36l/ModulPit36L.h"
#include "platform/core/StanPubliczny.h"
#include "lib/basics/NIP.h"
#include "lib/basics/PESEL.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/StronyPdf.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Przyklad(const std::string& plik) { return (fs::path(QV_KATALOG_PRZYKLADOW) / plik).string(); }

std::string cytuj(const std::string& a) {
  std::string w = "'";
  for (char c : a) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
}

// Runs a command and gives its exit code and what it wrote (both streams).
int uruchom(const std::string& polecenie, std::string& wyjscie) {
  FILE* p = ::popen((polecenie + " 2>&1").c_str(), "r");
  if (!p) return -1;
  std::array<char, 4096> bufor{};
  std::size_t n;
  while ((n = std::fread(bufor.data(), 1, bufor.size(), p)) > 0) wyjscie.append(bufor.data(), n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Kwota {
  int pozycja;
  const char* wartosc;
};

struct Oczekiwany {
  const char* plik;
  int sklada;
  int stronWydruku;  // the pages of every form of the set
  std::vector<Kwota> kwoty;
  const char* kod = "PIT37";  // the return that comes up first and whose amounts are listed
};

// Worked out by hand from the entered amounts (the scale: 12 % of the base less 3 600 zł).
const std::vector<Oczekiwany>& Oczekiwane() {
  static const std::vector<Oczekiwany> oczekiwane{
      // 96 000 revenue - 3 000 costs = 93 000 income; less 13 161.60 contributions 79 838.40;
      // base 79 838; tax 9 580.56 - 3 600 = 5 980.56, due 5 981; advances 6 105: 124 back.
      {"pit37-jedna-osoba.pit",
       1,
       5,
       {{54, "93000"}, {87, "93000"}, {88, "6105"}, {126, "13161.60"}, {131, "79838.40"}, {133, "79838"},
        {134, "5980.56"}, {139, "5980.56"}, {141, "5981"}, {142, "0"}, {143, "124"}, {149, "124"}, {152, "0"}}},
      // Income 61 800 + 43 200 = 105 000, less 8 884.08 + 6 334.02 contributions 89 781.90;
      // half of it 44 890.95, base 44 891; tax (5 386.92 - 3 600) x 2 = 3 573.84; the child
      // relief of a whole year, 12 x 92.67 = 1 112.04, half on each spouse's column of PIT/O;
      // 2 461.80, due 2 462; advances 2 750 + 824 = 3 574: 1 112 back. 1.5 % of 2 462 is
      // 36.93, cut to full tens of grosze 36.90.
      {"pit37-malzonkowie.pit",
       2,
       10,
       {{87, "61800"},    {124, "43200"},   {88, "2750"},     {125, "824"},  {126, "8884.08"},
        {127, "6334.02"}, {131, "89781.90"}, {133, "44891"},  {134, "3573.84"}, {137, "556.02"},
        {138, "556.02"},  {139, "2461.80"}, {141, "2462"},    {142, "0"},    {143, "1112"},
        {146, "0"},       {149, "1112"},    {152, "36.90"},   {155, "1"}}},
      // 84 000 - 3 000 = 81 000 income, less 11 516.40 contributions and the PIT/D's 4 800
      // loan interest: 64 683.60, base 64 684; tax 7 762.08 - 3 600 = 4 162.08, less the
      // PIT/D's 900 housing savings 3 262.08, due 3 262; advances 5 100: 1 838 back. Pages:
      // PIT-37's five, PIT/D's two and PIT-2K's one.
      {"pit37-ulga-odsetkowa.pit",
       1,
       8,
       {{87, "81000"}, {88, "5100"}, {126, "11516.40"}, {130, "4800"}, {131, "64683.60"}, {132, "0"},
        {133, "64684"}, {134, "4162.08"}, {139, "4162.08"}, {140, "900"}, {141, "3262"}, {142, "0"},
        {143, "1838"}, {149, "1838"}}},
      // The correction: 108 000 - 3 750 (two employers' costs) = 104 250, less 14 806.80
      // contributions 89 443.20, base 89 443; tax 10 733.16 - 3 600 = 7 133.16, due 7 133;
      // advances 7 305: 172 back. Pages: PIT-37's five and the ORD-ZU.
      {"pit37-korekta.pit",
       1,
       6,
       {{87, "104250"}, {88, "7305"}, {126, "14806.80"}, {131, "89443.20"}, {133, "89443"}, {134, "7133.16"},
        {139, "7133.16"}, {141, "7133"}, {142, "0"}, {143, "172"}, {149, "172"}}},
      // 1 620 000 - 15 000 = 1 605 000; 605 000 above 1 000 000; 4 % is 24 200; less the
      // 2 500 paid abroad, 21 700 due.
      {"dsf1-danina.pit",
       1,
       2,
       {{4, "2026"}, {6, "1"}, {23, "1605000"}, {24, "605000"}, {25, "24200"}, {27, "21700"}},
       "DSF1"},
      // Employment 84 000 - 3 000 = 81 000 and an unregistered activity 12 000 - 2 000 = 10 000:
      // 91 000, less 11 516.40 contributions 79 483.60, base 79 484; tax 9 538.08 - 3 600 =
      // 5 938.08, due 5 938; advances 5 100: 838 to pay. 1.5 % of 5 938 is 89.07, cut to 89.
      {"pit36-jedna-osoba.pit",
       1,
       10,
       {{79, "81000"}, {118, "10000"}, {137, "91000"}, {138, "5100"}, {208, "11516.40"}, {210, "79483.60"},
        {292, "79483.60"}, {295, "79484"}, {296, "5938.08"}, {306, "5938"}, {307, "5100"}, {308, "838"},
        {433, "838"}, {435, "0"}},
       "PIT36"},
      // The taxpayer's 100 000 - 3 000 = 97 000 less 13 710 contributions 83 290, the spouse's
      // copyrights 40 000 - 20 000 = 20 000: 103 290 jointly, half of it 51 645; tax
      // (6 197.40 - 3 600) x 2 = 5 194.80, due 5 195; advances 8 000 + 2 400 = 10 400: 5 205 back.
      {"pit36-malzonkowie.pit",
       2,
       10,
       {{79, "97000"}, {169, "20000"}, {210, "83290"}, {211, "20000"}, {292, "103290"}, {295, "51645"},
        {296, "5194.80"}, {306, "5195"}, {307, "10400"}, {309, "5205"}, {433, "0"}, {435, "5205"}},
       "PIT36"},
      // The firm's 120 000 - 70 000 = 50 000 on PIT/B, PIT-36's business row and its whole base:
      // 50 000 x 12 % - 3 600 = 2 400, due and to pay. Pages: PIT-36's ten and PIT/B's two.
      {"pit36-dzialalnosc.pit",
       1,
       12,
       {{87, "120000"}, {88, "70000"}, {89, "50000"}, {295, "50000"}, {296, "2400"}, {306, "2400"}, {308, "2400"}},
       "PIT36"},
      // The firm's 200 000 - 120 000 = 80 000, less the research relief of 15 000 of salaries
      // (PIT/BR's 65, within the firm's income): base 65 000; 65 000 x 12 % - 3 600 = 4 200, due
      // and to pay. Pages: PIT-36's ten, PIT/B's two and PIT/BR's four.
      {"pit36-ulga-badawcza.pit",
       1,
       16,
       {{89, "80000"}, {214, "15000"}, {295, "65000"}, {296, "4200"}, {306, "4200"}, {308, "4200"}},
       "PIT36"},
      // The firm's 60 000 - 20 000 = 40 000 on the scale: 40 000 x 12 % - 3 600 = 1 200. The
      // qualified income of 160 000 from the rights on PIT/IP at 5 %: 8 000, PIT-36's 429.
      // Pages: PIT-36's ten, PIT/B's two and PIT/IP's three.
      {"pit36-ip-box.pit",
       1,
       15,
       {{87, "60000"}, {88, "20000"}, {89, "40000"}, {295, "40000"}, {296, "1200"}, {306, "1200"}, {429, "8000"},
        {433, "9200"}, {519, "1"}},
       "PIT36"},
      // PIT/B 200 000 - 100 000, of which 50 000 - 20 000 exempt on PIT/Z: 150 000 - 80 000 =
      // 70 000 taxed, the exempt 30 000 apart in 92 and out of the total; 70 000 x 12 % - 3 600 =
      // 4 800, due and to pay. Pages: PIT-36's ten, PIT/B's two and PIT/Z's two.
      {"pit36-dzialalnosc-pitz.pit",
       1,
       14,
       {{36, "1"}, {87, "200000"}, {88, "100000"}, {89, "70000"}, {92, "30000"}, {137, "70000"}, {295, "70000"},
        {296, "4800"}, {306, "4800"}, {308, "4800"}},
       "PIT36"},
      // 48 000 + 2 000 + 3 000 from the PIT/ZG = 53 000 revenue, 36 500 + 1 200 + 1 000 =
      // 38 700 costs: 14 300 income, less 1 000 of losses: base 13 300, at 19 % 2 527; dividends
      // abroad 285 less the 225 withheld there: 60; 2 587 to pay; 1.5 % of 2 527 is 37.905,
      // 37.90; one PIT/ZG. Pages: PIT-38's three and the PIT/ZG's two.
      {"pit38-akcje-dywidendy.pit",
       1,
       5,
       {{22, "5000"}, {26, "53000"}, {27, "38700"}, {28, "14300"}, {31, "13300"}, {33, "2527"}, {35, "2527"},
        {49, "60"}, {51, "2587"}, {52, "0"}, {67, "37.90"}, {72, "1"}},
       "PIT38"},
      // 450 000 - 320 000 = 130 000 income, less 50 000 exempt: base 80 000; 19 % is 15 200,
      // due and to pay; 1.5 % of it 228. Pages: PIT-39's two.
      {"pit39-sprzedaz-mieszkania.pit",
       1,
       2,
       {{4, "2025"}, {6, "1"}, {23, "130000"}, {26, "80000"}, {27, "15200"}, {29, "15200"}, {34, "15200"}, {49, "228"}},
       "PIT39"},
      // PIT/DS: greenhouses 180 000 - 110 000 and mushrooms 60 000 - 45 000 on copy 1, half of
      // the farm's 90 000 - 70 000 on copy 2: 285 000 revenue, 190 000 costs, 95 000 income,
      // the whole base: 95 000 x 12 % - 3 600 = 7 800, due and to pay. Pages: PIT-36's ten and
      // the two PIT/DS copies' three each.
      {"pit36-dzialy-specjalne.pit",
       1,
       16,
       {{93, "285000"}, {94, "190000"}, {95, "95000"}, {96, "0"}, {295, "95000"}, {296, "7800"}, {306, "7800"},
        {308, "7800"}},
       "PIT36"},
      // Employment 60 000 - 3 000 = 57 000 and the daughter's 6 000 from PIT/M (its advance
      // 510.40 limited to nothing and rounded: 510): 63 000, base 63 000; tax 7 560 - 3 600 =
      // 3 960, due 3 960; advances 4 000 + 510 = 4 510: 550 back. Pages: PIT-36's ten, PIT/M's one.
      {"pit36-dzieci-pitm.pit",
       1,
       11,
       {{79, "57000"}, {201, "6000"}, {203, "510"}, {210, "63000"}, {295, "63000"}, {296, "3960"}, {306, "3960"},
        {307, "4510"}, {309, "550"}},
       "PIT36"},
      // The leases 180 000 - 100 000 = 80 000 on PIT/B, PIT-36's business row and its whole base:
      // 80 000 x 12 % - 3 600 = 6 000, due and to pay. PIT/MIT computes nothing; PIT-36 counts
      // its copy. Pages: PIT-36's ten, PIT/B's two and PIT/MIT's one.
      {"pit36-srodki-trwale-pitmit.pit",
       1,
       13,
       {{87, "180000"}, {88, "100000"}, {89, "80000"}, {295, "80000"}, {296, "6000"}, {306, "6000"}, {308, "6000"},
        {528, "1"}},
       "PIT36"},
      // PIT/B 180 000 - 80 000 and PIT/ZG 15 000 - 5 000: revenue 195 000, costs 85 000, income
      // 110 000; less 15 000 + 9 000 contributions 86 000, at 19 % 16 340; the income abroad is
      // 10 000 of 110 000, a limit of 1 485.45, so the 1 000 paid there is credited whole: 15 340
      // due; advances due 14 000 (1 340 more), paid 7 000 + 7 000: 1 340 to pay; 1.5 % of 15 340
      // is 230.10. Pages: PIT-36L's six, PIT/B's two and PIT/ZG's two.
      {"pit36l-liniowy.pit",
       1,
       10,
       {{28, "195000"}, {29, "85000"}, {30, "110000"}, {50, "86000"}, {73, "86000"}, {74, "16340"}, {77, "1000"},
        {78, "15340"}, {81, "15340"}, {82, "14000"}, {83, "1340"}, {136, "14000"}, {137, "14000"}, {145, "1340"},
        {146, "0"}, {173, "230.10"}, {178, "1"}, {180, "1"}},
       "PIT36L"},
  };
  return oczekiwane;
}

class Przyklady : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModuly();
    UstawKomunikaty(komunikaty);
    // The form window is the program's: here opening a set only says which form it shows.
    for (ModulFormularza m : {ModulPit37(), ModulDsf1(), ModulPit36(), ModulPit38(), ModulPit39(), ModulPit36L()}) {
      m.Uruchom = [this, kod = m.kod](const std::vector<int>& a) {
        otwarte.emplace_back(kod, a.empty() ? -1 : a[0]);
        return true;
      };
      RejestrModulow::Instancja().Wyrejestruj(m.kod);
      RejestrModulow::Instancja().Zarejestruj(std::move(m));
    }
  }
  void TearDown() override {
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::vector<std::pair<std::string, int>> otwarte;  // the returns opened, with their filers
};

TEST_F(Przyklady, PlikiSaTymCoProgramZapisuje) {
  // Written again from their recipes, byte for byte the files of examples/: a change of the
  // set file or of a calculation shows here, and the samples are then written anew.
  TymczasowyKatalog t;
  for (const auto& p : przyklady::Przyklady()) {
    const std::string nowy = t / p.plik;
    ASSERT_TRUE(przyklady::ZapiszPrzyklad(p, nowy)) << p.plik;
    EXPECT_TRUE(Czytaj(nowy) == Czytaj(Przyklad(p.plik)))
        << "examples/" << p.plik
        << " is not what the program writes now: write the samples again (bash scripts/examples.sh)";
  }
}

// Every person of every sample names an office of the tax authority's list, so that the
// sample's e-declaration carries the office's code instead of a remark.
TEST_F(Przyklady, UrzedyZeSlownika) {
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  for (const auto& p : przyklady::Przyklady()) {
    Serializator ser;
    ASSERT_TRUE(ser.Otworz(Przyklad(p.plik))) << p.plik;
    FormularzZestawienie* z = ser.zestawienie();
    ASSERT_NE(z, nullptr);
    for (int osoba = 1; osoba <= (z->nSklada() == 1 ? 1 : 2); ++osoba) {
      const std::string urzad = z->DaneOsobowe(osoba, DanaOsoby::UrzadSkarbowy);
      EXPECT_NE(EDeklaracja::PrzygotujKodUrzedu(urzad), "0") << p.plik << ": " << urzad;
    }
    ASSERT_TRUE(ser.Zamknij());
  }
  komunikaty->wyczysc();
}

TEST_F(Przyklady, OtwartePrzeliczoneDajaKwotyLiczoneRecznie) {
  for (const auto& o : Oczekiwane()) {
    SCOPED_TRACE(o.plik);
    Serializator ser;
    otwarte.clear();
    ASSERT_TRUE(ser.Otworz(Przyklad(o.plik)));
    // The taxpayer's return comes up first.
    EXPECT_EQ(otwarte, (std::vector<std::pair<std::string, int>>{{o.kod, 0}}));
    FormularzZestawienie* z = ser.zestawienie();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->nSklada(), o.sklada);
    z->ObliczWszystko();
    FormularzDane* zeznanie = z->ZnajdzFormularz(1, std::string(o.kod));
    ASSERT_NE(zeznanie, nullptr);
    for (const auto& k : o.kwoty) EXPECT_EQ(zeznanie->W(k.pozycja), Liczba::z(k.wartosc)) << "poz. " << k.pozycja;

    // Made-up persons whose identifiers pass the checks the program makes: PIT-37 holds both
    // persons' identifiers in positions 1 and 2 and their birth dates in 12 and 24, PIT-36 in
    // 14 and 26; DSF-1, PIT-38 and PIT-39 are one person's: the identifier in 1, the birth date in 10.
    const bool dsf1 = std::string(o.kod) == "DSF1" || std::string(o.kod) == "PIT38" ||
                      std::string(o.kod) == "PIT39" || std::string(o.kod) == "PIT36L";
    const bool pit36 = std::string(o.kod) == "PIT36";
    // PIT-36L holds the NIP alone in position 1 and the birth date in 10.
    if (std::string(o.kod) == "PIT36L") {
      EXPECT_TRUE(vivevodo::NIP::crc(zeznanie->Pole(1))) << zeznanie->Pole(1);
      EXPECT_FALSE(zeznanie->Pole(10).empty());
    }
    const int osob = std::string(o.kod) == "PIT36L" ? 0 : (o.sklada == 2 ? 2 : 1);
    for (int osoba = 1; osoba <= osob; ++osoba) {
      const bool pesel = zeznanie->Pole(osoba, 1) == "1";
      const int urodzenie = dsf1 ? 10 : (pit36 ? 14 : 12) + 12 * (osoba - 1);
      if (pesel) {
        EXPECT_TRUE(vivevodo::PESEL::crc(zeznanie->Pole(osoba, 3))) << zeznanie->Pole(osoba, 3);
        EXPECT_EQ(zeznanie->Pole(urodzenie), vivevodo::PESEL::data(zeznanie->Pole(osoba, 3)).DDMMRRRR());
      } else {
        EXPECT_TRUE(vivevodo::NIP::crc(zeznanie->Pole(osoba, 2))) << zeznanie->Pole(osoba, 2);
        EXPECT_EQ(zeznanie->Pole(osoba, 2).size(), 10u);
      }
    }
    EXPECT_FALSE(zeznanie->Pole(dsf1 ? 5 : 6).empty());
    for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
    komunikaty->wyczysc();
    ASSERT_TRUE(ser.Zamknij());
  }
}

TEST_F(Przyklady, ZalacznikiPrzetrwalyZapis) {
  struct Wpis {
    const char* kod;
    int pozycja, sub;
    const char* tresc;
  };
  const std::pair<const char*, std::vector<Wpis>> przypadki[] = {
      {"pit37-ulga-odsetkowa.pit",
       {{"PITD", 12, 1, "4800.00"}, {"PITD", 31, 1, "900.00"}, {"PIT2K", 14, 1, "2005"}, {"PIT2K", 11, 1, "160000.00"}}},
      {"pit37-korekta.pit",
       {{"PIT37", 7, 2, "1"},
        {"ORDZU", 13, 1, "Korekta zeznania w związku z otrzymaniem po złożeniu zeznania informacji PIT-11"},
        {"PIT37", 7, 4, "od drugiego płatnika (umowa o pracę od 1 października 2025 r.)."}}},
      {"pit36-srodki-trwale-pitmit.pit", {{"PITMIT", 9, 2, "Żuraw samojezdny"}, {"PITMIT", 10, 2, "1"}, {"PITMIT", 12, 1, "1000"}}},
      {"pit36-dzieci-pitm.pit", {{"PITM", 15, 1, "510.00"}, {"PITM", 36, 1, "6000.00"}}},
  };
  for (const auto& [plik, wpisy] : przypadki) {
    SCOPED_TRACE(plik);
    Serializator ser;
    ASSERT_TRUE(ser.Otworz(Przyklad(plik)));
    FormularzZestawienie* z = ser.zestawienie();
    ASSERT_NE(z, nullptr);
    for (const auto& w : wpisy) {
      const FormularzDane* fd = std::string_view(w.kod) == "PIT37" || std::string_view(w.kod) == "ORDZU"
                                    ? z->ZnajdzFormularz(1, std::string(w.kod))
                                    : z->ZnajdzFormularz(std::nullopt, std::string(w.kod));
      ASSERT_NE(fd, nullptr) << w.kod;
      EXPECT_EQ(fd->Pole(w.pozycja, w.sub), w.tresc) << w.kod << " poz. " << w.pozycja << "/" << w.sub;
    }
    for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
    komunikaty->wyczysc();
    ASSERT_TRUE(ser.Zamknij());
  }
}

TEST_F(Przyklady, DrukBezObslugiDoPdf) {
  // The command the README shows, run as the user runs it: no display, no questions.
  for (const auto& o : Oczekiwane()) {
    SCOPED_TRACE(o.plik);
    TymczasowyKatalog t;
    const std::string pdf = t / "wydruk.pdf";
    std::string wyjscie;
    const int kod = uruchom("env -u QT_QPA_PLATFORM " + cytuj(QV2025_PLIK) + " -pdf " + cytuj(pdf) + " " +
                                cytuj(Przyklad(o.plik)),
                            wyjscie);
    EXPECT_EQ(kod, 0) << wyjscie;
    EXPECT_EQ(test::StronyPdf(pdf), o.stronWydruku) << wyjscie;
  }
}

// The lump-sum sample, worked out by hand: revenue 24 000 + 20 000 (PIT-28/B) at 8.5 % and
// 180 000 at 12 %, 224 000 in all (shares 19.64 % and 80.36 %); 16 000 social insurance over
// both (F.1: 3 142.40 and 12 857.60), 9 000 health insurance (F.2: 1 767.60 and 7 232.40);
// bases 39 090 and 159 910, lump sums 3 322.65 and 19 189.20, 22 511.85 due as 22 512;
// advances 21 000: 1 512 to pay; 1.5 % of 22 512 is 337.68, 337.60. The set prints PIT-28's ten
// pages, the second on a landscape sheet, and PIT-28/B's two.
TEST_F(Przyklady, RyczaltZPit28BLiczonyRecznie) {
  Serializator ser;
  ASSERT_TRUE(ser.Otworz(Przyklad("pit28-ryczalt.pit")));
  FormularzZestawienie* z = ser.zestawienie();
  ASSERT_NE(z, nullptr);
  z->ObliczWszystko();
  FormularzDane* pit28 = z->ZnajdzFormularz(1, std::string("PIT28"));
  ASSERT_NE(pit28, nullptr);
  for (auto [pozycja, wartosc] :
       {std::pair{38, "20000"}, {63, "224000"}, {79, "19.64"}, {81, "80.36"}, {112, "3142.40"}, {114, "12857.60"},
        {123, "1767.60"}, {125, "7232.40"}, {135, "39090"}, {137, "159910"}, {200, "39090"}, {202, "159910"},
        {215, "3322.65"}, {217, "19189.20"}, {224, "22511.85"}, {232, "22512"}, {237, "1512"}, {238, "0"},
        {254, "337.60"}, {262, "1"}})
    EXPECT_EQ(pit28->W(pozycja), Liczba::z(wartosc)) << "poz. " << pozycja;
  komunikaty->wyczysc();
  ASSERT_TRUE(ser.Zamknij());

  TymczasowyKatalog t;
  const std::string pdf = t / "wydruk.pdf";
  std::string wyjscie;
  const int kod = uruchom("env -u QT_QPA_PLATFORM " + cytuj(QV2025_PLIK) + " -pdf " + cytuj(pdf) + " " +
                              cytuj(Przyklad("pit28-ryczalt.pit")),
                          wyjscie);
  EXPECT_EQ(kod, 0) << wyjscie;
  EXPECT_EQ(test::StronyPdf(pdf), 12) << wyjscie;
  std::string info;
  ASSERT_EQ(uruchom("pdfinfo -f 1 -l 12 " + cytuj(pdf), info), 0);
  for (int n = 1; n <= 12; ++n) {
    const std::string znacznik = "Page " + std::string(n < 10 ? "   " : "  ") + std::to_string(n) + " size: ";
    const std::size_t i = info.find(znacznik);
    ASSERT_NE(i, std::string::npos) << n << "\n" << info;
    const double w = std::atof(info.c_str() + i + znacznik.size());
    const double h = std::atof(info.c_str() + info.find(" x ", i) + 3);
    EXPECT_EQ(w > h, n == 2) << "page " << n << ": " << w << " x " << h;
  }
}

}  // namespace
}  // namespace qv
