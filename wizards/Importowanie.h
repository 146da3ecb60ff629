#pragma once
// The import wizard from the accounting product: the product's program file, the company, the
// person, the partner and the entry modes of contributions and advances, then the target
// return, the import checked, and the last page saying what will be imported (or the failure
// page); only finishing the last page closes the open form, imports and opens the filled
// return. Each page is built by its own operation (registered as its rebuild
// action); the decisions between pages build none and go on directly.

#include <optional>
#include <string>
#include <vector>

#include "import/FirmaZQ.h"
#include "import/Importowanie.h"
#include "import/WspolnicyZQ.h"
#include "wizards/Kreator.h"
#include "wizards/OtoczenieImportu.h"

namespace qv {

class FormularzZestawienie;

class Importowanie : public Kreator {
 public:
  explicit Importowanie(const OtoczenieImportu& o);

  // init: the frame and the first page, then the modal loop (which returns at once in tests
  // without one, leaving the wizard to be driven).
  void uruchom();

  void wskazKatalog();
  void wyluskajFirmy();
  void wybierzFirme(std::vector<import::FirmaNaLiscie> firmy);
  void importujWybierzPM(const std::vector<import::FirmaNaLiscie>& firmy, const std::string& nazwa);
  void wybierzPM();
  void wybierzPMokresl(const OdpowiedzKroku& v);
  void importujWybierzWspolnika();
  void wybierzWspolnika();
  void wybierzWspolnikaOkresl(const std::string& wybrany);
  void wybierzSposobWprowadzaniaZUSUbZdr();
  void wybierzSposobWprowadzaniaZaliczek();
  void importuj();
  void wybierzPitKPIR();
  void wybierzPitKPIRokresl(const OdpowiedzKroku& v);
  void importujRyczalt();
  void importujKPIR();
  void importowanieZakonczone();
  void wyswietlPoImportowaniu();
  void bladImportowania();

  // What the pages decided, for the window side and tests.
  const std::vector<std::string>& aPrzyczyna() const { return aPrzyczyna_; }
  const std::string& cKatalog() const { return cKatalog_; }
  std::optional<int> nKto() const { return nKto_; }
  int nWspolnik() const { return nWspolnik_; }
  std::optional<int> nPit() const { return nPit_; }
  int nNrZalacznika() const { return nNrZalacznika_; }
  const std::vector<std::string>& aUwagi() const { return aUwagi_; }
  bool lRyczalt() const { return lRyczalt_; }
  bool lRyczaltNaPotrzebyNajmuPrywatnego() const { return lRyczaltNaPotrzebyNajmuPrywatnego_; }
  const std::optional<std::string>& nSposobWprowadzaniaZUSUbZdr() const { return nSposobWprowadzaniaZUSUbZdr_; }
  const std::optional<std::string>& nSposobWprowadzaniaZaliczek() const { return nSposobWprowadzaniaZaliczek_; }

 private:
  FormularzZestawienie* zestaw() const { return o_.kreatory.zestaw(); }
  void niepowodzenie(std::vector<std::string> przyczyny);
  // The import checked (everything that can fail read, nothing written), then its last page.
  void sprawdzImport();
  // The book and/or the lump-sum register into the set; only checked when `tylkoSprawdz`.
  // The reason when nothing was imported.
  std::optional<std::string> wykonajImport(bool tylkoSprawdz);
  // A drop-down of the entry modes with "Nadpisz" chosen, as the page's answer.
  void stronaSposobu(const char* id, const char* linia, void (Importowanie::*obecny)(),
                     std::function<void(const std::string&)> dalej);
  bool przypadekRyczaltu() const { return lRyczalt_ || !nPit_; }

  OtoczenieImportu o_;
  import::Importowanie firma_;
  std::vector<std::string> aPrzyczyna_;
  std::string cKatalog_;
  std::optional<int> nKto_;
  bool lRyczalt_ = false;
  bool lRyczaltNaPotrzebyNajmuPrywatnego_ = false;
  int nWspolnik_ = 0;
  std::optional<int> nPit_;
  std::optional<std::string> nSposobWprowadzaniaZUSUbZdr_;
  std::optional<std::string> nSposobWprowadzaniaZaliczek_;
  // The attachment copy the import filled last (PIT-28/B or PIT/B, from 1); 0 none.
  int nNrZalacznika_ = 0;
  // What the import says of data the company's files lack, shown on the last page.
  std::vector<std::string> aUwagi_;
};

}  // namespace qv
