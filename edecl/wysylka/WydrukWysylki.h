#pragma once
// The two printouts of a sending: the UPO in the layout of the official receipt, and, when
// no receipt is stored, the sending confirmation listing the record. Both print through the
// drawing layer's printer (a printer or a PDF file) in print units.

#include <filesystem>
#include <functional>
#include <string>

#include "edecl/EDeklaracjaWysylka.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "platform/draw/Drukarka.h"
#include "platform/draw/Plotno.h"

namespace qv {

class EDeklaracja;
class EDeklaracjaWysylka;

// What the UPO printout judges the receipt by, besides its own text.
struct OcenaWydrukuUPO {
  // The trusted issuers of the gateway's receipts (the [Bramka] setting; empty: none judged).
  std::filesystem::path wystawcy;
  // The sending went to the gateway's test environment: the printout says it has no legal
  // effect.
  bool srodowiskoTestowe = false;
  // The sending's reference number and the digest of the document sent, when the record is
  // known (empty digest: the receipt is judged by its signature, schema and Przyjeto only).
  std::string numerReferencyjny, skrotWyslanego;
  // The verdict the record keeps with the receipt, which may lower what the receipt shows and
  // gives what cannot be judged again (PokazOcene).
  OcenaUPOZachowana zachowana;
  // The record's state: a record that says confirmed with a receipt that does not confirm has
  // the contradiction printed.
  int stanRekordu = 0;
  // The document the record signed is not the one the set's return builds now
  // (DokumentInnyNizZestaw): said at the head; "" none.
  std::string innyDokument;
};

// WYDRUKUPOEDEKLARACJI: lays the receipt out on pages of a job the caller started; `nowaStrona`
// begins each page (the first one included) and gives the page height in print units; every
// page is marked with its number and the count ("1/2", "2/2"). A receipt that does not confirm
// (its signature does not hold, its signer is refused, it is of another document or no valid
// receipt, or it says the document was not taken, with the gateway's Blad texts) is printed as
// what it is, first, and so is one whose signer's issuer was not judged; the signer is named,
// with how far, when and against what the receipt was judged.
// `pokazany`, when given, receives the verdict printed.
void WYDRUKUPOEDEKLARACJI(Plotno& ps, const std::string& cUPO, const std::function<double()>& nowaStrona,
                          const OcenaWydrukuUPO& ocena, WidokUPO* pokazany = nullptr);
// The same judgement for the receipt of this record.
OcenaWydrukuUPO OcenaWydrukuDla(const EDeklaracjaWysylka& r, const std::filesystem::path& wystawcy);

// DrukujUPOEDeklaracji and DrukujPotwierdzenieWyslaniaEDeklaracji as print jobs of their own;
// a failure is told to the user ("Wystąpił błąd w czasie wydruku potwierdzenia. ...") and the
// record is never changed. True when the job was printed or written. `wystawcy`: the trusted
// issuers of the gateway's receipts.
bool DrukujUPOEDeklaracji(Drukarka& drukarka, const EDeklaracja& e, const std::filesystem::path& wystawcy);
bool DrukujPotwierdzenieWyslaniaEDeklaracji(Drukarka& drukarka, const EDeklaracja& e);
// wydrukujPotwierdzenie: the receipt when one is stored, otherwise the confirmation.
bool WydrukujPotwierdzenie(Drukarka& drukarka, const EDeklaracja& e, const std::filesystem::path& wystawcy);

}  // namespace qv
