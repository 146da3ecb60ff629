// The global operator new counted (bench/wspolne/Alokacje.h); every form of it that allocates
// goes through the counting ones, and every delete frees with free(), as they allocate.
#include "bench/wspolne/Alokacje.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by other static initialisers before main are counted
// too. Relaxed order is enough: only the total matters, and no other data is published through it.
std::atomic<long long> alokacje{0};

// Counts a request once, however many retries it takes. Size 0 becomes 1 because malloc(0) may
// return null, which would read as failure here. The loop ends only with memory or an exception,
// so an installed handler must free some memory, throw or end the process.
void* Przydziel(std::size_t rozmiar) {
  alokacje.fetch_add(1, std::memory_order_relaxed);
  if (rozmiar == 0) rozmiar = 1;
  for (;;) {
    if (void* p = std::malloc(rozmiar)) return p;
    std::new_handler h = std::get_new_handler();
    if (!h) throw std::bad_alloc();
    h();
  }
}

void* PrzydzielWyrownane(std::size_t rozmiar, std::align_val_t wyrownanie) {
  alokacje.fetch_add(1, std::memory_order_relaxed);
  const auto w = static_cast<std::size_t>(wyrownanie);
  // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 128, and 0 bytes
  // become one full unit.
  const std::size_t r = (rozmiar + w - 1) / w * w;
  if (void* p = std::aligned_alloc(w, r == 0 ? w : r)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace qv::bench {
// A forked child counts on in its own copy, so its total has to be handed back to the parent
// explicitly.
long long LiczbaAlokacji() { return alokacje.load(std::memory_order_relaxed); }
}  // namespace qv::bench

void* operator new(std::size_t n) { return Przydziel(n); }
void* operator new[](std::size_t n) { return Przydziel(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Przydziel(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Przydziel(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t w) { return PrzydzielWyrownane(n, w); }
void* operator new[](std::size_t n, std::align_val_t w) { return PrzydzielWyrownane(n, w); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
