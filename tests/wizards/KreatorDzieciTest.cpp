// The children wizard on a set with PIT-37 and the real PIT/O: the choice of the return, the
// children entered in the grid and their relief window, the last page that says what will be
// written, then (after "Zakończ") the set's children list and the child rows of the PIT/O
// copies read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "forms/engine/dane/StanSilnika.h"
#include "tests/forms/pito/SrodowiskoPitO.h"
#include "wizards/KreatorDzieci.h"

namespace qv {
namespace {

class KreatorDzieciTest : public test::PitOTest {
 protected:
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return z.get(); };
    o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
    o.odswiezFormularz = [this] { ++odswiezenia; };
    o.oddajFocus = [] {};
    o.stworzMenu = [this] { ++menu; };
    o.pokazOknoEdycji = [this](OknoEdycjiKreatora& okno) {
      if (wOknie) wOknie(okno);
    };
    return o;
  }
  // From the count page to the grid with `n` rows.
  static void liczba(KreatorDzieci& k, int n) {
    ASSERT_EQ(k.oKrok().id(), "LiczbaDzieci");
    k.liczba()->ustawDana(n);
    ASSERT_TRUE(k.Dalej());
  }
  static void dziecko(KreatorDzieci& k, int w, const char* imie, const char* nazwisko, const char* pesel) {
    PrzegladarkaDzieci& g = *k.przegladarka();
    g.wpisano(w, 2, imie);
    g.wpisano(w, 3, nazwisko);
    g.wpisano(w, 4, pesel);
  }
  std::vector<FormularzDane*> kopie(const std::string& kod = "PIT37", int kto = 1) {
    return z->WybierzWszystkie(kto, std::string("PITO"), std::nullopt, kod);
  }
  std::function<void(OknoEdycjiKreatora&)> wOknie;
  int odswiezenia = 0, menu = 0;
};

TEST_F(KreatorDzieciTest, DwojeDzieciNaNowymPitO) {
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  KreatorDzieci k(otoczenie());
  ASSERT_TRUE(k.otwarty());
  EXPECT_EQ(k.oKrok().linie().at(0), "Proszę podać liczbę dzieci:");
  EXPECT_EQ(k.liczba()->pobierzDana(), 0);
  liczba(k, 2);
  ASSERT_NE(k.przegladarka(), nullptr);
  EXPECT_EQ(k.przegladarka()->tekst(1, 5), "DD.MM.RRRR");
  dziecko(k, 1, "Ala", "Nowak", "19250512345");
  // The birth date follows the PESEL.
  EXPECT_EQ(k.przegladarka()->tekst(1, 5), "05.05.2019");
  dziecko(k, 2, " Ola ", "Nowak", "");
  k.przegladarka()->wpisanoDate(2, 5, Data::utworz(2021, 3, 5));
  k.przegladarka()->zaznaczono(2, 6, true);
  ASSERT_TRUE(k.Dalej());
  // The page names the return in the program's words, and then each value "Zakończ" writes:
  // the PIT/O it attaches, with the children on it.
  const std::vector<std::string>& linie = k.oKrok().linie();
  ASSERT_GE(linie.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(linie.begin(), linie.begin() + 3),
            (std::vector<std::string>{
                "Po naciśnięciu przycisku „Zakończ” do zestawienia zostaną wpisane dane dzieci (liczba dzieci: 2).",
                "Dzieci zostaną wpisane do załącznika PIT/O formularza: PIT-37.", ""}));
  for (const char* l : {"Dołączony zostanie formularz PIT/O nr 1 (do PIT-37):", "    poz. 70 (pole 1): 19250512345",
                        "    poz. 71 (pole 2): Ola", "    poz. 71 (pole 4): 05032021"})
    EXPECT_NE(std::find(linie.begin(), linie.end(), l), linie.end()) << l << ::testing::PrintToString(linie);
  EXPECT_TRUE(k.moznaWstecz());
  // Nothing is written before "Zakończ".
  EXPECT_TRUE(z->aDzieci.empty());
  EXPECT_TRUE(kopie().empty());
  komunikaty->wyczysc();
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  // Done is said, as every wizard says it, once the window has gone.
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Pomyślnie wpisano dane dzieci do zestawienia.");
  // One copy attached to PIT-37, shown in the forms tree.
  ASSERT_EQ(kopie().size(), 1u);
  EXPECT_EQ(menu, 1);
  ASSERT_EQ(z->aDzieci.size(), 2u);
  EXPECT_EQ(z->aDzieci[0].dataUrodzenia, "05052019");
  EXPECT_EQ(z->aDzieci[1].imie, "Ola");
  EXPECT_EQ(z->aDzieci[1].dataUrodzenia, "05032021");
  EXPECT_TRUE(z->aDzieci[1].orzeczenie);
  FormularzDane& p = PitO();
  EXPECT_EQ(p.Pole(70, 1), "19250512345");
  EXPECT_EQ(p.Pole(70, 2), "Ala");
  EXPECT_EQ(p.Pole(71, 4), "05032021");
  EXPECT_EQ(p.Pole(71, 5), "12");
  EXPECT_EQ(p.Pole(72, 2), "");
  EXPECT_EQ(p.Pole(48), " 2");
}

// One child: the last page recalls the income limits and, where the set's income is above its
// limit, names the income and the limit; the set then gives the child relief 0. A child with a
// disability certificate has no limit.
TEST_F(KreatorDzieciTest, JednoDzieckoUwagaODochodach) {
  // Each sentence whole on its line.
  const std::vector<std::string> ponad{
      "Twój dochód pomniejszony o składki na ubezpieczenia społeczne wynosi 168 773,50 zł i przekracza 56 000 zł, "
      "więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł."};
  const struct {
    const char* dochod;
    bool orzeczenie;
    bool uwaga;
    const char* ulga;
  } przypadki[] = {
      {"56000.00", false, false, "1112.04"},
      {"168773.50", false, true, "0.00"},
      {"168773.50", true, false, "1112.04"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.dochod) + (p.orzeczenie ? " z orzeczeniem" : ""));
    NoweZestawienie();
    Zloz("PIT37", 1, 1);
    Zbuduj(1);
    DochodPit37(p.dochod);
    z->ObliczWszystko();
    KreatorDzieci k(otoczenie());
    liczba(k, 1);
    dziecko(k, 1, "Ala", "Nowak", "19250512345");
    k.przegladarka()->zaznaczono(1, 6, p.orzeczenie);
    ASSERT_TRUE(k.Dalej());
    const auto& l = k.oKrok().linie();
    // The notes, then the values "Zakończ" changes.
    const std::size_t uwagi = p.uwaga ? 10u : 8u;
    ASSERT_GT(l.size(), uwagi);
    EXPECT_EQ(l[uwagi], "");
    const bool ulga = std::string(p.ulga) != "0.00";
    EXPECT_EQ(std::find(l.begin(), l.end(), "    poz. 50: 0,00 → 1 112,04") != l.end(), ulga) << ::testing::PrintToString(l);
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za 2025 r. przysługuje, "
                    "jeżeli roczne dochody uzyskane w 2025 r., pomniejszone o kwoty składek ZUS, nie przekraczają:");
    EXPECT_EQ(l[4], "   112 000 zł w przypadku podatnika pozostającego przez cały rok podatkowy w związku małżeńskim "
                    "(łączne dochody podatnika i jego małżonka),");
    EXPECT_EQ(l[6], "   56 000 zł w przypadku podatnika niepozostającego w związku małżeńskim, w tym również przez część roku");
    EXPECT_EQ(l[7], "Prosimy o weryfikację, czy powyższe warunki zostały spełnione.");
    if (p.uwaga) {
      EXPECT_EQ(std::vector<std::string>(l.begin() + 9, l.begin() + 10), ponad);
    }
    ASSERT_TRUE(k.Dalej());
    // The copy that was there is used; none is added.
    EXPECT_EQ(kopie().size(), 1u);
    EXPECT_EQ(menu, 0);
    EXPECT_EQ(PitO().W(50), test::L(p.ulga));
  }
}

TEST_F(KreatorDzieciTest, DziewiecioroDzieciNaDwochKopiach) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  KreatorDzieci k(otoczenie());
  liczba(k, 9);
  for (int i = 1; i <= 9; ++i) dziecko(k, i, ("Dziecko" + std::to_string(i)).c_str(), "Nowak", "");
  ASSERT_TRUE(k.Dalej());
  // Without a PESEL or a birth date the children are incomplete: said beforehand, and still written.
  const auto& l = k.oKrok().linie();
  EXPECT_NE(std::find(l.begin(), l.end(), "Dane dotyczące dzieci są niekompletne."), l.end());
  ASSERT_TRUE(k.Dalej());
  // Eight children a copy: the ninth goes to a second copy of the same return.
  ASSERT_EQ(kopie().size(), 2u);
  EXPECT_EQ(PitO(1).Pole(77, 2), "Dziecko8");
  EXPECT_EQ(PitO(2).Pole(70, 2), "Dziecko9");
  EXPECT_EQ(PitO(2).Pole(71, 2), "");
  EXPECT_EQ(PitO(1).Pole(48), " 9");
  EXPECT_EQ(z->aDzieci.size(), 9u);
}

TEST_F(KreatorDzieciTest, BezDzieciBezPustegoPitO) {
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  Dzieci(2);
  KreatorDzieci k(otoczenie());
  liczba(k, 0);
  EXPECT_EQ(k.oKrok().linie().at(0), "Nie wybrano dzieci.");
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(k.oKrok().linie().at(0), "Po naciśnięciu przycisku „Zakończ” dane dzieci zostaną usunięte z zestawienia.");
  EXPECT_EQ(z->aDzieci.size(), 2u);
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(z->aDzieci.empty());
  EXPECT_TRUE(kopie().empty());
}

// Passed through as the set stands, the wizard's last page names no change and "Zakończ"
// neither writes nor recomputes anything: the step's result on the copy is the set itself.
TEST_F(KreatorDzieciTest, PrzejscieBezZmianNiczegoNiePrzelicza) {
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  {
    KreatorDzieci k(otoczenie());
    liczba(k, 1);
    dziecko(k, 1, "Ala", "Nowak", "19250512345");
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(z->aDzieci.size(), 1u);
  }
  const Wartosc przed(z->Eksportuj());
  KreatorDzieci k(otoczenie());
  liczba(k, 1);
  ASSERT_TRUE(k.Dalej());
  const std::vector<std::string>& linie = k.oKrok().linie();
  EXPECT_NE(std::find(linie.begin(), linie.end(), "Żadna pozycja zeznań i załączników nie zmieni wartości."),
            linie.end())
      << ::testing::PrintToString(linie);
  const unsigned long long przeliczenia = z->PrzeliczeniaCalosci();
  komunikaty->wyczysc();
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
  EXPECT_EQ(z->PrzeliczeniaCalosci(), przeliczenia);
  EXPECT_TRUE(z->TaSamaZawartoscCo(przed));
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "Pomyślnie wpisano dane dzieci do zestawienia.");
}

TEST_F(KreatorDzieciTest, PorzuconyKreatorNieZmieniaDzieci) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  Dzieci(1);
  z->aDzieci[0].dataUrodzenia = "0503201";  // too short: no date
  KreatorDzieci k(otoczenie());
  EXPECT_EQ(k.liczba()->pobierzDana(), 1);
  liczba(k, 3);
  EXPECT_EQ(k.przegladarka()->tekst(1, 2), "Dziecko1");
  EXPECT_EQ(k.przegladarka()->tekst(1, 5), "");
  k.destroy();
  // "Anuluj" on the grid and on the last page: the set's children and PIT/O stay as they were.
  for (bool ostatnia : {false, true}) {
    KreatorDzieci k2(otoczenie());
    liczba(k2, 9);
    dziecko(k2, 1, "Zmienione", "X", "");
    if (ostatnia) {
      ASSERT_TRUE(k2.Dalej());
      ASSERT_TRUE(k2.oKrok().koniec());
    }
    k2.destroy();
    ASSERT_EQ(z->aDzieci.size(), 1u);
    EXPECT_EQ(z->aDzieci[0].imie, "Dziecko1");
    EXPECT_EQ(z->aDzieci[0].dataUrodzenia, "0503201");
    EXPECT_EQ(kopie().size(), 1u);
    EXPECT_EQ(menu, 0);
  }
}

TEST_F(KreatorDzieciTest, WyborZwrotuIPit28) {
  Zloz("PIT28", 1, 0);
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  KreatorDzieci k(otoczenie());
  EXPECT_EQ(k.oKrok().id(), "PitODoKtoregoFormularzaDlaPodatnika");
  EXPECT_EQ(k.oKrok().linie().at(0), "Wybierz formularz podatkowy, do którego ma być zastosowane odliczenie.");
  ASSERT_NE(k.wybor(), nullptr);
  ASSERT_EQ(k.wybor()->pozycje().size(), 2u);
  EXPECT_NE(k.wybor()->pozycje()[0].find("28"), std::string::npos);
  // The choice starts on the return that can take the relief, PIT-37, and the page says,
  // before "Dalej", that PIT-28 cannot.
  ASSERT_TRUE(k.wybor()->wybrana().has_value());
  EXPECT_EQ(*k.wybor()->wybrana(), 1u);
  const std::string uwaga = "Proszę pamiętać że dla PIT-28 nie można zastosować ulgi na dzieci";
  const auto ma = [](const std::vector<std::string>& l, const std::string& t) {
    return std::find(l.begin(), l.end(), t) != l.end();
  };
  EXPECT_TRUE(ma(k.oKrok().linie(), uwaga));
  // PIT-28 chosen all the same: the count's page says it again, before the children are typed.
  k.wybor()->ustawNumer(1);
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "LiczbaDzieci");
  EXPECT_TRUE(ma(k.oKrok().linie(), uwaga));
  liczba(k, 1);
  dziecko(k, 1, "Ala", "Nowak", "19250512345");
  ASSERT_TRUE(k.Dalej());
  const auto& l = k.oKrok().linie();
  // Not once more on the last page, and no income notice there.
  EXPECT_FALSE(ma(l, uwaga));
  EXPECT_FALSE(ma(l, "Prosimy o weryfikację, czy powyższe warunki zostały spełnione."));
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(kopie("PIT28").size(), 1u);
  EXPECT_TRUE(kopie("PIT37").empty());
}

// PIT-37 kept as the choice: the count's page and the last page say nothing of PIT-28, and the
// children go to PIT-37's PIT/O.
TEST_F(KreatorDzieciTest, WyborZwrotuZaczynaNaZwrocieZUlga) {
  Zloz("PIT28", 1, 0);
  Zloz("PIT37", 1, 0);
  Zbuduj(1);
  KreatorDzieci k(otoczenie());
  ASSERT_EQ(k.oKrok().id(), "PitODoKtoregoFormularzaDlaPodatnika");
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "LiczbaDzieci");
  EXPECT_EQ(k.oKrok().linie(), std::vector<std::string>{"Proszę podać liczbę dzieci:"});
  liczba(k, 1);
  dziecko(k, 1, "Ala", "Nowak", "19250512345");
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(kopie("PIT28").empty());
  EXPECT_EQ(kopie("PIT37").size(), 1u);
}

TEST_F(KreatorDzieciTest, MalzonkowieOsobnoBezMiesiecyMalzonka) {
  Zloz("PIT37", 1, 0);
  Zloz("PIT37", 2, 0);
  Zbuduj(3);
  KreatorDzieci k(otoczenie());
  // One return each: nothing to choose.
  liczba(k, 1);
  dziecko(k, 1, "Ala", "Nowak", "19250512345");
  for (auto& m : k.przegladarka()->wiersze()[0].w.miesiace[2]) m = false;
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(kopie("PIT37", 1).size(), 1u);
  EXPECT_TRUE(kopie("PIT37", 2).empty());
}

TEST_F(KreatorDzieciTest, BezZwrotuZUlga) {
  z->lPit38[1] = true;
  Zbuduj(1);
  KreatorDzieci k(otoczenie());
  EXPECT_EQ(k.oKrok().id(), "NieMaJakOdliczyc");
  EXPECT_EQ(k.oKrok().linie().at(0),
            "Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy.");
  EXPECT_FALSE(k.moznaWstecz());
  ASSERT_TRUE(k.Dalej());
  EXPECT_TRUE(k.zamkniety());
}

// The relief window: the proposed limits follow the months at once, by the child's place
// (92.67 a month for the first and second child, 166.67 for the third, 225.00 from the
// fourth); the row takes the months only when the window is accepted.
TEST_F(KreatorDzieciTest, OknoOdliczenNaDziecko) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  DochodPit37("60000.00");
  KreatorDzieci k(otoczenie());
  liczba(k, 4);
  for (int i = 1; i <= 4; ++i) dziecko(k, i, "D", "N", "");
  const struct {
    int wiersz;
    const char* rocznie;
    const char* bezStycznia;
  } przypadki[] = {{1, "1112.04", "1019.37"}, {3, "2000.04", "1833.37"}, {4, "2700.00", "2475.00"}};
  for (const auto& p : przypadki) {
    bool otwarte = false;
    wOknie = [&](OknoEdycjiKreatora& o) {
      otwarte = true;
      EXPECT_EQ(o.tytul(), "Odliczenia na dziecko");
      // One person: no spouse's months, no total row.
      EXPECT_EQ(o.znajdzPole("2/1"), nullptr);
      EXPECT_EQ(o.znajdzPole("P3.1"), nullptr);
      OknoEdycjiKreatora::Element& proponowany = *o.znajdzPole("P1.1");
      EXPECT_FALSE(proponowany.aktywne);
      ASSERT_TRUE(o.znajdzPole("1/1")->zaznaczone);
      EXPECT_EQ(proponowany.kwota, test::L(p.rocznie)) << p.wiersz;
      o.kliknieto(*o.znajdzPole("1/1"));
      EXPECT_EQ(proponowany.kwota, test::L(p.bezStycznia)) << p.wiersz;
      EXPECT_FALSE(o.znajdzPole("P1.2")->kwota.has_value());
      if (p.wiersz == 4) o.zatwierdz();
    };
    k.przegladarka()->itemSelected(p.wiersz, 7);
    ASSERT_TRUE(otwarte);
  }
  EXPECT_TRUE(k.przegladarka()->wiersze()[0].w.miesiace[1][0]);
  EXPECT_FALSE(k.przegladarka()->wiersze()[3].w.miesiace[1][0]);
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_FALSE(z->aDzieci[3].miesiace[1][0]);
  EXPECT_EQ(PitO().Pole(73, 5), "11");
}

// A new child born in the year (its PESEL gives 10 May 2025): the relief window ticks only the
// months that count, May to December, with no note, and proposes 8 x 92.67 = 741.36; ticking
// January names it as ruled out by the birth date and changes nothing, ticking May off leaves
// 7 x 92.67 = 648.69. The set's PIT/O counts the same seven months.
TEST_F(KreatorDzieciTest, OknoOdliczenMiesiacePrzedUrodzeniem) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  DochodPit37("50000.00");
  z->ObliczWszystko();
  KreatorDzieci k(otoczenie());
  liczba(k, 1);
  dziecko(k, 1, "Ala", "Nowak", "25251012345");
  EXPECT_EQ(k.przegladarka()->tekst(1, 5), "10.05.2025");
  const std::string przed = "Data urodzenia wyklucza zaznaczone miesiące (przed urodzeniem), które nie są liczone:";
  bool otwarte = false;
  wOknie = [&](OknoEdycjiKreatora& o) {
    otwarte = true;
    // The note's two lines.
    auto napis = [&] {
      const auto& el = o.elementy();
      for (auto e = el.begin(); e != el.end(); ++e)
        if (e->rodzaj == OknoEdycjiKreatora::Rodzaj::Napis && e->tekst.starts_with("Data urodzenia") &&
            std::next(e) != el.end())
          return e->tekst + "|" + std::next(e)->tekst;
      return std::string();
    };
    OknoEdycjiKreatora::Element& proponowany = *o.znajdzPole("P1.1");
    EXPECT_EQ(proponowany.kwota, test::L("741.36"));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(o.znajdzPole("1/" + std::to_string(m))->zaznaczone, m >= 5) << m;
    EXPECT_EQ(napis(), "");
    o.kliknieto(*o.znajdzPole("1/1"));
    EXPECT_EQ(napis(), przed + "|styczeń.");
    EXPECT_EQ(proponowany.kwota, test::L("741.36"));
    o.kliknieto(*o.znajdzPole("1/5"));
    EXPECT_EQ(proponowany.kwota, test::L("648.69"));
    o.zatwierdz();
  };
  k.przegladarka()->itemSelected(1, 7);
  ASSERT_TRUE(otwarte);
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(PitO().Pole(70, 5), " 7");
  EXPECT_EQ(PitO().W(50), test::L("648.69"));
  EXPECT_EQ(z->UwagaOMiesiacachWykluczonychDzieci(),
            "Odliczenie z tytułu wychowywania dzieci nie obejmuje zaznaczonych miesięcy, które wyklucza data "
            "urodzenia dziecka: Ala Nowak: styczeń (przed urodzeniem).");
}

// The relief window of a couple over the limit (100 000 + 14 000 = 114 000 > 112 000), one
// child all year and a second ticked in no month: neither parent raised two children in any
// part of the year, so the first child's proposals are 0 for each parent and for the child, and
// the window says why and of whom. Ticking the second child's April back for the taxpayer makes
// April a month of two children for the couple: art. 27f ust. 2b lifts the limit for the whole
// year, and for both of them, since a couple's children are the couple's (the relief
// "przysługuje łącznie obojgu rodzicom", deducted "w dowolnej proporcji"): the first child is
// his 12 x 92.67 = 1 112.04 and hers 1 112.04 of the child's 1 112.04, and the window names
// nobody. (Before, the limit went month by month: 3 x 92.67 = 278.01 with the second child
// January to March, and the window named the nine months of one child; and then by each one's
// own ticks: hers 0.00, "Dotyczy małżonka.")
TEST_F(KreatorDzieciTest, OknoOdliczenOsobyPonadLimitem) {
  Zloz("PIT37", 1, 1);
  Zbuduj(2);
  DochodPit37("100000.00");
  DochodPit37("14000.00", 2);
  z->ObliczWszystko();
  KreatorDzieci k(otoczenie());
  liczba(k, 2);
  dziecko(k, 1, "Ala", "Nowak", "");
  dziecko(k, 2, "Ola", "Nowak", "");
  wOknie = [&](OknoEdycjiKreatora& o) {
    for (int n = 1; n <= 2; ++n)
      for (int m = 1; m <= 12; ++m) o.kliknieto(*o.znajdzPole(std::to_string(n) + "/" + std::to_string(m)));
    o.zatwierdz();
  };
  k.przegladarka()->itemSelected(2, 7);
  const std::string dochod =
      "Wasz łączny dochód pomniejszony o składki na ubezpieczenia społeczne wynosi 114 000,00 zł i przekracza "
      "112 000 zł, więc";
  const std::string regula =
      "odliczenie na dziecko bez orzeczenia nie przysługuje, gdy w żadnym miesiącu nie wychowywano dwojga dzieci:";
  auto napis = [](OknoEdycjiKreatora& o, const std::string& poczatek) {
    for (const auto& e : o.elementy())
      if (e.rodzaj == OknoEdycjiKreatora::Rodzaj::Napis && e.tekst.starts_with(poczatek)) return e.tekst;
    return std::string();
  };
  bool otwarte = false;
  wOknie = [&](OknoEdycjiKreatora& o) {
    otwarte = true;
    for (const char* id : {"P1.1", "P2.1", "P3.1"}) EXPECT_EQ(o.znajdzPole(id)->kwota, test::L("0.00")) << id;
    EXPECT_EQ(napis(o, "Wasz"), dochod);
    EXPECT_EQ(napis(o, "odliczenie na dziecko"), regula);
    EXPECT_EQ(napis(o, "Dotyczy"), "Dotyczy podatnika i małżonka.");
  };
  k.przegladarka()->itemSelected(1, 7);
  ASSERT_TRUE(otwarte);
  // The second child's April back for the taxpayer: he raised two children in April.
  wOknie = [&](OknoEdycjiKreatora& o) {
    o.kliknieto(*o.znajdzPole("1/4"));
    o.zatwierdz();
  };
  k.przegladarka()->itemSelected(2, 7);
  otwarte = false;
  wOknie = [&](OknoEdycjiKreatora& o) {
    otwarte = true;
    EXPECT_EQ(o.znajdzPole("P1.1")->kwota, test::L("1112.04"));
    EXPECT_EQ(o.znajdzPole("P2.1")->kwota, test::L("1112.04"));
    EXPECT_EQ(o.znajdzPole("P3.1")->kwota, test::L("1112.04"));
    EXPECT_EQ(napis(o, "Dotyczy"), "");
    EXPECT_EQ(napis(o, "Wasz"), "");
  };
  k.przegladarka()->itemSelected(1, 7);
  ASSERT_TRUE(otwarte);
}

// Within the limit, and for two children all year, no note; without a set nothing is computed,
// so the proposed limits show nothing (not 0.00), and accepting keeps the row's own.
TEST_F(KreatorDzieciTest, OknoOdliczenBezObliczeniaBezLimitu) {
  Zloz("PIT37", 1, 1);
  Zbuduj(2);
  DochodPit37("100000.00");
  DochodPit37("12000.00", 2);
  z->ObliczWszystko();
  KreatorDzieci k(otoczenie());
  liczba(k, 1);
  bool otwarte = false;
  wOknie = [&](OknoEdycjiKreatora& o) {
    otwarte = true;
    EXPECT_EQ(o.znajdzPole("P3.1")->kwota, test::L("1112.04"));
    for (const auto& e : o.elementy()) {
      if (e.rodzaj == OknoEdycjiKreatora::Rodzaj::Napis) {
        EXPECT_FALSE(e.tekst.starts_with("Wasz")) << e.tekst;
      }
    }
  };
  k.przegladarka()->itemSelected(1, 7);
  ASSERT_TRUE(otwarte);

  std::vector<DzieckoKreatora> wiersze(1);
  wiersze[0].w.limitOsoby[1].proponowany = test::L("556.02");
  auto okno = PrzegladarkaDzieciOdliczenia(wiersze, 1, nullptr);
  EXPECT_FALSE(okno->znajdzPole("P1.1")->kwota.has_value());
  EXPECT_FALSE(okno->znajdzPole("P1.2")->kwota.has_value());
  // The limit typed in holds to a form's amount field's rule: no minus.
  std::string odmowa;
  EXPECT_FALSE(okno->wpisanoTekst(*okno->znajdzPole("P1.2"), "-556,02", &odmowa));
  EXPECT_EQ(odmowa,
            "Wpisany tekst \u201e-556,02\u201d nie mieści się w polu: kwota nie może być ujemna; nie przyjęto go, pole "
            "zostało puste");
  okno->zatwierdz();
  EXPECT_EQ(wiersze[0].w.limitOsoby[1].proponowany, test::L("556.02"));
  EXPECT_FALSE(wiersze[0].w.limitOsoby[1].faktyczny.has_value());
}

// A child of hers added in the children wizard, spouses filing separately, moves his refund
// through the couple's cap (the case of the PIT/O page's edit: 1 053.04 before, his 2 224.08
// and her 4 700.04 not deducted after, 2 000 x 2 224.08 / 6 924.12 = 642.42): "Zakończ" names
// his return with both figures, beside the wizard's own notice.
TEST_F(KreatorDzieciTest, DzieckoMalzonkaZmieniaZwrotPodatnika) {
  Zloz("PIT37", 1, 1);
  Zloz("PIT37", 2, 1);
  Zbuduj(3);
  Dzieci(3);
  for (std::size_t d = 0; d < 3; ++d)
    for (std::size_t m = 0; m < 12; ++m) {
      z->aDzieci[d].miesiace[1][m] = d < 2;
      z->aDzieci[d].miesiace[2][m] = d == 2;
    }
  Glowny("PIT37", 1).T(52, "30000.00");
  Glowny("PIT37", 2).T(52, "29000.00");
  for (int kto : {1, 2})
    for (int n : {144, 145}) Glowny("PIT37", kto).T(n, "1000.00");
  z->ObliczWszystko();
  ASSERT_EQ(Glowny("PIT37", 1).W(148), Liczba::z("1053.04"));
  komunikaty->wyczysc();
  KreatorDzieci k(otoczenie());
  liczba(k, 4);
  dziecko(k, 4, "Ola", "Nowak", "");
  for (auto& m : k.przegladarka()->wiersze()[3].w.miesiace[1]) m = false;
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(z->aDzieci.size(), 4u);
  std::vector<std::string> teksty;
  for (const auto& w : komunikaty->wpisy()) teksty.push_back(w.tekst);
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(),
            "Ta zmiana zmienia też zeznanie podatnika (PIT-37): dodatkowy zwrot ulgi na dzieci 1 053,04 zł → 642,42 zł. "
            "Zwroty zeznań obojga małżonków ogranicza wspólny limit ich składek, a zeznanie podatnika nie jest złożone, "
            "więc jego zwrot zmienia się z tym limitem."),
            1)
      << OstatniKomunikat();
}

// A child of the set whose birth date the grid moves from May 2024 to May 2025, all months still
// ticked: the last page names the date that changes and the months the relief will no longer
// count, before "Zakończ" writes them; the set's PIT/O then counts May to December.
TEST_F(KreatorDzieciTest, OstatniaStronaNazywaZmianeDatyIMiesiaceBezOdliczenia) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  DochodPit37("50000.00");
  WierszDziecka ala;
  ala.imie = "Ala";
  ala.nazwisko = "Nowak";
  ala.dataUrodzenia = "10052024";
  z->aDzieci = {ala};
  z->ObliczWszystko();
  KreatorDzieci k(otoczenie());
  liczba(k, 1);
  k.przegladarka()->wpisanoDate(1, 5, Data::utworz(2025, 5, 10));
  ASSERT_TRUE(k.Dalej());
  ASSERT_EQ(k.oKrok().id(), "Koniec");
  const std::vector<std::string>& linie = k.oKrok().linie();
  const auto jest = [&](const std::string& l) { return std::find(linie.begin(), linie.end(), l) != linie.end(); };
  EXPECT_TRUE(jest("Data urodzenia dziecka Ala Nowak: 10.05.2024 \u2192 10.05.2025")) << testing::PrintToString(linie);
  EXPECT_TRUE(jest("Ala Nowak: zaznaczone miesiące, których odliczenie nie obejmie: styczeń, luty, marzec, kwiecień "
                   "(przed urodzeniem)."))
      << testing::PrintToString(linie);
  EXPECT_EQ(z->aDzieci[0].dataUrodzenia, "10052024") << "nothing written before \u201eZakończ\u201d";
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(z->aDzieci[0].dataUrodzenia, "10052025");
  EXPECT_EQ(PitO().Pole(70, 5), " 8");

  // Opened again with nothing changed: no date line; the months still named.
  KreatorDzieci znowu(otoczenie());
  liczba(znowu, 1);
  ASSERT_TRUE(znowu.Dalej());
  for (const std::string& l : znowu.oKrok().linie()) EXPECT_EQ(l.find("Data urodzenia dziecka"), std::string::npos) << l;
}

// A child's PESEL corrected in the grid, which moves the birth date it gives: the last page
// names both changes of the one child, and "Zakończ" writes both.
TEST_F(KreatorDzieciTest, OstatniaStronaNazywaZmianePeseluIDaty) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  DochodPit37("50000.00");
  WierszDziecka ala;
  ala.imie = "Ala";
  ala.nazwisko = "Nowak";
  ala.pesel = "19250512345";
  ala.dataUrodzenia = "05052019";
  z->aDzieci = {ala};
  z->ObliczWszystko();
  KreatorDzieci k(otoczenie());
  liczba(k, 1);
  k.przegladarka()->wpisano(1, 4, "20260612349");
  ASSERT_EQ(k.przegladarka()->tekst(1, 5), "06.06.2020");
  ASSERT_TRUE(k.Dalej());
  const std::vector<std::string>& linie = k.oKrok().linie();
  for (const char* l : {"PESEL dziecka Ala Nowak: 19250512345 \u2192 20260612349",
                        "Data urodzenia dziecka Ala Nowak: 05.05.2019 \u2192 06.06.2020"})
    EXPECT_NE(std::find(linie.begin(), linie.end(), l), linie.end()) << l << testing::PrintToString(linie);
  ASSERT_TRUE(k.Dalej());
  EXPECT_EQ(z->aDzieci[0].pesel, "20260612349");
  EXPECT_EQ(z->aDzieci[0].dataUrodzenia, "06062020");
}

}  // namespace
}  // namespace qv
