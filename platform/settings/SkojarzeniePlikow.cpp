#include "platform/settings/SkojarzeniePlikow.h"

#include <optional>
#include <system_error>

#include "platform/core/Pliki.h"
#include "platform/settings/PlikINI.h"
#include "platform/settings/UruchomProgram.h"

namespace qv {

namespace {

std::string xml(std::string_view t) {
  std::string w;
  for (char c : t) {
    switch (c) {
      case '&': w += "&amp;"; break;
      case '<': w += "&lt;"; break;
      case '>': w += "&gt;"; break;
      case '"': w += "&quot;"; break;
      default: w += c;
    }
  }
  return w;
}

// A desktop entry's string value: no line ends, backslash escaped.
std::string wartoscPulpitu(std::string_view t) {
  std::string w;
  for (char c : t) {
    if (c == '\\') w += "\\\\";
    else if (c == '\n') w += "\\n";
    else if (c == '\r') w += "\\r";
    else if (c == '\t') w += "\\t";
    else w += c;
  }
  return w;
}

// Writes the file only when it does not already hold `tekst`: an unchanged file is not
// written again (nor flushed to the disk) at every start.
bool zapiszGdyInny(const std::filesystem::path& plik, const std::string& tekst, bool& zmieniony, std::string* blad) {
  const std::optional<std::string> jest = CzytajPlik(plik, tekst.size() + 1);
  zmieniony = !jest || *jest != tekst;
  return !zmieniony || ZapiszPlikAtomowo(plik, tekst, blad);
}

}  // namespace

std::string ArgumentExec(std::string_view a) {
  // Inside double quotes '"', '`', '$' and '\' are escaped by a backslash; a literal '%' is
  // "%%". The whole key is then a string value, whose backslashes are escaped once more.
  std::string w = "\"";
  for (char c : a) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') w += '\\';
    if (c == '%') {
      w += "%%";
      continue;
    }
    w += c;
  }
  w += '"';
  return w;
}

std::string SkojarzeniePlikow::pakietMime() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" + xml(typMime) + "\">\n"
         "    <comment>" + xml(opis) + "</comment>\n"
         "    <glob pattern=\"*." + xml(rozszerzenie) + "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::string SkojarzeniePlikow::wpisPulpitu() const {
  // The file alone: the desktop leaves %f out when the entry is started from the menu, and
  // whatever stood before it would be taken for the set file. The program finds its folder
  // from its own place.
  std::string exec = ArgumentExec(plikWykonywalny) + " %f";
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + wartoscPulpitu(nazwaProgramu) + "\n"
         "GenericName=" + wartoscPulpitu(nazwaOgolna) + "\n"
         "Comment=" + wartoscPulpitu(komentarz) + "\n"
         "Exec=" + wartoscPulpitu(exec) + "\n" +
         (ikona.empty() ? std::string() : "Icon=" + wartoscPulpitu(ikona.string()) + "\n") +
         "MimeType=" + typMime + ";\n"
         "Terminal=false\n"
         "Categories=Office;Finance;\n";
}

std::string SkojarzeniePlikow::nazwaPakietu() const { return typMime.substr(typMime.find('/') + 1) + ".xml"; }

bool SkojarzeniePlikow::zainstalowanyWSystemie() const {
  if (daneInstalacji.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(daneInstalacji / "mime" / "packages" / nazwaPakietu(), ec) &&
         std::filesystem::is_regular_file(daneInstalacji / "applications" / nazwaWpisu, ec);
}

bool SkojarzeniePlikow::zapisz(const std::filesystem::path& xdgDane, const std::filesystem::path& xdgKonfiguracja,
                               std::string* blad) const {
  std::error_code ec;
  auto mime = xdgDane / "mime";
  bool zmienionyPakiet = false;
  if (!zainstalowanyWSystemie()) {
    auto pakiety = mime / "packages";
    auto aplikacje = xdgDane / "applications";
    std::filesystem::create_directories(pakiety, ec);
    std::filesystem::create_directories(aplikacje, ec);
    if (!zapiszGdyInny(pakiety / nazwaPakietu(), pakietMime(), zmienionyPakiet, blad)) return false;
    bool zmienionyWpis = false;
    if (!zapiszGdyInny(aplikacje / nazwaWpisu, wpisPulpitu(), zmienionyWpis, blad)) return false;
  }

  // The user's default application for the type; the file's other lines stay as they are.
  PlikINI domyslne(xdgKonfiguracja / "mimeapps.list");
  if (!domyslne.wczytaj()) {
    if (blad) *blad = "Nie można odczytać " + domyslne.plik().string();
    return false;
  }
  if (domyslne.czytaj("Default Applications", typMime) != nazwaWpisu) {
    domyslne.ustaw("Default Applications", typMime, nazwaWpisu);
    if (!domyslne.zapisz(blad)) return false;
  }

  // The cache is built from the packages: only a changed package needs it built again, and the
  // update (which waits for the disk) is not repeated at every start.
  if (zmienionyPakiet && JestProgram("update-mime-database"))
    UruchomProgram("update-mime-database", {mime.string()}, true);
  return true;
}

}  // namespace qv
