#pragma once
// The conditions of the automatic posting rules (REGKS.WARUNEK). A condition is read by the
// grammar below and evaluated by this class alone: it is never run as code, so no text in the
// table can do anything but answer true or false.
//
//   warunek      := alternatywa
//   alternatywa  := koniunkcja { ".OR." koniunkcja }
//   koniunkcja   := negacja { ".AND." negacja }
//   negacja      := ( ".NOT." | "!" ) negacja | porownanie
//   porownanie   := skladnik [ operator skladnik ]
//   operator     := "=" | "==" | "!=" | "<>" | "#" | "<" | "<=" | ">" | ">=" | "$"
//   skladnik     := tekst | liczba | logiczna | odwolanie | funkcja | "(" warunek ")"
//   tekst        := '"' znaki bez '"' '"'  |  "'" znaki bez "'" "'"
//   liczba       := [ "-" ] cyfry [ "." cyfry ]
//   logiczna     := ".T." | ".F." | ".Y." | ".N."
//   odwolanie    := "KLIENT:" nazwa pola      (a field of the contractor's KLIENT row)
//   funkcja      := nazwa "(" [ skladnik { "," skladnik } ] ")"
//
// Keywords, function names and field names ignore letter case. The functions are pure text
// functions: UPPER(t), LOWER(t), ALLTRIM(t), LTRIM(t), RTRIM(t), TRIM(t), LEFT(t, n),
// RIGHT(t, n), SUBSTR(t, od [, ile]), LEN(t), AT(szukany, t), EMPTY(x). Texts compare by
// characters; "=" is the plain equality of the suite's runtime with exactness off (the left
// text begins with the right one), "==" exact equality; "$" is true when the left text occurs
// in the right one. Numbers compare as exact decimals, logicals only for (in)equality; two
// values of different kinds compared are an error. A text field of the contractor is its
// value without leading and trailing blanks.
//
// Anything else — another operator, an unknown function or name, an unclosed text, a reference
// that cannot be resolved, a wrong argument — is an error: the condition does not hold, and the
// caller reports it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API WarunekKsiegowania {
 public:
  // The value of a contractor's field by its name in capitals; no value: cannot be resolved.
  using Odwolania = std::function<std::optional<qv::Wartosc>(const std::string& pole)>;

  struct Wynik {
    bool poprawny = false;  // the condition was read and evaluated
    qv::Wartosc wartosc;    // its value when it was
    std::string blad;       // what went wrong otherwise
  };

  static Wynik oblicz(std::string_view warunek, const Odwolania& odwolania);
  // The contractor's fields the condition refers to (in capitals, each once); empty also for a
  // condition that cannot be read.
  static std::vector<std::string> odwolania(std::string_view warunek);
};

}  // namespace vivevodo
