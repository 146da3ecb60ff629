/*
 * Decides which names are acceptable as table names. ZnanaTabela applies the form check of
 * PoprawnaNazwa first and then looks the capitalised name up in a fixed list.
 */
#include "platform/tables/NazwyTabel.h"

#include "platform/core/Tekst.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {
// Every table that a query or an open of the accounting product's data names.
constexpr std::array<std::string_view, 43> kTabele = {
    "AMORTYZ", "CACHE", "CENNIK", "DOKUMENT", "DS", "DW", "DZIENNIK", "EWID",
    "FIRMA", "FZAPLATY", "IMPORT", "INWENT", "KASA", "KLIENT", "KLIENTP", "KODUS",
    "KONTA", "KONTAB", "KRAJ", "KURS", "MAGAZYN", "OBROTYD", "OBROTYP", "OBROTYT",
    "OFERTAD", "OFERTAT", "OPP", "PKPIR", "PRZEDHAN", "REGKS", "ROK", "SRODKI",
    "STVAT", "SZABLONF", "SZABLONT", "TOWAR", "WALUTA", "WPISY", "WSPOLNIK", "WSST",
    "ZAMOWD", "ZAMOWT", "ZAPLATK",
};
}  // namespace

bool PoprawnaNazwa(std::string_view n) {
  // The emptiness test has to come before n[0] is read.
  if (n.empty() || n.size() > 32) return false;
  // Plain range tests keep the answer independent of the locale and refuse accented letters.
  auto litera = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (!litera(n[0])) return false;
  return std::all_of(n.begin(), n.end(), [&](char c) { return litera(c) || (c >= '0' && c <= '9') || c == '_'; });
}

bool ZnanaTabela(std::string_view nazwa) {
  if (!PoprawnaNazwa(nazwa)) return false;
  // Only the caller's name is capitalised, so "klient" matches "KLIENT" as long as the entries of
  // kTabele are written in capitals.
  std::string n = WielkieLitery(nazwa);
  return std::find(kTabele.begin(), kTabele.end(), n) != kTabele.end();
}

}  // namespace qv
