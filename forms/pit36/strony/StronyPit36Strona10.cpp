// Page 10 of PIT-36: V (the account for the refund of an overpayment), W (the large-family
// card), X (the statement and the signatures), the explanations and the instructions.
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

namespace {

// Builds and draws the last page, where fields fill the upper part and two tables of fixed text
// the lower. ZrobPit36_10 places the fields from kGora downwards and hooks in the drawing and the
// change handler. RysujPit36_10 walks down the same heights on its own, so the steps of y in both
// have to match as far as the signature boxes. Below these the drawing goes on alone, through the
// explanations and the instructions, with each text line lowering y for the next.
struct Objasnienie {
  const char* nr;
  // The list does not own its strings' array. The array lives as long as the table below because
  // the entries are aggregates initialised in place; a constructor that took the list would leave
  // it dangling.
  std::initializer_list<const char*> linie;
};

// The position numbers in these texts are fixed. Positions 36 to 39, for instance, are the first
// two rows of section C on page 2, so renumbering the form means editing the texts as well.
const Objasnienie kObjasnienia[] = {
    {"1)",
     {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa",
      "(Dz. U. z 2023 r. poz. 2383, z późn. zm.)."}},
    {"2)",
     {"W przypadku zaznaczenia w poz. 11 kwadratu nr 2 do korekty zeznania należy dołączyć uzasadnienie przyczyn "
      "korekty."}},
    {"3)",
     {"Sposób obliczenia dochodu (straty) z pozarolniczej działalności gospodarczej nie dotyczy podatników, którzy "
      "zaznaczyli",
      "kwadraty w poz. 36-39 i dołączają załącznik PIT/Z, oraz podatników, którzy doliczają kwalifikowany dochód",
      "z kwalifikowanych praw własności intelektualnej opodatkowany stawką 5%."}},
    {"4)", {"W wierszu 3 nie wykazuje się przychodu i kosztów jego uzyskania wykazanych w załączniku PIT/IP lub PIT/SE."}},
    {"5)",
     {"Podatnicy, którzy zaznaczyli kwadraty w poz. 36 lub 37, sumują kwoty z wierszy od 1 do 10 bez dochodu "
      "wykazanego",
      "w poz. 92 i 154."}},
    {"6)",
     {"Należy wpisać:",
      "- wartość wierzytelności z transakcji handlowych nieuregulowanych lub niezbytych w terminie 90 dni od upływu "
      "terminu",
      "  zapłaty określonego w umowie lub na fakturze (rachunku) - w przypadku wierzyciela,",
      "- wartość zobowiązań z transakcji handlowych uregulowanych po zwiększeniu podstawy obliczenia podatku albo",
      "  zmniejszeniu straty - w przypadku dłużnika.",
      "Wspólnicy spółek niebędących osobami prawnymi wykazują te wartości proporcjonalnie do swojego prawa do",
      "udziału w zysku (udziału)."}},
    {"7)",
     {"Należy wpisać:",
      "- wartość zobowiązań z transakcji handlowych nieuregulowanych w terminie 90 dni od upływu terminu zapłaty",
      "  określonego w umowie lub na fakturze (rachunku) - w przypadku dłużnika,",
      "- wartość wierzytelności z transakcji handlowych uregulowanych lub zbytych po zmniejszeniu podstawy obliczenia",
      "  podatku albo zwiększeniu straty - w przypadku wierzyciela.",
      "Wspólnicy spółek niebędących osobami prawnymi wykazują te wartości proporcjonalnie do swojego prawa do",
      "udziału w zysku (udziału)."}},
    {"8)",
     {"Należy wykazać składki, o których mowa w art. 27f ust. 9 ustawy.",
      "Rodzice pozostający w związku małżeńskim wypełniają obie pozycje: w poz. 414 wykazuje się składki podatnika,",
      "a w poz. 415 składki małżonka, także wtedy, gdy małżonkowie nie korzystają z łącznego opodatkowania",
      "dochodów."}},
    {"9)", {"Poz. 417 wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków."}},
    {"10)",
     {"W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy nie rozliczają się "
      "wspólnie,",
      "kwota różnicy przysługuje każdemu z nich w wysokości nieprzekraczającej połowy kwoty przysługującej na dziecko,",
      "chyba że postanowią inaczej. Kwota dodatkowego zwrotu z tytułu ulgi na dzieci jest traktowana jak nadpłata",
      "w rozumieniu Ordynacji podatkowej."}},
    {"11)",
     {"Zgodnie z art. 63 § 1a Ordynacji podatkowej zryczałtowany podatek, o którym mowa w art. 30a ust. 1 pkt 1-3 "
      "ustawy,",
      "podaje się w pełnych groszach, zaokrąglając w górę."}},
};

// Two paragraphs in one array: the first four lines and the last two. The drawing loop finds the
// break by index, so a line added to the first paragraph moves the break too.
constexpr std::string_view kPouczenia[] = {
    "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 433 lub 434 oraz kwot miesięcznych odsetek",
    "z poz. 461-484 albo wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia",
    "tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym",
    "w administracji (Dz. U. z 2023 r. poz. 2505, z późn. zm.).",
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność",
    "przewidziana w Kodeksie karnym skarbowym.",
};

}  // namespace

std::shared_ptr<Formularz> ZrobPit36_10(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  // Nine is the number of fields added below: two for the person, country, currency, IBAN, SWIFT,
  // two for the cards and one for the signatory.
  auto strona = NowaStrona(9, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_10(s); };
  double y = kGora;
  int k = 1;

  // The height of the section's heading and its introduction; RysujPit36_10 takes the same 175
  // before the first frame.
  y -= 175;
  FORMULARZDODAJPOLAPODATNIKMALZONEK(f, y, k, kKod);
  // The values stand low enough in their boxes to leave the captions free.
  PoleKraju(DodajPole(f, k, {255, y - 78}, {1050, 50}, {245, y - 78}, {1070, 50}, TypPola::Tekst, 400, true));
  DodajPole(f, k, {1355, y - 78}, {555, 50}, {1345, y - 78}, {575, 50}, TypPola::Tekst, 3, true);
  y -= 80;
  // Starts at 435 because the printed label for the IBAN takes 245 to 425 of the same frame.
  DodajPole(f, k, {435, y - 78}, {790, 50}, {425, y - 78}, {810, 50}, TypPola::Tekst, 400, true);
  DodajPole(f, k, {1435, y - 78}, {475, 50}, {1425, y - 78}, {495, 50}, TypPola::Tekst, 400, true);
  y -= 80;
  FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, k, kKod);
  // The spouse's account and card mean something only on a joint return.
  f.Pole(2)->editable = wspolne;
  f.Pole(8)->editable = wspolne;
  // Section X's heading and the two lines of its statement, in the order in which the drawing
  // subtracts them.
  y -= 55 + 50;
  // The field lies in the third signature frame, between 110 and 60 below its top, under the
  // caption and the small print at 57. The frames for the two signatures get no field.
  DodajPole(f, k, {1255, y - 110}, {655, 50}, {1245, y - 175}, {675, 125}, TypPola::Tekst, 400, true);

  // The third argument is ignored, so wymus falls back on its declared default.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_10(a, b); };
  return strona;
}

void RysujPit36_10(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 1875}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // The first printed number of this page. It is written out here and not carried over from page
  // 9, so it has to follow that page's last number.
  int nPoz = 536;

  f.Tekst({175, y - 50}, 1745, 55, "V. Rachunek osobisty właściwy do zwrotu nadpłaty");
  // Read while nPoz is still 536, before the first frame raises it, so the sentence names the very
  // box that follows. The string needs a name of its own: wstep keeps just a view of it, and a
  // temporary would be gone before the lines are drawn.
  const std::string ostatnia = "służący do zwrotu podatku lub nadpłaty osoby wskazanej w poz. " + std::to_string(nPoz) + ".";
  const std::string_view wstep[] = {
      "Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie "
      "oszczędnościowo-kredytowej (SKOK),",
      "inny niż rachunek związany z prowadzoną działalnością gospodarczą, którego posiadaczem lub współposiadaczem "
      "jest podatnik lub małżonek.",
      "Rachunek małżonka można wskazać wyłącznie w przypadku zaznaczenia w poz. 6 kwadratu nr 2. Wskazanie rachunku",
      "aktualizuje dotychczas zgłoszony rachunek bankowy lub rachunek w SKOK jako rachunek",
      ostatnia};
  LinieTekstu(f, 235, y - 75, 1685, wstep, UkladLinii::Drobny);
  y -= 175;
  Ramka(f, nPoz, 235, y - 80, 1695, 80,
        " Osoba zgłaszająca rachunek (należy zaznaczyć właściwe kwadraty; kw. nr 2 można zaznaczyć wyłącznie w przyp "
        "zaznaczenia w poz. 6 kw. nr 2):");
  f.Tekst({800, y - 67}, 0, 36, "1. podatnik");
  f.Tekst({1200, y - 67}, 0, 36, "2. małżonek");
  y -= 80;
  Ramka(f, nPoz, 235, y - 80, 1095, 80,
        " Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)");
  Ramka(f, nPoz, 1330, y - 80, 600, 80, " Waluta, w której prowadzony jest rachunek");
  y -= 80;
  // One frame and one position, 539, for two fields: the IBAN and the SWIFT code.
  Ramka(f, nPoz, 235, y - 80, 1695, 80,
        " Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)");
  f.Tekst({245, y - 75}, 180, 36, "1. Numer IBAN:");
  f.Tekst({1245, y - 75}, 180, 36, "2. Kod SWIFT:");
  y -= 80;

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLKDRMALZENSTWO(f, y, nPoz, "W", kKod);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);

  f.Tekst({175, y - 55}, 1745, 55,
          "X. Oświadczenie i podpis podatnika / małżonka / osoby reprezentującej podatnika lub małżonka");
  y -= 55;
  f.Tekst({235, y - 25}, 1695, kTekstDrobny,
          "W przypadku zastosowania art. 6 ust. 2a ustawy, oświadczam pod rygorem odpowiedzialności karnej za "
          "fałszywe zeznania, że jest spełniony");
  f.Tekst({235, y - 50}, 1695, kTekstDrobny, "warunek przewidziany w tym przepisie.");
  y -= 50;
  // The three widths, 500, 500 and 695, add up to the 1695 units between 235 and the right edge at
  // 1930.
  Ramka(f, nPoz, 235, y - 180, 500, 180, " Podpis podatnika");
  Ramka(f, nPoz, 735, y - 180, 500, 180, " Podpis małżonka");
  Ramka(f, nPoz, 1235, y - 180, 695, 180, " Imię i nazwisko oraz podpis osoby uprawnionej");
  f.Tekst({1245, y - 57}, 675, kTekstDrobny, "do podpisania zeznania w imieniu podatnika lub małżonka");
  y -= 180;

  y -= 50;
  f.Tekst({kLewa, y - 30}, 1765, 46, "Objaśnienia", false, true);
  y -= 25 + 30;
  // Counts the entries for the layout alone; the printed number comes from the entry itself.
  int n = 0;
  for (const Objasnienie& o : kObjasnienia) {
    ++n;
    f.Tekst({kLewa, y - 30}, 40, kTekstGesty, o.nr);
    // Two-digit numbers need more room, so from the tenth entry on the text starts 10 units
    // further right. The width shrinks with it, 1730 to 1720, and the right edge stays at 1930.
    const double x = n >= 10 ? 210 : 200;
    for (const char* l : o.linie) {
      f.Tekst({x, y - 30}, 1930 - x, kTekstGesty, l);
      y -= kOdstepGesty;
    }
    // Entries 6 to 11 are set 5 units further apart; the first five follow one another without a
    // gap.
    if (n >= 6) y -= 5;
  }
  y -= 30;
  f.Tekst({kLewa, y - 30}, 1765, 46, "Pouczenia", false, true);
  y -= 25 + 30;
  for (std::size_t i = 0; i < std::size(kPouczenia); ++i) {
    f.Tekst({kLewa, y - 30}, 1765, kTekstGesty, kPouczenia[i]);
    // Index 3 closes the first paragraph and takes a step of 35 in place of the usual one.
    y -= i == 3 ? 35 : kOdstepGesty;
  }

  NUMERSTRONY(f, kKod, kWariant, 10, kStronPit36);
}

// The page number is fixed at 10, while nrStrony and nrPola go through as they came.
void ZmianaPit36_10(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(10, nrStrony, nrPola, wymus); }

}  // namespace qv
