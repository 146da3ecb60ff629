// Sets written with their inputs alone, as another program may write them
// (every computed entry empty), printed unattended: each return prints the
// figures its attachments give, worked out by hand below from the rules of 2025
// (the scale: 12 % of the base less 3 600 zł up to 120 000 zł, 32 % above;
// bases and taxes rounded to full złoty).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "ZestawyPrzykladowe.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

FormularzDane& Formularz(FormularzZestawienie& z, const char* kod, std::optional<int> nr = std::nullopt,
                         std::optional<std::string> doF = std::nullopt) {
  FormularzDane* fd = z.ZnajdzFormularz(1, std::string(kod), nr, std::move(doF));
  if (!fd) throw std::logic_error(std::string("the set holds no ") + kod);
  return *fd;
}

void Osoba(FormularzZestawienie& z) {
  test::WpiszDaneOsoby(z, 1,
                       {"Nowak", "Adam", "15071970", "70071512344", "5260250274", "URZĄD SKARBOWY WARSZAWA-MOKOTÓW",
                        "MAZOWIECKIE", "Warszawa", "Warszawa", "Puławska", "10", "2", "Warszawa", "02-566", "POLSKA"});
}

// A partnership's revenue on a PIT-28/B copy: the taxpayer's half of it in rate
// column j (0: 3 %, 2: 8.5 %, 4: 12 %): the partnership's revenue in 11 + j,
// the share in 30 + j.
void Wspolnik(FormularzDane& b, int j, const char* przychodSpolki, const char* udzial) {
  b.TSub(7, 1, "Nowak i Wspólnik spółka cywilna");
  b.TSub(8, 1, "1234563218");
  b.TSub(9, 1, "50");
  b.TSub(11 + j, 1, przychodSpolki);
  b.TSub(30 + j, 1, udzial);
}

struct Przypadek {
  const char* nazwa;
  std::function<void(FormularzZestawienie&)> wypelnij;
  int stronZeznania;                  // the return prints first, on these pages
  std::vector<const char*> kwoty;     // printed on the return's pages
  std::vector<const char*> nieKwoty;  // what the return printed without its attachments
};

const std::vector<Przypadek>& Przypadki() {
  static const std::vector<Przypadek> p{
      // Employment 103 000 - 3 000 = 100 000, the base; 50 000 abroad exempt with progression
      // (PIT/ZG's 8, PIT-36's 293). The rate is that of 150 000: 14 400 - 3 600 + 32 % of 30 000
      // = 20 400, 13.60 % of it; 13.60 % of 100 000 is 13 600 (alone: 12 000 - 3 600 = 8 400).
      {"PIT-36 z PIT/ZG",
       [](FormularzZestawienie& z) {
         z.lPit36[1] = true;
         z.nPitZG[1] = 1;
         Osoba(z);
         z.StworzFormularze();
         FormularzDane& pit36 = Formularz(z, "PIT36");
         pit36.T(10, "1");
         pit36.T(77, "103000.00");
         pit36.T(78, "3000.00");
         FormularzDane& zg = Formularz(z, "PITZG", 1);
         zg.T(6, "Niemcy");
         zg.T(8, "50000.00");
       },
       10,
       {"100 000", "50 000", "13 600"},
       {"8 400"}},
      // PIT/B 250 000 - 120 000 = 130 000 and the PIT/ZG's 10 000 earned in Germany: 140 000 at
      // 19 % is 26 600; the 1 565 paid there is within the limit of 26 600 x 10 000 / 140 000
      // = 1 900 and credited whole: 25 035 (alone: 19 % of 130 000 = 24 700).
      {"PIT-36L z PIT/ZG",
       [](FormularzZestawienie& z) {
         z.lPit36L[1] = true;
         z.nPit36LPitB[1] = 1;
         z.nPitZG[1] = 1;
         Osoba(z);
         z.StworzFormularze();
         FormularzDane& b = Formularz(z, "PITB", 1, "PIT36L");
         b.T(7, "250000.00");
         b.T(8, "120000.00");
         FormularzDane& zg = Formularz(z, "PITZG", 1);
         zg.T(6, "Niemcy");
         zg.TSub(27, 2, "10000.00");
         zg.T(28, "1565.00");
       },
       6,
       {"140 000", "26 600", "1 565", "25 035"},
       {"24 700"}},
      // 46 000 of the taxpayer's own revenue at 12 %: 5 520; half of the partnership's 61 240 at
      // 8.5 % on PIT-28/B, 30 620: 2 602.70; 8 122.70 due as 8 123 (alone: 5 520).
      {"PIT-28 z PIT-28/B",
       [](FormularzZestawienie& z) {
         z.lPit28[1] = true;
         z.nPit28Pit28B[1] = 1;
         Osoba(z);
         z.StworzFormularze();
         Formularz(z, "PIT28").T(30, "46000.00");
         Wspolnik(Formularz(z, "PIT28B", 1), 2, "61240.00", "30620.00");
       },
       10,
       {"30 620", "2 602.70", "8 122.70", "8 123"},
       {}},
      // Shares sold in Poland 12 000 - 10 000 = 2 000 and abroad 3 000 (PIT/ZG's sheet of 29,
      // whose information text the writer left empty): 15 000 - 10 000 = 5 000, at 19 % 950
      // (alone: 380).
      {"PIT-38 z PIT/ZG bez tekstu informacji",
       [](FormularzZestawienie& z) {
         z.lPit38[1] = true;
         z.nPitZG[1] = 1;
         Osoba(z);
         z.StworzFormularze();
         FormularzDane& pit38 = Formularz(z, "PIT38");
         pit38.T(20, "12000.00");
         pit38.T(21, "10000.00");
         pit38.T(32, "19");
         FormularzDane& zg = Formularz(z, "PITZG", 1);
         zg.T(6, "Niemcy");
         zg.TSub(29, 2, "3000.00");
         zg.cInfo.clear();
       },
       3,
       {"15 000", "5 000", "950"},
       {"380"}},
      // Employment 70 000 - 3 000 = 67 000, advances 6 000; the child's 7 000 belonging to both
      // parents (PIT/M's B.2) with its 151 advance: half each, 3 500 (201) and 75.50 (203). Base
      // 70 500: 8 460 - 3 600 = 4 860; advances 6 075.50: 1 215.50 back (alone: base 67 000,
      // 4 440, and 1 560 back).
      {"PIT-36 z PIT/M",
       [](FormularzZestawienie& z) {
         z.lPit36[1] = true;
         z.lPitM[1] = true;
         Osoba(z);
         z.StworzFormularze();
         FormularzDane& pit36 = Formularz(z, "PIT36");
         pit36.T(10, "1");
         pit36.T(77, "70000.00");
         pit36.T(78, "3000.00");
         pit36.T(81, "6000");
         FormularzDane& m = Formularz(z, "PITM");
         m.T(25, "7000.00");
         m.T(29, "151");
       },
       10,
       {"3 500", "75.50", "70 500", "4 860", "6 075.50", "1 215.50"},
       {"4 440", "1 560"}},
      // Three PIT-28/B copies, half of each partnership: 30 000 at 3 % (900), 40 000 at
      // 8.5 % (3 400) and 10 000 at 12 % (1 200): 5 500 due; 5 000 paid, 500 to pay (alone:
      // nothing due and the 5 000 paid all back).
      {"PIT-28 z trzema PIT-28/B",
       [](FormularzZestawienie& z) {
         z.lPit28[1] = true;
         z.nPit28Pit28B[1] = 3;
         Osoba(z);
         z.StworzFormularze();
         Formularz(z, "PIT28").T(236, "5000.00");
         Wspolnik(Formularz(z, "PIT28B", 1), 0, "60000.00", "30000.00");
         Wspolnik(Formularz(z, "PIT28B", 2), 2, "80000.00", "40000.00");
         Wspolnik(Formularz(z, "PIT28B", 3), 4, "20000.00", "10000.00");
       },
       10,
       {"900.00", "3 400.00", "1 200.00", "5 500", "500"},
       {}},
  };
  return p;
}

// Whether the text shows the amount as one figure: not a part of a longer
// number (a digit or a thousands group on either side), its decimals allowed
// after it.
bool MaKwote(const std::string& tekst, const std::string& kwota) {
  std::string wzor;
  for (char c : kwota) wzor += c == '.' ? std::string("\\.") : std::string(1, c);
  const std::regex r("(^|[^0-9\\s]|[^0-9]\\s)" + wzor + "(?![0-9]|\\s[0-9]{3}(?![0-9])|\\.[0-9]{3})");
  return std::regex_search(tekst, r);
}

// The inputs alone: the set of one person `wypelnij` fills is written as it was filled, never
// computed.
void ZapiszWejscia(const std::string& plik, const char* nazwa, const std::function<void(FormularzZestawienie&)>& wypelnij) {
  Serializator ser;
  auto z = std::make_shared<FormularzZestawienie>();
  ser.UstawZestawienie(z);
  z->UstawSklada(1);
  z->cRok = "2025";
  ASSERT_NO_THROW(wypelnij(*z));
  ser.zmienNazwe(nazwa);
  ASSERT_TRUE(ser.Zapisz(plik, true));
  ser.UstawZestawienie(nullptr);
}

class DrukPrzeliczonegoZestawu : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    przyklady::ZarejestrujModuly();
    UstawKomunikaty(komunikaty);
  }
  void TearDown() override {
    UstawKomunikaty(nullptr);
    ResetujStanPubliczny();
  }
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
};

TEST_F(DrukPrzeliczonegoZestawu, ZeznanieDrukujeKwotyZZalacznikow) {
  TymczasowyKatalog t;
  for (const Przypadek& p : Przypadki()) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = t / "zestaw.pit";
    ASSERT_NO_FATAL_FAILURE(ZapiszWejscia(plik, p.nazwa, p.wypelnij));
    const std::string pdf = t / "wydruk.pdf";
    std::string wyjscie;
    ASSERT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf, plik, t.sciezka.string(), wyjscie), 0) << wyjscie;
    const std::string tekst = test::TekstPdf(pdf, 1, p.stronZeznania);
    ASSERT_FALSE(tekst.empty());
    for (const char* k : p.kwoty) EXPECT_TRUE(MaKwote(tekst, k)) << "not printed: " << k;
    for (const char* k : p.nieKwoty) EXPECT_FALSE(MaKwote(tekst, k)) << "printed: " << k;
  }
  komunikaty->wyczysc();
}

// A PIT-36 of 100 000 from other sources beside a PIT/ZG of 40 000 earned abroad in employment,
// 5 000 paid there: the return declares none of that employment, so nothing is credited (tax
// 12 % x 100 000 - 3 600 = 8 400 stays; 3 360 came off it before), and the print names the
// copy's income it left out.
TEST_F(DrukPrzeliczonegoZestawu, DochodZagranicznyPozaZeznaniemNazwanyPrzyWydruku) {
  TymczasowyKatalog t;
  const std::string plik = t / "zestaw.pit";
  ASSERT_NO_FATAL_FAILURE(ZapiszWejscia(plik, "zagranica", [](FormularzZestawienie& z) {
    z.lPit36[1] = true;
    z.nPitZG[1] = 1;
    Osoba(z);
    z.StworzFormularze();
    FormularzDane& pit36 = Formularz(z, "PIT36");
    pit36.T(10, "1");
    pit36.T(124, "100000.00");
    FormularzDane& zg = Formularz(z, "PITZG", 1);
    zg.T(6, "Niemcy");
    zg.T(9, "40000.00");
    zg.T(10, "5000.00");
  }));
  const std::string pdf = t / "wydruk.pdf";
  std::string wyjscie;
  ASSERT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf, plik, t.sciezka.string(), wyjscie), 0) << wyjscie;
  const std::string tekst = test::TekstPdf(pdf, 1, 10);
  EXPECT_TRUE(MaKwote(tekst, "8 400")) << tekst;
  EXPECT_FALSE(MaKwote(tekst, "3 360")) << tekst;
  EXPECT_NE(wyjscie.find("PIT/ZG nr 1: dochód ze stosunku pracy uzyskany za granicą (poz. 9) 40 000,00 zł przekracza "
                         "dochód z tego źródła, który wykazuje zeznanie PIT-36 (poz. 79: 0,00 zł)."),
            std::string::npos)
      << wyjscie;
  komunikaty->wyczysc();
}

TEST(KwotaWydruku, JednaLiczbaZTekstu) {
  struct {
    const char* tekst;
    const char* kwota;
    bool jest;
  } const przypadki[] = {
      {"poz. 306      13 600\n", "13 600", true},
      {"   13 600.00", "13 600", true},
      {"950", "950", true},
      {"113 600", "13 600", false},
      {"13 600 000", "13 600", false},
      {"1 950", "950", false},
      {"950 123", "950", false},
      {"9500", "950", false},
      {"2 602.705", "2 602.70", false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(MaKwote(p.tekst, p.kwota), p.jest) << p.tekst << " / " << p.kwota;
}

}  // namespace
}  // namespace qv
