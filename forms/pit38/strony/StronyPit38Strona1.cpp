// Page 1 of PIT-38: the identifier, the office's boxes, the title with the year and the notes
// on who files it, sections A and B, and sections C (income and loss) and D (the tax).
#include <array>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/StronyPit38.h"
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

// The maker and the drawing hand this one symbol to the shared sections A and B, so fields and
// printed boxes are requested for the same form; the drawing also prints it as the large title.
constexpr std::string_view kSymbol = "PIT-38";
// The x of the amount columns b to e of section C.
constexpr std::array<double, 4> kKolumnyC{730, 1030, 1330, 1630};

// Puts an amount field inside a frame szer wide, inset by 10 on both sides: a szer of 280 leaves
// 260. Nothing else here advances n, so the order of the calls is the order of the fields.
CPole& Kwota(Formularz& f, int& n, double x, double y, double szer, bool edytowalne, int sumator = 0) {
  return strony::DodajPole(f, n, {x + 10, y}, {szer - 20, 50}, {x, y}, {szer, 50}, TypPola::Kwota, -1, edytowalne,
                           sumator);
}

}  // namespace

// Adds the fields in the order in which RysujPit38 numbers its boxes: identifier, document number,
// status, year, A, B, C, D. Moving a call shifts the later field numbers, and with them the data
// they are bound to.
std::shared_ptr<Formularz> ZrobPit38(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(38, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit38(s); };
  double y = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, y, n);

  // Back to the top, because the document number and the status stand beside the identifier in the
  // same band, not below it.
  y = kGora;
  // The two office boxes are not editable and get the dark background, since the drawing paints
  // the area from 1265 to the right edge dark behind them.
  strony::DodajPole(f, n, {1275, y - 75}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      strony::KolorCiemny();
  strony::DodajPole(f, n, {1710, y - 75}, {200, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      strony::KolorCiemny();
  strony::DodajPole(f, n, {1170, 2390}, {260, 50}, {1060, 2390}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;

  // The drawing restarts at the same 2000 before section A; change both together or the fields
  // leave their boxes.
  y = 2000;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, y, n, kSymbol);
  // Room for the heading of section B, which the drawing prints 60 below the end of A.
  y -= 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, n, kSymbol);

  // Section C: rows 1 to 3 in columns b and c, row 4 in all four.
  y -= 60 + 130 + 30;
  // The sum above skips the heading (60), the column captions (130) and the letter row (30). With
  // section C starting at 1310 that gives 1090, the top of row 1 in the drawing, and the fields
  // stand at 1015, 5 above the lower edge 1010.
  for (double x : {kKolumnyC[0], kKolumnyC[1]}) Kwota(f, n, x + 10, y - 75, 280, true);
  y -= 80;
  // Row 2 is the one row of this table with a summing sheet attached; the other calls leave
  // sumator at 0.
  for (double x : {kKolumnyC[0], kKolumnyC[1]}) Kwota(f, n, x + 10, y - 75, 280, true, kSumatorInnychPrzychodowPit38);
  y -= 80;
  for (double x : {kKolumnyC[0], kKolumnyC[1]}) {
    // Row 3 is 105 high instead of 80, so its fields are stretched after they are made. With the
    // row's top at 930 they span 830 to 905 inside a box from 825 to 930.
    CPole& p = Kwota(f, n, x + 10, y - 75, 280, true);
    p._pos.y = y - 100;
    p._size.y = 75;
  }
  y -= 105;
  // The totals are closed to typing and fill four columns, because only this row has an income and
  // a loss.
  for (double x : kKolumnyC) Kwota(f, n, x + 10, y - 75, 280, false);
  y -= 80;

  // Section D.
  y -= 60;
  Kwota(f, n, 1440, y - 75, 480, true);
  y -= 80;
  Kwota(f, n, 1440, y - 75, 480, false);
  y -= 80;
  // The rate field sits 2 higher than its neighbours. The shift is undone before the tax field,
  // which shares the row, and y goes down by 80 only after both are placed.
  y += 2;
  // The field's width ends at 730 although the box runs to 780, which leaves room for the percent
  // sign the drawing prints there.
  strony::DodajPole(f, n, {550, y - 75}, {180, 50}, {540, y - 75}, {230, 50}, TypPola::Calkowita, -1, true);
  y -= 2;
  Kwota(f, n, 1440, y - 75, 480, false);
  y -= 80;
  Kwota(f, n, 1440, y - 75, 480, true);
  y -= 80;
  // Tax due in full złote, not editable. Its printed caption asks for 0 when the subtraction turns
  // negative.
  strony::DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50}, TypPola::Calkowita, -1, false)
      .zerowpis = true;

  // The third argument is dropped, so a change coming from the screen reaches the handler with
  // wymus false and goes through the change test.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit38(a, b); };
  return strona;
}

// Numbers the boxes through nPoz, which the shared sections and Ramka take along. The header and
// sections C and D use fixed heights, while A and B move y, so a change of height in A or B must
// still end where the fixed part of C begins.
void RysujPit38(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double y = kGora;
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, nPoz);
  f.ProstR({1265, 2655}, {kPrawa, kGora}, sr.FormCiemny);
  f.Tekst({1275, 2703}, 0, 36, strony::Etykieta(nPoz++, " Nr dokumentu"));
  f.Linia({1701, 2655}, {1701, kGora});
  f.Tekst({1711, 2703}, 0, 36, strony::Etykieta(nPoz++, " Status"));

  f.ProstR({kLewa, 2100}, {kPrawa, 2655}, sr.FormKolor);
  LinieTekstu(f, 400, 2625, 1520,
              std::array<std::string_view, 1>{"Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się "
                                              "z broszurą informacyjną dostępną w urzędach"},
              UkladLinii::Drobny);
  f.Tekst({175, 2560}, 0, 70, kSymbol);
  f.Tekst({kLewa, 2530}, 1765, 56, "ZEZNANIE O WYSOKOŚCI", false, true);
  f.Tekst({kLewa, 2470}, 1765, 56, "OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)", false, true);
  f.Tekst({0, 2410}, 1030, 46, "w roku podatkowym", true);
  strony::Ramka(f, nPoz, 1050, 2390, 400, 80, " Rok");

  // Who files the form, in small print.
  static constexpr std::array<std::string_view, 10> kDlaKogo{
      "Formularz jest przeznaczony dla podatników, którzy w roku podatkowym:",
      " 1) uzyskali przychody:",
      " a) z odpłatnego zbycia papierów wartościowych, pożyczonych papierów wartościowych (sprzedaż krótka), "
      "pochodnych instrumentów",
      "    finansowych, udziałów (akcji) w spółkach lub udziałów w spółdzielni,",
      " b) z tytułu objęcia udziałów (akcji) w spółkach lub wkładów w spółdzielniach w zamian za wkład niepieniężny,",
      " c) z realizacji praw wynikających z papierów wartościowych lub z pochodnych instrumentów finansowych,",
      " d) z umorzenia, odkupienia, wykupienia albo unicestwienia w inny sposób tytułów uczestnictwa w funduszach "
      "kapitałowych,",
      " 2) uzyskali przychody lub ponieśli koszty uzyskania przychodów z odpłatnego zbycia walut wirtualnych.",
      "",
      ""};
  // The first eight entries are printed; a further line of text needs this count raised too.
  LinieTekstu(f, 175, 2350, 1745, std::span(kDlaKogo.data(), 8), UkladLinii::Drobny);

  // The grey panel comes before the texts and boxes lying on it, which it would otherwise cover.
  // Its lower edge 285 is the end of section D: 685 less five rows of 80.
  f.ProstR({kLewa, 285}, {kPrawa, 2120}, sr.FormSzary);
  struct Nota {
    double y;
    const char* etykieta;
    const char* tekst;
  };
  for (const Nota& n :
       {Nota{2090, "Podstawa prawna:",
             "Art. 45 ust. 1a pkt 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z "
             "2024 r."},
        Nota{2065, nullptr, "poz. 226, z późn. zm.), zwanej dalej \"ustawą\"."},
        Nota{2040, "Termin składania:",
             "Od 15 lutego do 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 "
             "ustawy."},
        Nota{2015, "Miejsce składania:", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."}}) {
    // A null label marks a line that continues the note above, so only its text is printed.
    if (n.etykieta) f.Tekst({175, n.y}, 225, kTekstDrobny, n.etykieta);
    f.Tekst({400, n.y}, 1520, kTekstDrobny, n.tekst);
  }

  y = 2000;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, nPoz, "A", kSymbol);

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "B. Dane identyfikacyjne i aktualny adres zamieszkania");
  y -= 60;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, nPoz, kSymbol);

  // Section C, a table of the source (a) and the amounts (b to e).
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, 1250}, 1745, 56, "C. Dochody / straty - art. 30b ust. 1 ustawy");
  f.Prost({235, 1120}, {730, 1250});
  for (double x : kKolumnyC) f.Prost({x, 1120}, {x + 300, 1250});
  f.Tekst({kLewa, 1182}, 555, 36, "Źródło przychodów", true);
  f.Tekst({730, 1170}, 290, 36, "Przychód", true);
  const std::array<std::array<std::string_view, 2>, 3> kNaglowki{
      {{"Koszty uzyskania", "przychodów"}, {"Dochód", "(b-c)"}, {"Strata", "(c-b)"}}};
  // These captions belong to columns c, d and e, hence the index i + 1; column b has a single line
  // and is printed before the loop.
  for (std::size_t i = 0; i < kNaglowki.size(); ++i) {
    f.Tekst({kKolumnyC[i + 1], 1184}, 290, 36, kNaglowki[i][0], true);
    f.Tekst({kKolumnyC[i + 1], 1152}, 290, kTekstDrobny, kNaglowki[i][1], true);
  }
  for (double x : kKolumnyC) f.Tekst({x, 1126}, 290, kTekstDrobny, "zł,  gr", true);
  f.Prost({kLewa, 1090}, {730, 1120});
  f.Tekst({kLewa, 1096}, 555, kTekstDrobny, "a", true);
  const char* litery[] = {"b", "c", "d", "e"};
  for (std::size_t i = 0; i < kKolumnyC.size(); ++i) {
    f.Prost({kKolumnyC[i], 1090}, {kKolumnyC[i] + 300, 1120});
    f.Tekst({kKolumnyC[i], 1096}, 290, kTekstDrobny, litery[i], true);
  }
  // A row of section C by its upper edge, its height and a caption of up to four lines, padded
  // with empty strings at the end.
  struct WierszC {
    double gora, wysokosc;
    const char* nr;
    std::array<std::string_view, 4> linie;
  };
  const WierszC wiersze[] = {
      {1090, 80, "1.", {"Przychody wykazane w części D", "informacji PIT-8C 3)", "", ""}},
      {1010, 80, "2.", {"Inne przychody 4)", "", "", ""}},
      {930, 105, "3.", {"Dochody (przychody i koszty", "uzyskania przychodów)", "zwolnione na podstawie",
                         "art. 21 ust 1 pkt 105a ustawy 5)"}},
  };
  for (const WierszC& w : wiersze) {
    f.Prost({kLewa, w.gora - w.wysokosc}, {730, w.gora});
    f.Tekst({170, w.gora - 30}, 0, kTekstDrobny, w.nr);
    // The caption length is read from the empty entries and can be 1, 2 or 4. A caption of exactly
    // three lines would count as two.
    const std::size_t linii = w.linie[3].empty() ? (w.linie[1].empty() ? 1 : 2) : 4;
    LinieTekstu(f, 210, w.gora - (linii == 4 ? 24 : 28), 515, std::span(w.linie.data(), linii), UkladLinii::Drobny);
    // Boxes are numbered across the row, b before c, as the maker adds them: 20 and 21, then 22
    // and 23, then 24 and 25.
    for (int k = 0; k < 2; ++k) strony::Ramka(f, nPoz, kKolumnyC[static_cast<std::size_t>(k)], w.gora - w.wysokosc, 300, w.wysokosc);
  }
  // Rows 1 to 3 have no income or loss of their own, so columns d and e get one unnumbered block
  // each, 265 high (80 + 80 + 105).
  f.Prost({1330, 825}, {1630, 1090});
  f.Prost({1630, 825}, {kPrawa, 1090});
  f.Prost({kLewa, 745}, {730, 825});
  f.Tekst({170, 795}, 0, kTekstDrobny, "4.");
  f.Tekst({210, 795}, 515, 36, "Razem");
  f.Tekst({210, 755}, 515, kTekstDrobny, "Suma kwot z wierszy od 1 do 2.");
  // Positions 26 to 29. The captions of section D name 28, the income, as a fixed number.
  for (double x : kKolumnyC) strony::Ramka(f, nPoz, x, 745, 300, 80);

  // Section D.
  y = 745;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, 685}, 1745, 56, "D. Obliczenie zobowiązania podatkowego - art. 30b ust. 1 ustawy");
  y = 685;
  // Draws a caption box and a numbered amount box side by side, then lowers y by 80; y and nPoz
  // are captured by reference, so successive calls stack the rows.
  auto wiersz = [&](std::array<std::string_view, 3> linie) {
    f.Prost({kLewa, y - 80}, {1430, y});
    LinieTekstu(f, 175, y - 30, 1245, linie, UkladLinii::Opis);
    strony::Ramka(f, nPoz, 1430, y - 80, 500, 80);
    y -= 80;
  };
  wiersz({"Straty z lat ubiegłych", "", "Kwota z poz. 30 nie może przekroczyć kwoty z poz. 28."});
  wiersz({"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)", "",
          "Od kwoty z poz. 28 należy odjąć kwotę z poz. 30."});
  // The rate and the tax share one row.
  f.Prost({kLewa, y - 80}, {530, y});
  LinieTekstu(f, 175, y - 30, 350,
              std::array<std::string_view, 3>{"Stawka podatku 6)", "(należy podać", "w procentach)"}, UkladLinii::Opis);
  // Kept before Ramka moves nPoz on. It is 32 here, so the caption beside it reads position 31
  // times the rate of position 32.
  const int nStawki = nPoz;
  strony::Ramka(f, nPoz, 530, y - 80, 250, 80);
  f.Tekst({530, y - 68}, 235, 50, "%", true);
  f.Prost({780, y - 80}, {1430, y});
  const std::string podstawa = "ustawy. Kwotę z poz. " + std::to_string(nStawki - 1) + " należy pomnożyć przez";
  const std::string stawka = "stawkę podatku z poz. " + std::to_string(nStawki) + ".";
  LinieTekstu(f, 790, y - 30, 635,
              std::array<std::string_view, 3>{"Podatek od dochodów, o których mowa w art. 30b ust.1", podstawa, stawka},
              UkladLinii::Opis);
  strony::Ramka(f, nPoz, 1430, y - 80, 500, 80);
  y -= 80;
  wiersz({"Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b ustawy (przeliczony na złote)", "",
          ""});
  // Composed before its row is drawn, while nPoz is still 35: the text names 33 and 34, the tax
  // and the tax paid abroad.
  const std::string nalezny = "Od kwoty z poz. " + std::to_string(nPoz - 2) + " należy odjąć kwotę z poz. " +
                              std::to_string(nPoz - 1) + ". Jeżeli wynik jest liczbą ujemną, należy wpisać 0.";
  wiersz({"Podatek należny (po zaokrągleniu do pełnych złotych)", nalezny, ""});

  NUMERSTRONY(f, kSymbol, kWariantPit38, 1, kStronPit38);
}

// The identifier step runs first and for any nrPola, zero included, provided page 1 exists. The
// rest needs a positive field number, and the page is redrawn only when ZmianaWDanych reports
// true.
void ZmianaPit38(int nrStrony, int nrPola, bool wymus) {
  if (Formularz* f1 = strony::Strona(1)) ZMIANAFORMULARZNIPPESEL_1(*f1, nrPola);
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(1, wymus, nrPola);
}

}  // namespace qv
