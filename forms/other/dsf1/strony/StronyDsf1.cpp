// The two pages of DSF-1: their fields, their printed layout and their change handling.
#include "forms/other/dsf1/strony/StronyDsf1.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

using strony::kGora;
using strony::kLewa;
using strony::kPrawa;

constexpr std::string_view kSymbol = "DSF-1";
constexpr int kWariant = kWariantDsf1;
// The amounts of section C: the input rows and the rows the calculation fills.
struct WierszC {
  int pozycja;
  bool edytowalny;
  std::array<std::string_view, 3> linie;
  bool caleZlote = false;  // computed in whole złoty: shown without grosze
};
// The order of the rows is binding. The maker and the drawing both walk this table with running
// counters, so the first row becomes field 23 in box 20 and the last field 30 in box 27. Moving a
// row would put its caption beside another position's value.
constexpr std::array<WierszC, 8> kWierszeC{{
    {20,
     true,
     {"Łączne dochody",
      "Należy wpisać sumę dochodów podlegających opodatkowaniu na zasadach określonych w art. 27 ust. 1, 9",
      "i 9a, art. 30b art. 30c i art. 30f ustawy 5)."}},
    {21,
     true,
     {"Składki na ubezpieczenie społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy, oraz składki",
      "na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy",
      "Należy wykazać kwotę składek podlegających odliczeniu od dochodów, o których mowa w poz. 20."}},
    {22, true, {"Kwoty, o których mowa w art. 30f ust. 5 ustawy", "", ""}},
    {23, false, {"Dochody po pomniejszeniach", "", "Od kwoty z poz. 20 należy odjąć sumę kwot z poz. 21 i 22."}},
    {24,
     false,
     {"Podstawa obliczenia daniny solidarnościowej (po zaokrągleniu do pełnych złotych)", "",
      "Od kwoty z poz. 23 należy odjąć 1 000 000 zł"},
     true},
    {25, false, {"Danina solidarnościowa", "", "4% kwoty z poz. 24."}},
    {26, true, {"Podatek zapłacony za granicą (przeliczony na złote)", "", ""}},
    {27,
     false,
     {"Należna danina solidarnościowa - DO ZAPŁATY (po zaokrągleniu do pełnych złotych)", "",
      "Od kwoty z poz. 25 należy odjąć kwotę z poz. 26. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
     true},
}};

// The change cycle of page n after field nrPola was left.
void Zmiana(int n, int nrStrony, int nrPola, bool wymus) {
  // A field number of 0 stops here before the data are touched. Otherwise the page is redrawn only
  // when the cycle reports a change; `nrStrony` names the page the field is on, `n` the page to
  // redraw.
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(n, wymus, nrPola);
}

}  // namespace

// ===== Page 1 ================================================================================

std::shared_ptr<Formularz> ZrobDsf1(std::optional<double> zakladki) {
  // 31 is the number of fields added below, and it has to agree with the page fields the data
  // model declares. `n` runs through all the blocks: identifier 1 to 3, office 4 and 5, year 6,
  // place and purpose 7 to 10, identification 11 to 22, levy 23 to 30, representative 31.
  auto strona = strony::NowaStrona(31, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujDsf1(s); };
  double y = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL(f, y, n, true, 1, "składającego 1)", {}, "");

  strony::DodajPolaUrzedu(f, n);
  // The year of payment, field 6. It is not editable, since the calculation writes it from a
  // constant, and it lies inside the box the drawing frames at 950, 2390, sized 400 by 80.
  strony::DodajPole(f, n, {1070, 2395}, {260, 50}, {960, 2395}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;

  // Down the header lines and the first separator, as the drawing goes.
  y = 2380;
  // The steps add up to 200, so y comes to 2180: the drawing's 2190 after the legal notes, less 10
  // for the separator. A header line added to the drawing needs its step here too, or all the
  // fields below leave their boxes.
  for (double krok : {30, 10, 30, 30, 30, 30, 30, 10}) y -= krok;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, y, n, kSymbol);

  // 10 for the separator and 60 for the section heading, the same descent the drawing makes before
  // the section's boxes.
  y -= 10 + 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, n, kSymbol);

  y -= 10 + 60;
  for (const WierszC& w : kWierszeC) {
    // The field stands 5 above the lower edge of its box, which the drawing frames from y - 80 and
    // 80 high. Rows in whole złoty get an integer field, the others an amount field with grosze.
    strony::DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50},
                      w.caleZlote ? TypPola::Calkowita : TypPola::Kwota, -1, w.edytowalny);
    // The same row height as in the drawing; the two have to change together.
    y -= 80;
  }

  y -= 10 + 60;
  // Field 31, the representative of position 29. The filer's signature, box 28, gets no field, so
  // from here box numbers and field numbers cannot be matched by counting boxes.
  strony::DodajPole(f, n, {1060, y - 75}, {850, 50}, {1050, y - 145}, {870, 120}, TypPola::Tekst, 400, true);

  f.Zmiana = [](int a, int b, bool) { ZmianaDsf1(a, b); };
  return strona;
}

void RysujDsf1(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);

  // The identifier (its caption is the choice field's) and the office's dark area.
  double y = kGora;
  // The number of the next box. Each block and each frame takes it from here and moves it on, so
  // the order of the calls is the numbering: a box added or dropped renumbers all those after it,
  // while the texts that cite positions ("poz. 20", "poz. 27") stay as written.
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, nPoz);
  strony::RysujPolaUrzedu(f, nPoz);

  // Title and the year of payment.
  f.Tekst({175, 2590}, 0, 70, kSymbol);
  f.Tekst({1050, 2520}, 0, 50, "DEKLARACJA O WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ", false, true);
  f.Tekst({0, 2430}, 940, 50, "do zapłaty w roku kalendarzowym", true);
  strony::Ramka(f, nPoz, 950, 2390, 400, 80, " Rok 2)");

  // The light body of the page and the legal header.
  f.ProstR({kLewa, 540}, {kPrawa, 2350}, sr.FormSzary);
  f.Linia({kLewa, 2350}, {kPrawa, 2350});
  struct Nota {
    double y;
    const char* etykieta;
    const char* tekst;
  };
  // Heights are fixed, 30 apart. An entry without a label continues the text of the one above it.
  for (const Nota& n : {Nota{2310, "Podstawa prawna:",
                             "Art. 30h ust. 4 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
                             "(Dz. U. z 2021 r. poz 1128, z późn. zm.),"},
                        Nota{2280, nullptr, "zwanej dalej \"ustawą\"."},
                        Nota{2250, "Składający:", "Osoba fizyczna, o której mowa w art. 30h ust. 1 ustawy."},
                        Nota{2220, "Termin składania:", "Do 30 kwietnia roku kalendarzowego wskazanego w poz. 4.."},
                        Nota{2190, "Miejsce składania:",
                             "Urząd skarbowy, o którym mowa w art. 45 ust. 1b albo 1c ustawy."}}) {
    if (n.etykieta) f.Tekst({175, n.y}, 225, 36, n.etykieta);
    f.Tekst({400, n.y}, 1530, 36, n.tekst);
  }

  // Back to the running y, from the height of the last note; the sections below follow from it.
  y = 2190;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, nPoz, "A", kSymbol);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA SKŁADAJĄCEGO");
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, nPoz);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "C. OBLICZENIE WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ");
  for (const WierszC& w : kWierszeC) {
    // The caption's area ends at 1430, where the amount's box begins.
    f.Prost({235, y - 80}, {1430, y});
    // The caption, then the small print that explains it.
    LinieTekstu(f, 245, y - 30, 1175, w.linie, UkladLinii::Opis);
    strony::Ramka(f, nPoz, 1430, y - 80, 500, 80);
    y -= 80;
  }

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 55;
  f.Tekst({175, y}, 1745, 56, "D. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO");
  // The signature boxes are placed at a fixed height, 540 to 700, and do not follow y. A section
  // that grows longer above would run into them.
  strony::Ramka(f, nPoz, 235, 540, 800, 160, " Podpis składającego");
  strony::Ramka(f, nPoz, 1035, 540, 895, 160, " Imię i nazwisko oraz podpis osoby reprezentującej składającego");

  NUMERSTRONY(f, kSymbol, kWariant, 1, 2);
}

void ZmianaDsf1(int nrStrony, int nrPola, bool wymus) {
  // This comes before the change cycle. When page 1 is not open the step is skipped and the cycle
  // is still called.
  if (Formularz* f1 = strony::Strona(1)) ZMIANAFORMULARZNIPPESEL_1(*f1, nrPola);
  Zmiana(1, nrStrony, nrPola, wymus);
}

// ===== Page 2 ================================================================================

std::shared_ptr<Formularz> ZrobDsf1_2(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(0, zakladki);
  strona->Tlo = [](Formularz& s) { RysujDsf1_2(s); };
  strona->Zmiana = [](int a, int b, bool) { ZmianaDsf1_2(a, b); };
  return strona;
}

void RysujDsf1_2(Formularz& f) {
  ZAZAZO(f);
  double y = kGora;
  // Moves y down by both steps together and writes the heading 30 below it. The helpers here share
  // y by reference, so the order of the calls is the order on the page.
  auto naglowek = [&](double krok, double krok2, std::string_view tekst) {
    y -= krok;
    y -= krok2;
    f.Tekst({kLewa, y - 30}, 1765, 36, tekst, false, true);
  };
  // A footnote: its marker and the first line, then its further lines, each 30 lower.
  auto przypis = [&](std::string_view znak, std::initializer_list<std::string_view> linie) {
    bool pierwsza = true;
    for (std::string_view l : linie) {
      y -= 30;
      // The marker stands at the left margin beside the first line only; the text of every line
      // starts at 200, so further lines align under it.
      if (pierwsza && !znak.empty()) f.Tekst({kLewa, y - 30}, 1720, 36, znak);
      f.Tekst({200, y - 30}, 1720, 36, l);
      pierwsza = false;
    }
  };
  // Unlike a footnote, an instruction has no marker and its lines start at the left margin.
  auto pouczenie = [&](std::initializer_list<std::string_view> linie) {
    for (std::string_view l : linie) {
      y -= 30;
      f.Tekst({kLewa, y - 30}, 1765, 36, l);
    }
  };

  // Under each heading the first line stands 25 lower than the lines after it.
  naglowek(10, 0, "Objaśnienia");
  // The first footnote line thus stands 25 + 30 = 55 below its heading, against 30 between later
  // lines.
  y -= 25;
  przypis("1)", {"Niepotrzebne skreślić."});
  przypis("2)", {"Należy wpisać rok, w którym z 30 kwietnia upływa termin zapłaty daniny solidarnościowej",
                 "za rok podatkowy, w którym osiągnięto dochody, o których mowa w art. 30h ust. 2 ustawy, tj. rok",
                 "następujący po tym roku podatkowym."});
  przypis("3)", {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja "
                 "podatkowa (Dz. U. z 2021 r. poz. 1540, z późn. zm.)."});
  przypis("4)", {"W przypadku zaznaczenia w poz. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn "
                 "korekty."});
  przypis("5)",
          {"W sumie dochodów uwzględnia się dochody podlegające wykazaniu w zeznaniach, o których mowa w art. 45 ust. 1",
           "ustawy, za rok podatkowy, w tym dochody z działalności gospodarczej opodatkowane na zasadach określonych",
           "w art. 30c ustawy, dochody z kapitałów pieniężnych i z odpłatnego zbycia walut wirtualnych, o których mowa",
           "w art. 30b ustawy, oraz dochody z praw majątkowych, o których mowa w art. 30f ustawy."});

  naglowek(35, 10, "Pouczenia");
  y -= 25;
  pouczenie({"W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 27 lub wpłacenia jej w niepełnej "
             "wysokości niniejsza",
             "deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
             "17 czerwca 1966 r.",
             "o postępowaniu egzekucyjnym w administracji (Dz. U. z 2020 r. poz. 1427, z późn. zm.)."});
  pouczenie({"Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
             "odpowiedzialność",
             "przewidziana w Kodeksie karnym skarbowym."});

  NUMERSTRONY(f, kSymbol, kWariant, 2, 2);
}

// The page has no field to leave, so a call with field 0 ends in the shared cycle without effect.
void ZmianaDsf1_2(int nrStrony, int nrPola, bool wymus) { Zmiana(2, nrStrony, nrPola, wymus); }

// The cases have to cover 1 to kStronDsf1, the count the module row registers; a further page also
// changes the "2" both drawings pass as the number of pages.
std::shared_ptr<Formularz> ZrobStroneDsf1(int nrStrony, std::optional<double> zakladki) {
  switch (nrStrony) {
    case 1: return ZrobDsf1(zakladki);
    case 2: return ZrobDsf1_2(zakladki);
    default: return nullptr;
  }
}

}  // namespace qv
