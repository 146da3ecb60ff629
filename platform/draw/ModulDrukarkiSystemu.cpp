#include "platform/core/BibliotekaDzielona.h"
#include "platform/draw/DrukarkaSystemu.h"

#ifndef QV_MODUL_DRUKARKI
#error "QV_MODUL_DRUKARKI: the file name of the system printer's module, set by the build"
#endif

#include "platform/core/MiejsceProgramu.h"

namespace qv {

namespace {

struct ModulDrukarki {
  DrukarkaSystemu* (*nowa)() = nullptr;
};

void Wypelnij(BibliotekaDzielona& b, ModulDrukarki& m) { b.funkcja("qv_nowa_drukarka_systemu", m.nowa); }

}  // namespace

std::unique_ptr<DrukarkaSystemu> NowaDrukarkaSystemu(std::string* powod) {
  // The module beside the program's libraries, in the build and in an install alike: found the
  // same whatever folder the program or a test runs from. Never closed: its printers may live
  // as long as the process.
  static const std::string plik = ModulProgramu(QV_MODUL_DRUKARKI).string();
  const ModulDrukarki* m = OtworzRaz<ModulDrukarki, Wypelnij>(plik.c_str(), powod);
  if (m == nullptr) return nullptr;
  return std::unique_ptr<DrukarkaSystemu>(m->nowa());
}

}  // namespace qv
