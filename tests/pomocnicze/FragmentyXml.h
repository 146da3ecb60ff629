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

}  // namespace qv::test
