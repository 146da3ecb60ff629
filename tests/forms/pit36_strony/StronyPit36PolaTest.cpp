// The fields of the ten pages as the opened form shows them: which can be typed into on a
// return of one person and on a joint one, and which open a detail sheet with the extra
// summing sheets on and off.
#include <gtest/gtest.h>

#include <tuple>

#include "SrodowiskoStronPit36.h"
#include "forms/engine/strona/CPole.h"

namespace qv::test {
namespace {

struct Edycja {
  int strona, pole;
  bool sam, wspolnie;  // editable on a return of one person, on a joint return
  const char* co;
};

// The spouse's fields follow the way of filing; the fields the calculation fills or overwrites
// (the way of settling, PIT/O's and PIT/D's amounts, the totals) are never typed into.
constexpr Edycja kEdycje[] = {
    {1, 4, false, true, "spouse's identifier"},
    {1, 10, false, false, "way of settling (6)"},
    {1, 11, true, true, "art. 29 ust. 4, taxpayer (7)"},
    {1, 12, false, true, "art. 29 ust. 4, spouse (8)"},
    {1, 17, true, true, "taxpayer's surname (12)"},
    {1, 29, false, true, "spouse's surname (24)"},
    {2, 1, true, true, "C1 taxpayer (36)"},
    {2, 2, false, true, "C1 spouse (37)"},
    {2, 23, false, false, "year of the exemption, box 38 not ticked (58)"},
    {2, 34, false, true, "exempt revenue, spouse (68)"},
    {3, 1, true, true, "E.1 revenue of row 1 (77)"},
    {3, 3, false, false, "E.1 income of row 1 (79)"},
    {3, 11, false, false, "E.1 revenue of business (87)"},
    {3, 15, true, true, "E.1 advance of business (91)"},
    {3, 63, false, true, "E.2 revenue of row 1 (139)"},
    {3, 78, false, false, "E.2 lower income box of row 3 (154)"},
    {4, 1, false, true, "E.2 revenue of row 4, typed without a PIT/DS (155)"},
    {4, 5, false, true, "E.2 advance of row 4 (159)"},
    {4, 47, false, false, "PIT/M income (201)"},
    {4, 51, true, true, "sources of the losses (205)"},
    {4, 53, false, true, "spouse's losses (207)"},
    {4, 62, true, true, "art. 26ga, taxpayer (216)"},
    {4, 65, false, true, "art. 26gb, spouse (219)"},
    {4, 69, false, true, "art. 26hd, spouse (223)"},
    {5, 1, true, true, "art. 26he, taxpayer (224)"},
    {5, 2, false, true, "art. 26he, spouse (225)"},
    {5, 11, false, false, "PIT/D housing deductions (234)"},
    {5, 12, false, false, "PIT/D housing deductions, spouse (235)"},
    {5, 38, false, true, "H.3 increase of the loss, spouse (261)"},
    {6, 2, false, true, "H.4 increase of the loss, spouse (271)"},
    {6, 23, false, false, "tax base (292)"},
    {6, 28, true, true, "title of the additions (297)"},
    {7, 2, false, false, "PIT/O deductions from the tax (302)"},
    {7, 3, false, false, "PIT/O deductions from the tax, spouse (303)"},
    {7, 10, true, true, "taxpayer's advance for January (310)"},
    {7, 40, false, false, "taxpayer's advances in total (340)"},
    {7, 62, false, true, "spouse's advance for January (362)"},
    {8, 1, true, true, "contributions for the child relief (414)"},
    {8, 2, false, true, "the same, spouse (415)"},
    {8, 6, true, true, "advances paid (419)"},
    {8, 19, false, true, "tax of a revoked permit, spouse (432)"},
    {8, 36, false, true, "O.2 January (449)"},
    {9, 1, false, true, "P.2 January (473)"},
    {9, 13, true, true, "Q.1 January (485)"},
    {9, 44, false, false, "count of PIT/B (516)"},
    {10, 1, true, true, "account of the taxpayer (536)"},
    {10, 2, false, true, "account of the spouse (536)"},
    {10, 8, false, true, "large-family card, spouse (540)"},
};

class PolaStron : public StronyPit36Test {};

TEST_F(PolaStron, EdycjaWedlugSposobuRozliczenia) {
  for (int sklada : {1, 2}) {
    TearDown();
    SetUp();
    Otworz(sklada);
    for (const Edycja& e : kEdycje) {
      EXPECT_EQ(F(e.strona).Pole(e.pole)->editable, sklada == 2 ? e.wspolnie : e.sam)
          << e.co << ", page " << e.strona << " slot " << e.pole << (sklada == 2 ? ", joint" : ", alone");
    }
  }
}

TEST_F(PolaStron, ArkuszeSumujace) {
  struct Arkusz {
    int strona, pole;
    int sam, wspolnie, samDodatkowe, wspolnieDodatkowe;
  };
  // The income rows open their sheets only with the extra summing sheets; the contributions,
  // the foreign income and tax, the loss sources, the advances paid and the foreign lump-sum
  // tax always; the spouse's only on a joint return.
  constexpr Arkusz kArkusze[] = {
      {3, 1, 0, 0, 10, 10},   // 77, row 1
      {3, 6, 0, 0, 11, 11},   // 82, row 1b
      {3, 3, 0, 0, 0, 0},     // 79, computed
      {3, 63, 0, 0, 0, 50},   // 139, the spouse's row 1
      {4, 5, 0, 0, 0, 54},    // 159, the spouse's row 4 advance
      {4, 37, 0, 0, 0, 63},   // 191, the spouse's foreign pensions
      {4, 51, 7, 7, 7, 7},    // 205
      {4, 54, 3, 3, 3, 3},    // 208
      {4, 55, 0, 3, 0, 3},    // 209
      {6, 24, 2, 2, 2, 2},    // 293
      {6, 25, 0, 2, 0, 2},    // 294
      {6, 30, 1, 1, 1, 1},    // 299
      {6, 31, 0, 1, 0, 1},    // 300
      {8, 6, 8, 8, 8, 8},     // 419
      {8, 10, 99, 99, 99, 99},  // 423
      {8, 13, 0, 99, 0, 99},  // 426
  };
  for (bool dodatkowe : {false, true})
    for (int sklada : {1, 2}) {
      TearDown();
      SetUp();
      Otworz(sklada, dodatkowe);
      for (const Arkusz& a : kArkusze) {
        const int oczekiwany = dodatkowe ? (sklada == 2 ? a.wspolnieDodatkowe : a.samDodatkowe)
                                         : (sklada == 2 ? a.wspolnie : a.sam);
        EXPECT_EQ(F(a.strona).Pole(a.pole)->sumator, oczekiwany)
            << "page " << a.strona << " slot " << a.pole << (sklada == 2 ? ", joint" : ", alone")
            << (dodatkowe ? ", extra sheets" : "");
      }
    }
}

TEST_F(PolaStron, ZeraWidoczneTamGdzieFormularzIchChce) {
  Otworz(1);
  // An empty return: the tax base, the tax, the liability and the results show their zero;
  // an amount typed by the filer is blank.
  for (auto [strona, pole, widac] :
       {std::tuple{6, 23, true}, {6, 27, true}, {6, 1, false}, {7, 1, true}, {7, 6, true}, {7, 7, true},
        {7, 2, false}, {8, 20, true}, {8, 22, true}, {8, 8, false}}) {
    EXPECT_EQ(F(strona).Pole(pole)->Pisz().empty(), !widac) << "page " << strona << " slot " << pole;
  }
}

}  // namespace
}  // namespace qv::test
