#pragma once
// The window side of the document controller's dialogs: the open and save dialogs of set
// files and the three-answer question before closing, on Qt Widgets.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "forms/set/SerializatorOtoczenie.h"

namespace qv {

// Fills the dialogs of `o`: the open dialog and the question are owned by `okno` (the main
// window; may be null), the save dialog by no window. `plikZestawu` tells the open set's file
// (none while no set is open or it was never saved), where the dialogs start.
void UstawOknaSerializatora(OtoczenieSerializatora& o, QWidget* okno,
                            std::function<std::optional<std::string>()> plikZestawu = {});

// The folder the program's file and print dialogs start in: the folder of the open set's
// file, else the folder last used in this run (chosen in one of them, or of the set opened or
// saved last), else the folder of the set the recently-used list says was opened or saved
// last, else the home folder.
std::string KatalogDialogu();
// The folder of `plik` becomes the one last used.
void ZapamietajKatalogDialogu(const std::string& plik);

// The process's current folder while a dialog runs (Qt's print dialog proposes its file
// there): moved to `katalog` for the object's life, then put back as it was.
class KatalogRoboczyDialogu {
 public:
  explicit KatalogRoboczyDialogu(const std::string& katalog = {});
  ~KatalogRoboczyDialogu();
  KatalogRoboczyDialogu(const KatalogRoboczyDialogu&) = delete;
  KatalogRoboczyDialogu& operator=(const KatalogRoboczyDialogu&) = delete;

 private:
  std::filesystem::path poprzedni_;
};

}  // namespace qv
