#pragma once
// What the tests of an e-declaration share when the program has no official schema for it:
// the document compared byte for byte with its golden file, and the document checked against
// the tests' own structure schema, kept beside copies of the official files it imports.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "edecl/EDeklaracja.h"

namespace qv::test {

inline std::string TekstPliku(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The golden file: made by the code once (QV_AKTUALIZUJ_WZORCE=1), checked by eye and against
// the rules of the document, then compared byte for byte.
inline void PorownajXmlZWzorcem(const std::string& tekst, const std::filesystem::path& wzorzec) {
  if (std::getenv("QV_AKTUALIZUJ_WZORCE")) std::ofstream(wzorzec, std::ios::binary) << tekst;
  ASSERT_TRUE(std::filesystem::exists(wzorzec)) << wzorzec;
  EXPECT_EQ(tekst, TekstPliku(wzorzec)) << wzorzec.filename();
}

// The document against the structure schema `schemat` of the tests, copied into `katalog`
// under `nazwa` (the name the schema check looks for) beside the official files `oficjalne` of
// the build's schema folder; the schema folder is the build's again afterwards.
inline WynikSchematu SprawdzStruktureTestowa(EDeklaracja& e, const std::filesystem::path& katalog,
                                             const std::filesystem::path& schemat, const std::string& nazwa,
                                             std::initializer_list<const char*> oficjalne) {
  namespace fs = std::filesystem;
  fs::create_directories(katalog);
  const fs::path budowy = EDeklaracja::KatalogSchematow();
  for (const char* f : oficjalne) fs::copy_file(budowy / f, katalog / f, fs::copy_options::overwrite_existing);
  fs::copy_file(schemat, katalog / nazwa, fs::copy_options::overwrite_existing);
  EDeklaracja::UstawKatalogSchematow(katalog);
  const WynikSchematu w = e.SprawdzSchemat();
  EDeklaracja::UstawKatalogSchematow(budowy);
  return w;
}

}  // namespace qv::test

namespace qv::test {

// A document's text without the blanks between its elements, as the tests write its fragments.
inline std::string ZwiezlyXml(const std::string& t) {
  std::string w;
  w.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '>') {
      std::size_t j = i + 1;
      while (j < t.size() && (t[j] == ' ' || t[j] == '\n' || t[j] == '\r' || t[j] == '\t')) ++j;
      if (j < t.size() && t[j] == '<') {
        w += '>';
        i = j - 1;
        continue;
      }
    }
    w += t[i];
  }
  return w;
}
inline bool MaFragmentXml(const std::string& t, const std::string& fragment) {
  return ZwiezlyXml(t).find(fragment) != std::string::npos;
}
inline std::size_t IleRazy(const std::string& t, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t i = t.find(fragment); i != std::string::npos; i = t.find(fragment, i + 1)) ++n;
  return n;
}

}  // namespace qv::test
