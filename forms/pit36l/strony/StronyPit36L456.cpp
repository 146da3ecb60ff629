// Pages 4 to 6 of PIT-36L: the deductions from the tax, the liability, the advances month by
// month and the amount to pay (page 4); the monthly lump-sum tax and interest, the shared
// closing sections, the attachments, the refund account and the signatures (page 5); the
// explanations and the instructions (page 6).
#include "forms/pit36l/strony/StronyPit36L456.h"

#include <array>
#include <string_view>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SekcjaNalezneZaliczki.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "forms/sections/SeparatorySekcji.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {

using strony::DodajPole;
using strony::kGora;
using strony::kLewa;
using strony::kPrawa;
using strony::Ramka;

constexpr std::string_view kSymbol = "PIT-36L";
constexpr int kWariant = kWariantPit36L;

// The change cycle of page n: the field into the data, then page n's changed fields redrawn.
void ZmianaStrony(int n, int nrStrony, int nrPola, bool wymus) {
  if (strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(n, wymus, nrPola);
}

// ===== Page 4 ====================================================================================

// One position row of page 4: its height, its field and the lines of its caption, line i
// standing 30 + 25 i below the row's top (an empty line keeps its place free).
struct WierszPozycji {
  double h = 80;
  TypPola typ = TypPola::Kwota;
  bool edycja = false;
  int sumator = 0;
  bool zerowpis = false;
  bool zachowajPuste = false;
  std::array<std::string_view, 4> linie{};
};

WierszPozycji Wynik(std::array<std::string_view, 4> linie, bool zerowpis = false) {
  return {80, TypPola::Kwota, false, 0, zerowpis, false, linie};
}
WierszPozycji Wpis(std::array<std::string_view, 4> linie, int sumator = 0, double h = 80) {
  return {h, TypPola::Kwota, true, sumator, false, false, linie};
}

// Part I: position 79. The deduction is PIT/O's part C, taken over on every recompute.
const std::array<WierszPozycji, 1>& WierszeI() {
  static const std::array<WierszPozycji, 1> w{{
      Wynik({"Odliczenia od podatku - wykazane w części C załącznika PIT/O", "",
             "Kwota odliczenia nie może być wyższa od kwoty podatku wykazanej w poz. 78."}),
  }};
  return w;
}

// Part J: positions 80 to 84.
const std::array<WierszPozycji, 5>& WierszeJ() {
  static const std::array<WierszPozycji, 5> w{{
      Wynik({"Podatek po odliczeniach", "", "Od kwoty z poz. 78 należy odjąć kwotę z poz. 79."}),
      {80, TypPola::Calkowita, false, 0, false, false,
       {"Podatek należny (po zaokrągleniu do pełnych złotych)", "", "Kwota z poz. 80."}},
      Wynik({"Suma należnych zaliczek za rok podatkowy", "", "Należy wpisać sumę kwot z poz. 32 i 37."}),
      Wynik({"Różnica między podatkiem należnym a sumą należnych zaliczek za rok podatkowy", "",
             "Od kwoty z poz. 81 należy odjąć kwotę z poz. 82. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
            true),
      Wynik({"Różnica między sumą należnych zaliczek za rok podatkowy a podatkiem należnym", "",
             "Od kwoty z poz. 82 należy odjąć kwotę z poz. 81. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
            true),
  }};
  return w;
}

// Part L: positions 137 to 146.
const std::array<WierszPozycji, 10>& WierszeL() {
  static const std::array<WierszPozycji, 10> w{{
      // An empty sum stays empty: nothing has been paid, not a paid 0.
      {80, TypPola::Kwota, false, 0, true, true,
       {"Suma wpłat dokonanych przez podatnika", "", "Należy wpisać sumę kwot z poz. 129 i 136"}},
      Wynik({"Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym", "",
             "Od kwoty z poz. 122 należy odjąć kwotę z poz. 81. Jeżeli wynik jest liczbą ujemną należy wpisać 0."},
            true),
      Wpis({"Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten",
            "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 140, 141 i w części M",
            "(po zaokrągleniu do pełnych złotych 7))"},
           kSumatorPitX1),
      Wpis({"Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt 1-5",
            "ustawy, uzyskanych poza granicami Rzeczpospolitej Polskiej"},
           kSumatorPitX2),
      Wpis({"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)", "",
            "Kwota z poz. 141 nie może przekroczyć kwoty z poz. 140."},
           kSumatorPitX2),
      Wynik({"Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą",
             "(po zaokrągleniu do pełnych złotych 7))", "Od kwoty z poz. 140 należy odjąć kwotę z poz. 141."},
            true),
      Wynik({"Podatek wykazany w załączniku PIT/IP"}, true),
      Wpis({"Podatek należny od dochodu wynikającego z uchylonej decyzji o wsparciu, jeżeli utrata prawa",
            "do zwolnienia nastąpiła w grudniu roku podatkowego oraz niezapłacony podatek należny od dochodu",
            "wynikającego z uchylonej decyzji o wsparciu, jeżeli utrata prawa do zwolnienia nastąpiła w innym",
            "miesiącu roku podatkowego, na podstawie art. 21 ust. 5c ustawy"},
           0, 105),
      Wynik({"PODATEK DO ZAPŁATY", "Od sumy kwot z poz. 81, 138, 139, 142, 143 i 144 należy odjąć kwotę z poz. 137.",
             "Jeżeli wynik jest liczbą ujemną, należy wpisać 0."},
            true),
      Wynik({"NADPŁATA", "Od kwoty z poz. 137 należy odjąć sumę kwot z poz. 81, 138, 139, 142, 143 i 144.",
             "Jeżeli wynik jest liczbą ujemną, należy wpisać 0."},
            true),
  }};
  return w;
}

// One walk of page 4: with `rysuj` its drawing, else its fields. Both lower y by the same
// heights, the drawing numbering its boxes from 79 and the maker its fields from 1.
struct Strona4 {
  Formularz& f;
  bool rysuj;
  double y = kGora;
  int nPoz = 79;
  int nPole = 1;

  void Wiersz(const WierszPozycji& w) {
    if (rysuj) {
      f.Prost({kLewa, y - w.h}, {1430, y});
      // A line only 25 below the one above takes the small print, where the caption's size
      // would run into it.
      double poprzednia = -100;
      for (std::size_t i = 0; i < w.linie.size(); ++i) {
        if (w.linie[i].empty()) continue;
        const double d = 30 + 25 * static_cast<double>(i);
        const double rozmiar = d - poprzednia < kOdstepPodpisu ? kTekstDrobny : kTekstPodpisu;
        // A caption on the first line stands 2 lower, where its ascenders clear the row's top.
        f.Tekst({175, y - d - (i == 0 && rozmiar == kTekstPodpisu ? 2 : 0)}, 1265, rozmiar, w.linie[i]);
        poprzednia = d;
      }
      Ramka(f, nPoz, 1430, y - w.h, 500, w.h);
    } else {
      CPole& p = DodajPole(f, nPole, {1450, y - 75}, {460, 50}, {1440, y - w.h + 5}, {480, w.h - 30}, w.typ, -1,
                           w.edycja, w.sumator);
      p.zerowpis = w.zerowpis;
      p.zachowajPuste = w.zachowajPuste;
    }
    y -= w.h;
  }

  template <std::size_t N>
  void Wiersze(const std::array<WierszPozycji, N>& w) {
    for (const WierszPozycji& r : w) Wiersz(r);
  }

  // A part's heading, with the unit over the amount column when given; 60 high.
  void Naglowek(std::string_view tytul, bool zlGr) {
    if (rysuj) {
      f.Tekst({175, y - 60}, 1745, 56, tytul);
      if (zlGr) f.Tekst({1680, y - 60}, 230, kTekstPodpisu, "zł,  gr", true);
    }
    y -= 60;
  }

  void Separator() {
    if (rysuj) FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  }

  void Strona() {
    if (rysuj) {
      ZAZAZO(f);
      f.ProstR({kLewa, 420}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
    }
    Naglowek("I. Odliczenia od podatku", true);
    Wiersze(WierszeI());

    Separator();
    Naglowek("J. Obliczenie zobowiązania podatkowego", true);
    Wiersze(WierszeJ());

    Separator();
    if (rysuj) {
      f.Tekst({175, y - 55}, 1745, 56, "K. Zaliczki, o których mowa w art. 44 ust. 1 pkt 1 ustawy, oraz podatek,");
      f.Tekst({175, y - 105}, 1745, 56, "   o którym mowa w art. 30g ustawy");
      // In small print: at the caption's size it would run into the heading's descenders.
      f.Tekst({235, y - 130}, 1695, kTekstDrobny,
              "Pozycje dotyczące należnych zaliczek oraz zapłaconych zaliczek wypełniają również podatnicy, o których "
              "mowa w art. 44 ust. 14 ustawy.");
    }
    y -= 50 + 50 + 30;
    // The months table draws the rule along its top itself.
    if (rysuj)
      NALEZNEZALICZKIRYSUJ(f, nPoz, y);
    else
      NALEZNEZALICZKIPOLA(f, nPole, y);

    Separator();
    Naglowek("L. Podatek do zapłaty / nadpłata", false);
    Wiersze(WierszeL());

    if (rysuj) NUMERSTRONY(f, kSymbol, kWariant, 4, kStronPit36L);
  }
};

// ===== Page 5 ====================================================================================

// The attachments of part R in their two rows, numbered from position 178; every cell is two
// units of 147 wide, the last of a row cut back to the right margin.
constexpr std::array<std::array<std::string_view, 6>, 2> kZalaczniki{{
    {"PIT/B", "PIT/IP", "PIT/ZG", "PIT/BR", "PIT/DS", "PIT/Z"},
    {"PIT/PM", "PIT/O", "PIT/NZI", "PIT/MIT", "PIT/SE", "PIT/WOT"},
}};
constexpr double kJednostkaZalacznika = 147;
constexpr double kWierszZalacznikow = 105;

// Walks the attachment cells from the row top y: each cell's x, width and row top; y ends
// under the last row.
template <typename Akcja>
void ZalacznikiWierszami(double& y, Akcja akcja) {
  for (const auto& wiersz : kZalaczniki) {
    double x = kLewa;
    for (std::string_view kod : wiersz) {
      double w = 2 * kJednostkaZalacznika;
      if (x + w > kPrawa) w = kPrawa - x;
      akcja(kod, x, w, y);
      x += w;
    }
    y -= kWierszZalacznikow;
  }
}

// ===== Page 6 ====================================================================================

// The lines of the notes and of the instructions stand 30 apart.
constexpr double kTekstObjasnien = kTekstPodpisu;
constexpr double kOdstepObjasnien = 30;

struct Objasnienie {
  std::string_view nr;
  double szerokosc;  // of the number and of the text lines alike
  std::vector<std::string_view> linie;
};

const std::array<Objasnienie, 7>& Objasnienia() {
  static const std::array<Objasnienie, 7> o{{
      {"1)", 1765,
       {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa",
        "(Dz. U. z 2023 r. poz. 2383, z późn. zm.)."}},
      {"2)", 1765,
       {"W przypadku zaznaczenia w poz. 7 kwadratu nr 2 do korekty zeznania należy dołączyć uzasadnienie przyczyn "
        "korekty."}},
      {"3)", 1720,
       {"Sposób obliczenia dochodu (straty) z pozarolniczej działalności gospodarczej nie dotyczy podatników, którzy "
        "zaznaczyli",
        "kwadrat w poz. 11 i wypełniają załącznik PIT/Z, oraz podatników, którzy doliczają do dochodu kwalifikowany "
        "dochód",
        "z kwalifikowanych praw własności intelektualnej nieopodatkowany stawką 5%."}},
      {"4)", 1720,
       {"W poz. 28 i 29 nie wykazuje się przychodu i kosztów jego uzyskania wykazanych w załączniku PIT/IP lub "
        "PIT/SE."}},
      {"5)", 1720,
       {"Należy wpisać:",
        "- wartość wierzytelności z transakcji handlowych nieuregulowanych lub niezbytych w terminie 90 dni od upływu "
        "terminu",
        "   zapłaty określonego w umowie lub na fakturze (rachunku) - w przypadku wierzyciela,",
        "- wartość zobowiązań z transakcji handlowych uregulowanych w roku podatkowym po zwiększeniu podstawy "
        "obliczenia",
        "   podatku albo zmniejszeniu straty - w przypadku dłużnika.",
        "Wspólnicy spółek niebędących osobami prawnymi wykazują te wartości proporcjonalnie do swojego prawa do "
        "udziału w zysku."}},
      {"6)", 1720,
       {"Należy wpisać:",
        "- wartość zobowiązań z transakcji handlowych nieuregulowanych w terminie 90 dni od upływu terminu zapłaty",
        "   określonego w umowie lub na fakturze (rachunku) - w przypadku dłużnika,",
        "- wartość wierzytelności z transakcji handlowych uregulowanych lub zbytych w roku podatkowym po zmniejszeniu",
        "   podstawy obliczenia podatku albo zwiększeniu straty - w przypadku wierzyciela.",
        "   Wspólnicy spółek niebędących osobami prawnymi wykazują te wartości proporcjonalnie do swojego prawa do "
        "udziału w zysku."}},
      {"7)", 1720,
       {"Zgodnie z art. 63 § 1a Ordynacji podatkowej zryczałtowany podatek, o którym mowa w art. 30a ust. 1 pkt 1-3 "
        "ustawy,",
        "podaje się w pełnych groszach, zaokrąglając w górę."}},
  }};
  return o;
}

constexpr std::array<std::string_view, 4> kPouczenia{
    "W przypadku niewpłacenia w obowiązujących terminach kwot z poz.145 i 147-170 albo wpłacenia ich w niepełnej "
    "wysokości niniejsze",
    "zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca "
    "1966 r. o postępowaniu",
    "egzekucyjnym w administracji (Dz. U. z 2023 r. poz. 2505, z późn. zm.). Tytuł wykonawczy obejmuje również "
    "odsetki od kwot",
    "z poz. 85-114, 116-121, 123-128 i 130-135 niewpłaconych w terminie lub wpłaconych w niepełnej wysokości.",
};
constexpr std::array<std::string_view, 2> kOdpowiedzialnosc{
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność "
    "przewidziana",
    "w Kodeksie karnym skarbowym.",
};

}  // namespace

std::shared_ptr<Formularz> ZrobPit36L_4(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(kPolNaStroniePit36L[3], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36L_4(s); };
  Strona4{f, false}.Strona();
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36L_4(a, b); };
  return strona;
}

void RysujPit36L_4(Formularz& strona) { Strona4{strona, true}.Strona(); }

void ZmianaPit36L_4(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(4, nrStrony, nrPola, wymus); }

}  // namespace qv

namespace qv {

std::shared_ptr<Formularz> ZrobPit36L_5(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(kPolNaStroniePit36L[4], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36L_5(s); };
  double y = kGora;
  int k = 1;

  // M and N: the monthly amounts in whole złoty.
  y -= 45 + 25 + 30;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, true, 80, false);
  y -= 60;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, true, 80, false);

  FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(f, y, k, kSymbol);
  FormularzDodajPolaWnioskuOJednymProcencie(f, y, k, kSymbol);
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, k, kSymbol);

  // R: the counts come from the calculation.
  y -= 50 + 30;
  ZalacznikiWierszami(y, [&](std::string_view, double x, double w, double r) {
    DodajPole(f, k, {x + 20, r - 90}, {w - 40, 50}, {x + 10, r - 100}, {w - 20, 60}, TypPola::Calkowita, 100, false);
  });

  // S: country, currency, and the account number beside the SWIFT code (192's two sub-fields).
  y -= 75 + 50 + 50;
  PoleKraju(DodajPole(f, k, {185, y - 75}, {1725, 50}, {175, y - 75}, {1745, 50}, TypPola::Tekst, 400, true));
  y -= 80;
  DodajPole(f, k, {185, y - 75}, {1725, 50}, {175, y - 75}, {1745, 50}, TypPola::Tekst, 3, true);
  y -= 80;
  DodajPole(f, k, {185, y - 125}, {1140, 50}, {175, y - 125}, {1160, 50}, TypPola::Tekst, 400, true);
  DodajPole(f, k, {1355, y - 125}, {555, 50}, {1345, y - 125}, {575, 50}, TypPola::Tekst, 400, true);
  y -= 130;

  FORMULARZDODAJPOLAKDR(f, y, k, kSymbol);

  // U: the signatures type on one line of a tall frame.
  y -= 55;
  DodajPole(f, k, {185, y - 80}, {630, 50}, {175, y - 160}, {650, 130}, TypPola::Tekst, 400, true);
  DodajPole(f, k, {855, y - 80}, {1055, 50}, {845, y - 160}, {1075, 130}, TypPola::Tekst, 400, true);

  f.Zmiana = [](int a, int b, bool) { ZmianaPit36L_5(a, b); };
  return strona;
}

void RysujPit36L_5(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 340}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int nPoz = 147;

  f.Tekst({175, y - 50}, 1745, 56, "M. Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
  y -= 45;
  // The notes under the headings of M, R and S in small print: at the caption's size, 25 apart
  // and 25 under a heading, they would run into the line above.
  f.Tekst({235, y - 30}, 1695, kTekstDrobny,
          "Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące "
          "przychody, o których mowa w art. 29");
  y -= 25;
  f.Tekst({235, y - 30}, 1695, kTekstDrobny, "ustawy, bez pośrednictwa płatników");
  y -= 30;
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Podatek", false, 80, false);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "N. Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy");
  y -= 60;
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Odsetki", false, 80, false);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(f, y, nPoz, "O", kSymbol);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, nPoz, "P", kSymbol, 81);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, nPoz, "Q", kSymbol);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 55}, 1745, 56, "R. Informacje o załącznikach");
  y -= 50;
  f.Tekst({175, y - 30}, 1685, kTekstDrobny, "W poz. 178-189 należy podać liczbę załączników.");
  y -= 30;
  ZalacznikiWierszami(y, [&](std::string_view kod, double x, double w, double r) {
    Ramka(f, nPoz, x, r - kWierszZalacznikow, w, kWierszZalacznikow, kod);
  });

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  // Five units higher than the other headings, clear of the note 20 under it.
  f.Tekst({175, y - 50}, 1745, 55, "S. Rachunek osobisty właściwy do zwrotu nadpłaty");
  constexpr std::array<std::string_view, 4> kRachunek{
      "Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie",
      "oszczędnościowo-kredytowej (SKOK), inny niż związany z prowadzoną działalnością gospodarczą, na który ma "
      "nastąpić jej zwrot.",
      "Podaje się rachunek, którego posiadaczem (współposiadaczem) jest podatnik. Wskazany rachunek aktualizuje "
      "poprzednio zgłoszony",
      "rachunek służący do zwrotu podatku lub nadpłaty podatnika.",
  };
  LinieTekstu(f, 235, y - 75, 1745, kRachunek, UkladLinii::Drobny);
  y -= 75 + 50 + 50;
  Ramka(f, nPoz, kLewa, y - 80, 1765, 80,
        " Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)");
  y -= 80;
  Ramka(f, nPoz, kLewa, y - 80, 1765, 80, " Waluta, w której prowadzony jest rachunek");
  y -= 80;
  Ramka(f, nPoz, kLewa, y - 130, 1765, 130,
        " Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)");
  f.Tekst({175, y - 80}, 1170, kTekstPodpisu, "1. Numer IBAN:");
  f.Tekst({1345, y - 80}, 585, kTekstPodpisu, "2. Kod SWIFT:");
  y -= 130;

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLKDR(f, y, nPoz, "T", kSymbol);

  f.Tekst({175, y - 55}, 1745, 56, "U. Podpis podatnika / osoby reprezentującej podatnika");
  y -= 55;
  Ramka(f, nPoz, kLewa, y - 180, 670, 180, " Podpis podatnika");
  Ramka(f, nPoz, 835, y - 180, 1095, 180,
        " Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu podatnika");

  NUMERSTRONY(f, kSymbol, kWariant, 5, kStronPit36L);
}

void ZmianaPit36L_5(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(5, nrStrony, nrPola, wymus); }

}  // namespace qv

namespace qv {

std::shared_ptr<Formularz> ZrobPit36L_6(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(kPolNaStroniePit36L[5], zakladki);
  strona->Tlo = [](Formularz& s) { RysujPit36L_6(s); };
  strona->Zmiana = [](int a, int b, bool) { ZmianaPit36L_6(a, b); };
  return strona;
}

void RysujPit36L_6(Formularz& f) {
  ZAZAZO(f);
  double y = kGora - 70;
  f.Tekst({kLewa, y}, kPrawa - kLewa, 46, "Objaśnienia", false, true);
  y -= 48;
  bool pierwsza = true;
  for (const Objasnienie& o : Objasnienia()) {
    if (!pierwsza) y -= kOdstepObjasnien + 5;
    pierwsza = false;
    f.Tekst({kLewa, y}, o.szerokosc, kTekstObjasnien, o.nr);
    bool pierwszaLinia = true;
    for (std::string_view l : o.linie) {
      if (!pierwszaLinia) y -= kOdstepObjasnien;
      pierwszaLinia = false;
      f.Tekst({200, y}, o.szerokosc, kTekstObjasnien, l);
    }
  }
  y -= 30 + 20;
  f.Tekst({kLewa, y}, kPrawa - kLewa, 46, "Pouczenia", false, true);
  y -= 48;
  for (std::size_t i = 0; i < kPouczenia.size(); ++i) {
    if (i > 0) y -= kOdstepObjasnien;
    f.Tekst({kLewa, y}, kPrawa - kLewa, kTekstObjasnien, kPouczenia[i]);
  }
  y -= 90;
  for (std::size_t i = 0; i < kOdpowiedzialnosc.size(); ++i) {
    if (i > 0) y -= kOdstepObjasnien;
    f.Tekst({kLewa, y}, kPrawa - kLewa, kTekstObjasnien, kOdpowiedzialnosc[i]);
  }
  NUMERSTRONY(f, kSymbol, kWariant, 6, kStronPit36L);
}

void ZmianaPit36L_6(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(6, nrStrony, nrPola, wymus); }

}  // namespace qv
