/*
 * Builds an attachment key from a document's number and UID, and reduces document numbers to a
 * fixed-width form in which differently typed ones match.
 */
#include "lib/accounting/NumerDokumentu.h"

#include "lib/accounting/RekordBiezacy.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

std::string DurazodZalacznikowDokumentowKsiegowych::identyfikator(std::optional<std::string> numer,
                                                                  std::optional<std::string> uid) {
  std::string n = numer ? *numer : rekord::tekst("NUMER_DOK");
  std::string u = uid ? *uid : rekord::tekst("UID");
  if (qv::Pusty(n)) return "";
  if (qv::Pusty(u)) return std::string(qv::Obetnij(n));
  return std::string(qv::Obetnij(n)) + "-" + std::string(qv::Obetnij(u));
}

std::string NumerDokumentu::normalizuj(std::string_view numer) {
  std::string t = qv::WielkieLitery(numer);
  for (std::string_view p : {"WN ", "FV ", "FS "})
    if (qv::STARTSWITH(t, p)) {
      // The blank after the prefix stays here and falls out in the filter below: "fv 12/2024"
      // becomes "122024", padded to 45.
      t.erase(0, 2);
      break;
    }
  std::string wynik;
  for (char c : t)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) wynik += c;
  return qv::FILL(wynik, 45);
}

}  // namespace vivevodo
