#pragma once
// What the PIT-36 page files share: what every form's pages share (forms/sections/PomocStron.h),
// the amount row of two columns (taxpayer at x 1430, spouse at 1680) or of one wide box, drawn
// and made from the same row top and height, and the change cycle of a page.
//
// Internal to the PIT-36 pages.

#include <initializer_list>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/sections/PomocStron.h"

namespace qv::pit36 {

using strony::DodajPole;
using strony::Etykieta;
using strony::kGora;
using strony::kLewa;
using strony::kPrawa;
using strony::NowaStrona;
using strony::Ramka;
using strony::Strona;

inline constexpr std::string_view kKod = "PIT-36";
inline constexpr int kWariant = kWariantPit36;  // the official form's variant, in the page-number box
// Lines of a note 30 apart: a size whose accents and descenders stay clear of the next line.
inline constexpr double kTekstGesty = 31;
inline constexpr double kOdstepGesty = 30;

enum class Kolumny { Dwie, Jedna };

// An amount row of height h from its top y: the outlined label cell from x 235 to `doX`, the
// label lines from {245, y - 30} (a caption line, then its explanation in small print 25
// apart; an empty line keeps its place free), then the numbered boxes, and y lowered by h.
void WierszKwot(Formularz& f, int& nPoz, double& y, double h, double szerokosc,
                std::initializer_list<std::string_view> linie, Kolumny kolumny = Kolumny::Dwie, double doX = 1430);

// "zł,  gr" over both amount columns, ending 20 before each column's right edge, at y + 5.
void ZlGr(Formularz& f, double y);
// The column heads "podatnik" / "małżonek" over x 1430 to 1930 of a band [y - h, y], with the
// unit under each when `jednostka` is given.
void GlowyKolumn(Formularz& f, double y, double h, double yNapisu, std::string_view jednostka = {});

// A field of an amount row whose top is y and height h: the value 210 (or `szerokosc`) wide
// at {x, y - 75}, 50 high; its frame 10 to the left and 20 wider, from y - h + 5, h - 30 high.
CPole& PoleWiersza(Formularz& f, int& nPole, double y, double h, double x, double szerokosc, bool editable,
                   TypPola typ = TypPola::Kwota, int sumator = 0);
// The taxpayer's and the spouse's field of a row.
void DwaPola(Formularz& f, int& nPole, double y, double h, bool podatnik, bool malzonek, int sumatorP = 0,
             int sumatorM = 0, TypPola typ = TypPola::Kwota);
// The one wide field of a row (x 1450, 460 wide).
CPole& JednoPole(Formularz& f, int& nPole, double y, double h, bool editable, TypPola typ = TypPola::Kwota,
                 int sumator = 0);

// The five rows of a part that adjusts a loss by the trade receivables and liabilities of
// art. 26i (H.2, H.3, H.4): the loss is the one of positions strataP / strataM; the rows of H.2
// leave out what PIT/IP took into account.
void WierszeStratyArt26i(Formularz& f, int& nPoz, double& y, int strataP, int strataM, bool pitIp);

// The change cycle of page n: the field into the data, then page n's changed fields redrawn.
void ZmianaStrony(int n, int nrStrony, int nrPola, bool wymus);

}  // namespace qv::pit36
