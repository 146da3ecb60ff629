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
// no grouping of its digits.
struct RegulaKwoty {
  int miejsc = 2;
  std::optional<Liczba> zakres;
  bool edytowalne = true;
  bool zOdstepami = false;
  bool wKratkach = false;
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

enum class OdrzucenieKwoty { Brak, PonadZakres, ZaDuzoCyfr };

// Whether `wartosc` may stand in an amount field of `miejsc` decimals and that bound, and why
// not in the words the field tells the user (`powod`).
OdrzucenieKwoty SprawdzKwote(const Liczba& wartosc, int miejsc, const std::optional<Liczba>& zakres,
                             std::string* powod = nullptr);

// Why the text a set file gives for an amount field of rule `r` is no amount of that field
// ("" when it is, or when it is empty): not the file's number form ("12,50", "1 000.00"), more
// decimals than the field holds ("12.345" in a field of 2: never rounded unseen), more whole
// digits than any amount field holds, above the bound of a field the user types into.
std::string UszkodzonaKwotaZPliku(std::string_view tekst, const RegulaKwoty& r);

}  // namespace qv
