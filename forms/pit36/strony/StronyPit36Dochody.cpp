// The income table of section E, for one person: its printed layout and its fields, both
// walked from one table of rows, so that the drawing and the maker take the same heights and
// every field lies over the box that carries its position's number. The taxpayer's part is
// numbered from 77, the spouse's from 139; each is 62 positions and any run of its eleven
// rows can be drawn or made on a page.
#include <array>
#include <string>
#include <vector>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

using namespace pit36;

namespace {

enum Kolumna { a, b, c, d, e, f };
constexpr std::array<double, 7> kX{165, 680, 930, 1180, 1430, 1680, 1930};
double Od(Kolumna k) { return kX[static_cast<std::size_t>(k)]; }

// A box of a row: its column and its band [gora, dol] below the row's top; `wejscie` a field
// the filer types into, `k` the index of the sub-row it belongs to (its detail sheet is
// 10 + k for the taxpayer, 50 + k for the spouse).
struct Pudlo {
  Kolumna kol;
  double gora, dol;
  bool wejscie;
  int k;
};

// A line of a note in column a, `dol` below the row's top; `n` the box (counted from the row's
// first) whose number the line names after `przed`, -1 none; `osoba` adds the person's word.
struct Uwaga {
  double dol;
  const char* przed;
  int n = -1;
  const char* po = "";
  bool osoba = false;
};

struct Wiersz {
  int L;
  double h;
  std::vector<const char*> opis;
  std::vector<Pudlo> pudla;
  std::vector<Uwaga> uwagi;
};

const std::vector<Wiersz>& Wiersze() {
  static const std::vector<Wiersz> w{
      {1, 235, {"Stosunek służbowy, stosunek pracy,", "praca nakładcza, spółdzielczy stosunek", "pracy"},
       {{b, 0, 130, true, 0}, {c, 0, 130, true, 0}, {d, 0, 235, false, 0}, {e, 0, 235, false, 0},
        {f, 0, 235, true, 0}, {b, 130, 235, true, 1}, {c, 130, 235, true, 1}},
       {{160, "W poz. ", 5, " należy wykazać przychody, do"},
        {185, "których w poz. ", 6, "", true},
        {210, "koszty uzyskania przychodów na"},
        {235, "podstawie art. 22 ust. 9 pkt 3 ustawy."}}},
      {2, 80, {"Emerytury - renty oraz inne krajowe", "świadczenia, o których mowa w art. 34", "ust. 7 ustawy"},
       {{b, 0, 80, true, 2}, {d, 0, 80, false, 2}, {f, 0, 80, true, 2}}, {}},
      {3, 160, {"Pozarolnicza działalność", "gospodarcza 4)"},
       {{b, 0, 160, false, 3}, {c, 0, 160, false, 3}, {d, 0, 80, false, 3}, {e, 0, 160, false, 3},
        {f, 0, 160, true, 3}, {d, 80, 160, false, 3}},
       {}},
      {4, 80, {"Działy specjalne produkcji rolnej"},
       {{b, 0, 80, false, 4}, {c, 0, 80, false, 4}, {d, 0, 80, false, 4}, {e, 0, 80, false, 4},
        {f, 0, 80, true, 4}},
       {}},
      {5, 210, {"Działalność wykonywana osobiście,", "o której mowa w art. 13 ustawy"},
       {{b, 0, 105, true, 5}, {c, 0, 105, true, 5}, {d, 0, 210, false, 5}, {e, 0, 210, false, 5},
        {f, 0, 210, true, 5}, {b, 105, 210, true, 6}, {c, 105, 210, true, 6}},
       {{135, "W poz. ", 5, " należy wykazać przychody"},
        {160, "z umów zlecenia, o których mowa"},
        {185, "w art. 13 pkt 8 ustawy, w poz. ", 6, " koszty"},
        {210, "uzyskania dotyczące tych przychodów."}}},
      {6, 210, {"Prawa autorskie i inne prawa, o których", "mowa w art. 18 ustawy"},
       {{b, 0, 105, true, 7}, {c, 0, 105, true, 7}, {d, 0, 210, false, 7}, {e, 0, 210, false, 7},
        {f, 0, 210, true, 7}, {b, 105, 210, true, 8}, {c, 105, 210, true, 8}},
       {{135, "W poz. ", 5, " należy wykazać przychody, do"},
        {160, "których w poz. ", 6, "", true},
        {185, "koszty uzyskania przychodów na podstawie"},
        {210, "art. 22 ust. 9 pkt 1-3 ustawy."}}},
      {7, 80, {"Odpłatne zbycie rzeczy określonych", "w art. 10 ust. 1 pkt 8 lit. d ustawy"},
       {{b, 0, 80, true, 9}, {c, 0, 80, true, 9}, {d, 0, 80, false, 9}, {e, 0, 80, false, 9}}, {}},
      {8, 80, {"Działalność nierejestrowana, określona", "w art. 20 ust. 1 ba ustawy"},
       {{b, 0, 80, true, 10}, {c, 0, 80, true, 10}, {d, 0, 80, false, 10}, {e, 0, 80, false, 10}}, {}},
      {9, 80, {"Sprzedaż przetworzonych produktów", "roślinnych i zwierzęcych"},
       {{b, 0, 80, true, 11}, {c, 0, 80, true, 11}, {d, 0, 80, false, 11}, {e, 0, 80, false, 11}}, {}},
      {10, 320, {"  Inne źródła, niewymienione", "w wierszach od 1 do 9 (w tym", "emerytury - renty z zagranicy)"},
       {{b, 0, 80, true, 12}, {c, 0, 80, true, 12}, {d, 0, 80, false, 12}, {e, 0, 80, false, 12},
        {f, 0, 320, true, 12}, {b, 80, 160, true, 13}, {d, 80, 160, false, 13}, {b, 160, 240, true, 14},
        {d, 160, 240, false, 14}, {b, 240, 320, true, 15}, {d, 240, 320, false, 15}},
       {{110, "W poz. ", 5, " należy wykazać"},
        {135, "przychody z emerytury - renty"},
        {160, "z zagranicy"},
        {190, "W poz. ", 7, " należy wykazać"},
        {215, "przychody z praktyk absolwenckich"},
        {240, "oraz staży uczniowskich."},
        {270, "W poz. ", 9, " należy wykazać"},
        {295, "przychody z zasiłku macierzyńskiego."}}},
      {11, 80, {"Suma kwot z wierszy od 1 do 10."},
       {{b, 0, 80, false, -1}, {c, 0, 80, false, -1}, {d, 0, 80, false, -1}, {f, 0, 80, false, -1}}, {}},
  };
  return w;
}

// The title band of a part and, for the taxpayer's, the column heading and the letters row.
constexpr double kTytul = 45, kNaglowek = 180, kLitery = 30;

void Naglowek(Formularz& s, double& nY) {
  const double t = nY;
  for (int k = a; k <= f; ++k) s.Prost({kX[k], t - kNaglowek}, {kX[k + 1], t});
  auto glowa = [&](Kolumna k, std::initializer_list<std::string_view> linie) {
    const double x = Od(k), szer = k == a ? 515 : 250;
    double dy = 30;
    for (std::string_view l : linie) {
      s.Tekst({x, t - dy}, szer, kTekstDrobny, l, false, true);
      dy += kOdstepDrobny;
    }
  };
  glowa(a, {"Źródła przychodów"});
  glowa(b, {"Przychód"});
  glowa(c, {"Koszty uzyskania", "przychodów"});
  glowa(d, {"Dochód 3)", "(b-c)"});
  glowa(e, {"Strata 3)", "(c-b)"});
  glowa(f, {"Należna zaliczka 4),", "w tym zaliczka", "pobrana przez", "płatnika lub", "przekazana",
            "płatnikowi (spółce", "nieruchomościowej)"});
  for (Kolumna k : {b, c, d, e}) s.Tekst({Od(k), t - kNaglowek}, 230, kTekstDrobny, "zł,  gr", true);
  s.Tekst({Od(f), t - kNaglowek}, 230, kTekstDrobny, "     zł", true);
  nY -= kNaglowek;

  const double l = nY;
  const char* litery[] = {"a", "b", "c", "d", "e", "f"};
  for (int k = a; k <= f; ++k) {
    s.Prost({kX[k], l - kLitery}, {kX[k + 1], l});
    s.Tekst({kX[k], l - kLitery + 2}, k == a ? 515 : 250, kTekstDrobny, litery[k], false, true);
  }
  nY -= kLitery;
}

}  // namespace

void RYSUJPIT36_DOCHODY(Formularz& s, double& nY, int& nPoz, int nKto, int nOd, int nDo) {
  const auto& sr = SRODOWISKOFORMULARZY();
  const std::string osoba = nKto == 1 ? "podatnik" : "małżonek";
  s.Linia({kLewa, nY}, {1930, nY});
  if (nOd <= 1) {
    s.Tekst({175, nY - kTytul}, 1700, 46,
            nKto == 1 ? "E.1. Dochody i straty podatnika" : "E.2. Dochody i straty małżonka");
    nY -= kTytul;
    if (nKto == 1) Naglowek(s, nY);
  }
  for (const Wiersz& w : Wiersze()) {
    if (w.L < nOd || w.L > nDo) continue;
    const double y0 = nY;
    if (w.L == 3 || w.L == 4)
      s.ProstR({kLewa, y0 - w.h}, {680, y0}, sr.FormKolor);
    else
      s.Prost({kLewa, y0 - w.h}, {680, y0});
    // Rows 10 and 11 leave room for their two-digit numbers before their captions.
    if (w.L < 10)
      s.Tekst({170, y0 - 32}, 25, 36, std::to_string(w.L) + ".");
    else
      s.Tekst({170, y0 - 30}, 35, kTekstDrobny, std::to_string(w.L) + ".");
    if (w.L == 11) {
      s.Tekst({215, y0 - 32}, 465, 36, "RAZEM 5)");
      s.Tekst({195, y0 - 75}, 475, kTekstDrobny, w.opis[0]);
    } else {
      // The caption of the row in lines 25 apart, in small print.
      double dy = 30;
      for (const char* l : w.opis) {
        // Row 4's caption size 2 lower, where its ascenders clear the row's top.
        s.Tekst({195, y0 - dy - (w.L == 4 ? 2 : 0)}, w.L <= 2 ? 475 : 485, w.L == 4 ? 36 : kTekstDrobny, l);
        dy += kOdstepDrobny;
      }
    }
    const int pierwszy = nPoz;
    for (const Pudlo& p : w.pudla) {
      // Row 10's lower bands have outlined empty cells between their boxes.
      if (w.L == 10 && p.gora > 0 && p.kol == d) s.Prost({Od(c), y0 - p.dol}, {Od(d), y0 - p.gora});
      Ramka(s, nPoz, Od(p.kol), y0 - p.dol, 250, p.dol - p.gora);
      if (w.L == 10 && p.gora > 0 && p.kol == d) s.Prost({Od(e), y0 - p.dol}, {Od(f), y0 - p.gora});
    }
    for (const Uwaga& u : w.uwagi) {
      std::string t = u.przed;
      if (u.n >= 0) t += std::to_string(pierwszy + u.n) + u.po;
      if (u.osoba) t += " " + osoba + " stosuje 50%";
      s.Tekst({195, y0 - u.dol}, 475, kTekstDrobny, t);
    }
    if (w.L == 3) {
      s.Tekst({195, y0 - 135}, 475, kTekstDrobny,
              "Poz. " + std::to_string(pierwszy + 5) + " wypełniają podatnicy, którzy");
      s.Tekst({195, y0 - 160}, 475, kTekstDrobny,
              std::string("zaznaczyli kwadrat w poz. ") + (nKto == 1 ? "36." : "37."));
    }
    nY = y0 - w.h;
  }
}

void ZROBPIT36_DOCHODY(Formularz& s, bool wspolne, double& nY, int& nPole, int nCzesc, int nOd, int nDo) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(STAN().oAktywneZestawienie());
  const bool dodatkowe = z && z->lDodatkoweSumatory;
  const bool edytowalna = nCzesc == 1 || wspolne;
  const int podstawa = 10 + 40 * (nCzesc - 1);
  for (const Wiersz& w : Wiersze()) {
    if (w.L < nOd || w.L > nDo) continue;
    if (w.L == 1) {
      nY -= kTytul;
      if (nCzesc == 1) nY -= kNaglowek - 75 + kLitery;
    }
    const double y0 = nY;
    for (const Pudlo& p : w.pudla) {
      const bool wpis = p.wejscie && edytowalna;
      // Column f holds the advance in whole złoty; the others amounts with grosze.
      DodajPole(s, nPole, {Od(p.kol) + 20, y0 - p.gora - 75}, {210, 50}, {Od(p.kol) + 10, y0 - p.dol + 5},
                {230, p.dol - p.gora - 30}, p.kol == f ? TypPola::Calkowita : TypPola::Kwota, -1, wpis,
                wpis && dodatkowe ? podstawa + p.k : 0);
    }
    nY = y0 - w.h;
  }
}

}  // namespace qv
