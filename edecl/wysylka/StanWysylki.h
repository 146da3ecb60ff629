#pragma once
// What the sending record (EDeklaracjaWysylka) answers and how its state moves. The record
// only keeps data; every change made by signing, sending and the receipt request is worked
// out on a copy and then committed to the record in one assignment, so a failure half way
// never leaves part of a result behind (state "sent" without its reference number, say).
//
// The record's fields as the model names them: cDokumentPodpisany holds the signed document
// as Base64, nRodzajPodpisu the kind of signature, dDataWyslania/cCzasWyslania the sending,
// cAdresBramki the gateway address, cUPO the receipt and cSkrotDokumentu the MD5 of the
// document as signed and sent (kept when the document itself is not, see ZapisEDeklaracji).

#include <string>

#include "edecl/EDeklaracjaWysylka.h"

namespace qv {

// States of the record.
enum StanWysylki : int {
  kNiePodpisana = 0,
  kPodpisana = 1,
  kWyslana = 2,
  kBladPrzetwarzania = 3,
  kPotwierdzona = 4,
  kWyslanaZewnetrznie = 5,
};

// Kinds of signature.
enum RodzajPodpisu : int {
  kBezPodpisu = 0,
  kPodpisKwalifikowany = 1,
  kPodpisDanymi = 2,
  kImportPodpisu = 3,
  kImportDanych = 4,
};

// The signing date today, no sending date, every text empty, state and kind 0.
void Czysc(EDeklaracjaWysylka& w);
// State 2, 4 or 5.
bool CzyWyslana(const EDeklaracjaWysylka& w);
// State 4 or 5.
bool CzyWyslanaIPotwierdzona(const EDeklaracjaWysylka& w);
// The documents signed with authorisation data go to the gateway by the unsigned operation.
bool CzyPodpisanaDanymi(const EDeklaracjaWysylka& w);

// How the gateway's answer to the receipt request (requestUPO) reads, status by status as the
// gateway's table gives them.
enum class OdczytUPO {
  Potwierdzona,    // 200-299: processed, the UPO comes with it
  WTrakcie,        // 301-399: still being processed (signature checks among them)
  BrakDokumentu,   // 300 "Brak dokumentu": no document under this reference number (yet)
  PonowZadanie,    // 102: ask for the UPO again
  WyslijPonownie,  // 101: the document has to be sent again
  BladZadania,     // 100 and the rest of 100-199: the request was faulty or the gateway failed,
                   // which says nothing of the document
  Odrzucona,       // 400-499: the document was refused, the description says why
  Nieznany,        // no status of the gateway
};
OdczytUPO OdczytajStatusUPO(int status);

// The record's state after the request answered with this status, from the state it had:
// confirmed (4), sent (2), signed (1) for sending again, a processing error (3), or unchanged
// when the answer says nothing of the document (a faulty request, an unknown status).
int StanZeStatusuBramki(int status, int stanDotad = kWyslana);

// Why the gateway did not take a sending, by its status (100, 101, 300, 301-399 without a
// reference number, anything else), said to the user after the gateway's own words.
std::string PowodOdmowyWysylki(int status);

// The texts of the confirmation printout and of the signing state.
std::string StatusNaTekst(int nStatus, int nTypPodpisu);
std::string StatusPodpisuNaTekst(int nStatus, int nTypPodpisu);

// The time of day now as "hh:mm:ss".
std::string CzasTeraz();

}  // namespace qv
