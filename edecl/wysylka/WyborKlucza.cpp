/*
 * Loads and saves the choice of signing key in one section of the options file, and joins it with
 * the password or PIN at the moment of signing. That secret goes only into the KluczPodpisu
 * returned by Klucz; Zapisz does not write it.
 */
#include "edecl/wysylka/WyborKlucza.h"

#include "platform/settings/OpcjeRdzenia.h"
#include "platform/settings/PlikINI.h"

namespace qv {

namespace {
constexpr const char* kSekcja = "PodpisKwalifikowany";
}

std::filesystem::path WyborKlucza::DomyslnyPlik() { return OpcjeRdzenia().plik(); }

WyborKlucza WyborKlucza::Wczytaj(const std::filesystem::path& plikOpcji) {
  WyborKlucza w;
  PlikINI ini(plikOpcji);
  if (!ini.wczytaj()) return w;
  // Anything but exactly "PKCS11", a missing entry included, means a PKCS#12 file.
  w.token = ini.czytaj(kSekcja, "rodzaj", "") == "PKCS11";
  w.plikPkcs12 = ini.czytaj(kSekcja, "plikPKCS12", "");
  w.modul = ini.czytaj(kSekcja, "modulPKCS11", "");
  w.etykietaTokenu = ini.czytaj(kSekcja, "etykietaTokenu", "");
  w.etykietaKlucza = ini.czytaj(kSekcja, "etykietaKlucza", "");
  w.idKlucza = ini.czytaj(kSekcja, "idKlucza", "");
  return w;
}

bool WyborKlucza::Zapisz(const std::filesystem::path& plikOpcji, std::string* blad) const {
  PlikINI ini(plikOpcji);
  // The present content is read before the section is changed; if that fails, saving stops here,
  // so the file is not replaced by this section alone.
  if (!ini.wczytaj()) {
    if (blad) *blad = "Plik opcji " + plikOpcji.string() + " nie dał się odczytać; nie zostanie nadpisany.";
    return false;
  }
  ini.ustaw(kSekcja, "rodzaj", token ? "PKCS11" : "PKCS12");
  ini.ustaw(kSekcja, "plikPKCS12", plikPkcs12.string());
  ini.ustaw(kSekcja, "modulPKCS11", modul.string());
  ini.ustaw(kSekcja, "etykietaTokenu", etykietaTokenu);
  ini.ustaw(kSekcja, "etykietaKlucza", etykietaKlucza);
  ini.ustaw(kSekcja, "idKlucza", idKlucza);
  return ini.zapisz(blad);
}

KluczPodpisu WyborKlucza::Klucz(const std::string& hasloLubPin) const {
  KluczPodpisu k;
  // Only the chosen kind is filled in, even when the other kind's fields were loaded too.
  if (token) k.token = KluczTokena{modul, etykietaTokenu, etykietaKlucza, idKlucza, hasloLubPin};
  else {
    k.plikPkcs12 = plikPkcs12;
    k.haslo = hasloLubPin;
  }
  return k;
}

}  // namespace qv
