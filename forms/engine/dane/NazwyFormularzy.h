#pragma once
// The names of a form code, as the form's module row gives them; a code no row has is given
// back unchanged.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The display form ("PIT37" -> "Pit-37", "PITO" -> "Pit/O"), which the forms tree's captions
// take (PodpisWDrzewie); the program's words name a form by NazwaFormularza.
std::string DazozerNazweNaPrzyjazna(std::string_view kod);
// The form as the user knows it in messages ("PITB" -> "PIT/B").
std::string NazwaFormularza(std::string_view kod);
// One form of a set as messages name it: "PIT/B nr 1 (do PIT-36)", "ORD-ZU (do PIT-37)".
std::string NazwaFormularza(std::string_view kod, const std::optional<int>& nr, const std::optional<std::string>& doF);
// The caption of the form in the forms tree.
std::string PodpisWDrzewie(std::string_view kod);

}  // namespace qv
