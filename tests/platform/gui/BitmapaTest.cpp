#include "platform/gui/Bitmapa.h"

#include <QImage>
#include <gtest/gtest.h>

#include "AplikacjaTestowa.h"

using namespace qv;

namespace {

QIcon OdRazu(int nr, std::optional<int> wylaczona, double skala) {
  QIcon i;
  i.addPixmap(BITMAPA(nr, skala), QIcon::Normal);
  if (wylaczona) i.addPixmap(BITMAPA(*wylaczona, skala), QIcon::Disabled);
  return i;
}

}  // namespace

// The icon that draws its pictures when asked shows, in every state and size, what the icon
// holding both pictures from the start shows: the disabled picture when disabled, the normal
// one (or the style's greyed normal one, without a disabled picture) otherwise.
TEST(Bitmapa, IkonaRysowanaNaZadaniePokazujeToSamoCoGotowa) {
  AplikacjaTestowa();
  struct Przypadek {
    int nr;
    std::optional<int> wylaczona;
    double skala;
  };
  for (const Przypadek& p : {Przypadek{48, 173, 1.0}, Przypadek{6, std::nullopt, 1.0}, Przypadek{121, 176, 1.5}}) {
    const QIcon naZadanie = IkonaBitmapy(p.nr, p.wylaczona, p.skala);
    const QIcon gotowa = OdRazu(p.nr, p.wylaczona, p.skala);
    EXPECT_FALSE(naZadanie.isNull());
    for (QIcon::Mode tryb : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
      for (QIcon::State stan : {QIcon::Off, QIcon::On})
        for (const QSize rozmiar : {QSize(32, 32), QSize(16, 16), QSize(64, 64)}) {
          SCOPED_TRACE(testing::Message() << p.nr << " tryb " << tryb << " stan " << stan << " " << rozmiar.width());
          EXPECT_EQ(naZadanie.actualSize(rozmiar, tryb, stan), gotowa.actualSize(rozmiar, tryb, stan));
          EXPECT_EQ(naZadanie.pixmap(rozmiar, tryb, stan).toImage(), gotowa.pixmap(rozmiar, tryb, stan).toImage());
        }
    // The disabled picture is not the normal one: the case above compares two different ones.
    if (p.wylaczona) {
      EXPECT_NE(naZadanie.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
                naZadanie.pixmap(QSize(32, 32), QIcon::Normal).toImage());
    }
  }
}
