#pragma once
// The two printouts of a sending: the UPO in the layout of the official receipt, and, when
// no receipt is stored, the sending confirmation listing the record. Both print through the
// drawing layer's printer (a printer or a PDF file) in print units.

#include <functional>
#include <string>

#include "platform/draw/Drukarka.h"
#include "platform/draw/Plotno.h"

namespace qv {

class EDeklaracja;

// WYDRUKUPOEDEKLARACJI: lays the receipt out on pages of a job the caller started; `nowaStrona`
// begins each page (the first one included) and gives the page height in print units.
void WYDRUKUPOEDEKLARACJI(Plotno& ps, const std::string& cUPO, const std::function<double()>& nowaStrona);

// DrukujUPOEDeklaracji and DrukujPotwierdzenieWyslaniaEDeklaracji as print jobs of their own;
// a failure is told to the user ("Wystąpił błąd w czasie wydruku potwierdzenia. ...") and the
// record is never changed. True when the job was printed or written.
bool DrukujUPOEDeklaracji(Drukarka& drukarka, const EDeklaracja& e);
bool DrukujPotwierdzenieWyslaniaEDeklaracji(Drukarka& drukarka, const EDeklaracja& e);
// wydrukujPotwierdzenie: the receipt when one is stored, otherwise the confirmation.
bool WydrukujPotwierdzenie(Drukarka& drukarka, const EDeklaracja& e);

}  // namespace qv
