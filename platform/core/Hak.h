#pragma once
// A hook: one function of another part of the program that this part calls, installed at
// start-up in the one place that puts the program together (or by a test). A hook that is
// called while nobody has installed it is an internal fault: it is written to the trace and
// thrown as BladWewnetrzny, which the event loop catches. It never answers a silent zero or
// does nothing.
//
// Every hook has a name and is listed while it lives, so the program's wiring can be checked
// for completeness (HakiNiezainstalowane).

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// An internal fault of the program (not of the user's input): a hook not installed, a module
// row left incomplete.
class BladWewnetrzny : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class HakBaza {
 public:
  explicit HakBaza(std::string_view nazwa);
  HakBaza(const HakBaza& h);
  HakBaza& operator=(const HakBaza&) = default;
  virtual ~HakBaza();

  const std::string& Nazwa() const { return nazwa_; }
  virtual bool Zainstalowany() const = 0;

 protected:
  [[noreturn]] void BrakHaka() const;

 private:
  std::string nazwa_;
};

template <class Sygnatura>
class Hak;

template <class R, class... A>
class Hak<R(A...)> : public HakBaza {
 public:
  using Funkcja = std::function<R(A...)>;
  explicit Hak(std::string_view nazwa) : HakBaza(nazwa) {}

  // Installs (or replaces) the function; an empty function uninstalls.
  Hak& operator=(Funkcja f) {
    f_ = std::move(f);
    return *this;
  }
  bool Zainstalowany() const override { return static_cast<bool>(f_); }
  explicit operator bool() const { return Zainstalowany(); }

  R operator()(A... a) const {
    if (!f_) BrakHaka();
    return f_(std::forward<A>(a)...);
  }

 private:
  Funkcja f_;
};

// Something the program puts together at start-up was called while nobody put it there: the
// fault goes to the trace and is thrown as BladWewnetrzny.
[[noreturn]] void BrakPodlaczenia(std::string_view co);

// The names of the hooks that exist now and are not installed, sorted.
std::vector<std::string> HakiNiezainstalowane();
// The names of every hook that exists now, sorted.
std::vector<std::string> WszystkieHaki();

}  // namespace qv
