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
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L123.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SeparatorySekcji.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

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
Wiersz ZSumatorem(Wiersz w, int sumator) {
  w.sumator = sumator;
  return w;
}

constexpr std::array<std::string_view, 6> kMiesiace1{"I", "II", "III", "IV", "V", "VI"};
constexpr std::array<std::string_view, 7> kMiesiace2{"VII", "VIII", "IX", "X", "XI", "XII", "Razem"};
constexpr std::array<std::string_view, 6> kMiesiaceM1{"I", "II", "III", "IV", "V", "VI"};
constexpr std::array<std::string_view, 6> kMiesiaceM2{"VII", "VIII", "IX", "X", "XI", "XII"};
constexpr std::array<std::string_view, 6> kZalaczniki1{"PIT/B", "PIT/IP", "PIT/ZG", "PIT/BR", "PIT/DS", "PIT/Z"};
constexpr std::array<std::string_view, 6> kZalaczniki2{"PIT/PM", "PIT/O", "PIT/NZI", "PIT/MIT", "PIT/SE", "PIT/WOT"};

const std::vector<Wiersz>& Wiersze4() {
  static const std::vector<Wiersz> w{
      Sekcja("I. ODLICZENIA OD PODATKU"),
      Obliczana(79, "Odliczenia od podatku (z części C załącznika PIT/O)"),
      Sekcja("J. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"),
      Obliczana(80, "Podatek po odliczeniach", "Od kwoty z poz. 78 należy odjąć kwotę z poz. 79."),
      Zlote(81, "Podatek należny (po zaokrągleniu do pełnych złotych)", {}, false),
      Zlote(82, "Suma należnych zaliczek", "Suma kwot z poz. 32 i 37.", false),
      Zlote(83, "Różnica między podatkiem należnym a sumą należnych zaliczek", {}, false),
      Zlote(84, "Różnica między sumą należnych zaliczek a podatkiem należnym", {}, false),
      Sekcja("K. ZALICZKI ORAZ PODATEK Z ART. 30G USTAWY (miesiące I-VI)"),
      Opis("Należne zaliczki"),
      Siatka(85, kMiesiace1, TypPola::Calkowita),
      Opis("Podatek z art. 30g ustawy należny"),
      Siatka(91, kMiesiace1, TypPola::Calkowita),
      Opis("Podatek z art. 30g ustawy wpłacony"),
      Siatka(97, kMiesiace1, TypPola::Calkowita),
      Opis("Wpłacone zaliczki"),
      Siatka(103, kMiesiace1, TypPola::Calkowita),
      Sekcja("K. (ciąg dalszy: miesiące VII-XII i razem za rok)"),
      Opis("Wiersze w tej samej kolejności: należne zaliczki, podatek należny, podatek wpłacony, wpłacone zaliczki"),
      Siatka(109, kMiesiace2, TypPola::Calkowita),
      Siatka(116, kMiesiace2, TypPola::Calkowita),
      Siatka(123, kMiesiace2, TypPola::Calkowita),
      Siatka(130, kMiesiace2, TypPola::Calkowita),
      Sekcja("L. PODATEK DO ZAPŁATY / NADPŁATA"),
      Zlote(137, "Wpłaty dokonane przez podatnika", {}, false),
      Zlote(138, "Różnica między podatkiem z art. 30g należnym a podatkiem należnym", {}, false),
      ZSumatorem(Zlote(139, "Zryczałtowany podatek z art. 29, 30 i 30a ustawy niepobrany przez płatnika"),
                 kSumatorPitX1),
      ZSumatorem(Kwota(140, "Zryczałtowany podatek od przychodów uzyskanych za granicą (art. 30a ust. 1 pkt 1-5)"),
                 kSumatorPitX2),
      Kwota(141, "Podatek zapłacony za granicą (art. 30a ust. 9 ustawy)"),
      Zlote(142, "Różnica między kwotami z poz. 140 i 141", {}, false),
      Zlote(143, "Podatek z załącznika PIT/IP", {}, false),
      Zlote(144, "Podatek od dochodu z uchylonej decyzji o wsparciu"),
      Obliczana(145, "PODATEK DO ZAPŁATY"),
      Obliczana(146, "NADPŁATA"),
  };
  return w;
}

const std::vector<Wiersz>& Wiersze5() {
  static const std::vector<Wiersz> w{
      Sekcja("M. ZRYCZAŁTOWANY PODATEK Z ART. 44 UST. 1B USTAWY"),
      Siatka(147, kMiesiaceM1, TypPola::Calkowita),
      Siatka(153, kMiesiaceM2, TypPola::Calkowita),
      Sekcja("N. ODSETKI Z ART. 22E UST. 1 PKT 4 I UST. 2 USTAWY"),
      Siatka(159, kMiesiaceM1, TypPola::Calkowita),
      Siatka(165, kMiesiaceM2, TypPola::Calkowita),
      Sekcja("O. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY"),
      Kwota(171, "Dochody (przychody) z art. 45 ust. 3c ustawy"),
      Sekcja("P. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ OPP"),
      Tekst(172, "Numer KRS", 20),
      Kwota(173, "Wnioskowana kwota", "Nie więcej niż 1,5% kwoty z poz. 81."),
      Tekst(174, "Cel szczegółowy 1,5%", 240),
      Ptaszek(175, "wyrażam zgodę na przekazanie organizacji moich danych"),
      Sekcja("Q. DANE KONTAKTOWE"),
      Tekst(176, "Telefon", 30),
      Tekst(177, "E-mail", 100),
      Sekcja("R. INFORMACJE O ZAŁĄCZNIKACH (liczba)"),
      Siatka(178, kZalaczniki1, TypPola::Calkowita, false),
      Siatka(184, kZalaczniki2, TypPola::Calkowita, false),
      Sekcja("S. RACHUNEK DO ZWROTU NADPŁATY"),
      Tekst(190, "Kraj siedziby banku (gdy rachunek jest za granicą)", 60),
      Tekst(191, "Waluta rachunku", 3),
      Tekst(192, "Numer rachunku", 40),
      Tekst(192, "Kod SWIFT banku (rachunek za granicą)", 11),
      Sekcja("T. KARTA DUŻEJ RODZINY"),
      Ptaszek(193, "posiadam ważną Kartę Dużej Rodziny"),
      Sekcja("U. PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA"),
      Tekst(194, "Podpis podatnika", 100),
      Tekst(195, "Imię i nazwisko oraz podpis osoby reprezentującej podatnika", 100),
  };
  return w;
}

std::span<const Wiersz> WierszeStrony(int n) {
  switch (n) {
    case 4: return Wiersze4();
    case 5: return Wiersze5();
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
    }
  }

  void Objasnienia() {
    if (!rysuj) return;
    f.Tekst({kLewa, 2680}, kPrawa - kLewa, 46, "Objaśnienia", false, true);
    constexpr std::array<std::string_view, 6> kObjasnienia{
        "Kwoty w poz. 28 do 31 wynikają z załączników PIT/B, PIT/Z i PIT/ZG, gdy są dołączone; bez nich przychód "
        "i koszty wpisuje podatnik.",
        "Dochód w poz. 30 to przychód pomniejszony o koszty (b - c); strata w poz. 31 to koszty przewyższające "
        "przychód.",
        "Składki na ubezpieczenie zdrowotne (poz. 41) odlicza się do kwoty 12 900 zł w roku podatkowym.",
        "Podatek zapłacony za granicą (poz. 77) odlicza się do wysokości tej części podatku obliczonego, która "
        "przypada na dochód",
        "uzyskany za granicą; bez dochodu do podziału odliczenie nie przysługuje.",
        "Kwotę 1,5% (poz. 173) oblicza się od podatku należnego (poz. 81), po zaokrągleniu w dół do pełnych "
        "dziesiątek groszy.",
    };
    double y6 = 2620;
    for (std::string_view t : kObjasnienia) {
      f.Tekst({kLewa, y6}, kPrawa - kLewa, kTekstDrobny, t);
      y6 -= 35;
    }
    f.Tekst({kLewa, y6 - 40}, kPrawa - kLewa, 46, "Pouczenia", false, true);
    f.Tekst({kLewa, y6 - 100}, kPrawa - kLewa, kTekstDrobny,
            "W przypadku niewpłacenia w obowiązujących terminach należności z poz. 145 i 147-170 lub wpłacenia ich w "
            "niepełnej wysokości niniejsze zeznanie");
    f.Tekst({kLewa, y6 - 125}, kPrawa - kLewa, kTekstDrobny,
            "stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy o postępowaniu "
            "egzekucyjnym w administracji.");
    f.Tekst({kLewa, y6 - 165}, kPrawa - kLewa, kTekstDrobny,
            "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
            "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");
  }

  void Strona(int n) {
    if (rysuj) ZAZAZO(f);
    if (n == 6) Objasnienia();
    for (const Wiersz& w : WierszeStrony(n)) Wykonaj(w);
    if (rysuj) NUMERSTRONY(f, kSymbol, kWariant, n, kStronPit36L);
  }
};

}  // namespace

std::shared_ptr<Formularz> ZrobStronePit36L(int nrStrony, std::optional<double> zakladki) {
  if (nrStrony < 1 || nrStrony > kStronPit36L) return nullptr;
  auto strona = strony::NowaStrona(kPolNaStroniePit36L[static_cast<std::size_t>(nrStrony - 1)], zakladki);
  Formularz& f = *strona;
  f.Tlo = [nrStrony](Formularz& s) { RysujPit36L(s, nrStrony); };
  if (nrStrony <= 3)
    ZrobPolaPit36L123(f, nrStrony);
  else
    Przebieg{f, false}.Strona(nrStrony);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36L(a, b); };
  return strona;
}

void RysujPit36L(Formularz& strona, int nrStrony) {
  if (nrStrony <= 3)
    RysujPit36L123(strona, nrStrony);
  else
    Przebieg{strona, true}.Strona(nrStrony);
}

void ZmianaPit36L(int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(nrStrony, wymus, nrPola);
}

}  // namespace qv
