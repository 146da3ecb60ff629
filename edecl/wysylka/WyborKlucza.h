#pragma once
// The last choice of the key of the qualified signature, kept in the program's options file
// (section [PodpisKwalifikowany]) so that a card's module and labels are given once: the
// kind (a PKCS#12 file or a card or token), the file, the PKCS#11 module, the token's label
// and the key's label or id. The password and the PIN are never kept.

#include <filesystem>
#include <string>

#include "edecl/wysylka/PodpisXades.h"

namespace qv {

struct WyborKlucza {
  bool token = false;
  std::filesystem::path plikPkcs12;
  std::filesystem::path modul;
  std::string etykietaTokenu;
  std::string etykietaKlucza;
  std::string idKlucza;

  // The program's options file (Opcje.ini of its configuration folder).
  static std::filesystem::path DomyslnyPlik();
  // A missing or unreadable file gives the empty choice.
  static WyborKlucza Wczytaj(const std::filesystem::path& plikOpcji);
  // Keeps the other sections and keys of the file; false (with the reason) when it cannot be written.
  bool Zapisz(const std::filesystem::path& plikOpcji, std::string* blad = nullptr) const;

  // The key to sign with: this choice and the password of the file or the PIN of the card.
  KluczPodpisu Klucz(const std::string& hasloLubPin) const;
};

}  // namespace qv
