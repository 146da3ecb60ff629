#pragma once
// The signing and sending record of one e-declaration, as far as the document model uses
// it: its state and the gateway's reference number and status. Signing and sending
// themselves are not built here.

#include <string>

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
  Data dDataWyslania = Data::dzisiaj();
  std::string cCzasWyslania;
  std::string cAdresBramki;
  std::string cPV_RefID;
  std::string cPV_Opis;
  std::string cUPO;
  int nPV_Status = 0;
};

}  // namespace qv
