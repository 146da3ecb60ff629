#include "edecl/wysylka/ModulPodpisu.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/core/MiejsceProgramu.h"
#include "platform/core/StanPubliczny.h"

#ifndef QV_MODUL_PODPISU
#error "QV_MODUL_PODPISU: the file name of the signing module, set by the build"
#endif

namespace qv {

namespace fs = std::filesystem;

namespace {

// The module lies beside the program's libraries, in the build and in an install alike: found
// the same whatever folder the program, a test or a benchmark runs from.
struct PlikModulu {
  fs::path plik = ModulProgramu(QV_MODUL_PODPISU);
};
fs::path& Plik() { return StanPubliczny::Instancja().Czesc<PlikModulu>().plik; }

const std::string kNieMozna = "Nie można podpisać ani zweryfikować podpisu: ";

const FunkcjeModuluPodpisu* Otworz(const fs::path& plik, std::string& powod) {
  // RTLD_LOCAL: xmlsec1's and OpenSSL's symbols stay the module's. The module is never
  // closed: xmlsec1 is set up once per process and stays for its life.
  void* uchwyt = ::dlopen(plik.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (uchwyt == nullptr) {
    const char* e = ::dlerror();
    powod = kNieMozna + "nie daje się załadować modułu podpisu " + plik.string() + (e ? " (" + std::string(e) + ")." : ".");
    return nullptr;
  }
  using Wejscie = const FunkcjeModuluPodpisu* (*)();
  auto wejscie = reinterpret_cast<Wejscie>(::dlsym(uchwyt, kWejscieModuluPodpisu));
  const FunkcjeModuluPodpisu* f = wejscie ? wejscie() : nullptr;
  if (f == nullptr || f->wersja != kWersjaModuluPodpisu || !f->podpisz || !f->weryfikuj) {
    powod = kNieMozna + (f == nullptr ? "plik " + plik.string() + " nie jest modułem podpisu programu."
                                      : "moduł podpisu " + plik.string() + " pochodzi z innej wersji programu.");
    ::dlclose(uchwyt);
    return nullptr;
  }
  return f;
}

}  // namespace

fs::path PlikModuluPodpisu() { return Plik(); }
void UstawPlikModuluPodpisu(fs::path plik) { Plik() = std::move(plik); }

const FunkcjeModuluPodpisu* ModulPodpisu(std::string* powod) {
  // By file: a module opened once is not opened again, and one that failed is tried again
  // (it may have been installed since); the same file under another name is the loader's one
  // copy, so xmlsec1 is still set up once.
  static std::mutex zamek;
  static std::map<fs::path, const FunkcjeModuluPodpisu*> otwarte;
  const fs::path plik = Plik();
  std::lock_guard<std::mutex> z(zamek);
  if (auto it = otwarte.find(plik); it != otwarte.end()) return it->second;
  std::string p;
  const FunkcjeModuluPodpisu* f = Otworz(plik, p);
  if (f) otwarte.emplace(plik, f);
  else if (powod) *powod = p;
  return f;
}

}  // namespace qv
