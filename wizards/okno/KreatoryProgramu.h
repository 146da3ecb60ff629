#pragma once
// The composing wizards put on the program's parts: the document controller (the open set,
// forms tree, name, first forms, descriptor), the form engine's state and the form window
// (shown form, filer, attachment selectors), the Qt frame as the modal loop and the Qt tree
// view for the proposal page. The program calls PodlaczKreatoryZestawu once, after the
// document controller exists, and starts the attach, detach and filing-mode commands with
// the environment it returns.

#include <functional>
#include <memory>
#include <string>

#include "wizards/OtoczenieImportu.h"
#include "wizards/OtoczenieKreatorow.h"

class QWidget;

namespace qv {

class Serializator;

OtoczenieKreatorow OtoczenieKreatorowProgramu(const std::shared_ptr<Serializator>& ser,
                                              std::function<QWidget*()> rodzic = {});

// Installs the new-set wizard into the controller's seam and the ribbon's "Importuj" into its
// hook, and returns the environment for the other wizards.
OtoczenieKreatorow PodlaczKreatoryZestawu(const std::shared_ptr<Serializator>& ser,
                                          std::function<QWidget*()> rodzic = {});

// The import wizards' environment over the composing wizards' one: the form window's hooks and
// its re-opening, this program's folder and the command line's company folder.
OtoczenieImportu OtoczenieImportuProgramu(const OtoczenieKreatorow& o, std::string katalogProgramu,
                                          std::string katalogZDanymiFirmy);
// The ribbon's "Importuj".
void UruchomImportowanieWybor(const OtoczenieImportu& o);

// The three commands of the main window and the tab bar.
void UruchomDolaczFormularz(const OtoczenieKreatorow& o);
void UruchomOdlaczFormularz(const OtoczenieKreatorow& o);
void UruchomKreatorDodajUsunMalzonka(const OtoczenieKreatorow& o);
// The tax-office and public-benefit organisation wizards (ribbon buttons and field actions).
void UruchomKreatorUS(const OtoczenieKreatorow& o);
void UruchomKreatorOPP(const OtoczenieKreatorow& o);
// The PIT-11 wizard (ribbon button).
void UruchomKreatorPit11(const OtoczenieKreatorow& o);
// The personal data and children wizards (ribbon buttons; the children also from PIT/O).
void UruchomKreatorDO(const OtoczenieKreatorow& o);
void UruchomKreatorDzieci(const OtoczenieKreatorow& o);
// The agricultural branch wizard (the branch fields of PIT/DS).
void UruchomKreatorDS(const OtoczenieKreatorow& o, int strona, int pole);

}  // namespace qv
