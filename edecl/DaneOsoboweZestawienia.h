#pragma once
// What the form-bound e-declarations read of the return set besides ZestawienieFormularzy:
// the personal data of the taxpayer and the spouse. The return set implements it next to
// ZestawienieFormularzy; the e-declaration finds it on the form data's set.

#include <string>

namespace qv {

class DaneOsoboweZestawienia {
 public:
  virtual ~DaneOsoboweZestawienia() = default;
  // Item `pozycja` (1..30) of person `osoba` (1 taxpayer, 2 spouse) as the set keeps it:
  // 1 NIP, 3 surname, 4 first name, 8 birth date, 13 PESEL, 14 "0" NIP or "1" PESEL,
  // 15..23 address, 24 country; "" for an item that is not set.
  virtual std::string DanaOsobowa(int osoba, int pozycja) const = 0;
};

}  // namespace qv
