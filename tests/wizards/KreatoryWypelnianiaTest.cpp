// The tax-office and public-benefit organisation wizards on a set with PIT-37, driven as the
// window drives them: keys typed into the dictionary browser, switches, Next.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"
#include "tests/forms/pit37/SrodowiskoPit37.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "wizards/KreatorOPP.h"
#include "wizards/KreatorUS.h"

namespace qv {
namespace {

class Kreatory : public test::Pit37Test {
 protected:
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return z.get(); };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.odswiezFormularz = [this] { ++odswiezenia; };
    o.oddajFocus = [this] { ++focusy; };
    return o;
  }
  static void wpisz(QVProstaPrzegladarka* p, std::u32string_view t) {
    ASSERT_NE(p, nullptr);
    for (char32_t c : t) p->keyboard(c);
  }
  std::string urzad(int osoba) { return z->DaneOsobowe(osoba, DanaOsoby::UrzadSkarbowy); }
  int odswiezenia = 0, focusy = 0;
};

TEST_F(Kreatory, UrzadJednejOsoby) {
  Zestaw(1);
  ZbudujStrony();
  KreatorUS k(otoczenie());
  ASSERT_TRUE(k.otwarty());
  EXPECT_EQ(k.oKrok().id(), "WyborUS");
  EXPECT_EQ(k.oKrok().linie(), std::vector<std::string>{"Proszę wskazać Urząd Skarbowy"});
  EXPECT_EQ(k.dlaPodatnika(), nullptr);
  wpisz(k.przegladarka(), U"bolesław");
  // The description shows the field as stored, with the blanks that pad it.
  EXPECT_TRUE(k.opis()->tekst.starts_with("URZĄD SKARBOWY W BOLESŁAWCU ")) << k.opis()->tekst;
  ASSERT_TRUE(k.Dalej());
  // Nothing written before "Zakończ"; the last page names what it writes.
  EXPECT_TRUE(k.oKrok().koniec());
  EXPECT_EQ(urzad(1), "");
  EXPECT_EQ(k.oKrok().linie().at(2), "    Urząd Skarbowy: (puste) → URZĄD SKARBOWY W BOLESŁAWCU");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(urzad(1), "URZĄD SKARBOWY W BOLESŁAWCU");  // trimmed
  EXPECT_EQ(urzad(2), "");
  EXPECT_TRUE(k.zamkniety());
  EXPECT_EQ(odswiezenia, 1);
  EXPECT_GE(focusy, 1);
}

TEST_F(Kreatory, UrzadBezRuszaniaListyIDwukliku) {
  Zestaw(2);
  {
    KreatorUS k(otoczenie());
    // Next at once takes the row the list starts on; a joint return writes both persons.
    const std::string pierwszy(Obetnij(k.przegladarka()->pole("WARTOSC")));
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(urzad(1), pierwszy);
    EXPECT_EQ(urzad(2), pierwszy);
  }
  KreatorUS k(otoczenie());
  wpisz(k.przegladarka(), U"mokotów");
  k.przegladarka()->wybierz();  // Enter or a double click
  EXPECT_EQ(k.oKrok().id(), "Koniec");
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  EXPECT_EQ(urzad(2), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
}

TEST_F(Kreatory, UrzadMalzonkowOsobno) {
  Zestaw(3);
  {
    KreatorUS k(otoczenie());
    ASSERT_NE(k.dlaMalzonka(), nullptr);
    EXPECT_TRUE(k.dlaPodatnika()->wlaczone);
    k.dlaPodatnika()->kliknieto();
    wpisz(k.przegladarka(), U"gdańsk");
    const std::string wybrany(Obetnij(k.przegladarka()->pole("WARTOSC")));
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(k.oKrok().linie().at(1), "Zmieni się:");
    EXPECT_EQ(k.oKrok().linie().at(2), "    Urząd Skarbowy małżonka: (puste) → " + wybrany);
    EXPECT_EQ(k.oKrok().linie().size(), 3u);
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(urzad(1), "");
    EXPECT_EQ(urzad(2), wybrany);
  }
  KreatorUS k(otoczenie());
  k.dlaPodatnika()->kliknieto();
  k.dlaMalzonka()->kliknieto();
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "BrakDlaKogo");
  EXPECT_EQ(k.oKrok().linie().at(0), "Niestety, ale nie wskazano dla kogo ma być wpisany Urząd Skarbowy.");
  EXPECT_EQ(urzad(1), "");
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
}

// A set with its office: the list opens on it, Next keeps it (the last page says nothing
// changes), and a change, for spouses filing apart, is named for the person it concerns.
TEST_F(Kreatory, UrzadZestawuZachowanyAZmianaNazwana) {
  Zestaw(3);
  const std::string krakow = "URZĄD SKARBOWY KRAKÓW-KROWODRZA";
  z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = krakow;
  z->DaneOsobowe(2, DanaOsoby::UrzadSkarbowy) = krakow;
  {
    KreatorUS k(otoczenie());
    EXPECT_EQ(Obetnij(k.przegladarka()->pole("WARTOSC")), krakow);
    EXPECT_NE(k.przegladarka()->biezacy(), 0);
    EXPECT_EQ(Obetnij(k.opis()->tekst), krakow);
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(k.oKrok().linie().back(), "Urząd Skarbowy w zestawieniu formularzy nie zmieni się.");
    // Back: the list is still on it.
    ASSERT_TRUE(k.Wstecz());
    EXPECT_EQ(Obetnij(k.przegladarka()->pole("WARTOSC")), krakow);
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
    EXPECT_TRUE(k.zamkniety());
    EXPECT_EQ(urzad(1), krakow);
    EXPECT_EQ(urzad(2), krakow);
  }
  KreatorUS k(otoczenie());
  wpisz(k.przegladarka(), U"bolesław");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie(),
            (std::vector<std::string>{
                "Po naciśnięciu przycisku „Zakończ” dane o Urzędzie Skarbowym zostaną wpisane do zestawienia formularzy.",
                "Zmieni się:", "    Urząd Skarbowy podatnika: " + krakow + " → URZĄD SKARBOWY W BOLESŁAWCU",
                "    Urząd Skarbowy małżonka: " + krakow + " → URZĄD SKARBOWY W BOLESŁAWCU"}));
  k.destroy();  // "Anuluj" on the last page
  EXPECT_EQ(urzad(1), krakow);
}

TEST_F(Kreatory, UrzadNieznalezionyNieDajeDalej) {
  Zestaw(1);
  z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "URZĄD SKARBOWY W BOLESŁAWCU";
  KreatorUS k(otoczenie());
  wpisz(k.przegladarka(), U"atlantyda");
  EXPECT_FALSE(k.moznaDalej());
  EXPECT_FALSE(k.Dalej());
  k.przegladarka()->wybierz();
  EXPECT_FALSE(k.zamkniety());
  k.destroy();  // the window closed
  EXPECT_EQ(urzad(1), "URZĄD SKARBOWY W BOLESŁAWCU");
}

TEST_F(Kreatory, UrzedySlownikZlyLubPusty) {
  Zestaw(1);
  TymczasowyKatalog katalog;
  DaneHosta().katalogiSlownikow.insert(DaneHosta().katalogiSlownikow.begin(), katalog.sciezka);
  komunikaty->wyczysc();
  // A table without the field the wizard reads, then an empty one.
  ASSERT_TRUE(TabelaDBF::utworz(katalog.sciezka / "kodus.dbf", {{"NAZWA", TypPolaDBF::Tekst, 40, 0}}));
  {
    KreatorUS k(otoczenie());
    EXPECT_EQ(k.oKrok().id(), "BrakUS");
    ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    EXPECT_NE(komunikaty->wpisy()[0].tekst.find("KODUS"), std::string::npos);
  }
  std::filesystem::remove(katalog.sciezka / "kodus.dbf");
  ASSERT_TRUE(TabelaDBF::utworz(katalog.sciezka / "kodus.dbf", {{"WARTOSC", TypPolaDBF::Tekst, 40, 0}}));
  KreatorUS k(otoczenie());
  EXPECT_EQ(k.oKrok().id(), "BrakUS");
  EXPECT_EQ(k.oKrok().linie().at(0), "Niestety, ale nie odnaleziono informacji o Urzędach Skarbowych.");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(urzad(1), "");
  DaneHosta().katalogiSlownikow.erase(DaneHosta().katalogiSlownikow.begin());
}

TEST_F(Kreatory, BezZestawuNieOtwiera) {
  OtoczenieKreatorow o = otoczenie();
  o.aktywneZestawienie = [] { return nullptr; };
  EXPECT_FALSE(KreatorUS(o).otwarty());
  EXPECT_FALSE(KreatorOPP(o).otwarty());
}

TEST_F(Kreatory, OppDoJedynegoPit37) {
  Zestaw(1);
  Wpisz(52, "85000.00");
  Wpisz(53, "3000.00");
  KreatorOPP k(otoczenie());
  ASSERT_TRUE(k.otwarty());
  // One return: no choice of forms.
  EXPECT_EQ(k.oKrok().id(), "WyborOPP");
  wpisz(k.przegladarka(), U"0000000002");
  ASSERT_EQ(k.przegladarka()->widoczne().size(), 1u);
  k.celSzczegolowy()->wpisano("  schronisko  ");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Po naciśnięciu przycisku „Zakończ” dane o Organizacji Pożytku Publicznego zostaną wpisane do formularza "
            "podatkowego.");
  // Back: the organisation and the purpose as the user left them.
  ASSERT_TRUE(k.Wstecz());
  EXPECT_EQ(k.oKrok().id(), "WyborOPP");
  EXPECT_EQ(k.przegladarka()->pole("NR_KRS"), "0000000002");
  EXPECT_EQ(k.celSzczegolowy()->pobierzDana(), "  schronisko  ");
  ASSERT_TRUE(k.Dalej());
  // Nothing is written before "Zakończ", and done is said only after it.
  EXPECT_EQ(Pole(151), "");
  komunikaty->wyczysc();
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst,
            "Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego.");
  EXPECT_EQ(Pole(151), "0000000002");
  EXPECT_EQ(Pole(153), "schronisko");
  // The calculation sets the largest amount allowed: 1.5 % of the tax, rounded down.
  ASSERT_FALSE(W(141).zero());
  EXPECT_EQ(W(152), ZAOKRAGLIJWDOL(W(141) * Liczba::z("1.5") / Liczba(100), 1));
}

// A return with its organisation, purpose and an amount the user asked for: the page starts
// from them, "Zakończ" with nothing touched changes nothing, and the last page names what
// another organisation replaces.
TEST_F(Kreatory, OppZFormularzaNicNieZmieniaAZmianaNazwana) {
  Zestaw(1);
  Wpisz(52, "85000.00");
  Wpisz(151, "0000000004");
  Wpisz(153, "schronisko");
  Wpisz(152, "50.00", 2);
  ASSERT_EQ(W(152), test::L("50.00"));
  {
    KreatorOPP k(otoczenie());
    EXPECT_EQ(k.przegladarka()->pole("NR_KRS"), "0000000004");
    EXPECT_EQ(k.celSzczegolowy()->pobierzDana(), "schronisko");
    ASSERT_TRUE(k.Dalej());
    EXPECT_EQ(k.oKrok().linie().at(1), "Żadna pozycja formularza podatkowego nie zmieni wartości.");
    ASSERT_TRUE(k.Dalej());
    EXPECT_TRUE(k.zamkniety());
    EXPECT_EQ(Pole(151), "0000000004");
    EXPECT_EQ(Pole(153), "schronisko");
    EXPECT_EQ(W(152), test::L("50.00"));
  }
  KreatorOPP k(otoczenie());
  k.przegladarka()->idzDo(0);
  ASSERT_EQ(k.przegladarka()->pole("NR_KRS"), "0000000001");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie(),
            (std::vector<std::string>{"Po naciśnięciu przycisku „Zakończ” dane o Organizacji Pożytku Publicznego "
                                      "zostaną wpisane do formularza podatkowego.",
                                      "Zmienią się pozycje:", "    poz. 151: 0000000004 → 0000000001",
                                      "    poz. 153: schronisko → (puste)"}));
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(Pole(151), "0000000001");
  EXPECT_EQ(Pole(153), "");
  // The amount asked for stays with the new organisation.
  EXPECT_EQ(W(152), test::L("50.00"));
}

// "Anuluj" on the last page: the wizard closes and the return keeps what it held.
TEST_F(Kreatory, OppAnulujNaOstatniejStronieNicNieZmienia) {
  Zestaw(1);
  Wpisz(151, "0000000009");
  KreatorOPP k(otoczenie());
  k.przegladarka()->idzDo(1);
  k.celSzczegolowy()->wpisano("schronisko");
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.oKrok().koniec());
  k.destroy();
  EXPECT_EQ(Pole(151), "0000000009");
  EXPECT_EQ(Pole(153), "");
}

TEST_F(Kreatory, OppCelNieIdzieZInnaOrganizacja) {
  Zestaw(1);
  KreatorOPP k(otoczenie());
  k.przegladarka()->idzDo(0);
  k.celSzczegolowy()->wpisano("cel pierwszej");
  k.przegladarka()->idzDo(1);
  EXPECT_EQ(k.celSzczegolowy()->pobierzDana(), "");
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(Pole(151), "0000000002");
  EXPECT_EQ(Pole(153), "");
}

TEST_F(Kreatory, OppBezWierszaNicNieWpisuje) {
  Zestaw(1);
  KreatorOPP k(otoczenie());
  wpisz(k.przegladarka(), U"nie ma takiej");
  EXPECT_FALSE(k.Dalej());
  k.destroy();
  EXPECT_EQ(Pole(151), "");
}

TEST_F(Kreatory, OppWTrybieEksperta) {
  Zestaw(1);
  Wpisz(52, "85000.00");
  z->UstawTrybEksperta(true);
  KreatorOPP k(otoczenie());
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie().at(1), "W trybie eksperta proszę wpisać kwotę przekazywaną na rzecz organizacji.");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(Pole(151), "0000000001");
  // No stand-in amount is ever written.
  EXPECT_LT(W(152), Liczba(999999999));
  EXPECT_EQ(Pole(152).find("999999999"), std::string::npos);
}

TEST_F(Kreatory, OppListaFormularzyWspolnie) {
  Zestaw(2);
  z->lPit36L[2] = true;  // a return whose form is not built: named, and its write fails
  KreatorOPP k(otoczenie());
  EXPECT_EQ(k.oKrok().id(), "WyborFormularza");
  ASSERT_NE(k.listaFormularzy(), nullptr);
  EXPECT_EQ(k.listaFormularzy()->pozycje(), (std::vector<std::string>{"Do wszystkich formularzy",
                                                                      "Formularz PIT-36L małżonka", "Formularz PIT-37"}));
  ASSERT_TRUE(k.Dalej());
  k.przegladarka()->idzDo(2);
  ASSERT_TRUE(k.Dalej());
  // One return could not be written; the other still was.
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Nie udało się wprowadzić danych o Organizacji Pożytku Publicznego do formularza podatkowego.");
  EXPECT_TRUE(k.moznaWstecz());
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(Pole(151), "0000000003");
}

TEST_F(Kreatory, OppBezFormularzy) {
  KreatorOPP k(otoczenie());
  EXPECT_EQ(k.oKrok().id(), "BrakFormularzy");
  EXPECT_EQ(k.oKrok().linie(), std::vector<std::string>{"Niestety, ale nie ma w obecnym zestawieniu formularzy, do "
                                                        "których można by dodać informację o Organizacjach Pożytku "
                                                        "Publicznego."});
}

}  // namespace
}  // namespace qv
