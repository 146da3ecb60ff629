#pragma once
// The recently used set files that the open menu lists. The source of the paths is a seam:
// the document controller records each saved set in the user's recently-used list, and its
// reader fills this in; until then the list is empty.

#include <memory>
#include <string>
#include <vector>

namespace qv {

class OstatniePliki {
 public:
  virtual ~OstatniePliki() = default;
  // The recorded set files, in the source's order (duplicates allowed).
  virtual std::vector<std::string> sciezki() const = 0;
};

class OstatniePlikiNiedostepne : public OstatniePliki {
 public:
  std::vector<std::string> sciezki() const override { return {}; }
};

// One row of the open menu's list: caption, target path, time stamp "YYYYMMDD HH:MM:SS".
struct WierszOstatniego {
  std::string podpis;
  std::string cel;
  std::string stempel;
};

// The rows as the menu shows them: two placeholder rows (stamp "99999999") first, then the
// existing files, newest first; files that are gone are left out.
std::vector<WierszOstatniego> WierszeOstatnich(const std::vector<std::string>& sciezki);

}  // namespace qv
