// The import wizard from the accounting product, driven page by page without a window: the
// companies of an installation, the person by the company and the set's returns, the partner,
// the entry modes, the lump-sum import into PIT-28 with the open form closed first, the end
// page and the return opened; the refusals and failures on their page, leaving the set as it
// was; and the choice at "Importuj".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "InstalacjaZQ.h"
#include "forms/engine/dane/StanSilnika.h"
#include "wizards/Importowanie.h"
#include "wizards/ImportowanieDO.h"
#include "wizards/ImportowanieWybor.h"
#include "wizards/PolaKreatora.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

PoleWyboru& Lista(Kreator& k) { return dynamic_cast<PoleWyboru&>(*k.oKrok().pola().front()); }

class ImportowanieTest : public test::InstalacjaZQ {
 protected:
  // The wizard on its first page with the program file typed.
  std::unique_ptr<Importowanie> Start(const std::string& plik) {
    auto k = std::make_unique<Importowanie>(o);
    k->uruchom();
    EXPECT_EQ(k->oKrok().id(), "WskazKatalog");
    dynamic_cast<PoleWyboruPliku&>(*k->oKrok().pola().front()).ustawDana(plik);
    EXPECT_TRUE(k->Dalej());
    return k;
  }
  // The personal-data import past its first page with the set file `plik` given.
  void ZPliku(ImportowanieDO& k, const fs::path& plik) {
    k.uruchom();
    dynamic_cast<PoleWyboruPliku&>(*k.oKrok().pola().front()).ustawDana(plik.string());
    EXPECT_TRUE(k.Dalej());
  }
};

TEST_F(ImportowanieTest, RyczaltJednejOsobyOdPierwszejStronyDoPit28) {
  Zestaw(1);
  Utworz();
  Firma("Zeta");
  Firma("Alfa");
  Firma("Podstawowa", {}, {test::InstalacjaZQ::Wspolnik("Nowak", "Ewa")}, program / "Dane");
  const fs::path beta = Firma("Beta");
  o.katalogProgramu = program.string();
  o.katalogZDanymiFirmy = beta.string() + "/";

  auto k = std::make_unique<Importowanie>(o);
  k->uruchom();
  EXPECT_EQ(k->oKrok().linie(), (V{"Witamy w kreatorze importowania danych z programu \"Abacor\".",
                                   "Proszę wskazać plik główny programu (Zq.exe) w katalogu, w którym jest zainstalowany."}));
  auto& plik = dynamic_cast<PoleWyboruPliku&>(*k->oKrok().pola().front());
  EXPECT_EQ(plik.tekst, PlikProgramu()) << "the product beside this program is proposed";
  ASSERT_TRUE(k->Dalej());

  ASSERT_EQ(k->oKrok().id(), "wybierzFirme");
  EXPECT_EQ(Lista(*k).pozycje(), (V{"Firma podstawowa", "Alfa", "Beta", "Zeta"}));
  EXPECT_EQ(Lista(*k).getData(), OdpowiedzKroku(std::string("Beta"))) << "the command line's company";
  Lista(*k).ustawDana("Alfa");
  ASSERT_TRUE(k->Dalej());

  // One person, the taxpayer's PIT-28, one listed partner: straight to the contributions.
  ASSERT_EQ(k->oKrok().id(), "wybierzSposobWprowadzaniaZUSUbZdr");
  EXPECT_EQ(k->nKto(), 0);
  EXPECT_EQ(k->nWspolnik(), 1);
  EXPECT_EQ(Lista(*k).pozycje(), (V{"Dodaj do wprowadzonych", "Nadpisz", "Pomiń"}));
  EXPECT_EQ(Lista(*k).getData(), OdpowiedzKroku(std::string("Nadpisz")));
  Wpisz(98, "500");
  ASSERT_TRUE(k->Dalej());
  ASSERT_EQ(k->oKrok().id(), "wybierzSposobWprowadzaniaZaliczek");
  Lista(*k).ustawDana("Pomiń");
  Wpisz(239, "7");
  const auto przed = TrescZestawu();
  ASSERT_TRUE(k->Dalej());

  // The last page says what will be imported; nothing is written and the form stays open
  // until "Zakończ".
  ASSERT_EQ(k->oKrok().id(), "ImportowanieZakonczone") << testing::PrintToString(k->aPrzyczyna());
  EXPECT_TRUE(zdarzenia.empty());
  EXPECT_EQ(TrescZestawu(), przed);
  EXPECT_EQ(k->oKrok().linie(),
            (V{"Po naciśnięciu przycisku „Zakończ” dane zostaną zaimportowane do formularza PIT-28 podatnika.", "",
               "Nie wszystkie informacje mogą zostać uzupełnione automatycznie.",
               "Sprawdź poprawność wszystkich pól przed wysyłką e-deklaracji.", "",
               // The fixture's partner table has no health contribution fields: said, not
               // silently taken for 0.
               "Nie znaleziono składek na ubezpieczenie zdrowotne w tabeli WSPOLNIK.dbf (brak pól ZUS_ZD01 … "
               "ZUS_ZD12); przyjęto 0 zł."}));
  EXPECT_TRUE(k->oKrok().koniec());
  ASSERT_TRUE(k->Dalej());
  EXPECT_TRUE(k->zamkniety());
  EXPECT_EQ(zdarzenia, (V{"zamknięty formularz", "usunięte zakładki", "haki", "uruchom PIT28 0"}));
  EXPECT_EQ(Pit28().WNOgr(34), Liczba::z("10000")) << "17 %";
  EXPECT_EQ(Pit28().WNOgr(26), Liczba::z("20000")) << "3 %";
  EXPECT_EQ(Pit28().WNOgr(98), Liczba::z("12000")) << "contributions overwritten";
  EXPECT_EQ(Pit28().WNOgr(239), Liczba::z("7")) << "advances left alone";
  EXPECT_EQ(Pit28().WNOgr(240), Liczba::z("0"));
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(DaneHosta().katalogKorzenia, fs::path(program / "Biuro" / "Alfa")) << "the company stays current";
}

// Whose return is filled, by the company's kind, the filing mode and the set's returns.
TEST_F(ImportowanieTest, OsobaWedlugFirmyIZestawu) {
  struct Przypadek {
    const char* opis;
    bool ryczalt, najem;
    int sklada;
    bool pit28[2], pit36[2], pit36L[2];
    const char* strona;  // the page reached, or "" for a person chosen at once
    int kto;
  };
  const Przypadek przypadki[] = {
      {"lump sum, one person without PIT-28", true, false, 1, {false, false}, {true, false}, {}, "BladImportowania", 0},
      {"lump sum, separately, the spouse's PIT-28 only", true, false, 3, {false, true}, {}, {}, "", 1},
      {"lump sum, separately, both", true, false, 3, {true, true}, {}, {}, "wybierzPM", 0},
      // PIT-28 is each spouse's own beside a joint return too: the person is the one who has it.
      {"lump sum, jointly, the taxpayer's PIT-28", true, false, 2, {true, false}, {}, {}, "", 0},
      {"lump sum, jointly, the spouse's PIT-28", true, false, 2, {false, true}, {}, {}, "", 1},
      {"lump sum, jointly, both", true, false, 2, {true, true}, {}, {}, "wybierzPM", 0},
      {"book, jointly, the taxpayer's PIT-36", false, false, 2, {}, {true, false}, {}, "wybierzPM", 0},
      {"book, jointly, PIT-36L only", false, false, 2, {}, {}, {true, false}, "BladImportowania", 0},
      {"book, separately, the spouse's PIT-36L", false, false, 3, {}, {}, {false, true}, "", 1},
      {"book with private rental, one person with PIT-28", false, true, 1, {true, false}, {}, {}, "", 0},
      {"book without private rental, one person with PIT-28", false, false, 1, {true, false}, {}, {}, "BladImportowania", 0},
      {"lump sum and rental both: not rental only", true, true, 1, {true, false}, {}, {}, "", 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NoweZestawienie();
    z->UstawSklada(p.sklada);
    for (int os : {1, 2}) {
      z->lPit28[os] = p.pit28[os - 1];
      z->lPit36[os] = p.pit36[os - 1];
      z->lPit36L[os] = p.pit36L[os - 1];
    }
    Firma("Alfa", {{"RYCZALT", Wartosc(p.ryczalt)}, {"RYCZALT_N", Wartosc(p.najem)}});
    auto k = Start(PlikProgramu());
    const std::string strona = *p.strona ? p.strona : "wybierzSposobWprowadzaniaZUSUbZdr";
    EXPECT_EQ(k->oKrok().id(), strona);
    EXPECT_EQ(k->lRyczaltNaPotrzebyNajmuPrywatnego(), p.najem && !p.ryczalt);
    if (strona == "BladImportowania") {
      EXPECT_EQ(k->oKrok().linie(), (V{"Importowanie danych zakończyło się niepowodzeniem.",
                                       "Dla aktualnego zestawienia rozliczenia rocznego nie jest możliwe zaimportowanie danych",
                                       "ze wskazanego katalogu."}));
    } else if (strona == "wybierzPM") {
      EXPECT_EQ(k->oKrok().linie(), (V{"Dla kogo zaimportować dane?"}));
      k->oKrok().Odpowiedz(false);
      ASSERT_TRUE(k->Dalej());
      EXPECT_EQ(k->nKto(), 1) << "the second option is the spouse";
    } else {
      EXPECT_EQ(k->nKto(), p.kto);
    }
    ZAMKNIJWSZYSTKIE();
  }
}

// Namesakes are told apart in the list, so the one chosen is the one imported; a record with
// no share in any month is not offered.
TEST_F(ImportowanieTest, WspolnicyTegoSamegoNazwiska) {
  Zestaw(1);
  Utworz();
  Firma("Alfa", {}, {Wspolnik("Nowak", "Jan", "80010112340"), Wspolnik("Lis", "Olga", "", 0), Wspolnik("Nowak", "Jan", "81020212345")});
  for (const auto& [wybor, rekord] : std::vector<std::pair<int, int>>{{1, 1}, {2, 3}}) {
    auto k = Start(PlikProgramu());
    ASSERT_EQ(k->oKrok().id(), "wybierzWspolnika");
    EXPECT_EQ(k->oKrok().linie(), (V{"Proszę wybrać wspólnika, którego dane mają być zaimportowane"}));
    EXPECT_EQ(Lista(*k).pozycje(), (V{"Nowak Jan (PESEL 80010112340)", "Nowak Jan (PESEL 81020212345)"}));
    Lista(*k).ustawNumer(wybor);
    ASSERT_TRUE(k->Dalej());
    EXPECT_EQ(k->nWspolnik(), rekord);
    // Back to the partner page: the choice made is shown again.
    ASSERT_TRUE(k->Wstecz());
    EXPECT_EQ(Lista(*k).wybrana(), std::optional<std::size_t>(wybor - 1));
    ZAMKNIJWSZYSTKIE();
  }
  Firma("Alfa", {}, {Wspolnik("Nowak", "Jan", "", 0)});
  auto k = Start(PlikProgramu());
  EXPECT_EQ(k->aPrzyczyna(), (V{"Brak wprowadzonych wspólników."}));
}

// A failed step names its reasons on the failure page, whose finish only closes the wizard;
// the set keeps what it held.
TEST_F(ImportowanieTest, NiepowodzeniaNicNieZmieniaja) {
  Zestaw(1);
  Utworz();
  const auto przed = TrescZestawu();
  // The reasons given, in order; `poczatki` lines need only begin as given (they end with a path).
  const auto blad = [&](const V& przyczyny, std::size_t poczatki = 0) {
    auto k = Start(PlikProgramu());
    EXPECT_EQ(k->oKrok().id(), "BladImportowania");
    ASSERT_EQ(k->aPrzyczyna().size(), przyczyny.size()) << testing::PrintToString(k->aPrzyczyna());
    for (std::size_t i = 0; i < przyczyny.size(); ++i)
      if (i + poczatki >= przyczyny.size())
        EXPECT_EQ(0u, k->aPrzyczyna()[i].rfind(przyczyny[i], 0)) << k->aPrzyczyna()[i];
      else
        EXPECT_EQ(k->aPrzyczyna()[i], przyczyny[i]);
    EXPECT_TRUE(k->oKrok().koniec());
    EXPECT_TRUE(k->Dalej());
    EXPECT_TRUE(k->zamkniety());
    EXPECT_EQ(TrescZestawu(), przed);
    EXPECT_TRUE(zdarzenia.empty()) << testing::PrintToString(zdarzenia);
    ZAMKNIJWSZYSTKIE();
  };
  // What was looked for, and where.
  blad({"Nie było możliwe znalezienie danych programu.", "Wskazany plik: " + PlikProgramu(),
        "Szukano danych firm w katalogach:", (program / "Dane").string(), (program / "Biuro").string()});
  const fs::path alfa = Firma("Alfa");
  fs::remove_all(alfa / "2025");
  blad({"Brak danych roku 2025 w katalogu", alfa.string()});
  Firma("Alfa");
  { std::ofstream(alfa / "2025" / "FIRMA.dbf", std::ios::trunc) << "to nie jest tabela"; }
  blad({"Błąd otwierania pliku z danymi firmy.", alfa.string(), "plik nie jest tabelą DBF: "}, 1);
  // A lump-sum flag that cannot be read is no "no": the company is refused, the field named.
  Firma("Alfa");
  ASSERT_TRUE(testy::UszkodzPole(alfa / "2025" / "FIRMA.dbf", 1, "RYCZALT", "x"));
  blad({"Błąd otwierania pliku z danymi firmy.", alfa.string(),
        "Tabela FIRMA.dbf, rekord 1, pole RYCZALT: niepoprawna wartość logiczna."});
  Firma("Alfa");
  fs::remove(alfa / "2025" / "WSPOLNIK.dbf");
  blad({"Błąd otwierania pliku z danymi wspólników: brak tabeli WSPOLNIK w "}, 1);
  // The lump-sum import's own refusal reaches the page after the form was closed.
  Firma("Alfa");
  {
    std::vector<OpisPola> pola = {testy::N("ROK_KS", 4)};
    for (int i = 1; i <= 9; ++i) pola.push_back(testy::N("STAWKAR" + std::to_string(i), 5, 2));
    testy::Tabela(alfa / "ROK.dbf", pola, {{{"ROK_KS", Wartosc(2025)}}});
    testy::Tabela(alfa / "Tabele" / "Rok.dbf", pola, {{{"ROK_KS", Wartosc(2025)}}});
  }
  auto k = Start(PlikProgramu());
  ASSERT_TRUE(k->Dalej());
  ASSERT_TRUE(k->Dalej());
  ASSERT_EQ(k->oKrok().id(), "BladImportowania");
  EXPECT_EQ(k->oKrok().linie(), (V{"Importowanie danych zakończyło się niepowodzeniem.",
                                   "Firma nie ma ustawionych stawek ryczałtu na rok 2025. Nie zaimportowano żadnych danych."}));
  EXPECT_EQ(TrescZestawu(), przed);
  ASSERT_TRUE(k->Dalej());
  EXPECT_TRUE(zdarzenia.empty()) << "no form closed or opened after a refusal";
  // A rates table that cannot be read is no company without rates.
  ZAMKNIJWSZYSTKIE();
  ASSERT_TRUE(testy::UszkodzPole(alfa / "ROK.dbf", 1, "STAWKAR1", "8,5"));
  k = Start(PlikProgramu());
  ASSERT_TRUE(k->Dalej());
  ASSERT_TRUE(k->Dalej());
  ASSERT_EQ(k->oKrok().id(), "BladImportowania");
  EXPECT_EQ(k->oKrok().linie().at(1),
            "Tabela ROK.dbf, rekord 1, pole STAWKAR1: niepoprawna liczba \"8,5\". Nie zaimportowano żadnych danych.");
  EXPECT_EQ(TrescZestawu(), przed);
  ASSERT_TRUE(k->Dalej());
}

// The book into PIT-36 with its PIT/B copy: the end page names PIT-36 and points at PIT/B's
// position 34, and finishing opens PIT-36.
TEST_F(ImportowanieTest, KsiegaDoPit36) {
  Zestaw(1);
  z->lPit28[1] = false;
  z->lPit36[1] = true;
  Utworz();
  FirmaKsiegowa("Alfa");
  const auto przed = TrescZestawu();
  // "Anuluj" on the last page leaves the set as it was; "Zakończ" imports.
  for (bool zakoncz : {false, true}) {
    auto k = Start(PlikProgramu());
    ASSERT_TRUE(k->Dalej());
    ASSERT_TRUE(k->Dalej());
    ASSERT_EQ(k->oKrok().id(), "ImportowanieZakonczone") << testing::PrintToString(k->aPrzyczyna());
    EXPECT_EQ(k->nPit(), 0);
    EXPECT_EQ(k->oKrok().linie()[0],
              "Po naciśnięciu przycisku „Zakończ” dane zostaną zaimportowane do formularza PIT-36 podatnika.");
    const auto& linie = k->oKrok().linie();
    EXPECT_NE(std::find(linie.begin(), linie.end(), "Sprawdź w szczególności pole 34 w formularzu PIT/B."), linie.end());
    EXPECT_EQ(k->aUwagi().size(), 1u) << "the fixture's partner table has no health contribution fields";
    EXPECT_EQ(linie.back(), k->aUwagi().back());
    EXPECT_EQ(TrescZestawu(), przed);
    EXPECT_EQ(z->ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36")), nullptr);
    if (!zakoncz) {
      k->destroy();
      EXPECT_EQ(TrescZestawu(), przed);
      EXPECT_TRUE(zdarzenia.empty());
      continue;
    }
    ASSERT_TRUE(k->Dalej());
    EXPECT_EQ(k->nNrZalacznika(), 1);
  }
  EXPECT_EQ(zdarzenia.back(), "uruchom PIT36 0");
  FormularzDane* b = z->ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->WNOgr(7), Liczba::z("10000"));
  EXPECT_EQ(b->WNOgr(8), Liczba::z("1000"));
}

// What only the writing finds is said once "Zakończ" has imported: a relief amount the user
// had entered in PIT-36 75, replaced under "Nadpisz" by the book's 10 000.
TEST_F(ImportowanieTest, ZastapionaKwotaPowiedzianaPoZakonczeniu) {
  Zestaw(1);
  z->lPit28[1] = false;
  z->lPit36[1] = true;
  Utworz();
  Wiersz w = Wspolnik("Nowak", "Ewa", "70050312349");
  w["ULGA_POW"] = Wartosc(true);
  FirmaKsiegowa("Alfa", {}, {w});
  FormularzDane& pit36 = *z->ZnajdzFormularz(1, std::string("PIT36"));
  Wpisz(pit36, 75, "1000");
  auto k = Start(PlikProgramu());
  ASSERT_TRUE(k->Dalej());
  ASSERT_TRUE(k->Dalej());
  ASSERT_EQ(k->oKrok().id(), "ImportowanieZakonczone") << testing::PrintToString(k->aPrzyczyna());
  EXPECT_EQ(pit36.WNOgr(75), Liczba::z("1000"));
  const std::size_t przed = komunikaty->wpisy().size();
  ASSERT_TRUE(k->Dalej());
  EXPECT_TRUE(k->zamkniety());
  EXPECT_EQ(pit36.WNOgr(75), Liczba::z("10000"));
  ASSERT_EQ(komunikaty->wpisy().size(), przed + 1);
  EXPECT_EQ(komunikaty->wpisy().back().tekst,
            "Kwota przychodu zwolnionego w poz. 75 (1 000,00 zł) została zastąpiona kwotą z księgi: 10 000,00 zł.");
}

// A person holding PIT-36 and PIT-36L chooses the target; the book import's own refusal comes
// on the failure page.
TEST_F(ImportowanieTest, WyborZeznaniaDlaKsiegi) {
  Zestaw(3);
  z->lPit28[1] = false;
  z->lPit36[2] = true;
  z->lPit36L[2] = true;
  FirmaKsiegowa("Alfa");
  auto k = Start(PlikProgramu());
  EXPECT_EQ(k->nKto(), 1);
  ASSERT_TRUE(k->Dalej());
  ASSERT_TRUE(k->Dalej());
  ASSERT_EQ(k->oKrok().id(), "wybierzPitKPIR");
  EXPECT_EQ(k->oKrok().linie(), (V{"Do którego formularza mają być zaimportowane dane?"}));
  k->oKrok().Odpowiedz(false);
  ASSERT_TRUE(k->Dalej());
  EXPECT_EQ(k->nPit(), 1);
  EXPECT_EQ(k->oKrok().id(), "BladImportowania");
  EXPECT_EQ(k->aPrzyczyna(), (V{"W zestawieniu nie ma zeznania PIT-36L tej osoby. Nie zaimportowano żadnych danych."}))
      << "the set's forms were never made";
}

// A partnership's partner on the lump sum: the row goes to PIT-28/B, which opens at the end.
TEST_F(ImportowanieTest, WspolnikSpolkiDoPit28B) {
  Zestaw(1);
  Utworz();
  Firma("Alfa", {{"FORMA", Wartosc("SC")}, {"NIP", Wartosc("7771234567")}});
  auto k = Start(PlikProgramu());
  ASSERT_TRUE(k->Dalej());
  ASSERT_TRUE(k->Dalej());
  ASSERT_EQ(k->oKrok().id(), "ImportowanieZakonczone") << testing::PrintToString(k->aPrzyczyna());
  ASSERT_TRUE(k->Dalej());
  EXPECT_EQ(k->nNrZalacznika(), 1);
  EXPECT_EQ(Pit28B(1).Pole(7, 1), "Alfa");
  EXPECT_EQ(zdarzenia.back(), "uruchom PIT28B 0 0");
}

// "Importuj": the choice page only when the set holds a return the product can fill.
TEST_F(ImportowanieTest, WyborNaPoczatku) {
  struct Przypadek {
    const char* opis;
    int sklada;
    bool pit28[2], pit36L[2], pit37;
    bool wybor;
  };
  const Przypadek przypadki[] = {
      {"PIT-37 only", 1, {}, {}, true, false},
      {"jointly, the spouse's PIT-28 only", 2, {false, true}, {}, false, false},
      {"jointly, the taxpayer's PIT-36L: not looked at", 2, {}, {true, false}, false, false},
      {"separately, the spouse's PIT-36L", 3, {}, {false, true}, false, true},
      {"one person with PIT-28", 1, {true, false}, {}, false, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NoweZestawienie();
    z->UstawSklada(p.sklada);
    z->lPit37[1] = p.pit37;
    for (int os : {1, 2}) {
      z->lPit28[os] = p.pit28[os - 1];
      z->lPit36L[os] = p.pit36L[os - 1];
    }
    ImportowanieWybor w(o);
    w.uruchom();
    if (!p.wybor) {
      EXPECT_TRUE(w.zamkniety());
      auto* d = dynamic_cast<ImportowanieDO*>(w.wybrany());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->oKrok().id(), "WskazPlik");
      continue;
    }
    ASSERT_EQ(w.oKrok().id(), "WybierzImportowanie");
    ASSERT_TRUE(w.oKrok().takNie());
    EXPECT_EQ(w.oKrok().takNie()->tak, "Dane z programu \"&Abacor\"");
    EXPECT_EQ(w.oKrok().takNie()->nie, "Dane &osobowe z innego zeznania lub z zeznania z lat ubiegłych");
    w.oKrok().Odpowiedz(true);
    ASSERT_TRUE(w.Dalej());
    EXPECT_TRUE(w.zamkniety());
    auto* i = dynamic_cast<Importowanie*>(w.wybrany());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->oKrok().id(), "WskazKatalog");
  }
  STAN().UstawAktywneZestawienie(nullptr);
  z.reset();
  ImportowanieWybor bez(o);
  bez.uruchom();
  EXPECT_EQ(bez.wybrany(), nullptr);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Brak otwartego zestawienia.");
}

// Persons and children of another saved set: the options for a couple's file in a couple's
// set, the children's page, the copy only at the end, and a file that is no set.
TEST_F(ImportowanieTest, OsobyIDzieciZInnegoZestawu) {
  Zestaw(2);
  Utworz();
  WierszDziecka dziecko;
  dziecko.imie = "Ola";
  dziecko.nazwisko = "Kowalska";
  dziecko.pesel = "15210112340";
  z->aDzieci = {dziecko};
  const fs::path plik = tmp.sciezka() / "inny.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
  NoweZestawienie();
  Zestaw(2);
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Inny";
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Inna";
  z->aDzieci.clear();

  ImportowanieDO k(o);
  k.uruchom();
  ASSERT_EQ(k.oKrok().id(), "WskazPlik");
  dynamic_cast<PoleWyboruPliku&>(*k.oKrok().pola().front()).ustawDana(" " + plik.string() + "\r\n");
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "WybierzSposob");
  EXPECT_EQ(k.oKrok().linie().front(), "Proszę podać sposób zaimportowania danych.");
  EXPECT_EQ(Lista(k).pozycje().size(), 6u);
  Lista(k).ustawDana("Zaimportuj podatnika jako małżonka, a małżonka jako podatnika");
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "CzyDzieci");
  EXPECT_EQ(k.oKrok().linie(), (V{"Znaleziono informacje dotyczące dziecka.", "Ola Kowalska 15210112340"}));
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Inny") << "nothing copied before the last step";
  EXPECT_TRUE(z->aDzieci.empty());
  k.oKrok().Odpowiedz(true);
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "ImportowanieZakonczone");
  EXPECT_EQ(k.oKrok().linie().front(),
            "Po naciśnięciu przycisku \u201eZakończ\u201d zostaną zaimportowane dane osobowe i lista dzieci.");
  // Copied on "Zakończ" only: "Anuluj" here would leave the set as it was.
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Inny");
  EXPECT_TRUE(z->aDzieci.empty());
  EXPECT_TRUE(zdarzenia.empty());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Kowalska");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Kowalski");
  ASSERT_EQ(z->aDzieci.size(), 1u);
  EXPECT_EQ(z->aDzieci[0].pesel, "15210112340");
  EXPECT_EQ(zdarzenia, (V{"formularz aktualny"}));

  const fs::path zly = tmp.sciezka() / "zly.pit";
  std::ofstream(zly) << "to nie jest zestaw";
  ImportowanieDO b(o);
  b.uruchom();
  dynamic_cast<PoleWyboruPliku&>(*b.oKrok().pola().front()).ustawDana(zly.string());
  ASSERT_TRUE(b.Dalej());
  EXPECT_EQ(b.oKrok().id(), "BladImportowania");
  std::string powod;
  ASSERT_FALSE(vivevodo::PlikZestawu::czytaj(zly, &powod));
  EXPECT_EQ(b.oKrok().linie(), (V{"Importowanie danych osobowych zakończyło się niepowodzeniem.",
                                  "Błąd podczas czytania zestawu deklaracji podatkowych", "Przyczyna: " + powod + "."}));
}

// A set file whose text is no UTF-8 is refused with the reason its opening gives ("tekst nie
// jest poprawnym UTF-8 (bajt …)"), not without one.
TEST_F(ImportowanieTest, ZestawBezPoprawnegoUtf8OdrzuconyZPrzyczyna) {
  Zestaw(1);
  Utworz();
  const fs::path plik = tmp.sciezka() / "utf8.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
  std::string bajty;
  {
    std::ifstream we(plik, std::ios::binary);
    bajty.assign(std::istreambuf_iterator<char>(we), {});
  }
  const std::size_t gdzie = bajty.find("Kowalski");
  ASSERT_NE(gdzie, std::string::npos);
  bajty[gdzie + 7] = '\xC5';  // a lead byte with no continuation
  std::ofstream(plik, std::ios::binary) << bajty;
  std::string powod;
  ASSERT_FALSE(vivevodo::PlikZestawu::czytaj(plik, &powod));
  EXPECT_EQ(powod.rfind("tekst nie jest poprawnym UTF-8 (bajt ", 0), 0u) << powod;

  NoweZestawienie();
  Zestaw(1);
  ImportowanieDO k(o);
  ZPliku(k, plik);
  EXPECT_EQ(k.oKrok().id(), "BladImportowania");
  EXPECT_EQ(k.oKrok().linie(), (V{"Importowanie danych osobowych zakończyło się niepowodzeniem.",
                                  "Błąd podczas czytania zestawu deklaracji podatkowych", "Przyczyna: " + powod + "."}));
}

// A NIP whose check digit is wrong is named on the import's last page, in this layout and in
// the first program generations', as the opening of a set names it, and copied as it is.
TEST_F(ImportowanieTest, ZlyNipNazwanyPrzyImporcie) {
  Zestaw(1);
  Utworz();
  z->DaneOsobowe(1, DanaOsoby::NIP) = "5260250275";
  const fs::path biezacy = tmp.sciezka() / "nip.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(biezacy, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
  // The first generations' layout: texts by position, the taxpayer's NIP at 50.
  Tablica stary(120, Wartosc(""));
  stary[1] = Wartosc("1");
  stary[49] = Wartosc("5260250275");
  stary[50] = Wartosc("Kowalski");
  const fs::path pierwszy = tmp.sciezka() / "pierwszy.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(pierwszy, vivevodo::QVZestawFormularzy{},
                                            std::make_shared<Tablica>(std::move(stary))));
  const std::string uwaga = "dane osobowe podatnika, pozycja 1 (NIP): \u201e5260250275\u201d nie jest prawidłowym numerem "
                            "NIP (nieprawidłowa cyfra kontrolna lub liczba cyfr); pozostawiono bez zmian, popraw przed "
                            "wysłaniem deklaracji";
  for (const fs::path& plik : {biezacy, pierwszy}) {
    SCOPED_TRACE(plik.filename().string());
    NoweZestawienie();
    Zestaw(1);
    ImportowanieDO k(o);
    ZPliku(k, plik);
    ASSERT_EQ(k.oKrok().id(), "WybierzSposob");
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.oKrok().id(), "ImportowanieZakonczone");
    const V& linie = k.oKrok().linie();
    EXPECT_NE(std::find(linie.begin(), linie.end(), uwaga), linie.end()) << testing::PrintToString(linie);
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "5260250275");
  }
}

// The copy also takes the tax office: the last page says so. A set named after its old
// taxpayer takes the new taxpayer's name; a name of the user's own stays.
TEST_F(ImportowanieTest, DaneOsoboweZInnegoZestawuMowiaCoZmieniono) {
  Zestaw(1);
  Utworz();
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Wiśniewski";
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Tomasz";
  z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "URZĄD SKARBOWY W RADOMIU";
  const fs::path plik = tmp.sciezka() / "inny.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
  for (const std::string nazwa : {"Nowak Ewa 2025", "Rozliczenie mamy"}) {
    NoweZestawienie();
    Zestaw(1);
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak";
    z->DaneOsobowe(1, DanaOsoby::Imie) = "Ewa";
    z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "URZĄD SKARBOWY W KIELCACH";
    std::string tytul = nazwa;
    o.kreatory.nazwaZestawu = [&] { return tytul; };
    o.kreatory.zmienNazwe = [&](const std::string& n) { tytul = n; };
    ImportowanieDO k(o);
    k.uruchom();
    dynamic_cast<PoleWyboruPliku&>(*k.oKrok().pola().front()).ustawDana(plik.string());
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.oKrok().id(), "WybierzSposob");
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.oKrok().id(), "ImportowanieZakonczone");
    EXPECT_EQ(k.oKrok().linie(),
              (V{"Po naciśnięciu przycisku \u201eZakończ\u201d zostaną zaimportowane dane osobowe.", "",
                 "Zmieni się również urząd skarbowy podatnika: URZĄD SKARBOWY W RADOMIU (poprzednio: URZĄD SKARBOWY W "
                 "KIELCACH).",
                 // The other taxpayer: the set's name goes, and is named before it does.
                 "Nazwa zestawienia \u201e" + nazwa +
                     "\u201d opisuje dotychczasowe osoby: zestawienie nie będzie jej już nosić, a okno i proponowana "
                     "nazwa pliku wezmą nazwę z danych osób."}));
    EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY W KIELCACH");
    EXPECT_EQ(tytul, nazwa);
    ASSERT_TRUE(k.Dalej());  // "Zakończ"
    EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY W RADOMIU");
    EXPECT_EQ(tytul, nazwa == "Rozliczenie mamy" ? nazwa : "Wiśniewski Tomasz 2025");
  }
}

}  // namespace
}  // namespace qv
