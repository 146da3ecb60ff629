#pragma once
// The file dialogs of the program as a Polish user reads them: the dates and sizes of the
// files written the Polish way whatever the system's language (the toolkit's own dialog writes
// them by the system's locale: "28 Dec 2026"), the columns as wide as what they hold, and a
// window large enough to show them. A dialog the desktop provides keeps its own look.

#include <QFileDialog>

namespace qv {

void UstawOknoPlikow(QFileDialog& okno);

// QFileDialog::getOpenFileName with the above; empty when the user cancelled.
QString WybierzPlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr);

}  // namespace qv
