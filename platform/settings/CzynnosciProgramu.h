#pragma once
// The program's own record of its acts: what only this program, for this user, can know by
// having done it (a receipt it judged as it arrived, an automatic copy it wrote), kept where no
// set file can write: a file of the user's own data folder,
// `$XDG_DATA_HOME/yearender2025/czynnosci/czynnosci.json` (the folder 0700, the file 0600). A set
// file may only lower what the program shows; this record is the one thing that may vouch for
// what the program did, and so only where nobody but the user can have written it. As ssh
// judges the files it trusts: the file and its folder are the user's own, no link, and open to
// nobody else (the rights the program gave them, or fewer); the folders above them up to the
// user's data folder ($XDG_DATA_HOME itself) are the user's own and nobody else may write in
// them. Otherwise nothing is read from the record and nothing written to it, and the reason is
// given; no right is changed behind the user's back.
//
// Each entry is (kind, key) -> value, all three UTF-8 texts; recording an entry of the same kind
// and key replaces its value. Writers re-read, merge and replace the file whole (a temporary
// file, flushed, renamed, the folder flushed) under a lock on the folder, so two programs
// recording at once keep each other's entries; a temporary copy left by a writer that was
// stopped is removed by the next one. The record is bounded: past kMaksWpisowCzynnosci entries
// the oldest go, automatic files' first and a receipt's verdict last, and the recording says what
// went (an entry gone reads as nothing recorded, which only lowers).
//
// What cannot be read (a damaged file, a file or folder of another user or open to others, a
// link in their place) reads as nothing recorded, and the reason is given to the caller to say
// where it matters; a damaged file is moved aside, kept byte for byte under a name of its own,
// by the next recording, which says so. Nothing is created by a lookup, and nothing is written
// while the unattended print runs (BezZapisowWFolderachUzytkownika).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The kinds recorded.
// A receipt (UPO) judged as it arrived; the key is the receipt's content digest
// (KluczTresciCzynnosci of its bytes as received).
inline constexpr std::string_view kCzynnoscUPO = "UPO";
// An automatic copy file this program wrote for this user; the key is KluczPlikuCzynnosci of
// the file it wrote, or KluczTresciCzynnosci of its bytes.
inline constexpr std::string_view kCzynnoscPlikAutomatyczny = "plik automatyczny";
// A set this program made by "Korekta" (a correction of a return filed); the key is the set's
// id (cZQUID) the command gave it.
inline constexpr std::string_view kCzynnoscKorekta = "korekta";

inline constexpr std::size_t kMaksWpisowCzynnosci = 20000;
inline constexpr std::size_t kMaksRodzajuCzynnosci = 64;
inline constexpr std::size_t kMaksKluczaCzynnosci = 4096;
inline constexpr std::size_t kMaksWartosciCzynnosci = 16384;
// A file larger than this is not read (it is damaged: the writer never makes one).
inline constexpr std::size_t kMaksBajtowCzynnosci = 16u << 20;

// The folder and the file (under XdgDane(): a test points XDG_DATA_HOME at a folder of its own).
std::filesystem::path KatalogCzynnosciProgramu();
std::filesystem::path PlikCzynnosciProgramu();

// Records the entry. False, with the reason in `uwaga`, when it is not recorded (the folder or
// file is another user's or a link, a text is empty, too long or not UTF-8, the disk refused,
// the unattended print runs). True when recorded; `uwaga` then says what else happened that the
// user should hear of ("" else): a damaged record moved aside, and where to.
bool ZapiszCzynnosc(std::string_view rodzaj, std::string_view klucz, std::string_view wartosc,
                    std::string* uwaga = nullptr);

// The value recorded, or nullopt when nothing is. `uwaga` is "" when the record was read (or
// there is none yet), otherwise why it could not be read, in Polish (then nothing is taken from
// it: a record that cannot be read vouches for nothing).
std::optional<std::string> OdczytajCzynnosc(std::string_view rodzaj, std::string_view klucz,
                                             std::string* uwaga = nullptr);

// Why the record cannot be used now, in Polish ("" when it can, or there is none yet): what
// OdczytajCzynnosc would give as `uwaga` for any entry.
std::string NieczytelnyZapisCzynnosci();

// Removes the entry (true also when there was none); false with the reason as ZapiszCzynnosc.
bool UsunCzynnosc(std::string_view rodzaj, std::string_view klucz, std::string* uwaga = nullptr);

// Keys. A file as it lies now, judged as named (a link is not followed): "u<device>:i<inode>:"
// and its absolute, lexically normal path, every byte outside printable ASCII (and '%') as %XX;
// nullopt when the name is not a regular file. A content: the SHA-256 of the bytes, lower-case
// hex.
std::optional<std::string> KluczPlikuCzynnosci(const std::filesystem::path& plik);
std::string KluczTresciCzynnosci(std::string_view bajty);

}  // namespace qv
