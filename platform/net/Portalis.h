#pragma once
// The client of the tax authority's e-declaration gateway: sends a signed e-declaration
// and asks for its processing result and official receipt (UPO). One client serves one
// action; every call is synchronous.
//
// A call returns true only when the gateway gave a readable answer that means what the call
// is for; the results are then in Url, RefID, Status, Opis and UPO. Every other outcome (no
// connection, a time-out, a certificate that is not confirmed, an HTTP or SOAP error, an
// answer that cannot be read, a status the gateway does not use, a document the gateway did
// not take) returns false with the reason in Error, leaves the results empty, and may be
// retried. The client raises no exception for anything the gateway does.
//
// Nothing of the document is ever written to the trace: it may hold authorisation data.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/KopertaSoap.h"
#include "platform/net/UstawieniaBramki.h"

namespace qv {

// How the gateway's answer to a sending reads: 100-199 a message it could not process (100 a
// faulty SOAP message, 101 "send the document again"), 300 "Brak dokumentu" (no document
// came), 301-399 a document being processed. Only the last, with the reference number to
// follow it by, is a document taken; the operation has no other statuses.
bool CzyPrzyjetoDokument(int status, std::string_view refId);

class Portalis {
 public:
  enum class RodzajBledu {
    Brak,
    ZlyAdres,        // no address, not an address, or plain http to a real host
    BrakDanych,      // no document or no reference number given
    Polaczenie,      // the gateway cannot be reached
    CzasMinal,       // the gateway did not answer in time
    Certyfikat,      // no secure connection: the server's certificate was not confirmed
    Http,            // an HTTP error status, a SOAP fault among them
    Odpowiedz,       // an answer that is not the gateway's message
    NieznanyStatus,  // a status outside the gateway's groups 100 to 499
    BezUpo,          // requestUPO answered 200-299 without a receipt, or with one that is none
    Nieprzyjety,     // a sending answered with a status that does not take the document
    Przerwano,       // the user cut the call short (Przerwij)
  };

  explicit Portalis(UstawieniaBramki ustawienia = {});

  // The address of the next call (production or test, from the settings).
  void URL(std::string adres) { url_ = std::move(adres); }

  // A flag another thread may set to cut the next calls short (nullptr: they cannot be).
  void Przerwanie(const std::atomic<bool>* flaga) { przerwij_ = flaga; }

  // Sends the e-declaration given as Base64 text. With daneAutoryzujace the document carries
  // the authorisation-data element instead of a signature and goes by sendUnsignDocument,
  // otherwise by sendDocument. True when the gateway took the document (CzyPrzyjetoDokument).
  // A status that does not take it is Nieprzyjety, and then Status, Opis and RefID still say
  // what the gateway answered.
  bool SendDocument(std::string_view dokumentB64, bool daneAutoryzujace);

  // Asks for the processing result of the document with this reference number, after waiting
  // `oczekiwanieMs` milliseconds (at most 10 s) to give the gateway time right after sending.
  // True when the gateway answered with a status from 100 to 499; with 200 to 299 the receipt
  // is in UPO (it has been checked to be XML holding the "Potwierdzenie" element). A 200-299
  // without one is BezUpo, and Status and Opis still say what the gateway answered.
  bool RequestUpo(std::string_view refId, int oczekiwanieMs = 0);

  const std::string& Url() const { return wynikUrl_; }
  const std::string& RefID() const { return refId_; }
  int Status() const { return status_; }
  const std::string& Opis() const { return opis_; }
  const std::string& UPO() const { return upo_; }
  const std::string& Error() const { return blad_; }
  RodzajBledu rodzajBledu() const { return rodzaj_; }
  // After a call that failed: the whole request had left this machine, so the gateway may
  // have taken the document although no answer told so.
  bool ZadanieDotarlo() const { return zadanieDotarlo_; }

 private:
  // One exchange with the address checked first; nullopt after a failure (Error is set).
  std::optional<OdpowiedzBramki> wymien(OperacjaBramki operacja, const std::string& koperta);
  void wyczysc();
  bool porazka(RodzajBledu rodzaj, std::string opis);

  UstawieniaBramki ustawienia_;
  std::string url_;
  std::string wynikUrl_;
  std::string refId_;
  int status_ = 0;
  std::string opis_;
  std::string upo_;
  std::string blad_;
  RodzajBledu rodzaj_ = RodzajBledu::Brak;
  bool zadanieDotarlo_ = false;
  const std::atomic<bool>* przerwij_ = nullptr;
};

}  // namespace qv
