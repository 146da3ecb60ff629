#pragma once
// The signer's PKCS#12 file as the program reads it: only a regular file, never larger than a
// key file can be, opened without waiting (a named pipe given as its path is refused at once,
// not waited on until somebody writes into it), read whole before anything parses it. The check
// before a password is asked for and the opening of the key read it the same way.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// A key file with its certificate chain takes a few kilobytes; a file of more is none.
inline constexpr std::size_t kMaksRozmiarPlikuKlucza = 1u << 20;

// The file's bytes, or nullopt with the reason for the user in `blad`, naming the file.
std::optional<std::string> CzytajPlikKlucza(const std::filesystem::path& plik, std::string* blad);

}  // namespace qv
