#pragma once
// The self-test base class of the library's classes. A self-test class derives from XUnit,
// names its test methods, and each method joins its Assert calls with && so that it stops at
// the first failed assertion and answers whether all held. The test suite runs every
// registered self-test class.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv {

class XUnit {
 public:
  struct Metoda {
    std::string nazwa;
    std::function<bool()> test;
  };
  struct Wynik {
    std::string metoda;
    bool zaliczony = false;
    int asercji = 0;
    std::vector<std::string> bledy;  // one line per failed assertion
  };

  virtual ~XUnit() = default;
  virtual std::string nazwa() const = 0;
  virtual std::vector<Metoda> metody() = 0;

  // Compares the expected value with the actual one (the expected first, as the suite's
  // tests are written) and records a failure. Named with a capital letter because `assert`
  // is the C library's macro.
  template <class A, class B>
  bool Assert(const A& oczekiwana, const B& faktyczna) {
    ++asercji_;
    if (oczekiwana == faktyczna) return true;
    bledy_.push_back("oczekiwano " + opis(oczekiwana) + ", jest " + opis(faktyczna));
    return false;
  }

  // Runs one method. It passes only when it answers true and no assertion failed on the way,
  // so a method that drops an assertion's result cannot pass by mistake.
  Wynik uruchom(const Metoda& m);
  std::vector<Wynik> uruchomWszystkie();

 protected:
  template <class T>
  static std::string opis(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      return v ? "true" : "false";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return "\"" + std::string(std::string_view(v)) + "\"";
    } else if constexpr (requires { v.tekst(); }) {
      return v.tekst();
    } else if constexpr (requires(std::ostream& o) { o << v; }) {
      std::ostringstream o;
      o << v;
      return o.str();
    } else {
      return "(wartość)";
    }
  }

 private:
  int asercji_ = 0;
  std::vector<std::string> bledy_;
};

// The registry of self-test classes, filled by the libraries that hold them.
using FabrykaXUnit = std::function<std::unique_ptr<XUnit>()>;
void ZarejestrujXUnit(std::string nazwa, FabrykaXUnit fabryka);
struct ZarejestrowanyXUnit {
  std::string nazwa;
  FabrykaXUnit fabryka;
};
std::vector<ZarejestrowanyXUnit> ZarejestrowaneXUnit();

}  // namespace qv
