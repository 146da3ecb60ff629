#include "platform/core/MiejsceProgramu.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/core/RokPodatkowy.h"

// The install's data folder relative to its libraries' folder, set by the build from the
// install layout (a relative path: an install may be moved or staged as a whole).
#ifndef QV_ZASOBY_Z_BIBLIOTEK
#define QV_ZASOBY_Z_BIBLIOTEK "../../share/" QV_KATALOG_PROGRAMU
#endif

namespace qv {

namespace fs = std::filesystem;

fs::path KatalogBibliotekProgramu() {
  // Asked once: the loader's answer does not change, and the working directory (against which
  // a relative library path would be read) may change later.
  static const fs::path katalog = [] {
    Dl_info i{};
    if (::dladdr(reinterpret_cast<const void*>(&KatalogBibliotekProgramu), &i) == 0 || i.dli_fname == nullptr)
      return fs::path();
    std::error_code ec;
    fs::path plik = fs::weakly_canonical(fs::absolute(i.dli_fname, ec), ec);
    return ec ? fs::path() : plik.parent_path();
  }();
  return katalog;
}

fs::path KatalogZasobowDla(const fs::path& biblioteki) {
  std::error_code ec;
  const fs::path instalacja = (biblioteki / QV_ZASOBY_Z_BIBLIOTEK).lexically_normal();
  if (fs::is_directory(instalacja, ec)) return instalacja;
  return (biblioteki / ".." / "dane").lexically_normal();
}

fs::path KatalogZasobowProgramu() { return KatalogZasobowDla(KatalogBibliotekProgramu()); }

fs::path ModulProgramu(std::string_view plik) { return KatalogBibliotekProgramu() / plik; }

}  // namespace qv
