#pragma once
// What the composing wizards need of the rest of the program: the open set and its
// publication, the form window (open flag, ending it, emptying the tab bar), the document
// controller (forms tree, set name, opening the forms, the descriptor's creation stamp), the
// launchers and completion functions of the form modules, the tree view of the proposal page
// and the modal loop. The program fills it from the document controller and the form window;
// tests fill it with recording stand-ins. An entry left empty does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/set/DrzewoFormularzy.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
class Kreator;
class OknoEdycjiKreatora;
class WidokPomocnika;

struct OtoczenieKreatorow {
  // oAktywneZestawienie, or null.
  std::function<FormularzZestawienie*()> aktywneZestawienie;
  // Makes the new-set wizard's finished set the open one in place of the set open so far,
  // which is closed without a further question (Serializator::ZastapZestawienie).
  std::function<void(std::shared_ptr<FormularzZestawienie>)> opublikujZestawienie;

  // JestFormularz, ZakonczenieFormularza, ZFormularz:usunWszystkie.
  std::function<bool()> jestFormularz;
  std::function<void()> zakonczenieFormularza;
  std::function<void()> usunZakladki;

  // Serializator: stworzMenu, zmienNazwe, otworzFormularze, Dane:dataUtworzenia := text.
  std::function<void()> stworzMenu;
  std::function<void(const std::string&)> zmienNazwe;
  // The set's name as the title shows it (Dane:Nazwa).
  std::function<std::string()> nazwaZestawu;
  // A wizard's writing changed the set (KreatorF::OznaczZmiane): the title names the set as it
  // is now and marks it unsaved (Serializator::Zmieniono).
  std::function<void()> zmienionoZestaw;
  std::function<void()> otworzFormularze;
  std::function<void(const std::string&)> ustawDateUtworzenia;
  // The current moment as "yyyy.mm.dd hh:mm:ss"; empty: the local clock.
  std::function<std::string()> teraz;

  // Runs a form module's launcher ({"PIT37", {0}}); empty: the module table's.
  std::function<bool(const WywolanieFormularza&)> uruchom;
  // Runs the completion of the form of that code ("PIT37") on the return now shown; empty:
  // the module table's.
  std::function<void(const std::string& kod)> uzupelnij;
  // Opens the taxpayer's main return (FormularzZestawienie:UruchomPodstawowy); empty: the
  // set's own method.
  std::function<void()> uruchomPodstawowy;

  // The form on screen and the engine's selectors: oAktywnyFormularzDane, TypFormularza,
  // KtoSklada, the main return the window last opened an attachment for, by the attachment's
  // code ("PITB", "PITZ", ...; 0 PIT-36, any other value PIT-36L), and the PIT/B copy it shows
  // of a filer (0 taxpayer, 1 spouse; counted from 0).
  std::function<FormularzDane*()> formularzNaEkranie;
  std::function<std::optional<int>()> typFormularza;
  std::function<int()> ktoSklada;
  std::function<void(int)> ustawKtoSklada;
  std::function<int(const std::string& kod)> doKtoregoSklada;
  std::function<int(int kto)> ktorySkladaB;

  // What the user typed into the form on screen, a field still being typed into included, handed
  // over into the set and the set recomputed, before a step copies or reads it: the ribbon's
  // buttons and the menus take no focus, so the field has not been left. Every step the program
  // starts goes through przekazEkranPrzedKrokiem (wizards/okno/KreatoryProgramu.cpp); empty: no
  // pages, nothing typed.
  std::function<void()> przekazEkran;

  // The form on screen recomputed from its data and its pages redrawn, after a wizard wrote
  // into the set (the form-filling wizards' OdswiezFormularz).
  std::function<void()> odswiezFormularz;
  // The input focus back to the main window, when a form-filling wizard's window goes.
  std::function<void()> oddajFocus;

  // Shows the edit window of a wizard's grid row modally and returns when it is closed
  // (PrzegladarkaKreatorOkno:Activate); empty: nothing is shown (tests drive the window).
  std::function<void(OknoEdycjiKreatora&)> pokazOknoEdycji;

  // The tree view for the proposal page of this wizard; empty: the tree has no view.
  std::function<std::shared_ptr<WidokPomocnika>(Kreator&)> widokPomocnika;
  // Shows the wizard modally and returns when it is closed (EVENTLOOPEX); empty: returns at
  // once (tests then drive the wizard themselves).
  std::function<void(Kreator&)> petlaModalna;

  // Helpers that fall back to the defaults above.
  FormularzZestawienie* zestaw() const { return aktywneZestawienie ? aktywneZestawienie() : nullptr; }
  void zakonczFormularzJesliOtwarty() const;
  void przekazEkranPrzedKrokiem() const {
    if (przekazEkran) przekazEkran();
  }
  void uzupelnijFormularz(const std::string& kod) const;
  // The entries the program must fill (all but the clock, the launchers and the completion,
  // which fall back to the module table), for the wiring's check.
  std::vector<std::string> Braki() const;
  bool uruchomFormularz(const WywolanieFormularza& w) const;
  std::string chwila() const;
};

}  // namespace qv
