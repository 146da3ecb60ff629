// Page 2 of PIT-37: section D (the reliefs for the young, for returning, for families 4+ and for
// working seniors, and the revenues they cover) and the taxpayer's income table E.1.
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/StronyPit37Pomoc.h"
#include "forms/pit37/strony/UruchomPit37.h"

namespace qv {

using namespace pit37;

std::shared_ptr<Formularz> ZrobPit37_2(bool wspolne, SzerokoscZakladek zakladki) {
  auto strona = NowaStrona(55, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit37_2(s); };
  double y = kGora - 80 - 15 - 80 - 2;
  int k = 1;

  // D.1: one tick box per relief and person.
  for (int i = 0; i < 4; ++i) {
    DodajPole(f, k, {1550, y - 55}, {20, 20}, {1440, y - 75}, {230, 50}, TypPola::Ptaszek, -1, true);
    DodajPole(f, k, {1800, y - 55}, {20, 20}, {1690, y - 75}, {230, 50}, TypPola::Ptaszek, -1, wspolne);
    y -= 80;
  }
  y += 2;
  y -= 80;
  // D.2: the revenues covered, rows 1 to 4, then their totals (computed).
  for (int i = 0; i < 4; ++i) {
    DodajPole(f, k, {1450, y - 75}, {210, 50}, {1440, y - 75}, {230, 50}, TypPola::Kwota, -1, true);
    DodajPole(f, k, {1700, y - 75}, {210, 50}, {1690, y - 75}, {230, 50}, TypPola::Kwota, -1, wspolne);
    y -= 80;
  }
  DodajPole(f, k, {1450, y - 125}, {210, 50}, {1440, y - 125}, {230, 100}, TypPola::Kwota, -1, false);
  DodajPole(f, k, {1700, y - 125}, {210, 50}, {1690, y - 125}, {230, 100}, TypPola::Kwota, -1, false);

  y -= 130;
  y -= 80;
  // The taxpayer's part of the income table is open for input whatever the way of filing.
  ZROBPIT37_SEKCJAD(f, 1, true, k, y);

  f.Zmiana = [](int a, int b, bool) { ZmianaPit37_2(a, b); };
  f.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPit37(a, b, c); };
  return strona;
}

namespace {

// A row of section D, 80 high unless said otherwise: the label cell with its lines (the first
// 50 above the row's bottom), the taxpayer's and the spouse's boxes.
void WierszD(Formularz& f, int& n, double dol, std::initializer_list<std::string_view> linie,
             double wysokosc = 80, double pierwsza = 50) {
  f.Prost({kLewa, dol}, {1430, dol + wysokosc});
  LinieOpisu(f, 175, dol + pierwsza, 1175, linie);
  Ramka(f, n, 1430, dol, 250, wysokosc);
  Ramka(f, n, 1680, dol, 250, wysokosc);
}

void NaglowekD(Formularz& f, double dol, std::string_view tytul, bool zGroszami) {
  f.Prost({kLewa, dol}, {1430, dol + 75});
  f.Prost({1430, dol}, {1680, dol + 75});
  f.Prost({1680, dol}, {kPrawa, dol + 75});
  f.Tekst({175, dol + 15}, 1195, 46, tytul);
  f.Tekst({1430, dol + 25}, 250, 36, "podatnik", false, true);
  f.Tekst({1680, dol + 25}, 250, 36, "małżonek", false, true);
  if (zGroszami) {
    f.Tekst({1430, dol}, 230, kTekstDrobny, "zł,  gr", true);
    f.Tekst({1680, dol}, 230, kTekstDrobny, "zł,  gr", true);
  }
}

}  // namespace

void RysujPit37_2(Formularz& f) {
  int n = 34;
  f.ProstR({kLewa, 480}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2665}, 1700, 56,
          "D.  Informacja o uldze dla młodych, uldze na powrót, uldze dla rodzin 4+ oraz uldze dla pracujących "
          "seniorów");
  f.Tekst({225, 2635}, 1705, 36,
          "W części D.1. zaznacz kwadraty przy ulgach, z których korzystasz. W części D.2. wpisz przychody objęte "
          "zaznaczonymi ulgami.");

  NaglowekD(f, 2555, "D.1. Rodzaje ulgi", false);
  WierszD(f, n, 2475, {"Ulga dla młodych (art. 21 ust. 1 pkt 148 ustawy)"});
  WierszD(f, n, 2395, {"Ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)"});
  WierszD(f, n, 2315,
          {"Ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)",
           "Jeśli korzystasz z tej ulgi, dołącz do zeznania załącznik PIT/O. W części E załącznika wpisz dane co "
           "najmniej",
           "czworga dzieci uprawniających do skorzystania z ulgi dla rodzin 4+."});
  WierszD(f, n, 2235, {"Ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)"});

  NaglowekD(f, 2160, "D.2. Rodzaj przychodów", true);
  WierszD(f, n, 2080, {"1. Przychody z pracy na etacie (art. 12 ust. 1 ustawy) 4)"});
  WierszD(f, n, 2000, {"2. Przychody z umów zlecenia (art. 13 pkt 8 ustawy)"});
  WierszD(f, n, 1920, {"3. Przychody z praktyk absolwenckich i staży uczniowskich (art. 20 ust. 1 ustawy)"});
  WierszD(f, n, 1840, {"4. Przychody z zasiłku macierzyńskiego (art. 20 ust. 1 ustawy)"});
  WierszD(f, n, 1710,
          {"5. RAZEM", "Wpisz sumę kwot z wierszy od 1 do 4.",
           "Suma wykazanych przychodów nie może przekroczyć 85 528 zł. Limit ten przysługuje odrębnie podatnikowi i",
           "małżonkowi oraz dotyczy również przychodów z pozarolniczej działalności gospodarczej, które korzystają z",
           "tych ulg, choć nie są wykazywane w tym zeznaniu."},
          130, 100);

  f.Tekst({175, 1640}, 1700, 56, "E. Dochody/straty ze źródeł przychodów");
  double y = 1630;
  RYSUJPIT37_SEKCJAD(f, 1, n, y);

  NUMERSTRONY(f, "PIT-37", kWariant, 2, kStron);
}

void ZmianaPit37_2(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  // Page 2 is redrawn whatever page reported the change.
  PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
