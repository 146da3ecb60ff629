#pragma once
// The form engine's share of the public state, as the form data see it: the open set, the
// form data shown on screen, the filer shown (KtoSklada), the type of the form last opened
// and the few switches the data side reads. One part of the public state (STAN()); tests
// reset it with Resetuj() or reset the whole state.
//
// The pages of the open form are the page layer's share (StronyFormularza.h); window objects
// (tab bar, scroll bars, bitmaps, the keyboard action) stay in the window side.

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Hak.h"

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
  // The form leaving the screen gives up what only the shown form needs (its pages' entries).
  void UstawAktywnyFormularzDane(FormularzDane* fd);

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
  // A form the program opens by itself on its way to a save (the linked set after its
  // import) asks nothing of its fields when it opens: a question would hold the save back,
  // and what the fields would ask is in the import's report. The user's own opening asks.
  bool BezPytanPoOtwarciu() const { return bezPytanPoOtwarciu_; }
  void UstawBezPytanPoOtwarciu(bool b) { bezPytanPoOtwarciu_ = b; }

  // Prints every page of the open form as one job (DRUKUJFORMULARZ); the printing side
  // installs it. The argument: keep the printer chosen earlier, show no printer dialog.
  Hak<void(bool bezWyboruDrukarki)> DRUKUJFORMULARZ{"STAN.DRUKUJFORMULARZ"};
  // The form on screen is recomputed and its data copied into its pages, after something
  // other than the user changed them (the gateway's reference number); the page side installs
  // it. Nothing when no form is on screen.
  Hak<void()> UaktualnijFormularzNaEkranie{"STAN.UaktualnijFormularzNaEkranie"};
  // What the user typed into the form on screen goes into its data, the form staying open,
  // before something computes from the data (the whole set before a print); the page side
  // installs it. Nothing when no form is on screen.
  Hak<void()> PrzekazFormularzNaEkranie{"STAN.PrzekazFormularzNaEkranie"};

 private:
  ZestawienieFormularzy* zestawienie_ = nullptr;
  FormularzDane* aktywny_ = nullptr;
  int ktoSklada_ = 0;
  std::optional<int> typFormularza_;
  bool pokazujInformacje_ = true;
  bool jestFormularz_ = false;
  bool wTrakcieDrukowania_ = false;
  bool bezPytanPoOtwarciu_ = false;
};

// The engine state of the program.
StanSilnika& STAN();

}  // namespace qv
