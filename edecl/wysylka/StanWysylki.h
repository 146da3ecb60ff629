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
#include <string_view>

#include "edecl/EDeklaracjaWysylka.h"

namespace qv {

// The states of the record: StanWysylki (edecl/EDeklaracjaWysylka.h).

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
// State 4 or 5.
bool CzyWyslanaIPotwierdzona(const EDeklaracjaWysylka& w);
// The documents signed with authorisation data go to the gateway by the unsigned operation.
bool CzyPodpisanaDanymi(const EDeklaracjaWysylka& w);
// The digest (MD5, hex) of the document as signed and sent, which a receipt must quote: of the
// document the record holds, or the stored digest when it holds none (a set reopened after a
// signature with authorisation data, whose document is never stored).
std::string SkrotWyslanego(const EDeklaracjaWysylka& w);

// How the gateway's answer to the receipt request (requestUPO) reads, status by status as the
// gateway's table gives them.
enum class OdczytUPO {
  Potwierdzona,    // 200-299: processed, the UPO comes with it
  WTrakcie,        // 301-399: still being processed (signature checks among them)
  BrakDokumentu,   // 300 "Brak dokumentu": no document under this reference number (yet)
  PonowZadanie,    // 102: ask for the UPO again
  BladZadania,     // 100-199 but 102 (101 among them, which the request's list does not have):
                   // the request was faulty or the gateway failed, which says nothing of the
                   // document
  Odrzucona,       // 400-499: the document was refused, the description says why
  Nieznany,        // no status of the gateway
};
OdczytUPO OdczytajStatusUPO(int status);

// The record's state after the request answered with this status, from the state it had:
// confirmed (4), sent (2), a processing error (3), or unchanged when the answer says nothing of
// the document (a failed request, an unknown status). No answer to the request takes a sending
// back: whether the document has to be sent again is the sending's answer, not the receipt's.
int StanZeStatusuBramki(int status, int stanDotad = kWyslana);

// Why the gateway did not take a sending, by its status (100, 101, 300, anything else), said to
// the user after the gateway's own words. (301-399 without a reference number is no refusal:
// the document may have arrived.)
std::string PowodOdmowyWysylki(int status);

// The gateway's last words with the answer before them kept as one line, " Poprzednia odpowiedź
// bramki (status N): ...": of the earlier text only its own part (WlasnyOpis) is taken, so the
// lines never nest however many answers came. No line for an earlier answer without words.
std::string ZPoprzedniaOdpowiedzia(std::string_view opis, int statusDotad, std::string_view opisDotad);
// A failed request said after the verdict it leaves standing, as one line: " Ostatnie żądanie
// potwierdzenia nie zostało przetworzone (status N: ...)."; an earlier such line is replaced.
std::string ZNieudanymZadaniem(std::string_view opisDotad, int status, std::string_view opis);
// The description without the line of an earlier answer or failed request it carries, and that
// line alone.
std::string WlasnyOpis(std::string_view opis);
std::string PozaWlasnymOpisem(std::string_view opis);
// A confirmation's description without what the program added to the gateway's words on the
// receipt's signer ("... Podpis UPO ..."), which the receipt's own verdict says now.
std::string OpisBezPodpisuUpo(std::string_view opis);
// What status 101 means as the answer to the receipt request, said after the gateway's words:
// the gateway's "Proszę o ponowne przesłanie dokumentu" is no advice to send the e-declaration
// again.
std::string Znaczenie101PrzyZadaniu();
// Two texts as sentences: the first gets its full stop when it ends without one.
std::string Zdania(std::string_view pierwsze, std::string_view drugie);

// The texts of the confirmation printout and of the signing state.
std::string StatusNaTekst(int nStatus, int nTypPodpisu);
std::string StatusPodpisuNaTekst(int nStatus, int nTypPodpisu);

// The time of day now as "hh:mm:ss".
std::string CzasTeraz();

}  // namespace qv
