#pragma once
// The ten pages of PIT-36 for the screen and for print: for each page its maker (the page
// object with its fields and the blocks that bind it to its drawing, its change handling and,
// on pages 3 to 5, the per-field hook), its drawing of the printed layout and its change
// handler. The income table of section E is one layout and one set of fields, drawn and made
// for any run of its rows of either person: the taxpayer's whole table and the spouse's rows 1
// to 3 on page 3, the spouse's rows 4 to 11 on page 4.
//
// Page n's field k is the form data's page n, field k (InicjalizujFormularzDanePIT36): the
// order in which a maker creates its fields is the contract with the data model, and the
// order in which a drawing numbers its position boxes is the contract with the form itself.
//
// The change handlers work on the form on screen (STAN().oAktywnyFormularzDane() and the
// pages STRONY().F(n)); `wymus` (from direct callers only) takes the field into the data
// without the change test and only marks the page for redrawing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/Formularz.h"
#include "forms/pit36/oblicz/PozycjePit36.h"

namespace qv {

// The width of the tab bar the pages are shown in (absent: wide enough, nothing scrolled).
using SzerokoscZakladekPit36 = std::optional<double>;

// ---- page 1: identifiers, title, the way of settling, section A and section B --------------
std::shared_ptr<Formularz> ZrobPit36(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36(Formularz& strona);
void ZmianaPit36(int nrStrony, int nrPola, bool wymus = false);

// ---- page 2: section C (additional information) and section D (exempt revenue) -------------
// One statement of section C: the colour of its band (absent: none) and its printed lines.
struct WierszSekcjiC {
  std::optional<Kolor> kolor;
  std::vector<std::string> linie;
};
// The eleven statements, each with the form's colour as it is now; the drawing and the maker
// of page 2 both walk this list.
std::vector<WierszSekcjiC> PIT36_SEKCJAC();
std::shared_ptr<Formularz> ZrobPit36_2(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_2(Formularz& strona);
void ZmianaPit36_2(int nrStrony, int nrPola, bool wymus = false);

// ---- the income table of section E, for one person ------------------------------------------
// nKto 1: E.1 (the taxpayer), any other: E.2 (the spouse); rows nOd..nDo of 1..11. The drawing
// raises nPoz box by box, the maker nPole field by field; both lower nY by the same heights.
void RYSUJPIT36_DOCHODY(Formularz& strona, double& nY, int& nPoz, int nKto, int nOd = 1, int nDo = 1000);
void ZROBPIT36_DOCHODY(Formularz& strona, bool wspolne, double& nY, int& nPole, int nCzesc, int nOd = 1,
                       int nDo = 1000);

// ---- page 3: E.1 and E.2 rows 1 to 3 ----------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit36_3(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_3(Formularz& strona);
void ZmianaPit36_3(int nrStrony, int nrPola, bool wymus = false);

// ---- page 4: E.2 rows 4 to 11, E.3, F and the first rows of G -------------------------------
std::shared_ptr<Formularz> ZrobPit36_4(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_4(Formularz& strona);
void ZmianaPit36_4(int nrStrony, int nrPola, bool wymus = false);

// ---- page 5: the rest of G, H.1 to H.3 -------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit36_5(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_5(Formularz& strona);
void ZmianaPit36_5(int nrStrony, int nrPola, bool wymus = false);

// ---- page 6: H.4 to H.6 and the first rows of I ----------------------------------------------
std::shared_ptr<Formularz> ZrobPit36_6(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_6(Formularz& strona);
void ZmianaPit36_6(int nrStrony, int nrPola, bool wymus = false);

// ---- page 7: the tax, J, K and the advances tables L.1 and L.2 -------------------------------
std::shared_ptr<Formularz> ZrobPit36_7(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_7(Formularz& strona);
void ZmianaPit36_7(int nrStrony, int nrPola, bool wymus = false);

// ---- page 8: M, N, O.1, O.2 and P.1 ----------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit36_8(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_8(Formularz& strona);
void ZmianaPit36_8(int nrStrony, int nrPola, bool wymus = false);
// PIT-36 has no children's fields to set: changes nothing and answers false.
bool USTAWPOLADZIECIPIT36();

// ---- page 9: P.2, Q, R, S, T and U -------------------------------------------------------------
std::shared_ptr<Formularz> ZrobPit36_9(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_9(Formularz& strona);
void ZmianaPit36_9(int nrStrony, int nrPola, bool wymus = false);

// ---- page 10: V, W, X, the explanations and the instructions ---------------------------------
std::shared_ptr<Formularz> ZrobPit36_10(bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);
void RysujPit36_10(Formularz& strona);
void ZmianaPit36_10(int nrStrony, int nrPola, bool wymus = false);

// The page makers by page number (1..10).
std::shared_ptr<Formularz> ZrobStronePit36(int nrStrony, bool wspolne, SzerokoscZakladekPit36 zakladki = std::nullopt);

}  // namespace qv
