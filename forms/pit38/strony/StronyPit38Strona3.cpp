// Page 3 of PIT-38: sections K (contact data), L (attachments), M (the refund account), N (the
// large-family card) and O (the signatures), the explanations and the instructions.
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/StronyPit38.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

using strony::kGora;
using strony::kLewa;
using strony::kPrawa;

// Shared by maker and drawing, so sections K and N get the same form symbol on both sides.
constexpr std::string_view kSymbol = "PIT-38";

// Like the amount helper of page 1, but with a length limit and a free choice of type; the field
// is again inset by 10 within the frame.
CPole& Tekstowe(Formularz& f, int& n, double x, double y, double szer, int dl, TypPola typ = TypPola::Tekst,
                bool edytowalne = true) {
  return strony::DodajPole(f, n, {x + 10, y}, {szer - 20, 50}, {x, y}, {szer, 50}, typ, dl, edytowalne);
}

}  // namespace

// Fields follow the drawing's order K to O, but not one per box: the account number box holds two
// fields, so field and position numbers drift apart there.
std::shared_ptr<Formularz> ZrobPit38_3(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(10, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit38_3(s); };
  int n = 1;
  double y = kGora;
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, n, kSymbol);
  // If K ends at 2570, this gives 2478 and the attachments field stands at 2405, 5 above its box's
  // edge.
  y -= 92;
  Tekstowe(f, n, 175, y - 73, 1745, 100, TypPola::Calkowita, false);
  // Continuing that example, 2478 less 203 is 2275, the upper edge of the first box of M (2195 +
  // 80).
  y -= 83 + 70 + 50;
  // The fields of M and O stand 3 above their boxes' lower edge: 2 higher, a full text of the
  // field reaches the box's caption.
  PoleKraju(Tekstowe(f, n, 175, y - 77, 1745, 400));
  y -= 80;
  // The limit of 3 suits the three letters of a currency code.
  Tekstowe(f, n, 175, y - 77, 1745, 3);
  y -= 80;
  // The IBAN's frame clears the printed label before it.
  strony::DodajPole(f, n, {365, y - 77}, {860, 50}, {425, y - 77}, {810, 50}, TypPola::Tekst, 400, true);
  Tekstowe(f, n, 1425, y - 77, 495, 400);
  y -= 80;
  FORMULARZDODAJPOLAKDR(f, y, n, kSymbol);
  // The heading of O takes 55 here, not 60: its text stands right at 1820, the upper edge of the
  // signature boxes.
  y -= 55;
  Tekstowe(f, n, 175, y - 77, 650, 100, TypPola::Calkowita);
  Tekstowe(f, n, 845, y - 77, 1075, 400);
  // As on the other pages the third argument is not passed on, so screen changes are never forced.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit38_3(a, b); };
  return strona;
}

// Mixes fixed heights with the running y: y is set again after L and after M, because their boxes
// are placed by absolute numbers that the shared separators and section N then continue from.
void RysujPit38_3(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 1740}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Follows position 69, the last of page 2, and has to move with it.
  int nPoz = 70;
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, nPoz, "K", kSymbol);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, 2510}, 1745, 56, "L. Informacje o załącznikach");
  // The number is read before Ramka uses it, so the note names the very box printed below it.
  f.Tekst({235, 2482}, 1685, kTekstDrobny,
          "W poz. " + std::to_string(nPoz) + " należy podać liczbę załączników.");
  strony::Ramka(f, nPoz, kLewa, 2400, 1765, 80, " PIT/ZG");
  y = 2400;

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, 2350}, 1745, 56, "M. Rachunek osobisty właściwy do zwrotu nadpłaty");
  // Three lines fit: they stand at 2326, 2301 and 2276, and the first box begins at 2275.
  double yl = 2326;
  for (std::string_view l :
       {"Jeżeli z zeznania wynika nadpłata, w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie "
        "oszczędnościowo-kredytowej (SKOK),",
        "inny niż związany z prowadzoną działalnością gospodarczą, na który ma nastąpić jej zwrot. Podaje się "
        "rachunek, którego posiadaczem",
        "(współposiadaczem) jest podatnik. Wskazany rachunek aktualizuje poprzednio zgłoszony rachunek służący do "
        "zwrotu podatku lub nadpłaty podatnika."}) {
    f.Tekst({235, yl}, 1685, kTekstDrobny, l);
    yl -= kOdstepDrobny;
  }
  strony::Ramka(f, nPoz, kLewa, 2195, 1765, 80,
                " Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)");
  strony::Ramka(f, nPoz, kLewa, 2115, 1765, 80, " Waluta, w której prowadzony jest rachunek");
  // Drawn as one box and numbered once, although the maker places two fields in it; the two labels
  // printed next divide it.
  strony::Ramka(f, nPoz, kLewa, 2035, 1765, 80,
                " Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)");
  f.Tekst({175, 2045}, 240, kTekstDrobny, "1. Numer IBAN:");
  f.Tekst({1245, 2045}, 175, kTekstDrobny, "2. Kod SWIFT:");
  y = 2035;

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLKDR(f, y, nPoz, "N", kSymbol);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, 1820}, 1745, 56, "O. Podpis podatnika / osoby reprezentującej podatnika");
  strony::Ramka(f, nPoz, kLewa, 1740, 670, 80, " Podpis podatnika");
  strony::Ramka(f, nPoz, 835, 1740, 1095, 80,
                " Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu podatnika");

  // The explanations and the instructions in small print, each note's lines 25 apart and 5
  // more between the notes.
  y = 1650;
  f.Tekst({kLewa, y}, 1765, 36, "Objaśnienia", false, true);
  y -= 40;
  // Prints the sign in the margin level with the note's first line and leaves y ready for the next
  // note. Note 1 starts at 1610 and has one line, so note 2 starts at 1580 (25 + 5 lower).
  auto nota = [&](std::string_view znak, std::initializer_list<std::string_view> linie) {
    f.Tekst({kLewa, y}, 35, kTekstDrobny, znak);
    for (std::string_view l : linie) {
      f.Tekst({200, y}, 1720, kTekstDrobny, l);
      y -= kOdstepDrobny;
    }
    y -= 5;
  };
  // The signs must agree with the captions that cite them: 3) to 6) appear on page 1, 6) to 8) on
  // page 2.
  nota("1)", {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja "
              "podatkowa (Dz. U. z 2021 r. poz. 1540, z późn. zm.)."});
  // Position 7 is written out by hand here and does not follow nPoz.
  nota("2)", {"W przypadku zaznaczenia w poz. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn "
              "korekty."});
  nota("3)", {"W wierszu tym wykazuje się także przychody i koszty uzyskania przychodów z odpłatnego zbycia akcji, "
              "zwolnione na podstawie art. 21 ust. 1 pkt 105a ustawy,",
              "wykazane w części D informacji PIT-8C."});
  nota("4)", {"Należy wykazać także dochody (przychody):",
              "- z części E informacji PIT-8C, do których nie mają zastosowania przepisy art. 19 ustawy z dnia 12 "
              "listopada 2003 r. o zmianie ustawy o podatku",
              "   dochodowym od osób fizycznych oraz niektórych innych ustaw (Dz. U. poz. 1956, z późn. zm.),",
              "- uzyskane za granicą, o których mowa w art. 30b ust. 1 ustawy."});
  nota("5)", {"W wierszu tym wykazuje się tylko sumę dochodów (przychodów i kosztów uzyskania przychodów) z "
              "odpłatnego zbycia akcji spółek, zwolnionych na podstawie",
              "art. 21 ust. 1 pkt 105a ustawy; w wierszu tym nie wykazuje się przychodów i kosztów uzyskania "
              "przychodów z odpłatnego zbycia akcji spółki, jeżeli w roku podatkowym",
              "podatnik osiągnął stratę z odpłatnego zbycia akcji takiej spółki, a spełniały one warunki do "
              "zwolnienia z art. 21 ust. 1 pkt 105a ustawy."});
  nota("6)", {"Stawka podatku wynosi 19%. Jeżeli ma zastosowanie umowa o unikaniu podwójnego opodatkowania, należy "
              "podać stawkę podatku wynikającą z tej",
              "umowy."});
  nota("7)", {"Zgodnie z art. 22 ust. 16 ustawy nadwyżka kosztów uzyskania przychodów, o których mowa w art. 22 ust. "
              "14 ustawy, nad przychodami z odpłatnego zbycia waluty",
              "wirtualnej uzyskanymi w roku podatkowym powiększa koszty uzyskania przychodów z tytułu odpłatnego "
              "zbycia waluty wirtualnej poniesione w następnym roku",
              "podatkowym."});
  nota("8)", {"Zgodnie z art. 63 §. 1a Ordynacji podatkowej, w przypadku zryczałtowanego podatku dochodowego, o "
              "którym mowa w art.30a ust. 1 pkt 1-3 ustawy,",
              "kwotę należy zaokrąglić do pełnych groszy w górę."});

  // The eight notes hold 18 lines, so they use 18 * 25 + 8 * 5 = 490 and leave y at 1120. A longer
  // note pushes the instructions down by 25 a line.
  y -= 25;
  f.Tekst({kLewa, y}, 1765, 36, "Pouczenia", false, true);
  y -= 40;
  // Fixed numbers again: 51 is the tax to pay and 53 to 64 are the twelve months of section H on
  // page 2.
  for (std::string_view l :
       {"W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 51, 53-64 lub wpłacenia ich w niepełnej "
        "wysokości niniejsze zeznanie stanowi podstawę do",
        "wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o "
        "postępowaniu egzekucyjnym w administracji (Dz. U. z 2022 r.",
        "poz. 479, z późn. zm.)."}) {
    f.Tekst({kLewa, y}, 1765, kTekstDrobny, l);
    y -= kOdstepDrobny;
  }
  y -= 10;
  f.Tekst({kLewa, y}, 1765, kTekstDrobny,
          "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
          "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");

  NUMERSTRONY(f, kSymbol, kWariantPit38, 3, kStronPit38);
}

// nrStrony selects the data, while the page redrawn is always 3, so callers should pass a matching
// page number.
void ZmianaPit38_3(int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(3, wymus, nrPola);
}

// Forwards the tab width unchanged. Numbers outside 1 to 3 yield an empty pointer, so a caller has
// to test the result before using it.
std::shared_ptr<Formularz> ZrobStronePit38(int nrStrony, std::optional<double> zakladki) {
  switch (nrStrony) {
    case 1: return ZrobPit38(zakladki);
    case 2: return ZrobPit38_2(zakladki);
    case 3: return ZrobPit38_3(zakladki);
    default: return nullptr;
  }
}

}  // namespace qv
