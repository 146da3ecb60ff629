#pragma once
// The display form of a form code ("PIT37" -> "Pit-37", "PITO" -> "Pit/O"); any other code
// is given back unchanged. The return set's class-level name translation is this function.

#include <string>
#include <string_view>

namespace qv {

std::string DazozerNazweNaPrzyjazna(std::string_view kod);

}  // namespace qv
