#pragma once
// The association of the set files (*.pit) with the program, the XDG way: a shared-MIME-info
// package that names the type and its pattern, a desktop entry that opens such a file with
// the program (the file its only argument, as the package's own entry has it), and the user's
// default application for the type. Everything goes to the user's own XDG data and configuration folders. A system
// install brings its own MIME package and desktop entry: for it only the user's default
// application is set.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/RokPodatkowy.h"

namespace qv {

struct SkojarzeniePlikow {
  std::string typMime = QV_TYP_MIME_ZESTAWU;
  std::string opis;           // the type's description
  std::string rozszerzenie;   // without the dot: "pit"
  std::string nazwaProgramu;  // the entry's Name
  // The entry's GenericName and Comment: what the program is and does, as the menu shows it
  // (the package's own entry, packaging/yearender2025.desktop.in, says the same).
  std::string nazwaOgolna = "Zeznania podatkowe PIT";
  std::string komentarz = "Zeznania podatkowe PIT za rok " QV_ROK_PODATKOWY ": wypełnianie, wydruk i wysyłka e-deklaracji";
  std::string plikWykonywalny;
  // The entry's Icon: the picture file of the folder the program runs from (absolute); none
  // when there is none.
  std::filesystem::path ikona;
  std::string nazwaWpisu = QV_KATALOG_PROGRAMU ".desktop";
  // The data folder (<prefix>/share) of the install the program runs from; empty when it runs
  // from elsewhere (the build folder, a copied folder).
  std::filesystem::path daneInstalacji;

  // The MIME package's file name (<subtype>.xml).
  std::string nazwaPakietu() const;
  // True when daneInstalacji holds both the MIME package and the desktop entry.
  bool zainstalowanyWSystemie() const;

  // The MIME package (mime/packages/<typ>.xml) and the desktop entry, as text.
  std::string pakietMime() const;
  std::string wpisPulpitu() const;

  // Writes both files and the default-application line, each only when its content differs
  // from what is there; refreshes the MIME cache, when the system's update-mime-database is
  // there, only after the package changed. For a system install only the default-application
  // line, naming the install's entry: a second entry of the user's would shadow it. False when
  // a file could not be written.
  bool zapisz(const std::filesystem::path& xdgDane, const std::filesystem::path& xdgKonfiguracja,
              std::string* blad = nullptr) const;
};

// One argument of a desktop entry's Exec key, quoted as the Desktop Entry rules ask.
std::string ArgumentExec(std::string_view argument);

}  // namespace qv
