// The one calculation context as every main return makes it: who the return is for in each
// filing mode, whose personal data name the tax office, and whether it is the form on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/sections/dane/KontekstObliczenia.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/StanPubliczny.h"

namespace qv::test {
namespace {

TEST(KontekstObliczenia, KtoSkladaWKazdymTrybie) {
  // (filing mode, filer) -> the other person, the joint spouse, persons, whose office.
  const struct {
    int sklada, kto;
    int drugi, malz, osob, podatnik;
  } kPrzypadki[] = {
      {1, 1, 2, 0, 1, 1},  // one person
      {2, 1, 2, 2, 2, 1},  // jointly: the taxpayer's return, the spouse beside
      {3, 1, 2, 0, 1, 1},  // each separately: the taxpayer's own
      {3, 2, 1, 0, 1, 2},  // each separately: the spouse's own, with the spouse's office
  };
  for (const auto& t : kPrzypadki) {
    SCOPED_TRACE("mode " + std::to_string(t.sklada) + ", filer " + std::to_string(t.kto));
    ResetujStanPubliczny();
    ZarejestrujModulyProgramu();
    auto z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    z->UstawSklada(t.sklada);
    z->lPit38[t.kto] = true;
    ASSERT_TRUE(z->StworzFormularze());
    FormularzDane* fd = z->ZnajdzFormularz(t.kto, std::string("PIT38"));
    ASSERT_NE(fd, nullptr);

    const KontekstObliczenia k(*fd, *z, 7, 2);
    EXPECT_EQ(&k.fd, fd);
    EXPECT_EQ(&k.z, z.get());
    EXPECT_EQ(k.nPoz, 7);
    EXPECT_EQ(k.nSub, 2);
    EXPECT_EQ(k.nKto, t.kto);
    EXPECT_EQ(k.nDrugi, t.drugi);
    EXPECT_EQ(k.nMalz, t.malz);
    EXPECT_EQ(k.nOsob, t.osob);
    EXPECT_EQ(k.nPodatnik, t.podatnik);
    EXPECT_EQ(k.Osoba(1), t.kto);
    EXPECT_EQ(k.Osoba(2), t.drugi);
    EXPECT_FALSE(k.naEkranie);
    EXPECT_FALSE(k.odswiezDrzewo);

    // The same return while it is the form on screen.
    STAN().UstawAktywnyFormularzDane(fd);
    EXPECT_TRUE(KontekstObliczenia(*fd, *z, 0, 1).naEkranie);
    STAN().UstawAktywnyFormularzDane(nullptr);
    STAN().UstawAktywneZestawienie(nullptr);
    z.reset();
  }
  ResetujStanPubliczny();
}

}  // namespace
}  // namespace qv::test
