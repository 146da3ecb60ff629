#pragma once
// A dynamic value, for the one place where data really is dynamic: the ordered value list in
// which a return set is saved. The kinds are closed: no value, logical, number, text, date,
// array and an object of a named class with its fields by name.
//
// Arrays have reference semantics, as the value list needs: copying a Wartosc that holds an
// array copies the handle, and both copies see the same elements.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace qv {

class Wartosc;
using Tablica = std::vector<Wartosc>;
using TablicaPtr = std::shared_ptr<Tablica>;

// An object stored by value: its class name and its fields in declaration order.
struct Obiekt {
  std::string klasa;
  std::vector<std::pair<std::string, Wartosc>> pola;

  const Wartosc* pole(std::string_view nazwa) const;
  friend bool operator==(const Obiekt&, const Obiekt&);
};

class Wartosc {
 public:
  enum class Rodzaj { Brak, Logiczna, Liczba, Tekst, Data, Tablica, Obiekt };

  Wartosc() = default;  // no value
  Wartosc(bool b) : v_(b) {}
  Wartosc(const Liczba& n) : v_(n) {}
  template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
  Wartosc(T n) : v_(Liczba(n)) {}
  Wartosc(std::string t) : v_(std::move(t)) {}
  Wartosc(std::string_view t) : v_(std::string(t)) {}
  Wartosc(const char* t) : v_(std::string(t)) {}
  Wartosc(const Data& d) : v_(d) {}
  Wartosc(TablicaPtr t) : v_(t ? std::move(t) : std::make_shared<Tablica>()) {}
  Wartosc(Obiekt o) : v_(std::make_shared<Obiekt>(std::move(o))) {}

  static Wartosc tablica(Tablica elementy = {}) { return Wartosc(std::make_shared<Tablica>(std::move(elementy))); }

  Rodzaj rodzaj() const { return static_cast<Rodzaj>(v_.index()); }
  bool brak() const { return rodzaj() == Rodzaj::Brak; }
  bool jestLogiczna() const { return rodzaj() == Rodzaj::Logiczna; }
  bool jestLiczba() const { return rodzaj() == Rodzaj::Liczba; }
  bool jestTekst() const { return rodzaj() == Rodzaj::Tekst; }
  bool jestData() const { return rodzaj() == Rodzaj::Data; }
  bool jestTablica() const { return rodzaj() == Rodzaj::Tablica; }
  bool jestObiekt() const { return rodzaj() == Rodzaj::Obiekt; }

  // Typed access; the caller tests the kind first (std::bad_variant_access otherwise).
  bool logiczna() const { return std::get<bool>(v_); }
  const Liczba& liczba() const { return std::get<Liczba>(v_); }
  const std::string& tekst() const { return std::get<std::string>(v_); }
  const Data& data() const { return std::get<Data>(v_); }
  const TablicaPtr& tablicaPtr() const { return std::get<TablicaPtr>(v_); }
  Tablica& elementy() const { return *std::get<TablicaPtr>(v_); }
  const Obiekt& obiekt() const { return *std::get<std::shared_ptr<Obiekt>>(v_); }
  Obiekt& obiekt() { return *std::get<std::shared_ptr<Obiekt>>(v_); }

  // Typed readings with a default for any other kind: "", 0, false, the empty date.
  std::string jakoTekst() const { return jestTekst() ? tekst() : std::string(); }
  Liczba jakoLiczba() const { return jestLiczba() ? liczba() : Liczba(); }
  bool jakoLogiczna() const { return jestLogiczna() && logiczna(); }
  Data jakoData() const { return jestData() ? data() : Data(); }

  // Equal kinds and equal contents, arrays and objects element by element.
  friend bool operator==(const Wartosc& a, const Wartosc& b);

 private:
  std::variant<std::monostate, bool, Liczba, std::string, Data, TablicaPtr, std::shared_ptr<Obiekt>> v_;
};

}  // namespace qv
