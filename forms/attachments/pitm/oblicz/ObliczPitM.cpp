#include "forms/attachments/pitm/oblicz/ObliczPitM.h"

#include <string>

#include "forms/attachments/pitm/oblicz/PozycjePitM.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kPozycjaNazwiska = 3;
constexpr int kPozycjaRoku = 2;
constexpr int kPozycjaDaty = 5;

bool PeselWybrany(const FormularzDane& fd) { return fd.WSub(1, 1) == Liczba(1); }

// One row of a table: revenue, costs, income (b - c), loss (c - b).
void Wiersz(FormularzDane& fd, int przychod) {
  const Liczba d = fd.W(przychod) - fd.W(przychod + 1);
  fd.NZero(przychod + 2, d);
  fd.NZero(przychod + 3, -d);
}

// The advance of row 2 is held to the row's revenue and kept in whole złoty.
void ZaliczkaWiersza2(FormularzDane& fd, int zaliczka, int przychod) {
  fd.Ogr(zaliczka, fd.W(przychod));
  fd.P(zaliczka, ZAOKRAGLIJ(fd.W(zaliczka), 0));
}

// The totals of a table whose row 1 starts at `w1` and row 2 at `w2` into `suma` onwards.
void Sumy(FormularzDane& fd, int w1, int w2, int suma) {
  fd.P(suma, fd.W(w1) + fd.W(w2));
  fd.P(suma + 1, fd.W(w1 + 1) + fd.W(w2 + 1));
  fd.P(suma + 2, fd.W(w1 + 2) + fd.W(w2 + 2));
  fd.P(suma + 3, fd.W(w1 + 4) + fd.W(w2 + 4));
}

}  // namespace

void ObliczFormularzDanePITM(FormularzDane& oFD, int nPoz, int nSub, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/M poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();

  if (nPoz == 1 && nSub == 3 && !Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, kPozycjaDaty);
  // An edit of the header or of section A goes into the set; anything else shows the set's.
  WymienIdentyfikacjeZalacznika(oFD, *z, kto, kPozycjaNazwiska, kPozycjaRoku, nPoz >= 1 && nPoz <= 5, nPoz == 1);
  oFD.UwzglednijNumerReferencyjny();
  // In expert mode the user's entries of the computed positions stand.
  if (!lLicz) return;

  if (nPoz == 1 && oFD.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(oFD, 1, 2);
  if ((nPoz == 1 || nPoz == kPozycjaDaty) && PeselWybrany(oFD)) FORMULARZDANESPRAWDZPESEL(oFD, kPozycjaDaty, 1, 1, 3);

  // B.1: the right to the child's income belongs to one parent.
  Wiersz(oFD, 6);
  Wiersz(oFD, 11);
  ZaliczkaWiersza2(oFD, 15, 11);
  Sumy(oFD, 6, 11, 16);
  // B.2: it belongs to both parents, each of whom reports half.
  Wiersz(oFD, 20);
  Wiersz(oFD, 25);
  ZaliczkaWiersza2(oFD, 29, 25);
  Sumy(oFD, 20, 25, 30);
  oFD.P(34, ZAOKRAGLIJ(oFD.W(32) / Liczba(2), 2));
  oFD.P(35, ZAOKRAGLIJ(oFD.W(33) / Liczba(2), 2));
  // B.3, what PIT-36 takes.
  oFD.P(36, oFD.W(18) + oFD.W(34));
  oFD.P(37, oFD.W(19) + oFD.W(35));
}

Liczba WARTOSCIPITM(FormularzZestawienie& z, int osoba, int ktora) {
  if (osoba != 1 && osoba != 2) return {};
  if (!z.lPitM[osoba]) return {};
  const FormularzDane* fd = z.ZnajdzFormularz(osoba, std::string(kKodPitM));
  if (!fd) return {};
  return fd->W(ktora == 0 ? 36 : 37);
}

OfertaPitM OfertaModuluPitM() { return OfertaPitM{&WARTOSCIPITM}; }

}  // namespace qv
