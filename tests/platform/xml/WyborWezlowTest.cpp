// Elements found by a path of names, by qualified or by local names.

#include <gtest/gtest.h>

#include "platform/xml/WyborWezlow.h"
#include "platform/xml/XmlDokument.h"

namespace qv {
namespace {

TEST(WyborWezlow, SciezkaOdDokumentuIOdElementu) {
  XmlDokument d;
  ASSERT_TRUE(d.wczytajTekst(R"(<m:A xmlns:m="urn:m"><m:B><m:C v="1">x</m:C><m:C v="2">y</m:C></m:B><m:B><m:C v="3"/></m:B></m:A>)"));
  // Without the last argument names are compared with their prefix, so "A" does not match "m:A".
  EXPECT_TRUE(WybierzWezly(d.GetRootElement(), "/A/B/C").empty());
  auto c = WybierzWezly(d.GetRootElement(), "/A/B/C", true);
  ASSERT_EQ(3u, c.size());
  // Matches from both B elements come in document order: two from the first, then v="3" from the
  // second.
  EXPECT_EQ("3", c[2].GetAtribute("v"));
  EXPECT_EQ(2u, WybierzWezly(d.GetRootElement(), "/m:A/m:B").size());
  XmlElement b = WybierzWezel(d.GetRootElement(), "/A/B", true);
  // From an element other than the root, the path starts at its children, and the first match
  // gives the value.
  EXPECT_EQ("x", WartoscWezla(b, "/C", true));
  EXPECT_EQ("", WartoscWezla(b, "/D", true));
  EXPECT_TRUE(WybierzWezel(b, "/C/D", true).pusty());
  EXPECT_TRUE(WybierzWezly(XmlElement(), "/A").empty());
}

}  // namespace
}  // namespace qv
