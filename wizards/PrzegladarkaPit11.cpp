/*
 * Shows a person's slips as a grid and builds the window in which one slip's amounts are edited.
 * The button of a row makes sure the row has its data tables and picks the window by the type
 * code; the window's builder then creates missing blocks before it adds any amount field. Block,
 * row and column tie a field to its cell: the same three numbers give the field's id and the place
 * it is written to.
 */
#include "wizards/PrzegladarkaPit11.h"

#include "platform/core/Tekst.h"

namespace qv {

// The position counted from 1 is the code kept in nRodzaj, so the order must not change;
// itemSelected tests for code 2.
std::vector<std::string> TYPYDLAPRZEGLADARKIPIT11() { return {"PIT-11", "PIT-40A/11A"}; }

// The window reads entry z - 1 for z from 1 to kZrodelPit11, so the list must keep its order and
// hold as many entries as that constant.
const std::vector<std::string>& ZrodlaPit11() {
  static const std::vector<std::string> z = {"1. Praca",
                                             "2. Praca (do 26 roku)",
                                             "3. Praca (w wieku emerytalnym)",
                                             "4. Emerytury - renty zagraniczne",
                                             "5. Działalność wykonywana osobiście",
                                             "6. Umowy zlecenia",
                                             "7. Umowy zlecenia (do 26 roku)",
                                             "8. Umowy zlecenia (w wieku emerytalnym)",
                                             "9. Prawa autorskie",
                                             "10. Praktyki, staże",
                                             "11. Praktyki, staże (do 26 roku)",
                                             "12. Zasiłki macierzyńskie",
                                             "13. Zasiłki macierzyńskie (do 26 roku)",
                                             "14. Zasiłki macierzyńskie (w wieku emerytalnym)",
                                             "15. Inne źródła"};
  return z;
}

namespace {

// Which cells of an income source have a field (the others keep what they hold).
bool JestPolePit11(int zrodlo, int kolumna) {
  // Columns 6 and 7 are the revenue and costs on a source's second line. Source 9 shows the
  // difference: no costs on its first line (column 2 is false), but both second-line fields.
  switch (kolumna) {
    case 1:
    case 3:
    case 5:
      return true;
    case 2:
      return !(zrodlo == 4 || (zrodlo >= 9 && zrodlo <= 14));
    case 4:
      return zrodlo <= 4 || zrodlo == 15;
    case 6:
    case 7:
      return zrodlo <= 3 || zrodlo == 9;
  }
  return false;
}

std::optional<Liczba> KwotaKomorki(const Wartosc& dane, int b, int w, int k) {
  const Wartosc* c = Komorka(dane, b, w, k);
  if (c && c->jestLiczba()) return c->liczba();
  return std::nullopt;
}

// The field of cell b.w.k, stored back into the same cell of the data. A field the user
// emptied is stored as 0.00, as a new slip's cells are: the totals merge a source into its
// neighbour only where both cells hold a number, so a cell without one would send the
// neighbour's amount to "Inne źródła".
OknoEdycjiKreatora::Element& DodajKwote(OknoEdycjiKreatora& o, const Wartosc& dane, int wiersz, int kolumna, int b,
                                        int w, int k) {
  // The callback keeps its own copy of dane, because it runs after this call has returned. IdPola
  // gives the id by which the income calculation finds the field again.
  return o.dodajKwote(wiersz, kolumna, IdPola(b, w, k), KwotaKomorki(dane, b, w, k),
                      [dane, b, w, k](const OknoEdycjiKreatora::Element& e) {
                        if (Wartosc* c = Komorka(dane, b, w, k)) *c = Wartosc(e.kwota ? *e.kwota : Liczba::z("0.00"));
                      });
}

const std::string kSkladki = "Składki na ubezpieczenie ";

}  // namespace

// The order of the blocks is their number in DodajKwote: 1 sources, 2 contributions, 3 exempt
// revenue. A table with any element is taken as complete and left alone, so reopening a slip keeps
// its amounts.
void UtworzBlokiPit11(const Wartosc& dane) {
  if (!dane.jestTablica() || !dane.elementy().empty()) return;
  Tablica& t = dane.elementy();
  t.push_back(Blok(kZrodelPit11, kKolumnPit11, Liczba::z("0.00")));
  t.push_back(Blok(2, 1));
  t.push_back(Blok(4, 2));
}

void UtworzBlokiPit40A11A(const Wartosc& dane) {
  if (!dane.jestTablica() || !dane.elementy().empty()) return;
  dane.elementy().push_back(Blok(2, 2, Liczba(0)));
  dane.elementy().push_back(Blok(2, 2));
}

std::unique_ptr<OknoEdycjiKreatora> PrzegladarkaPit11Zrodla(const std::string& opis, const Wartosc& dane) {
  auto okno = std::make_unique<OknoEdycjiKreatora>(opis);
  UtworzBlokiPit11(dane);
  OknoEdycjiKreatora& o = *okno;
  o.dodajNapis(0, 0, "Proszę uzupełnić pola na podstawie PIT-11", 6);
  o.dodajNapis(1, 0,
               "(opisy są skrócone, przedstawione w celu ułatwienia znalezienia odpowiednich pól w PIT-11)", 6);
  int kol = 1;
  for (const char* n : {"Przychód", "Koszt", "Dochód", "Zwolniony", "Zaliczka"}) o.dodajNapis(2, kol++, n);
  int wiersz = 3;
  // Sources 1, 2, 3 and 9 take two grid rows and the others one, so the row is counted apart from
  // z: the sources fill rows 3 to 21 and the contributions start at 22.
  for (int z = 1; z <= kZrodelPit11; ++z) {
    o.dodajNapis(wiersz, 0, ZrodlaPit11()[static_cast<std::size_t>(z - 1)]);
    for (int k = 1; k <= 5; ++k)
      if (JestPolePit11(z, k)) DodajKwote(o, dane, wiersz, k, 1, z, k);
    ++wiersz;
    if (JestPolePit11(z, 6)) {
      DodajKwote(o, dane, wiersz, 1, 1, z, 6);
      DodajKwote(o, dane, wiersz, 2, 1, z, 7);
      ++wiersz;
    }
  }
  for (int r = 1; r <= 2; ++r) {
    o.dodajNapis(wiersz, 0, kSkladki + (r == 1 ? "społeczne" : "zdrowotne"));
    DodajKwote(o, dane, wiersz++, 1, 2, r, 1);
  }
  int r = 1;
  for (const char* n : {"Przychody zwolnione (praca)", "Przychody zwolnione (umowy zlecenia)",
                        "Przychody zwolnione (praktyki, staże)", "Przychody zwolnione (zasiłek macierzyński)"}) {
    o.dodajNapis(wiersz, 0, n);
    DodajKwote(o, dane, wiersz++, 1, 3, r++, 1);
  }

  // The income of a source follows its revenue and costs whenever one of them is left.
  for (int z = 1; z <= kZrodelPit11; ++z) {
    OknoEdycjiKreatora::Element* dochod = o.znajdzPole(IdPola(1, z, 3));
    if (!dochod) continue;
    // Income is calculated, so its field is switched off. Until a component changes, it shows the
    // stored amount.
    dochod->aktywne = false;
    // Not all four exist for each source: source 4 has only the first. A missing field gets no
    // callback below and counts as an empty amount in policz.
    std::vector<std::string> skladniki = {IdPola(1, z, 1), IdPola(1, z, 2), IdPola(1, z, 6), IdPola(1, z, 7)};
    // The callbacks belong to fields of this same window, and returning the unique_ptr leaves the
    // window at its address, so the plain pointer stays valid for them.
    OknoEdycjiKreatora* po = okno.get();
    const auto policz = [po, z] {
      const auto wartosc = [&](int k) {
        const OknoEdycjiKreatora::Element* e = po->znajdzPole(IdPola(1, z, k));
        return e && e->kwota ? *e->kwota : Liczba();
      };
      // With revenue 1000 and 200 and costs 250 and 50 the income is 1200 - 300 = 900. Costs above
      // revenue give a negative income.
      if (auto* d = po->znajdzPole(IdPola(1, z, 3))) d->kwota = (wartosc(1) + wartosc(6)) - (wartosc(2) + wartosc(7));
    };
    for (const auto& id : skladniki)
      if (auto* e = o.znajdzPole(id); e && e->aktywne) e->zmiana = policz;
  }
  return okno;
}

std::unique_ptr<OknoEdycjiKreatora> PrzegladarkaPit40A11AZrodla(const std::string& opis, const Wartosc& dane) {
  auto okno = std::make_unique<OknoEdycjiKreatora>("Pit-40A/11A " + opis);
  UtworzBlokiPit40A11A(dane);
  OknoEdycjiKreatora& o = *okno;
  o.dodajNapis(0, 0, "Proszę uzupełnić pola na podstawie sekcji D i E PIT-40A/11A", 3);
  o.dodajNapis(1, 0, "(opisy są skrócone, przedstawione w celu ułatwienia znalezienia", 3);
  o.dodajNapis(2, 0, " odpowiednich pól w PIT-40A/11A)", 3);
  o.dodajNapis(3, 1, "Przychód");
  o.dodajNapis(3, 2, "Zaliczka");
  o.dodajNapis(4, 0, "1. Emerytury");
  DodajKwote(o, dane, 4, 1, 1, 1, 1);
  DodajKwote(o, dane, 4, 2, 1, 1, 2);
  o.dodajNapis(5, 0, "2. Zasiłki z ubezpieczenia");
  DodajKwote(o, dane, 5, 1, 1, 2, 1);
  DodajKwote(o, dane, 5, 2, 1, 2, 2);
  o.dodajNapis(6, 0, kSkladki + "społeczne");
  DodajKwote(o, dane, 6, 1, 2, 1, 1);
  o.dodajNapis(7, 0, kSkladki + "zdrowotne");
  DodajKwote(o, dane, 7, 1, 2, 2, 1);
  return okno;
}

// The list is held by reference and must outlive the grid. Columns are numbered in the order added
// here; the methods below rely on 2 being the description, 3 the type and 4 the button.
PrzegladarkaPit11::PrzegladarkaPit11(std::vector<WpisPit11>& wiersze) : wiersze_(wiersze) {
  dodajKolumne("Lp", 2, RodzajKolumny::Lp);
  dodajKolumne("Opis", 45, RodzajKolumny::Tekst, {}, 100);
  dodajKolumne("Typ", 20, RodzajKolumny::Wybor, TYPYDLAPRZEGLADARKIPIT11());
  dodajKolumne("Dane", 5, RodzajKolumny::Przycisk);
}

void PrzegladarkaPit11::ustawIlosc(int n) {
  if (n < 0) n = 0;
  // Each new slip with arrays of its own.
  while (wiersze_.size() < static_cast<std::size_t>(n)) wiersze_.push_back(pustyWiersz());
  // The size is at least n by now, so this can only drop rows: from 3 rows, n = 1 loses rows 2 and
  // 3 with their data.
  wiersze_.resize(static_cast<std::size_t>(n));
  odswiez();
}

std::string PrzegladarkaPit11::tekst(int wiersz, int kolumna) const {
  if (wiersz < 1 || wiersz > ileWierszy()) return {};
  const WpisPit11& w = wiersze_[static_cast<std::size_t>(wiersz - 1)];
  switch (kolumna) {
    case 1:
      return std::to_string(wiersz);
    case 2:
      return std::string(Obetnij(w.cOpis));
    case 3: {
      const auto typy = TYPYDLAPRZEGLADARKIPIT11();
      const int t = wybor(wiersz, 3);
      return t >= 1 && t <= 2 ? typy[static_cast<std::size_t>(t - 1)] : std::string();
    }
  }
  return {};
}

int PrzegladarkaPit11::wybor(int wiersz, int kolumna) const {
  if (kolumna != 3 || wiersz < 1 || wiersz > ileWierszy()) return 0;
  return static_cast<int>(wiersze_[static_cast<std::size_t>(wiersz - 1)].nRodzaj.naInt64());
}

// Only the code changes. Both aDane3 and aDane4 stay, so amounts entered under one type are there
// again when the user switches back.
void PrzegladarkaPit11::wybrano(int wiersz, int kolumna, int pozycja) {
  if (kolumna != 3 || wiersz < 1 || wiersz > ileWierszy() || pozycja < 1 || pozycja > 2) return;
  wiersze_[static_cast<std::size_t>(wiersz - 1)].nRodzaj = Liczba(pozycja);
  odswiez();
}

void PrzegladarkaPit11::ustawTekst(int wiersz, int kolumna, std::string t) {
  if (kolumna == 2) wiersze_[static_cast<std::size_t>(wiersz - 1)].cOpis = std::move(t);
}

void PrzegladarkaPit11::itemSelected(int wiersz, int kolumna) {
  if (kolumna != 4 || wiersz < 1 || wiersz > ileWierszy()) return;
  WpisPit11& w = wiersze_[static_cast<std::size_t>(wiersz - 1)];
  // The block makers skip a value that isn't a table, so without this step such a slip would get
  // no blocks to store its amounts in.
  if (!w.aDane3.jestTablica()) w.aDane3 = Wartosc::tablica();
  if (!w.aDane4.jestTablica()) w.aDane4 = Wartosc::tablica();
  // Any code except 2 opens the PIT-11 window.
  std::unique_ptr<OknoEdycjiKreatora> okno = w.nRodzaj.naInt64() == 2 ? PrzegladarkaPit40A11AZrodla(w.cOpis, w.aDane4)
                                                                    : PrzegladarkaPit11Zrodla(w.cOpis, w.aDane3);
  pokaz(*okno);
}

void PrzegladarkaPit11::usunWiersz(int wiersz) {
  if (wiersz < 1 || wiersz > ileWierszy()) return;
  wiersze_.erase(wiersze_.begin() + (wiersz - 1));
  odswiez();
}

}  // namespace qv
