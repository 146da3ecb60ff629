// Page 5 of PIT-36: the last rows of G (deductions from income) and H.1 to H.3 (the tax base:
// its increases, the decreases of the losses and the trade receivables and liabilities of
// art. 26i).
#include <initializer_list>
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/pit36/strony/UruchomPit36.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

namespace {

// One row of the page: its height and which of its two fields the filer types into (the
// spouse's: only on a joint return when `malzonekWspolnie`).
struct WierszPola {
  // Must equal the height of the matching WierszKwot row in RysujPit36_5: a difference shifts
  // every field below this row out of its drawn box.
  double h;
  // malzonekWspolnie only narrows malzonek: where malzonek is false it has no effect, and the
  // spouse's field stays closed to typing on a joint return too.
  bool podatnik, malzonek, malzonekWspolnie;
};

// The rows of G, H.1, H.2 and H.3 with the heading gaps before H.1, H.2 and H.3.
constexpr WierszPola kG[] = {{80, true, true, true},    {80, true, true, true},    {80, false, false, false},
                             {130, true, true, true},   {105, false, false, false}, {80, false, false, false},
                             {80, true, true, true}};
// Positions 238 to 249, two to a row. The last two rows hold the losses after their decreases, 246
// to 249, which the captions of H.2 and H.3 refer back to.
constexpr WierszPola kH1[] = {{130, true, true, true}, {80, true, true, true}, {80, true, true, true},
                              {80, true, true, true},  {80, true, true, true}, {80, true, true, true}};
// One table serves both H.2 (250 to 259) and H.3 (260 to 269), so a change of a height or a flag
// here moves or opens rows in both parts.
constexpr WierszPola kH23[] = {{80, true, true, true},    {80, false, false, false}, {80, true, true, true},
                               {130, false, false, false}, {130, false, false, false}};

// k is the running field number and y the top edge of the next row. Both are references, so a call
// goes on where the previous one stopped and the caller subtracts just the heading gaps between
// the parts.
void Pola(Formularz& f, int& k, double& y, std::initializer_list<WierszPola> wiersze, bool wspolne) {
  for (const WierszPola& w : wiersze) {
    // For {80, true, true, true} on a separate return this gives true && (false || false), so the
    // spouse's field is closed; with wspolne true it opens. A row of {80, false, false, false}
    // stays closed either way.
    DwaPola(f, k, y, w.h, w.podatnik, w.malzonek && (!w.malzonekWspolnie || wspolne));
    y -= w.h;
  }
}

}  // namespace

// Lays the input fields over the form that RysujPit36_5 draws. The two functions share no layout
// data: both start at kGora and walk down by the same heights and gaps, so a row added, removed or
// resized in one has to change in the other as well.
std::shared_ptr<Formularz> ZrobPit36_5(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  // 46 is two fields for each of the 23 rows: 7 in G, 6 in H.1 and 5 each in H.2 and H.3. A new
  // row changes this count too.
  auto strona = NowaStrona(46, zakladki);
  Formularz& f = *strona;
  // The page comes in as an argument and nothing is captured, so the callback stored in the page
  // holds no reference back to it.
  f.Tlo = [](Formularz& s) { RysujPit36_5(s); };
  double y = kGora;
  int k = 1;
  // The housing deductions of 234 and 235 come from PIT/D; every spouse's amount that the
  // filer types means something only on a joint return.
  Pola(f, k, y, {kG[0], kG[1], kG[2], kG[3], kG[4], kG[5], kG[6]}, wspolne);
  // 60 for the heading of H and 50 for that of H.1, the same two steps that RysujPit36_5 takes.
  y -= 60 + 50;
  Pola(f, k, y, {kH1[0], kH1[1], kH1[2], kH1[3], kH1[4], kH1[5]}, wspolne);
  // The heading of H.2 takes two lines, 45 and 50 high; H.3 below has the same gap.
  y -= 45 + 50;
  Pola(f, k, y, {kH23[0], kH23[1], kH23[2], kH23[3], kH23[4]}, wspolne);
  y -= 45 + 50;
  Pola(f, k, y, {kH23[0], kH23[1], kH23[2], kH23[3], kH23[4]}, wspolne);
  // The third argument is dropped, so wymus takes its default value.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_5(a, b); };
  f.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPit36(a, b, c); };
  return strona;
}

void RysujPit36_5(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 270}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Position 224 belongs to field k = 1, so a position is k + 223 on this page: 234, the housing
  // deduction, is field 11.
  int nPoz = 224;

  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenie z tytułu zatrudnienia żołnierzy terytorialnej służby wojskowej lub żołnierzy aktywnej "
              "rezerwy,",
              "na podstawie art. 26he ustawy"});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na robotyzację,",
              "na podstawie art. 52jb ustawy"});
  WierszKwot(f, nPoz, y, 80, 1175, {"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D"});
  WierszKwot(f, nPoz, y, 130, 1175,
             {"Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r.",
              "w sprawie odliczeń od dochodu wydatków inwestycyjnych oraz obniżek podatku dochodowego",
              "w gminach zagrożonych szczególnie wysokim bezrobociem strukturalnym (Dz. U. poz. 63, z",
              "późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada 1996 r. o zmianie ustawy o podatku",
              "dochodowym od osób fizycznych (Dz. U. poz. 638, z późn. zm.)"});
  WierszKwot(f, nPoz, y, 105, 1175,
             {"Dochód po odliczeniach",
              "Od kwoty z poz. 210 należy odjąć sumę kwot z poz. 212, 214, 216, 218, 220, 222, 224, 226, 228",
              "i 230 (podatnik). Od kwoty z poz. 211 należy odjąć sumę kwot z poz. 213, 215, 217, 219, 221,",
              "223, 225, 227, 229 i 231 (małżonek)."});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Odliczenia od dochodu wydatków mieszkaniowych - wykazane w części B.3. załącznika PIT/D",
              "Odliczenia nie mogą przekroczyć kwoty z poz. 232 (podatnik). Odliczenia nie mogą przekroczyć kwoty z poz.",
              "233 (małżonek). Nadwyżka odliczeń ponad kwotę z poz. 232 lub 233 podlega odliczeniu w następnych latach."});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia",
              "20 października 1994 r. o specjalnych strefach ekonomicznych (Dz.U. z 2023 r.,",
              "poz. 91, z późn. zm.)"});

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 52}, 1745, 56, "H. Ustalenie podstawy obliczenia podatku / straty");
  y -= 60;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 45}, 1745, 46, "H.1. Zwiększenia podstawy obliczenia podatku / zmniejszenia straty");
  y -= 50;
  ZlGr(f, y);
  // The three empty strings push the instruction down to the fifth line of this 130 high row.
  WierszKwot(f, nPoz, y, 130, 1175,
             {"Utrata prawa do odliczeń z tytułu ulg inwestycyjnych", "", "", "",
              "Należy wpisać kwoty dokonanych odliczeń, do których utracono prawo."});
  WierszKwot(f, nPoz, y, 80, 1175, {"Zwiększenia podstawy obliczenia podatku"});
  WierszKwot(f, nPoz, y, 80, 1175, {"Zmniejszenia straty z pozarolniczej działalności gospodarczej"});
  WierszKwot(f, nPoz, y, 80, 1175, {"Zmniejszenie straty z działów specjalnych produkcji rolnej"});
  WierszKwot(f, nPoz, y, 80, 1175, {"Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"});
  WierszKwot(f, nPoz, y, 80, 1175, {"Strata z działów specjalnych produkcji rolnej po zmniejszeniach"});

  const char* czesci[][2] = {
      {"H.2. Zwiększenia / zmniejszenia straty o wartość wierzytelności i zobowiązań wynikających z transakcji "
       "handlowych",
       "     zawartych w ramach pozarolniczej działalności gospodarczej"},
      {"H.3. Zwiększenia / zmniejszenia straty o wartość wierzytelności i zobowiązań wynikających z transakcji "
       "handlowych",
       "     zawartych w ramach działów specjalnych produkcji rolnej"}};
  for (int i = 0; i < 2; ++i) {
    f.Linia({kLewa, y}, {kPrawa, y});
    f.Tekst({175, y - 45}, 1745, 46, czesci[i][0]);
    y -= 45;
    f.Tekst({175, y - 48}, 1745, 46, czesci[i][1]);
    y -= 50;
    ZlGr(f, y);
    // The position numbers name the loss that the part adjusts: 246 and 247 for the business in
    // H.2, 248 and 249 for the special farming in H.3, taxpayer first. They are literals, so
    // renumbering H.1 means changing them here.
    WierszeStratyArt26i(f, nPoz, y, i == 0 ? 246 : 248, i == 0 ? 247 : 249, i == 0);
  }

  NUMERSTRONY(f, kKod, kWariant, 5, kStronPit36);
}

void ZmianaPit36_5(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(5, nrStrony, nrPola, wymus); }

}  // namespace qv
