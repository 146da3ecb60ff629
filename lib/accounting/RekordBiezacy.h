#pragma once
// Typed readings of the current record's fields for the accounting classes: a field the
// selected table lacks reads as its kind's empty value (the table layer traces it).

#include <string>
#include <string_view>

#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"
#include "platform/tables/ObszaryRobocze.h"
#include "lib/basics/ZmienneHosta.h"

namespace vivevodo::rekord {

inline qv::Wartosc pole(std::string_view n) { return qv::POLE(n).value_or(qv::Wartosc()); }
inline qv::Liczba liczba(std::string_view n) { return pole(n).jakoLiczba(); }
inline int calkowita(std::string_view n) { return static_cast<int>(liczba(n).naInt64()); }
inline qv::Data data(std::string_view n) { return pole(n).jakoData(); }
inline std::string tekst(std::string_view n) { return pole(n).jakoTekst(); }
inline bool logiczna(std::string_view n) { return pole(n).jakoLogiczna(); }

// The host's company object; a firm with every member unset while the host has declared none.
inline const FirmaHosta& firma() {
  static const FirmaHosta brak{};
  return Host().oFirma ? *Host().oFirma : brak;
}

// A date as text in the host's date format.
inline std::string tekstDaty(const qv::Data& d) {
  const std::string& sep = Host().opcje().separatorDaty;
  return d.tekst(sep.empty() ? '.' : sep[0]);
}

}  // namespace vivevodo::rekord
