#pragma once
// The signing module (libqv_podpis.so): the XAdES signature and its check on xmlsec1 and
// OpenSSL, and the key from a PKCS#12 file or a card (libp11). Linked into the program, those
// libraries (with libxslt, which xmlsec1 brings) were loaded and bound at every start, the
// unattended print included, though a start signs nothing; the program opens the module the
// first time it signs or verifies (PodpisXades.h forwards to it).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "edecl/wysylka/PodpisXades.h"

namespace qv {

// Changed whenever FunkcjeModuluPodpisu or the types it passes change: the program refuses a
// module built for another interface rather than call into it.
inline constexpr int kWersjaModuluPodpisu = 6;

struct FunkcjeModuluPodpisu {
  int wersja;  // first, so that it can be read whatever the rest
  std::optional<std::string> (*podpisz)(std::string_view dokument, const KluczPodpisu& klucz, std::string* blad);
  WynikWeryfikacji (*weryfikuj)(std::string_view dokument, const std::filesystem::path& zaufaneCA);
  std::optional<OpisCertyfikatuPodpisu> (*certyfikat)(const KluczPodpisu& klucz, std::string* blad);
  // `czas`: the moment (seconds since 1970, UTC) the signer's certificates are judged at; 0 now.
  WeryfikacjaUPO (*weryfikujUpo)(std::string_view upo, const std::filesystem::path& wystawcy, std::int64_t czas);
};

// The module's one exported symbol: `const FunkcjeModuluPodpisu* qv_modul_podpisu()`.
inline constexpr const char* kWejscieModuluPodpisu = "qv_modul_podpisu";

// The module's file: the build's own until the program or a test sets another.
std::filesystem::path PlikModuluPodpisu();
void UstawPlikModuluPodpisu(std::filesystem::path plik);

// The functions of the module at PlikModuluPodpisu(), opened the first time they are asked for
// (thread-safe) and kept for the life of the process; null when it cannot be opened, with the
// reason, in Polish, in `powod`.
const FunkcjeModuluPodpisu* ModulPodpisu(std::string* powod);

}  // namespace qv
