#include "app/StanProgramu.h"

#include "app/OstatniePliki.h"

namespace qv {

StanProgramu::StanProgramu()
    : Opcje(std::make_unique<OpcjeQV>()),
      Serializator(std::make_shared<SerializatorNiedostepny>()),
      ostatniePliki(std::make_shared<OstatniePlikiNiedostepne>()) {}

bool StanProgramu::zestawOtwarty() const { return oAktywneZestawienie && oAktywneZestawienie->Zainicjalizowany(); }

namespace {
std::unique_ptr<StanProgramu>& instancja() {
  static std::unique_ptr<StanProgramu> s;
  return s;
}
}  // namespace

StanProgramu& Stan() {
  if (!instancja()) instancja() = std::make_unique<StanProgramu>();
  return *instancja();
}

void ResetujStan() { instancja() = std::make_unique<StanProgramu>(); }

}  // namespace qv
