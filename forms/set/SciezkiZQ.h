#pragma once
// The paths of the automatic files of a set linked to the accounting product:
// <company data folder>/<year>/Yearender/<identifier>.pit and <identifier> <code>.pit.
//
// Every part of these paths comes from outside this program (the accounting product's command
// line, or a set file): the identifier and the code may hold only safe characters, the year
// only its four digits, the data folder must be an absolute path without "..", and the files
// must resolve (symbolic links followed) inside the data folder. Anything else is refused
// with the reason, and nothing is written.

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// A folder path in one form: lexically normal, without a trailing separator.
std::filesystem::path NormalizujKatalog(const std::filesystem::path& p);

struct PlikiZQ {
  std::filesystem::path katalogDanych;  // normalised
  std::filesystem::path katalog;        // the automatic folder
  std::filesystem::path glowny;         // <identifier>.pit
  std::filesystem::path kodowy;         // <identifier> <code>.pit; the main file for an empty code

  // The paths, or none with the reason in `powod`.
  static std::optional<PlikiZQ> Ustal(const std::string& katalogDanych, const std::string& rok, const std::string& uid,
                                      const std::string& kod, std::string* powod = nullptr);
  // Creates the automatic folder when missing (`utworz`; else a missing folder is refused),
  // then checks that it lies inside the data folder once links are resolved.
  static bool PrzygotujKatalog(const PlikiZQ& p, std::string* powod = nullptr, bool utworz = true);
};

// Letters, digits, '-', '_', '{', '}' and inner dots; at most 100 characters.
bool BezpiecznaNazwaPlikuZQ(const std::string& nazwa);

}  // namespace qv
