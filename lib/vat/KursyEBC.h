#pragma once
// The European Central Bank's daily reference rates (KursyEBC), a rate source a caller may
// hand to Kursy::pobierz: units of the currency for one euro, from the bank's data service
// (SDMX-ML). No multiplier, no table number, and the table KURS is never used.
//
// A day without a reference rate (a weekend, a holiday) takes the rate of the next day that
// has one, at most seven days later. The answer for a day does not depend on when it is asked:
// when neither the day nor a day of the week after it has a rate yet and that week has not
// passed, the rate is not known yet; the answer says so (the look-up takes no earlier day
// then) and nothing is kept, so a later question can still find the published rate.

#include "lib/vat/Kursy.h"

namespace vivevodo {

class VIVEVODO_API KursyEBC : public Kursy {
 public:
  KursyEBC();
  // The class's rate cache emptied.
  static void initClass();
  static std::size_t wpisowCacheKlasy();

  OdpowiedzZrodla Pobierz(std::string_view kod, const qv::Data& dzien, OknoPobierania* okno) override;

  // The address of the observations of the currency around the day.
  static std::string adres(std::string_view kod, const qv::Data& dzien);

 protected:
  std::optional<std::string> Url(const std::string& kod, const qv::Data& dzien, const std::string& xParam) override;
};

}  // namespace vivevodo
