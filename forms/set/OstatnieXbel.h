#pragma once
// The user's recently-used list of the desktop (the XDG recently-used.xbel under
// $XDG_DATA_HOME, else ~/.local/share): saved and opened set files are recorded there, under
// this program's name, and the open menu lists them. The list is shared with every other
// program of the desktop, so an entry is added or refreshed inside the existing document,
// nothing else in it is touched, and the file is replaced atomically; a list that cannot be
// read as such is left alone.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RokPodatkowy.h"

namespace qv {

inline constexpr const char* kAplikacjaOstatnich = QV_NAZWA_PROGRAMU;

// Where the list lies.
std::filesystem::path PlikOstatnichXbel();
// Records the file (made absolute) as used now; false with the reason when the list could not
// be written.
bool DodajDoOstatnichXbel(const std::string& plik, std::string* blad = nullptr);
// The files this program recorded, in the list's order.
std::vector<std::string> OstatnieXbel();
// Of those that still exist, the one opened or saved last; none without any.
std::optional<std::string> OstatnioUzytyXbel();

}  // namespace qv
