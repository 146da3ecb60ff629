#pragma once
// The launchers of the form modules (UruchomPit36, UruchomPitB, ...) by name, as the forms
// tree and the document controller call them. Each form module registers its launcher when
// it is linked in; a form whose module is not there yet is not opened, and the user is told
// plainly that the form is not available yet.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/set/DrzewoFormularzy.h"

namespace qv {

class UruchomieniaFormularzy {
 public:
  // The launcher gets the arguments as the tree passes them; its result is whether the form
  // is on screen.
  using Uruchom = std::function<bool(const std::vector<int>& argumenty)>;

  static UruchomieniaFormularzy& Instancja();

  // Installs (or replaces) the launcher of that name.
  void Zarejestruj(std::string nazwa, Uruchom uruchom);
  void Wyrejestruj(std::string_view nazwa);
  bool Zarejestrowane(std::string_view nazwa) const;
  // Runs the launcher; without one, the notice that the form is not available yet, and false.
  bool Uruchom_(const WywolanieFormularza& w) const;
  void Wyczysc() { uruchomienia_.clear(); }

 private:
  std::map<std::string, Uruchom, std::less<>> uruchomienia_;
};

// The form a launcher opens, as the user knows it ("UruchomPitB": "PIT/B").
std::string NazwaFormularzaUruchomienia(std::string_view uruchom);
// The notice shown for a form whose module is not available yet.
std::string TekstFormularzNiedostepny(std::string_view uruchom);

}  // namespace qv
