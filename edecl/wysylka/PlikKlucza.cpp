/*
 * Turns a path into the key file's bytes in two steps: the kind of object at the path is settled
 * first, so that a wrong one gets its own message, and only a regular file goes on to the
 * size-limited read. The bytes are returned unparsed.
 */
#include "edecl/wysylka/PlikKlucza.h"

#include <cerrno>
#include <system_error>

#include "platform/core/Pliki.h"

namespace qv {

namespace fs = std::filesystem;

std::optional<std::string> CzytajPlikKlucza(const fs::path& plik, std::string* blad) {
  // Every refusal leaves through here; `blad` may be null, and on success it is left untouched.
  auto zle = [blad](std::string t) -> std::optional<std::string> {
    if (blad) *blad = std::move(t);
    return std::nullopt;
  };
  const std::string nazwa = plik.string();
  if (plik.empty()) return zle("Nie wskazano pliku certyfikatu (PKCS#12).");
  // What lies at the path, looked at without opening it.
  std::error_code ec;
  // Follows symbolic links: a link to a regular file passes, a dangling one counts as not found.
  const fs::file_status st = fs::status(plik, ec);
  // Tested before `ec`, which may also be set for a missing file.
  if (st.type() == fs::file_type::not_found)
    return zle("Plik certyfikatu " + nazwa + " nie istnieje. Proszę sprawdzić, czy ścieżka jest wpisana poprawnie.");
  if (st.type() == fs::file_type::directory)
    return zle("Wskazana ścieżka " + nazwa + " jest folderem, a nie plikiem certyfikatu.");
  if (ec) return zle("Nie można sprawdzić pliku certyfikatu " + nazwa + ".");
  if (st.type() != fs::file_type::regular)
    return zle("Wskazana ścieżka " + nazwa + " nie jest zwykłym plikiem (" +
               (st.type() == fs::file_type::fifo ? std::string("to potok nazwany")
                : st.type() == fs::file_type::character || st.type() == fs::file_type::block ? std::string("to urządzenie")
                                                                                              : std::string("to gniazdo lub inny obiekt systemu")) +
               "), a nie plikiem certyfikatu.");
  // Read as the program reads every file given from outside: what changed since it was looked
  // at is refused by the reading itself.
  std::string powod;
  auto bajty = CzytajPlik(plik, kMaksRozmiarPlikuKlucza, &powod);
  if (!bajty) {
    // The reason comes only as text, so a refused permission is recognised by comparing wording.
    if (powod == OpisBleduSystemu(EACCES)) return zle("Brak uprawnień do odczytu pliku certyfikatu " + nazwa + ".");
    return zle("Nie można odczytać pliku certyfikatu " + nazwa + ": " + powod + ".");
  }
  return bajty;
}

}  // namespace qv
