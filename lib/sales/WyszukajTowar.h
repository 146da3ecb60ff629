#pragma once
// Showing a goods or service record in the host's goods list (WyszukajTowar): the records of
// a warehouse and index found, the current warehouse switched to the record's own when it
// differs, and the list put on the record; with several records the user chooses one first.

#include <optional>
#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/Hak.h"

namespace vivevodo {

// A record of a table: {table name, record number}.
using OdwolanieDoRekordu = DurazodMagazynu::Odwolanie;

struct VIVEVODO_API WierszTowaru {
  std::string magazyn, index, nazwa;
};

class VIVEVODO_API WyszukajTowar {
 public:
  static constexpr const char* kTytulWyboru = "Wybierz towar lub usługę";
  static constexpr const char* kBrak = "Nie można odnaleźć powiązanego towaru.";
  // The goods records of the warehouse and index (left out: the current record's MAGAZYN and
  // INDEX). None: a failure notice and false. One is shown at once; several are offered for a
  // choice.
  static bool wyszukaj(const std::optional<std::string>& magazyn = std::nullopt,
                       const std::optional<std::string>& indeks = std::nullopt);
  // The choice window among the records; the chosen one is shown in its own warehouse.
  static void wybierz(const std::vector<OdwolanieDoRekordu>& odwolania);
  // The shown rows of the records, in order.
  static std::vector<WierszTowaru> wiersze(const std::vector<OdwolanieDoRekordu>& odwolania);
  // Switches the host's current warehouse when it is another (a code not in MAGAZYN leaves it)
  // and opens the goods list on the record; a record of another table shows nothing.
  static void pokaz(const std::string& magazyn, const OdwolanieDoRekordu& odwolanie);
  // The choice window, installed by the library's windows.
  static qv::Hak<void(std::vector<OdwolanieDoRekordu>)>& oknoWyboru();
};

}  // namespace vivevodo
