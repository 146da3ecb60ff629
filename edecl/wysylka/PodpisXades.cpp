// The program's side of PodpisXades.h: signing and verification go to the signing module,
// opened the first time (ModulPodpisu.h); a module that cannot be opened is the operation's
// error, never a success. Whether a document carries a signature needs libxml2 only.
#include "edecl/wysylka/PodpisXades.h"

#include <sys/prctl.h>

#include <filesystem>

#include "edecl/wysylka/DokumentXml.h"
#include "edecl/wysylka/ModulPodpisu.h"
#include "edecl/wysylka/PlikKlucza.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"

namespace qv {

namespace {

// Overwritten in a way the compiler cannot drop as a dead store.
void Wymaz(std::string& s) {
  volatile char* p = s.data();
  for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
  s.shrink_to_fit();
}

}  // namespace

OchronaSekretu::OchronaSekretu(std::optional<KluczPodpisu>& klucz) : klucz_(klucz), poprzednio_(::prctl(PR_GET_DUMPABLE)) {
  ::prctl(PR_SET_DUMPABLE, 0);
}

OchronaSekretu::~OchronaSekretu() {
  if (klucz_) {
    Wymaz(klucz_->haslo);
    if (klucz_->token) Wymaz(klucz_->token->pin);
  }
  if (poprzednio_ > 0) ::prctl(PR_SET_DUMPABLE, poprzednio_);
}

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

WeryfikacjaUPO WeryfikujPodpisUPO(std::string_view upo, const std::filesystem::path& wystawcy,
                                  std::optional<std::time_t> czas) {
  WeryfikacjaUPO w;
  w.podpisany = MaPodpisXml(upo);
  if (!w.podpisany) {
    // A receipt cut short (or otherwise no XML) is damaged, whether or not it was signed.
    w.blad = DokumentXml::Czytaj(upo) ? "UPO nie jest podpisane."
                                      : "UPO jest uszkodzone: nie jest poprawnym dokumentem XML (na przykład zostało ucięte).";
    return w;
  }
  const FunkcjeModuluPodpisu* modul = ModulPodpisu(&w.blad);
  return modul ? modul->weryfikujUpo(upo, wystawcy, czas ? static_cast<std::int64_t>(*czas) : 0) : w;
}

std::string OpisPodpisuUPO(const WeryfikacjaUPO& w, const std::string& koniecLinii) {
  if (!w.wazny || !w.certyfikat) return std::string(kUpoBezPodpisu) + (w.blad.empty() ? "" : ": " + w.blad);
  const auto& c = *w.certyfikat;
  // (An intact signature whose issuer cannot be judged now carries why in `blad`.)
  return (w.zaufany       ? std::string("Podpis UPO jest prawidłowy. UPO podpisał:")
          : w.blad.empty() ? std::string("Podpis UPO nienaruszony; wystawcy certyfikatu nie sprawdzono. UPO podpisał:")
                           : "Podpis UPO nienaruszony; wystawcy nie można teraz sprawdzić: " + w.blad + " UPO podpisał:") +
         koniecLinii + "Właściciel certyfikatu: " + c.podmiot + koniecLinii + "Wystawca: " + c.wystawca + koniecLinii +
         "Ważny od " + c.waznyOd + " do " + c.waznyDo;
}

bool MaPodpisXml(std::string_view dokument) {
  auto d = DokumentXml::Czytaj(dokument);
  return d && !d->Wybierz("//ds:Signature", {{"ds", "http://www.w3.org/2000/09/xmldsig#"}}).empty();
}

std::optional<std::string> BladPlikuKlucza(const KluczPodpisu& klucz) {
  if (klucz.token) return std::nullopt;
  std::string blad;
  if (!CzytajPlikKlucza(klucz.plikPkcs12, &blad)) return blad;
  return std::nullopt;
}

}  // namespace qv
