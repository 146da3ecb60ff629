// The ten pages of PIT-28 as its launcher opens them: every field bound to its position and
// lying in the box drawn for it, which fields take input, the partnership row locked by the
// filer's PIT-28/B copies, a revenue typed on page 2 carried to the lump sum and the amount due,
// the typed 1.5 % amount, the boxes of the PIT/D's place, and a golden render of each page.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden renders anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/pit28/strony/UruchomPit28.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/forms/pit28_strony/SrodowiskoStronPit28.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class StronyPit28 : public SrodowiskoStronPit28 {
 protected:
  // A set of one person (sklada 1) or of spouses filing separately (3), with PIT-28 for each
  // filer and the PIT-28/B copies given; `dalej` composes more before the forms are made.
  void Zestaw(int sklada = 1, int kopiePodatnika = 0, int kopieMalzonka = 0,
              const std::function<void(FormularzZestawienie&)>& dalej = {}) {
    NoweZestawienie();
    z->UstawSklada(sklada);
    z->lPit28[1] = true;
    z->nPit28Pit28B[1] = kopiePodatnika;
    if (sklada == 3) {
      z->lPit28[2] = true;
      z->nPit28Pit28B[2] = kopieMalzonka;
    }
    z->cRok = "2025";
    z->DaneOsobowe(1, DanaOsoby::NIP) = "5260250274";
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalski";
    z->DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
    z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = "15031980";
    if (dalej) dalej(*z);
    ASSERT_TRUE(z->StworzFormularze());
  }
  // The field showing position `poz` (sub-field `sub`) of the form on screen.
  CPole* Pole(int poz, int sub = 1) {
    const FormularzDanePole* w = STAN().oAktywnyFormularzDane()->Wpis(poz, sub);
    return w ? F(w->nStrona).Pole(w->nPole) : nullptr;
  }
  std::string Tresc(int poz, int sub = 1) { return Pole(poz, sub)->tresc; }
  void WpiszPoz(int poz, const std::string& tekst, int sub = 1) {
    const FormularzDanePole* w = STAN().oAktywnyFormularzDane()->Wpis(poz, sub);
    Wpisz(w->nStrona, w->nPole, tekst);
  }
};

// Positions whose field is not in a box of their own number: the identifier and the office
// boxes of the head, and the two declarations of section X, numbered beside their squares.
const std::set<int> kBezRamki{1, 2, 3, 267, 268};

TEST_F(StronyPit28, PolaLezaWRamkachSwoichPozycji) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  EXPECT_EQ(zakladki->tytul, "PIT-28");
  ASSERT_EQ(STRONY().Filosc(), 10);
  const FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  std::set<int> wszystkie;
  for (int s = 1; s <= 9; ++s) {
    SCOPED_TRACE("page " + std::to_string(s));
    Formularz& strona = F(s);
    ASSERT_EQ(strona.ilPole(), kPolPit28[static_cast<std::size_t>(s - 1)]);
    PlotnoNagrywane plotno("strona");
    RysujWJednostkachFormy(strona, plotno);
    std::multimap<int, Prostokat> ramki;
    for (const RamkaRysunku& r : RamkiRysunku(plotno))
      if (r.nr) ramki.emplace(*r.nr, r.r);
    int pol = 0;
    fd.DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& w) {
      if (w.nSumator != kPoleStrony || w.nStrona != s) return;
      ++pol;
      wszystkie.insert(poz);
      const CPole* p = strona.Pole(w.nPole);
      ASSERT_NE(p, nullptr) << "position " << poz << "." << sub;
      if (kBezRamki.count(poz)) return;
      bool wRamce = false;
      for (auto [it, koniec] = ramki.equal_range(poz); it != koniec; ++it)
        wRamce = wRamce || (Wewnatrz(p->_pos, p->_size, it->second) && Wewnatrz(p->pos, p->size, it->second));
      EXPECT_TRUE(wRamce) << "position " << poz << "." << sub << " (slot " << w.nPole << ") outside its box";
    });
    EXPECT_EQ(pol, strona.ilPole());
  }
  // Every official position has its field, but the signature box 272.
  for (int p = 1; p <= kPozycjiPit28; ++p) EXPECT_EQ(wszystkie.count(p), p == 272 ? 0u : 1u) << p;
  EXPECT_EQ(F(10).ilPole(), 0);
  // Page 2 lies on its side.
  EXPECT_EQ(F(2).pX, 2950);
  EXPECT_EQ(F(2).pY, 2100);
}

// Which fields of the amount pages take input, as the pages make them.
TEST_F(StronyPit28, PolaEdytowalneStronKwot) {
  const std::map<int, std::set<int>> edytowalne{
      {3, {97, 98, 105, 106}},
      {4, {120, 130, 143}},
      {5, {145, 156, 158}},
      {6, {169, 171, 182}},  // 171 too: its caption asks for the amount, and nothing computes it
      {7, {184, 195}},
      {8, {208, 209, 210, 223, 225, 226, 227, 233, 234, 235, 236}},
  };
  const int pierwsza[] = {0, 0, 0, 97, 119, 144, 159, 183, 206};
  for (const auto& [n, poz] : edytowalne) {
    SCOPED_TRACE("page " + std::to_string(n));
    auto f = ZrobStronePit28(n);
    for (int k = 1; k <= f->ilPole(); ++k)
      EXPECT_EQ(f->Pole(k)->editable, poz.count(pierwsza[n] + k - 1) == 1) << "position " << pierwsza[n] + k - 1;
  }
  // The rate labels: "8,5%" and "12,5%" twice each, a new list on every call.
  auto a = RYCZALTSTAWKI();
  a[0] = "x";
  EXPECT_EQ(RYCZALTSTAWKI()[0], "2%");
  EXPECT_EQ(RYCZALTSTAWKI()[3], RYCZALTSTAWKI()[4]);
  EXPECT_EQ(RYCZALTSTAWKI()[7], RYCZALTSTAWKI()[8]);
}

// Row 2 of part D takes input only while the filer of the PIT-28 on screen has no PIT-28/B
// copies (their totals fill it); rows 1, 3, 4 and 6 always do, totals and rows 5, 7, 8 never.
TEST_F(StronyPit28, WierszSpolekZablokowanyPrzezKopiePit28B) {
  struct Przypadek {
    int sklada, kopiePodatnika, kopieMalzonka, kto;
    bool wiersz2;
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{
           {1, 0, 0, 0, true}, {1, 2, 0, 0, false}, {3, 1, 0, 1, true}, {3, 0, 1, 1, false}, {3, 0, 1, 0, true}}) {
    SCOPED_TRACE(std::to_string(p.sklada) + "/" + std::to_string(p.kopiePodatnika) + "/" +
                 std::to_string(p.kopieMalzonka) + "/" + std::to_string(p.kto));
    Zestaw(p.sklada, p.kopiePodatnika, p.kopieMalzonka);
    ASSERT_TRUE(UruchomPit28(p.kto));
    for (int poz = 26; poz <= 96; ++poz) {
      const bool wpis = (poz >= 26 && poz <= 34) || poz == 46 || poz == 47 || poz == 49 || (poz >= 64 && poz <= 73);
      const bool spolki = poz >= 36 && poz <= 44;
      EXPECT_EQ(Pole(poz)->editable, wpis || (spolki && p.wiersz2)) << poz;
    }
  }
  // A change event with no field changes no flag.
  Zestaw(1, 1);
  ASSERT_TRUE(UruchomPit28(0));
  z->nPit28Pit28B[1] = 0;
  ZmianaPit28_2(2, 0, false);
  EXPECT_FALSE(Pole(36)->editable);
  ZmianaPit28_2(2, 1, false);
  EXPECT_TRUE(Pole(36)->editable);
}

// A revenue typed into a rate column of page 2 reaches the lump sum and the amount due of page
// 8, and the shares of row 7; the amount paid lowers what is due.
TEST_F(StronyPit28, PrzychodWpisanyNaStronie2DajeRyczaltDoZaplaty) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  WpiszPoz(34, "100000");
  EXPECT_EQ(Tresc(35), "100000.00");
  EXPECT_EQ(Tresc(62), "100000.00");
  EXPECT_EQ(Tresc(86), "100.00%");
  EXPECT_EQ(Tresc(75), "0.00%");
  EXPECT_EQ(Tresc(207), "100000.00");
  EXPECT_EQ(Tresc(222), "17000.00");
  // The amounts due show a zero; the other amounts show it as an empty box.
  EXPECT_TRUE(Pole(237)->zerowpis);
  EXPECT_FALSE(Pole(51)->zerowpis);
  EXPECT_EQ(Tresc(232), "17000.00");
  EXPECT_EQ(Tresc(237), "17000.00");
  WpiszPoz(236, "17500");
  EXPECT_EQ(Tresc(237), "0.00");
  EXPECT_EQ(Tresc(238), "500.00");
  ASSERT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

// The share boxes of page 2 print a share and leave a zero share empty, as every per-cent box
// of the forms does: a return with no revenue prints no "0.00" beside its "%" signs, and one
// revenue gives its column 100 % and leaves the other columns' shares empty.
TEST_F(StronyPit28, UdzialZerowyNaStronie2NieJestDrukowany) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  // The texts drawn inside the value box of the field showing position `poz`, the page drawn
  // whole as on screen, one form unit to one recorded unit.
  auto napisyPola = [&](int poz) {
    Formularz& f = F(2);
    const Rozmiar strona{f.pX, f.pY};
    BitmapaNagrywana bitmapa("strona", strona);
    PlotnoNagrywane plotno("strona", strona), okno("okno", strona);
    SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
    f.wX = strona.w;
    f.wY = strona.h;
    f.Rysuj(plotno, okno, false, true, {0, 0}, strona, true);
    SRODOWISKOFORMULARZY().oBitmap = nullptr;
    const CPole* p = Pole(poz);
    const Prostokat r{p->_pos.x, p->_pos.y, p->_pos.x + p->_size.x, p->_pos.y + p->_size.y};
    std::string wynik;
    for (const auto& n : plotno.napisy())
      if (n.punkt.x >= r.x1 && n.punkt.x <= r.x2 && n.punkt.y >= r.y1 && n.punkt.y <= r.y2) wynik += n.tekst;
    return wynik;
  };
  for (int poz : {75, 80, 86, 87, 96}) EXPECT_EQ(napisyPola(poz), "") << poz;
  WpiszPoz(34, "100000");
  ASSERT_EQ(Tresc(75), "0.00%");
  EXPECT_EQ(napisyPola(75), "");
  EXPECT_EQ(napisyPola(86), "100.00");
  ASSERT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

// The 1.5 % amount typed on page 9 is kept apart and shown rounded down to 10 groszy; a later
// recompute keeps it, while a KRS number alone takes the largest amount.
TEST_F(StronyPit28, WpisanaKwotaWnioskuZEkranu) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  WpiszPoz(34, "100000");
  WpiszPoz(253, "123");
  EXPECT_EQ(Tresc(253), "0000000123");
  EXPECT_EQ(Tresc(254), "255.00");  // 1.5 % of 17 000
  WpiszPoz(254, "100.07");
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->Pole(254, 2), "100.07");
  EXPECT_EQ(Tresc(254), "100.00");
  WpiszPoz(236, "1000");
  EXPECT_EQ(Tresc(254), "100.00");
}

// Without a PIT/D in the set, 263 to 265 say where a PIT/D filed with a return of another set
// went: they take input and keep it through every recompute.
TEST_F(StronyPit28, MiejscePitDSpozaZestawuZostaje) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  EXPECT_TRUE(Pole(263)->editable);
  EXPECT_TRUE(Pole(264)->editable);
  EXPECT_TRUE(Pole(265, 1)->editable);
  WpiszPoz(263, "2");
  WpiszPoz(264, "3");
  WpiszPoz(265, "5260250274 Kowalska Anna", 1);
  WpiszPoz(265, "Urząd Skarbowy Warszawa-Mokotów", 2);
  WpiszPoz(34, "1000");
  EXPECT_EQ(Tresc(263), "2");
  EXPECT_EQ(Tresc(264), "3");
  EXPECT_EQ(Tresc(265, 1), "5260250274 Kowalska Anna");
  EXPECT_EQ(Tresc(265, 2), "Urząd Skarbowy Warszawa-Mokotów");
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

// With the set's PIT/D, typing the return's code into 264 moves the PIT/D to that return of
// the filer's: PIT-28 then names it in 263 and 264 and no longer carries it.
TEST_F(StronyPit28, Pole264PrzenosiPitDZestawu) {
  Zestaw(1, 0, 0, [](FormularzZestawienie& s) {
    s.lPit37[1] = true;
    s.lPitD = true;
    s.UstawPitDKogo(1);
    s.UstawPitDGdzie(1);
  });
  ASSERT_TRUE(UruchomPit28(0));
  EXPECT_EQ(Tresc(260), "1");
  EXPECT_EQ(Tresc(264), "");
  WpiszPoz(264, "3");
  EXPECT_EQ(z->nPitDGdzie(), 3);
  EXPECT_EQ(Tresc(260), "0");
  EXPECT_EQ(Tresc(263), "1");
  EXPECT_EQ(Tresc(264), "3");
}

// Page 10 has no field; its change recomputes the whole form and redraws it.
TEST_F(StronyPit28, Strona10BezPol) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  F(10).Zmiana(10, 0, false);
  EXPECT_EQ(F(10).ilPole(), 0);
  EXPECT_EQ(Tresc(4), "2025");
}

TEST_F(StronyPit28, DziesiecStronJakWzorce) {
  Zestaw();
  ASSERT_TRUE(UruchomPit28(0));
  WpiszPoz(5, "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
  WpiszPoz(34, "100000");
  WpiszPoz(98, "10000");
  WpiszPoz(105, "5000");
  WpiszPoz(236, "14000");
  WpiszPoz(253, "123");
  ASSERT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    PorownajStroneZWzorcem(F(n), fs::path(QV_TEST_DATA) / "forms" / "pit28" / ("pit28_strona" + std::to_string(n) + ".png"),
                           "");
  }
}

}  // namespace
}  // namespace qv::test
