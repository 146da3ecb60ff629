#pragma once
// An outside shared library opened by its soname when the program first needs it, not linked
// in: a library linked in is loaded and bound at every start, the unattended print included,
// though most starts never use it. Each user keeps its own plain table of function pointers,
// filled once per process, so a call through the table costs what a call through the dynamic
// linker's own table costs:
//
//   void Wypelnij(BibliotekaDzielona& b, BibliotekaXyz& f) {
//     b.funkcja("xyz_open", f.open);
//     ...
//   }
//   const BibliotekaXyz* Xyz(std::string* powod) {
//     return OtworzRaz<BibliotekaXyz, Wypelnij>(QV_XYZ_SONAME, powod);
//   }

#include <string>

namespace qv {

class BibliotekaDzielona {
 public:
  // Opens the library (every symbol bound now, none of them made visible to other libraries).
  explicit BibliotekaDzielona(const char* soname);
  BibliotekaDzielona(const BibliotekaDzielona&) = delete;
  BibliotekaDzielona& operator=(const BibliotekaDzielona&) = delete;
  // The library stays loaded for the rest of the process: its functions are in use.
  ~BibliotekaDzielona() = default;

  // Points `cel` at the library's function `nazwa`. After the first failure (the library not
  // opened, a function missing) it does nothing, and the reason stays the first one.
  template <typename F>
  void funkcja(const char* nazwa, F& cel) {
    if (void* a = adres(nazwa)) cel = reinterpret_cast<F>(a);
  }

  // Empty while everything was found; else why the library cannot be used, in Polish.
  const std::string& powod() const { return powod_; }
  // A failure of the caller's own set-up (an init function that refused).
  void niepowodzenie(std::string powod);

 private:
  void* adres(const char* nazwa);

  std::string soname_;
  void* uchwyt_ = nullptr;
  std::string powod_;
};

// The library's table of functions `T`, filled by `Wypelnij` the first time it is asked for,
// once per shared object that uses it (a function-local static: thread-safe; a layer linked
// into libvivevodo.so and into the program as well, as the network layer is, opens its library
// once in each, which the dynamic loader and libcurl's counted initialisation allow); null when
// the library cannot be opened, lacks a function or `Wypelnij` reported a failure, with the
// reason in `powod`.
template <typename T, void (*Wypelnij)(BibliotekaDzielona&, T&)>
const T* OtworzRaz(const char* soname, std::string* powod) {
  struct Otwarta {
    T f{};
    std::string powod;
  };
  static const Otwarta o = [soname] {
    BibliotekaDzielona b(soname);
    Otwarta w;
    Wypelnij(b, w.f);
    w.powod = b.powod();
    return w;
  }();
  if (o.powod.empty()) return &o.f;
  if (powod) *powod = o.powod;
  return nullptr;
}

}  // namespace qv
