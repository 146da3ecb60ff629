#pragma once
// A form page drawn as the form window draws it (800 x 1123, over the window's bitmap; a
// landscape page 1123 x 800) and compared in grey levels with its golden render.

#include <filesystem>
#include <string>

#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/pomocnicze/PorownanieObrazow.h"

namespace qv::test {

inline void PorownajStroneZWzorcem(Formularz& strona, const std::filesystem::path& wzorzec,
                                   const std::string& przedrostek) {
  const bool poziomo = strona.pX > strona.pY;
  BitmapaQt bitmapa(poziomo ? 1123 : 800, poziomo ? 800 : 1123);
  PlotnoNagrywane okno("okno", poziomo ? Rozmiar{1200, 1000} : Rozmiar{1000, 1200});
  SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  strona.Rysuj(bitmapa.plotno(), okno, false, true, {0, 0}, poziomo ? Rozmiar{1145, 822} : Rozmiar{822, 1145}, true);
  SRODOWISKOFORMULARZY().oBitmap = nullptr;
  // Kept in grey levels, which is all the comparison looks at.
  PorownajZWzorcem(bitmapa.obraz().convertToFormat(QImage::Format_Grayscale8), wzorzec, przedrostek);
}

}  // namespace qv::test
