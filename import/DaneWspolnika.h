#pragma once
// The partner's identity and address from the partner table into one person's personal data of
// the set; the other items of the person keep their values.

#include <optional>
#include <string>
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

// What the user is told once of the partner's record whose NIP fails its check digit (the
// partner named); none when the number is good or empty. A return says nothing of a number
// the user did not type into it.
std::optional<std::string> UwagaONIPWspolnika(TabelaDBF& wspolnik, int rekord);

}  // namespace qv::import
