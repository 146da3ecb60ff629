#include "forms/other/ordzu/oblicz/PozycjeOrdZu.h"

#include <array>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "forms/sections/dane/LicznikPol.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Items of the personal data besides the identifier (sub-fields 1..3 of positions 1 and 2):
// surname, first name, birth date (positions 5..7 and 9..11).
constexpr std::array<DanaOsoby, 3> kOsoba{DanaOsoby::Nazwisko, DanaOsoby::Imie, DanaOsoby::DataUrodzenia};

bool PeselWybrany(const FormularzDane& fd, int pozycja) { return fd.WSub(pozycja, 1) == Liczba(1); }

void ZwrotDoDanychOsobowych(FormularzDane& fd, FormularzZestawienie& z, int nPoz, int k1, int k2) {
  // With PESEL chosen, an edit of the identifier refills the birth date from it.
  if (nPoz == 1 && PeselWybrany(fd, 1) && !Pusty(fd.Pole(1, 3))) PRZEPISZDATEZPESELU(fd, 1, 3, 7);
  if (k2 != 0 && nPoz == 2 && PeselWybrany(fd, 2) && !Pusty(fd.Pole(2, 3))) PRZEPISZDATEZPESELU(fd, 2, 3, 11);
  for (int i = 0; i < 3; ++i) {
    z.DaneOsobowe(k1, kIdentyfikatorOsoby[i]) = fd.Pole(1, i + 1);
    z.DaneOsobowe(k1, kOsoba[i]) = fd.Pole(5 + i);
  }
  if (k2 == 0) return;
  for (int i = 0; i < 3; ++i) {
    z.DaneOsobowe(k2, kIdentyfikatorOsoby[i]) = fd.Pole(2, i + 1);
    z.DaneOsobowe(k2, kOsoba[i]) = fd.Pole(9 + i);
  }
}

void DaneOsoboweDoFormularza(FormularzDane& fd, const FormularzZestawienie& z, int k1, int k2) {
  for (int i = 0; i < 3; ++i) {
    fd.TSub(1, i + 1, z.DaneOsobowe(k1, kIdentyfikatorOsoby[i]));
    fd.T(5 + i, z.DaneOsobowe(k1, kOsoba[i]));
  }
  if (k2 != 0) {
    for (int i = 0; i < 3; ++i) {
      fd.TSub(2, i + 1, z.DaneOsobowe(k2, kIdentyfikatorOsoby[i]));
      fd.T(9 + i, z.DaneOsobowe(k2, kOsoba[i]));
    }
  } else {
    // No subject 2: whatever was typed there goes (the kind stays as it is).
    fd.TSub(2, 2, "");
    fd.TSub(2, 3, "");
    for (int p = 9; p <= 12; ++p) fd.T(p, "");
  }
}

void Uzasadnienie(FormularzDane& fd, const FormularzZestawienie& z, int nPoz) {
  if (!fd.cZalacznikDo) return;
  const GlowneZeznanieOrdZu* g = GlowneZeznanieOrdZuDla(*fd.cZalacznikDo);
  if (!g) return;
  FormularzDane* glowne = z.ZnajdzFormularz(fd.nSklada, *fd.cZalacznikDo);
  if (!glowne) return;
  for (int i = 1; i <= kLiniiUzasadnienia; ++i) {
    const int sub = i + g->przesuniecie + 1;
    if (nPoz == kPozycjaUzasadnienia) {
      // A return whose data lack the lines (an older module) cannot take them back.
      if (glowne->Wpis(g->pozycja, sub)) glowne->TSub(g->pozycja, sub, fd.Pole(kPozycjaUzasadnienia, i));
    } else {
      fd.TSub(kPozycjaUzasadnienia, i, glowne->Pole(g->pozycja, sub));
    }
  }
}

}  // namespace

void InicjalizujFormularzDaneOrdZU(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiOrdZu);
  LicznikPol(oFD, 1).Dodaj(1, 3).Dodaj(2, 3).Zakres(5, 12).Dodaj(kPozycjaUzasadnienia, kLiniiUzasadnienia);
}

void ObliczFormularzDaneOrdZU(FormularzDane& oFD, int nPoz, int nSub) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) return;
  const int k1 = oFD.KtoSklada();
  // The subjects are those of the return it justifies: both spouses only for their joint return.
  const int k2 = oFD.cZalacznikDo && z->ZeznanieWspolne(*oFD.cZalacznikDo) ? 3 - k1 : 0;

  // A PESEL typed in gives the birth date whichever identifier is chosen.
  if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 7);
  if (k2 != 0 && nPoz == 2 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 2, 3, 11);

  if (nPoz >= 1 && nPoz <= 12)
    ZwrotDoDanychOsobowych(oFD, *z, nPoz, k1, k2);
  else
    DaneOsoboweDoFormularza(oFD, *z, k1, k2);

  Uzasadnienie(oFD, *z, nPoz);
}

}  // namespace qv
