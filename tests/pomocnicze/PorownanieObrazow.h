#pragma once
// Two renders agree when, over blocks of 4 x 4 pixels, the grey levels differ little: the same
// drawing rasterised by different engines differs only in the anti-aliasing of edges, while a
// box or a text moved by a few units changes whole blocks along its edges.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::test {

struct Roznica {
  double srednia = 0;
  int najwieksza = 0;
};

inline Roznica Porownaj(const QImage& a0, const QImage& b0) {
  const QImage a = a0.convertToFormat(QImage::Format_Grayscale8);
  const QImage b = b0.convertToFormat(QImage::Format_Grayscale8);
  const int w = std::min(a.width(), b.width()) / 4, h = std::min(a.height(), b.height()) / 4;
  Roznica r;
  long long suma = 0;
  for (int by = 0; by < h; ++by)
    for (int bx = 0; bx < w; ++bx) {
      int sa = 0, sb = 0;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          sa += a.constScanLine(by * 4 + y)[bx * 4 + x];
          sb += b.constScanLine(by * 4 + y)[bx * 4 + x];
        }
      const int d = std::abs(sa - sb) / 16;
      suma += d;
      r.najwieksza = std::max(r.najwieksza, d);
    }
  r.srednia = w * h > 0 ? double(suma) / (w * h) : 255;
  return r;
}

// The render against its golden file: written anew first when QV_ODSWIEZ_WZORCE=1 (check it by
// eye before committing); a test failure when they differ, with this run's render kept in the
// temporary folder under the golden file's name prefixed by `przedrostek`.
inline void PorownajZWzorcem(const QImage& obraz, const std::filesystem::path& wzorzec,
                             const std::string& przedrostek = {}) {
  const char* odswiez = std::getenv("QV_ODSWIEZ_WZORCE");
  if (odswiez != nullptr && std::string(odswiez) == "1") {
    std::filesystem::create_directories(wzorzec.parent_path());
    ASSERT_TRUE(obraz.save(QString::fromStdString(wzorzec.string())));
  }
  const QImage wzor(QString::fromStdString(wzorzec.string()));
  ASSERT_FALSE(wzor.isNull()) << "no golden render " << wzorzec << " (QV_ODSWIEZ_WZORCE=1 writes it)";
  ASSERT_EQ(wzor.size(), obraz.size());
  const Roznica r = Porownaj(obraz, wzor);
  if (r.srednia >= 0.5 || r.najwieksza >= 24) {
    const std::filesystem::path inny =
        std::filesystem::temp_directory_path() / (przedrostek + wzorzec.filename().string());
    obraz.save(QString::fromStdString(inny.string()));
    ADD_FAILURE() << "the render differs from " << wzorzec << " (mean " << r.srednia << ", largest " << r.najwieksza
                  << "); this run's render is in " << inny;
  }
}

}  // namespace qv::test
