#pragma once
// What the e-declaration tests look for in a document: a fragment written without the blanks
// between elements, found or counted.

#include <cstddef>
#include <regex>
#include <string>

#include "tests/pomocnicze/WzorceEDeklaracji.h"

namespace qv::test {

// The document without the blanks between its elements, as the tests' fragments are written.
inline std::string Zwiezle(const std::string& t) { return std::regex_replace(t, std::regex(">\\s+<"), "><"); }

inline bool Ma(const std::string& t, const std::string& fragment) {
  return Zwiezle(t).find(fragment) != std::string::npos;
}

// How many times the fragment stands in the text as it is.
inline std::size_t Ile(const std::string& t, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t i = t.find(fragment); i != std::string::npos; i = t.find(fragment, i + 1)) ++n;
  return n;
}

// The text of the first element `nazwa` (with or without a namespace prefix) of the document,
// "" when there is none; with `sekcja`, only within the first element of that name, else only
// before the attachments ("Zalaczniki"), so that a return's own position is not taken for its
// attachment's.
inline std::string Element(const std::string& t, const std::string& nazwa, const std::string& sekcja = "") {
  std::string obszar = t;
  std::smatch m;
  if (!sekcja.empty()) {
    if (!std::regex_search(t, m, std::regex("<(\\w+:)?" + sekcja + "[ >]([\\s\\S]*?)</(\\w+:)?" + sekcja + ">")))
      return "";
    obszar = m[2].str();
  } else if (const std::size_t zalaczniki = t.find("<Zalaczniki>"); zalaczniki != std::string::npos) {
    obszar = t.substr(0, zalaczniki);
  }
  if (!std::regex_search(obszar, m, std::regex("<(\\w+:)?" + nazwa + ">([^<]*)<"))) return "";
  return m[2].str();
}

}  // namespace qv::test
