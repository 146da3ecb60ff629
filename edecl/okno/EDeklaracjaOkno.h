#pragma once
// The Qt side of the e-declaration layer: the "E-Deklaracja" preview window and the save
// dialog. The headless model reaches them through the implementations installed here.

#include <memory>

class QDialog;

namespace qv {

class EDeklaracjaInterfejs;

// Installs the Qt preview window and the Qt save-file dialog (the program does it at start).
void ZainstalujOknaEDeklaracji();

// The window of a filled preview, built but not shown: captions, read-only fields (marked
// when their value failed its check), the scrolled container and the "Zamknij" button.
std::unique_ptr<QDialog> ZbudujOknoEDeklaracji(EDeklaracjaInterfejs& interfejs);

// Shows the window modally; returns when the user has closed it.
void PokazOknoEDeklaracji(EDeklaracjaInterfejs& interfejs);

}  // namespace qv
