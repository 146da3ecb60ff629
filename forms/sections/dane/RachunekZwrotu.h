#pragma once
// The personal account for a refund, as every return that has one checks it while the user
// types it and writes it into its e-declaration. One rule for all of them:
//  - blanks and hyphens go, letters are upper-cased;
//  - the bank's country decides: none or "Polska" is a domestic bank, any other the
//    dictionary's country code (a country the dictionary does not know has none);
//  - a domestic account is 26 digits and is written with "PL" in front (typed with "PL"
//    already, it stays so);
//  - a foreign account keeps the country code it starts with, never "PL" put before it, and is
//    paid only with the bank's BIC;
//  - the number must pass the IBAN check (mod 97) of the library; one that does not is never
//    written: the e-declaration leaves the account out with a remark, the calculation tells the
//    user when the user has just typed it;
//  - the currency is the dictionary's code, upper-cased; one the dictionary does not know is
//    left out with a remark, the account still written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class FormularzDane;

// Where a return keeps its account: the boxes of whose account it is (sub-fields 1 and 2; 0
// for a return that has none), the bank's country, the currency and the account itself
// (sub-field 1 the number, 2 the bank's BIC). The e-declaration's elements are named after
// them: P_<kraj>A, P_<rachunek>_2, P_<waluta>, P_<rachunek>_1.
struct PozycjeRachunkuZwrotu {
  int osoby = 0;
  int kraj = 0;
  int waluta = 0;
  int rachunek = 0;
};

struct RachunekZwrotu {
  std::optional<std::string> numer;  // the number as the e-declaration writes it; none when it fails
  std::string blad;                  // why it fails ("" when it does not)
};

// The country code of the bank's country text: "PL" for none or "Polska" (any case), else the
// dictionary's code, "??" for a country it does not know.
std::string KodKrajuBanku(std::string_view kraj);

// The typed number of the account (`zagraniczny`: the bank lies abroad).
RachunekZwrotu SprawdzRachunekZwrotu(std::string_view numer, bool zagraniczny);

// What a return's e-declaration writes of its account. Without `numer` nothing of it is
// written (no number typed, or the account fails: then `uwagi` says why).
struct RachunekDoDeklaracji {
  std::optional<std::string> numer;
  std::string kodKraju;  // a foreign bank's country code; "" for a domestic bank
  std::string bic;       // a foreign bank's BIC
  std::string waluta;    // the currency's code; "" for none
  std::vector<std::string> uwagi;
};
RachunekDoDeklaracji RachunekZwrotuDoDeklaracji(const FormularzDane& oFD, const PozycjeRachunkuZwrotu& p);

// The calculation's check after the user changed the account's number or the bank's country
// on screen: a notice when the number fails. Nothing for an empty number, for a form that is
// not the one on screen, or for a change that is not the user's own edit of one of the two
// fields (a wizard, the import, a whole recomputation).
void FORMULARZDANESPRAWDZRACHUNEK(const FormularzDane& oFD, const PozycjeRachunkuZwrotu& p);

}  // namespace qv
