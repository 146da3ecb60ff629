#pragma once
// The largest amount a form's amount field takes: the official amount types carry at most 14
// whole digits. Every place where the user types an amount that reaches a form (the form's
// fields, the wizards' slips) holds to it, so no amount is refused only by the e-declaration.
//
// And the rule of one amount field as its page declares it, which the field applies to what is
// typed and the set's reader to what a file gives.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

inline constexpr int kCyfrCalosciKwoty = 14;

// 99 999 999 999 999 with `miejsc` decimals of nines.
inline Liczba NajwiekszaKwota(int miejsc) {
  Liczba::Mantysa m = 1;
  for (int i = 0; i < kCyfrCalosciKwoty + miejsc; ++i) m *= 10;
  return Liczba::zMantysy(m - 1, miejsc);
}

// An amount field (an amount, or a whole number such as an advance in whole złoty): its
// decimals, its bound (a negative one or none: no bound), whether the user types into it (a
// bound holds only there) and whether it is a whole-number field, whose written form pads the
// number with blanks (an amount in whole złoty: what a person reads of it has no grosze), and
// whether the page draws it one character to a box (a year such as "2025"), as it stands, with
// no grouping of its digits, and whether it holds a sign (a correction of a figure, as the
// kinds Calkowita6 and Kwota7 do): where it holds none, the user enters no minus, however the
// number comes in.
struct RegulaKwoty {
  int miejsc = 2;
  std::optional<Liczba> zakres;
  bool edytowalne = true;
  bool zOdstepami = false;
  bool wKratkach = false;
  bool zeZnakiem = false;
};

// The amount fields of a form's pages by (page, field). A page's rules are made the first time
// a field of it is asked for, and kept: the set's reader asks only for the fields the file gives
// a content, so a page the file leaves empty is never built for its rules.
class RegulyKwot {
 public:
  // The rules of one page by field number (index 0: field 1); nullopt: no amount field.
  using RegulyStrony = std::vector<std::optional<RegulaKwoty>>;
  using ZrobStrone = std::function<RegulyStrony(int strona)>;

  RegulyKwot(int nStron, ZrobStrone zrob);

  // The rule of field `pole` of page `strona`, or nullptr when it is no amount field.
  const RegulaKwoty* Znajdz(int strona, int pole) const;

 private:
  int nStron_;
  ZrobStrone zrob_;
  std::unique_ptr<std::once_flag[]> zrobione_;
  std::unique_ptr<std::atomic<bool>[]> gotowe_;  // the page's rules made (zrobione_ run)
  std::unique_ptr<RegulyStrony[]> strony_;
};

enum class OdrzucenieKwoty { Brak, Ujemna, PonadZakres, ZaDuzoCyfr };

// The one rule of a number the user brings into a field (typed, pasted, entered in a wizard, or
// given by a set file): whether `wartosc` may stand in a field of rule `r`, and why not in the
// words the field tells the user (`powod`, a sentence: "Kwota nie może być ujemna."). The sign
// and the bound hold where the user enters the number (`edytowalne`); the whole digits (no more
// than the e-declaration carries, leading zeros being none of them) everywhere. Decimals beyond
// the field's are the caller's: typing rounds them in sight, a file's are refused.
OdrzucenieKwoty SprawdzKwote(const Liczba& wartosc, const RegulaKwoty& r, std::string* powod = nullptr);

// A refused number's reason as part of a sentence about the text it came as ("Wklejony tekst
// „-5” nie mieści się w polu: kwota nie może być ujemna").
std::string PowodWZdaniu(std::string powod);

// A refusal of what the user brought into a field, as it is said: the text and why (`co`), what
// was not done (`czego`: "nie wklejono go") and what the field then holds ("pole zostało puste",
// "w polu zostało „1 000.00”").
std::string OdmowaWpisu(const std::string& co, const std::string& czego, const std::string& wPolu);

// The rule of an amount field of the wizards, which reaches a form's amount field: two decimals,
// no sign, no bound of its own.
inline RegulaKwoty RegulaKwotyKreatora() { return RegulaKwoty{}; }

// Why the text a set file gives for an amount field of rule `r` is no amount of that field
// ("" when it is, or when it is empty): not the file's number form ("12,50", "1 000.00"), more
// decimals than the field holds ("12.345" in a field of 2: never rounded unseen), more whole
// digits than any amount field holds, above the bound of a field the user types into.
std::string UszkodzonaKwotaZPliku(std::string_view tekst, const RegulaKwoty& r);

}  // namespace qv
