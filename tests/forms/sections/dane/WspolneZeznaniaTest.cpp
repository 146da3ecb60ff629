// What every main return shares, tried on all six of them with the same inputs: the request to
// pass 1.5 % of the tax to a public-benefit organisation and the personal account for a refund.
// Each return gets the same answer, and its e-declaration is valid against its schema (the
// official one; for PIT-37 and PIT-39, which have none here, the tests' structure schema).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/sections/dane/RachunekZwrotu.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/WierszDziecka.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/WzorceEDeklaracji.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv {
// An amount as the form writes it, when an expectation fails.
void PrintTo(const Liczba& x, std::ostream* o) { *o << x.tekst(); }
}  // namespace qv

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// A return and where it keeps what the shared rules read.
struct Zeznanie {
  const char* nazwa;
  const char* kod;
  NaOsobe<bool> FormularzZestawienie::*flaga;
  int krs;              // the KRS number; the amount is the next position
  int pozycjaPodatku;   // the tax the 1.5 % is taken from (PIT-38: with 45, which stays 0 here)
  // Writes what makes that tax 1 234 (or 2 000 with `wyzszy`).
  std::function<void(FormularzDane&, bool wyzszy)> podatek;
  // Where the refund account is; none: the return has no account.
  std::optional<PozycjeRachunkuZwrotu> rachunek;
  // The tests' structure schema for a return without an official one: its file under tests/forms,
  // the name the schema check looks for, and the official files it imports.
  const char* strukturaTestowa = nullptr;
  const char* nazwaStruktury = nullptr;
};

// 1 234 and 2 000 of tax due, worked out by hand for each return:
//  PIT-36   the scale on other income: 40 283 x 12 % - 3 600 = 1 233.96 -> 1 234;
//           46 667 x 12 % - 3 600 = 2 000.04 -> 2 000;
//  PIT-36L  19 % of the business income: 6 495 x 19 % = 1 234.05 -> 1 234;
//           10 526 x 19 % = 1 999.94 -> 2 000;
//  PIT-37   the tax added in 136, in whole złoty;
//  PIT-28   3 % of the revenue: 41 133 x 3 % = 1 233.99 -> 1 234; 66 667 x 3 % = 2 000.01 -> 2 000;
//  PIT-38   19 % of the income: 6 494.74 -> 6 495 x 19 % = 1 234.05 -> 1 234; 10 526.32 -> 10 526 x
//           19 % = 1 999.94 -> 2 000;
//  PIT-39   the same 19 % of the same income.
const std::vector<Zeznanie>& Zeznania() {
  static const std::vector<Zeznanie> z = {
      {"PIT-36", "PIT36", &FormularzZestawienie::lPit36, 510, 306,
       [](FormularzDane& fd, bool w) { fd.T(124, w ? "46667" : "40283"); }, PozycjeRachunkuZwrotu{536, 537, 538, 539}},
      {"PIT-36L", "PIT36L", &FormularzZestawienie::lPit36L, 172, 81,
       [](FormularzDane& fd, bool w) { fd.T(28, w ? "10526" : "6495"); }, PozycjeRachunkuZwrotu{0, 190, 191, 192}},
      {"PIT-37", "PIT37", &FormularzZestawienie::lPit37, 151, 141,
       [](FormularzDane& fd, bool w) { fd.T(136, w ? "2000" : "1234"); }, PozycjeRachunkuZwrotu{162, 163, 164, 165},
       "pit37_edeklaracja/StrukturaPit37Testowa.xsd", "PIT-37(31)_struktura_testowa.xsd"},
      {"PIT-28", "PIT28", &FormularzZestawienie::lPit28, 253, 232,
       [](FormularzDane& fd, bool w) { fd.T(26, w ? "66667" : "41133"); }, PozycjeRachunkuZwrotu{0, 269, 270, 271}},
      {"PIT-38", "PIT38", &FormularzZestawienie::lPit38, 66, 35,
       [](FormularzDane& fd, bool w) {
         fd.T(32, "19");
         fd.T(20, w ? "10526.32" : "6494.74");
       },
       PozycjeRachunkuZwrotu{0, 73, 74, 75}},
      {"PIT-39", "PIT39", &FormularzZestawienie::lPit39, 48, 29,
       // No refund account on PIT-39: the account's inputs are not applicable to it.
       [](FormularzDane& fd, bool w) { fd.TSub(20, 2, w ? "10526.32" : "6494.74"); }, std::nullopt,
       "pit39_edeklaracja/StrukturaPit39Testowa.xsd", "PIT-39(12)_struktura_testowa.xsd"},
  };
  return z;
}

class WspolneZeznania : public ZestawBezEkranu {
 protected:
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  }
  void TearDown() override {
    // A case may have pointed the schemas elsewhere.
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    fs::remove_all(katalog_);
    ZestawBezEkranu::TearDown();
  }

  // A set of one person with the one return, shown on screen.
  FormularzDane& Zestaw(const Zeznanie& zez) {
    STAN().Resetuj();
    NowyZestaw();
    STAN().UaktualnijFormularzNaEkranie = [] {};
    z->UstawSklada(1);
    ((*z).*zez.flaga)[1] = true;
    WpiszNowakow(*z);
    z->cRok = "2025";
    EXPECT_TRUE(z->StworzFormularze());
    FormularzDane* fd = z->ZnajdzFormularz(1, std::string(zez.kod));
    if (!fd) throw std::logic_error(std::string("no ") + zez.nazwa + " in the set");
    STAN().UstawAktywnyFormularzDane(fd);
    komunikaty->wyczysc();
    return *fd;
  }

  // The user types `tekst` into the field of (pozycja, sub) and leaves it: the page hands the
  // field to the recomputation it starts.
  static void WpiszNaEkranie(FormularzDane& fd, int pozycja, int sub, const std::string& tekst) {
    FormularzDane::PoleNaEkranie pole;
    pole.pozycja = pozycja;
    pole.sub = sub;
    pole.tresc = tekst;
    pole.trescWidoczna = tekst;
    pole.poptresc = fd.Pole(pozycja, sub);
    fd.TSub(pozycja, sub, tekst);
    fd.UstawEdytowanePole(pole);
    fd.Oblicz(pozycja, sub);
    fd.UstawEdytowanePole(std::nullopt);
  }

  std::vector<std::string> Powiadomienia() const {
    std::vector<std::string> w;
    for (const auto& k : komunikaty->wpisy())
      if (k.rodzaj == KomunikatyNagrywane::Rodzaj::Powiadomienie) w.push_back(k.tekst);
    return w;
  }

  // The return's document checked against its schema.
  WynikSchematu Sprawdz(EDeklaracja& e, const Zeznanie& zez) {
    if (!zez.strukturaTestowa) return e.SprawdzSchemat(TrybSprawdzenia::Cicho);
    katalog_ = fs::temp_directory_path() / ("qv_wspolne_" + std::to_string(::getpid()));
    return SprawdzStruktureTestowa(e, katalog_, fs::path(QV_TESTY_FORMULARZY) / zez.strukturaTestowa, zez.nazwaStruktury,
                                   {"StrukturyDanych_v12-0E.xsd", "KodyUrzedowSkarbowychExWUS_v8-0E.xsd",
                                    "KodyKrajow_v12-0E.xsd", "KodyKrajow_v13-0E.xsd", "KodyWalut_v2-0E.xsd",
                                    "KodyUrzedowSkarbowych_v8-0E.xsd", "ORD-ZU(3)_v10-0E.xsd"});
  }

  fs::path katalog_;
};

std::string Uwagi(const EDeklaracja& e) {
  std::string t;
  for (const auto& u : e.aUwagi) t += u + "\n";
  return t;
}

// "{krs}", "{kwota}", "{kraj}", "{waluta}" and "{rachunek}" as the return names its elements.
std::string Nazwy(std::string t, const Zeznanie& zez) {
  const auto p = [](int n) { return "P_" + std::to_string(n); };
  t = Zamien(t, "{krs}", p(zez.krs));
  t = Zamien(t, "{kwota}", p(zez.krs + 1));
  if (zez.rachunek) {
    t = Zamien(t, "{kraj}", p(zez.rachunek->kraj));
    t = Zamien(t, "{waluta}", p(zez.rachunek->waluta));
    t = Zamien(t, "{rachunek}", p(zez.rachunek->rachunek));
  }
  return t;
}

// The tax of 1 234 (or 2 000), and a check that the return computed it so.
void Podatek(FormularzDane& fd, const Zeznanie& zez, bool wyzszy) {
  zez.podatek(fd, wyzszy);
  fd.Oblicz();
  EXPECT_EQ(fd.W(zez.pozycjaPodatku), Liczba(wyzszy ? 2000 : 1234)) << "the tax due worked by hand";
}

constexpr const char* kPoprawnyKrajowy = "61 1090 1014 0000 0712 1981 2874";

// One input and what every return must answer to it.
struct Wejscie {
  const char* nazwa;
  bool rachunek;  // an input of the refund account: not applicable to a return without one
  std::function<void(FormularzDane&, const Zeznanie&)> wpisz;
  std::optional<Liczba> kwota;       // the 1.5 % amount the return reads afterwards
  std::vector<std::string> powiadomienia;
  std::vector<std::string> sa;       // in the document
  std::vector<std::string> nieMa;    // not in the document
  std::vector<std::string> uwagi;    // in the document's remarks
};

TEST_F(WspolneZeznania, TeSameWejsciaNaKazdymZeznaniu) {
  const std::vector<Wejscie> wejscia = {
      {"wpisana kwota z groszami",
       false,
       [](FormularzDane& fd, const Zeznanie& zez) {
         fd.T(zez.krs, "12345");
         Podatek(fd, zez, false);
         WpiszNaEkranie(fd, zez.krs + 1, 1, "12.34");
       },
       Liczba::z("12.30"),
       {},
       {"<{krs}>0000012345</{krs}>", "<{kwota}>12.30</{kwota}>"},
       {},
       {}},
      {"wniosek wyczyszczony, potem wyzszy podatek",
       false,
       [](FormularzDane& fd, const Zeznanie& zez) {
         fd.T(zez.krs, "12345");
         Podatek(fd, zez, false);
         WpiszNaEkranie(fd, zez.krs + 1, 1, "12.34");
         WpiszNaEkranie(fd, zez.krs + 1, 1, "");
         EXPECT_EQ(fd.W(zez.krs + 1), Liczba::z("18.50")) << "1.5 % of 1 234 is 18.51";
         Podatek(fd, zez, true);
       },
       Liczba(30),
       {},
       {"<{kwota}>30.00</{kwota}>"},
       {},
       {}},
      {"pusty KRS",
       false,
       [](FormularzDane& fd, const Zeznanie& zez) {
         Podatek(fd, zez, false);
         WpiszNaEkranie(fd, zez.krs + 1, 1, "12.34");
       },
       Liczba(),
       {},
       {},
       {"<{krs}>", "<{kwota}>"},
       {}},
      {"krotki numer rachunku",
       true,
       [](FormularzDane& fd, const Zeznanie& zez) {
         // Written by other means than the user's typing (a wizard, the import): no notice.
         fd.TSub(zez.rachunek->rachunek, 1, "12 3456 7890");
         fd.Oblicz(zez.rachunek->rachunek, 1);
         WpiszNaEkranie(fd, zez.rachunek->rachunek, 1, "12 3456 7890");
       },
       std::nullopt,
       {"Wprowadzony numer rachunku jest nieprawidłowy.\r\n\r\nNumer rachunku w banku krajowym ma 26 cyfr."},
       {},
       {"<{rachunek}_1>"},
       {"Nieprawidłowy numer rachunku do zwrotu nadpłaty (12 3456 7890): rachunku nie wpisano do deklaracji."}},
      {"zla suma kontrolna",
       true,
       [](FormularzDane& fd, const Zeznanie& zez) {
         WpiszNaEkranie(fd, zez.rachunek->rachunek, 1, "61 1090 1014 0000 0712 1981 2875");
       },
       std::nullopt,
       {"Wprowadzony numer rachunku jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna."},
       {},
       {"<{rachunek}_1>"},
       {"(61 1090 1014 0000 0712 1981 2875): rachunku nie wpisano do deklaracji. Nieprawidłowa suma kontrolna."}},
      {"waluta malymi literami",
       true,
       [](FormularzDane& fd, const Zeznanie& zez) {
         fd.T(zez.rachunek->waluta, "eur");
         WpiszNaEkranie(fd, zez.rachunek->rachunek, 1, kPoprawnyKrajowy);
       },
       std::nullopt,
       {},
       {"<{waluta}>EUR</{waluta}><{rachunek}_1>PL61109010140000071219812874</{rachunek}_1>"},
       {"<{kraj}A>", "<{rachunek}_2>"},
       {}},
      {"rachunek zagraniczny bez BIC",
       true,
       [](FormularzDane& fd, const Zeznanie& zez) {
         fd.T(zez.rachunek->kraj, "Niemcy");
         WpiszNaEkranie(fd, zez.rachunek->rachunek, 1, "DE89 3704 0044 0532 0130 00");
       },
       std::nullopt,
       {},
       {},
       {"<{kraj}A>", "<{rachunek}_1>", "<{rachunek}_2>"},
       {"Brak wartości w polu {rachunek}_2: rachunku zagranicznego nie wpisano do deklaracji."}},
  };

  for (const Zeznanie& zez : Zeznania()) {
    for (const Wejscie& w : wejscia) {
      SCOPED_TRACE(std::string(zez.nazwa) + ": " + w.nazwa);
      if (w.rachunek && !zez.rachunek) {
        // Stated, not passed over: this return has no refund account for the input to reach.
        std::cout << "[ nie dotyczy ] " << zez.nazwa << ": " << w.nazwa << " (zeznanie bez rachunku do zwrotu)\n";
        continue;
      }
      FormularzDane& fd = Zestaw(zez);
      w.wpisz(fd, zez);
      if (w.kwota) {
        EXPECT_EQ(fd.W(zez.krs + 1), *w.kwota);
      }
      EXPECT_EQ(Powiadomienia(), w.powiadomienia);

      fd.Oblicz();
      auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
      ASSERT_NE(e, nullptr);
      const std::string xml = e->TekstXML();
      EXPECT_EQ(Sprawdz(*e, zez), WynikSchematu::Prawidlowa) << Uwagi(*e) << xml;
      for (const std::string& s : w.sa) EXPECT_TRUE(MaFragmentXml(xml, Nazwy(s, zez))) << Nazwy(s, zez) << "\n" << xml;
      for (const std::string& s : w.nieMa) EXPECT_FALSE(MaFragmentXml(xml, Nazwy(s, zez))) << Nazwy(s, zez) << "\n" << xml;
      for (const std::string& u : w.uwagi)
        EXPECT_NE(Uwagi(*e).find(Nazwy(u, zez)), std::string::npos) << Nazwy(u, zez) << "\n" << Uwagi(*e);
    }
  }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The account rule's own edge cases, on the positions of one return (PIT-38: country 73,
// currency 74, number and BIC 75): what goes into the document and why not.
TEST_F(WspolneZeznania, RachunekDoDeklaracji) {
  struct Przypadek {
    const char *nazwa, *kraj, *waluta, *numer, *bic;
    std::optional<std::string> numerWDeklaracji;
    std::string kodKraju, bicWDeklaracji, walutaWDeklaracji;
    const char* uwaga;  // part of the one remark; nullptr: none
  };
  const Przypadek przypadki[] = {
      {"bez numeru nic", "Niemcy", "EUR", "", "COBADEFFXXX", std::nullopt, "", "", "", nullptr},
      {"krajowy wpisany z PL i kreskami", "", "", "pl61 1090-1014 0000 0712 1981 2874", "",
       "PL61109010140000071219812874", "", "", "", nullptr},
      {"Polska malymi literami", " polska ", "pln", "61109010140000071219812874", "", "PL61109010140000071219812874", "",
       "", "PLN", nullptr},
      {"zagraniczny malymi literami", "Niemcy", "eur", "de89 3704 0044 0532 0130 00", "coba de ff xxx",
       "DE89370400440532013000", "DE", "COBADEFFXXX", "EUR", nullptr},
      {"zagraniczny z PL na poczatku", "Niemcy", "", "PL61109010140000071219812874", "COBADEFFXXX", std::nullopt, "", "",
       "", "z kodem kraju banku na początku"},
      {"krajowy bank, numer obcy", "", "", "DE89370400440532013000", "", std::nullopt, "", "", "", "ma 26 cyfr"},
      {"zly BIC", "Niemcy", "", "DE89370400440532013000", "COBA", std::nullopt, "", "", "",
       "Nieprawidłowy kod SWIFT (BIC) banku (COBA)"},
      {"nieznany kraj", "Atlantyda", "", "DE89370400440532013000", "COBADEFFXXX", std::nullopt, "", "", "",
       "Nie rozpoznano kraju siedziby banku w poz. 73 („Atlantyda”)"},
      {"nieznana waluta: rachunek bez niej", "", "xyz", "61109010140000071219812874", "", "PL61109010140000071219812874",
       "", "", "", "Nie rozpoznano waluty rachunku w poz. 74 („xyz”)"},
  };
  const Zeznanie& pit38 = Zeznania()[4];
  ASSERT_STREQ(pit38.nazwa, "PIT-38");
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    FormularzDane& fd = Zestaw(pit38);
    fd.T(73, p.kraj);
    fd.T(74, p.waluta);
    fd.TSub(75, 1, p.numer);
    fd.TSub(75, 2, p.bic);
    const RachunekDoDeklaracji r = RachunekZwrotuDoDeklaracji(fd, *pit38.rachunek);
    EXPECT_EQ(r.numer, p.numerWDeklaracji);
    EXPECT_EQ(r.kodKraju, p.kodKraju);
    EXPECT_EQ(r.bic, p.bicWDeklaracji);
    EXPECT_EQ(r.waluta, p.walutaWDeklaracji);
    if (p.uwaga) {
      ASSERT_EQ(r.uwagi.size(), 1u);
      EXPECT_NE(r.uwagi[0].find(p.uwaga), std::string::npos) << r.uwagi[0];
    } else {
      EXPECT_TRUE(r.uwagi.empty()) << r.uwagi.front();
    }
  }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The joint child relief on the two returns that carry it, with a PIT/O: two children for the
// whole year (2 x 1 112.04) and a third for June to December (7 x 166.67 = 1 166.69), which
// both parents claim. Each parent's part is in grosze, the taxpayer's 583.35 and the spouse's
// 583.34, so that the whole 3 390.77 is deducted from the tax and nothing is left "not
// deducted" to be refunded against the contributions (half of 1 166.69 kept unrounded left
// 0.01 in the spouse's column and in the refund). PIT-37: the tax 20 000 less the relief is
// 16 609.23, due 16 609, advances 30 000 give 13 391 overpaid; PIT-36: 200 000 of other
// income, the tax (100 000 x 12 % - 3 600) x 2 = 16 800 less the relief, 13 409.23, to pay
// 13 409.
TEST_F(WspolneZeznania, WspolnaUlgaNaDzieciBezNieparzystegoGrosza) {
  struct Przypadek {
    int zeznanie;  // in Zeznania()
    NaOsobe<int> FormularzZestawienie::*pitO;
    std::vector<std::pair<int, const char*>> wpisy;
    std::vector<std::pair<int, const char*>> pozycje;
  };
  const Przypadek przypadki[] = {
      {2, &FormularzZestawienie::nPit37PitO, {{136, "20000"}, {56, "30000"}, {144, "100"}, {145, "100"}},
       {{141, "16609"}, {143, "13391"}, {146, "0"}, {147, "0"}, {148, "0"}, {149, "13391"}}},
      {0, &FormularzZestawienie::nPit36PitO, {{124, "200000"}, {414, "100"}, {415, "100"}},
       {{302, "1695.39"}, {303, "1695.38"}, {416, "0"}, {417, "0"}, {418, "0"}, {433, "13409"}, {434, "13409"}}},
  };
  for (const Przypadek& p : przypadki) {
    const Zeznanie& zez = Zeznania()[static_cast<std::size_t>(p.zeznanie)];
    SCOPED_TRACE(zez.nazwa);
    STAN().Resetuj();
    NowyZestaw();
    STAN().UaktualnijFormularzNaEkranie = [] {};
    z->UstawSklada(2);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);  // jointly with the spouse (art. 6 ust. 2)
    ((*z).*zez.flaga)[1] = true;
    ((*z).*p.pitO)[1] = 1;
    WpiszNowakow(*z);
    z->cRok = "2025";
    ASSERT_TRUE(z->StworzFormularze());
    z->UstalLiczbeDzieci(3);
    const struct {
      const char *imie, *pesel, *data;
    } kDzieci[] = {{"Anna", "15221512346", "15022015"}, {"Piotr", "18231056783", "10032018"},
                   {"Zofia", "25260101232", "01062025"}};
    for (std::size_t d = 0; d < 3; ++d) {
      WierszDziecka& w = z->aDzieci[d];
      w.imie = kDzieci[d].imie;
      w.nazwisko = "Nowak";
      w.pesel = kDzieci[d].pesel;
      w.dataUrodzenia = kDzieci[d].data;
    }
    for (int osoba = 1; osoba <= 2; ++osoba)
      for (std::size_t m = 0; m < 5; ++m) z->aDzieci[2].miesiace[osoba][m] = false;
    FormularzDane& fd = *z->ZnajdzFormularz(1, std::string(zez.kod));
    for (const auto& [poz, w] : p.wpisy) fd.T(poz, w);
    z->ObliczWszystko();
    EXPECT_EQ(z->aDzieci[2].przydzielone[1], Liczba::z("583.35"));
    EXPECT_EQ(z->aDzieci[2].przydzielone[2], Liczba::z("583.34"));
    EXPECT_EQ(z->aDzieci[2].odliczone[1] + z->aDzieci[2].odliczone[2], Liczba::z("1166.69"));
    for (const auto& [poz, w] : p.pozycje) EXPECT_EQ(fd.W(poz), Liczba::z(w)) << "poz. " << poz;
    auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
    ASSERT_TRUE(e);
    const std::string xml = e->TekstXML();
    for (const auto& [poz, w] : p.pozycje) {
      const std::string otw = "<P_" + std::to_string(poz) + ">", zam = "</P_" + std::to_string(poz) + ">";
      const std::size_t i = xml.find(otw);
      const std::string wartosc = i == std::string::npos ? "0" : xml.substr(i + otw.size(), xml.find(zam, i) - i - otw.size());
      EXPECT_EQ(Liczba::z(wartosc), Liczba::z(w)) << otw << "\n" << xml;
    }
    // The PIT/O's child relief of each parent: 2 x 556.02 + 583.35 and + 583.34.
    for (const char* el : {"<zo3x:P_48A>1695.39</zo3x:P_48A>", "<zo3x:P_48B>1695.38</zo3x:P_48B>"})
      EXPECT_NE(xml.find(el), std::string::npos) << el << "\n" << xml;
    EXPECT_EQ(Sprawdz(*e, zez), WynikSchematu::Prawidlowa) << Uwagi(*e);
  }
}

}  // namespace
}  // namespace qv::test
