#include "app/WierszPolecen.h"

#include <string_view>
#include <utility>

#include "platform/core/Diagnostyka.h"

namespace qv {

ParametryStartu CzytajWierszPolecen(const std::vector<std::string>& a) {
  ParametryStartu p;
  const std::pair<std::string_view, std::string ParametryStartu::*> wartosciowe[] = {
      {"-f", &ParametryStartu::cKatalogZDanymiFirmy},   {"-zquid", &ParametryStartu::cZQUID},
      {"-zqwimie", &ParametryStartu::cZQWspolnikImie},  {"-zqwnazwisko", &ParametryStartu::cZQWspolnikNazwisko},
      {"-zqwnip", &ParametryStartu::cZQWspolnikNIP},    {"-zqwpesel", &ParametryStartu::cZQWspolnikPESEL},
      {"-pdf", &ParametryStartu::cWydrukDoPDF},
  };
  const char* etykiety[] = {"cKatalogZDanymiFirmy", "cZQUID", "cZQWspolnikImie", "cZQWspolnikNazwisko",
                            "cZQWspolnikNIP", "cZQWspolnikPESEL", "cWydrukDoPDF"};
  for (const auto& x : a)
    if (x == "-d") p.diagnostyka = true;

  const std::size_t n = a.size();
  std::size_t i = 0;
  while (i < n) {
    if (a[i] == "-d") {
      ++i;
      continue;
    }
    bool opcja = false;
    for (std::size_t k = 0; k < std::size(wartosciowe); ++k) {
      if (a[i] != wartosciowe[k].first) continue;
      opcja = true;
      if (i + 1 < n) {
        p.*wartosciowe[k].second = a[i + 1];
        DIAGNOSTYKA().trace(etykiety[k], a[i + 1]);
      }
      i += 2;
      break;
    }
    if (opcja) continue;
    // A bare argument: with exactly one more after it, the pair is folder and set file.
    if (i + 2 == n) {
      p.katalogProgramu = a[i];
      p.cFile = a[i + 1];
      i += 2;
    } else {
      p.cFile = a[i];
      ++i;
    }
  }
  return p;
}

}  // namespace qv
