#pragma once
// Whole-file reading and writing. A file is replaced only through a temporary file in the same
// folder that is written, flushed to disk and renamed over it, so a failed save never destroys
// the previous file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// True when the whole content reached the disk under that name; on failure the previous file
// (if any) is untouched, no temporary file is left behind, and `blad` says why.
bool ZapiszPlikAtomowo(const std::filesystem::path& plik, std::string_view zawartosc, std::string* blad = nullptr);

// The whole content, or nullopt when the file cannot be read or is larger than `maksBajtow`
// (checked before anything is read).
std::optional<std::string> CzytajPlik(const std::filesystem::path& plik, std::size_t maksBajtow,
                                      std::string* blad = nullptr);

}  // namespace qv
