// The six pages of PIT-36L: each page a list of rows (headings, notes, amount rows, text boxes,
// tick boxes, grids of cells), walked in position order both to make the fields and to draw.
#include "forms/pit36l/strony/StronyPit36L.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L456.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

using strony::DodajPole;
using strony::Etykieta;
using strony::kGora;
using strony::kLewa;
using strony::kPrawa;
using strony::Ramka;

constexpr std::string_view kSymbol = "PIT-36L";
constexpr int kWariant = 21;

enum class Rodzaj {
  Sekcja,     // a part's heading after the section rule
  Opis,       // one line of explanation
  Kwota,      // caption on the left, the position's box on the right
  Tekst,      // the position's box over the whole width, its caption inside
  Ptaszek,    // a statement with its tick box before it
  Siatka,     // consecutive positions as a row of captioned cells
  ParaUlgi,   // a relief: its name, its tick box and its amount
};

struct Wiersz {
  Rodzaj rodzaj;
  int poz = 0;
  std::string_view tekst = {};
  std::string_view tekst2 = {};
  TypPola typ = TypPola::Kwota;
  bool edycja = true;
  int ile = 1;                               // Siatka: cells
  std::span<const std::string_view> podpisy = {};  // Siatka: the cells' captions
  int dl = -1;                               // Tekst: the longest text
  unsigned obliczane = 0;                    // Siatka: bit i set, cell i computed (not typed)
  int calkowita = -1;                        // Siatka: the cell in whole złoty, -1 none
  int sumator = 0;                           // the summing sheet the field opens (Kwota; Siatka: cell 1)
};

Wiersz Sekcja(std::string_view t) { return {Rodzaj::Sekcja, 0, t}; }
Wiersz Opis(std::string_view t) { return {Rodzaj::Opis, 0, t}; }
Wiersz Kwota(int p, std::string_view t, std::string_view t2 = {}, bool edycja = true, TypPola typ = TypPola::Kwota) {
  return {Rodzaj::Kwota, p, t, t2, typ, edycja};
}
Wiersz Obliczana(int p, std::string_view t, std::string_view t2 = {}) { return Kwota(p, t, t2, false); }
Wiersz Zlote(int p, std::string_view t, std::string_view t2 = {}, bool edycja = true) {
  return Kwota(p, t, t2, edycja, TypPola::Calkowita);
}
// The year of position 21: editable while its box is ticked (the calculation decides).
Wiersz Rok(int p, std::string_view t, std::string_view t2) {
  Wiersz w = Zlote(p, t, t2, false);
  w.dl = 4;
  return w;
}
Wiersz Tekst(int p, std::string_view t, int dl) {
  Wiersz w{Rodzaj::Tekst, p, t};
  w.typ = TypPola::Tekst;
  w.dl = dl;
  return w;
}
Wiersz Ptaszek(int p, std::string_view t, bool edycja = true) {
  Wiersz w{Rodzaj::Ptaszek, p, t};
  w.typ = TypPola::Ptaszek;
  w.edycja = edycja;
  return w;
}
Wiersz Siatka(int p, std::span<const std::string_view> podpisy, TypPola typ, bool edycja = true) {
  Wiersz w{Rodzaj::Siatka, p};
  w.typ = typ;
  w.edycja = edycja;
  w.ile = static_cast<int>(podpisy.size());
  w.podpisy = podpisy;
  return w;
}
// A row of part E: revenue, costs, income and loss (computed), the advance in whole złoty.
Wiersz WierszE(int p, std::span<const std::string_view> podpisy) {
  Wiersz w = Siatka(p, podpisy, TypPola::Kwota);
  w.obliczane = 0b01100;
  w.calkowita = 4;
  return w;
}
Wiersz ParaUlgi(int p, std::string_view t) { return {Rodzaj::ParaUlgi, p, t}; }
Wiersz ZSumatorem(Wiersz w, int sumator) {
  w.sumator = sumator;
  return w;
}

constexpr std::array<std::string_view, 5> kKolumnyE{"Przychód", "Koszty", "Dochód", "Strata", "Należna zaliczka"};

// Page 1 below the identification: parts C and D.
const std::vector<Wiersz>& Wiersze1() {
  static const std::vector<Wiersz> w{
      Sekcja("C. INFORMACJE DODATKOWE (należy zaznaczyć właściwe kwadraty)"),
      Ptaszek(11, "korzystał ze zwolnienia z art. 44 ust. 7a w jednym z pięciu poprzednich lat i dolicza (art. 44 ust. 7f)"),
      Ptaszek(12, "występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy"),
      Ptaszek(13, "wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy"),
      Ptaszek(14, "wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"),
      Ptaszek(15, "rezygnuje z metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"),
      Ptaszek(16, "wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy"),
      Ptaszek(17, "wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3h ustawy"),
      Ptaszek(18, "wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy"),
      Ptaszek(19, "złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P"),
      Ptaszek(20, "korzystał ze zwolnienia z art. 21 ust. 1 pkt 63b ustawy (należy wypełnić PIT/SE)"),
      Rok(21, "Rok, w którym podatnik korzystał ze zwolnienia z art. 44 ust. 7a ustawy",
          "Wypełniają podatnicy, którzy zaznaczyli kwadrat w poz. 11."),
      Sekcja("D. PRZYCHODY ZWOLNIONE NA PODSTAWIE ART. 21 UST. 1 PKT 152-154 USTAWY"),
      Opis("Przychody objęte zwolnieniami nie mogą w roku podatkowym przekroczyć łącznie kwoty 85 528 zł."),
      ParaUlgi(22, "Ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)"),
      ParaUlgi(24, "Ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)"),
      ParaUlgi(26, "Ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)"),
  };
  return w;
}

const std::vector<Wiersz>& Wiersze2() {
  static const std::vector<Wiersz> w{
      Sekcja("E. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"),
      Opis("1. Pozarolnicza działalność gospodarcza (z PIT/B lub PIT/Z i PIT/ZG, gdy są dołączone)"),
      ZSumatorem(WierszE(28, kKolumnyE), kSumatorDoliczenPit36L),
      Opis("2. Działy specjalne produkcji rolnej (z PIT/DS, gdy jest dołączony)"),
      WierszE(33, kKolumnyE),
      Sekcja("F. ODLICZENIA OD DOCHODU"),
      Tekst(38, "Wskazanie źródeł, z których poniesiono stratę z lat ubiegłych", 100),
      Kwota(39, "Straty z lat ubiegłych"),
      Kwota(40, "Składki na ubezpieczenia społeczne"),
      Kwota(41, "Składki na ubezpieczenie zdrowotne (art. 30c ust. 2 pkt 2 ustawy)", "Nie więcej niż 12 900 zł."),
      Obliczana(42, "Odliczenia z części B załącznika PIT/O"),
      Obliczana(43, "Ulga badawczo-rozwojowa (art. 26e ustawy, z PIT/BR)"),
      Kwota(44, "Ulga na prototyp (art. 26ga ustawy)"),
      Kwota(45, "Ulga na ekspansję (art. 26gb ustawy)"),
      Kwota(46, "Ulga sponsoringowa (art. 26ha ustawy)"),
      Kwota(47, "Ulga na terminal płatniczy (art. 26hd ustawy)"),
      Kwota(48, "Ulga na zatrudnienie żołnierzy WOT i rezerwy (art. 26he ustawy)"),
      Kwota(49, "Ulga na robotyzację (art. 52jb ustawy)"),
      Obliczana(50, "Dochód po odliczeniach", "Od sumy kwot z poz. 30 i 35 należy odjąć sumę kwot z poz. 39 do 49."),
      Sekcja("G. USTALENIE PODSTAWY OBLICZENIA PODATKU / STRATY"),
      Kwota(51, "Utrata prawa do odliczeń ulg inwestycyjnych"),
      Kwota(52, "Zwiększenie podstawy opodatkowania"),
      Kwota(53, "Zmniejszenie straty z działalności gospodarczej"),
      Kwota(54, "Zmniejszenie straty z działów specjalnych produkcji rolnej"),
      Kwota(55, "Strata z działalności gospodarczej po zmniejszeniach"),
      Kwota(56, "Strata z działów specjalnych po zmniejszeniach"),
      Kwota(57, "Kwoty zwiększające stratę z działalności gospodarczej"),
      Obliczana(58, "Strata z działalności gospodarczej po zwiększeniach", "Suma kwot z poz. 55 i 57."),
  };
  return w;
}

const std::vector<Wiersz>& Wiersze3() {
  static const std::vector<Wiersz> w{
      Sekcja("G. USTALENIE PODSTAWY OBLICZENIA PODATKU / STRATY (ciąg dalszy)"),
      Kwota(59, "Kwoty doliczane do dochodu z działalności gospodarczej"),
      Obliczana(60, "Strata z działalności gospodarczej do wykazania"),
      Obliczana(61, "Dochód z działalności gospodarczej po doliczeniach"),
      Kwota(62, "Kwoty zwiększające stratę z działów specjalnych"),
      Obliczana(63, "Strata z działów specjalnych po zwiększeniach", "Suma kwot z poz. 56 i 62."),
      Kwota(64, "Kwoty doliczane do dochodu z działów specjalnych"),
      Obliczana(65, "Strata z działów specjalnych do wykazania"),
      Obliczana(66, "Dochód z działów specjalnych po doliczeniach"),
      Obliczana(67, "Podstawa obliczenia podatku"),
      Kwota(68, "Zwiększenia podstawy obliczenia podatku"),
      Kwota(69, "Zmniejszenia podstawy obliczenia podatku"),
      Obliczana(70, "Podstawa po zwiększeniach i zmniejszeniach"),
      Kwota(71, "Odliczenie wierzytelności i zobowiązań nieodliczonych w latach ubiegłych"),
      Obliczana(72, "Podstawa po odliczeniu"),
      Sekcja("H. OBLICZENIE PODATKU"),
      Zlote(73, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)", {}, false),
      Obliczana(74, "Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu", "stawki 19%"),
      Tekst(75, "Tytuł doliczenia do podatku", 100),
      Kwota(76, "Kwoty doliczane do podatku"),
      ZSumatorem(Obliczana(77, "Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy",
                           "(przeliczony na złote); z załączników PIT/ZG"),
                 kSumatorKredytuPit36L),
      Obliczana(78, "Podatek", "Od sumy kwot z poz. 74 i 76 należy odjąć kwotę z poz. 77."),
  };
  return w;
}

std::span<const Wiersz> WierszeStrony(int n) {
  switch (n) {
    case 1: return Wiersze1();
    case 2: return Wiersze2();
    case 3: return Wiersze3();
    default: return {};
  }
}

// One walk of a page: with `rysuj` its drawing, else its fields (counted by `nPole`).
struct Przebieg {
  Formularz& f;
  bool rysuj;
  double y = kGora;
  int nPole = 1;

  void Pole(ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_, const Wiersz& w, int dl) {
    if (rysuj) return;
    CPole& p = DodajPole(f, nPole, pos, size, pos_, size_, w.typ, dl, w.edycja, w.sumator);
    // A year in its four cells, as the tax year of page 1.
    if (w.typ == TypPola::Calkowita && dl == 4) p.pola = true;
  }

  void Linie(double x, double gora, double szerokosc, std::string_view a, std::string_view b) {
    const std::array<std::string_view, 2> l{a, b};
    LinieTekstu(f, x, gora, szerokosc, b.empty() ? std::span(l).first(1) : std::span(l), UkladLinii::Opis);
  }

  void Wykonaj(const Wiersz& w) {
    int p = w.poz;
    switch (w.rodzaj) {
      case Rodzaj::Sekcja:
        if (rysuj) FORMULARZWYSWIETLSEPARATORSEKCJI(f, y); else y -= 10;
        y -= 60;
        if (rysuj) f.Tekst({175, y}, 1745, 46, w.tekst);
        break;
      case Rodzaj::Opis:
        if (rysuj) f.Tekst({235, y - 30}, 1695, kTekstPodpisu, w.tekst);
        y -= 35;
        break;
      case Rodzaj::Kwota:
        if (rysuj) {
          f.Prost({235, y - 80}, {1430, y});
          Linie(245, y - 30, 1175, w.tekst, w.tekst2);
          Ramka(f, p, 1430, y - 80, 500, 80);
        }
        Pole({1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50}, w, w.dl);
        y -= 80;
        break;
      case Rodzaj::Tekst:
        if (rysuj) Ramka(f, p, 235, y - 80, 1695, 80, " " + std::string(w.tekst));
        // 78 below the top, so that a full line of text stays under the box's caption.
        Pole({255, y - 78}, {1655, 50}, {245, y - 78}, {1675, 50}, w, w.dl);
        y -= 80;
        break;
      case Rodzaj::Ptaszek:
        if (rysuj) {
          f.Tekst({185, y - 40}, 60, kTekstPodpisu, Etykieta(p));
          f.Tekst({295, y - 40}, 1625, kTekstPodpisu, w.tekst);
        }
        if (!rysuj) DodajPole(f, nPole, {255, y - 35}, {20, 20}, {175, y - 40}, {110, 30}, w.typ, 1, w.edycja, 0, "0");
        y -= 45;
        break;
      case Rodzaj::Siatka: {
        const double s = (kPrawa - 235) / w.ile;
        for (int i = 0; i < w.ile; ++i) {
          const double x = 235 + s * i;
          if (rysuj) Ramka(f, p, x, y - 80, s, 80, " " + std::string(w.podpisy[static_cast<std::size_t>(i)]));
          Wiersz k = w;
          if (w.obliczane & (1u << i)) k.edycja = false;
          if (i > 0) k.sumator = 0;
          if (i == w.calkowita) k.typ = TypPola::Calkowita;
          Pole({x + 10, y - 75}, {s - 20, 50}, {x, y - 75}, {s, 50}, k, -1);
        }
        y -= 80;
        break;
      }
      case Rodzaj::ParaUlgi: {
        if (rysuj) {
          f.Prost({235, y - 80}, {1130, y});
          f.Tekst({245, y - 45}, 875, kTekstPodpisu, w.tekst);
          Ramka(f, p, 1130, y - 80, 400, 80);
          Ramka(f, p, 1530, y - 80, 400, 80);
        }
        Wiersz ptaszek = w;
        ptaszek.typ = TypPola::Ptaszek;
        ptaszek.edycja = false;
        Pole({1330, y - 55}, {20, 20}, {1140, y - 75}, {380, 50}, ptaszek, 1);
        Pole({1550, y - 75}, {360, 50}, {1540, y - 75}, {380, 50}, w, -1);
        y -= 80;
        break;
      }
    }
  }

  // Page 1 above part C: the identifier, the office's boxes, the title and year, parts A and B.
  void Naglowek1() {
    const auto& sr = SRODOWISKOFORMULARZY();
    int p = 1;
    if (rysuj) {
      ZAZAZO(f);
      Ramka(f, p, kLewa, 2655, 1100, 80, " Identyfikator podatkowy NIP podatnika");
      strony::RysujPolaUrzedu(f, p);
      f.ProstR({kLewa, 2215}, {kPrawa, 2655}, sr.FormSzary);
      f.Tekst({kLewa, 2605}, kPrawa - kLewa, 36,
              "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną.", false,
              true);
      f.Tekst({175, 2535}, 0, 70, kSymbol);
      f.Tekst({kLewa, 2475}, kPrawa - kLewa, 56, "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU", false, true);
      f.Tekst({kLewa, 2420}, kPrawa - kLewa, 56, "(PONIESIONEJ STRATY)", false, true);
      f.Tekst({0, 2345}, 880, 46, "za rok podatkowy", true);
      Ramka(f, p, 900, 2315, 400, 80, " Rok");
      f.Tekst({175, 2275}, 1745, kTekstDrobny,
              "Formularz jest przeznaczony dla podatników prowadzących pozarolniczą działalność gospodarczą "
              "opodatkowaną podatkiem liniowym");
      f.Tekst({175, 2250}, 1745, kTekstDrobny,
              "(art. 30c ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych, zwanej dalej "
              "\"ustawą\").");
      f.Tekst({175, 2225}, 1745, kTekstDrobny,
              "Podstawa prawna: art. 45 ust. 1a pkt 2 ustawy. Termin składania: od 15 lutego do 30 kwietnia roku "
              "następującego po roku podatkowym.");
    } else {
      DodajPole(f, nPole, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true).pola = true;
      strony::DodajPolaUrzedu(f, nPole);
      DodajPole(f, nPole, {1020, 2320}, {260, 50}, {910, 2320}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;
    }
    y = 2215;
    if (rysuj) {
      FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
      p = 5;
      FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, p, "A", kSymbol);
      FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
      y -= 60;
      f.Tekst({175, y}, 1745, 46, "B. DANE IDENTYFIKACYJNE");
      p = 8;
      FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, p, kSymbol);
    } else {
      y -= 10;
      FormularzDodajPolaDanychMiejsceICelSkladania(f, y, nPole, kSymbol);
      y -= 10 + 60;
      FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, nPole, kSymbol);
    }
  }

  void Strona(int n) {
    if (n == 1) Naglowek1();
    if (n > 1 && rysuj) ZAZAZO(f);
    for (const Wiersz& w : WierszeStrony(n)) Wykonaj(w);
    if (rysuj) NUMERSTRONY(f, kSymbol, kWariant, n, kStronPit36L);
  }
};

}  // namespace

std::shared_ptr<Formularz> ZrobStronePit36L(int nrStrony, std::optional<double> zakladki) {
  if (nrStrony < 1 || nrStrony > kStronPit36L) return nullptr;
  if (nrStrony == 4) return ZrobPit36L_4(zakladki);
  if (nrStrony == 5) return ZrobPit36L_5(zakladki);
  if (nrStrony == 6) return ZrobPit36L_6(zakladki);
  auto strona = strony::NowaStrona(kPolNaStroniePit36L[static_cast<std::size_t>(nrStrony - 1)], zakladki);
  Formularz& f = *strona;
  f.Tlo = [nrStrony](Formularz& s) { RysujPit36L(s, nrStrony); };
  Przebieg{f, false}.Strona(nrStrony);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36L(a, b); };
  return strona;
}

void RysujPit36L(Formularz& strona, int nrStrony) {
  if (nrStrony == 4) return RysujPit36L_4(strona);
  if (nrStrony == 5) return RysujPit36L_5(strona);
  if (nrStrony == 6) return RysujPit36L_6(strona);
  Przebieg{strona, true}.Strona(nrStrony);
}

void ZmianaPit36L(int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(nrStrony, wymus, nrPola);
}

}  // namespace qv
