#pragma once
// The position boxes of a drawn form page, read back from the recording canvas, for the tests
// that check a page's fields against its drawing: a page drawn one form unit to one logged
// unit, and each filled and outlined rectangle with the position number of its label.
// Header-only so any test executable can take it.

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "forms/engine/strona/Formularz.h"
#include "platform/draw/Geometria.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv::test {

// A filled and outlined rectangle of a drawing (a position box, or a band) and the position
// number of its label: the first text drawn after it, inside it, that begins with a number
// followed by ".".
struct RamkaRysunku {
  Prostokat r;
  std::optional<int> nr;
};

namespace detail {
inline bool Wewnatrz(Punkt p, const Prostokat& r) { return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2; }
inline Prostokat CzytajProstokat(const std::string& s) {
  std::istringstream we(s);
  Prostokat r;
  char przecinek;
  we >> r.x1 >> przecinek >> r.y1 >> r.x2 >> przecinek >> r.y2;
  return r;
}
}  // namespace detail

inline std::vector<RamkaRysunku> RamkiRysunku(const PlotnoNagrywane& plotno) {
  static const std::regex tekst(R"(^tekst ([-0-9.]+),([-0-9.]+) "(\d+)\..*)");
  std::vector<RamkaRysunku> ramki;
  bool czeka = false;  // the last box may get its label from the next text
  bool wypelniony = false;
  Prostokat wypelnienie;
  for (const std::string& l : plotno.log()) {
    if (l.rfind("kolory ", 0) == 0 || l.rfind("czcionka ", 0) == 0) continue;
    if (l.rfind("wypelnij ", 0) == 0) {
      wypelnienie = detail::CzytajProstokat(l.substr(9));
      wypelniony = true;
      czeka = false;
      continue;
    }
    if (l.rfind("ramka ", 0) == 0) {
      const Prostokat r = detail::CzytajProstokat(l.substr(6));
      czeka = wypelniony && wypelnienie == r;
      if (czeka) ramki.push_back({r, std::nullopt});
      wypelniony = false;
      continue;
    }
    wypelniony = false;
    if (czeka && l.rfind("tekst ", 0) == 0) {
      std::smatch m;
      RamkaRysunku& ramka = ramki.back();
      if (std::regex_match(l, m, tekst) && detail::Wewnatrz({std::stod(m[1]), std::stod(m[2])}, ramka.r))
        ramka.nr = std::stoi(m[3]);
    }
    czeka = false;
  }
  return ramki;
}

// The page's drawing into `plotno`, one form unit to one logged unit.
inline void RysujWJednostkachFormy(Formularz& strona, PlotnoNagrywane& plotno) {
  strona.wX = strona.pX;
  strona.wY = strona.pY;
  strona.X = 0;
  strona.Y = 0;
  strona.oPSForm = &plotno;
  strona.Tlo(strona);
}

}  // namespace qv::test
