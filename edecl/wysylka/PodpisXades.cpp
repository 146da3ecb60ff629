// The program's side of PodpisXades.h: signing and verification go to the signing module,
// opened the first time (ModulPodpisu.h); a module that cannot be opened is the operation's
// error, never a success. Whether a document carries a signature needs libxml2 only.
#include "edecl/wysylka/PodpisXades.h"

#include "edecl/wysylka/DokumentXml.h"
#include "edecl/wysylka/ModulPodpisu.h"

namespace qv {

std::optional<std::string> PodpiszXades(std::string_view dokument, const KluczPodpisu& klucz, std::string* blad) {
  std::string powod;
  const FunkcjeModuluPodpisu* modul = ModulPodpisu(&powod);
  if (!modul) {
    if (blad) *blad = powod;
    return std::nullopt;
  }
  return modul->podpisz(dokument, klucz, blad);
}

std::optional<OpisCertyfikatuPodpisu> CertyfikatPodpisu(const KluczPodpisu& klucz, std::string* blad) {
  std::string powod;
  const FunkcjeModuluPodpisu* modul = ModulPodpisu(&powod);
  if (!modul) {
    if (blad) *blad = powod;
    return std::nullopt;
  }
  return modul->certyfikat(klucz, blad);
}

WynikWeryfikacji WeryfikujXades(std::string_view dokument, const std::filesystem::path& zaufaneCA) {
  WynikWeryfikacji w;
  const FunkcjeModuluPodpisu* modul = ModulPodpisu(&w.blad);
  return modul ? modul->weryfikuj(dokument, zaufaneCA) : w;
}

bool MaPodpisXml(std::string_view dokument) {
  auto d = DokumentXml::Czytaj(dokument);
  return d && !d->Wybierz("//ds:Signature", {{"ds", "http://www.w3.org/2000/09/xmldsig#"}}).empty();
}

}  // namespace qv
