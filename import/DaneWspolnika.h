#pragma once
// The partner's identity and address from the partner table into one person's personal data of
// the set; the other items of the person keep their values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/TabelaDBF.h"

namespace qv {
class FormularzZestawienie;
}

namespace qv::import {

// The text fields of the partner's record that become the person's data in the set.
const std::vector<std::string>& PolaDanychWspolnika();

// `osoba` 1 the taxpayer, 2 the spouse; `rekord` a record of `wspolnik` (checked by the caller).
// The office's text becomes the dictionary's name of the office it names; a text that names no
// one office is kept, and the result is the remark that says so.
std::optional<std::string> WpiszDaneWspolnika(FormularzZestawienie& zestaw, int osoba, TabelaDBF& wspolnik, int rekord);

// What the user is told once of a partner's NIP or PESEL (`rodzaj` "NIP" or "PESEL") that is not
// a number of its kind (digits and check digit), naming the partner and where the number came
// from; none when it is good or empty. A return says nothing of a number the user did not type
// into it.
std::optional<std::string> UwagaONumerzeWspolnika(std::string_view rodzaj, const std::string& numer,
                                                  const std::string& wspolnik, std::string_view skad);
// The same for the NIP and the PESEL of the partner's record.
std::vector<std::string> UwagiONumerachWspolnika(TabelaDBF& wspolnik, int rekord);

}  // namespace qv::import
