#include "forms/attachments/pitz/oblicz/ObliczPitZ.h"

#include <string>

#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"

namespace qv {

namespace {

constexpr UkladIdentyfikacjiKrotkiej kIdentyfikacja{1, 2, 3, 4, 5};
// The PIT/IP position whose amount the PIT/IP form sends to PIT/Z ("Kwotę z poz. 24 należy
// przenieść do odpowiedniej pozycji załącznika PIT/Z"): the qualified income not taxed at 5 %
// that the exemption covers.
constexpr int kPozycjaPitIP = 24;

// Revenue and costs in r and r + 1, the income or the loss they leave in r + 2 and r + 3.
void DochodLubStrata(FormularzDane& fd, int r) {
  const Liczba d = fd.W(r) - fd.W(r + 1);
  fd.NZero(r + 2, d);
  fd.NZero(r + 3, -d);
}

// The first row of the part in force (6 or 27): the PIT/B totals when the filer has copies and
// they are to be taken over; without copies the typed revenue and costs give the income or loss.
void PierwszyWiersz(FormularzDane& fd, FormularzZestawienie& z, int osoba, std::string_view kod, int r, bool lPitB) {
  if (!MaPitBPitZ(z, osoba, kod)) {
    DochodLubStrata(fd, r);
    return;
  }
  if (!lPitB) return;
  const std::array<Liczba, 4> b = OFERTA<OfertaPitB>("PITB").Sumy(z, osoba, kod);
  for (int i = 0; i < 4; ++i) fd.P(r + i, b[static_cast<std::size_t>(i)]);
}

// One share of a total (revenue 6 into 10 and 14, costs 7 into 11 and 15): the share the user
// changed last is kept, capped at the total, and the other is the rest; without a change in
// either, the exempt share (14, 15) is kept.
void Podzial(FormularzDane& fd, int nPole, int suma, int nieobjeta, int objeta) {
  const Liczba calosc = fd.W(suma);
  fd.Ogr(nieobjeta, calosc);
  fd.Ogr(objeta, calosc);
  if (nPole == nieobjeta)
    fd.P(objeta, calosc - fd.W(nieobjeta));
  else
    fd.P(nieobjeta, calosc - fd.W(objeta));
}

std::array<Liczba, 5> CzescB(FormularzDane& fd, int nPole) {
  Podzial(fd, nPole, 6, 10, 14);
  Podzial(fd, nPole, 7, 11, 15);
  DochodLubStrata(fd, 10);
  DochodLubStrata(fd, 14);
  fd.NZero(19, fd.W(17) - fd.W(18));
  fd.NZero(20, fd.W(18) - fd.W(17));
  fd.P(21, fd.W(16) + fd.W(20));
  fd.P(22, fd.W(6));
  fd.P(23, fd.W(7));
  fd.P(24, fd.W(12));
  fd.P(25, fd.W(21));
  fd.P(26, fd.W(13) + fd.W(19));
  for (int p = 27; p <= kPozycjiPitZ; ++p) fd.P(p, Liczba());
  fd.T(31, std::string());
  return {fd.W(22), fd.W(23), fd.W(24), fd.W(26), fd.W(25)};
}

std::array<Liczba, 5> CzescC(FormularzDane& fd) {
  const Liczba d = fd.W(30) - fd.W(32);
  fd.NZero(33, d);
  fd.NZero(34, -d);
  fd.P(35, fd.W(29) + fd.W(34));
  fd.P(36, fd.W(27));
  fd.P(37, fd.W(28));
  fd.P(38, fd.W(35));
  fd.P(39, fd.W(33));
  for (int p = 6; p <= 26; ++p) fd.P(p, Liczba());
  return {fd.W(36), fd.W(37), fd.W(38), fd.W(39), Liczba()};
}

}  // namespace

bool MaPitBPitZ(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (osoba != 1 && osoba != 2) return false;
  if (!RejestrModulow::Instancja().Znajdz("PITB")) return false;
  return (kod == "PIT36" ? z.nPit36PitB[osoba] : z.nPit36LPitB[osoba]) > 0;
}

std::array<Liczba, 5> OBLICZSUMYPITZ(FormularzZestawienie& z, int osoba, std::string_view kod, int nPole,
                                     bool lPitB) {
  FormularzDane* fd = z.ZnajdzFormularz(osoba, std::string(kKodPitZ), std::nullopt, std::string(kod));
  if (!fd) return {};
  if (CzescBPitZ(z, osoba, kod)) {
    PierwszyWiersz(*fd, z, osoba, kod, 6, lPitB);
    return CzescB(*fd, nPole);
  }
  PierwszyWiersz(*fd, z, osoba, kod, 27, lPitB);
  return CzescC(*fd);
}

void ObliczFormularzDanePITZ(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lAuto) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/Z poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  oFD.UwzglednijNumerReferencyjny();
  WymienIdentyfikacjeKrotka(oFD, *z, kto, kIdentyfikacja, nPoz >= 1 && nPoz <= 5);
  if (!lAuto) return;
  if (nPoz == 1) FORMULARZDANESPRAWDZNIP(oFD, 1, 1);
  const std::string kod = oFD.cZalacznikDo.value_or("");
  // A PIT/IP gone leaves the last amount it gave.
  if (FormularzDane* ip = z->ZnajdzFormularz(kto, std::string("PITIP"), 1, kod)) oFD.P(18, ip->W(kPozycjaPitIP));
  OBLICZSUMYPITZ(*z, kto, kod, nPoz, false);
}

OfertaPitZ OfertaModuluPitZ() {
  OfertaPitZ o;
  o.Sumy = [](FormularzZestawienie& z, int osoba, std::string_view kod) { return OBLICZSUMYPITZ(z, osoba, kod); };
  return o;
}

}  // namespace qv
