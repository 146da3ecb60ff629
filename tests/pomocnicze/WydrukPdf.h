#pragma once
// Printing to a PDF file in the page tests: the page count of a PDF as pdfinfo reads it, and
// the open form printed as the print job prints it.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "forms/engine/strona/FormularzWydruk.h"
#include "platform/draw/DrukarkaQt.h"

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

// The open form printed into a PDF in a folder of its own (removed afterwards): the number of
// pages written, or -1 when the job reported a failure.
inline int WydrukujDoPdf(const std::string& nazwa) {
  namespace fs = std::filesystem;
  const fs::path katalog = fs::temp_directory_path() / ("qv_" + nazwa + "_pdf_" + std::to_string(::getpid()));
  fs::create_directories(katalog);
  const fs::path pdf = katalog / (nazwa + ".pdf");
  bool wydrukowany;
  {
    auto drukarka = DrukarkaQt::DoPdf(pdf.string(), 150);
    FormularzWydruk job(*drukarka);
    wydrukowany = job.Drukuj(true);
  }
  const int strony = wydrukowany ? StronyPdf(pdf.string()) : -1;
  std::error_code ec;
  fs::remove_all(katalog, ec);
  return strony;
}

}  // namespace qv::test
