#include <dlfcn.h>

#include "platform/draw/DrukarkaSystemu.h"

#ifndef QV_MODUL_DRUKARKI
#error "QV_MODUL_DRUKARKI: the path of the system printer's module, set by the build"
#endif

namespace qv {

namespace {

using Wejscie = DrukarkaSystemu* (*)();

struct Modul {
  Wejscie wejscie = nullptr;
  std::string powod;
};

Modul Otworz() {
  Modul m;
  // Never closed: its printers may live as long as the process.
  void* uchwyt = ::dlopen(QV_MODUL_DRUKARKI, RTLD_NOW | RTLD_LOCAL);
  if (uchwyt == nullptr) {
    const char* e = ::dlerror();
    m.powod = "nie można załadować modułu drukarki " QV_MODUL_DRUKARKI + std::string(e ? ": " + std::string(e) : "");
    return m;
  }
  m.wejscie = reinterpret_cast<Wejscie>(::dlsym(uchwyt, "qv_nowa_drukarka_systemu"));
  if (m.wejscie == nullptr) m.powod = "plik " QV_MODUL_DRUKARKI " nie jest modułem drukarki programu";
  return m;
}

}  // namespace

std::unique_ptr<DrukarkaSystemu> NowaDrukarkaSystemu(std::string* powod) {
  // The build's module path: found the same whatever folder the program or a test runs from.
  static const Modul m = Otworz();
  if (m.wejscie == nullptr) {
    if (powod) *powod = m.powod;
    return nullptr;
  }
  return std::unique_ptr<DrukarkaSystemu>(m.wejscie());
}

}  // namespace qv
