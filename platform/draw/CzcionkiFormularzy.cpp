/*
 * Loads the forms' font from its file and can give fontconfig an empty configuration. The latter
 * has to come first, before any font is used, since loading already brings the font library in.
 */
#include "platform/draw/CzcionkiFormularzy.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <fontconfig/fontconfig.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace qv {

std::string WczytajCzcionke(const std::filesystem::path& plik) {
  if (QGuiApplication::instance() == nullptr)
    throw std::runtime_error("Czcionka formularzy: brak obiektu aplikacji Qt (QGuiApplication)");
  if (!std::filesystem::exists(plik))
    throw std::runtime_error("Brak pliku czcionki formularzy (Liberation Sans z pakietu fonts-liberation2): " +
                             plik.string());
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(plik.string()));
  // A negative id means Qt refused the file; it becomes an empty list, so one test below covers
  // both failures.
  const QStringList rodziny = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
  if (rodziny.isEmpty())
    throw std::runtime_error("Nie można wczytać czcionki formularzy: " + plik.string());
  return rodziny.front().toStdString();
}

const std::string& RodzinaCzcionkiFormularzy() {
  // Runs once, and later calls return the stored name, whatever the environment says by then. If
  // loading throws, nothing is stored and the next call tries again.
  static const std::string rodzina = [] {
    std::filesystem::path katalog = "/usr/share/fonts/truetype/liberation2";
    // A variable set to nothing counts as unset, keeping the default folder.
    if (const char* k = std::getenv("QV_KATALOG_CZCIONEK"); k != nullptr && *k != '\0') katalog = k;
    return WczytajCzcionke(katalog / "LiberationSans-Regular.ttf");
  }();
  return rodzina;
}

bool TylkoCzcionkaFormularzy() {
  if (const char* k = std::getenv("FONTCONFIG_FILE"); k != nullptr && *k != '\0') return false;
  // Made current before the library loads its own, the empty configuration is the one the
  // library and Qt use from then on; it stays the process's until it ends.
  FcConfig* pusta = FcConfigCreate();
  return pusta != nullptr && FcConfigSetCurrent(pusta) == FcTrue;
}

}  // namespace qv
