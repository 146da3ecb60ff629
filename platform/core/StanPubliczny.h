#pragma once
// The program's public state in one object. Every subsystem keeps its share (the engine's
// open set and form, the pages of the open form, the form window, the table of form modules,
// the program's options and folders...) as one part of this object instead of a variable of
// its own; a part is made the first time it is asked for. Tests put the whole state back to
// its start with Resetuj(): every part goes, and the next question makes it afresh.
//
// A subsystem asks for its part by type, through its own accessor:
//   StanSilnika& STAN() { return StanPubliczny::Instancja().Czesc<StanSilnika>(); }
// so a layer knows only its own parts and those of the layers below it.

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace qv {

class StanPubliczny {
 public:
  static StanPubliczny& Instancja();

  template <class T>
  T& Czesc() {
    const std::size_t i = indeks<T>;
    if (i >= czesci_.size()) czesci_.resize(i + 1);
    if (!czesci_[i]) {
      auto czesc = std::make_unique<Trzymana<T>>();
      T& wynik = czesc->wartosc;
      czesci_[i] = std::move(czesc);
      kolejnosc_.push_back(i);
      return wynik;
    }
    return static_cast<Trzymana<T>&>(*czesci_[i]).wartosc;
  }

  // Every part goes, the last made first; a part asked for meanwhile (by a destructor) is
  // made afresh and stays.
  void Resetuj();

  ~StanPubliczny();

 private:
  struct CzescBaza {
    virtual ~CzescBaza() = default;
  };
  template <class T>
  struct Trzymana : CzescBaza {
    T wartosc{};
  };
  static std::size_t NowyIndeks() {
    static std::atomic<std::size_t> nastepny{0};
    return nastepny++;
  }
  template <class T>
  static inline const std::size_t indeks = NowyIndeks();

  std::vector<std::unique_ptr<CzescBaza>> czesci_;
  std::vector<std::size_t> kolejnosc_;
};

// The whole public state back to its start (tests).
inline void ResetujStanPubliczny() { StanPubliczny::Instancja().Resetuj(); }

}  // namespace qv
