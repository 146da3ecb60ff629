// Page 2 of PIT-39: sections E to K, the explanations and the instructions.
#include <array>
#include <initializer_list>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/pit39/strony/StronyPit39.h"
#include "forms/pit39/strony/StronyPit39Pomoc.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "forms/sections/SeparatorySekcji.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

using namespace pit39;

namespace {

// The rows of section E, 80 high: their lines 30, 55 and 80 below the row's top.
constexpr std::array<std::array<std::string_view, 3>, 5> kWierszeE{{
    {"Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten",
     "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 31, 32, 33 oraz w części F",
     "(po zaokrągleniu do pełnych złotych 4))"},
    {"Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art.30a ust.1",
     "pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej", ""},
    {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)", "",
     "Kwota z poz. 32 nie może przekroczyć kwoty z poz. 31."},
    {"Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą (po zaokrągleniu do ",
     "pełnych złotych 4))", "Od kwoty z poz.31 należy odjąć kwotę z poz.32."},
    {"PODATEK DO ZAPŁATY", "", "Suma kwot z poz. 29, 30 i 33."},
}};

}  // namespace

// Field numbers start again at 1 on this page while the printed positions go on from page 1:
// fields 1 to 5 are positions 30 to 34. The heights repeat those of RysujPit39_2, and each section
// helper takes y and n further, so the sections have to come in the same order in both functions,
// E to K.
std::shared_ptr<Formularz> ZrobPit39_2(std::optional<double> zakladki) {
  auto strona = NowaStrona(25, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit39_2(s); };
  int n = 1;
  double y = kGora - 60;
  // Section E: the two flat-rate taxes open their foreign-income sheets; the two computed
  // amounts show a zero.
  constexpr int kSumatory[5] = {kSumatorPitX1, kSumatorPitX2, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    // The field lies inside the amount box, which runs from 1430 to 1930 and is 80 high. The flag
    // i < 3 is on for positions 30 to 32, which are entered; the difference (33) and the total
    // (34) are computed.
    CPole& p = DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50}, TypPola::Kwota, -1, i < 3,
                         kSumatory[i]);
    // Flat-rate tax of 50 with 50 paid abroad leaves a difference of 0, which then appears as 0
    // and not as a blank box.
    p.zerowpis = i >= 3;
    y -= 80;
  }
  // Separator 10, heading 60, then the 55 (25 + 30) that the drawing takes for section F's two
  // lines of small print: 125 in all, down to the month frame.
  y -= 10 + 60 + 25 + 30;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n);
  // The single tens between the sections match the separators drawn there; the helpers account for
  // the height of their own section.
  y -= 10;
  FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, n);
  y -= 10;
  FormularzDodajPolaWnioskuOJednymProcencie(f, y, n, kSymbol);
  y -= 10;
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, n, kSymbol);
  // Separator 10, heading 60 and 30 for the sentence under it: y is the top of the attachments
  // box, whose bottom edge is 80 lower, 7 under the field.
  y -= 10 + 60 + 30;
  DodajPole(f, n, {255, y - 73}, {1655, 50}, {245, y - 73}, {1675, 50}, TypPola::Calkowita, 100, false);
  // Box 80, separator 10, heading 55: y is the top of the two signature boxes. Only the right one,
  // for the representative, gets a field.
  y -= 80 + 10 + 55;
  // 78 below the top, so that a full line of text stays under the box's caption.
  DodajPole(f, n, {855, y - 78}, {1055, 50}, {845, y - 78}, {1075, 50}, TypPola::Tekst, 400, true);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit39_2(a, b); };
  return strona;
}

void RysujPit39_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 975}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Page 1 ends at position 29, the tax due, which the last row of section E adds to 30 and 33.
  // This start has to follow when page 1 gains or loses a box.
  int nPoz = 30;
  f.Tekst({175, 2680}, 1745, 56, "E. KWOTA DO ZAPŁATY");
  y = 2675;
  // Above the first row's rule, not standing on it.
  f.Tekst({1680, y + 3}, 230, 36, "zł,  gr", true);
  for (const auto& linie : kWierszeE) {
    f.Prost({235, y - 80}, {1430, y});
    // A width of 1175 from 245 ends at 1420, 10 short of the amount box.
    LinieWiersza(f, 245, y, 80, 1175, linie);
    Ramka(f, nPoz, 1430, y - 80, 500, 80);
    y -= 80;
  }

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "F. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1B USTAWY");
  constexpr std::array<std::string_view, 2> kOpisF{
      "Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące "
      "przychody, o których mowa w art. 29",
      "ustawy, bez pośrednictwa płatników"};
  // In small print, which keeps the two lines under the heading and above the month frame.
  y -= 55;
  // y + 30 is 25 under the heading's line, so the small print lies within the 55 just taken.
  LinieTekstu(f, 235, y + 30, 1695, kOpisF, UkladLinii::Drobny);
  f.Tekst({1680, y}, 230, kTekstDrobny, "     zł", true);
  // The month frame has to take twelve positions, 35 to 46, the range the instructions at the foot
  // of the page quote.
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Podatek");

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, nPoz, "G", kSymbol);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, nPoz, "H", kSymbol, 29);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, nPoz, "I", kSymbol);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "J. INFORMACJE O ZAŁĄCZNIKACH");
  f.Tekst({235, y - 30}, 1695, 36, "W poz. 53 należy podać liczbę załączników.");
  // 30 for the sentence and 80 for the box: y is then the box's bottom edge, from which Ramka
  // draws it.
  y -= 110;
  Ramka(f, nPoz, 235, y, 1695, 80, " PIT/ZG");

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 55;
  f.Tekst({175, y}, 1745, 56, "K. PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA");
  y -= 80;
  // The two boxes meet at 835 (235 + 600), and the second ends at 1930, in line with the amount
  // boxes.
  Ramka(f, nPoz, 235, y, 600, 80, " Podpis podatnika");
  Ramka(f, nPoz, 835, y, 1095, 80,
        " Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu podatnika");
  // The heading of the explanations follows y, but the notes and the instructions stand at fixed
  // heights, from 845 down to 415: when a section above grows, they do not move with it.
  y -= 80;

  // The explanations: each note's number, then its lines in small print.
  f.Tekst({kLewa, y}, kPrawa - kLewa, 42, "Objaśnienia", false, true);
  // The default width takes a note from 200 to 1930. The span only points into the list in the
  // caller's braces, which lives until the call ends, so the lines have to be drawn here and not
  // kept.
  auto przypis = [&](double gora, std::string_view znak, std::initializer_list<std::string_view> linie,
                     double szerokosc = 1730) {
    f.Tekst({kLewa, gora}, 35, kTekstDrobny, znak);
    LinieTekstu(f, 200, gora, szerokosc, std::span(linie.begin(), linie.size()), UkladLinii::Drobny);
  };
  przypis(845, "1)",
          {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja "
           "podatkowa (Dz. U. z 2021 r. poz. 1540, z późń. zm.)."});
  przypis(815, "2)",
          {"Stosowanie do art. 30e ust. 7 ustawy w przypadku niewypełnienia warunków określonych w art. 21 ust. 1 "
           "pkt 131 ustawy, podatnik jest obowiązany",
           "do złożenia korekty zeznania. Korekty zeznania podatnik dokonuje zgodnie z art. 81 Ordynacji "
           "podatkowej."});
  przypis(760, "3)",
          {"W przypadku zaznaczenia w poz. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn "
           "korekty."});
  przypis(695, "4)",
          {"Zgodnie z art.63 § 1a Ordynacji podatkowej, w przypadku zryczałtowanego podatku dochodowego, o którym "
           "mowa w art.30a ust. 1 pkt 1-3 ustawy,",
           "kwotę należy zaokrąglić do pełnych groszy w górę."},
          1720);

  f.Tekst({kLewa, 555}, kPrawa - kLewa, 42, "Pouczenia", false, true);
  f.Tekst({kLewa, 515}, 1765, 36,
          "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 34, 35-46 lub wpłacenia ich w niepełnej "
          "wysokości niniejsze zeznanie stanowi podstawę");
  f.Tekst({kLewa, 485}, 1765, 36,
          "do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o "
          "postępowaniu egzekucyjnym w administracji (Dz. U. z 2022 r.");
  f.Tekst({kLewa, 455}, 1765, 36, "poz. 479, z późn. zm.).");
  f.Tekst({kLewa, 415}, 1765, 36,
          "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
          "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");

  NUMERSTRONY(f, kSymbol, kWariant, 2, kStronPit39);
}

// With no NIP/PESEL section on page 2 the common cycle is all that runs. The foreign-income sheets
// of section E also come here when they close, through the action registered in
// ZarejestrujSumatoryPit39.
void ZmianaPit39_2(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(2, nrStrony, nrPola, wymus); }

// A page number other than 1 or 2 gives an empty pointer, which the caller has to expect. A
// further page needs its case here as well as a new kStronPit39.
std::shared_ptr<Formularz> ZrobStronePit39(int nrStrony, std::optional<double> zakladki) {
  switch (nrStrony) {
    case 1: return ZrobPit39(zakladki);
    case 2: return ZrobPit39_2(zakladki);
    default: return nullptr;
  }
}

}  // namespace qv
