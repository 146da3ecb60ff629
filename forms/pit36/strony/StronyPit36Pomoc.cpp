/*
 * Draws and makes the amount rows that the PIT-36 pages are built from, and passes on a page's
 * changes and its creation by number. Drawing helpers advance the box number and makers the field
 * number through references, so calls must follow the form's order. WierszKwot also lowers y,
 * while the field helpers leave y to their caller, who has to lower it by the same height to keep
 * fields over their boxes.
 */
#include "forms/pit36/strony/StronyPit36Pomoc.h"

#include <array>
#include <string>

#include "forms/pit36/strony/StronyPit36.h"

namespace qv::pit36 {

// With y 1000 and h 80 the cell and boxes span 920 to 1000, and y leaves as 920, the top of the
// next row. Dwie takes two position numbers, taxpayer's first; Jedna takes one box as wide as both
// columns.
void WierszKwot(Formularz& f, int& nPoz, double& y, double h, double szerokosc,
                std::initializer_list<std::string_view> linie, Kolumny kolumny, double doX) {
  f.Prost({235, y - h}, {doX, y});
  LinieWiersza(f, 245, y, h, szerokosc, std::span(linie.begin(), linie.size()));
  if (kolumny == Kolumny::Dwie) {
    Ramka(f, nPoz, 1430, y - h, 250, h);
    Ramka(f, nPoz, 1680, y - h, 250, h);
  } else {
    Ramka(f, nPoz, 1430, y - h, 500, h);
  }
  y -= h;
}

void ZlGr(Formularz& f, double y) {
  f.Tekst({1430, y + 3}, 230, kTekstDrobny, "zł,  gr", true);
  f.Tekst({1680, y + 3}, 230, kTekstDrobny, "zł,  gr", true);
}

void GlowyKolumn(Formularz& f, double y, double h, double yNapisu, std::string_view jednostka) {
  f.Prost({1430, y - h}, {1680, y});
  f.Prost({1680, y - h}, {kPrawa, y});
  f.Tekst({1430, yNapisu}, 250, 36, "podatnik", false, true);
  f.Tekst({1680, yNapisu}, 250, 36, "małżonek", false, true);
  if (!jednostka.empty()) {
    f.Tekst({1430, y - h}, 230, kTekstDrobny, jednostka, true);
    f.Tekst({1680, y - h}, 230, kTekstDrobny, jednostka, true);
  }
}

// Value and frame both end at y - 25, whatever the height. For y 1000 and h 130 the value spans
// 925 to 975 and the frame 875 to 975, so a taller row only extends the frame downwards.
CPole& PoleWiersza(Formularz& f, int& nPole, double y, double h, double x, double szerokosc, bool editable,
                   TypPola typ, int sumator) {
  return DodajPole(f, nPole, {x, y - 75}, {szerokosc, 50}, {x - 10, y - h + 5}, {szerokosc + 20, h - 30}, typ, -1,
                   editable, sumator);
}

// Both fields are made even when one is not editable, so the numbers of later fields do not depend
// on whether there is a spouse. The taxpayer's must come first to match the box order.
void DwaPola(Formularz& f, int& nPole, double y, double h, bool podatnik, bool malzonek, int sumatorP, int sumatorM,
             TypPola typ) {
  PoleWiersza(f, nPole, y, h, 1450, 210, podatnik, typ, sumatorP);
  PoleWiersza(f, nPole, y, h, 1700, 210, malzonek, typ, sumatorM);
}

// Ends at x 1910, where the spouse's field of a two-column row ends too.
CPole& JednoPole(Formularz& f, int& nPole, double y, double h, bool editable, TypPola typ, int sumator) {
  return PoleWiersza(f, nPole, y, h, 1450, 460, editable, typ, sumator);
}

// Takes ten position numbers and 500 of height (three rows of 80, two of 130), which the page's
// maker has to match with its fields.
void WierszeStratyArt26i(Formularz& f, int& nPoz, double& y, int strataP, int strataM, bool pitIp) {
  const auto N = [](int n) { return std::to_string(n); };
  const std::string p = N(strataP), m = N(strataM);
  // The numbers are worked out before the first row is drawn, because each row moves nPoz on.
  // Starting at 200, the increases are 200 and 201, the loss after them 202 and 203, the decreases
  // 204 and 205; the last two rows get 206 to 209. Reordering the rows below would make the texts
  // name the wrong boxes.
  const std::string z1 = N(nPoz), z2 = N(nPoz + 1), s1 = N(nPoz + 2), s2 = N(nPoz + 3), m1 = N(nPoz + 4),
                    m2 = N(nPoz + 5);
  // H.2 names PIT/IP, so its condition takes a line of its own.
  const auto warunek = [&](const std::string& wstep) -> std::array<std::string, 2> {
    if (pitIp)
      return {wstep + " w części, w jakiej nie została uwzględniona w załączniku PIT/IP - jeżeli kwota",
              "w poz. " + p + " jest większa od 0 (podatnik); jeżeli kwota w poz. " + m + " jest większa od 0 (małżonek)."};
    return {wstep + " - jeżeli kwota w poz. " + p + " jest większa od 0 (podatnik);",
            "jeżeli kwota w poz. " + m + " jest większa od 0 (małżonek)."};
  };
  // Kept in named arrays because WierszKwot receives only views of the text, which must outlive
  // the call.
  const auto zw = warunek("Należy wpisać kwotę zwiększającą stratę 6)");
  const auto zm = warunek("Należy wpisać kwotę zmniejszającą stratę 7)");
  const std::string ujemna = "; jeżeli różnica jest liczbą ujemną,";
  WierszKwot(f, nPoz, y, 80, 1265, {"Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy", zw[0], zw[1]});
  WierszKwot(f, nPoz, y, 80, 1265,
             {"Strata po zwiększeniach", "Do kwoty z poz. " + p + " należy dodać kwotę z poz. " + z1 + " (podatnik).",
              "Do kwoty z poz. " + m + " należy dodać kwotę z poz. " + z2 + " (małżonek)."});
  WierszKwot(f, nPoz, y, 80, 1265, {"Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy", zm[0], zm[1]});
  // Five lines need the height of 130: the first lies 30 below the top and the others follow 25
  // apart, 30 + 4 * 25. The three-line rows fit in 80 the same way.
  WierszKwot(f, nPoz, y, 130, 1265,
             {"Strata po zmniejszeniach - do odliczenia w kolejnych latach",
              "Od kwoty z poz. " + s1 + " należy odjąć kwotę z poz. " + m1 + " (podatnik)" + ujemna, "należy wpisać 0.",
              "Od kwoty z poz. " + s2 + " należy odjąć kwotę z poz. " + m2 + " (małżonek)" + ujemna, "należy wpisać 0."});
  // The reverse difference of the row above, so at most one of the two is above 0: with 500 after
  // increases and 700 of decreases, that row gives 0 and this one 200.
  WierszKwot(f, nPoz, y, 130, 1265,
             {"Kwota podlegająca doliczeniu do podstawy obliczenia podatku",
              "Od kwoty z poz. " + m1 + " należy odjąć kwotę z poz. " + s1 + " (podatnik)" + ujemna, "należy wpisać 0.",
              "Od kwoty z poz. " + m2 + " należy odjąć kwotę z poz. " + s2 + " (małżonek)" + ujemna, "należy wpisać 0."});
}

// The data is updated first and the page is redrawn only if that reports a change. The page
// redrawn is n, while nrStrony and nrPola say which field is taken into the data.
void ZmianaStrony(int n, int nrStrony, int nrPola, bool wymus) {
  if (strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(n, wymus, nrPola);
}

}  // namespace qv::pit36

namespace qv {

// A number outside 1 to 10 gives a null pointer, so a caller that may pass one must test the
// result.
std::shared_ptr<Formularz> ZrobStronePit36(int nrStrony, bool wspolne, SzerokoscZakladekPit36 zakladki) {
  switch (nrStrony) {
    case 1: return ZrobPit36(wspolne, zakladki);
    case 2: return ZrobPit36_2(wspolne, zakladki);
    case 3: return ZrobPit36_3(wspolne, zakladki);
    case 4: return ZrobPit36_4(wspolne, zakladki);
    case 5: return ZrobPit36_5(wspolne, zakladki);
    case 6: return ZrobPit36_6(wspolne, zakladki);
    case 7: return ZrobPit36_7(wspolne, zakladki);
    case 8: return ZrobPit36_8(wspolne, zakladki);
    case 9: return ZrobPit36_9(wspolne, zakladki);
    case 10: return ZrobPit36_10(wspolne, zakladki);
    default: return nullptr;
  }
}

}  // namespace qv
