#pragma once
// Which main return takes an attachment, by the rule its row states (KodFormularza::zeznania
// and wyborZeznania): one rule, which the lock of a sent return, the set's notice of an
// attachment no return takes and the whole-set print follow.

#include <optional>
#include <string>

namespace qv {

class FormularzDane;
class ZestawienieFormularzy;

struct ZeznanieZalacznika {
  // The return's code; "" while the attachment names none of its returns yet (a PIT/ZG copy
  // without amounts), when any of them may take it.
  std::string kod;
  // Whose return it is: 1 the taxpayer, 2 the spouse; a return the couple files jointly
  // (PIT-36, PIT-37 in a joint set) is the taxpayer's.
  int osoba = 1;
};

// The return that takes `fd` in set `z` (none: the set's head names no return of a PIT/D, and
// no return is joint); none for a form filed on its own (a main return, DSF-1) and for a code
// no row has.
std::optional<ZeznanieZalacznika> ZeznanieDlaZalacznika(const FormularzDane& fd, const ZestawienieFormularzy* z);

}  // namespace qv
