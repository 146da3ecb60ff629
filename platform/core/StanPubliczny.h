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
//
// A part's place is given by its type's identity, by the one registry of this library
// (IndeksTypu): the program and every shared object it loads (libvivevodo.so among them, whose
// inline code is its own hidden copy) find the same part for the same type. A counter in this
// header would be one per shared object, and the library would read a slot the program filled
// with another type.

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace qv {

class StanPubliczny {
 public:
  static StanPubliczny& Instancja();

  template <class T>
  T& Czesc() {
    const std::size_t i = Indeks<T>();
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
  // The place of the type's part: the same number for the same type in every shared object
  // that asks, a new one for a type asked for the first time. Defined in StanPubliczny.cpp only.
  static std::size_t IndeksTypu(const std::type_info& typ);
  template <class T>
  static std::size_t Indeks() {
    // Each shared object keeps its own copy of this cache; all copies hold the registry's number.
    static const std::size_t i = IndeksTypu(typeid(T));
    return i;
  }

  std::vector<std::unique_ptr<CzescBaza>> czesci_;
  std::vector<std::size_t> kolejnosc_;
};

// The whole public state back to its start (tests).
inline void ResetujStanPubliczny() { StanPubliczny::Instancja().Resetuj(); }

}  // namespace qv
