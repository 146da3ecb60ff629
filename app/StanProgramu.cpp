/*
 * Keeps the one StanProgramu as a part of StanPubliczny, built on the first Stan() call and
 * replaced whole by ResetujStan().
 */
#include "app/StanProgramu.h"

#include "app/OstatniePliki.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

StanProgramu::StanProgramu()
    : Opcje(std::make_unique<OpcjeQV>()),
      Serializator(std::make_shared<SerializatorNiepodlaczony>()),
      ostatniePliki(std::make_shared<OstatniePlikiNiedostepne>()) {}

bool StanProgramu::zestawOtwarty() const { return oAktywneZestawienie && oAktywneZestawienie->Zainicjalizowany(); }

namespace {
// The program's part of the public state.
struct CzescStanuProgramu {
  std::unique_ptr<StanProgramu> s;
};
std::unique_ptr<StanProgramu>& instancja() { return StanPubliczny::Instancja().Czesc<CzescStanuProgramu>().s; }
}  // namespace

StanProgramu& Stan() {
  if (!instancja()) instancja() = std::make_unique<StanProgramu>();
  return *instancja();
}

void ResetujStan() {
  // The old object is destroyed here, so references taken from Stan() earlier dangle; MAIN resets
  // first, then takes its own.
  instancja() = std::make_unique<StanProgramu>();
  // This flag is not a StanProgramu field, so the new object alone would not restore it.
  STAN().UstawPOKAZUJ_INFORMACJE(true);
}

}  // namespace qv
