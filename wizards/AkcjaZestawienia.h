#pragma once
// The action of a proposal row: a short list of assignments to members of the return set
// (member, the person's index for per-person members, a constant). Kept in this parsed form
// instead of compiled text; tekst() gives the text of the action as the tree's rules compose
// it ("{|oZ| oZ:lPit28[1] := .F.}"), which is what the tests and the trace compare.

#include <optional>
#include <string>
#include <vector>

namespace qv {

class FormularzZestawienie;

struct Przypisanie {
  enum class Rodzaj { Logiczna, Liczba };
  std::string pole;             // "lPit28", "nPitDKogo", ...
  std::optional<int> osoba;     // 1 or 2 for per-person members, none for the set's own
  Rodzaj rodzaj = Rodzaj::Logiczna;
  int wartosc = 0;              // .T. 1, .F. 0, or the whole number
  friend bool operator==(const Przypisanie&, const Przypisanie&) = default;
};

class AkcjaZestawienia {
 public:
  AkcjaZestawienia() = default;
  explicit AkcjaZestawienia(std::vector<Przypisanie> p) : przypisania_(std::move(p)) {}

  static AkcjaZestawienia Flaga(std::string pole, std::optional<int> osoba, bool wartosc);
  static AkcjaZestawienia Liczba(std::string pole, std::optional<int> osoba, int wartosc);
  // One more assignment after the ones already held.
  AkcjaZestawienia& oraz(const AkcjaZestawienia& inna);

  // Applies every assignment in order. A member the set does not have, or a value outside a
  // member's range, is a fault of the rules and raises a run-time error before anything is
  // changed.
  void operator()(FormularzZestawienie& z) const;
  std::string tekst() const;
  const std::vector<Przypisanie>& przypisania() const { return przypisania_; }
  friend bool operator==(const AkcjaZestawienia&, const AkcjaZestawienia&) = default;

 private:
  std::vector<Przypisanie> przypisania_;
};

// The per-person flags and counters of the composition that the proposal rows set.
std::vector<std::string> PolaSkladuOsob();
bool JestFlagaSkladu(const std::string& pole);

}  // namespace qv
