// Page 9 of PIT-36: P.2 (the spouse's monthly interest), Q (the advances due month by month),
// R (income under art. 45 ust. 3c), S (1.5 % for a public-benefit organisation), T (contact
// data) and U (the attachments and where a PIT/D filed elsewhere lies).
#include <string>
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

namespace {

// The attachments of section U in their three rows: label, width in units of 141.5 and
// whether the label box takes the form's colour.
struct Zalacznik {
  // Null ends a row that has fewer boxes than the array has places, as in the third row.
  const char* nazwa;
  int jednostek;
  bool kolor;
};
// Six boxes, six and five make 17, the number the instruction text in RysujPit36_9 counts on.
// Their order here is also the order in which input fields and positions are numbered, so a box
// added or moved shifts the numbers after it.
constexpr Zalacznik kZalaczniki[3][6] = {
    {{"PIT/B", 2, true}, {"PIT/BR", 2, true}, {"PIT/DS", 2, true}, {"PIT/IP", 2, true}, {"SSE-R", 2, true},
     {"PIT-SE", 2, true}},
    {{"PIT/D", 2, false}, {"PIT-2K", 2, false}, {"PIT/M", 2, false}, {"PIT/O", 2, false}, {"PIT/ZG", 2, false},
     {"PIT/Z", 2, true}},
    {{"PIT/MIT", 2, true}, {"PIT/WOT", 2, true}, {"PIT/PM", 2, true}, {"PIT/NZI", 2, true},
     {"Certyfikat rezydencji", 4, false}, {nullptr, 0, false}}};
constexpr double kJednostka = 141.5;
// A row is a label 50 high over a box 80 high.
constexpr double kWierszZalacznikow = 130;

// Walks the attachment boxes of the three rows from r: x and width of each, the last of a row
// cut at the right edge.
template <typename Akcja>
void ZalacznikiWierszami(double r, Akcja akcja) {
  // The page builder and the drawing both walk through this function, so each input field lands in
  // the box drawn for it. Boxes go from left to right and rows downward, y growing towards the top
  // of the page.
  for (const auto& wiersz : kZalaczniki) {
    double x = 235;
    for (const Zalacznik& z : wiersz) {
      if (!z.nazwa) break;
      double w = z.jednostek * kJednostka;
      // Six boxes of 2 units take 12 * 141.5 = 1698 and would end at 235 + 1698 = 1933; whatever
      // passes kPrawa is taken off the last one.
      if (x + w > kPrawa) w = kPrawa - x;
      akcja(z, x, w, r);
      x += w;
    }
    r -= kWierszZalacznikow;
  }
}

}  // namespace

// Places the input fields only; the frames and texts come from RysujPit36_9, which goes down the
// page by the same steps. A height changed in one of the two must be changed in the other. y is
// the top of what comes next and k the number of the next field, so a field inserted here
// renumbers those after it.
std::shared_ptr<Formularz> ZrobPit36_9(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  auto strona = NowaStrona(64, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_9(s); };
  double y = kGora;
  int k = 1;

  y -= 45;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, wspolne, 80);
  y -= 55 + 45;
  // Q.1 is the taxpayer's and is built with true, while the spouse's P.2 and Q.2 depend on
  // wspolne. The step above covers the heading of Q (55) and that of Q.1 (45).
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, true, 80);
  y -= 45;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, wspolne, 80);

  FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, k, kKod);
  FormularzDodajPolaWnioskuOJednymProcencie(f, y, k, kKod);
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, k, kKod);

  // Room for the heading of U (60) and the two lines of small print under it (55).
  y -= 60 + 55;
  // The counts come from the calculation.
  ZalacznikiWierszami(y, [&](const Zalacznik&, double x, double w, double r) {
    // The drawn box has its bottom at r - 130, so the field stands 5 above it. In a box 283 wide
    // the outer rectangle takes 263 and the inner one 243.
    DodajPole(f, k, {x + 20, r - 125}, {w - 40, 50}, {x + 10, r - 125}, {w - 20, 50}, TypPola::Calkowita, 100, false);
  });
  y -= 3 * kWierszZalacznikow;
  // Where a PIT/D filed with another return lies: written by the PIT/D coupling.
  DodajPole(f, k, {900, y + 14 - 100}, {300, 20}, {245, y + 5 - 100}, {1675, 50}, TypPola::Wybor, 2, false, 0, "-1");
  y -= 100;
  // The three choices are the captions PIT-28, PIT-36 and PIT-37 of the drawing.
  DodajPole(f, k, {800, y + 14 - 100}, {500, 20}, {245, y + 5 - 100}, {1675, 50}, TypPola::Wybor, 3, false, 0, "-1");
  y -= 100;
  // Two lines of text share one drawn frame, so here two input fields belong to a single position.
  DodajPole(f, k, {255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}, TypPola::Tekst, 160, true);
  DodajPole(f, k, {255, y - 125}, {1655, 50}, {245, y - 125}, {1675, 50}, TypPola::Tekst, 160, true);

  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_9(a, b); };
  return strona;
}

void RysujPit36_9(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  // The background is painted first, as the frames and texts go on top of it.
  f.ProstR({kLewa, 440}, {kPrawa, kGora}, sr.FormSzary);
  double y = kGora;
  // The first position number on the page. The sections carry it on, so they have to be drawn in
  // the order of the form.
  int nPoz = 473;

  f.Tekst({175, y - 42}, 1745, 46, "P.2. Odsetki - małżonek");
  y -= 45;
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Odsetki", false, 80, false);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 52}, 1745, 56, "Q. Należne zaliczki, o których mowa w art. 44 ust. 1a, 1c i 7 ustawy ");
  y -= 55;
  for (std::string_view czesc : {"Q.1. Należne zaliczki, o których mowa w art. 44 ust. 1a, 1c i 7 ustawy - podatnik",
                                 "Q.2. Należne zaliczki, o których mowa w art. 44 ust. 1a, 1c i 7 ustawy - małżonek"}) {
    f.Linia({kLewa, y}, {kPrawa, y});
    f.Tekst({175, y - 42}, 1745, 46, czesc);
    y -= 45;
    FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Należna zaliczka", false, 80, false, 1, 4);
  }

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, nPoz, "R", kKod);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, nPoz, "S", kKod, 306);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, nPoz, "T", kKod);

  // U.
  f.Tekst({175, y - 58}, 1745, 56, "U. Informacje o załącznikach");
  y -= 60;
  const auto N = [](int n) { return std::to_string(n); };
  // Must be composed before the boxes are drawn, while nPoz is the number of the first attachment:
  // 0 to 16 are added for the 17 boxes, 17 and 18 for the two choice frames and 19 for the last
  // frame.
  f.Tekst({245, y - 30}, 1685, kTekstDrobny,
          "W poz. " + N(nPoz) + "-" + N(nPoz + 16) + " należy podać liczbę załączników. Poz. " + N(nPoz + 17) +
              " i " + N(nPoz + 18) +
              " wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane zeznanie.");
  f.Tekst({245, y - 55}, 1685, kTekstDrobny,
          "Jeśli w poz. " + N(nPoz + 17) + " zaznaczono kwadrat nr 2, należy wypełnić poz. " + N(nPoz + 19) + ".");
  y -= 55;
  ZalacznikiWierszami(y, [&](const Zalacznik& z, double x, double w, double r) {
    if (z.kolor)
      f.ProstR({x, r - 50}, {x + w, r}, sr.FormKolor);
    else
      f.Prost({x, r - 50}, {x + w, r});
    f.Tekst({x, r - 43}, w, 36, z.nazwa, false, true);
    Ramka(f, nPoz, x, r - 130, w, 80);
  });
  y -= 3 * kWierszZalacznikow;

  Ramka(f, nPoz, 235, y - 100, 1695, 100, " Załącznik PIT/D dołącza do swojego zeznania");
  f.Tekst({305, y - 57}, 0, kTekstDrobny, "(zaznaczyć właściwy kwadrat)");
  f.Tekst({930, y - 95}, 0, 36, "1. podatnik");
  f.Tekst({1230, y - 95}, 0, 36, "2. małżonek");
  y -= 100;
  Ramka(f, nPoz, 235, y - 100, 1695, 100, " Kod formularza, do którego został dołączony załącznik PIT/D");
  f.Tekst({305, y - 57}, 0, kTekstDrobny, "(zaznaczyć właściwy kwadrat)");
  f.Tekst({830, y - 95}, 0, 36, "1. PIT-28");
  f.Tekst({1090, y - 95}, 0, 36, "2. PIT-36");
  f.Tekst({1340, y - 95}, 0, 36, "3. PIT-37");
  y -= 100;
  Ramka(f, nPoz, 235, y - 130, 1695, 130,
        " Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd skarbowy, do którego został złożony "
        "załącznik PIT/D");

  NUMERSTRONY(f, kKod, kWariant, 9, kStronPit36);
}

void ZmianaPit36_9(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(9, nrStrony, nrPola, wymus); }

}  // namespace qv
