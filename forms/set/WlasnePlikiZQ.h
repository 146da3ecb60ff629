#pragma once
// The automatic files of a linked set that this program itself wrote for this user, kept in
// the program's own record of its acts (platform/settings/CzynnosciProgramu.h), never in the
// set file: a set file may come from anybody and says of itself whatever its author likes.
// An automatic file opened where it lies is trusted for the copies beside it only when the
// record vouches for it as it lies now (path, device and inode, and its content unchanged),
// and when it and its folder are the user's own, judged as named: a link is never followed.

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// Records that this program has just written the automatic file `plik` of the set `uid`. What
// the user should hear of it, in Polish: "" when recorded and nothing else happened; else why it
// was not (an unrecorded file is only asked about the next time, never trusted), or what the
// recording did besides (the record's oldest entries gone at its limit).
std::string ZapiszWlasnyPlikZQ(const std::filesystem::path& plik, const std::string& uid);

// The set id this program recorded writing `plik` for, when the file is, as named and as it
// lies now, one it wrote for this user and nobody changed since, the user's own in a folder of
// the user's own; none otherwise, with the reason in `powod`.
std::optional<std::string> WlasnyPlikZQ(const std::filesystem::path& plik, std::string* powod = nullptr);

// Whether `sciezka` as named (not followed if it is a link) is the user's own: a folder or
// file owned by the user the program runs as. False for one that does not exist.
bool WlasnoscUzytkownika(const std::filesystem::path& sciezka);

}  // namespace qv
