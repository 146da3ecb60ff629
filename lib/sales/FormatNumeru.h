#pragma once
// The language of number formats shared by invoices, warehouse documents and fixed-asset
// documents. A format is text made of tokens and literal characters; tokens are matched
// case-sensitively and every occurrence is replaced:
//   NNNNN NNNN NNN NN   sequence number, zero-padded to the token's width
//   nnnnn nnnn nnn nn   sequence number, digits only
//   MM / mm             month with / without a leading zero
//   RRRR YYYY / RR YY   four-digit year / year modulo 100
//   CCCCCCCCC .. CCC    third member (free text), removed when empty
// Every other character is literal; "/" and "-" are the separators the parser re-aligns on.
// YYYY exists so that a literal letter R can stand next to the year (YYYYR gives 2025R).
//
// The dialects differ only where stated: fixed-asset documents know only the nine-letter third
// member and no unseparated month/year pair.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"

namespace vivevodo {

struct VIVEVODO_API DialektNumeru {
  // The third member's token is only the run of nine C's (shorter runs stay literal).
  bool tylkoDziewiecC = false;
  // "RRMM" and "MMRR" count as month/year pairs besides the separated ones.
  bool parySklejone = true;
};

// The members of a number, as a format writes them.
struct VIVEVODO_API CzlonyNumeru {
  long long rok = 0;
  long long miesiac = 0;
  long long numer = 0;
  std::string trzeciCzlon;
};

class VIVEVODO_API FormatNumeru {
 public:
  // The number text: tokens replaced, trimmed, trailing "/" removed (a trailing "-" stays).
  static std::string zrob(std::string_view format, const CzlonyNumeru& c, const DialektNumeru& d = {});

  // One member of a number: 'N', 'M', 'R' or 'Y' give the number (the year with 2000 added to
  // a value of 0..99), 'C' the text. A number that does not fit the format gives 0 (the year
  // 2000) and the empty text.
  static long long liczba(std::string_view numer, char czlon, std::string_view format, const DialektNumeru& d = {});
  static std::string tekst(std::string_view numer, std::string_view format, const DialektNumeru& d = {});

  // The first condition a format fails, as the text to show; none when it is acceptable.
  static std::optional<std::string> blad(std::string_view format, int preferowanaNumeracja,
                                         const DialektNumeru& d = {});

  // The format contains a month token.
  static bool zawieraMiesiac(std::string_view format);

  // The 11-digit key year(4) month(2) number(5), or only its first six digits without a number.
  static std::string indeks(long long rok, long long miesiac, std::optional<long long> numer);
};

// What a company table stores of one year's numbering: the FIRMA row of that year, read from
// the year's folder. None when the folder, the file or the row is missing.
struct VIVEVODO_API WierszFirmy {
  std::string formatFa;
  long long typNumer = 0;
  std::string formatDm;
  long long typNumDm = 0;
};
VIVEVODO_API std::optional<WierszFirmy> CzytajWierszFirmy(int rok);

}  // namespace vivevodo
