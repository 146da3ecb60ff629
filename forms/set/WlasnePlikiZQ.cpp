/*
 * Composes and later checks the entry that ties an automatic file to the set it was written for.
 * The entry lies under a key taken from the file, and its value reads "zestaw=", the set id,
 * ";sha256=" and a key of the content. One function builds that value after a save; the other
 * takes it apart and accepts the file only while a fresh key of its content equals the stored one.
 * Both rely on the same two prefixes, so changing either makes older entries unreadable.
 */
#include "forms/set/WlasnePlikiZQ.h"

#include <sys/stat.h>
#include <unistd.h>

#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Pliki.h"
#include "platform/settings/CzynnosciProgramu.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrzedrostekUid = "zestaw=";
constexpr std::string_view kPrzedrostekTresci = ";sha256=";

std::optional<std::string> Tresc(const fs::path& plik) {
  return CzytajPlik(plik, vivevodo::PlikZestawu::kMaksBajtow);
}

}  // namespace

// lstat describes the link itself, so a link is refused even when its target belongs to the user.
// A path that cannot be examined gives false as well.
bool WlasnoscUzytkownika(const fs::path& sciezka) {
  struct stat s {};
  return ::lstat(sciezka.c_str(), &s) == 0 && !S_ISLNK(s.st_mode) && s.st_uid == ::geteuid();
}

std::string ZapiszWlasnyPlikZQ(const fs::path& plik, const std::string& uid) {
  const auto nie = [&](const std::string& dlaczego) {
    return "Kopii " + plik.string() + " nie odnotowano w zapisie czynności programu (" + dlaczego +
           "): przed jej zastąpieniem program zapyta.";
  };
  const std::optional<std::string> klucz = KluczPlikuCzynnosci(plik);
  if (!klucz) return nie("plik " + plik.string() + " nie jest zwykłym plikiem");
  const std::optional<std::string> tresc = Tresc(plik);
  if (!tresc) return nie("nie można odczytać pliku " + plik.string());
  std::string uwaga;
  const std::string wartosc =
      std::string(kPrzedrostekUid) + uid + std::string(kPrzedrostekTresci) + KluczTresciCzynnosci(*tresc);
  // `uwaga` serves both outcomes: the reason when recording fails, a side remark when it succeeds.
  // That is why it is looked at again after success.
  if (!ZapiszCzynnosc(kCzynnoscPlikAutomatyczny, *klucz, wartosc, &uwaga)) return nie(uwaga);
  if (!uwaga.empty()) return "Przy odnotowaniu kopii " + plik.string() + ": " + uwaga + ".";
  return {};
}

std::optional<std::string> WlasnyPlikZQ(const fs::path& plik, std::string* powod) {
  const auto nie = [&](std::string p) -> std::optional<std::string> {
    if (powod) *powod = std::move(p);
    return std::nullopt;
  };
  std::error_code e;
  // Only the text of the path is tidied here; links are not resolved, so the ownership checks
  // below still see them. Making it absolute also gives a bare file name a parent folder to check.
  const fs::path sciezka = fs::absolute(plik, e).lexically_normal();
  if (e) return nie("nieznana ścieżka pliku");
  // Judged as named: the file itself, and its folder, the user's own and no link.
  if (!WlasnoscUzytkownika(sciezka)) return nie("plik nie należy do użytkownika albo jest dowiązaniem");
  if (!WlasnoscUzytkownika(sciezka.parent_path()))
    return nie("katalog pliku nie należy do użytkownika albo jest dowiązaniem");
  const std::optional<std::string> klucz = KluczPlikuCzynnosci(sciezka);
  if (!klucz) return nie("plik nie jest zwykłym plikiem");
  std::string uwaga;
  const std::optional<std::string> wartosc = OdczytajCzynnosc(kCzynnoscPlikAutomatyczny, *klucz, &uwaga);
  if (!wartosc) return nie(uwaga.empty() ? "program nie zapisał tego pliku" : uwaga);
  // Searched from the end because the content key comes last, so an id that itself held ";sha256="
  // would still be split correctly. For "zestaw=A1;sha256=ff" t is 9, and the id is the 9 - 7 = 2
  // characters after the first prefix.
  const std::size_t t = wartosc->rfind(kPrzedrostekTresci);
  if (!wartosc->starts_with(kPrzedrostekUid) || t == std::string::npos) return nie("nieczytelny zapis czynności");
  const std::optional<std::string> tresc = Tresc(sciezka);
  if (!tresc || KluczTresciCzynnosci(*tresc) != wartosc->substr(t + kPrzedrostekTresci.size()))
    return nie("plik zmieniono po zapisaniu go przez program");
  return wartosc->substr(kPrzedrostekUid.size(), t - kPrzedrostekUid.size());
}

}  // namespace qv
