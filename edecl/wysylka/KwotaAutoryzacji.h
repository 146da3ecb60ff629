#pragma once
// PobierzKwote: the income amount of authorisation data stored by the accounting product for
// the company of a NIP. Candidate company folders: the program folder's "Dane", then every
// name listed in its "Biuro" folder that is a folder of the data root; in each, the company
// table "<tax year>/FIRMA.dbf" gives the NIP and "Tabele/USTAW.dbf" the year (EDEKPODR) and
// the amount (EDEKPODK). The first company of that NIP whose stored year is the current year
// less two gives the amount; otherwise 0. The amount is returned only, never logged.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Liczba.h"
#include "platform/core/RokPodatkowy.h"

namespace qv {

struct KatalogiKwoty {
  std::filesystem::path katalogProgramu;  // KatalogProgramu
  std::filesystem::path katalogKorzenia;  // KatalogKorzenia (the program folder's "Dane")
  int rokPodatkowy = kRokPodatkowy;
  int rokBiezacy = 0;  // 0: this year
  // The waiting window, shown from the 11th candidate on while the returned object lives.
  std::function<std::shared_ptr<void>()> oknoOczekiwania;
};

Liczba PobierzKwote(const std::string& cNIP, const KatalogiKwoty& k);

}  // namespace qv
