#pragma once
// The tax year the program serves, in one place: the set's year, the year a linked
// accounting product's tables are read from, the year the sending authorisation amount is
// looked up for, and the default names that carry the year. Carrying the program to another
// tax year starts here (docs/nowy-rok.md lists the rest).

#include <string_view>

// The year as a literal, so that it joins other literals ("Zestawienie roczne " QV_ROK_PODATKOWY).
#define QV_ROK_PODATKOWY "2025"
// The program's identity, which carries the year: its name, its executable, and the folder
// name of its settings, its data and its install (the build reads the year from the line
// above for the install's folders and the package).
#define QV_NAZWA_PROGRAMU "Yearender " QV_ROK_PODATKOWY
#define QV_PLIK_PROGRAMU "qv" QV_ROK_PODATKOWY
#define QV_KATALOG_PROGRAMU "yearender" QV_ROK_PODATKOWY
// The set file's MIME type: the one the program registers with the desktop and the one its
// entries in the recently-used list carry, so that the desktop opens both with the program.
#define QV_TYP_MIME_ZESTAWU "application/x-" QV_KATALOG_PROGRAMU "-pit"

namespace qv {

inline constexpr std::string_view kRokPodatkowyTekst = QV_ROK_PODATKOWY;

namespace detail {
constexpr int RokZTekstu(std::string_view t) {
  int r = 0;
  for (const char c : t) r = r * 10 + (c - '0');
  return r;
}
}  // namespace detail

inline constexpr int kRokPodatkowy = detail::RokZTekstu(kRokPodatkowyTekst);
static_assert(kRokPodatkowyTekst.size() == 4 && kRokPodatkowy > 2000);

}  // namespace qv
