#include "app/TlumaczeniaQt.h"

#include <QLibraryInfo>
#include <QLocale>

#include "platform/core/Diagnostyka.h"

namespace qv {

std::unique_ptr<QTranslator> TlumaczeniaQt() {
  const QString katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto t = std::make_unique<QTranslator>();
  // The program speaks Polish whatever the system's language.
  if (t->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"), katalog))
    return t;
  DIAGNOSTYKA().trace("Tłumaczenia Qt", "brak polskich tłumaczeń Qt (qtbase_pl.qm) w " + katalog.toStdString() +
                                             "; okna standardowe pozostaną po angielsku");
  return nullptr;
}

}  // namespace qv
