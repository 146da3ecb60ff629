// libFuzzer target: the desktop's recently-used list as the program reads and extends it, from
// any bytes. Whatever the bytes, the list is left alone with a reason, or it is extended so
// that the program finds its own entry in what it wrote; nothing reads outside the file.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/set/OstatnieXbel.h"

namespace {

namespace fs = std::filesystem;

// The set the program records; the corpus's lists name it too.
constexpr const char* kZestaw = "/tmp/qv_fuzz_xbel/zestaw.pit";

fs::path dane;

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char wzor[] = "/tmp/qv_fuzz_xbel_dane_XXXXXX";
  if (!::mkdtemp(wzor)) std::abort();
  dane = wzor;
  ::setenv("XDG_DATA_HOME", wzor, 1);
  // The run's folder goes when the run ends.
  std::atexit([] {
    std::error_code e;
    fs::remove_all(dane, e);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const fs::path lista = qv::PlikOstatnichXbel();
  const std::string przed(reinterpret_cast<const char*>(dane), rozmiar);
  {
    std::ofstream f(lista, std::ios::binary | std::ios::trunc);
    f.write(przed.data(), static_cast<std::streamsize>(przed.size()));
  }
  (void)qv::OstatnieXbel();
  std::string blad;
  if (qv::DodajDoOstatnichXbel(kZestaw, &blad)) {
    // What the program wrote it reads back, its own entry among the files.
    const std::vector<std::string> pliki = qv::OstatnieXbel();
    if (std::find(pliki.begin(), pliki.end(), kZestaw) == pliki.end()) std::abort();
  } else if (blad.empty() || Czytaj(lista) != przed) {
    // A list it cannot take is said so and left as it was.
    std::abort();
  }
  return 0;
}
