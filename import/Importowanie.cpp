/*
 * Holds one company folder together with the settings read from it, and passes both to the import
 * functions. The order is przygotujDlaKatalogu, wczytajDaneFirmy, then any number of imports;
 * without loaded settings an import returns a reason and does not start.
 */
#include "import/Importowanie.h"

#include "platform/core/Diagnostyka.h"
#include "platform/tables/ObszaryRobocze.h"

namespace qv::import {

void Importowanie::przygotujDlaKatalogu(const std::string& katalog) {
  katalog_ = katalog;
  // Drops the previous company's settings, so they can't be paired with the new folder.
  firma_.reset();
}

bool Importowanie::wczytajDaneFirmy() {
  ZAMKNIJWSZYSTKIE();
  blad_.clear();
  auto firma = CzytajFirmeZQ(katalog_, &blad_);
  if (!firma) {
    DIAGNOSTYKA().trace("Importowanie:wczytajDaneFirmy", katalog_ + ": " + blad_);
    return false;
  }
  // Must come before the move below, which leaves *firma with moved-from contents.
  UstawFirmeBiezaca(katalog_, *firma);
  firma_ = std::move(firma);
  return true;
}

std::optional<std::string> Importowanie::importujRyczaltWg(FormularzZestawienie& zestaw, ImportRyczaltu a,
                                                           int* nrZalacznika, std::vector<std::string>* uwagi) const {
  if (!firma_) return "Problem przy otwieraniu danych firmy." + (blad_.empty() ? std::string() : " " + blad_);
  // Replaces whatever folder the caller set; a is a copy, so the caller's own struct is untouched.
  a.katalog = katalog_;
  return qv::import::importujRyczaltWg(zestaw, *firma_, a, nrZalacznika, uwagi);
}

std::optional<std::string> Importowanie::importujKPIRWg(FormularzZestawienie& zestaw, ImportKPIR a,
                                                        WynikImportuKPIR* wynik) const {
  if (!firma_) return "Problem przy otwieraniu danych firmy." + (blad_.empty() ? std::string() : " " + blad_);
  a.katalog = katalog_;
  return qv::import::importujKPIRWg(zestaw, *firma_, a, wynik);
}

}  // namespace qv::import
