#include "edecl/EDeklaracjaWysylka.h"

namespace qv {

EDeklaracjaWysylka& EDeklaracjaWysylka::StworzWOparciuOEDeklaracje() {
  cDokument.clear();
  cDokumentPodpisany.clear();
  nStatus = 0;
  nRodzajPodpisu = 0;
  dDataPodpisu = Data::dzisiaj();
  cCzasPodpisu.clear();
  dDataWyslania = Data::dzisiaj();
  cCzasWyslania.clear();
  cAdresBramki.clear();
  cPV_RefID.clear();
  cPV_Opis.clear();
  cUPO.clear();
  nPV_Status = 0;
  return *this;
}

std::string EDeklaracjaWysylka::PobierzStatusDoListy() const {
  switch (nStatus) {
    case 1: return "podpisana";
    case 2: return "wysłana, jeszcze nie zatwierdzona";
    case 3: return "błąd w przetwarzaniu";
    case 4: return "zatwierdzona";
    case 5: return "wysłana zewnętrznie";
    default: return "";
  }
}

}  // namespace qv
