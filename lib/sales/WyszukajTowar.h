#pragma once
// Showing a goods or service record in the host's goods list (WyszukajTowar): the current
// warehouse switched to the record's own when it differs, and the list put on the record; the
// rows of the choice offered when several records match.

#include <string>
#include <vector>

#include "lib/Eksport.h"

namespace vivevodo {

// A record of a table: {table name, record number}.
struct VIVEVODO_API OdwolanieDoRekordu {
  std::string tabela;
  int rekord = 0;
};

struct VIVEVODO_API WierszTowaru {
  std::string magazyn, index, nazwa;
};

class VIVEVODO_API WyszukajTowar {
 public:
  static constexpr const char* kTytulWyboru = "Wybierz towar lub usługę";
  // The shown rows of the records, in order.
  static std::vector<WierszTowaru> wiersze(const std::vector<OdwolanieDoRekordu>& odwolania);
  // Switches the host's current warehouse when it is another (a code not in MAGAZYN leaves it)
  // and opens the goods list on the record; a record of another table shows nothing.
  static void pokaz(const std::string& magazyn, const OdwolanieDoRekordu& odwolanie);
};

}  // namespace vivevodo
