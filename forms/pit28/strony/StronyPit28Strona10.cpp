// Page 10 of PIT-28: the explanations to which the marks "1)" to "22)" of pages 1 to 9 refer,
// and the two instructions. No fields.
#include <string_view>
#include <vector>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/PomocStron.h"

namespace qv {

namespace {

// Prints the closing page as two runs of fixed text, the numbered explanations and then the
// instructions. ZrobPit28_10 makes the page and hangs the drawing and change callbacks on it;
// RysujPit28_10 takes the table from Objasnienia and walks down the page with one running y, so
// the height of each item sets where the next one starts. The position numbers inside the texts
// are plain words: they follow the numbering that the other pages count out while drawing, and a
// renumbering there has to be repeated here by hand.
struct Objasnienie {
  // Stored as text and not derived from the index, so it has to match the mark printed on the
  // other pages, such as the " 5)" that page 2 adds to each rate.
  const char* nr;
  // One element per printed line; the items hold from one to six. The views point into string
  // literals, so they stay valid for the whole run.
  std::vector<std::string_view> linie;
};

// Stored broken into the printed lines; each item's lines 25 apart in small print.
const std::vector<Objasnienie>& Objasnienia() {
  // Commas, not quotes, divide the printed lines: neighbouring literals join, so item 3 has two
  // literals but one line. A lost comma would merge two lines into one too wide for the column.
  // The static is built on the first call and reused at later redraws.
  static const std::vector<Objasnienie> kObjasnienia{
      {"1)",
       {"Przez urząd, do którego jest adresowane zeznanie, rozumie się urząd skarbowy, przy pomocy którego naczelnik "
        "urzędu skarbowego właściwy",
        "dla podatnika wykonuje swoje zadania."}},
      {"2)",
       {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa "
        "(Dz. U. z 2023 r. poz. 2383,",
        "z późn. zm.)."}},
      {"3)", {"W przypadku zaznaczenia w poz. 6a kwadratu nr 2 do korekty zeznania należy dołączyć uzasadnienie "
              "przyczyn korekty (ORD-ZU)."}},
      {"4)",
       {"Ilekroć jest mowa o ustawie o podatku dochodowym, oznacza to ustawę z dnia 26 lipca 1991 r. o podatku "
        "dochodowym od osób fizycznych",
        "(Dz. U. z 2025 r. poz. 163, z późn. zm.)."}},
      {"5)", {"Przychody objęte ryczałtem według stawki określonej na podstawie art. 17 ustawy należy wykazać w wierszu "
              "6 tabeli w części D."}},
      {"6)", {"Wydatki podlegają odliczeniu od przychodu, jeżeli nie zostały odliczone od dochodu na podstawie ustawy o "
              "podatku dochodowym."}},
      {"7)",
       {"W celu obliczenia kwoty wydatków podlegającej odliczeniu od przychodów określonych przez organ podatkowy na "
        "podstawie art. 17 ustawy",
        "i opodatkowanych według różnych stawek należy kwotę z poz. 104 pomnożyć przez udziały wykazane odpowiednio "
        "w poz. od 87 do 96.",
        "Kwota wydatków przypadająca na przychody opodatkowane daną stawką nie może przekroczyć kwoty przychodu "
        "wykazanej odpowiednio",
        "w poz. od 64 do 73. Uzyskane kwoty należy zsumować i wpisać w poz. 120."}},
      {"8)", {"Przez przychody ogółem z pozarolniczej działalności gospodarczej rozumie się sumę kwot z poz. 35, 45 i "
              "74 pomniejszoną o kwotę z poz. 64."}},
      {"9)",
       {"Należy wpisać kwotę wydatków przypadających na przychody z pozarolniczej działalności gospodarczej określone "
        "przez organ podatkowy",
        "na podstawie art. 17 ustawy. W tym celu kwotę z poz. 107 należy pomnożyć przez udział przychodów określonych "
        "przez organ podatkowy",
        "i opodatkowanych daną stawką w ogólnej kwocie przychodów z pozarolniczej działalności gospodarczej. Kwota "
        "wydatków przypadająca",
        "na daną stawkę nie może przekroczyć kwoty przychodu wykazanej odpowiednio w poz. od 65 do 73, pomniejszonej "
        "o wydatki przypadające",
        "na te przychody, uwzględnione w poz. 120. Uzyskane kwoty należy zsumować."}},
      {"10)",
       {"W celu obliczenia kwoty przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i "
        "opodatkowanych według różnych",
        "stawek, po odliczeniach, należy od kwot wykazanych odpowiednio w poz. od 64 do 73 odjąć przypadające na nie "
        "odliczenia",
        "z poz. 120 i 130. Uzyskane kwoty należy zsumować."}},
      {"11)",
       {"Przez ogólną kwotę przychodu ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych i pozarolniczej "
        "działalności gospodarczej",
        "rozumie się sumę kwot z poz. 35, 45, 50 i 74."}},
      {"12)",
       {"Należy wpisać kwotę zobowiązań i wierzytelności zwiększających przychody określone przez organ podatkowy na "
        "podstawie art. 17 ustawy.",
        "W tym celu kwotę z poz. 145 należy pomnożyć przez udział przychodów określonych przez organ podatkowy i "
        "opodatkowanych daną",
        "stawką w ogólnej kwocie przychodu, o której mowa w objaśnieniu 11. Uzyskane kwoty przypadające na "
        "poszczególne stawki",
        "należy zsumować."}},
      {"13)",
       {"Należy wpisać kwotę wierzytelności i zobowiązań zmniejszających przychody określone przez organ podatkowy na "
        "podstawie art. 17 ustawy.",
        "W tym celu kwotę z poz. 158 należy pomnożyć przez udział przychodów określonych przez organ podatkowy i "
        "opodatkowanych daną",
        "stawką w ogólnej kwocie przychodu, o której mowa w objaśnieniu 11. Uzyskane kwoty przypadające na "
        "poszczególne stawki",
        "należy zsumować."}},
      {"14)",
       {"W celu obliczenia kwoty przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy po "
        "zwiększeniach i zmniejszeniach",
        "należy do kwot przychodów po odliczeniach, przypadających na poszczególne stawki (objaśnienie 10), dodać "
        "przypadające na nie",
        "zwiększenia (objaśnienie 12) i odjąć przypadające na nie zmniejszenia (objaśnienie 13). Uzyskane kwoty "
        "należy zsumować",
        "i wpisać w poz. 182."}},
      {"15)",
       {"Należy wpisać kwotę odliczeń przypadającą na przychody określone przez organ podatkowy na podstawie art. 17 "
        "ustawy. W tym celu kwotę",
        "z poz. 184 należy pomnożyć przez udział przychodów określonych przez organ podatkowy i opodatkowanych daną "
        "stawką w ogólnej",
        "kwocie przychodu, o której mowa w objaśnieniu 11. Uzyskane kwoty należy zsumować."}},
      {"16)",
       {"W celu obliczenia kwoty przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy po "
        "odliczeniach należy od kwot",
        "przychodów po zwiększeniach i zmniejszeniach, przypadających na poszczególne stawki (objaśnienie 14), odjąć "
        "przypadające na nie",
        "nieodliczone w latach poprzednich wierzytelności i zobowiązania zmniejszające przychody (objaśnienie 15).",
        "Uzyskane kwoty przypadające na poszczególne stawki należy zaokrąglić do pełnych złotych, a następnie "
        "zsumować i wpisać",
        "w poz. 208."}},
      {"17)",
       {"W celu obliczenia kwoty ryczałtu od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy "
        "należy kwoty",
        "przychodów przypadające na poszczególne stawki, obliczone zgodnie z objaśnieniem 16 i zaokrąglone do "
        "pełnych złotych, pomnożyć",
        "przez te stawki ryczałtu.",
        "Uzyskane kwoty ryczałtu należy zsumować i wpisać w poz. 223.",
        "Kwoty ryczałtu od przychodów opodatkowanych poszczególnymi stawkami oblicza się w złotych i groszach.",
        "Zaokrąglenia do pełnych złotych dokonuje się dopiero przy ustalaniu należnego ryczałtu w poz. 232."}},
      {"18)",
       {"Dokonanie odliczeń od ryczałtu jest możliwe, jeżeli te same wydatki nie zostały odliczone od podatku "
        "dochodowego na podstawie",
        "ustawy o podatku dochodowym."}},
      {"19)", {"Należy podać rok podatkowy, w którym podatnik skorzystał ze zwolnienia, o którym mowa w art. 21 ust. "
               "6-13 ustawy."}},
      {"20)",
       {"Jeżeli w poz. 235 podatnik zaznaczył kwadrat nr 1, nie wypełnia części P i Q. Jeżeli w poz. 235 podatnik "
        "zaznaczył kwadrat nr 2,",
        "w częściach P i Q nie uwzględnia ryczałtu przypadającego na przychody z pozarolniczej działalności "
        "gospodarczej objęte",
        "zwolnieniem."}},
      {"21)",
       {"W poz. 251:",
        "- nie wykazuje się przychodów z odpłatnego zbycia składników majątku, o których mowa w art. 14 ust. 2 pkt 1 "
        "i 19 ustawy o podatku",
        "  dochodowym, uzyskanych w okresie zawieszenia wykonywania działalności gospodarczej,",
        "- wykazuje się przychody uzyskane w okresie zawieszenia wykonywania działalności gospodarczej, w tym "
        "przychody",
        "  z należności powstałych przed zawieszeniem, jeżeli zostały ujęte w ewidencji przychodów i wykazane w "
        "części D.",
        "Wypełnia podatnik, który w roku podatkowym zawiesił wykonywanie działalności gospodarczej."}},
      {"22)",
       {"W poz. 252 nie wykazuje się przychodów z odpłatnego zbycia składników majątku uzyskanych w okresie "
        "zawieszenia wykonywania",
        "działalności gospodarczej."}},
  };
  return kObjasnienia;
}

// Five printed lines, divided by commas as in the explanations. With no marks and no nested lists,
// a flat constexpr array is enough.
constexpr std::string_view kPouczenia[] = {
    "W przypadkach niewpłacenia w obowiązujących terminach kwot z poz. 237 i 239-250 lub wpłacenia ich w niepełnej "
    "wysokości niniejsze",
    "zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca "
    "1966 r. o postępowaniu",
    "egzekucyjnym w administracji (Dz. U. z 2023 r. poz. 2505, z późn. zm.).",
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność "
    "przewidziana",
    "w Kodeksie karnym skarbowym.",
};

}  // namespace

void RysujPit28_10(Formularz& f) {
  ZAZAZO(f);
  // From here on y only falls. The title sits 90 below kGora, and the 20 and the first 30 that
  // follow put item 1 at kGora - 140.
  double y = strony::kGora - 90;
  f.Tekst({165, y}, 1765, 46, "Objaśnienia", false, true);
  y -= 20;
  for (const Objasnienie& o : Objasnienia()) {
    // The 30 between items is 5 more than the spacing inside one. Item 1 has its two lines at
    // kGora - 140 and kGora - 165, so item 2 starts at kGora - 195.
    y -= 30;
    // The mark's column runs from 165 to 210, where the text begins; the text's width of 1720 then
    // reaches 1930, the same right edge as the titles.
    f.Tekst({165, y}, 45, kTekstDrobny, o.nr);
    LinieTekstu(f, 210, y, 1720, o.linie, UkladLinii::Drobny);
    // Moves y to the item's last line: a six-line item adds 125, a one-line item nothing. size()
    // is unsigned, so an item must have at least one line; with none the subtraction would wrap to
    // a huge number and throw y far off the page.
    y -= kOdstepDrobny * static_cast<double>(o.linie.size() - 1);
  }
  // The place of the second title follows from the table: 22 items with 64 lines take 22 * 30 + 42
  // * 25 = 1710, so it lands at kGora - 1880. Each line added to an explanation pushes the
  // instructions down by 25.
  y -= 60;
  f.Tekst({165, y}, 1765, 46, "Pouczenia", false, true);
  y -= 50;
  LinieTekstu(f, 165, y, 1730, kPouczenia, UkladLinii::Drobny);
  // Page 10 of 10; pages 1 and 2 pass the same total, so it has to change in all of them together.
  NUMERSTRONY(f, "PIT-28", kWariantPit28, 10, 10);
}

std::shared_ptr<Formularz> ZrobPit28_10(SzerokoscZakladekPit28 zakladki) {
  // The first argument is 0 where page 1 passes its entry of kPolPit28, as no fields are added
  // here.
  auto strona = strony::NowaStrona(0, zakladki);
  // Nothing is captured: the callback gets the page as its argument. Capturing strona would make
  // the page hold a shared_ptr to itself and never be freed.
  strona->Tlo = [](Formularz& s) { RysujPit28_10(s); };
  // ZmianaPit28N takes the page number first, so 10 is fixed here; the other three arguments pass
  // through in the order received.
  strona->Zmiana = [](int a, int b, bool w) { ZmianaPit28N(10, a, b, w); };
  return strona;
}

}  // namespace qv
