#include "platform/core/BibliotekaDzielona.h"

#include <dlfcn.h>

namespace qv {

BibliotekaDzielona::BibliotekaDzielona(const char* soname) : soname_(soname) {
  // The soname the program was built against: the same interface, whatever its minor version.
  uchwyt_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (uchwyt_ == nullptr) {
    const char* e = ::dlerror();
    powod_ = "nie można załadować biblioteki " + soname_ + (e ? ": " + std::string(e) : std::string());
  }
}

void* BibliotekaDzielona::adres(const char* nazwa) {
  if (!powod_.empty()) return nullptr;
  void* a = ::dlsym(uchwyt_, nazwa);
  if (a == nullptr) powod_ = "w bibliotece " + soname_ + " brak funkcji " + nazwa;
  return a;
}

void BibliotekaDzielona::niepowodzenie(std::string powod) {
  if (powod_.empty()) powod_ = std::move(powod);
}

}  // namespace qv
