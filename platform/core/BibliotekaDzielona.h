#pragma once
// An outside shared library opened by its soname when the program first needs it, not linked
// in: a library linked in is loaded and bound at every start, the unattended print included,
// though most starts never use it. Each user keeps its own plain table of function pointers
// and fills it once per process (a function-local static: thread-safe), so a call through the
// table costs what a call through the dynamic linker's own table costs.
//
//   Otwarta<BibliotekaXyz> Otworz() {
//     BibliotekaDzielona b(QV_XYZ_SONAME);
//     Otwarta<BibliotekaXyz> o;
//     b.funkcja("xyz_open", o.f.open);
//     ...
//     o.powod = b.powod();
//     return o;
//   }
//   const BibliotekaXyz* Xyz(std::string* powod) {
//     static const Otwarta<BibliotekaXyz> o = Otworz();
//     return o.albo(powod);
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

// A library's table of functions `T` with the reason it cannot be used (empty when it can).
template <typename T>
struct Otwarta {
  T f{};
  std::string powod;

  // The table, or null with the reason in `powod`.
  const T* albo(std::string* p) const {
    if (powod.empty()) return &f;
    if (p) *p = powod;
    return nullptr;
  }
};

}  // namespace qv
