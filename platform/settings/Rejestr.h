#pragma once
// The registry stand-in: an INI store under the user's configuration folder
// (rejestr.ini) in which a key path of the registry is a section named after its root and
// path ("[HKEY_CURRENT_USER\SOFTWARE\Classes\.pit]") and a value is a key line; the key's
// default (unnamed) value is the key "@". Key paths and names are found without regard to
// case, as in the registry; a trailing backslash of a key path does not matter.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 2147483648u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 2147483649u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 2147483650u;

// The store's file: KatalogKonfiguracjiProgramu()/rejestr.ini unless a test points it elsewhere.
std::filesystem::path PlikRejestru();
void UstawPlikRejestru(std::filesystem::path plik);  // empty: back to the default

// The section name of a root and key path.
std::string SekcjaRejestru(std::uint32_t korzen, std::string_view klucz);

// The value as text; empty when it (or the store) is missing.
std::string QUERYREGISTRY(std::uint32_t korzen, std::string_view klucz, std::string_view nazwa);
// Writes the value, creating the key; raises a run-time error (BladWykonania) when the store
// cannot be written, and then leaves the store as it was.
void SETREGISTRY(std::uint32_t korzen, std::string_view klucz, std::string_view nazwa, std::string_view tekst);

}  // namespace qv
