#pragma once
// The personal account for a refund, as a return's e-declaration writes it and as its
// calculation checks it when the user types it. One rule for every return that has one:
//  - blanks and hyphens go, letters are upper-cased;
//  - a domestic account (no foreign bank country) is 26 digits and is written with "PL" in
//    front (typed with "PL" already, it stays so);
//  - a foreign account keeps the country code it starts with, never "PL" put before it;
//  - the number must pass the IBAN check (mod 97) of the library; one that does not is never
//    written: the e-declaration leaves it out with a remark, the calculation tells the user.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class FormularzDane;

struct RachunekZwrotu {
  std::optional<std::string> numer;  // the number as the e-declaration writes it; none when it fails
  std::string blad;                  // why it fails ("" when it does not)
};

// Whether the bank's country text names a foreign country (anything but empty or "Polska").
bool KrajZagraniczny(std::string_view kraj);

// The typed number of the account (`zagraniczny`: the bank lies abroad).
RachunekZwrotu SprawdzRachunekZwrotu(std::string_view numer, bool zagraniczny);

// The calculation's check after the user changed the account in (pozycja, sub) of a return
// whose bank country is in position `pozycjaKraju`: a notice when the number fails (nothing
// for an empty number).
void FORMULARZDANESPRAWDZRACHUNEK(const FormularzDane& oFD, int pozycja, int sub, int pozycjaKraju);

}  // namespace qv
