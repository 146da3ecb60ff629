#pragma once
// The table of form modules. Every form of the program has a fixed code and type number
// (KodFormularza below); its module registers here the initialiser that declares the form's
// positions and installs its hooks. FormularzDane finds the module by the form code (exact,
// whole-text comparison), so no chain of comparisons on codes is spread over the code.
//
// A form module registers once, at start-up or from a static registrar:
//   qv::RejestrModulow::Instancja().Zarejestruj({"PIT37", &InicjalizujFormularzDanePIT37});

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class FormularzDane;

// A form code and what the form data set from the constructor's arguments for it.
struct KodFormularza {
  std::string_view kod;      // "PIT37"
  int nTyp;                  // TypFormularza: 2 for PIT-37
  bool maNumerZalacznika;    // nZalacznikNr := copy number
  bool maZalacznikDo;        // cZalacznikDo := main return
  bool bezSkladajacego;      // nSklada := none (PIT-2K, PIT/D)
  bool zalacznikDoPrzedInicjalizacja;  // cZalacznikDo set before the initialiser runs (ORD-ZU)
};

// The code's row, or nullptr for a code the program does not have ("pit36", "PIT36 ", "PIT40").
const KodFormularza* ZnajdzKodFormularza(std::string_view kod);
// The row of a type number, or nullptr.
const KodFormularza* ZnajdzTypFormularza(int typ);

struct ModulFormularza {
  std::string kod;
  // Declares the positions (UstalLiczbePol first, DodajPole per entry) and installs the hooks
  // (KorzystajZ, last).
  std::function<void(FormularzDane&)> Inicjalizuj;
};

class RejestrModulow {
 public:
  static RejestrModulow& Instancja();

  // Registers a module; a code the program does not have, or one already registered, is
  // refused with a run-time error.
  void Zarejestruj(ModulFormularza modul);
  // The module of the code, or nullptr when none is registered.
  const ModulFormularza* Znajdz(std::string_view kod) const;
  // The module of the form with that type number (TypFormularza), or nullptr.
  const ModulFormularza* ZnajdzTyp(int typ) const;
  // For tests: removes the module of the code (nothing when none).
  void Wyrejestruj(std::string_view kod);

 private:
  std::map<std::string, ModulFormularza, std::less<>> moduly_;
};

}  // namespace qv
