#pragma once
// A return set written to a set file and read back into a new set, as saving and reopening it
// in the program does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"

namespace qv::test {

// The set read back from `plik`, made the active set; nullptr, with the reason as a test
// failure, when writing, reading or taking in the content fails.
inline std::unique_ptr<FormularzZestawienie> ZapiszIOtworzPonownie(const FormularzZestawienie& z,
                                                                   const std::filesystem::path& plik) {
  if (!vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z.Eksportuj())) {
    ADD_FAILURE() << "the set was not written to " << plik;
    return nullptr;
  }
  auto odczyt = vivevodo::PlikZestawu::czytaj(plik);
  if (!odczyt) {
    ADD_FAILURE() << "the set file was not read back: " << plik;
    return nullptr;
  }
  auto w = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(w.get());
  if (!w->Importuj(Wartosc::tablica(*odczyt->zawartosc), plik.string())) {
    ADD_FAILURE() << "the set file's content was not taken in: " << w->cInfoImportowania;
    return nullptr;
  }
  return w;
}

}  // namespace qv::test
