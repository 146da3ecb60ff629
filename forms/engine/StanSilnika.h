#pragma once
// The public state of the form engine in one object: the open set, the form data shown on
// screen, the pages of the open form (F), the summing sheet open over it (FSum), the filer
// shown (KtoSklada) and the few switches the data side reads. One instance serves the
// program (STAN()); tests reset it with Resetuj().
//
// Window objects (tab bar, scroll bars, bitmaps, the keyboard action) stay in the window side.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/engine/StronaPol.h"

namespace qv {

class FormularzDane;
class ZestawienieFormularzy;

// A print job that takes the pages of the form now open (FormularzWydruk implements it).
class ZadanieWydruku {
 public:
  virtual ~ZadanieWydruku() = default;
  virtual void DrukujFormularz() = 0;
};

class StanSilnika {
 public:
  // Back to the values the engine starts with (FORMULARZEINIT): no set, no form, no pages,
  // taxpayer shown, no form type, not printing, hints on limits shown.
  void Resetuj();

  ZestawienieFormularzy* oAktywneZestawienie() const { return zestawienie_; }
  void UstawAktywneZestawienie(ZestawienieFormularzy* z) { zestawienie_ = z; }
  // Expert mode is the open set's own flag (saved with it); false with no set open.
  bool TrybEksperta() const;

  // The form data of the form shown on screen; nullptr when none is open.
  FormularzDane* oAktywnyFormularzDane() const { return aktywny_; }
  void UstawAktywnyFormularzDane(FormularzDane* fd) { aktywny_ = fd; }

  // The pages of the open form, page n at F(n) (1-based); nullptr for a page not built or a
  // number outside 1..Filosc().
  StronaPol* F(int n) const;
  int Filosc() const { return static_cast<int>(strony_.size()); }
  // Makes F a list of `ile` empty slots (the tab bar does this when a form is opened).
  void UstawFilosc(int ile);
  // Puts page n (1..Filosc()) in place; refused with a run-time error outside the slots.
  void UstawStrone(int n, std::shared_ptr<StronaPol> strona);
  // Drops every page (the form window is closed).
  void UsunStrony();

  // The summing sheet open over the current form, or nullptr.
  StronaPol* FSum() const { return fsum_.get(); }
  void UstawFSum(std::shared_ptr<StronaPol> s) { fsum_ = std::move(s); }

  // On screen: 0 taxpayer, 1 spouse.
  int KtoSklada() const { return ktoSklada_; }
  void UstawKtoSklada(int k) { ktoSklada_ = k; }

  // The type number of the form last opened (TypFormularza); none before the first.
  std::optional<int> TypFormularza() const { return typFormularza_; }
  void UstawTypFormularza(std::optional<int> t) { typFormularza_ = t; }

  // The hints on limits: true at every start, never saved.
  bool POKAZUJ_INFORMACJE() const { return pokazujInformacje_; }
  void UstawPOKAZUJ_INFORMACJE(bool b) { pokazujInformacje_ = b; }

  bool JestFormularz() const { return jestFormularz_; }
  void UstawJestFormularz(bool b) { jestFormularz_ = b; }
  bool WTrakcieDrukowania() const { return wTrakcieDrukowania_; }
  void UstawWTrakcieDrukowania(bool b) { wTrakcieDrukowania_ = b; }

  // Prints every page of the open form as one job (DRUKUJFORMULARZ); the printing side
  // installs it. The argument: keep the printer chosen earlier, show no printer dialog.
  using AkcjaDrukowania = std::function<void(bool bezWyboruDrukarki)>;
  const AkcjaDrukowania& DRUKUJFORMULARZ() const { return drukuj_; }
  void UstawDRUKUJFORMULARZ(AkcjaDrukowania a) { drukuj_ = std::move(a); }

 private:
  ZestawienieFormularzy* zestawienie_ = nullptr;
  FormularzDane* aktywny_ = nullptr;
  std::vector<std::shared_ptr<StronaPol>> strony_;
  std::shared_ptr<StronaPol> fsum_;
  int ktoSklada_ = 0;
  std::optional<int> typFormularza_;
  bool pokazujInformacje_ = true;
  bool jestFormularz_ = false;
  bool wTrakcieDrukowania_ = false;
  AkcjaDrukowania drukuj_;
};

// The engine state of the program.
StanSilnika& STAN();

}  // namespace qv
