#include "forms/attachments/pitd/oblicz/OdliczeniaPitD.h"
#include "forms/set/OfertyModulow.h"

#include <string>

#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Diagnostyka.h"

namespace qv {

Liczba ODLICZENIAPITD(const FormularzZestawienie& z, int nKto, int nRodzaj, int nForma) {
  if (!z.lPitD) return Liczba();
  const FormularzDane* pitD = z.ZnajdzFormularz(std::nullopt, std::string(kKodPitD));
  if (!pitD) return Liczba();
  // A PIT/D whose head names a return its person does not file goes with no return, as the
  // set tells the user: then no return deducts it either.
  if (z.ZalacznikBezZeznania(*pitD)) return Liczba();
  const int kogo = z.nPitDKogo().value_or(1);
  const int osoba = nKto;
  // The request columns belong to the carrier (podatnik) and the other spouse (małżonek).
  if (kogo != 1) nKto = 3 - nKto;
  int przesuniecie = 0;
  if (nForma == 2) {
    // Without the request the PIT-28 part is the carrier's: a spouse's PIT-28 takes it only
    // when the carrier files none, so that two PIT-28s never both deduct it.
    if (AKTYWNYPITDDLAPIT28(z)) {
      if (WNIOSEKMALZONKOWPITDDLAPIT28(z))
        przesuniecie = 2 + nKto;
      else if (osoba == kogo || !SkladaZeznaniePitD(z, kogo, 1))
        przesuniecie = 1;
    }
  } else {
    if (AKTYWNYPITDDLAPIT3637(z)) przesuniecie = WNIOSEKMALZONKOWPITDDLAPIT3637(z) ? 4 + nKto : 2;
  }
  if (przesuniecie <= 0) return Liczba();
  const int baza = nRodzaj == 0 ? 10 : nRodzaj == 1 ? 20 : 29;
  return pitD->W(baza + przesuniecie);
}

void PODLICZDLAPITD(FormularzZestawienie& z) {
  const int osob = z.nSklada() == 3 ? 2 : 1;
  auto oblicz = [&z](int osoba, const char* kod) {
    if (FormularzDane* fd = z.ZnajdzFormularz(osoba, std::string(kod)))
      fd->Oblicz();
    else
      DIAGNOSTYKA().trace(std::string("PIT/D: brak danych formularza ") + kod + " osoby " + std::to_string(osoba));
  };
  for (int i = 1; i <= osob; ++i) {
    if (z.lPit36[i]) oblicz(i, "PIT36");
    if (z.lPit37[i]) oblicz(i, "PIT37");
    if (z.lPit28[i]) {
      UzupelnijPit28ZZalacznikow(z, i);
      oblicz(i, "PIT28");
    }
  }
}

}  // namespace qv
