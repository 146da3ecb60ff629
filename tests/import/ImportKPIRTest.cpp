// The revenue-and-expense book of a company folder imported for one partner into PIT/B and
// PIT-36 or PIT-36L, position by position against cases worked by hand: the book split by the
// partner's share, stock-taking, the Labour Fund, the reliefs under their one falling limit,
// the bad debts of every share group, the side totals, contributions and advances under the
// entry modes; and the imports that import nothing saying so and leaving the set as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "KatalogFirmy.h"
#include "import/ImportZQProgramu.h"
#include "import/Importowanie.h"
#include "import/WspolnicyZQ.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace qv::import {
namespace {

namespace fs = std::filesystem;
using testy::C;
using testy::D;
using testy::L;
using testy::N;
using Wiersz = std::map<std::string, Wartosc>;

constexpr const char* kPesel = "75010112346";

// A book entry of the month; `kwoty` by stored column, or BRUTTO with KSIEGA for an entry
// whose amount stands in the document total.
Wiersz Wpis(int miesiac, std::map<int, const char*> kwoty, Wiersz dodatkowe = {}) {
  dodatkowe.emplace("ROK_KS", Wartosc(2025));
  dodatkowe["MIES_KS"] = Wartosc(miesiac);
  dodatkowe["DZIEN"] = Wartosc(10);
  for (const auto& [k, kwota] : kwoty) {
    dodatkowe["K_" + std::to_string(k)] = Wartosc(Liczba::z(kwota));
    dodatkowe.emplace("KSIEGA", Wartosc(k));
  }
  return dodatkowe;
}
Wiersz ZlyDlug(int miesiac, int ksiega, const char* brutto) {
  return Wpis(miesiac, {}, {{"KSIEGA", Wartosc(ksiega)}, {"BRUTTO", Wartosc(Liczba::z(brutto))}, {"ZLY_DLUG", Wartosc(true)}});
}

class ImportKPIRTest : public test::KatalogFirmy {
 protected:
  void SetUp() override {
    KatalogFirmy::SetUp();
    Firma({});
  }

  // The set: `sklada` as Zestaw, the taxpayer's (and on a separate filing the spouse's) PIT-36
  // or PIT-36L.
  void Zeznania(int sklada, int pit) {
    Zestaw(sklada);
    z->lPit28[1] = false;
    for (int o : {1, 2})
      if (o == 1 || sklada == 3) (pit == 1 ? z->lPit36L : z->lPit36)[o] = true;
    Utworz();
  }
  FormularzDane& Zeznanie(int pit, int kto = 1) { return Formularz(kto, pit == 1 ? "PIT36L" : "PIT36"); }
  FormularzDane& PitB(int nr, int kto = 1, const char* doZeznania = "PIT36L") {
    FormularzDane* fd = z->ZnajdzFormularz(kto, std::string("PITB"), nr, std::string(doZeznania));
    if (!fd) throw std::logic_error("brak PIT/B w zestawieniu testu");
    return *fd;
  }

  void Firma(Wiersz w) {
    w.emplace("NAZWAPELNA", Wartosc("Nowak i Syn s.c."));
    w.emplace("NIP", Wartosc("7771234567"));
    w.emplace("FORMA", Wartosc("F"));
    w.emplace("PKPIR", Wartosc(true));
    testy::Tabela(c / "2025" / "FIRMA.dbf",
                  {C("NAZWA", 40), C("NAZWAPELNA", 60), C("NIP", 13), C("FORMA", 2), L("PKPIR"), C("ZAWIESZONA", 12)}, {w});
  }
  // The partner with a share of 100 all year and the given fields.
  static Wiersz Wspolnik(Wiersz w = {}) {
    w.emplace("NAZWISKO", Wartosc("Nowak"));
    w.emplace("IMIE", Wartosc("Piotr"));
    w.emplace("PESEL", Wartosc(kPesel));
    w.emplace("MIEJSCOWOS", Wartosc("Radom"));
    for (int m = 1; m <= 12; ++m) w.emplace(Mm("UDZIAL", m), Wartosc(100));
    return w;
  }
  void Wspolnicy(const std::vector<Wiersz>& w) {
    std::vector<OpisPola> pola = {C("NAZWISKO", 30), C("IMIE", 30),      C("NIP", 13),       C("PESEL", 11),
                                  C("URZADSKARB", 60), D("DATAURODZE"), C("MIEJSCOWOS", 30), C("KOD_T_UB", 6),
                                  C("WSP_PESEL", 11), L("ULGA_POW"),     L("ULGA_R4P"),     L("ULGA_PEME"),
                                  N("POD_OKRES", 1),  L("FP_PIT"),       L("ZDRO_PIT"),     N("ZAL_UPR", 10, 2)};
    for (int m = 1; m <= 12; ++m) {
      pola.push_back(N(Mm("UDZIAL", m), 10, 6));
      pola.push_back(C(Mm("ZMIANA", m), 60));
      for (const char* p : {"ZUS_SP", "ZUS_ZD", "ZUS_KS", "ZUS_FP"}) pola.push_back(N(Mm(p, m), 10, 2));
    }
    testy::Tabela(c / "2025" / "WSPOLNIK.dbf", pola, w);
  }
  void Ksiega(const std::vector<Wiersz>& w) {
    auto pola = vivevodo::testy::polaDokumentu();
    pola.push_back(C("PESEL", 11));
    pola.push_back(L("N_ZDROW"));
    testy::Tabela(c / "2025" / "PKPIR.dbf", pola, w);
  }
  void Dokumenty(const std::vector<Wiersz>& w) {
    testy::Tabela(c / "2025" / "DOKUMENT.dbf", {C("DOKUMENT", 4), L("SPRZEDAZ"), N("WARTOSC", 12, 2)}, w);
  }
  void TabelaInwentaryzacji(const std::vector<Wiersz>& w) {
    testy::Tabela(c / "2025" / "INWENT.dbf", {L("PODLEGA"), N("WARTOSC", 12, 2), N("MIESIAC", 2), C("ZMIANA", 60)}, w);
  }
  // The simplified-advance file: the month's advance at its place in the partner's block.
  void ZaliczkiUproszczone(const char* plik, int rekord, std::map<int, const char*> miesiace) {
    Tablica e(rekord * 3600, Wartosc(""));
    e[23] = Wartosc("999");  // January's place of the first partner: no advance month when quarterly
    for (const auto& [m, kwota] : miesiace) e[(rekord - 1) * 3600 + (m - 1) * 300 + 23] = Wartosc(kwota);
    std::ofstream(c / "2025" / plik, std::ios::binary) << vivevodo::PlikZestawu::koduj(Wartosc::tablica(e));
  }

  std::optional<std::string> Importuj(ImportKPIR a = {}, WynikImportuKPIR* wynik = nullptr) {
    Importowanie imp;
    imp.przygotujDlaKatalogu(c.string());
    if (!imp.wczytajDaneFirmy()) return imp.importujKPIRWg(*z, a, wynik);
    if (a.rekordWspolnika == 0) a.rekordWspolnika = 1;
    return imp.importujKPIRWg(*z, a, wynik);
  }
  static void Sprawdz(FormularzDane& fd, const std::map<int, const char*>& oczekiwane, int sub = 1) {
    for (const auto& [p, w] : oczekiwane) EXPECT_EQ(Liczba::z(w), fd.WNOgrSub(p, sub)) << "position " << p << "/" << sub;
  }
};

// A sole owner's book into PIT-36L, worked by hand: revenue 100000 + 5000 (a paid disposal of
// assets) + 2000 (the partner's own entry), another partner's 7000 left out; costs 3000 + 400
// (a suspended month) - 500 (a bad-debt correction) - 2000 (stock rose by 2000) + 100 (the
// Labour Fund) = 1000; the return relief takes the whole limit of 85528.
TEST_F(ImportKPIRTest, JedynyWlascicielDoPit36LPozycjaPoPozycji) {
  Firma({{"ZAWIESZONA", Wartosc("NNNNNT")}});
  Wiersz w = Wspolnik({{"ULGA_POW", Wartosc(true)}, {"POD_OKRES", Wartosc(1)}, {"FP_PIT", Wartosc(true)},
                       {"ZUS_KS01", Wartosc(500)}, {"ZUS_FP03", Wartosc(100)}});
  for (int m = 1; m <= 12; ++m) {
    w[Mm("ZUS_SP", m)] = Wartosc(1000);
    w[Mm("ZUS_ZD", m)] = Wartosc(300);
  }
  // A person cooperating with every partner: no partner, but its contributions are the partner's.
  Wspolnicy({w, {{"NAZWISKO", Wartosc("Nowak")}, {"IMIE", Wartosc("Anna")}, {"KOD_T_UB", Wartosc("051100")},
                 {"ZUS_SP01", Wartosc(200)}, {"ZUS_ZD01", Wartosc(50)}}});
  Ksiega({Wpis(1, {{7, "100000"}}), Wpis(2, {{13, "3000"}}), Wpis(3, {{8, "5000"}}, {{"N_ZDROW", Wartosc(true)}}),
          Wpis(4, {{7, "7000"}}, {{"PESEL", Wartosc("80020254328")}}), Wpis(6, {{10, "400"}}), ZlyDlug(7, 13, "-500"),
          Wpis(8, {{7, "2000"}}, {{"PESEL", Wartosc(kPesel)}}), Wpis(9, {{7, "50"}}, {{"ROK_KS", Wartosc(2024)}})});
  Dokumenty({{{"DOKUMENT", Wartosc("LT")}, {"SPRZEDAZ", Wartosc(true)}, {"WARTOSC", Wartosc(1200)}},
             {{"DOKUMENT", Wartosc("LT")}, {"WARTOSC", Wartosc(999)}}});
  std::vector<Wiersz> inw = {{{"PODLEGA", Wartosc(true)}, {"WARTOSC", Wartosc(1000)}, {"MIESIAC", Wartosc(1)}}};
  for (int m = 1; m <= 12; ++m) inw.push_back({{"PODLEGA", Wartosc(m == 12)}, {"WARTOSC", Wartosc(m == 12 ? 3000 : 0)}});
  TabelaInwentaryzacji(inw);
  ZaliczkiUproszczone("Pit5L_Prosty.dat", 1, {{3, "1500"}, {6, "2000"}, {9, "2500"}, {12, "3000"}});
  Zeznania(1, 1);

  WynikImportuKPIR wynik;
  ASSERT_EQ(std::nullopt, Importuj({.pit = 1}, &wynik));
  EXPECT_EQ(1, wynik.nrZalacznika);
  EXPECT_EQ(1, z->nPit36LPitB[1]) << "the copy added for the sole owner";
  Sprawdz(PitB(1), {{7, "21472"}, {8, "1000"}, {34, "0"}, {35, "400"}, {36, "5000"}, {37, "1200"}, {38, "500"}});
  Sprawdz(Zeznanie(1), {{23, "85528"}, {25, "0"}, {27, "0"}, {68, "500"}, {69, "0"}, {17, "1"}, {18, "0"},
                        {40, "12200"}, {41, "3650"}, {32, "9000"}, {85, "0"}, {87, "1500"}, {90, "2000"},
                        {111, "2500"}, {114, "3000"}, {103, "0"}, {105, "1500"}, {108, "2000"}, {132, "2500"},
                        {135, "3000"}});
  EXPECT_EQ("Nowak", z->DaneOsobowe(1, DanaOsoby::Nazwisko));
  EXPECT_EQ(kPesel, z->DaneOsobowe(1, DanaOsoby::PESEL));
  EXPECT_EQ("Kowalska", z->DaneOsobowe(2, DanaOsoby::Nazwisko)) << "the spouse untouched";

  // "Nadpisz" again: nothing changes, the relief and what it leaves in position 7 included.
  const auto po = TrescZestawu();
  ASSERT_EQ(std::nullopt, Importuj({.pit = 1}));
  EXPECT_EQ(po, TrescZestawu());

  // Added to what was entered: the limit is used up, so the whole revenue comes on top.
  ASSERT_EQ(std::nullopt, Importuj({.pit = 1, .trybZaliczek = kDodaj, .trybSkladek = kPomin}));
  Sprawdz(PitB(1), {{7, "128472"}, {8, "2000"}});
  Sprawdz(Zeznanie(1), {{23, "85528"}, {32, "18000"}, {87, "3000"}, {40, "12200"}});
}


// A partnership's partner, 50 % to June and 60 % from July, imported for the spouse into a
// jointly filed PIT-36 with "Dodaj do wprowadzonych": one row of section C per share, the
// families-of-four relief sharing what is left of the limit after the 80000 already entered,
// the bad debts of both groups together and the fixed simplified advance of every month that
// was not suspended.
TEST_F(ImportKPIRTest, WspolnikSpolkiDwaUdzialyDoWspolnegoPit36) {
  Firma({{"FORMA", Wartosc("SC")}, {"ZAWIESZONA", Wartosc("NT")}});
  Wiersz w = Wspolnik({{"ULGA_R4P", Wartosc(true)}, {"ZAL_UPR", Wartosc(300)}});
  for (int m = 1; m <= 12; ++m) {
    w[Mm("UDZIAL", m)] = Wartosc(m <= 6 ? 50 : 60);
    w[Mm("ZUS_SP", m)] = Wartosc(100);
  }
  Wspolnicy({w, Wspolnik({{"PESEL", Wartosc("80020254328")}, {"IMIE", Wartosc("Jan")}})});
  Ksiega({Wpis(2, {{7, "10000"}}), ZlyDlug(3, 13, "-1000"), Wpis(8, {{7, "20000"}}), Wpis(9, {{13, "5000"}}),
          ZlyDlug(10, 13, "-400")});
  Zeznania(2, 0);
  Wpisz(Zeznanie(0), 76, "80000");

  WynikImportuKPIR wynik;
  ASSERT_EQ(std::nullopt, Importuj({.kto = 1, .trybZaliczek = kDodaj, .trybSkladek = kDodaj}, &wynik));
  EXPECT_EQ(1, wynik.nrZalacznika);
  ASSERT_EQ(1, z->nPit36PitB[2]);
  EXPECT_EQ(1, odswiezeniaDrzewa) << "the forms tree shows the added copy";
  FormularzDane& b = PitB(1, 2, "PIT36");
  for (int r : {1, 2}) {
    EXPECT_EQ("Nowak i Syn s.c.", b.Pole(11, r));
    EXPECT_EQ("7771234567", b.Pole(13, r));
  }
  EXPECT_EQ("50.000000", b.Pole(12, 1));
  EXPECT_EQ("60.000000", b.Pole(12, 2));
  // 50 %: revenue 10000 (5000 the partner's, all exempt), costs -1000 (-500).
  Sprawdz(b, {{14, "10000"}, {15, "0"}, {16, "-1000"}, {17, "-500"}}, 1);
  // 60 %: revenue 20000 (12000, of it 528 exempt), costs 4600 (2760).
  Sprawdz(b, {{14, "20000"}, {15, "11472"}, {16, "4600"}, {17, "2760"}}, 2);
  Sprawdz(b, {{7, "0"}, {8, "0"}, {36, "0"}, {38, "0"}});
  // Bad debts 500 + 240; the spouse's column of the joint return.
  Sprawdz(Zeznanie(0), {{76, "85528"}, {75, "0"}, {64, "1"}, {62, "0"}, {66, "0"}, {283, "740"}, {282, "0"},
                        {285, "0"}, {53, "0"}, {55, "1"}, {153, "3300"}, {91, "0"}, {362, "300"}, {363, "0"},
                        {391, "300"}, {380, "300"}, {381, "0"}, {412, "300"}, {310, "0"}, {419, "0"}});
  EXPECT_EQ(Liczba(1200), Zeznanie(0).WNOgrSub(209, 4));

  // Again: both rows found by name, share and NIP; no copy added; the limit is used up.
  ASSERT_EQ(std::nullopt, Importuj({.kto = 1, .trybZaliczek = kDodaj, .trybSkladek = kDodaj}));
  EXPECT_EQ(1, z->nPit36PitB[2]);
  Sprawdz(b, {{15, "5000"}}, 1);
  Sprawdz(b, {{15, "12000"}}, 2);
  Sprawdz(Zeznanie(0), {{76, "85528"}, {153, "6600"}, {362, "600"}});
}

// One partner record of a firm that is no company, with two shares in the year: both groups'
// revenue and costs stay in positions 7 and 8 of the one copy; the first import into PIT-36
// already ticks the boxes of the reliefs it fills.
TEST_F(ImportKPIRTest, JedynyWlascicielZDwomaUdzialamiSumujeGrupy) {
  Wiersz w = Wspolnik({{"ULGA_POW", Wartosc(true)}, {"ULGA_PEME", Wartosc(true)}});
  for (int m = 7; m <= 12; ++m) w[Mm("UDZIAL", m)] = Wartosc(60);
  Wspolnicy({w});
  // 10000 and 1000 at 100 %; 20000 and 5000 at 60 %: 12000 and 3000; 5000 of 22000 exempt.
  Ksiega({Wpis(2, {{7, "10000"}}), Wpis(3, {{13, "1000"}}), Wpis(8, {{7, "20000"}}), Wpis(9, {{13, "5000"}})});
  Zeznania(1, 0);
  Wpisz(Zeznanie(0), 75, "80528");
  ASSERT_EQ(std::nullopt, Importuj({.trybZaliczek = kDodaj}));
  Sprawdz(PitB(1, 1, "PIT36"), {{7, "17000"}, {8, "4000"}});
  Sprawdz(Zeznanie(0), {{75, "85528"}, {61, "1"}, {63, "0"}, {65, "1"}});

  NoweZestawienie();
  Zeznania(1, 0);
  ASSERT_EQ(std::nullopt, Importuj());
  Sprawdz(PitB(1, 1, "PIT36"), {{7, "0"}, {8, "4000"}});
  Sprawdz(Zeznanie(0), {{75, "22000"}, {61, "1"}, {63, "0"}, {65, "1"}});
  // Left as entered: the book amounts stay, the relief is worked out as before.
  const auto po = TrescZestawu();
  ASSERT_EQ(std::nullopt, Importuj({.trybZaliczek = kPomin}));
  EXPECT_EQ(po, TrescZestawu());
}

// A firm without any book entry, the partner's share 50 in January and 40 afterwards: the
// contributions and advances of every month still come over, and the copy shows the side totals.
TEST_F(ImportKPIRTest, FirmaBezWpisowDostajeSkladkiIZaliczki) {
  Wiersz w = Wspolnik({{"ZUS_KS01", Wartosc(700)}});
  for (int m = 1; m <= 12; ++m) {
    w[Mm("UDZIAL", m)] = Wartosc(m == 1 ? 50 : 40);
    w[Mm("ZUS_SP", m)] = Wartosc(100);
  }
  Wspolnicy({w, Wspolnik({{"PESEL", Wartosc("80020254328")}})});
  Ksiega({});
  ZaliczkiUproszczone("Pit5_Prosty.dat", 1, {{1, "10"}, {2, "20"}, {12, "30"}});
  Zeznania(1, 0);
  ASSERT_EQ(std::nullopt, Importuj());
  Sprawdz(Zeznanie(0), {{91, "60"}, {419, "60"}, {310, "10"}, {311, "20"}, {339, "30"}, {360, "30"}, {52, "0"}});
  EXPECT_EQ(Liczba(1200), Zeznanie(0).WNOgrSub(208, 4));
  Sprawdz(PitB(1, 1, "PIT36"), {{38, "700"}, {14, "0"}});
}

// An import that cannot import says why and leaves the set as it was.
TEST_F(ImportKPIRTest, NieudanyImportNicNieZmienia) {
  Wspolnicy({Wspolnik()});
  Ksiega({Wpis(1, {{7, "1000"}})});
  Zeznania(1, 0);
  const auto przed = TrescZestawu();
  auto bezZmian = [&](std::optional<std::string> wynik, const std::string& poczatek) {
    ASSERT_TRUE(wynik) << poczatek;
    EXPECT_EQ(0u, wynik->rfind(poczatek, 0)) << *wynik;
    EXPECT_EQ(przed, TrescZestawu()) << poczatek;
  };
  bezZmian(Importuj({.pit = 1}), "W zestawieniu nie ma zeznania PIT-36L tej osoby.");
  bezZmian(Importuj({.rekordWspolnika = 2}), "W danych wspólników nie ma wybranego wspólnika.");
  fs::remove(c / "2025" / "PKPIR.dbf");
  bezZmian(Importuj(), "Błąd otwierania pliku z danymi księgowymi.");
  fs::remove(c / "2025" / "WSPOLNIK.dbf");
  bezZmian(Importuj(), "Błąd otwierania pliku z danymi wspólników: brak tabeli WSPOLNIK w ");
  // A damaged company table: the company is not loaded and nothing is imported.
  std::ofstream(c / "2025" / "FIRMA.dbf", std::ios::binary | std::ios::trunc) << "nie tabela";
  bezZmian(Importuj(), "Problem przy otwieraniu danych firmy.");
}


// The linked mode's import fills the open set, and where it cannot it says why; it tells the
// user nothing itself, the linked mode does, once, with the notices it hands over (a partner's
// NIP that fails its check digit, the partner named).
TEST_F(ImportKPIRTest, ImportPowiazanegoZestawieniaMowiDlaczego) {
  Wspolnicy({Wspolnik(), Wspolnik({{"PESEL", Wartosc("80020254328")}, {"IMIE", Wartosc("Jan")}, {"NIP", Wartosc("111")}})});
  Ksiega({Wpis(1, {{7, "1000"}})});
  Zeznania(1, 0);
  ImportZQProgramu import;
  EXPECT_EQ(1, import.znajdzWspolnika(c.string(), "Jan", "Nowak", "111", kPesel + std::string(" ")))
      << "the PESEL, trimmed, before the NIP";
  EXPECT_EQ(2, import.znajdzWspolnika(c.string(), "Piotr", "Nowak", "111", "")) << "the NIP before the name";
  import.przygotujDlaKatalogu(c.string());
  ASSERT_TRUE(import.wczytajDaneFirmy());
  EXPECT_EQ("", import.importujKPIRWg(0, c.string(), 1, 0));
  EXPECT_EQ(Liczba(1000), PitB(1, 1, "PIT36").W(7));
  EXPECT_TRUE(import.zabierzUwagi().empty());
  EXPECT_EQ("", import.importujKPIRWg(0, c.string(), 2, 0));
  EXPECT_EQ("", import.importujKPIRWg(0, c.string(), 2, 0));
  EXPECT_EQ(import.zabierzUwagi(),
            std::vector<std::string>{"Numer NIP 111 wspólnika Jan Nowak w danych programu księgowego jest nieprawidłowy "
                                     "(zła cyfra kontrolna lub liczba cyfr). Popraw go przed wysłaniem zeznania."})
      << "once, however many imports";
  EXPECT_TRUE(import.zabierzUwagi().empty());

  // Before anything is linked: the firm's tables pass the check, and the numbers the accounting
  // product passed that are no numbers of their kind are said, naming the option.
  std::vector<std::string> uwagi;
  EXPECT_EQ("", import.sprawdzPowiazanie(c.string(), "Jan", "Nowak", "77A0001111", "ABCDEFGHIJK", uwagi));
  EXPECT_EQ(uwagi, (std::vector<std::string>{
                       "Numer NIP 77A0001111 wspólnika Jan Nowak przekazany przez program księgowy (-zqwnip) jest "
                       "nieprawidłowy (zła cyfra kontrolna lub liczba cyfr). Popraw go przed wysłaniem zeznania.",
                       "Numer PESEL ABCDEFGHIJK wspólnika Jan Nowak przekazany przez program księgowy (-zqwpesel) jest "
                       "nieprawidłowy (zła cyfra kontrolna lub liczba cyfr). Popraw go przed wysłaniem zeznania."}));
  uwagi.clear();
  EXPECT_EQ("", import.sprawdzPowiazanie(c.string(), "Jan", "Nowak", "123-456-32-18", kPesel, uwagi));
  EXPECT_TRUE(uwagi.empty());
  // A partner's PESEL in the table with a letter is said like the NIP.
  Wspolnicy({Wspolnik({{"PESEL", Wartosc("7501011234A")}})});
  EXPECT_EQ("", import.importujKPIRWg(0, c.string(), 1, 0));
  EXPECT_EQ(import.zabierzUwagi(),
            std::vector<std::string>{"Numer PESEL 7501011234A wspólnika Piotr Nowak w danych programu księgowego jest "
                                     "nieprawidłowy (zła cyfra kontrolna lub liczba cyfr). Popraw go przed wysłaniem "
                                     "zeznania."});

  const std::string powod = import.importujKPIRWg(0, c.string(), 1, 1);
  EXPECT_EQ(0u, powod.rfind("W zestawieniu nie ma zeznania PIT-36L tej osoby.", 0)) << powod;
  EXPECT_TRUE(komunikaty->wpisy().empty());
  fs::remove(c / "2025" / "FIRMA.dbf");
  import.przygotujDlaKatalogu(c.string());
  EXPECT_FALSE(import.wczytajDaneFirmy());
  EXPECT_EQ(0u, import.importujRyczaltWg(0, c.string(), 1, false).rfind("Problem przy otwieraniu danych firmy.", 0));
}

// Partners to choose from: only those with a share, two of the same name told apart.
TEST_F(ImportKPIRTest, WspolnicyDoWyboruRozroznieniImieniem) {
  Wiersz bezUdzialu = Wspolnik({{"NAZWISKO", Wartosc("Zielna")}});
  for (int m = 1; m <= 12; ++m) bezUdzialu[Mm("UDZIAL", m)] = Wartosc(0);
  Wspolnicy({Wspolnik(), bezUdzialu, Wspolnik({{"PESEL", Wartosc("")}, {"NIP", Wartosc("5260250274")}}),
             Wspolnik({{"NAZWISKO", Wartosc(" Lis ")}})});
  const auto lista = WspolnicyDoWyboru(c);
  ASSERT_TRUE(lista);
  const std::vector<WspolnikNaLiscie> oczekiwana = {
      {1, "Nowak Piotr (PESEL 75010112346)"}, {3, "Nowak Piotr (NIP 5260250274)"}, {4, "Lis Piotr"}};
  EXPECT_EQ(oczekiwana, *lista);
  EXPECT_EQ(3, RekordWspolnika(*lista, "Nowak Piotr (NIP 5260250274)"));
  EXPECT_EQ(0, RekordWspolnika(*lista, "Nowak Piotr"));
  EXPECT_EQ(1, znajdzWspolnika(c, "Piotr", "Nowak", "", "")) << "by name: the first in table order";
  EXPECT_EQ(3, znajdzWspolnika(c, "", "", "5260250274", "00000000000"));
  EXPECT_EQ(0, znajdzWspolnika(c, "", "", "526-025-02-74", ""));
  fs::remove(c / "2025" / "WSPOLNIK.dbf");
  std::string blad;
  EXPECT_FALSE(WspolnicyDoWyboru(c, &blad));
  EXPECT_EQ(0u, blad.rfind("Błąd otwierania pliku z danymi wspólników: brak tabeli WSPOLNIK w ", 0)) << blad;
  EXPECT_EQ(0, znajdzWspolnika(c, "Piotr", "Nowak", "", ""));
}

// Stock-taking from INWENT by month and day: the days of a month in their order, a first month
// later than January, and a month skipped whose change the next taken month carries.
TEST_F(ImportKPIRTest, InwentaryzacjaMiesiaceIDni) {
  std::vector<Wiersz> inw = {{{"PODLEGA", Wartosc(true)}, {"WARTOSC", Wartosc(1000)}, {"MIESIAC", Wartosc(4)}}};
  for (int m = 1; m <= 12; ++m) inw.push_back({{"PODLEGA", Wartosc(m != 5)}, {"WARTOSC", Wartosc(100 * m)}});
  inw[1]["WARTOSC"] = Wartosc(99999);                        // before the first month: not read
  inw[7]["ZMIANA"] = Wartosc("31=500; 15=700;x;5=1=2");      // July: applied day 15, then day 31
  TabelaInwentaryzacji(inw);
  const auto w = przygotujInwentaryzacjaMiesiacDzien(c / "2025" / "INWENT", 2025);
  Inwentaryzacja oczekiwane;
  oczekiwane.miesiace[3] = Liczba(-600);  // April 400 less the opening 1000
  oczekiwane.miesiace[5] = Liczba(200);   // June 600 less April's 400, May skipped
  oczekiwane.miesiace[6] = Liczba(-200);  // July 31: 500 after 700
  oczekiwane.dni[6].resize(31);
  oczekiwane.dni[6][14] = Liczba(100);    // July 15: 700 after June's 600
  oczekiwane.miesiace[7] = Liczba(300);   // August 800 less July's 500
  for (int m = 9; m <= 12; ++m) oczekiwane.miesiace[m - 1] = Liczba(100);
  EXPECT_EQ(oczekiwane.miesiace, w.miesiace);
  EXPECT_EQ(oczekiwane.dni, w.dni);

  inw[0]["PODLEGA"] = Wartosc(false);
  TabelaInwentaryzacji(inw);
  const auto bez = przygotujInwentaryzacjaMiesiacDzien(c / "2025" / "INWENT", 2025);
  EXPECT_EQ(Inwentaryzacja{}.miesiace, bez.miesiace);
  EXPECT_EQ(Inwentaryzacja{}.dni, bez.dni);
}

// The changes by share: a change on the day the share changes is booked with the share before,
// a month-end change with the month's last share, and a share change alone cuts a zero entry.
// The days of the changes are those of the booking year, which the import makes the tax year.
TEST_F(ImportKPIRTest, InwentaryzacjaWgUdzialowCietaNaZmianachUdzialu) {
  DaneHosta().rokKsiegowy = kRokImportu;
  Inwentaryzacja inw;
  inw.dni[2].resize(31);
  inw.dni[2][9] = Liczba(-100);   // March 10: the day the share becomes 70
  inw.miesiace[2] = Liczba(1000);
  std::vector<std::string> zmiany(12);
  zmiany[2] = "10=70";
  std::vector<Liczba> udzialy(12, Liczba(60));
  udzialy[0] = Liczba(50);
  udzialy[2] = Liczba(60);
  for (int m = 4; m <= 12; ++m) udzialy[m - 1] = Liczba(70);
  const std::vector<InwentaryzacjaWgUdzialu> oczekiwane = {
      {2, Liczba(50), Liczba()}, {3, Liczba(60), Liczba(-100)}, {3, Liczba(70), Liczba(1000)}};
  EXPECT_EQ(oczekiwane, inwentaryzcjeWedlugUdzialow(2025, inw, zmiany, udzialy));
  const std::vector<InwentaryzacjaWgUdzialu> bezUdzialow = {{3, Liczba(100), Liczba(900)}};
  EXPECT_EQ(bezUdzialow, inwentaryzcjeWedlugUdzialow(2025, inw, {}, {}));
  EXPECT_EQ(Liczba(1000), obliczKwoteWedlugUdzialu(Liczba(1000), Liczba(100)));
  EXPECT_EQ(Liczba(100), obliczKwoteWedlugUdzialu(Liczba(200), Liczba(50)));
}

// One limit per person: the exempt pay already in PIT-36 67 leaves the book's relief only the
// rest; a relief amount on PIT-36L above the limit is brought down and the excess taxed; a
// relief amount "Nadpisz" replaces is named on the result.
TEST_F(ImportKPIRTest, LimitUlgWspolnyZInnymiPrzychodamiZwolnionymi) {
  Wspolnicy({Wspolnik({{"ULGA_POW", Wartosc(true)}})});
  Ksiega({Wpis(2, {{7, "100000"}})});
  Zeznania(1, 0);
  Wpisz(Zeznanie(0), 67, "50000");
  WynikImportuKPIR wynik;
  ASSERT_EQ(std::nullopt, Importuj({}, &wynik));
  // 85528 - 50000 = 35528 exempt; 100000 - 35528 = 64472 taxed.
  Sprawdz(Zeznanie(0), {{75, "35528"}, {67, "50000"}});
  Sprawdz(PitB(1, 1, "PIT36"), {{7, "64472"}});
  EXPECT_TRUE(wynik.uwagi.empty());

  // The user's own figure in 75 under "Nadpisz": replaced, and said so.
  Wpisz(Zeznanie(0), 75, "1000");
  WynikImportuKPIR drugi;
  ASSERT_EQ(std::nullopt, Importuj({}, &drugi));
  Sprawdz(Zeznanie(0), {{75, "35528"}});
  ASSERT_EQ(1u, drugi.uwagi.size());
  EXPECT_EQ("Kwota przychodu zwolnionego w poz. 75 (1 000,00 zł) została zastąpiona kwotą z księgi: 35 528,00 zł.",
            drugi.uwagi[0]);

  // PIT-36L holding 90000 under the return relief, added to: brought down to 85528, and the
  // 4472 above it taxed with the book's 100000; the families-of-four relief gets nothing.
  NoweZestawienie();
  Wspolnicy({Wspolnik({{"ULGA_POW", Wartosc(true)}, {"ULGA_R4P", Wartosc(true)}})});
  Zeznania(1, 1);
  Wpisz(Zeznanie(1), 23, "90000");
  ASSERT_EQ(std::nullopt, Importuj({.pit = 1, .trybZaliczek = kDodaj}));
  Sprawdz(Zeznanie(1), {{23, "85528"}, {25, "0"}});
  Sprawdz(PitB(1), {{7, "104472"}});
}

// A damaged table is refused with the table, the record and the field named, and the set is
// left as it was: never a damaged value read as 0, a share past 100 %, a record cut short or a
// control character taken into the person's data.
TEST_F(ImportKPIRTest, UszkodzonaTabelaOdrzucona) {
  struct Przypadek {
    const char* tabela;
    const char* pole;
    std::string bajty;
    std::string komunikat;
  };
  const std::string w = "Tabela WSPOLNIK.dbf, rekord 1, pole ";
  const std::string k = "Tabela PKPIR.dbf, rekord 2, pole K_7: niepoprawna liczba ";
  const Przypadek przypadki[] = {
      {"WSPOLNIK", "ZUS_SP01", "12a.5", w + "ZUS_SP01: niepoprawna liczba \"12a.5\"."},
      {"PKPIR", "K_7", "1e308", k + "\"1e308\"."},
      {"PKPIR", "K_7", "NaN", k + "\"NaN\"."},
      {"PKPIR", "K_7", "*****", k + "\"*****\"."},
      {"WSPOLNIK", "UDZIAL03", "999999", w + "UDZIAL03: udział 999999 % nie mieści się w granicach od 0 do 100 %."},
      {"WSPOLNIK", "UDZIAL12", "-100", w + "UDZIAL12: udział -100 % nie mieści się w granicach od 0 do 100 %."},
      {"WSPOLNIK", "NAZWISKO", std::string("No\x1bwak"), w + "NAZWISKO: znak sterujący w tekście."},
      {"WSPOLNIK", "IMIE", std::string("Pio\0tr", 6), w + "IMIE: znak sterujący w tekście."},
  };
  for (const auto& p : przypadki) {
    NoweZestawienie();
    Wspolnicy({Wspolnik()});
    Ksiega({Wpis(1, {{7, "1000"}}), Wpis(2, {{7, "700"}})});
    Zeznania(1, 0);
    const auto przed = TrescZestawu();
    ASSERT_TRUE(testy::UszkodzPole(c / "2025" / (std::string(p.tabela) + ".dbf"), p.tabela == std::string("PKPIR") ? 2 : 1,
                                  p.pole, p.bajty));
    EXPECT_EQ(Importuj(), p.komunikat + " Nie zaimportowano żadnych danych.");
    EXPECT_EQ(przed, TrescZestawu()) << p.komunikat;
  }

  // The header's length one byte short: every record would be read shifted.
  NoweZestawienie();
  Wspolnicy({Wspolnik()});
  Ksiega({Wpis(1, {{7, "1000"}}), Wpis(2, {{7, "700"}})});
  Zeznania(1, 0);
  const auto przed = TrescZestawu();
  {
    std::fstream f(c / "2025" / "WSPOLNIK.dbf", std::ios::in | std::ios::out | std::ios::binary);
    unsigned char h[2] = {};
    f.seekg(8);
    f.read(reinterpret_cast<char*>(h), 2);
    const int dl = (h[0] | (h[1] << 8)) - 1;
    h[0] = static_cast<unsigned char>(dl & 0xFF);
    h[1] = static_cast<unsigned char>(dl >> 8);
    f.seekp(8);
    f.write(reinterpret_cast<char*>(h), 2);
  }
  const auto wynik = Importuj();
  ASSERT_TRUE(wynik);
  EXPECT_EQ(0u, wynik->rfind("Błąd otwierania pliku z danymi wspólników: ", 0)) << *wynik;
  EXPECT_NE(std::string::npos, wynik->find("WSPOLNIK.dbf")) << *wynik;
  EXPECT_EQ(przed, TrescZestawu());

  // DOKUMENT cut inside its first record.
  NoweZestawienie();
  Wspolnicy({Wspolnik()});
  Ksiega({Wpis(1, {{7, "1000"}})});
  Dokumenty({{{"DOKUMENT", Wartosc("LT")}, {"SPRZEDAZ", Wartosc(true)}, {"WARTOSC", Wartosc(1200)}}});
  fs::resize_file(c / "2025" / "DOKUMENT.dbf", 32 + 3 * 32 + 1 + 3);
  Zeznania(1, 0);
  EXPECT_EQ(Importuj(), "Tabela DOKUMENT.dbf, rekord 1, pole DOKUMENT: plik jest obcięty, rekord nie jest cały; liczba "
                        "rekordów w nagłówku (1) nie zgadza się z wielkością pliku (0 rekordów i rekord niecały). Nie "
                        "zaimportowano żadnych danych.");
}

// The header's record count against the file's size: a count lower than the records the file
// holds (one document left out, or every record when it says 0) or higher is never read as far
// as it goes; the table is refused with both counts, and the set keeps what it had.
TEST_F(ImportKPIRTest, LiczbaRekordowNiezgodnaZPlikiemOdrzucona) {
  for (const int liczba : {6, 0, 8}) {
    SCOPED_TRACE(liczba);
    NoweZestawienie();
    Wspolnicy({Wspolnik()});
    Ksiega({Wpis(1, {{7, "1000"}}), Wpis(2, {{7, "700"}}), Wpis(3, {{7, "300"}}), Wpis(4, {{7, "200"}}),
            Wpis(5, {{7, "100"}}), Wpis(6, {{7, "50"}}), ZlyDlug(7, 13, "-200")});
    Zeznania(1, 0);
    const auto przed = TrescZestawu();
    {
      std::fstream f(c / "2025" / "PKPIR.dbf", std::ios::in | std::ios::out | std::ios::binary);
      const unsigned char n[4] = {static_cast<unsigned char>(liczba), 0, 0, 0};
      f.seekp(4);
      f.write(reinterpret_cast<const char*>(n), 4);
    }
    EXPECT_EQ(Importuj(), "Tabela PKPIR.dbf: liczba rekordów w nagłówku (" + std::to_string(liczba) +
                              ") nie zgadza się z wielkością pliku (7 rekordów). Nie zaimportowano żadnych danych.");
    EXPECT_EQ(przed, TrescZestawu());
  }
}

// Fields an older company file lacks read as 0; the result says which were not found.
TEST_F(ImportKPIRTest, BrakujacePolaSkladekIZlychDlugowNazwane) {
  std::vector<OpisPola> pola = {C("NAZWISKO", 30), C("IMIE", 30), C("PESEL", 11)};
  for (int m = 1; m <= 12; ++m) {
    pola.push_back(N(Mm("UDZIAL", m), 10, 6));
    pola.push_back(N(Mm("ZUS_SP", m), 10, 2));
  }
  pola.erase(std::remove_if(pola.begin(), pola.end(), [](const OpisPola& p) { return p.nazwa == "ZUS_SP12"; }),
             pola.end());
  testy::Tabela(c / "2025" / "WSPOLNIK.dbf", pola, {Wspolnik({{"ZUS_SP01", Wartosc(100)}})});
  auto ksiega = vivevodo::testy::polaDokumentu();
  ksiega.erase(std::remove_if(ksiega.begin(), ksiega.end(), [](const OpisPola& p) { return p.nazwa == "ZLY_DLUG"; }),
               ksiega.end());
  testy::Tabela(c / "2025" / "PKPIR.dbf", ksiega, {Wpis(1, {{7, "1000"}})});
  Zeznania(1, 0);
  WynikImportuKPIR wynik;
  ASSERT_EQ(std::nullopt, Importuj({}, &wynik));
  EXPECT_EQ(Liczba(100), Zeznanie(0).WNOgrSub(208, 4));
  EXPECT_EQ(wynik.uwagi, (std::vector<std::string>{
                             "Nie znaleziono składek na ubezpieczenie społeczne w tabeli WSPOLNIK.dbf (brak pól "
                             "ZUS_SP12); przyjęto 0 zł.",
                             "Nie znaleziono składek na ubezpieczenie zdrowotne w tabeli WSPOLNIK.dbf (brak pól "
                             "ZUS_ZD01 … ZUS_ZD12); przyjęto 0 zł.",
                             "Nie znaleziono danych ulgi na złe długi w tabeli PKPIR.dbf (brak pola ZLY_DLUG); przyjęto 0 zł."}));
  // Contributions left as entered: nothing to say of them.
  WynikImportuKPIR pominiete;
  ASSERT_EQ(std::nullopt, Importuj({.trybSkladek = kPomin}, &pominiete));
  EXPECT_EQ(1u, pominiete.uwagi.size());
}

}  // namespace
}  // namespace qv::import
