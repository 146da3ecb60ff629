#pragma once
// The partners of a company folder's tax year as the import wizard offers them: the records of
// WSPOLNIK with a share or a stock-taking share in some month (the listed partners), each with
// the item text of the drop-down. Two partners of the same name get item texts that tell them
// apart (their PESEL or NIP, else their place in the table), so the choice names one record.
// Headless.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct WspolnikZQ {
  int rekord = 0;      // the record number in WSPOLNIK, from 1
  std::string pozycja;  // the drop-down's item text
};

inline constexpr const char* kBladOtwarciaWspolnikow = "Błąd otwierania pliku z danymi wspólników.";

// The listed partners in table order; none when the table cannot be opened.
std::optional<std::vector<WspolnikZQ>> WspolnicyZQ(const std::filesystem::path& katalogFirmy);

}  // namespace qv
