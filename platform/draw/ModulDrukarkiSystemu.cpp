#include "platform/core/BibliotekaDzielona.h"
#include "platform/draw/DrukarkaSystemu.h"

#ifndef QV_MODUL_DRUKARKI
#error "QV_MODUL_DRUKARKI: the path of the system printer's module, set by the build"
#endif

namespace qv {

namespace {

struct ModulDrukarki {
  DrukarkaSystemu* (*nowa)() = nullptr;
};

void Wypelnij(BibliotekaDzielona& b, ModulDrukarki& m) { b.funkcja("qv_nowa_drukarka_systemu", m.nowa); }

}  // namespace

std::unique_ptr<DrukarkaSystemu> NowaDrukarkaSystemu(std::string* powod) {
  // The build's path of the module: found the same whatever folder the program or a test runs
  // from. Never closed: its printers may live as long as the process.
  const ModulDrukarki* m = OtworzRaz<ModulDrukarki, Wypelnij>(QV_MODUL_DRUKARKI, powod);
  if (m == nullptr) return nullptr;
  return std::unique_ptr<DrukarkaSystemu>(m->nowa());
}

}  // namespace qv
