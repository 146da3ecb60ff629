#pragma once
// Qt's own texts (the buttons and labels of the open, save and print dialogs and of the
// message boxes) in Polish: the copy the build put into the program's data folder, else the
// toolkit's translations installed beside it (qt6-translations-l10n).

#include <QTranslator>
#include <memory>

namespace qv {

// Qt's Polish translations, loaded; none (and a line in the trace) when they are not installed.
// The caller installs the result in the application and keeps it for the run.
std::unique_ptr<QTranslator> TlumaczeniaQt();

}  // namespace qv
