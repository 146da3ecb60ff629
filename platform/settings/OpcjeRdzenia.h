#pragma once
// The core library's options: the members the programs of the suite read, kept in the
// INI file Opcje.ini of the settings folder (section [Opcje]).

#include <filesystem>
#include <string>

#include "platform/settings/PlikINI.h"

namespace qv {

class OpcjeRdzenia {
 public:
  virtual ~OpcjeRdzenia() = default;

  // The options file: KatalogKonfiguracjiProgramu()/Opcje.ini unless given.
  void ustawPlik(std::filesystem::path plik) { plik_ = std::move(plik); }
  std::filesystem::path plik() const;

  // Loads the stored values; a missing file keeps the defaults. False when the file exists
  // but cannot be read (the defaults stay, and `zapisz` will not overwrite that file).
  bool wczytaj();
  // Stores the values; the previous file stays whole when writing fails.
  bool zapisz(std::string* blad = nullptr);
  // The options file object, read afresh (other readers, such as the printer options, take
  // their own sections from it).
  PlikINI otworzINI() const;

  // The date separator: dates are shown and read as "dd" + s + "mm" + s + "yyyy". Only one
  // character that is not a digit or a blank is accepted from the file; else ".".
  std::string separatorDaty = ".";
  bool UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = true;
  bool sprawdzajPoprawnoscDokumentowXml = true;
  bool darkMode = false;
  bool KsiegowoscWprowadzanieDokumentowZmieniajKSeF = false;
  std::string AktualizacjaKursyZrodlo = "NBP";

 private:
  std::filesystem::path plik_;
  bool nieczytelny_ = false;
};

}  // namespace qv
