// The set's content: the value list of version 26, its round trip through the set file, the
// older and newer versions, the hand-over to another year's program, and the persons and
// children reader.
#include <fstream>
#include <unistd.h>

#include "forms/engine/dane/ModulyFormularzy.h"

#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVBinEksport.h"
#include "platform/core/BladWykonania.h"
#include "tests/forms/set/ModulyTestowe.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using namespace qv::literaly;
using vivevodo::PlikZestawu;
using vivevodo::QVZestawFormularzy;

class ZestawZawartosc : public ZestawienieTest {
 protected:
  void SetUp() override {
    ZestawienieTest::SetUp();
    katalog = fs::temp_directory_path() / ("qv_set_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(katalog);
    fs::create_directories(katalog);
  }
  void TearDown() override {
    fs::remove_all(katalog);
    ZestawienieTest::TearDown();
  }

  // A new set, made active, filled from the list.
  std::unique_ptr<FormularzZestawienie> wczytaj(const Tablica& lista, const std::string& plik = "",
                                                bool* wynik = nullptr) {
    auto z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    bool w = z->Importuj(Wartosc::tablica(lista), plik);
    if (wynik) *wynik = w;
    return z;
  }

  fs::path katalog;
};

// A couple filing separately with forms, contents, attached copies, personal data, PIT-11
// entries and children.
std::unique_ptr<FormularzZestawienie> PelnyZestaw() {
  auto z = std::make_unique<FormularzZestawienie>();
  z->UstawSklada(3);
  z->lPitD = true;
  z->UstawPitDKogo(2);
  z->UstawPitDGdzie(3);
  z->lPit37[1] = z->lPit37[2] = true;
  z->lPit36L[2] = true;
  z->nPit37PitO[1] = 1;
  z->nPit36LPitB[2] = 2;
  z->nPitZG[2] = 1;
  z->UstawPitZGGdzie(2, 0);
  z->nPit36Opcja[1] = Liczba::z("7.5");
  z->nOpcjaWspolnegoRozliczania = Liczba(2);
  z->cZQUID = "ABC";
  z->cZQOpis = "Opis";
  for (std::size_t i = 0; i < z->aDaneOsobowe[1].size(); ++i) z->aDaneOsobowe[1][i] = "p\"ó" + std::to_string(i + 1);
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Nowak";
  z->StworzFormularze();
  // Copies attached after building stand last in the list.
  z->DodajFormularz(1, "PITO", "PIT37");
  z->DodajFormularz(2, "PIT38");
  z->ZnajdzFormularz(1, std::string("PIT37"))->T(7, "1234.56");
  // A text the JSON escapes (a quote, a backslash) and one letter beyond ASCII; a line break is
  // no part of a form's one-line text (it is damage when a set is read).
  z->ZnajdzFormularz(1, std::string("PIT37"))->T(150, "Łódź \"\\");
  z->ZnajdzFormularz(1, std::string("PITO"), 2, std::string("PIT37"))->T(3, "drugi PIT/O");
  z->ZnajdzFormularz(2, std::string("PITB"), 2, std::string("PIT36L"))->T(12, "-0.01");
  z->ZnajdzFormularz(2, std::string("PIT37"))->cInfo = "informacja";
  z->aPit11[1].push_back({"Pracodawca", Liczba(1), Wartosc::tablica({Wartosc("1000.00"), Wartosc()}),
                          Wartosc::tablica({Wartosc(Data::utworz(2025, 3, 1))})});
  z->aPit11[2].push_back({});
  z->UstalLiczbeDzieci(2);
  z->aDzieci[0].imie = "Ala";
  z->ObliczOdliczeniaDzieci();
  return z;
}

std::string Bajty(const FormularzZestawienie& z) {
  return PlikZestawu::kodujStrukture(QVZestawFormularzy{}, z.Eksportuj());
}

TEST_F(ZestawZawartosc, PustyZestawTo162Wartosci) {
  FormularzZestawienie z;
  const Tablica t = *z.Eksportuj();
  ASSERT_EQ(t.size(), 162u);
  EXPECT_EQ(t[0], Wartosc("Wersja"));
  EXPECT_EQ(t[1], Wartosc(26));
  EXPECT_EQ(t[2], Wartosc("2025"));
  EXPECT_EQ(t[12], Wartosc(false));
  EXPECT_EQ(t[14], Wartosc(false));
  EXPECT_EQ(t[15 + 13], Wartosc("0"));  // taxpayer's item 14
  EXPECT_EQ(t[45 + 13], Wartosc("0"));  // spouse's item 14
  EXPECT_EQ(t[75], Wartosc(1));
  EXPECT_EQ(t[82 + 4], Wartosc(0));     // nPit36PitB is a number
  EXPECT_EQ(t[82 + 27], Wartosc(0));    // nPitZGGdzie
  EXPECT_EQ(t[82 + 34], Wartosc(false));
  const Tablica ogon(t.begin() + 152, t.end() - 1);
  EXPECT_EQ(ogon, (Tablica{"Koniec FD", "E-Deklaracje", "Koniec E-Deklaracji", "@ Pity-11 Podatnika",
                           "@ Pity-11 Małżonka", "@ Koniec Pitów-11", "@ Dzieci", 0, "@ DzieciUZ"}));
  EXPECT_EQ(*PlikZestawu::dekoduj(t.back().tekst()), FormularzZestawienie::PustePodsumowanieDzieci());
  // Exporting changes nothing and gives the same list again.
  EXPECT_EQ(*z.Eksportuj(), t);
}

TEST_F(ZestawZawartosc, ZapisOtwarcieEksportBajtWBajt) {
  for (bool zModelem : {true, false}) {
    USLUGI_ZESTAWIENIA().Resetuj();
    auto serwis = std::make_shared<SerwisTestowy>();
    USLUGI_ZESTAWIENIA().edeklaracje = serwis;
    auto z = PelnyZestaw();
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z->aEDeklaracje.size(), 4u);
    if (!zModelem) USLUGI_ZESTAWIENIA().edeklaracje.reset();
    const std::string bajty = Bajty(*z);
    const fs::path plik = katalog / "zestaw.pit";
    ASSERT_TRUE(PlikZestawu::zapisz(plik, QVZestawFormularzy{}, z->Eksportuj()));
    auto odczyt = PlikZestawu::czytaj(plik);
    ASSERT_TRUE(odczyt);
    bool ok = false;
    auto w = wczytaj(*odczyt->zawartosc, plik.string(), &ok);
    ASSERT_TRUE(ok) << w->cInfoImportowania;
    EXPECT_EQ(w->cInfoImportowania, "Wczytano zestawienie.");
    EXPECT_FALSE(w->lWczytanyZStarszychLat);
    EXPECT_EQ(Bajty(*w), bajty) << (zModelem ? "z modelem" : "bez modelu e-deklaracji");
    EXPECT_EQ(Lista(*w), Lista(*z));
    EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PIT37"))->Pole(150), "Łódź \"\\");
    EXPECT_EQ(w->aPit11[1], z->aPit11[1]);
    EXPECT_EQ(w->nPit36Opcja[1], Liczba::z("7.5"));
    EXPECT_EQ(w->nPitDKogo(), 2);
    if (zModelem) {
      for (const auto& e : w->aEDeklaracje) EXPECT_EQ(static_cast<EDeklaracjaTestowa&>(*e).uzupelnioneNumery, 1);
    }
  }
}

TEST_F(ZestawZawartosc, FormularzBezModuluZachowujeZapisanePozycje) {
  auto z = PelnyZestaw();
  Tablica lista = *z->Eksportuj();
  // PIT/ZG as a form whose module declares no positions yet.
  RejestrModulow::Instancja().Wyrejestruj("PITZG");
  RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy("PITZG", [](FormularzDane&) {}));
  struct Przywroc {
    ~Przywroc() {
      RejestrModulow::Instancja().Wyrejestruj("PITZG");
      ZarejestrujModulTestowy("PITZG");
    }
  } przywroc;
  auto w = wczytaj(lista);
  EXPECT_EQ(w->ZnajdzFormularz(2, std::string("PITZG"))->LiczbaPozycji(), 0);
  EXPECT_EQ(*w->Eksportuj(), lista);
}

TEST_F(ZestawZawartosc, ZalacznikOdlaczonegoZeznaniaZachowujeDanePoZapisie) {
  FormularzZestawienie z;
  z.lPit36[1] = true;
  z.nPit36PitB[1] = 1;
  z.StworzFormularze();
  z.ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36"))->T(4, "500.00");
  z.OdlaczFormularz(1, std::string("PIT36"));
  auto w = wczytaj(*z.Eksportuj());
  w->DodajFormularz(1, "PIT36");
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36"))->Pole(4), "500.00");
}

TEST_F(ZestawZawartosc, PitOMalzonkaDoPit28WZestawieWspolnymWracaZDanymi) {
  FormularzZestawienie z;
  z.UstawSklada(2);
  z.lPit37[1] = true;
  z.lPit28[1] = z.lPit28[2] = true;
  z.StworzFormularze();
  z.DodajFormularz(2, "PITO", "PIT28");
  z.DodajFormularz(2, "PITO", "PIT36L");
  z.WybierzWszystkie(2, std::string("PITO"), 1, std::string("PIT28"))[0]->T(9, "123.00");
  z.WybierzWszystkie(2, std::string("PITO"), 1, std::string("PIT36L"))[0]->T(9, "45.00");
  const Tablica t = *z.Eksportuj();
  auto w = wczytaj(t);
  EXPECT_EQ(w->WybierzWszystkie(2, std::string("PITO"), 1, std::string("PIT28"))[0]->Pole(9), "123.00");
  EXPECT_EQ(w->WybierzWszystkie(2, std::string("PITO"), 1, std::string("PIT36L"))[0]->Pole(9), "45.00");
  EXPECT_EQ(*w->Eksportuj(), t);
}

TEST_F(ZestawZawartosc, Wersja25ZRoku2024BezProgramu) {
  auto z = PelnyZestaw();
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisTestowy>();
  z->StworzEDeklaracjeWszystkie();
  Tablica t = *z->Eksportuj();
  t[1] = Wartosc(25);
  t[2] = Wartosc("2024");
  USLUGI_ZESTAWIENIA().katalogProgramu = katalog;
  bool ok = false;
  auto w = wczytaj(t, (katalog / "a.pit").string(), &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(w->lWczytanyZStarszychLat);
  EXPECT_EQ(w->cInfoImportowania,
            "Wczytano zestawienie z wcześniejszych lat, zostały wczytane jedynie dane osobowe.");
  EXPECT_EQ(w->cRok, "2025");
  EXPECT_EQ(w->cZQUID, "ABC");
  EXPECT_EQ(w->DaneOsobowe(2, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(Lista(*w).size(), Lista(*z).size());
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PIT37"))->Pole(7), "");
  EXPECT_EQ(w->aEDeklaracje.size(), 4u);
  for (const auto& e : w->aEDeklaracje) EXPECT_EQ(static_cast<EDeklaracjaTestowa&>(*e).uzupelnioneNumery, 0);
}

TEST_F(ZestawZawartosc, Wersja26ZRoku2024ZachowujeTresc) {
  auto z = PelnyZestaw();
  Tablica t = *z->Eksportuj();
  t[2] = Wartosc("2024");
  auto w = wczytaj(t, (katalog / "a.pit").string());
  EXPECT_TRUE(w->lWczytanyZStarszychLat);
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PIT37"))->Pole(7), "1234.56");
  // The notice names what was kept: the amounts too, not only the personal data.
  EXPECT_EQ(w->cInfoImportowania,
            "Wczytano zestawienie z wcześniejszych lat: wczytano dane osobowe oraz kwoty formularzy, które należy "
            "sprawdzić, bo dotyczą innego roku podatkowego.");
  t[2] = Wartosc("");
  w = wczytaj(t);
  EXPECT_TRUE(w->lWczytanyZStarszychLat);
  EXPECT_EQ(w->cRok, "2025");
}

TEST_F(ZestawZawartosc, PrzekazanieProgramowiInnegoRoku) {
  std::vector<std::pair<fs::path, std::vector<std::string>>> uruchomione;
  int zakonczenia = 0;
  auto& u = USLUGI_ZESTAWIENIA();
  u.katalogProgramu = katalog;
  u.uruchomProgram = [&](const fs::path& p, const std::vector<std::string>& a) {
    uruchomione.emplace_back(p, a);
    return true;
  };
  u.zakonczProgram = [&] { ++zakonczenia; };
  std::ofstream(katalog / "qv2024") << "#!/bin/sh\n";

  FormularzZestawienie z;
  Tablica t = *z.Eksportuj();
  t[2] = Wartosc("2024");
  t[1] = Wartosc(27);  // handed over whatever the version
  const std::string plik = (katalog / "zestaw \"2024\".pit").string();
  bool ok = true;
  auto w = wczytaj(t, plik, &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(w->PrzekazanoDoInnegoRoku());
  ASSERT_EQ(uruchomione.size(), 1u);
  EXPECT_EQ(uruchomione[0].first, katalog / "qv2024");
  EXPECT_EQ(uruchomione[0].second, (std::vector<std::string>{katalog.string(), plik}));
  EXPECT_EQ(zakonczenia, 1);
  // The user is told before the program ends.
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Powiadomienie);

  // No hand-over for an empty path, nor for a year that is not four digits.
  for (const char* rok : {"2024", "../../../bin/sh", "2024 ", "20a4"}) {
    t[1] = Wartosc(26);
    t[2] = Wartosc(rok);
    if (std::string(rok).find('/') == std::string::npos) std::ofstream(katalog / (std::string("qv") + rok)) << "x";
    auto bez = wczytaj(t, std::string(rok) == "2024" ? "" : plik);
    EXPECT_FALSE(bez->PrzekazanoDoInnegoRoku()) << rok;
  }
  EXPECT_EQ(uruchomione.size(), 1u);

  // A program that does not start: the user is told and the set is read here.
  u.uruchomProgram = [](const fs::path&, const std::vector<std::string>&) { return false; };
  t[2] = Wartosc("2024");
  bool wczytany = false;
  auto nieudane = wczytaj(t, plik, &wczytany);
  EXPECT_TRUE(wczytany);
  EXPECT_FALSE(nieudane->PrzekazanoDoInnegoRoku());
  EXPECT_EQ(komunikaty->wpisy().back().rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
}

TEST_F(ZestawZawartosc, WersjeNowszaStarszaINieznanyFormat) {
  FormularzZestawienie wzor;
  wzor.UstawTrybEksperta(true);
  wzor.cZQUID = "LINK";
  Tablica t = *wzor.Eksportuj();

  Tablica nowsza = t;
  nowsza[1] = Wartosc(27);
  bool ok = true;
  auto w = wczytaj(nowsza, "", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(w->cInfoImportowania, "Próba wczytania zestawienia z nowszej wersji programu.");
  EXPECT_EQ(w->cZQUID, "");

  // Version 24: no link texts, the fourth value is the expert mode.
  Tablica v24 = t;
  v24.erase(v24.begin() + 3, v24.begin() + 12);
  v24[1] = Wartosc(24);
  w = wczytaj(v24, "", &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(w->lTrybEksperta());
  EXPECT_EQ(w->cZQUID, "");
  EXPECT_TRUE(w->lWczytanyZStarszychLat);
  EXPECT_EQ(w->DaneOsobowe(1, DanaOsoby::Identyfikator), "0");

  for (const Tablica& zla : {Tablica{"wersja", 26, "2025"}, Tablica{}, Tablica{26}}) {
    w = wczytaj(zla, "", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(w->cInfoImportowania, "Nieobsługiwany format.");
  }
  FormularzZestawienie z;
  EXPECT_FALSE(z.Importuj(Wartosc("Wersja"), ""));
  EXPECT_EQ(z.cInfoImportowania, "Nieobsługiwany format.");
}

TEST_F(ZestawZawartosc, KatalogDanychPodazaZaPlikiem) {
  FormularzZestawienie wzor;
  wzor.cZQUID = "X";
  wzor.cZQKatalogDanych = "/stary/katalog";
  const Tablica t = *wzor.Eksportuj();
  auto w = wczytaj(t, "/nowe//dane\\firma/2025/Yearender/X.pit");
  EXPECT_EQ(w->cZQKatalogDanych, "/nowe/dane/firma");
  w = wczytaj(t, "/nowe/dane/firma/Yearender/X.pit");
  EXPECT_EQ(w->cZQKatalogDanych, "/stary/katalog");
  w = wczytaj(t, "/nowe/x12025/Yearender/X.pit");
  EXPECT_EQ(w->cZQKatalogDanych, "/stary/katalog");
  w = wczytaj(t, "");
  EXPECT_EQ(w->cZQKatalogDanych, "/stary/katalog");
}

TEST_F(ZestawZawartosc, RekordyFormularzyIWierszeDzieci) {
  FormularzZestawienie wzor;
  wzor.lPit37[1] = true;
  wzor.nPit37PitO[1] = 1;
  wzor.StworzFormularze();
  wzor.ZnajdzFormularz(1, std::string("PITO"))->T(2, "o");
  Tablica t = *wzor.Eksportuj();
  // Before the PIT/O record: a record of a copy the composition does not call for, and a
  // triple outside PIT-37.
  auto pito = std::find(t.begin() + 152, t.end(), Wartosc("PITO")) - 1;
  Tablica obcy{1, "PITO", 7, "PIT37", "", 1, 1, "obcy", 2, 1, "obcy", 0};
  t.insert(pito, obcy.begin(), obcy.end());
  auto pit37 = std::find(t.begin() + 152, t.end(), Wartosc("PIT37")) + 3;
  Tablica poza{1, 999, "poza", 9999, 1, "poza", 1.5_d, 1, "ulamek"};
  t.insert(pit37, poza.begin(), poza.end());
  // Child rows of 13, 14 and 12 items.
  auto dzieci = std::find(t.begin(), t.end(), Wartosc("@ Dzieci"));
  Tablica w13 = FormularzZestawienie::PustyWierszDzieci().Zapisz().elementy();
  w13.pop_back();
  Tablica w12 = w13;
  w12.pop_back();
  Tablica wiersze{3, PlikZestawu::koduj(Wartosc::tablica(w13)),
                  PlikZestawu::koduj(FormularzZestawienie::PustyWierszDzieci().Zapisz()),
                  PlikZestawu::koduj(Wartosc::tablica(w12))};
  *(dzieci + 1) = wiersze[0];
  t.insert(dzieci + 2, wiersze.begin() + 1, wiersze.end());

  auto w = wczytaj(t);
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PITO"))->Pole(2), "o");
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PIT37"))->Pole(1), "");
  ASSERT_EQ(w->aDzieci.size(), 3u);
  EXPECT_EQ(w->aDzieci[0], FormularzZestawienie::PustyWierszDzieci());
  EXPECT_EQ(w->aDzieci[1], FormularzZestawienie::PustyWierszDzieci());
  EXPECT_EQ(w->aDzieci[2].Elementow(), 12u);
}

// A set written elsewhere with a vertical tab and a malformed byte in a name, a form field, a
// child and a PIT-11 entry: the set as read holds none of them, so no e-declaration built from
// it can be ill-formed. A form's entry is never read with a character dropped: it stays empty,
// and the user is told; a personal item loses the character, and the user is told too.
TEST_F(ZestawZawartosc, ZnakiSpozaXmlNieWchodzaPrzyOdczycie) {
  auto z = PelnyZestaw();
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowal\vska\xC5";
  z->ZnajdzFormularz(1, std::string("PIT37"))->T(150, "ul.\x0c Długa");
  z->aDzieci[0].imie = "A\x01la";
  z->aPit11[1][0].cOpis = "Zakład\x1f";
  z->aPit11[1][0].aDane3.elementy()[0] = Wartosc("Firma\vX");
  auto w = wczytaj(*z->Eksportuj());
  EXPECT_EQ(w->DaneOsobowe(1, DanaOsoby::Nazwisko), "Kowalska\uFFFD");
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PIT37"))->Pole(150), "");
  // The fixture's NIP is no NIP: named first, as every set's is.
  ASSERT_EQ(w->aUszkodzeniaImportu.size(), 5u) << ::testing::PrintToString(w->aUszkodzeniaImportu);
  EXPECT_NE(w->aUszkodzeniaImportu[0].find("pozycja 1 (NIP)"), std::string::npos) << w->aUszkodzeniaImportu[0];
  EXPECT_EQ(w->aUszkodzeniaImportu[1],
            "dane osobowe podatnika, pozycja 3 (nazwisko): \u201eKowal\u240bska\uFFFD\u201d zapisano ze znakami "
            "sterującymi (U+000B); usunięto je, przyjęto \u201eKowalska\uFFFD\u201d");
  EXPECT_NE(w->aUszkodzeniaImportu[2].find("pozycja 150: \u201eul.\u240c Długa\u201d zapisano ze znakami sterującymi (U+000C)"),
            std::string::npos)
      << w->aUszkodzeniaImportu[2];
  // The child's name and the PIT-11 description lose it by the same rule, and are named too.
  EXPECT_NE(w->aUszkodzeniaImportu[3].find("sekcja \u201e@ Pity-11 Podatnika\u201d, wpis 1, opis: \u201eZakład\u241f\u201d "
                                           "zapisano ze znakami sterującymi (U+001F)"),
            std::string::npos)
      << w->aUszkodzeniaImportu[3];
  EXPECT_NE(w->aUszkodzeniaImportu[4].find("dane dzieci (przycisk \u201eDzieci\u201d), dziecko 1, imię: \u201eA\u2401la\u201d zapisano ze "
                                           "znakami sterującymi (U+0001); usunięto je, przyjęto \u201eAla\u201d"),
            std::string::npos)
      << w->aUszkodzeniaImportu[4];
  EXPECT_EQ(w->aDzieci[0].imie, "Ala");
  EXPECT_EQ(w->aPit11[1][0].cOpis, "Zakład");
  EXPECT_EQ(w->aPit11[1][0].aDane3.elementy()[0], Wartosc("FirmaX"));
  // The rest of the set is read as it was.
  EXPECT_EQ(w->ZnajdzFormularz(1, std::string("PIT37"))->Pole(7), "1234.56");
  EXPECT_EQ(w->DaneOsobowe(1, DanaOsoby::Imie), "p\"ó4");
}

TEST_F(ZestawZawartosc, EDeklaracjaBezObiektuJestPomijana) {
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisTestowy>();
  FormularzZestawienie wzor;
  Tablica t = *wzor.Eksportuj();
  auto e = std::find(t.begin(), t.end(), Wartosc("E-Deklaracje")) + 1;
  t.insert(e, {Wartosc("nie e-deklaracja"), Wartosc("<e id=\"PIT37 1\" status=\"4\" upo=\"U\">x</e>")});
  auto w = wczytaj(t);
  ASSERT_EQ(w->aEDeklaracje.size(), 1u);
  EXPECT_TRUE(w->CzySaUPO());
}

TEST_F(ZestawZawartosc, ZnacznikiNieMylaSieZTrescia) {
  FormularzZestawienie z;
  z.lPit37[1] = true;
  z.StworzFormularze();
  z.ZnajdzFormularz(1, std::string("PIT37"))->T(1, "@ Dzieci");
  z.aPit11[1].push_back({"", Liczba(1), Wartosc::tablica(), Wartosc::tablica()});
  z.aPit11[1].push_back({"@ Koniec Pitów-11", Liczba(2), Wartosc::tablica(), Wartosc::tablica()});
  z.aPit11[2].push_back({"Drugi", Liczba(3), Wartosc::tablica({Wartosc(5)}), Wartosc::tablica()});
  z.UstalLiczbeDzieci(1);
  const Tablica t = *z.Eksportuj();
  auto w = wczytaj(t);
  ASSERT_EQ(w->aPit11[1].size(), 2u);
  EXPECT_EQ(w->aPit11[1][0].cOpis, "Formularz PIT-11");
  EXPECT_EQ(w->aPit11[1][1].nRodzaj, Liczba(2));
  ASSERT_EQ(w->aPit11[2].size(), 1u);
  EXPECT_EQ(w->aPit11[2][0].aDane3, Wartosc::tablica({Wartosc(5)}));
  EXPECT_EQ(w->aDzieci.size(), 1u);
  const auto osoby = FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(t));
  EXPECT_EQ(osoby.dzieci.size(), 1u);
  EXPECT_EQ(osoby.dzieci[0], FormularzZestawienie::PustyWierszDzieci());
}

TEST_F(ZestawZawartosc, ImportujDaneOsobowe) {
  auto z = PelnyZestaw();
  auto wynik = FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(*z->Eksportuj()));
  ASSERT_EQ(wynik.osoby.size(), 2u);
  EXPECT_EQ(Dana(wynik.osoby[0], DanaOsoby::Nazwisko), "p\"ó3");
  EXPECT_EQ(Dana(wynik.osoby[1], DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(wynik.dzieci.size(), 2u);
  EXPECT_EQ(wynik.dzieci[0].imie, "Ala");

  FormularzZestawienie jeden;
  jeden.UstalLiczbeDzieci(1);
  EXPECT_EQ(FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(*jeden.Eksportuj())).osoby.size(), 1u);
  Tablica nowsza = *jeden.Eksportuj();
  nowsza[1] = Wartosc(27);
  EXPECT_TRUE(FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(nowsza)).osoby.empty());

  // A list whose sections do not follow the layout: the children are found by their marker.
  Tablica inny = *jeden.Eksportuj();
  inny.erase(std::find(inny.begin(), inny.end(), Wartosc("Koniec FD")));
  EXPECT_EQ(FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(inny)).dzieci.size(), 1u);

  // The unmarked layout of the first generations, read by position.
  Tablica stary(120, Wartosc("x"));
  stary[1] = Wartosc(" 1 ");
  for (std::size_t i = 50; i <= 63; ++i) stary[i - 1] = Wartosc("v" + std::to_string(i));
  stary[98] = Wartosc("urzad");
  auto s = FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(stary));
  ASSERT_EQ(s.osoby.size(), 1u);
  const DaneOsoby& o = s.osoby[0];
  EXPECT_EQ(Dana(o, DanaOsoby::NIP), "v50");
  EXPECT_EQ(Dana(o, DanaOsoby::UrzadSkarbowy), "urzad");
  EXPECT_EQ(Dana(o, DanaOsoby::Nazwisko), "v51");
  EXPECT_EQ(Dana(o, DanaOsoby::Imie), "v52");
  EXPECT_EQ(Dana(o, DanaOsoby::DataUrodzenia), "v53");
  EXPECT_EQ(Dana(o, DanaOsoby::Wojewodztwo), "v54");
  EXPECT_EQ(Dana(o, DanaOsoby::Kraj), "v63");
  for (int item : {5, 6, 7, 9, 10, 11, 12, 13, 14, 25, 26, 30}) EXPECT_EQ(o[item - 1], "") << item;
  EXPECT_TRUE(s.dzieci.empty());
  EXPECT_THROW(FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica({Wartosc("a")})), BladWykonania);
}

TEST_F(ZestawZawartosc, WrogaListaNieRobiSzkody) {
  FormularzZestawienie wzor;
  Tablica t = *wzor.Eksportuj();
  t[75] = Wartosc(7);                                  // filing mode outside 1..3
  t[82 + 4] = Wartosc(200);                            // nPit36PitB: as many as a set holds
  t[82 + 1] = Wartosc("tak");                          // lPit36 of another kind
  t[82 + 27] = Wartosc(9);                             // nPitZGGdzie
  auto w = wczytaj(t);
  EXPECT_EQ(w->nSklada(), 1);
  EXPECT_EQ(w->nPit36PitB[1], 200);
  EXPECT_FALSE(w->lPit36[1]);
  EXPECT_EQ(w->nPitZGGdzie(1), 0);
  EXPECT_EQ(w->aFormularzDane.size(), 200u);
  // More than that is not cut to the limit (the copies past it would go with the next save):
  // the set is refused, saying why, and builds no form.
  t[82 + 4] = Wartosc(Liczba::z("1000000000000"));
  bool wczytano = true;
  w = wczytaj(t, "", &wczytano);
  EXPECT_FALSE(wczytano);
  EXPECT_NE(w->cInfoImportowania.find("liczba kopii nPit36PitB podatnika"), std::string::npos) << w->cInfoImportowania;
  EXPECT_TRUE(w->aFormularzDane.empty());

  // A child's row that is there but cannot be restored is a run-time error for the caller to
  // report (the children's summary is computed: a damaged one is named and made again).
  wzor.UstalLiczbeDzieci(1);
  Tablica uszkodzona = *wzor.Eksportuj();
  const auto wiersz = std::find(uszkodzona.begin(), uszkodzona.end(), Wartosc("@ Dzieci")) + 2;
  *wiersz = Wartosc(wiersz->tekst().substr(0, 30));
  FormularzZestawienie z;
  STAN().UstawAktywneZestawienie(&z);
  EXPECT_THROW(z.Importuj(Wartosc::tablica(uszkodzona), ""), BladWykonania);
}

}  // namespace
}  // namespace qv::test
