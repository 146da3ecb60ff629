#pragma once
// Whole-file reading and writing. A file is replaced only through a temporary file in the same
// folder that is written, flushed to disk and renamed over it, so a failed save never destroys
// the previous file.
//
// The reasons given in `blad` are Polish and meant for the user (the caller says which file):
// "plik nie istnieje", "brak uprawnień", "brak miejsca na dysku"...

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// True when the whole content reached the disk under that name; on failure the previous file
// (if any) is untouched, no temporary file is left behind, and `blad` says why. A new file gets
// the permissions the user's umask leaves of 0666; a file replaced keeps its own. What an
// earlier save of the same file left when it was killed half way (its hidden temporary copy) is
// removed first. A rename that cannot be made durable (the folder cannot be flushed) is a
// failure too: the new content is in place then, but may not survive a crash.
bool ZapiszPlikAtomowo(const std::filesystem::path& plik, std::string_view zawartosc, std::string* blad = nullptr);

// The whole content, or nullopt when the file cannot be read, is not a regular file (a folder,
// a named pipe, a device: never opened, so never waited on) or is larger than `maksBajtow`
// (checked before anything is read).
std::optional<std::string> CzytajPlik(const std::filesystem::path& plik, std::size_t maksBajtow,
                                      std::string* blad = nullptr);

// Removes the hidden temporary copies that interrupted saves of `plik` left beside it (only
// files of this user, and none that a save running now still holds). Returns how many.
int UsunPozostalosciZapisu(const std::filesystem::path& plik);

// The system's error number as a reason in Polish.
std::string OpisBleduSystemu(int numer);

// For tests: the flush of the folder after the rename (fsync of the folder's descriptor);
// an empty function puts the system's back.
void UstawSynchronizacjeFolderuDlaTestow(std::function<int(int)> fsyncFolderu);

}  // namespace qv
