#pragma once
// The new-set wizard "Nowe zestawienie deklaracji": at most three yes/no questions (one
// person or a married couple; bringing up children alone; filing jointly and in which
// variant), then the proposal tree, in which the user adds or removes each return and
// attachment, then the last page, which names whose set it is, how they file and each form the
// set's plan will build. Only its "Zakończ" makes anything: the set creates the forms of that
// same plan, the forms tree is rebuilt, the first main return opened and the set's creation
// date stamped.
//
// Headless: the pages are built on the frame's page object; the window side shows them.

#include <memory>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"

#include "wizards/Kreator.h"
#include "wizards/OtoczenieKreatorow.h"
#include "wizards/PomocnikKreatoraZestawienia.h"

namespace qv {

// The proposal tree as a wizard field: it holds no value; setting one refreshes it.
class PolePomocnika : public PoleKroku {
 public:
  explicit PolePomocnika(std::shared_ptr<PomocnikKreatoraZestawienia> p) : p_(std::move(p)) {}
  OdpowiedzKroku getData() const override { return std::monostate{}; }
  void setData(const OdpowiedzKroku&) override { p_->setData(); }
  PomocnikKreatoraZestawienia& pomocnik() { return *p_; }

 private:
  std::shared_ptr<PomocnikKreatoraZestawienia> p_;
};

class OknoNowegoZestawu : public Kreator {
 public:
  static constexpr const char* kTytul = "Nowe zestawienie deklaracji";

  // Sets the wizard up and builds its first page; uruchom() then runs it modally.
  OknoNowegoZestawu(const OtoczenieKreatorow& otoczenie, bool lSkonfigurujIstniejaceZestawienie = false,
                    bool lOtworzFormularze = true);
  // Runs the modal loop of the environment; returns lStworzonoFormularze.
  bool uruchom();

  bool lStworzonoFormularze() const { return stworzono_; }

  void zaawansowanyWyborFormularzyZPytaniami() { malzenstwo(); }
  void malzenstwo();
  void wspolnie();
  void wspolnieJak();
  void samotnieDziecko();
  void zaawansowanyWyborFormularzy();
  void koniec();
  void stworzFormularze();
  // The last page's lines after its first: whose set, how it files, and each form of `plan`,
  // the plan the set's composition gives (FormularzZestawienie::PlanFormularzy).
  static std::vector<std::string> LiniePlanu(const FormularzZestawienie& z,
                                             const std::vector<FormularzZestawienie::PlanowanyFormularz>& plan);

  // The proposal tree of the page now shown, or null.
  PomocnikKreatoraZestawienia* pomocnik() { return pomocnik_.get(); }
  // The set the answers go to: the new set the wizard holds until it is finished, or the open
  // set it reconfigures.
  FormularzZestawienie* zestaw() const;
  // "Nothing usable was chosen" for the set's filing mode.
  static bool PustyWybor(const FormularzZestawienie& z);

 private:
  OtoczenieKreatorow o_;
  bool konfiguruj_;
  bool otworz_;
  bool stworzono_ = false;
  // The new set, published only when the wizard is finished (opublikujZestawienie).
  std::shared_ptr<FormularzZestawienie> nowy_;
  std::shared_ptr<PomocnikKreatoraZestawienia> pomocnik_;
  // "Zakończ": the forms of the plan the last page named made.
  void stworzFormularze(const std::vector<FormularzZestawienie::PlanowanyFormularz>& plan);
};

// The entry the document controller calls (its seam oknoNowegoZestawu): runs the wizard and
// tells whether the forms were created.
bool UruchomOknoNowegoZestawu(const OtoczenieKreatorow& otoczenie, bool konfigurujIstniejacy, bool otworzFormularze);

}  // namespace qv
