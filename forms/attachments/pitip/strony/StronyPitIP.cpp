/*
 * Draws the three printed pages of PIT/IP and lays the entry fields over them. For a page, the
 * Zrob function creates the Formularz, adds its fields in position order and stores two callbacks:
 * Tlo leads to the Rysuj function that prints labels, rules and numbers, and Zmiana leads to the
 * handler that passes an edit to the data and repaints the page. Rysuj and Zrob keep separate
 * heights y, which fall down the page, so a row whose height or place changes in one must change
 * by the same amount in the other, or the fields leave their boxes.
 */
#include "forms/attachments/pitip/strony/StronyPitIP.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SeparatorySekcji.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace strony;

namespace {

// The name as printed on the pages; the calculation looks copies up by kKodPitIP, which has no
// slash.
constexpr std::string_view kSymbol = "PIT/IP";
constexpr int kWariant = kWariantPitIP;
// The label boxes of the rows and the column of the position boxes.
// The two-line headings of B and C, their lines 40 apart.
constexpr double kNaglowek2 = 40;
// Label boxes run from 235 to 1480 and position boxes from 1480 to 1930. The box of position 15
// (235 + 1695) and the wide boxes of D.2 (1230 + 700) end at the same 1930 through their own
// literals, so a change of width here has to be repeated there.
constexpr double kEtykieta = 235, kTekstEtykiety = 245, kKolumna = 1480, kSzerokoscKolumny = 450;

// A field in the position column whose lower edge is `dol`, 10 (frame) and 20 (field) in from
// the column's edges.
void PoleKolumny(Formularz& f, int& nPole, double dol, TypPola typ, bool editable, bool zerowpis,
                 double x = kKolumna, double szerokosc = kSzerokoscKolumny, double wysokoscRamki = 50) {
  // With the defaults the field spans 1500 to 1910 inside a frame from 1490 to 1920. wysokoscRamki
  // raises the frame alone; the field stays 50 high. In an 80-high row callers pass y - 75, which
  // leaves 5 above the lower rule: a row of top 1875 ends at 1795 and its field stands at 1800.
  strony::DodajPoleKomorek(f, nPole, {x + 20, dol}, {szerokosc - 40, 50}, {x + 10, dol}, {szerokosc - 20, wysokoscRamki}, typ, -1, false,
       editable, zerowpis);
}

// One line of a row's label: its distance below the row's top and its text.
struct Linia {
  double odstep;
  std::string_view tekst;
};

// The label lines of a row whose top is t: the first in caption size, the explanations in small
// print.
void Etykiety(Formularz& f, double t, double x, double szerokosc, std::initializer_list<Linia> linie) {
  // Marks the caption, which differs from the explanations in size and in the extra 2 of drop. In
  // a row of top 1875, lines at distances 30 and 55 are placed at 1843 and 1820.
  bool pierwsza = true;
  for (const Linia& l : linie) {
    // The caption's ascenders would reach its row's top rule at the line's own place.
    f.Tekst({x, t - l.odstep - (pierwsza ? 2 : 0)}, szerokosc, pierwsza ? kTekstPodpisu : kTekstDrobny, l.tekst);
    pierwsza = false;
  }
}

// A row of top y and height h: the label box, its lines and the position's box; y ends h lower.
void Wiersz(Formularz& f, double& y, double h, int& nPoz, std::initializer_list<Linia> linie,
            std::string_view podpis = ".") {
  // y is the row's top, while boxes are given by their lower edge, hence y - h here and in the
  // position's box below.
  f.Prost({kEtykieta, y - h}, {kKolumna, y});
  Etykiety(f, y, kTekstEtykiety, kKolumna - kTekstEtykiety - 10, linie);
  f.FPole({kKolumna, y - h}, {kSzerokoscKolumny, h}, std::to_string(nPoz) + std::string(podpis));
  // Numbering follows the order of the calls: a row inserted between two others renumbers those
  // after it, up to the next place where nPoz is set. The Zrob functions do not see nPoz, so their
  // fields have to be added in the same order.
  ++nPoz;
  y -= h;
}

void Naglowek(Formularz& f, double x, double y, double szerokosc, double rozmiar, std::string_view tekst) {
  f.Tekst({x, y}, szerokosc, rozmiar, tekst);
}

}  // namespace

// --- Page 1 -----------------------------------------------------------------------------------

void RysujPitIP(Formularz& f) {
  ZAZAZO(f);
  f.FPole({165, 2655}, {1100, 80}, "1. Identyfikator podatkowy NIP podatnika");
  f.Tekst({175, 2580}, 0, 70, kSymbol);
  f.Tekst({175, 2495}, 1745, 60, "INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z KWALIFIKOWANYCH PRAW", false, true);
  f.Tekst({175, 2435}, 1745, 60, "WŁASNOŚCI INTELEKTUALNEJ ORAZ PODATKU DOCHODOWEGO OD OSÓB FIZYCZNYCH", false, true);
  f.Tekst({320, 2335}, 580, 56, "za rok podatkowy", true);
  f.FPole({920, 2315}, {400, 80}, "2. Rok");
  // The grey ground goes down before the rows that stand on it. Its lower edge, 375, is where the
  // row of position 22 ends: 965 under the box of position 15, less five rows of 80, one of 110
  // and one of 80.
  f.ProstR({kLewa, 375}, {kPrawa, 2295}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2265}, 1745, kTekstDrobny,
          "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS. Wypełniają podatnicy, do których ma "
          "zastosowanie art. 30ca ustawy.");
  f.Tekst({175, 2240}, 1745, kTekstDrobny,
          "Podatnicy wypełniają załącznik PIT/IP po uprzednim obliczeniu dochodu (straty) dla każdego "
          "kwalifikowanego prawa własności intelektualnej.");
  f.Tekst({175, 2215}, 1745, kTekstDrobny,
          "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), "
          "składają odrębny załącznik PIT/IP.");
  double y = 2215;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, 175, 2145, 1745, 56, "A. DANE IDENTYFIKACYJNE PODATNIKA");
  y = 2145;
  // Positions 1 and 2 are printed above with their numbers in the text. The identification section
  // counts on from 3 and has to leave nPoz at 6 for the nine rows of B.1 to come out as 6 to 14.
  int nPoz = 3;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, nPoz);
  f.Linia({kLewa, 2065}, {kPrawa, 2065});
  y = 2065;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, 175, 1995, 1745, kNaglowek2, "B. DANE DOTYCZĄCE KWALIFIKOWANYCH PRAW WŁASNOŚCI INTELEKTUALNEJ, W TYM");
  Naglowek(f, 235, 1955, 1685, kNaglowek2, "EKSPEKTATYW ICH UZYSKANIA, ZWANYCH DALEJ \"KWALIFIKOWANYMI PRAWAMI\"");
  f.Linia({kLewa, 1955}, {kPrawa, 1955});
  Naglowek(f, 175, 1885, 1745, 55, "B.1. RODZAJ KWALIFIKOWANEGO PRAWA");
  // The same start as in ZrobPitIP; the nine rows of 80 end at 1155.
  y = 1875;
  const std::string_view liczba = ". Liczba";
  Wiersz(f, y, 80, nPoz, {{30, "Patent 1)"}}, liczba);
  Wiersz(f, y, 80, nPoz, {{30, "Prawo ochronne na wzór użytkowy 1)"}}, liczba);
  Wiersz(f, y, 80, nPoz, {{30, "Prawo z rejestracji wzoru przemysłowego 1)"}}, liczba);
  Wiersz(f, y, 80, nPoz, {{30, "Prawo z topografii układu scalonego 1)"}}, liczba);
  Wiersz(f, y, 80, nPoz,
         {{30, "Dodatkowe prawo ochronne dla patentu na produkt leczniczy lub produkt ochronny roślin 1)"}}, liczba);
  Wiersz(f, y, 80, nPoz,
         {{30, "Prawo z rejestracji produktu leczniczego i produktu leczniczego"},
          {55, "weterynaryjnego dopuszczonego do obrotu 1)"}},
         liczba);
  Wiersz(f, y, 80, nPoz,
         {{30, "Wyłączone prawo o którym mowa w ustawie z dnia 26 czerwca 2003 r."},
          {55, "o ochronie prawnej odmian roślin (Dz. U. z 2021 r. poz. 213) 1)"}},
         liczba);
  Wiersz(f, y, 80, nPoz, {{30, "Autorskie prawo do programu komputerowego 1)"}}, liczba);
  Wiersz(f, y, 80, nPoz, {{30, "Ekspektatywa 2)"}}, liczba);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, 175, 1085, 1745, kNaglowek2, "C. DANE DOTYCZĄCE ŁĄCZNYCH PRZYCHODÓW, KOSZTÓW UZYSKANIA PRZYCHODÓW,");
  Naglowek(f, 235, 1045, 1685, kNaglowek2, "DOCHODÓW I STRAT UZYSKIWANYCH Z KWALIFIKOWANYCH PRAW");
  // Set anew and not carried on from the rows above, so a row added to B.1 would run into the
  // heading of C unless the literals from here up to that heading move too. ZrobPitIP comes to the
  // same 1045 by subtracting 110 from 1155.
  y = 1045;
  f.FPole({kEtykieta, y - 80}, {1695, 80},
          "15. Kwalifikowany dochód z kwalifikowanego prawa obliczany jest dla tego samego rodzaju produktu lub "
          "usługi lub dla tej samej grupy produktów lub usług 3)");
  f.Tekst({1000, 975}, 150, kTekstPodpisu, "1. tak");
  y -= 80;
  // The box of position 15 has its number written in its text and does not go through Wiersz, so
  // the counter still stands at 15 here.
  nPoz = 16;
  Wiersz(f, y, 80, nPoz, {{30, "Przychody z kwalifikowanych praw"}});
  Wiersz(f, y, 80, nPoz, {{30, "Koszty uzyskania przychodu związane z kwalifikowanymi prawami"}});
  Wiersz(f, y, 80, nPoz, {{30, "Dochody z kwalifikowanych praw 4)"}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Odliczenie zmniejszające dochód z kwalifikowanego prawa własności intelektualnej z tytułu kosztów"},
          {55, "uzyskania przychodów poniesionych na działalność badawczo-rozwojową, które doprowadziłby do"},
          {80, "wytworzenia, rozwinięcia lub ulepszenia przez podatnika tego prawa"}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Kwalifikowany dochód (dochody) z kwalifikowanych praw obliczony (obliczone) zgodnie z"},
          {55, "art. 30ca ust. 4 ustawy"},
          {80, "W poz. 20 należy wykazać sumę kw. dochodów z kwalifikowanych praw zgodnie z art. 30ca ust. 3 ustawy."}});
  // 110 high to hold a fourth label line at 105; ZrobPitIP steps by the same 110 at position 21.
  Wiersz(f, y, 110, nPoz,
         {{30, "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, o której mowa w art. 30ca"},
          {55, "ust. 1 ustawy 5)"},
          {80, "Kwotę z poz. 21 należy przenieść do odpowiedniej pozycji załącznika PIT/B. albo do poz. 24, jeżeli "
               "dochód"},
          {105, "korzysta ze zwolnienia (w całości lub części) na podstawie art. 44 ust. 7a ustawy."}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Strata (straty) z kwalifikowanych praw własności poniesiona (-e) w bieżącym roku podatkowym"}});
  NUMERSTRONY(f, kSymbol, kWariant, 1, kStronPitIP);
}

std::shared_ptr<Formularz> ZrobPitIP(std::optional<double> zakladki) {
  // 22 fields, as many as are added below: NIP, year, three for the identification, nine counts,
  // the tick and seven amounts.
  auto strona = NowaStrona(kPierwszaPitIP2 - 1, zakladki);
  Formularz& f = *strona;
  // The callback receives the page as an argument and captures nothing, so the page does not hold
  // a shared pointer to itself, which would keep it from being freed.
  f.Tlo = [](Formularz& s) { RysujPitIP(s); };
  // The field number within the page, handed by reference to the adding calls. Their order must
  // match InicjalizujFormularzDanePitIP; on this page field and position numbers coincide.
  int n = 1;
  strony::DodajPoleKomorek(f, n, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true, true);
  // The top of the year's box, 2315 + 80. The 250 taken off after the field leads to 2145, where
  // RysujPitIP starts the identification section.
  double y = 2395;
  strony::DodajPoleKomorek(f, n, {1040, y - 75}, {260, 50}, {930, y - 75}, {380, 50}, TypPola::Calkowita, 4, true, false);
  y -= 250;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n);
  y = 1875;
  for (int i = 0; i < 9; ++i) {
    // Positions 6 to 14. Like the amounts further down they are open to entry, because the
    // calculation derives nothing between the identification and position 27.
    PoleKolumny(f, n, y - 75, TypPola::Calkowita, true, false);
    y -= 80;
  }
  // From 1155, the end of B.1, to 1045, across the separator and the two heading lines of C.
  y -= 110;
  // The tick stands left of the printed "1. tak", which starts at 1000; the frame from 950 to 1080
  // takes in both.
  strony::DodajPoleKomorek(f, n, {970, y - 60}, {20, 20}, {950, y - 75}, {130, 50}, TypPola::Ptaszek, -1, false, true);
  y -= 80;
  for (int i = 0; i < 5; ++i) {
    PoleKolumny(f, n, y - 75, TypPola::Kwota, true, true);
    y -= 80;
  }
  // Position 21 lies in the 110-high row: the field is again 5 above the lower rule, at y - 105,
  // and the frame grows to 75.
  PoleKolumny(f, n, y - 105, TypPola::Kwota, true, true, kKolumna, kSzerokoscKolumny, 75);
  y -= 110;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, true, true);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitIP(a, b, w); };
  return strona;
}

void ZmianaPitIP(int nrStrony, int nrPola, bool wymus) {
  // A false result ends the handling without a repaint. The data step comes first, so that the
  // repaint follows the change and not the other way round.
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  // The page to repaint is a literal, not nrStrony, so each page needs a handler of its own.
  PrzerysujStrone(1, wymus, nrPola);
}

// --- Page 2 -----------------------------------------------------------------------------------

void RysujPitIP_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 540}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int nPoz = kPierwszaPitIP2;
  y -= 60;
  Naglowek(f, 175, y, 1745, 56, "D. DANE DOTYCZĄCE ZWOLNIENIA NA PODSTAWIE ART. 44 UST. 7A USTAWY");
  f.Linia({kLewa, y}, {kPrawa, y});
  y -= 70;
  Naglowek(f, 175, y, 1745, 46, "D.1. DOCHODY Z KWALIFIKOWANYCH PRAW OPODATKOWANE ORAZ");
  y -= 60;
  Naglowek(f, 175, y, 1745, 46, "NIEOPODATKOWANE STAWKĄ 5%, O KTÓREJ MOWA W ART. 30CA UST. 1 USTAWY");
  // y is now kGora - 200 (60 + 70 + 60 + 10), the height at which ZrobPitIP_2 starts its first
  // field.
  y -= 10;
  Wiersz(f, y, 80, nPoz,
         {{30, "Kwalifikowany dochód z kwalifikowanych praw podlegający opodatkowaniu stawką 5%, który korzysta"},
          {55, "ze zwolnienia na podstawie art. 44 ust. 7a ustawy"}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, który korzysta ze zwolnienia"},
          {55, "na podstawie art. 44 ust. 7a ustawy"},
          {80, "Kwotę z poz. 24 należy przenieść do odpowiedniej pozycji załącznika PIT/Z."}});
  f.Linia({kLewa, y}, {kPrawa, y});
  // The 20 here and the two 60s of the heading lines make the 140 that ZrobPitIP_2 adds after
  // position 24.
  y -= 20;
  Naglowek(f, 175, y - 50, 1745, 46, "D.2. DOCHODY Z KWALIFIKOWANYCH PRAW OPODATKOWANE ORAZ");
  y -= 60;
  Naglowek(f, 175, y - 50, 1745, 46, "NIEOPODATKOWANE STAWKĄ 5%, O KTÓREJ MOWA W ART. 30CA UST. 1 USTAWY");
  y -= 60;
  // D.2: the year and the 20 % in one row, then the two results across both columns.
  constexpr double kD2 = 1230, kTekstD2 = kD2 - kTekstEtykiety - 10;
  // In D.2 the label box ends at 1230 instead of 1480, which makes room for the year's box, 1230
  // to 1480, beside the amount's column. Both boxes share this row, so y drops once, after the
  // second.
  f.Prost({kEtykieta, y - 80}, {kD2, y});
  Etykiety(f, y, kTekstEtykiety, kTekstD2,
           {{30, "20% dochodu wykazanego w załączniku PIT/IP składanym za rok podatkowy objęty"},
            {55, "zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"}});
  f.FPole({kD2, y - 80}, {250, 80}, std::to_string(nPoz++) + ". Rok 6)");
  f.FPole({kKolumna, y - 80}, {kSzerokoscKolumny, 80}, std::to_string(nPoz++) + ".");
  y -= 80;
  // The counterpart of Wiersz for positions 27 and 28, with one box across both columns, 1230 to
  // 1930. It captures y and nPoz by reference, so calling it moves the layout and the numbering on
  // for the rows after it.
  auto wierszD2 = [&](double h, std::initializer_list<Linia> linie) {
    f.Prost({kEtykieta, y - h}, {kD2, y});
    Etykiety(f, y, kTekstEtykiety, kTekstD2, linie);
    f.FPole({kD2, y - h}, {700, h}, std::to_string(nPoz++) + ".");
    y -= h;
  };
  wierszD2(80, {{30, "Strata z kwalifikowanych praw po doliczeniu na podstawie art. 44 ust. 7f i 7l"},
                {55, "Od kwoty z poz. 22 należy odjąć kwotę z poz. 26. W przypadku wartości ujemnej"},
                {80, "należy wpisać 0."}});
  // 105 high for its four label lines; ZrobPitIP_2 allows for the 25 above the usual 80 between
  // the fields of 27 and 28.
  wierszD2(105, {{30, "Dochody podlegające doliczeniu do kwalifikowanego dochodu z kwalifikowanych"},
                 {55, "praw na podstawie art. 44 ust. 7f i 7l ustawy"},
                 {80, "Od kwoty z poz. 26 należy odjąć kwotę z poz. 22. W przypadku wartości ujemnej"},
                 {105, "należy wpisać 0."}});
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, 175, y - 60, 1745, 56, "E. PODSTAWA OBLICZENIA PODATKU PO UWZGLĘDNIENIU KWOT Z CZĘŚCI D");
  y -= 60;
  Wiersz(f, y, 80, nPoz,
         {{30, "Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)"},
          {80, "Do kwoty z poz. 20, pomniejszonej o kwotę z poz. 23, należy dodać kwotę z poz. 28."}});
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  // The three heading lines take 60 each, 180 in all, and the blanks that open the second and
  // third indent them under the first.
  for (std::string_view t : {"F. ZWIĘKSZENIA / ZMNIEJSZENIA STRATY / PODSTAWY OBLICZENIA PODATKU",
                             "    O WARTOŚĆ WIERZYTELNOŚCI I ZOBOWIĄZAŃ WYNIKAJĄCYCH Z TRANSAKCJI",
                             "    HANDLOWYCH ZAWARTYCH W RAMACH DZIAŁALNOŚCI GOSPODARCZEJ"}) {
    Naglowek(f, 175, y - 60, 1745, 46, t);
    y -= 60;
  }
  f.Linia({kLewa, y}, {kPrawa, y});
  y -= 10;
  // The titles of F.1 to F.3.2 stand 40 apart: small print, so that their lines keep apart.
  auto tytuly = [&](std::initializer_list<std::string_view> linie) {
    for (std::string_view t : linie) {
      Naglowek(f, 175, y - 40, 1700, kTekstPodpisu, t);
      y -= 40;
    }
  };
  tytuly({"F.1. ZWIĘKSZENIA / ZMNIEJSZENIA STRATY O WARTOŚĆ WIERZYTELNOŚCI I ZOBOWIĄZAŃ",
          "      WYNIKAJĄCYCH Z TRANSAKCJI HANDLOWYCH ZAWARTYCH W RAMACH POZAROLNICZEJ",
          "      DZIAŁALNOŚCI GOSPODARCZEJ"});
  Wiersz(f, y, 80, nPoz,
         {{30, "Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy"},
          {55, "Należy wpisać kwotę zwiększającą stratę7) w części, w jakiej nie podlega uwzględnieniu w zeznaniu"},
          {80, "PIT-36, PIT-36S, PIT-36L albo PIT-36LS - jeżeli kwota w poz. 27 jest większa od 0."}});
  Wiersz(f, y, 80, nPoz, {{30, "Strata po zwiększeniu"}, {80, "Do kwoty z poz. 27 należy dodać kwotę z poz. 30."}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy"},
          {55, "Należy wpisać kwotę zmniejszającą stratę8) w części, w jakiej nie podlega uwzględnieniu w zeznaniu"},
          {80, "PIT-36, PIT-36S, PIT-36L albo PIT-36LS - jeżeli kwota w poz. 27 jest większa od 0."}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Strata po zmniejszeniu - do odliczenia w kolejnych latach"},
          {80, "Od kwoty z poz. 31 należy odjąć kwotę z poz. 32. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Kwota podlegająca doliczeniu do podstawy obliczenia podatku"},
          {80, "Od kwoty z poz. 32 należy odjąć kwotę z poz. 31. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."}});
  f.Linia({kLewa, y}, {kPrawa, y});
  y -= 10;
  tytuly({"F.2. PODSTAWA OBLICZENIA PODATKU PO UWZGLĘDNIENIU KWOTY Z CZĘŚCI F.1."});
  Wiersz(f, y, 80, nPoz, {{30, "Podstawa obliczenia podatku"}, {80, "Do kwoty z poz. 29 należy dodać kwotę z poz. 34."}});
  f.Linia({kLewa, y}, {kPrawa, y});
  tytuly({"F.3. ZWIĘKSZENIA I ZMNIEJSZENIA PODSTAWY OBLICZENIA PODATKU O WARTOŚĆ WIERZYTELNOŚCI",
          "      I ZOBOWIĄZAŃ WYNIKAJĄCYCH Z TRANSAKCJI HANDLOWYCH ZAWARTYCH W RAMACH",
          "      POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ"});
  f.Linia({kLewa, y}, {kPrawa, y});
  y -= 10;
  tytuly({"F.3.1. ZWIĘKSZENIA PODSTAWY OBLICZENIA PODATKU"});
  // Positions 36 and 37 have rows of 105 for a fourth label line. Between them lie a gap of 10 and
  // one title of 40, so their tops are 155 apart.
  Wiersz(f, y, 105, nPoz,
         {{30, "Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których mowa"},
          {55, "w art. 26i ust 1 pkt 2 i ust. 7 ustawy"},
          {80, "Należy wpisać kwotę zwiększającą podstawę obliczenia podatku 8) w części, w jakiej nie podlega "
               "uwzględnieniu"},
          {105, "w zeznaniu PIT-36, PIT-36S, PIT-36L albo PIT-36LS, jeżeli kwota w poz. 27 jest równa 0."}});
  f.Linia({kLewa, y}, {kPrawa, y});
  y -= 10;
  tytuly({"F.3.2. ZMNIEJSZENIA PODSTAWY OBLICZENIA PODATKU"});
  Wiersz(f, y, 105, nPoz,
         {{30, "Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których mowa"},
          {55, "w art. 26i ust. 1 pkt 1 i ust. 8 ustawy"},
          {80, "Należy wpisać kwotę zmniejszającą podstawę obliczenia podatku7) w części, w jakiej nie podlega "
               "uwzględnieniu"},
          {105, "w zeznaniu PIT-36, PIT-36S, PIT-36L albo PIT-36LS, jeżeli kwota w poz. 27 jest równa 0."}});
  NUMERSTRONY(f, kSymbol, kWariant, 2, kStronPitIP);
}

std::shared_ptr<Formularz> ZrobPitIP_2(std::optional<double> zakladki) {
  // 38 - 23 gives 15 fields, positions 23 to 37.
  auto strona = NowaStrona(kPierwszaPitIP3 - kPierwszaPitIP2, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitIP_2(s); };
  // Numbering starts again at 1, so field n is position n + 22; the numbers noted beside the calls
  // are positions.
  int n = 1;
  double y = kGora - 200;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, true, false);  // 23
  y -= 80;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, true, false);  // 24
  // The row of position 24, then the 140 of the heading of D.2.
  y -= 80 + 140;
  // Position 25 is framed from 1240 to 1470 inside its box of 1230 to 1480. y stays where it is,
  // as position 26 is in the same row.
  strony::DodajPoleKomorek(f, n, {1250, y - 75}, {210, 50}, {1240, y - 75}, {230, 50}, TypPola::Calkowita, 4, true, true);  // 25
  PoleKolumny(f, n, y - 75, TypPola::Kwota, true, false);                                              // 26
  y -= 80;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, false, false, 1230, 700);  // 27
  // 105 although the row of position 27 is 80 high: the further 25 lets y - 75 fall 5 above the
  // lower rule of the 105-high row of position 28. Counted from this lowered y, that row ends 80
  // further down, hence the 80 in the next step.
  y -= 105;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, false, true, 1230, 700, 75);  // 28
  // The 70 is the separator and the 60 of the heading of E.
  y -= 80 + 70;
  PoleKolumny(f, n, y - 75, TypPola::Calkowita, false, true);  // 29
  // 80 for the row of position 29 and 320 for what is printed before position 30: the separator,
  // three headings of 60, a gap of 10 and three titles of 40.
  y -= 80 + 210 + 110;
  // 30 to 34: the entered increase and decrease, the loss after each and the add-back.
  struct Rodzaj {
    bool editable, zerowpis;
  };
  // In order, positions 30, 31, 32, 33 and 34. The calculation sets 31, 33 and 34, so those are
  // closed to entry; a change in what it derives has to be matched by these flags.
  for (Rodzaj r : {Rodzaj{true, false}, {false, false}, {true, false}, {false, true}, {false, true}}) {
    PoleKolumny(f, n, y - 75, TypPola::Kwota, r.editable, r.zerowpis);
    y -= 80;
  }
  // The gap of 10 and the one title line of F.2.
  y -= 50;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, false, true);  // 35
  // The row of position 35 (80), the three titles of F.3 (120), then a gap of 10 and the title of
  // F.3.1 (40).
  y -= 80 + 120 + 50;
  // In the 105-high row this frame is 60 high and stands 15 above the lower rule.
  PoleKolumny(f, n, y - 90, TypPola::Kwota, true, false, kKolumna, kSzerokoscKolumny, 60);  // 36
  // 155 in all: the 105-high row of position 36, a gap of 10 and the title of F.3.2.
  y -= 100 + 55;
  PoleKolumny(f, n, y - 90, TypPola::Kwota, true, false, kKolumna, kSzerokoscKolumny, 60);  // 37
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitIP_2(a, b, w); };
  return strona;
}

void ZmianaPitIP_2(int nrStrony, int nrPola, bool wymus) {
  // Works as on page 1, with page 2 as the page repainted.
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(2, wymus, nrPola);
}

// --- Page 3 -----------------------------------------------------------------------------------

namespace {

struct Nota {
  std::string_view znak;
  // An initializer_list does not own its elements. The texts stay valid because kNoty is static
  // and its notes are initialised in place, which gives their arrays the same lifetime; a Nota
  // filled from a temporary list by assignment would be left pointing at a dead array.
  std::initializer_list<std::string_view> linie;
};

}  // namespace

void RysujPitIP_3(Formularz& f) {
  ZAZAZO(f);
  // The ground ends where the row of position 44 does; the notes stand below it on the plain page.
  f.ProstR({kLewa, 2005}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora - 10;
  int nPoz = kPierwszaPitIP3;
  Naglowek(f, 175, y - 40, 1700, 46,
           "F.3.3. PODSTAWA OBLICZENIA PODATKU PO UWZGLĘDNIENIU KWOT Z CZĘŚCI F.3.1. I F.3.2.");
  // y is now kGora - 50, the starting height of ZrobPitIP_3.
  y -= 40;
  Wiersz(f, y, 80, nPoz,
         {{30, "Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach"},
          {55, "Do kwoty z poz. 35 należy dodać kwotę z poz. 36, a następnie odjąć kwotę z poz. 37."},
          {80, "Jeżeli wynik jest liczbą ujemną, należy wpisać 0."}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających podstawę"},
          {55, "obliczenia podatku"},
          {80, "Kwota odliczenia nie może być wyższa od kwoty z poz. 38."}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Podstawa obliczenia podatku po odliczeniu (po zaokrągleniu do pełnych złotych)"},
          {80, "Od kwoty z poz. 38 należy odjąć kwotę z poz. 39"}});
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, 175, y - 60, 1745, 56, "G. OBLICZENIE PODATKU");
  y -= 60;
  Wiersz(f, y, 80, nPoz,
         {{30, "Obliczony podatek zgodnie z art. 30ca ust. 1 ustawy przy zastosowaniu stawki 5%"},
          {55, "(po zaokrągleniu do pełnych złotych)"},
          {80, "Należy obliczyć podatek od kwoty z poz. 40"}});
  Wiersz(f, y, 80, nPoz, {{30, "Doliczenia do podatku"}});
  Wiersz(f, y, 80, nPoz,
         {{30, "Odliczenia od podatku"}, {80, "Kwota odliczeń nie może przekroczyć sumy kwot z poz. 41 i 42"}});
  // 130 high for five label lines, the last at 130; ZrobPitIP_3 answers with a field at y - 125
  // and a frame of 100.
  Wiersz(f, y, 130, nPoz,
         {{30, "Podatek obliczony zgodnie z art. 30ca ust. 1 ustawy po uwzględnieniu doliczeń i odliczeń z poz. 42 "
               "i 43"},
          {55, "(po zaokrągleniu do pełnych złotych)"},
          {80, "Kwotę z poz. 41 należy przenieść do poz. 42, a następnie odjąć kwotę z poz. 43."},
          {105, "Kwotę z poz. 44 należy przenieść do odpowiednich pozycji zeznania PIT-36 albo do odpowiednich "
                "pozycji"},
          {130, "zeznania PIT-36S, albo do odpowiedniej pozycji zeznania PIT-36L, albo do odpowiedniej pozycji "
                "zeznania PIT-36LS."}});
  y -= 40;
  f.Tekst({165, y - 30}, 1765, kTekstPodpisu, "Objaśnienia", false, true);
  y -= 35;
  // Static, so the table is set up on the first drawing and reused when the page is drawn again.
  static const Nota kNoty[] = {
      {"1)",
       {"Rodzaj kwalifikowanego prawa własności intelektualnej podlegającego ochronie prawnej na podstawie "
        "przepisów odrębnych ustaw lub ratyfikowanych umów",
        "międzynarodowych, których stroną jest Rzeczpospolita Polska, oraz innych umów międzynarodowych, których "
        "stroną jest Unia Europejska, których przedmiot",
        "ochrony został wytworzony, rozwinięty lub ulepszony przez podatnika w ramach prowadzonej przez niego "
        "działalności badawczo-rozwojowej (art. 30ca ust.",
        "2 ustawy)."}},
      {"2)",
       {"Należy wskazać ekspektatywy według stanu na dzień 31 grudnia roku podatkowego, za który składane jest "
        "zeznanie."}},
      {"3)", {"Wypełnia podatnik, który oblicza dochody zgodnie z art. 30ca ust. 9 ustawy."}},
      {"4)",
       {"W poz. 18 należy wykazać również straty z kwalifikowanych praw poniesione w latach ubiegłych, których "
        "wysokość obniża dochód osiągnięty w najbliższych",
        "kolejno następujących po sobie pięciu latach podatkowych, z tego samego kwalifikowanego prawa, tego samego "
        "rodzaju produktu lub usługi lub tej samej",
        "grupy produktów lub usług, w których zostało wykorzystane kwalifikowane prawo."}},
      {"5)",
       {"W przypadku, gdy wskaźnik, o którym mowa w art. 30ca ust. 4 ustawy jest niższy niż wartość 1, część "
        "dochodu z kwalifikowanych praw nie podlega",
        "opodatkowaniu stawką 5%, o której mowa w art. 30ca ust. 1 ustawy."}},
      {"6)",
       {"Należy podać rok, w którym podatnik lub zmarły przedsiębiorca korzystał ze zwolnienia na podstawie art. 44 "
        "ust. 7a ustawy."}},
      {"7)",
       {"Należy wpisać:",
        "- wartość wierzytelności, które do dnia złożenia zeznania podatkowego nie zostały uregulowane lub zbyte; "
        "uwzględnia się wartość wierzytelności w części,",
        "w jakiej nie została uregulowana lub zbyta, oraz",
        "- wartość zobowiązań uregulowanych w roku podatkowym, które w poprzednich latach zwiększyły podstawę "
        "obliczenia podatku lub zmniejszyły stratę;",
        "uwzględnia się wartość zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym.",
        "Podatnik będący wspólnikiem spółki niebędącej osobą prawną wpisuje wartość wierzytelności/zobowiązań "
        "stosownie do swojego udziału."}},
      {"8)",
       {"Należy wpisać:",
        "- wartość zobowiązań, które do dnia złożenia zeznania podatkowego nie zostały uregulowane; uwzględnia się "
        "wartość zobowiązania w części, w jakiej nie",
        "zostało uregulowane, oraz",
        "- wartość wierzytelności uregulowanych lub zbytych w roku podatkowym, które w poprzednich latach "
        "zmniejszyły podstawę obliczenia podatku lub zwiększyły",
        "stratę; uwzględnia się wartość wierzytelności w części, w jakiej została uregulowana lub zbyta.",
        "Podatnik będący wspólnikiem spółki niebędącej osobą prawną wpisuje wartość wierzytelności/zobowiązań "
        "stosownie do swojego udziału."}},
  };
  for (const Nota& n : kNoty) {
    f.Tekst({165, y - 30}, 40, kTekstDrobny, n.znak);
    bool pierwsza = true;
    for (std::string_view linia : n.linie) {
      // The step down comes before a line and is skipped for the first, which shares its height
      // with the note's sign. Note 1, with four lines, lowers y by three times kOdstepDrobny and
      // then by the 30 that ends a note.
      if (!pierwsza) y -= kOdstepDrobny;
      f.Tekst({205, y - 30}, 1715, kTekstDrobny, linia);
      pierwsza = false;
    }
    y -= 30;
  }
  NUMERSTRONY(f, kSymbol, kWariant, 3, kStronPitIP);
}

std::shared_ptr<Formularz> ZrobPitIP_3(std::optional<double> zakladki) {
  // 44 - 38 + 1 gives 7 fields; field n on this page is position n + 37.
  auto strona = NowaStrona(kPozycjiPitIP - kPierwszaPitIP3 + 1, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitIP_3(s); };
  int n = 1;
  double y = kGora - 50;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, false, true);  // 38
  y -= 80;
  // Open to entry although the calculation also touches it: it limits position 39 by position 38,
  // and in the same way position 43 by the sum of 41 and 42.
  PoleKolumny(f, n, y - 75, TypPola::Kwota, true, false);  // 39
  y -= 80;
  PoleKolumny(f, n, y - 75, TypPola::Kwota, false, false);  // 40
  // The row of position 40, then the separator and the heading of G.
  y -= 80 + 70;
  PoleKolumny(f, n, y - 75, TypPola::Calkowita, false, true);  // 41
  y -= 80;
  PoleKolumny(f, n, y - 75, TypPola::Calkowita, true, false);  // 42
  y -= 80;
  PoleKolumny(f, n, y - 75, TypPola::Calkowita, true, false);  // 43
  y -= 80;
  PoleKolumny(f, n, y - 125, TypPola::Calkowita, false, true, kKolumna, kSzerokoscKolumny, 100);  // 44
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitIP_3(a, b, w); };
  return strona;
}

void ZmianaPitIP_3(int nrStrony, int nrPola, bool wymus) {
  // Works as on page 1, with page 3 as the page repainted.
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(3, wymus, nrPola);
}

}  // namespace qv
