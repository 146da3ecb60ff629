/*
 * Builds and tears down the return set that the PIT/ZG tests work on, and types values into its
 * copies. SetUp registers the modules and makes an empty set active, Zestaw fills its composition
 * and creates the forms, and only then can Kopia, Wpisz and Arkusz find a copy.
 */
#include "SrodowiskoPitZG.h"

#include <stdexcept>

#include "edecl/EDeklaracja.h"
#include "forms/attachments/pitzg/ModulPitZG.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {

void PitZGTest::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  EDeklaracja::ZapomnijSlowniki();
  RejestrModulow::Instancja().Zarejestruj(ModulPit36());
  RejestrModulow::Instancja().Zarejestruj(ModulPitZG());
  ZarejestrujModulyZastepcze();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  STAN().UaktualnijFormularzNaEkranie = [] {};
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void PitZGTest::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

void PitZGTest::NoweZestawienie() {
  // Cleared first, because assigning z destroys the set this pointer refers to.
  STAN().UstawAktywneZestawienie(nullptr);
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void PitZGTest::Zestaw(int sklada, bool pit36, int kopie1, int kopie2) {
  z->UstawSklada(sklada);
  z->nOpcjaWspolnegoRozliczania = Liczba(1);
  z->cRok = "2025";
  z->lPit36[1] = pit36;
  // Only separate filing (3) sets the spouse's own flag; for a joint set (2) it is left alone.
  if (sklada == 3) z->lPit36[2] = pit36;
  z->nPitZG[1] = kopie1;
  z->nPitZG[2] = kopie2;
  // A failure returns from Zestaw only, so the calling test runs on.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& PitZGTest::Kopia(int nr, int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, std::string("PITZG"), nr);
  if (!fd) throw std::logic_error("brak kopii PIT/ZG w zestawieniu testu");
  return *fd;
}

void PitZGTest::Wpisz(int pozycja, std::string_view wartosc, int sub, int nr, int kto) {
  FormularzDane& fd = Kopia(nr, kto);
  fd.TSub(pozycja, sub, std::string(wartosc));
  fd.Oblicz(pozycja, sub);
}

void PitZGTest::Arkusz(int pozycja, std::string_view przychod, std::string_view koszt, int nr, int kto) {
  FormularzDane& fd = Kopia(nr, kto);
  // Revenue goes to sub 2 and costs to sub 3; one Oblicz after both sees the complete pair, such
  // as 100.00 and 40.00.
  fd.TSub(pozycja, 2, std::string(przychod));
  fd.TSub(pozycja, 3, std::string(koszt));
  fd.Oblicz(pozycja, 1);
}

}  // namespace qv::test
