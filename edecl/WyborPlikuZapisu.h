#pragma once
// The platform's save-file dialog, as the e-declaration layer uses it: filter, default
// extension, title and proposed name in; the chosen file or a cancel out. The program
// installs the window one; tests install a scripted one.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qv {

struct DialogZapisuPliku {
  std::string tytul;
  std::string opisFiltra;  // "Plik XML (*.xml)"
  std::string wzorFiltra;  // "*.xml"
  std::string domyslneRozszerzenie;  // "xml"
  std::string proponowanaNazwa;
};

using WyborPlikuZapisu = std::function<std::optional<std::filesystem::path>(const DialogZapisuPliku&)>;

// Installs the dialog; returns the previous one. Without one (a batch run) there is no
// dialog and saving says so.
WyborPlikuZapisu UstawWyborPlikuZapisu(WyborPlikuZapisu wybor);
const WyborPlikuZapisu& AktywnyWyborPlikuZapisu();

// The folder a save dialog of an e-declaration starts in: the one the program's own file
// dialogs start in (the open set's folder first). Empty without one installed: the dialog's
// own choice.
void UstawKatalogZapisu(std::function<std::string()> katalog);
std::string KatalogZapisu();

}  // namespace qv
