#pragma once
// The personal income-tax scale of a booking year and the reliefs computed from it. The scale
// (thresholds, rates, tax-free and reducing amounts) is read from the year table ROK of the
// company's data, not built in; built in are only the rules that changed inside a year, the
// flat rate and the middle-class relief. Every amount is rounded half away from zero to grosze.
//
// A year or month left out is the host's booking year or month at the moment of the call.

#include <optional>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

struct StawkaPodatku {
  qv::Liczba stawka;     // in per cent
  bool odliczaj = true;  // the tax-reducing amount applies in this band
  friend bool operator==(const StawkaPodatku&, const StawkaPodatku&) = default;
};

// The part of an income range that falls in one band.
struct CzescDochodu {
  qv::Liczba poczatek, koniec, stawka;
  bool odliczaj = true;
  friend bool operator==(const CzescDochodu&, const CzescDochodu&) = default;
};

class VIVEVODO_API PodatekDochodowy {
 public:
  // Tax by the scale, never below 0; 0 when the year has no row. Deducts the reducing amount
  // only while the host's CzyOdliczacKwoteWolna is true (an error when it is not declared).
  static qv::Liczba obliczPodatek(const qv::Liczba& dochod, std::optional<int> rok = std::nullopt,
                                  std::optional<int> miesiac = std::nullopt);
  static qv::Liczba obliczPodatekLiniowy(const qv::Liczba& dochod);
  // The rate and deduct flag of the band the income falls in; {0, true} without a scale.
  static StawkaPodatku stawkaPodatku(const qv::Liczba& dochod, std::optional<int> rok = std::nullopt,
                                     std::optional<int> miesiac = std::nullopt);
  // The range split at the thresholds it crosses, in ascending order.
  static std::vector<CzescDochodu> stawkiPodatku(qv::Liczba od, const qv::Liczba& do_, std::optional<int> rok = std::nullopt,
                                                 std::optional<int> miesiac = std::nullopt);
  // The monthly tax relief used for advances; 0 when no data are found.
  static qv::Liczba ulgaPodatkowa(std::optional<int> rok = std::nullopt, std::optional<int> miesiac = std::nullopt);
  static qv::Liczba ulgaDlaKlasySredniej(const qv::Liczba& przychod);
  static qv::Liczba ulgaDlaKlasySredniejZaliczkaMiesieczna(const qv::Liczba& przychod);
  static qv::Liczba obliczKwoteZmniejszajacaPodatek(std::optional<int> rok, qv::Liczba kwotaWolna, const qv::Liczba& stawka);

 private:
  static qv::Liczba obliczUlgePodatkowa(int rok, int miesiac, qv::Liczba roczna, qv::Liczba stawka, const qv::Liczba& kwotaWolna);
};

}  // namespace vivevodo
