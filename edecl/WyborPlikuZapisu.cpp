#include "edecl/WyborPlikuZapisu.h"
#include "platform/core/StanPubliczny.h"

#include <utility>

namespace qv {

namespace {
WyborPlikuZapisu& Wybor() { return StanPubliczny::Instancja().Czesc<WyborPlikuZapisu>(); }
}  // namespace

WyborPlikuZapisu UstawWyborPlikuZapisu(WyborPlikuZapisu wybor) { return std::exchange(Wybor(), std::move(wybor)); }
const WyborPlikuZapisu& AktywnyWyborPlikuZapisu() { return Wybor(); }

}  // namespace qv
