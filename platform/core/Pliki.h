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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The one decision whether a file may be written under the name `plik`, and where the write
// lands. The name is resolved component by component (each folder opened without following a
// link, each link read and followed by the program itself), and a link on the way (a folder's
// or the file's) that neither the user nor the administrator made is followed only in a folder
// its maker may not write to (not theirs, and writable by its owner alone). The
// write lands at the name itself when nothing is there; when a link is there, where it leads
// (followed to its end, so the link stays and its target gets the content). A file that is
// there is replaced only when it is a regular file the user owns and may write (a read-only
// one of the user's own too, with `zastapTylkoDoOdczytu`: the user agreed). nullopt with the
// reason otherwise: a folder, a named pipe, a device or a socket (or a link to one), another
// user's file (or a link to one), a read-only file.
std::optional<std::filesystem::path> CelZapisu(const std::filesystem::path& plik, std::string* blad = nullptr,
                                               bool zastapTylkoDoOdczytu = false);

// Whether the name leads to a regular file of the user's own that the user may not write (the
// window asks before it replaces one).
bool TylkoDoOdczytu(const std::filesystem::path& plik);

// The one writer of a file replaced whole, for content made piece by piece (a PDF drawn page
// by page); ZapiszPlikAtomowo writes through it. Rozpocznij decides the place as CelZapisu
// does, keeps its folder open and creates the hidden temporary copy there (never over
// anything that exists); Zatwierdz flushes it, gives it the file's permissions and renames it
// over the name in that same folder. Abandoned (destroyed before Zatwierdz, or failed), the
// copy is removed and the previous file is untouched.
// How durable a replaced file must be. What cannot be made again (the set, a signed document,
// a receipt) is flushed, and its folder after the rename, before it counts as written; what the
// program makes again at will from the set (a printout) is still replaced whole, but without
// waiting for the disk: after a system crash it may be the old file, or empty.
enum class Trwalosc { NaDysku, DoOdtworzenia };

class ZapisAtomowy {
 public:
  ZapisAtomowy();
  ~ZapisAtomowy();
  ZapisAtomowy(const ZapisAtomowy&) = delete;
  ZapisAtomowy& operator=(const ZapisAtomowy&) = delete;

  bool Rozpocznij(const std::filesystem::path& plik, std::string* blad = nullptr, bool prywatny = false,
                  bool zastapTylkoDoOdczytu = false);
  // The temporary copy's descriptor, open for writing (-1 when not begun).
  int Deskryptor() const;
  // On failure errno still holds the system's cause (a full disk, the file-size limit).
  bool Dopisz(std::string_view tresc, std::string* blad = nullptr);
  bool Zatwierdz(std::string* blad = nullptr, Trwalosc trwalosc = Trwalosc::NaDysku);

 private:
  void porzuc();
  struct Stan;
  std::unique_ptr<Stan> stan_;
};

// True when the whole content reached the disk under that name (through CelZapisu: a link's
// target is written, the link stays); on failure the previous file (if any) is untouched, no
// temporary file is left behind, and `blad` says why. The hidden temporary copy is readable by
// the user alone while it is written (it holds what the file will hold); it takes the file's
// permissions only as it replaces the file: a new file gets what the user's umask leaves of
// 0666, a file replaced keeps its own (without set-id bits). What an earlier save of the same
// file left when it was killed half way (its hidden temporary copy) is removed first. A rename
// that cannot be made durable (the folder cannot be flushed) is a failure too: the new content
// is in place then, but may not survive a crash.
// `prywatny`: the content is personal data for the user alone: the file gets 0600 whatever the
// umask and whatever mode the file replaced had.
bool ZapiszPlikAtomowo(const std::filesystem::path& plik, std::string_view zawartosc, std::string* blad = nullptr,
                       bool prywatny = false, bool zastapTylkoDoOdczytu = false);

// The permissions a file written whole in place of `plik` takes, as ZapiszPlikAtomowo gives them:
// those of the file it replaces (without set-id bits), or what the user's umask leaves of 0666.
unsigned TrybPlikuWMiejsce(const std::filesystem::path& plik);

// The whole content, or nullopt when the file cannot be read, is not a regular file (a folder,
// a named pipe, a device: never opened, so never waited on) or is larger than `maksBajtow`
// (checked before anything is read).
std::optional<std::string> CzytajPlik(const std::filesystem::path& plik, std::size_t maksBajtow,
                                      std::string* blad = nullptr);

// Removes the hidden temporary copies that interrupted saves of `plik` left beside it, and
// beside the file a link of that name leads to (only files of this user, and none that a save
// running now still holds). Returns how many.
int UsunPozostalosciZapisu(const std::filesystem::path& plik);

// The system's error number as a reason in Polish.
std::string OpisBleduSystemu(int numer);

// For tests: the flush of the folder after the rename (fsync of the folder's descriptor);
// an empty function puts the system's back.
void UstawSynchronizacjeFolderuDlaTestow(std::function<int(int)> fsyncFolderu);
// For tests: called with the temporary copy once its content is flushed, just before it takes
// the file's permissions and replaces the file; an empty function: nothing is called.
void UstawPrzedZastapieniemDlaTestow(std::function<void(const std::filesystem::path& tymczasowy)> f);

}  // namespace qv
