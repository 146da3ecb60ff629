// libFuzzer target: the set-file reader must refuse or read any bytes, never crash, and what
// it reads must write back to bytes that read to the same value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lib/setfile/PlikZestawu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
  auto w = vivevodo::PlikZestawu::dekoduj(bajty);
  if (w) {
    auto ponownie = vivevodo::PlikZestawu::dekoduj(vivevodo::PlikZestawu::koduj(*w));
    if (!ponownie || !(*ponownie == *w)) std::abort();
  }
  vivevodo::PlikZestawu::dekodujStrukture(bajty);
  return 0;
}
