/*
 * Keeps the save dialog and the source of its starting folder in StanPubliczny, where installing
 * one replaces the previous one for later callers.
 */
#include "edecl/WyborPlikuZapisu.h"
#include "platform/core/StanPubliczny.h"

#include <utility>

namespace qv {

namespace {
WyborPlikuZapisu& Wybor() { return StanPubliczny::Instancja().Czesc<WyborPlikuZapisu>(); }
// Czesc is asked by type, so the wrapper gives this function an entry of its own.
struct KatalogZapisuE {
  std::function<std::string()> katalog;
};
KatalogZapisuE& Katalog() { return StanPubliczny::Instancja().Czesc<KatalogZapisuE>(); }
}  // namespace

WyborPlikuZapisu UstawWyborPlikuZapisu(WyborPlikuZapisu wybor) { return std::exchange(Wybor(), std::move(wybor)); }
const WyborPlikuZapisu& AktywnyWyborPlikuZapisu() { return Wybor(); }

void UstawKatalogZapisu(std::function<std::string()> katalog) { Katalog().katalog = std::move(katalog); }
// Asked anew at each call, not remembered.
std::string KatalogZapisu() { return Katalog().katalog ? Katalog().katalog() : std::string(); }

}  // namespace qv
