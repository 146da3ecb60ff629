#pragma once
// The sizes of the pages' texts (form units, Formularz::Tekst) and how close their lines may
// stand without the descenders of one line meeting the accents of the next: a text's ink
// reaches from 0.19 of its size below its baseline to 0.78 above it.

#include <initializer_list>
#include <span>
#include <string_view>

namespace qv {

class Formularz;

// A caption or a note of one line, and the pitch of its lines when it takes more than one.
inline constexpr double kTekstPodpisu = 36;
inline constexpr double kOdstepPodpisu = 34;
// Small print: the notes that explain a caption, in lines 25 apart.
inline constexpr double kTekstDrobny = 27;
inline constexpr double kOdstepDrobny = 25;

// How the lines of a text of several lines stand.
enum class UkladLinii {
  Podpis,  // one caption, its lines 34 apart
  Opis,    // a caption's line, then the small print that explains it, 25 apart
  Drobny,  // small print throughout, 25 apart
};

// The lines from {x, y} (the first line's box) down, all of the width given; an empty line
// leaves its place free.
void LinieTekstu(Formularz& strona, double x, double y, double szerokosc, std::span<const std::string_view> linie,
                 UkladLinii uklad);
void LinieOpisu(Formularz& strona, double x, double y, double szerokosc, std::initializer_list<std::string_view> linie);

// The caption of a row of amounts `h` high whose top is `gora`, laid out as a caption and its
// small print (UkladLinii::Opis), but clear of the row's rules on paper: its first line's
// capitals stay more than three units under the top, and where the lines would run down to the
// row's bottom (the last standing on its rule) they are drawn closer, the last one clear of it. A
// printer at 300 dots per inch places a rule within a dot of where it was drawn, so ink two
// units from it still runs into it.
void LinieWiersza(Formularz& strona, double x, double gora, double h, double szerokosc,
                  std::span<const std::string_view> linie);

}  // namespace qv
