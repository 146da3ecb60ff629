#pragma once
// What the linked set reads from the accounting product's tables (kept apart from the form
// engine's headers, so the table layer's implementation includes nothing of them).

#include <optional>
#include <string>

namespace qv {

// The two facts the linked set reads from the accounting product's tables of 2025.
class TabeleZQ {
 public:
  virtual ~TabeleZQ() = default;
  struct Firma {
    bool ryczalt = false;   // RYCZALT of the first record
    bool ryczaltN = false;  // RYCZALT_N of the first record
  };
  // The company table (folder/2025/FIRMA); none when it cannot be opened.
  virtual std::optional<Firma> CzytajFirme(const std::string& katalog) = 0;
  // PIT5L of the partner's record (folder/2025/WSPOLNIK); none when the table cannot be opened.
  virtual std::optional<int> PIT5LWspolnika(const std::string& katalog, int rekord) = 0;
};

}  // namespace qv
