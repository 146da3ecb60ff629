#pragma once
// The ribbon's "E-Deklaracje" command: the e-declaration window "Zestawienie e-deklaracji" of
// the open set, over the main window. It is shown and the command returns; the program's
// event loop serves it. While it is open the command brings it to the front again; it closes
// when its set is closed or another one is opened.

#include <memory>

class QWidget;

namespace qv {

class PlanEDeklaracjiOkno;
class Serializator;
struct StanProgramu;

// Installs the command in the program's entry points and the closing in the document
// controller's publication of the open set.
void PodlaczPlanEDeklaracji(StanProgramu& s, const std::shared_ptr<Serializator>& serializator, QWidget* rodzic);

// Nothing happens when no set is open. Printouts go to the printer chosen in the print
// dialog, or into the PDF file of the unattended mode when one is named.
void OtworzPlanEDeklaracji(StanProgramu& s, const std::shared_ptr<Serializator>& serializator, QWidget* rodzic);

// The window opened last, while it is open; nullptr otherwise.
PlanEDeklaracjiOkno* OtwartyPlanEDeklaracji();

}  // namespace qv
