#include "edecl/WyborPlikuZapisu.h"

#include <utility>

namespace qv {

namespace {
WyborPlikuZapisu& Wybor() {
  static WyborPlikuZapisu wybor;
  return wybor;
}
}  // namespace

WyborPlikuZapisu UstawWyborPlikuZapisu(WyborPlikuZapisu wybor) { return std::exchange(Wybor(), std::move(wybor)); }
const WyborPlikuZapisu& AktywnyWyborPlikuZapisu() { return Wybor(); }

}  // namespace qv
