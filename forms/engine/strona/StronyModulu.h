#pragma once
// A form module's pages in its row: how many, their builder, and the rules of their amount
// fields, which come from the builder itself, so that what a page lets the user type and what
// the set's reader takes from a file follow one declaration.

#include <functional>
#include <memory>

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

using BudowniczyStrony = std::function<std::shared_ptr<Formularz>(int nrStrony, const UstawieniaStron& ustawienia)>;

// Sets nStron, Zrob and Kwoty of the row. Kwoty gives for each way of filing the amount fields'
// rules (kinds Kwota and Kwota7, and the whole numbers Calkowita and Calkowita6, which hold
// amounts such as advances in whole złoty: the decimals, the bound and whether the user types
// into the field); a page is built for them the first time a field of it is asked for, and its
// rules are kept.
void UstawStrony(ModulFormularza& m, int nStron, BudowniczyStrony zrob);

}  // namespace qv
