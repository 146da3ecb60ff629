#pragma once
// The signing and sending record of one e-declaration, as far as the document model uses
// it: its state and the gateway's reference number and status. Signing and sending
// themselves are not built here.

#include <string>
#include <string_view>

#include "platform/core/Data.h"

namespace qv {

class EDeklaracja;

class EDeklaracjaWysylka {
 public:
  EDeklaracjaWysylka& UstawDlaEDeklaracji(EDeklaracja* edeklaracja) {
    oEDek = edeklaracja;
    return *this;
  }
  // Back to the unsigned state for a new document.
  EDeklaracjaWysylka& StworzWOparciuOEDeklaracje();
  // The state for the list of e-declarations: 1 "podpisana", 2 "wysłana, jeszcze nie
  // zatwierdzona", 3 "błąd w przetwarzaniu", 4 "zatwierdzona", 5 "wysłana zewnętrznie".
  std::string PobierzStatusDoListy() const;

  EDeklaracja* oEDek = nullptr;  // not owning
  std::string cDokument;
  std::string cDokumentPodpisany;
  int nStatus = 0;  // 0 not signed, 1 signed, 2 sent, 3 processing error, 4 confirmed, 5 sent elsewhere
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

// True when the signed document (Base64, or the text itself) carries authorisation data,
// whose income amount must never be stored.
bool ZawieraDaneAutoryzujace(const std::string& dokumentPodpisany);
// The MD5 of the bytes, upper-case hex.
std::string SkrotDokumentuMD5(std::string_view bajty);
// The MD5 of the signed document the record holds (decoded from Base64); "" when it holds
// none or the text is not Base64.
std::string SkrotDokumentuPodpisanego(const std::string& dokumentPodpisany);

}  // namespace qv
