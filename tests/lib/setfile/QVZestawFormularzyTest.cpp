/*
 * Checks how a form set's header turns into display text and how it survives a round trip through
 * a generic object, which is refused when its class, field count or field kind differs.
 */
#include "lib/setfile/QVZestawFormularzy.h"

#include <gtest/gtest.h>

using vivevodo::QVZestawFormularzy;

namespace {

TEST(QVZestawFormularzy, Ciag) {
  QVZestawFormularzy d;
  EXPECT_EQ(d.Ciag(), "Zestaw formularzy podatkowych");
  d.Plik = "/home/jan/zeznanie.pit";
  d.lAutomatycznyZapisZQ = true;
  // The path and the autosave flag were set just above, yet the text is unchanged: neither takes
  // part in it.
  EXPECT_EQ(d.Ciag(), "Zestaw formularzy podatkowych");
  d.dataModyfikacji = "2026.03.01 10:00:00";
  EXPECT_EQ(d.Ciag(), "Zestaw formularzy podatkowych2026.03.01 10:00:00");
  d.dataDrukowania = "x";
  EXPECT_EQ(d.Ciag(), "Zestaw formularzy podatkowych2026.03.01 10:00:00x");
}

TEST(QVZestawFormularzy, ObiektTylkoZeSzesciuPolWlasciwegoRodzaju) {
  QVZestawFormularzy d;
  d.Nazwa = "Kowalscy";
  d.dataUtworzenia = "2026.02.01 09:30:00";
  EXPECT_EQ(QVZestawFormularzy::zObiektu(d.doObiektu()), d);

  qv::Obiekt zlaKlasa = d.doObiektu();
  zlaKlasa.klasa = "ZestawFormularzy";
  EXPECT_FALSE(QVZestawFormularzy::zObiektu(zlaKlasa));

  qv::Obiekt zlyRodzaj = d.doObiektu();
  // The text "true" is not converted to the kind expected here; one wrong field refuses the whole
  // object.
  zlyRodzaj.pola[5].second = qv::Wartosc("true");
  EXPECT_FALSE(QVZestawFormularzy::zObiektu(zlyRodzaj));

  qv::Obiekt brakPola = d.doObiektu();
  brakPola.pola.pop_back();
  EXPECT_FALSE(QVZestawFormularzy::zObiektu(brakPola));
}

}  // namespace
