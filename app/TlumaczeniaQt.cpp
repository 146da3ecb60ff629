#include "app/TlumaczeniaQt.h"

#include <QLibraryInfo>
#include <QLocale>

#include "platform/core/Diagnostyka.h"
#include "platform/core/MiejsceProgramu.h"

namespace qv {

std::unique_ptr<QTranslator> TlumaczeniaQt() {
  // The copy in the program's data folder first (an install carries the translation it was
  // built with), then Qt's own folder.
  const QString wlasny = QString::fromStdString((KatalogZasobowProgramu() / "tlumaczenia").string());
  const QString katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto t = std::make_unique<QTranslator>();
  // The program speaks Polish whatever the system's language.
  for (const QString& k : {wlasny, katalog})
    if (t->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"), k)) return t;
  DIAGNOSTYKA().trace("Tłumaczenia Qt", "brak polskich tłumaczeń Qt (qtbase_pl.qm) w " + wlasny.toStdString() + " ani w " +
                                             katalog.toStdString() + "; okna standardowe pozostaną po angielsku");
  return nullptr;
}

}  // namespace qv
