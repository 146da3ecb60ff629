/*
 * Turns a numeric kind code, passed in or read from the current record, into fixed Polish text by
 * checking codes 1 to 4 in turn.
 */
#include "lib/basics/Pojazd.h"

#include "platform/core/BiezacyRekord.h"

namespace vivevodo {

std::string Pojazd::rodzaj(std::optional<qv::Liczba> kod) {
  qv::Liczba k = kod ? *kod : qv::WartoscLiczbowa(qv::PoleBiezacegoRekordu("RODZAJ").value_or(""));
  if (k == qv::Liczba(1)) return "Do 900 cm3";
  if (k == qv::Liczba(2)) return "Powyżej 900 cm3";
  if (k == qv::Liczba(3)) return "Motocykl";
  if (k == qv::Liczba(4)) return "Motorower";
  return "Inny";
}

}  // namespace vivevodo
