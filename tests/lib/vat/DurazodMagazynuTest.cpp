// The VAT procedures of a document's transaction type and register.

#include <gtest/gtest.h>

#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/BladWykonania.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Wartosc;
using M = DurazodMagazynu;

// Checks how DurazodMagazynu classifies a numeric transaction type, on its own or paired with a
// register number. The first test passes the codes explicitly, so its answers depend on them
// alone. The second leaves arguments out, and the answers then come from the fields of the table
// open at that moment, so the order of opening and closing tables matters.
TEST(DurazodMagazynuProcedury, KodyIRejestry) {
  const Wartosc r1(1), r2(2), r5(5), r0(0);
  EXPECT_TRUE(M::eksportTowarow(Wartosc(3), r1));
  EXPECT_TRUE(M::importTowarow(Wartosc(3), r2));
  // Type 3 alone settles nothing: register 1 makes it an export, register 2 an import, and
  // register 0 neither.
  EXPECT_FALSE(M::eksportTowarow(Wartosc(3), r0));
  EXPECT_FALSE(M::importTowarow(Wartosc(3), r0));
  EXPECT_TRUE(M::wewnatrzwspolnotowaDostawaTowarow(Wartosc(1), r1));
  EXPECT_TRUE(M::wewnatrzwspolnotoweNabycieTowarow(Wartosc(1), r5));
  EXPECT_FALSE(M::wewnatrzwspolnotoweNabycieTowarow(Wartosc(1), r1));
  EXPECT_TRUE(M::wewnatrzwspolnotoweNabycieSrodkaTransportu(Wartosc(5), r2));
  EXPECT_TRUE(M::wewnatrzwspolnotoweNabyciePaliwSilnikowych(Wartosc(10), r2));

  const Wartosc t26(26), t6(6), t22(22), t11(11);
  EXPECT_TRUE(M::pozaTerytoriumKraju(t26));
  EXPECT_TRUE(M::pozaTerytoriumKrajuBezOdwrotnegoObciazenia(t26));
  EXPECT_FALSE(M::odwrotneObciazenie(t26));
  EXPECT_TRUE(M::doWyliczeniaProporcji(t26, r1));
  EXPECT_FALSE(M::wymaganyKodPL(t26));
  EXPECT_TRUE(M::pozaTerytoriumKraju(t6));
  EXPECT_TRUE(M::pozaTerytoriumKrajuArt100(t6));
  EXPECT_TRUE(M::odwrotneObciazenie(t6));
  EXPECT_TRUE(M::wymaganyKodPL(t6));
  for (int t : {2, 4, 9}) EXPECT_TRUE(M::odwrotneObciazenie(Wartosc(t))) << t;
  EXPECT_TRUE(M::IOSS(t22));
  EXPECT_TRUE(M::OneStopShopLubImportOneStopShop(t22));
  EXPECT_TRUE(M::wartosciDokumentuZapisaneWWalucieObcej(t22));
  EXPECT_FALSE(M::OSS(t22));
  for (int t : {21, 23}) {
    EXPECT_TRUE(M::OSS(Wartosc(t)));
    EXPECT_FALSE(M::IOSS(Wartosc(t)));
    EXPECT_TRUE(M::wartosciDokumentuZapisaneWWalucieObcej(Wartosc(t)));
  }
  EXPECT_TRUE(M::ktorakolwiekKrajowa(t11));
  EXPECT_TRUE(M::doWyliczeniaProporcji(t11, r1));
  EXPECT_FALSE(M::doWyliczeniaProporcji(Wartosc(0), r2));
  for (int t : {7, 19}) EXPECT_TRUE(M::importUslug(Wartosc(t)));
  EXPECT_TRUE(M::importTowarow33a(Wartosc(16)));
  EXPECT_TRUE(M::mechanizmPodzielonejPlatnosci(Wartosc(20)));
  EXPECT_TRUE(M::podatekNaleznySpisZNatury(Wartosc(12)));
  EXPECT_TRUE(M::wymaganyKodPL(Wartosc(24)));
  // Code 25 lies between the accepted 24 and 26, so a plain range check would let it through. An
  // unknown type must throw; without ADD_FAILURE a quiet return would pass unnoticed.
  for (int t : {25, 27, -1}) {
    try {
      M::wymaganyKodPL(Wartosc(t));
      ADD_FAILURE() << t;
    } catch (const qv::BladWykonania& e) {
      EXPECT_EQ("Nieobsługiwany typ transakcji " + std::to_string(t), std::string(e.what()));
    }
  }
  EXPECT_EQ((std::vector<int>{22, 7, 12, 3, 0, -1, -2, 81, 82, 83, 84}), M::wszystkieStawki());
}

class DurazodMagazynuRekord : public FirmaTestowa {};

TEST_F(DurazodMagazynuRekord, BrakujacyArgumentZBiezacegoRekordu) {
  ZbudujTabele(rok() / "OBROTYD.dbf", {N("TYP_FAKT", 2), C("SYMBOL", 3), L("LFAKT_SF")},
               {{Wartosc(7), Wartosc("FA "), Wartosc(true)}});
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  EXPECT_TRUE(M::importUslug());
  EXPECT_TRUE(M::importUslug(Wartosc("3")));  // a text is no number: the record's type
  // Zero is a number, so it is used as given and the record's 7 does not replace it.
  EXPECT_FALSE(M::importUslug(Wartosc(0)));
  EXPECT_EQ(Wartosc(true), M::samofakturowanie());
  // The register falls back on the symbol: a sales symbol is register 1.
  EXPECT_TRUE(M::eksportTowarow(Wartosc(3)));
  qv::ZAMKNIJZBIOR();
  // INNA has none of the three fields. A missing type still answers as domestic instead of
  // throwing, and without a symbol register 1 is not found, so type 3 is no longer an export.
  ZbudujTabele(rok() / "INNA.dbf", {C("X", 1)}, {{Wartosc("a")}});
  ASSERT_GT(qv::OTWORZZBIOR((rok() / "INNA").string()), 0);
  EXPECT_TRUE(M::ktorakolwiekKrajowa());
  EXPECT_FALSE(M::eksportTowarow(Wartosc(3)));
}

}  // namespace
}  // namespace vivevodo
