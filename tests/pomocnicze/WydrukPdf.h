#pragma once
// The open form printed into a PDF file in the page tests, as the print job prints it.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "forms/engine/strona/FormularzWydruk.h"
#include "platform/draw/DrukarkaQt.h"
#include "tests/pomocnicze/StronyPdf.h"

namespace qv::test {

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
