#pragma once
// The page count of a PDF file as pdfinfo (poppler-utils) reads it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qv::test {

// The page count pdfinfo (poppler-utils) reads from the file; 0 when there is no readable PDF.
inline int StronyPdf(const std::string& plik) {
  FILE* p = ::popen(("pdfinfo '" + plik + "' 2>/dev/null").c_str(), "r");
  if (!p) return 0;
  char linia[512];
  int strony = 0;
  while (std::fgets(linia, sizeof linia, p))
    if (std::string(linia).rfind("Pages:", 0) == 0) strony = std::atoi(linia + 6);
  ::pclose(p);
  return strony;
}

}  // namespace qv::test
