#pragma once
// The signing and sending record of one e-declaration, as far as the document model uses
// it: its state and the gateway's reference number and status. Signing and sending
// themselves are not built here.

#include <string>
#include <string_view>

#include "platform/core/Data.h"

namespace qv {

class EDeklaracja;

// The states of the record (nStatus), one home for every reader of it.
enum StanWysylki : int {
  kNiePodpisana = 0,
  kPodpisana = 1,
  kWyslana = 2,
  kBladPrzetwarzania = 3,
  kPotwierdzona = 4,
  kWyslanaZewnetrznie = 5,
};

// The verdict on a receipt (UPO) reached when it arrived, kept with it in the record: what the
// sending window and the printouts show of that receipt for as long as it is kept, whatever
// the clock and the trusted issuers say later (the gateway's signing certificates last far
// less long than receipts are kept). It belongs to the receipt whose digest it names only.
struct OcenaUPOZachowana {
  // The state the receipt gave the sending: 4 it confirms, 3 the gateway's refusal, 2 no valid
  // receipt of this sending; 0: no verdict kept (no receipt, or a record written before
  // verdicts were kept).
  int nStan = 0;
  std::string cSkrotUPO;  // MD5 of the receipt text it was reached on
  // Its signature: 0 not valid, 1 intact with the certificate's issuer not checked (no trusted
  // issuer named), 2 the signer's chain verified against the trusted issuers.
  int nPodpis = 0;
  std::string cBladPodpisu;  // why the signature is not valid
  std::string cPowod;        // why the receipt does not confirm; "" when it does
  // The signer's certificate, when the signature holds.
  std::string cPodpisal, cWystawcaCertyfikatu, cWaznyOd, cWaznyDo;
  // Against which issuers: the file named in the settings ("" none) and the MD5 of its content
  // then (only to tell a file changed since).
  std::string cWystawcy, cSkrotWystawcow;
  std::string cSprawdzono;       // what was checked, in words
  std::string cCzasOceny;        // when it was judged (UTC, "RRRR-MM-DDTGG:MM:SSZ")
  std::string cCzasWeryfikacji;  // the moment the certificates were judged at (UTC, the same form)
  // The record's reference number it was judged under: a receipt of a duplicate (another
  // number) confirms only while the record keeps the number the user chose when it came.
  std::string cNumer;
  // Not written: why the verdict the set file held was set aside as damaged (a value of the
  // wrong kind or out of its range); the record then holds no kept verdict.
  std::string cUszkodzenie;

  bool operator==(const OcenaUPOZachowana&) const = default;
};

class EDeklaracjaWysylka {
 public:
  EDeklaracjaWysylka& UstawDlaEDeklaracji(EDeklaracja* edeklaracja) {
    oEDek = edeklaracja;
    return *this;
  }
  // Back to the unsigned state for a new document.
  EDeklaracjaWysylka& StworzWOparciuOEDeklaracje();
  // The record's own state in the words of the list of e-declarations: 1 "podpisana", 2
  // "wysłana, jeszcze nie zatwierdzona", 3 "błąd w przetwarzaniu", 4 "zatwierdzona", 5 "wysłana
  // zewnętrznie". What its receipt says is not weighed here: the sending window's list shows
  // the receipt's verdict (PlanEDeklaracji::StatusDoListy).
  std::string PobierzStatusDoListy() const;
  // State 2, 4 or 5: the return was filed (sent, confirmed, or sent outside the program). Its
  // signed document, reference number and receipt cannot be made again; it changes by a
  // correction, never by building its document anew.
  bool Wyslana() const { return nStatus == kWyslana || nStatus == kPotwierdzona || nStatus == kWyslanaZewnetrznie; }

  EDeklaracja* oEDek = nullptr;  // not owning
  std::string cDokument;
  std::string cDokumentPodpisany;
  int nStatus = kNiePodpisana;  // StanWysylki
  int nRodzajPodpisu = 0;
  Data dDataPodpisu = Data::dzisiaj();
  std::string cCzasPodpisu;
  // Only a sending the gateway took sets it (with cCzasWyslania); empty until then.
  Data dDataWyslania;
  std::string cCzasWyslania;
  std::string cAdresBramki;
  std::string cPV_RefID;
  std::string cPV_Opis;
  std::string cUPO;
  int nPV_Status = 0;
  // The verdict on cUPO reached when it arrived; replaced only with the receipt.
  OcenaUPOZachowana oOcenaUPO;
  // The MD5 of the document as signed and sent, upper-case hex: what the receipt check
  // compares when the set no longer holds the document (a document signed with
  // authorisation data is never stored, see ZapisEDeklaracji).
  std::string cSkrotDokumentu;
  // A sending ended without the gateway's answer after the whole document had gone out (the
  // user interrupted it, or the connection timed out or broke): the gateway may have taken it
  // without this record knowing its reference number. The next sending warns that the gateway
  // may refuse it as a duplicate; a sending the gateway takes clears it. A new document built
  // for the record keeps it, since the gateway may still hold the earlier one.
  bool lMoglaDotrzec = false;
};

// Why the kept verdict cannot be taken as one (a state or signature level out of its range, or
// values that contradict each other: confirmed with a signature that is not valid, not
// confirmed without a reason); "" when it is sound or there is none.
std::string UszkodzenieOceny(const OcenaUPOZachowana& o);
// The verdict was reached on this very receipt.
bool OcenaDotyczy(const OcenaUPOZachowana& ocena, std::string_view upo);
// The record's receipt is kept as no valid receipt of its sending (its own, sound verdict gave
// "sent, not confirmed": unsigned, of another document, not a receipt by its schema): it settles
// nothing, so it neither blocks a further request nor counts as the set's receipt.
bool UpoNieRozstrzyga(const EDeklaracjaWysylka& w);

// True when the signed document (Base64, or the text itself) carries authorisation data,
// whose income amount must never be stored.
bool ZawieraDaneAutoryzujace(const std::string& dokumentPodpisany);
// The MD5 of the bytes, upper-case hex.
std::string SkrotDokumentuMD5(std::string_view bajty);
// The MD5 of the signed document the record holds (decoded from Base64); "" when it holds
// none or the text is not Base64.
std::string SkrotDokumentuPodpisanego(const std::string& dokumentPodpisany);

// What a filed return's record holds that nothing in the program can bring back, one line
// ("- ...") each, every line led by "\r": for the question or page before a step that takes it
// away, or says it stays. With the signed document where the whole record goes, without it
// where the record only returns to signed.
std::string UtraconeZWyslanej(const EDeklaracjaWysylka& r, bool zDokumentem);
// The way a filed return changes, in the user's words.
std::string ZmianaWyslanegoZeznania();

}  // namespace qv
