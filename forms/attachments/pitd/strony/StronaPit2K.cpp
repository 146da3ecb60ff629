// The PIT-2K page: its 23 fields, its printed layout and the investment-kind boxes that
// behave as one choice.
#include <string>
#include <string_view>

#include "forms/attachments/pitd/strony/StronyPitD.h"
#include "forms/attachments/pitd/oblicz/Pit2K.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

// pos and size hold the text area, pos_ and size_ the area that takes the click. A row's place in
// kPola fixes its slot, so a row put in the middle shifts the slots after it, and a row added at
// the end needs the page's count of 23 raised.
struct PolePit2K {
  ParaFormy pos, size, pos_, size_;
  TypPola typ;
  int dl;
  bool pola;
};

// Fields 13 to 23 (the identifier and identification fields come from the shared sections).
constexpr PolePit2K kPola[] = {
    {{275, 1862}, {20, 20}, {255, 1859}, {40, 26}, TypPola::Ptaszek, 3, false},
    {{275, 1822}, {20, 20}, {255, 1819}, {40, 26}, TypPola::Ptaszek, 3, false},
    {{275, 1752}, {20, 20}, {255, 1749}, {40, 26}, TypPola::Ptaszek, 3, false},
    {{275, 1682}, {20, 20}, {255, 1679}, {40, 26}, TypPola::Ptaszek, 3, false},
    {{1450, 1525}, {460, 50}, {1440, 1525}, {480, 50}, TypPola::Kwota, -1, false},
    {{1450, 1445}, {460, 50}, {1440, 1445}, {480, 50}, TypPola::Kwota, -1, false},
    {{550, 1365}, {260, 50}, {245, 1365}, {820, 50}, TypPola::Calkowita, 4, true},
    {{1400, 1365}, {260, 50}, {1095, 1365}, {825, 50}, TypPola::Calkowita, 4, true},
    {{550, 1285}, {260, 50}, {245, 1285}, {820, 50}, TypPola::Calkowita, 4, true},
    {{1105, 1285}, {805, 50}, {1095, 1285}, {825, 50}, TypPola::Kwota, -1, false},
    {{1255, 1050}, {655, 50}, {1245, 1045}, {675, 60}, TypPola::Tekst, 400, false},
};

// These slots hold as long as the shared sections fill 1 to 12 and the four boxes lead kPola.
constexpr int kPierwszyPtaszek = 13, kOstatniPtaszek = 16;

void Ramka(Formularz& f, double x, double y, double w, double h, int& nPoz, std::string_view podpis = {}) {
  // The number is used before it is raised: with nPoz 9 the text starts with "9." and the next
  // frame gets 10.
  std::string tekst = std::to_string(nPoz++) + ".";
  if (!podpis.empty()) tekst += " " + std::string(podpis);
  f.FPole({x, y}, {w, h}, tekst);
}

}  // namespace

// Fields are created in slot order: identifiers, taxpayer, spouse, then kPola. The shared sections
// advance nPole, and the table carries on from where they stop.
std::shared_ptr<Formularz> ZrobPit2K(bool malzonek) {
  auto strona = std::make_shared<Formularz>(23, 2100, 2950, 800, 1123, std::nullopt, "rys");
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit2K(s); };
  double nY = 2735;
  int nPole = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(f, nY, nPole, malzonek);
  // The start is fixed to match RysujPit2K: 2260 less 45 for the heading leaves 2215 for the
  // taxpayer's fields. Moving the printed section means moving this too.
  nY = 2260;
  nY -= 45;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, nY, nPole, {}, true);
  nY -= 45;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, nY, nPole, {}, malzonek);
  for (const PolePit2K& p : kPola) {
    CPole& pole = f.UstawPole(nPole++, std::make_unique<CPole>(p.pos, p.size, p.pos_, p.size_, "", p.typ,
                                                              Liczba(p.dl), p.pola, true));
    // A box holds "0" or "1", so it starts unticked rather than empty.
    if (p.typ == TypPola::Ptaszek) pole.tresc = "0";
  }
  f.Zmiana = [](int nStrona, int nPoleLewe, bool wymus) { ZmianaPit2K(nStrona, nPoleLewe, wymus); };
  return strona;
}

// Printed positions and field slots differ. The four investment boxes share position 9 but take
// slots 13 to 16, so position 10 is slot 17 and position 12 is slot 19. Positions come from nPoz
// in drawing order, and the notes at the foot cite them as plain digits, so a frame added in the
// middle would make those notes point to the wrong places.
void RysujPit2K(Formularz& f) {
  ZAZAZO(f);
  double nY = 2735;
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_2_ZAL(f, nY, nPoz);
  f.Tekst({175, 2580}, 0, 70, "PIT-2K");
  f.Tekst({165, 2515}, 1765, 60, "OŚWIADCZENIE", false, true);
  f.Tekst({165, 2455}, 1765, 60,
          "o wysokości wydatków związanych z inwestycją służącą zaspokojeniu potrzeb mieszkaniowych", false, true);
  f.ProstR({165, 1030}, {1930, 2435}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2403}, 225, 36, "Podstawa prawna:");
  const std::string_view podstawa[] = {
      "Art. 26b ust. 2 pkt 5 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2021 r. "
      "poz. 1128,",
      "z późn. zm.)  w brzmieniu obowiązującym przed dniem 1 stycznia 2007 r., w związku z art. 9 ust. 1 ustawy z dnia "
      "16 listopada",
      "2006 r. o zmianie ustawy o podatku dochodowym od osób fizycznych oraz o zmianie niektórych innych ustaw (Dz. U.",
      "poz. 1588, z późn. zm.).",
  };
  // The legal basis in small print: four lines 25 apart.
  LinieTekstu(f, 400, 2405, 1520, podstawa, UkladLinii::Drobny);
  nY = 2330;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, nY);
  f.Tekst({175, 2260}, 1745, 56, "A. DANE IDENTYFIKACYJNE");
  f.Linia({165, 2260}, {1930, 2260});
  // The identifier drawer leaves its own count; section A always starts at 3.
  nPoz = 3;
  nY = 2260;
  // A pass prints a heading 45 high, then lets the shared section lower nY and take its numbers.
  // Three positions per person bring nPoz from 3 to 9, the number the investment frame needs.
  for (std::string_view naglowek : {"A.1. DANE PODATNIKA", "A.2. DANE MAŁŻONKA"}) {
    f.Linia({165, nY}, {1930, nY});
    f.Tekst({175, nY - 46}, 1745, 46, naglowek);
    nY -= 45;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, nY, nPoz);
    f.Linia({165, nY}, {1930, nY});
  }
  nY = 2010;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, nY);
  f.Tekst({175, 1940}, 1745, 56, "B. INFORMACJA O INWESTYCJI 1)");
  Ramka(f, 235, 1600, 1695, 320, nPoz, "Rodzaj inwestycji (zaznaczyć właściwy kwadrat):");
  struct Opcja {
    const char* nr;
    double y;
    std::initializer_list<std::string_view> linie;
  };
  // The tick fields are not placed from this table; they have their own y in kPola, 1862 for the
  // option at 1845. Moving an option means changing both.
  const Opcja opcje[] = {
      {"1.", 1845, {"budowa budynku mieszkalnego albo"}},
      {"2.", 1810,
       {"wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej na nabycie prawa do nowo "
        "budowanego budynku",
        "mieszkalnego albo lokalu mieszkalnego w takim budynku, albo"}},
      {"3.", 1740,
       {"zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim budynku od gminy albo od osoby, "
        "która wybudowała",
        "ten budynek w wykonywaniu działalności gospodarczej, albo"}},
      {"4.", 1670,
       {"nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa (przystosowanie) budynku mieszkalnego, jego "
        "częście lub",
        "pomieszczenia niemieszkalnego na cele mieszkalne, w wyniku których powstanie samodzielne mieszkanie spełniające "
        "wymagania określone",
        "w przepisach prawa budowlanego"}},
  };
  for (const Opcja& o : opcje) {
    f.Tekst({315, o.y}, 0, 36, o.nr);
    // Lines fall by 35, so option 4 prints at 1670, 1635 and 1600, where the frame ends. A further
    // line would leave the frame.
    double yl = o.y;
    for (std::string_view l : o.linie) {
      f.Tekst({345, yl}, 1575, 36, l);
      yl -= 35;
    }
  }
  // From here the table goes down in rows of 80, with edges at 1600, 1520, 1440, 1360 and 1280. An
  // amount field stands 5 above its row's lower edge, as 1525 does over 1520, and 20 in from the
  // left side of its frame.
  f.Prost({235, 1520}, {1430, 1600});
  f.Tekst({245, 1568}, 1175, 36, "Łączne wydatki poniesione na inwestycję");
  Ramka(f, 1430, 1520, 500, 80, nPoz);
  f.Prost({315, 1440}, {1430, 1520});
  f.Tekst({325, 1488}, 1095, 36, "w tym udokumentowane fakturami wystawionymi przez podatników podatku od towarów");
  f.Tekst({325, 1458}, 1095, 36, "i usług, niekorzystających ze zwolnienia od tego podatku");
  Ramka(f, 1430, 1440, 500, 80, nPoz);
  // Positions 12 to 15 follow, two to a row. The click areas of the year fields are far wider than
  // their text, about 820 against 260, so a click nearly anywhere in the frame reaches them.
  Ramka(f, 235, 1360, 850, 80, nPoz, "Rok rozpoczęcia inwestycji 2), 4)");
  Ramka(f, 1085, 1360, 845, 80, nPoz, "Rok zakończenia inwestycji 3), 4)");
  Ramka(f, 235, 1280, 850, 80, nPoz, "Rok udzielenia kredytu mieszkaniowego 5)");
  Ramka(f, 1085, 1280, 845, 80, nPoz, "Kwota udzielonego kredytu mieszkaniowego 6)");
  nY = 1280;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, nY);
  // The heading's two lines 50 apart: a little smaller than the other headings, so that they
  // do not run into each other.
  f.Tekst({175, 1210}, 1745, 52, "C. PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ PODATNIKA");
  f.Tekst({235, 1160}, 1685, 52, "LUB MAŁŻONKA");
  // The three signature frames take positions 16 to 18. The third also holds an input field, slot
  // 23, in its lower part.
  Ramka(f, 235, 1030, 500, 130, nPoz, "Podpis podatnika");
  Ramka(f, 735, 1030, 500, 130, nPoz, "Podpis małżonka");
  Ramka(f, 1235, 1030, 695, 130, nPoz, "Imię i nazwisko oraz podpis osoby uprawnionej do");
  // The caption's second line, as large as the caption and inside the box.
  f.Tekst({1285, 1100}, 1930 - 1285 - 10, 33, "podpisania oświadczenia w imieniu podatnika lub małżonka");

  f.Tekst({165, 950}, 1765, 46, "Objaśnienia", false, true);
  struct Uwaga {
    const char* znak;
    double y;
    std::initializer_list<std::string_view> linie;
  };
  // Heights are set by hand and must follow the number of lines: note 5 prints at 715, 685 and
  // 655, and note 6 starts at 625. A line added to one note means lowering those below it.
  const Uwaga uwagi[] = {
      {"1)", 895,
       {"Ilekroć jest mowa o inwestycji, oznacza to inwestycję mającą na celu zaspokojenie własnych potrzeb "
        "mieszkaniowych, wskazaną w poz. 9."}},
      {"2)", 855, {"W poz. 12 należy podać rok wydania pozwolenia na budowę."}},
      {"3)", 815,
       {"W poz. 13 należy podać rok zakończenia inwestycji potwierdzony pozwoleniem na użytkowanie albo",
        "zawiadomieniem o zakończeniu budowy."}},
      {"4)", 755, {"W przypadku podatników, którzy w poz. 9 zaznaczyli kwadrat nr 2 lub 3, wypełnienie poz. 12 i 13 nie "
                   "jest obowiązkowe."}},
      {"5)", 715,
       {"W poz. 14 należy podać rok, w którym został udzielony kredyt mieszkaniowy, tj. kredyt (pożyczka), o którym mowa",
        "w art. 26b ust. 1 ustawy w brzmieniu obowiązującym przed dniem 1 stycznia 2007 r., udzielony w latach",
        "2002-2006."}},
      {"6)", 625, {"W poz. 15 należy podać wysokość kredytu mieszkaniowego."}},
  };
  for (const Uwaga& u : uwagi) {
    f.Tekst({165, u.y}, 0, 36, u.znak);
    double yl = u.y;
    for (std::string_view l : u.linie) {
      f.Tekst({205, yl}, 1725, 36, l);
      yl -= 30;
    }
  }
  f.Tekst({165, 580}, 1765, 46, "Pouczenie", false, true);
  f.Tekst({165, 525}, 1765, 36,
          "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
          "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");
  f.Prost({1580, 200}, {1930, 240});
  f.Tekst({1650, 195}, 90, 50, "PIT-2K", true);
  f.Tekst({1750, 200}, 0, 30, "(" + std::to_string(kWariantPit2K) + ")");
  f.Linia({1820, 200}, {1820, 240});
  f.Tekst({1850, 195}, 0, 50, "1/1");
}

// The order matters: identifiers are handled first, then the investment boxes are settled, and
// after that ZmianaWFormularzu takes the change, so that it meets the boxes in their final state.
// The fields are redrawn when it returns true.
void ZmianaPit2K(int nStrona, int nPole, bool lWymus) {
  Formularz* f = dynamic_cast<Formularz*>(STRONY().F(1));
  if (!f) return;
  ZMIANAFORMULARZNIPPESEL_2(*f, nPole);
  if (nPole >= kPierwszyPtaszek && nPole <= kOstatniPtaszek) {
    CPole* zmienione = f->Pole(nPole);
    // The four boxes are one choice: the box just changed ends ticked, the others not.
    if (zmienione && zmienione->trescwidoczna() != zmienione->poptresc) {
      // With box 13 ticked, ticking 15 clears all four and sets 15. Unticking 13 also counts as a
      // change and puts its tick back, so a choice once made can be moved but not emptied here.
      // The clearing covers the changed box as well, so its "1" has to be set afterwards.
      for (int n = kPierwszyPtaszek; n <= kOstatniPtaszek; ++n)
        if (CPole* p = f->Pole(n)) p->tresc = "0";
      zmienione->tresc = "1";
    }
  }
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || !ZmianaWFormularzu(*fd, nStrona, nPole, lWymus)) return;
  f->PrzerysujPola(lWymus, nPole);
}

}  // namespace qv
