#pragma once
// The wizard that takes the persons and children of another saved set into the open one: the
// set file, how its persons map onto the open set's taxpayer and spouse, whether the children
// come too, then the copy and the form on screen opened again. The open set changes only on
// the copy; closing the wizard earlier leaves it as it was.

#include <optional>
#include <string>
#include <vector>

#include "import/DaneOsoboweZZestawu.h"
#include "wizards/Kreator.h"
#include "wizards/OtoczenieImportu.h"

namespace qv {

class ImportowanieDO : public Kreator {
 public:
  explicit ImportowanieDO(const OtoczenieImportu& o);

  // init: the file page, or without an open set the failure page; then the modal loop.
  void uruchom();

  void wskazPlik();
  void sprawdzCoSieZnajduje();
  void wybierzSposob();
  void czyDzieci();
  void importuj();
  void importowanieZakonczone();
  void bladImportowania();

  const std::string& cPrzyczyna() const { return cPrzyczyna_; }
  // What the last page says the copy changed besides the names and addresses.
  const std::vector<std::string>& aUwagi() const { return aUwagi_; }

 private:
  void zapisz();
  OtoczenieImportu o_;
  std::string cPlik_;
  std::optional<import::DaneZZestawu> dane_;
  std::string cPrzyczyna_;
  std::string cPowod_;  // why, as the opening of the file says it: "Przyczyna: …."
  std::vector<std::string> aUwagi_;
  // The choices the copy is made with on "Zakończ".
  std::string cSposob_;
  bool lDzieci_ = false;
};

}  // namespace qv
