// Preloaded (LD_PRELOAD) into a whole program a benchmark runs as a process of its own: counts
// every malloc, calloc, realloc and aligned allocation of the process (operator new and Qt
// allocate through them) and writes the count, when the process ends by exit or by returning
// from main, to the file QV_BENCH_ALOKACJE names. A process that ends otherwise writes nothing,
// which the benchmark reports as no count.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {
std::atomic<long long> alokacje{0};
void Policz() { alokacje.fetch_add(1, std::memory_order_relaxed); }

__attribute__((destructor)) void Zapisz() {
  const char* plik = std::getenv("QV_BENCH_ALOKACJE");
  if (!plik) return;
  const int fd = ::open(plik, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  char t[32];
  const int n = std::snprintf(t, sizeof t, "%lld\n", alokacje.load());
  if (n > 0) (void)!::write(fd, t, static_cast<std::size_t>(n));
  ::close(fd);
}
}  // namespace

extern "C" {
void* malloc(std::size_t n) {
  Policz();
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t r) {
  Policz();
  return __libc_calloc(n, r);
}
void* realloc(void* p, std::size_t n) {
  Policz();
  return __libc_realloc(p, n);
}
void* memalign(std::size_t w, std::size_t n) {
  Policz();
  return __libc_memalign(w, n);
}
void* aligned_alloc(std::size_t w, std::size_t n) {
  Policz();
  return __libc_memalign(w, n);
}
int posix_memalign(void** p, std::size_t w, std::size_t n) {
  Policz();
  void* q = __libc_memalign(w, n);
  if (!q) return 12;  // ENOMEM
  *p = q;
  return 0;
}
}
