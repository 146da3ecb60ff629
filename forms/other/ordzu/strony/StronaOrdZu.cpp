/*
 * Builds, draws and updates the one ORD-ZU page. ZrobOrdZU places the fields and installs
 * RysujOrdZU as the background and ZmianaOrdZU as the change action. Builder and drawing each walk
 * down the page with their own y, which grows upwards, so a change of a row height in one must be
 * repeated in the other. Field numbers come from the order of creation, and the exchange with the
 * form data relies on them.
 */
#include "forms/other/ordzu/strony/StronaOrdZu.h"

#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/other/ordzu/oblicz/PozycjeOrdZu.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

constexpr int kPolOrdZu = 23;
// Six identifier fields and eight identification fields come first, so the nine lines take 15 to
// 23, the last being kPolOrdZu.
constexpr int kPierwszaLinia = 15;
constexpr double kLewa = 165, kPrawa = 1930;
// The two columns of the identification rows: box x and width, field x and width.
constexpr double kKolumnaX[] = {235, 1085};
constexpr double kKolumnaW[] = {850, 845};
// Fields sit 20 units inside their boxes on both sides: 235 + 20 = 255 and 850 - 40 = 810.
constexpr double kPoleX[] = {255, 1105};
constexpr double kPoleW[] = {810, 805};

constexpr std::string_view kUwagaPodmiotow =
    "* - dotyczy podatników/płatników niebędących osobami fizycznymi     ** - dotyczy podatników/płatników będących "
    "osobami fizycznymi";

// Captions run row by row, left to right: the drawing picks index 2 * row + column, so the birth
// date (row 1, column 0) is number 2.
struct PodmiotStrony {
  std::string_view naglowek;
  std::string_view podpisy[4];
};
constexpr PodmiotStrony kPodmioty[] = {
    {"A.1. DANE IDENTYFIKACYJNE PODMIOTU 1",
     {"5. Nazwa pełna */ Nazwisko **", "6. Nazwa skrócona */ Pierwsze imię **", "7. Data urodzenia **", "8. REGON *"}},
    {"A.2. DANE IDENTYFIKACYJNE PODMIOTU 2",
     {"9. Nazwa pełna */ Nazwisko **", "10. Nazwa skrócona */ Pierwsze imię **", "11. Data urodzenia **",
      "12. REGON *"}},
};

// Creates one field 50 high and moves nPole on. The second rectangle is 10 wider on each side; the
// limit is 200 for text and 1 for a date.
void Pole(Formularz& oF, int& nPole, double x, double y, double w, TypPola typ, bool editable) {
  auto pole = std::make_unique<CPole>(ParaFormy{x, y}, ParaFormy{w, 50}, ParaFormy{x - 10, y}, ParaFormy{w + 20, 50},
                                      "", typ, Liczba(typ == TypPola::Tekst ? 200 : 1), false, editable);
  oF.UstawPole(nPole++, std::move(pole));
}

// Null when page 1 is missing or is not a Formularz.
Formularz* Strona1() { return dynamic_cast<Formularz*>(STRONY().F(1)); }

}  // namespace

std::shared_ptr<Formularz> ZrobOrdZU(bool lDwa, std::optional<double> szerokoscZakladek) {
  auto oF = std::make_shared<Formularz>(kPolOrdZu, 2100, 2950, 800, 1123, szerokoscZakladek, "rys");
  oF->Tlo = [](Formularz& f) { RysujOrdZU(f); };

  double y = 2735;
  int nPole = 1;
  // nPole must come out as 7 whether or not subject 2 is editable, since the fields below number
  // themselves from it.
  FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(*oF, y, nPole, lDwa);

  // The rows follow the drawing: A.1 heading down to 2210, two rows of 80, 50 for the A.2
  // heading, two rows of 80.
  y = 2350 - 10 - 80 - 50;
  // Starting from 2210, subject 1 has its rows at 2135 and 2055; 160 for the rows and 50 for the
  // heading bring y to 2000, so subject 2 has them at 1925 and 1845.
  for (int podmiot = 0; podmiot < 2; ++podmiot) {
    const bool editable = podmiot == 0 || lDwa;
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
      for (int kolumna = 0; kolumna < 2; ++kolumna) {
        // The first cell of the second row is the birth date, positions 7 and 11.
        const TypPola typ = wiersz == 1 && kolumna == 0 ? TypPola::DataDzienna : TypPola::Tekst;
        Pole(*oF, nPole, kPoleX[kolumna], y - 75, kPoleW[kolumna], typ, editable);
      }
      y -= 80;
    }
    y -= 50;
  }

  // 1840 is where the drawing ends the A.2 rows; less 10 for the separator and 55 for the heading,
  // this gives 1775. The lines then run from 1700 down to 1300 in steps of 50.
  y = 1840 - 10 - 55;
  for (int linia = 0; linia < kLiniiUzasadnienia; ++linia) {
    const double dol = y - 75 - 50 * linia;
    auto pole = std::make_unique<CPole>(ParaFormy{255, dol}, ParaFormy{1655, 50}, ParaFormy{245, dol},
                                        ParaFormy{1675, 50}, "", TypPola::Tekst, Liczba(200));
    // The first line is the main field itself, so it names none.
    if (linia > 0) pole->UstalPoleGlowne(kPierwszaLinia);
    oF->UstawPole(nPole++, std::move(pole));
  }

  // The third argument is dropped, so an edit on the page is handled as a single field and not as
  // the whole page.
  oF->Zmiana = [](int nrStrony, int nrPola, bool) { ZmianaOrdZU(nrStrony, nrPola); };
  return oF;
}

void RysujOrdZU(Formularz& oF) {
  ZAZAZO(oF);

  // Identifiers, with the office's grey box for the document number and status.
  oF.Prost({kLewa, 2655}, {kPrawa, 2735});
  // Drawn before the divider and the captions of items 3 and 4, which lie on top of it.
  oF.ProstR({1265, 2575}, {kPrawa, 2735}, SRODOWISKOFORMULARZY().FormSzary);
  oF.Linia({1790, 2575}, {1790, 2735});
  double y = 2735;
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_2PODMIOTY(oF, y, nPoz);
  oF.Tekst({1275, 2703}, 0, 36, "3. Nr dokumentu");
  oF.Tekst({1800, 2703}, 0, 36, "4. Status");

  oF.Tekst({175, 2510}, 0, 70, "ORD-ZU");
  oF.Tekst({475, 2460}, 0, 60, "UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI");

  oF.Prost({kLewa, 2350}, {kPrawa, 2420});
  oF.Prost({kLewa, 300}, {kPrawa, 2350});

  y = 2350;
  // The builder allows 10 units for this separator, and again for the one before section B.
  FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
  oF.Tekst({175, y - 55}, 1745, 56, "A. DANE IDENTYFIKACYJNE");
  oF.Tekst({250, y - 80}, 1650, 30, kUwagaPodmiotow);
  y -= 80;

  for (const PodmiotStrony& p : kPodmioty) {
    oF.Linia({kLewa, y}, {kPrawa, y});
    oF.Tekst({175, y - 55}, 1745, 55, p.naglowek);
    y -= 50;
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
      for (int kolumna = 0; kolumna < 2; ++kolumna)
        oF.FPole({kKolumnaX[kolumna], y - 80}, {kKolumnaW[kolumna], 80}, p.podpisy[2 * wiersz + kolumna]);
      y -= 80;
    }
  }

  FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
  oF.Tekst({175, y - 56}, 1745, 56, "B. UZASADNIENIE PRZYCZYN ZŁOŻENIA KOREKTY");
  y -= 55;
  // The box reaches from y down to the frame's bottom edge at 300: with y at 1775 it is 1475 high
  // and holds the nine lines.
  oF.FPole({235, 300}, {1695, y - 300}, "13. Treść uzasadnienia");

  oF.Prost({1580, 230}, {kPrawa, 268});
  oF.Tekst({1650, 225}, 90, 50, "ORD-ZU", true);
  oF.Tekst({1750, 230}, 0, 30, "(" + std::to_string(kWariantOrdZu) + ")");
  oF.Linia({1820, 230}, {1820, 270});
  oF.Tekst({1850, 224.5}, 0, 50, "1/1");
}

void ZmianaOrdZU(int nrStrony, int nrPola, bool wszystkie) {
  Formularz* strona = Strona1();
  if (!strona) return;
  // Done before the form data are looked up, so the identifier boxes follow their kind even when
  // no form is active.
  ZMIANAFORMULARZNIPPESEL_2PODMIOTY(*strona, nrPola);
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // Nothing is redrawn when the exchange with the data returns false.
  if (!fd || !ZmianaWFormularzu(*fd, nrStrony, nrPola, wszystkie)) return;
  strona->PrzerysujPola(wszystkie, nrPola);
}

}  // namespace qv
