// The PIT-11 wizard on a set with PIT-37, end to end: the slips entered through their edit
// windows as the user fills them, the totals read back from the return's positions.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/Serializator.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "tests/forms/pit37/SrodowiskoPit37.h"
#include "wizards/KreatorPit11.h"

namespace qv {
namespace {

using Kwoty = std::map<std::string, const char*>;

class KreatorPit11Test : public test::Pit37Test {
 protected:
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return z.get(); };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.odswiezFormularz = [this] { ++odswiezenia; };
    o.oddajFocus = [] {};
    o.pokazOknoEdycji = [this](OknoEdycjiKreatora& okno) {
      if (wOknie) wOknie(okno);
    };
    return o;
  }
  // Opens the slip's window from its "Dane" cell, types the amounts and accepts.
  void wypelnij(KreatorPit11& k, int wiersz, const Kwoty& kwoty, bool zatwierdz = true) {
    ASSERT_NE(k.przegladarka(), nullptr);
    bool otwarte = false;
    wOknie = [&](OknoEdycjiKreatora& okno) {
      otwarte = true;
      for (const auto& [id, kwota] : kwoty) {
        OknoEdycjiKreatora::Element* e = okno.znajdzPole(id);
        ASSERT_NE(e, nullptr) << id;
        // No amount: the user emptied the field.
        okno.wpisano(*e, kwota ? std::optional<Liczba>(test::L(kwota)) : std::nullopt);
      }
      if (zatwierdz) okno.zatwierdz();
    };
    k.przegladarka()->itemSelected(wiersz, 4);
    EXPECT_TRUE(otwarte);
    wOknie = nullptr;
  }
  // From the count page: `n` slips, then their page.
  static void liczba(KreatorPit11& k, int n) {
    ASSERT_NE(k.liczba(), nullptr);
    k.liczba()->ustawDana(n);
    ASSERT_TRUE(k.Dalej());
  }
  std::function<void(OknoEdycjiKreatora&)> wOknie;
  int odswiezenia = 0;
};

TEST_F(KreatorPit11Test, DwaPit11JednejOsoby) {
  Zestaw(1);
  // Amounts the user typed with no slip saved: said first; with an empty list chosen they are
  // replaced, or emptied when nothing feeds them, and the last page names each change.
  Wpisz(52, "99.00");
  Wpisz(59, "1234.00");
  KreatorPit11 k(otoczenie());
  ASSERT_TRUE(k.otwarty());
  EXPECT_EQ(k.oKrok().id(), "KwotyWZeznaniuPodatnika");
  EXPECT_EQ(k.oKrok().linie(),
            (std::vector<std::string>{
                "Formularz PIT-37 zawiera kwoty podatnika, dla których nie zapisano formularzy PIT-11, PIT-40A/11A:",
                "    poz. 52: 99,00", "    poz. 59: 1 234,00",
                "Kreator wpisuje w te pozycje sumy z formularzy PIT-11, PIT-40A/11A.",
                "Czy przenieść te kwoty do pierwszego formularza na liście?"}));
  k.oKrok().Odpowiedz(false);
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "LiczbaFormularzyPodatnika");
  EXPECT_EQ(k.oKrok().linie().at(0), "Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla podatnika:");
  // The empty list chosen: no slip proposed.
  EXPECT_EQ(k.liczba()->pobierzDana(), 0);
  liczba(k, 2);
  EXPECT_EQ(k.oKrok().id(), "DaneFormularzyPodatnika");
  ASSERT_EQ(k.przegladarka()->ileWierszy(), 2);
  EXPECT_EQ(k.przegladarka()->tekst(2, 2), "Formularz PIT-11");
  EXPECT_EQ(k.przegladarka()->tekst(2, 3), "PIT-11");
  wypelnij(k, 1, {{"1.1.1", "1000.00"}, {"1.1.5", "100.00"}, {"2.1.1", "500.00"}});
  wypelnij(k, 2, {{"1.1.1", "2500.00"}, {"1.1.5", "250.00"}, {"2.1.1", "300.00"}, {"2.2.1", "70.00"}});
  ASSERT_TRUE(k.Dalej());
  // The page says what "Zakończ" will do, not that it is done: the set changes on "Zakończ"
  // only, and done is said after it.
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Po naciśnięciu przycisku „Zakończ” dane z formularzy PIT-11, PIT-40A/11A zostaną wpisane do zestawienia "
            "formularzy.");
  // The slips the set gains, and every value of the return the save moves, as its pages show
  // them: the sums written, and the income, the tax and the refund that follow them.
  EXPECT_EQ(std::vector<std::string>(k.oKrok().linie().begin() + 1, k.oKrok().linie().end()),
            (std::vector<std::string>{"Zapisany zostanie formularz PIT-11 nr 1 podatnika: Formularz PIT-11.",
                                      "Zapisany zostanie formularz PIT-11 nr 2 podatnika: Formularz PIT-11.",
                                      "Zmienią się pozycje formularza PIT-37:", "    poz. 52: 99,00 → 3 500,00",
                                      "    poz. 54: 99,00 → 3 500,00", "    poz. 56: 0 → 350",
                                      "    poz. 59: 1 234,00 → 0,00", "    poz. 60: 1 234,00 → 0,00",
                                      "    poz. 85: 1 333,00 → 3 500,00", "    poz. 87: 1 333,00 → 3 500,00",
                                      "    poz. 88: 0 → 350", "    poz. 126: 0,00 → 800,00",
                                      "    poz. 131: 1 333,00 → 2 700,00", "    poz. 133: 1 333 → 2 700",
                                      "    poz. 143: 0 → 350", "    poz. 149: 0,00 → 350,00"}));
  EXPECT_TRUE(k.moznaWstecz());
  EXPECT_EQ(Pole(52), "99.00");
  komunikaty->wyczysc();
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Pomyślnie wpisano dane do zestawienia formularzy.");
  EXPECT_EQ(Pole(52), "3500.00");
  EXPECT_EQ(Pole(56), "350.00");
  EXPECT_EQ(Pole(59), "");
  // The second lines and the costs of the slips: 0.00 from the slips' blocks.
  EXPECT_EQ(Pole(53), "0.00");
  EXPECT_EQ(Pole(67), "0.00");
  // Social contributions in the third line of the contributions; health ones nowhere.
  EXPECT_EQ(Pole(126, 3), "800.00");
  // That line of the sheet is counted in the return's contributions.
  EXPECT_TRUE((W(126) - test::L("800")).zero()) << W(126).tekst();
  EXPECT_EQ(Pole(42), "0.00");
  ASSERT_EQ(z->aPit11[1].size(), 2u);
}

// Amounts typed into PIT-37 with no slip saved, taken into slips: the run gives every one of
// them back, for the taxpayer and for the spouse's columns of a joint return, pensions by a
// PIT-40A/11A slip of their own.
TEST_F(KreatorPit11Test, PrzejeteKwotyWracajaNaSwojePozycje) {
  struct Przypadek {
    int sklada;
    int osoba;
    int przesuniecie;  // of the amounts; contributions and exempt revenue by one
  };
  for (const Przypadek& p : {Przypadek{1, 1, 0}, Przypadek{2, 2, 37}}) {
    SCOPED_TRACE(p.osoba);
    NoweZestawienie();
    Zestaw(p.sklada);
    const int d = p.osoba == 2 ? 1 : 0;
    const std::vector<std::tuple<int, int, const char*>> kwoty = {
        {52 + p.przesuniecie, 1, "64800.00"}, {53 + p.przesuniecie, 1, "3000.00"}, {56 + p.przesuniecie, 1, "2750.00"},
        {57 + p.przesuniecie, 1, "500.00"},   {59 + p.przesuniecie, 1, "30000.00"}, {61 + p.przesuniecie, 1, "2000.00"},
        {62 + p.przesuniecie, 1, "1200.00"},  {76 + p.przesuniecie, 1, "700.00"},  {80 + p.przesuniecie, 1, "70.00"},
        {126 + d, 3, "8000.00"},              {42 + d, 1, "100.00"}};
    for (const auto& [poz, sub, k] : kwoty) Wpisz(poz, k, sub);
    KreatorPit11 k(otoczenie());
    if (p.sklada == 2) {
      k.oKrok().Odpowiedz(false);  // "Małżonka"
      ASSERT_TRUE(k.Dalej());
    }
    ASSERT_EQ(k.oKrok().id(), p.osoba == 1 ? "KwotyWZeznaniuPodatnika" : "KwotyWZeznaniuMalzonka");
    EXPECT_EQ(k.oKrok().linie().size(), kwoty.size() + 3);
    ASSERT_TRUE(k.Dalej());  // the amounts taken, as proposed
    EXPECT_EQ(k.liczba()->pobierzDana(), 2);
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.przegladarka()->ileWierszy(), 2);
    EXPECT_EQ(k.przegladarka()->tekst(1, 3), "PIT-11");
    EXPECT_EQ(k.przegladarka()->tekst(2, 3), "PIT-40A/11A");
    ASSERT_TRUE(k.Dalej());
    // The slips the amounts were taken into are what the set gains; no value of the return moves.
    const std::string kto = p.osoba == 1 ? "podatnika" : "małżonka";
    EXPECT_EQ(std::vector<std::string>(k.oKrok().linie().begin() + 1, k.oKrok().linie().end()),
              (std::vector<std::string>{"Zapisany zostanie formularz PIT-11 nr 1 " + kto + ": Kwoty przeniesione z PIT-37.",
                                        "Zapisany zostanie formularz PIT-40A/11A nr 2 " + kto +
                                            ": Kwoty przeniesione z PIT-37."}));
    ASSERT_TRUE(k.Dalej());  // "Zakończ"
    for (const auto& [poz, sub, kw] : kwoty) EXPECT_EQ(Pole(poz, sub), kw) << poz;
    EXPECT_EQ(z->aPit11[p.osoba].size(), 2u);
  }
}

// Which source lands in which position of PIT-37: one slip with one amount per case.
TEST_F(KreatorPit11Test, ZrodlaIPozycjePit37) {
  struct Przypadek {
    int rodzaj;
    const char* pole;
    int pozycja;
  };
  const Przypadek przypadki[] = {
      {1, "1.2.1", 52},  {1, "1.3.5", 56},  {1, "1.1.6", 57},  {1, "1.4.1", 76},  {1, "1.6.1", 62},
      {1, "1.8.2", 63},  {1, "1.7.5", 66},  {1, "1.9.7", 75},  {1, "1.11.1", 81}, {1, "1.11.5", 80},
      {1, "1.13.1", 83}, {1, "1.14.1", 83}, {1, "1.15.2", 77}, {1, "3.2.1", 44},
      {1, "3.4.1", 48},  {2, "1.1.1", 59},  {2, "1.1.2", 61},  {2, "1.2.1", 76},  {2, "1.2.2", 80},
  };
  for (const auto& p : przypadki) {
    NoweZestawienie();
    Zestaw(1);
    KreatorPit11 k(otoczenie());
    liczba(k, 1);
    if (p.rodzaj == 2) k.przegladarka()->wybrano(1, 3, 2);
    wypelnij(k, 1, {{p.pole, "123.45"}});
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());  // "Zakończ"
    EXPECT_EQ(Pole(p.pozycja), "123.45") << p.pole << " -> " << p.pozycja;
  }
}

// An emptied field still holds a number, so "Praca do 26 roku" merges into "Praca" rather than
// falling through to "Inne źródła".
TEST_F(KreatorPit11Test, PoleOproznioneWciazLaczySieZeZrodlem) {
  Zestaw(1);
  KreatorPit11 k(otoczenie());
  liczba(k, 1);
  wypelnij(k, 1, {{"1.1.1", nullptr}, {"1.2.1", "1000.00"}});
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(Pole(52), "1000.00");
  EXPECT_EQ(Pole(76), "0.00");
  // The slip keeps 0.00 in the emptied cell, not "no value".
  const Wartosc* c = Komorka(z->aPit11[1].at(0).aDane3, 1, 1, 1);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->jestLiczba());
  EXPECT_TRUE(c->liczba().zero());
}

// The program's own refresh hook with the form's data active and no form window: the data are
// recomputed all the same (the revenue total follows a line written without a recompute).
TEST_F(KreatorPit11Test, OdswiezenieBezOknaFormularzaPrzeliczaDane) {
  Zestaw(1);
  STAN().UstawAktywnyFormularzDane(&Pit37());
  ASSERT_FALSE(STAN().JestFormularz());
  auto ser = std::make_shared<Serializator>(OtoczenieSerializatora{});
  OtoczenieKreatorow o = otoczenie();
  o.odswiezFormularz = OtoczenieKreatorowProgramu(ser, nullptr).odswiezFormularz;
  KreatorPit11 k(o);
  Pit37().TSub(52, 1, std::string("1000.00"));
  EXPECT_TRUE(W(85).zero());
  k.OdswiezFormularz();
  EXPECT_EQ(W(85), test::L("1000"));
  EXPECT_EQ(Pole(54), "1000.00");
  STAN().UstawAktywnyFormularzDane(nullptr);
}

// A slip's amount is read whole as a paste into a form's amount field reads it (digit groups
// divided by spaces of any kind): a text that is no amount, or one the return's amount field
// refuses (a minus, more whole digits than it takes), is refused and the field keeps its value.
TEST_F(KreatorPit11Test, KwotaSlipuJakPoleFormularza) {
  struct Przypadek {
    const char* tekst;
    std::optional<const char*> kwota;  // none: refused; "": no amount
  };
  const Przypadek przypadki[] = {
      {"1 000,50", "1000.50"},
      {"12\u00A0345,67", "12345.67"},
      {"12\u202F345", "12345.00"},
      {"12\u2007345\t", "12345.00"},
      {"12 34", std::nullopt},
      {"12 345 zł", std::nullopt},
      {" 12.345 ", "12.35"},
      {"", ""},
      {"99999999999999.99", "99999999999999.99"},
      {"-99999999999999.99", std::nullopt},
      {"-12 345", std::nullopt},
      {"100000000000000", std::nullopt},
      {"123456789012345678901", std::nullopt},
      {"12a", std::nullopt},
      {"1e5", std::nullopt},
  };
  Zestaw(1);
  KreatorPit11 k(otoczenie());
  liczba(k, 1);
  bool sprawdzone = false;
  wOknie = [&](OknoEdycjiKreatora& okno) {
    OknoEdycjiKreatora::Element* e = okno.znajdzPole("1.1.1");
    ASSERT_NE(e, nullptr);
    for (const auto& p : przypadki) {
      okno.wpisano(*e, test::L("7.00"));
      EXPECT_EQ(okno.wpisanoTekst(*e, p.tekst), p.kwota.has_value()) << p.tekst;
      const std::string oczekiwana = !p.kwota ? "7.00" : *p.kwota;
      EXPECT_EQ(e->kwota ? e->kwota->tekst(2) : std::string(), oczekiwana) << p.tekst;
    }
    ASSERT_FALSE(okno.wpisanoTekst(*e, "123456789012345678901"));
    okno.zatwierdz();
    sprawdzone = true;
  };
  k.przegladarka()->itemSelected(1, 4);
  ASSERT_TRUE(sprawdzone);
  wOknie = nullptr;
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  // The refused amount never reached the return.
  EXPECT_EQ(Pole(52), "7.00");
}

TEST_F(KreatorPit11Test, WspolniePodatnikIMalzonek) {
  Zestaw(2);
  KreatorPit11 k(otoczenie());
  // Both persons' slips go to the one joint return, each into their own columns.
  EXPECT_EQ(k.aDlaKogo(), (std::vector<int>{1, 1}));
  EXPECT_EQ(k.oKrok().id(), "DlaKogo");
  k.oKrok().Odpowiedz(false);
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().id(), "LiczbaFormularzyMalzonka");
  liczba(k, 2);
  wypelnij(k, 1, {{"1.1.1", "1000.00"}, {"1.1.5", "100.00"}, {"2.1.1", "200.00"}, {"3.1.1", "10.00"}});
  wypelnij(k, 2, {{"1.1.1", "2500.00"}, {"1.1.5", "250.00"}});
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  EXPECT_EQ(Pole(89), "3500.00");
  EXPECT_EQ(Pole(93), "350.00");
  EXPECT_EQ(Pole(127, 3), "200.00");
  EXPECT_EQ(Pole(43), "10.00");
  EXPECT_EQ(Pole(52), "");
  EXPECT_EQ(Pole(56), "");
  EXPECT_EQ(z->aPit11[2].size(), 2u);
  EXPECT_TRUE(z->aPit11[1].empty());
}

TEST_F(KreatorPit11Test, OsobnoMalzonekDoWlasnegoZeznania) {
  Zestaw(3);
  KreatorPit11 k(otoczenie());
  EXPECT_EQ(k.aDlaKogo(), (std::vector<int>{1, 2}));
  k.oKrok().Odpowiedz(false);
  ASSERT_TRUE(k.Dalej());
  liczba(k, 1);
  wypelnij(k, 1, {{"1.1.1", "4000.00"}});
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  EXPECT_EQ(Pole(52, 1, 2), "4000.00");
  EXPECT_EQ(Pole(52, 1, 1), "");
}

TEST_F(KreatorPit11Test, PrzelaczenieNaPit40ANieLiczyDwaRazy) {
  Zestaw(1);
  {
    KreatorPit11 k(otoczenie());
    liczba(k, 1);
    wypelnij(k, 1, {{"1.1.1", "30000.00"}, {"1.1.5", "2000.00"}});
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());  // "Zakończ"
  }
  ASSERT_EQ(Pole(52), "30000.00");
  // The same slip turned out to be a PIT-40A/11A: its old amounts leave 52 and 56.
  KreatorPit11 k(otoczenie());
  liczba(k, 1);
  ASSERT_EQ(k.przegladarka()->ileWierszy(), 1);
  k.przegladarka()->wybrano(1, 3, 2);
  EXPECT_EQ(k.przegladarka()->tekst(1, 3), "PIT-40A/11A");
  wypelnij(k, 1, {{"1.1.1", "30000.00"}, {"1.1.2", "2000.00"}});
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  EXPECT_EQ(Pole(52), "");
  EXPECT_EQ(Pole(56), "");
  EXPECT_EQ(Pole(59), "30000.00");
  EXPECT_EQ(Pole(61), "2000.00");
  // The PIT-11 amounts stay with the slip, unused while it is a PIT-40A/11A.
  EXPECT_FALSE(z->aPit11[1].at(0).aDane3.elementy().empty());
}

TEST_F(KreatorPit11Test, PorzuconyKreatorNieZmieniaZestawu) {
  Zestaw(1);
  {
    KreatorPit11 k(otoczenie());
    liczba(k, 1);
    wypelnij(k, 1, {{"1.1.1", "1000.00"}});
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());  // "Zakończ"
  }
  const std::vector<WpisPit11> przed = z->aPit11[1];
  const Wartosc daneZestawu = z->aPit11[1].at(0).aDane3;
  KreatorPit11 k(otoczenie());
  liczba(k, 3);
  wypelnij(k, 1, {{"1.1.1", "7777.00"}});
  k.przegladarka()->wpisano(1, 2, "zmieniony opis");
  k.destroy();  // the window closed before the end
  EXPECT_EQ(z->aPit11[1].size(), 1u);
  EXPECT_EQ(z->aPit11[1].at(0).cOpis, "Formularz PIT-11");
  EXPECT_EQ(Komorka(daneZestawu, 1, 1, 1)->liczba(), test::L("1000.00"));
  EXPECT_TRUE(z->aPit11[1] == przed);
  EXPECT_EQ(Pole(52), "1000.00");
}

TEST_F(KreatorPit11Test, UsunietyFormularzZnikaZSum) {
  Zestaw(1);
  {
    KreatorPit11 k(otoczenie());
    liczba(k, 2);
    wypelnij(k, 1, {{"1.1.1", "1000.00"}});
    wypelnij(k, 2, {{"1.1.1", "2500.00"}});
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());  // "Zakończ"
  }
  ASSERT_EQ(Pole(52), "3500.00");
  KreatorPit11 k(otoczenie());
  EXPECT_EQ(k.liczba()->pobierzDana(), 2);
  ASSERT_TRUE(k.Dalej());
  k.przegladarka()->usunWiersz(1);
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());  // "Zakończ"
  ASSERT_EQ(z->aPit11[1].size(), 1u);
  EXPECT_EQ(Pole(52), "2500.00");
  // Down to no slip at all: the positions are emptied.
  KreatorPit11 k2(otoczenie());
  liczba(k2, 0);
  ASSERT_TRUE(k2.Dalej());
  ASSERT_TRUE(k2.Dalej());  // "Zakończ"
  EXPECT_TRUE(z->aPit11[1].empty());
  EXPECT_EQ(Pole(52), "");
  EXPECT_EQ(Pole(126, 3), "0.00");
}

TEST_F(KreatorPit11Test, OknoPit11LiczyDochodINieZapisujeBezZatwierdzenia) {
  Zestaw(1);
  KreatorPit11 k(otoczenie());
  liczba(k, 1);
  bool sprawdzone = false;
  wOknie = [&](OknoEdycjiKreatora& o) {
    EXPECT_EQ(o.tytul(), "Formularz PIT-11");
    // Source 1 with both lines; source 9 has no first-line costs; source 4 no costs at all.
    o.wpisano(*o.znajdzPole("1.1.1"), test::L("1000.00"));
    o.wpisano(*o.znajdzPole("1.1.2"), test::L("250.00"));
    o.wpisano(*o.znajdzPole("1.1.6"), test::L("100.00"));
    o.wpisano(*o.znajdzPole("1.1.7"), test::L("50.00"));
    EXPECT_EQ(o.znajdzPole("1.1.3")->kwota, test::L("800.00"));
    EXPECT_FALSE(o.znajdzPole("1.1.3")->aktywne);
    EXPECT_EQ(o.znajdzPole("1.9.2"), nullptr);
    EXPECT_EQ(o.znajdzPole("1.4.2"), nullptr);
    o.wpisano(*o.znajdzPole("1.4.1"), test::L("60.00"));
    EXPECT_EQ(o.znajdzPole("1.4.3")->kwota, test::L("60.00"));
    // Contributions hold no value until stored.
    EXPECT_FALSE(o.znajdzPole("2.1.1")->kwota.has_value());
    sprawdzone = true;
  };
  k.przegladarka()->itemSelected(1, 4);
  ASSERT_TRUE(sprawdzone);
  // Closed without accepting: the slip has its blocks, all still 0.00.
  const Wartosc& dane = k.przegladarka()->wiersze().at(0).aDane3;
  ASSERT_EQ(dane.elementy().size(), 3u);
  EXPECT_EQ(Komorka(dane, 1, 1, 1)->liczba(), test::L("0.00"));
  EXPECT_TRUE(Komorka(dane, 2, 1, 1)->brak());
  // Other columns open nothing.
  wOknie = [](OknoEdycjiKreatora&) { ADD_FAILURE(); };
  k.przegladarka()->itemSelected(1, 2);
}

TEST_F(KreatorPit11Test, BezPit36IPit37) {
  z->lPit38[1] = true;
  KreatorPit11 k(otoczenie());
  EXPECT_EQ(k.oKrok().id(), "NieMaJak");
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Nie jest potrzebne wypełnianie PIT-11, PIT-40A/11A dla bieżącego zestawienia formularzy.");
  // The wizard's first page: there is nothing to go back to.
  EXPECT_FALSE(k.moznaWstecz());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
}

}  // namespace
}  // namespace qv
