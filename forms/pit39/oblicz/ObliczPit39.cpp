// The PIT-39 calculation: the identification kept in step with the set's personal data, the
// correction's ORD-ZU, the identifier checks, the PIT/ZG revenue and costs, the income, the
// tax at 19 %, the flat-rate taxes, the tax to pay, the 1.5 % amount and the PIT/ZG count.
#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/KontekstObliczenia.h"
#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

using namespace literaly;

constexpr int kPozycjaDaty = 10;
constexpr int kPierwszaDanaOsoby = 8;  // 8..19: kDaneOsobyZeznania in order
constexpr int kPozycjaRoku = 4, kPozycjaUrzedu = 5, kPozycjaPodpisujacego = 55;
constexpr int kPozycjaKRS = 48;
const Liczba kStawka = Liczba::z(ParametryRoku::kStawkaLiniowa);

// An edit of these positions goes from the return into the personal data; any other change
// (or the whole form) takes the personal data into the return.
bool ZmianaDanychOsobowych(int p) {
  return p == 1 || p == kPozycjaRoku || p == kPozycjaUrzedu || (p >= 8 && p <= 19) || p == kPozycjaPodpisujacego;
}

bool PeselWybrany(const FormularzDane& fd) { return fd.WSub(1, 1) == Liczba(1); }

void DoZestawienia(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  if (k.nPoz == 1 && PeselWybrany(fd) && !Pusty(fd.Pole(1, 3))) PRZEPISZDATEZPESELU(fd, 1, 3, kPozycjaDaty);
  for (int i = 0; i < 3; ++i) k.z.DaneOsobowe(k.nKto, kIdentyfikatorOsoby[i]) = fd.Pole(1, i + 1);
  k.z.DaneOsobowe(k.nPodatnik, DanaOsoby::UrzadSkarbowy) = fd.Pole(kPozycjaUrzedu);
  for (std::size_t i = 0; i < kDaneOsobyZeznania.size(); ++i)
    k.z.DaneOsobowe(k.nKto, kDaneOsobyZeznania[i]) = fd.Pole(kPierwszaDanaOsoby + static_cast<int>(i));
  k.z.DaneOsobowe(k.nKto, DanaOsoby::OsobaPodpisujaca) = fd.Pole(kPozycjaPodpisujacego);
  // The year is the set's: a year typed into the return (expert mode) is put back.
  fd.T(kPozycjaRoku, k.z.cRok);
}

void ZZestawienia(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int i = 0; i < 3; ++i) fd.TSub(1, i + 1, k.z.DaneOsobowe(k.nKto, kIdentyfikatorOsoby[i]));
  fd.T(kPozycjaRoku, k.z.cRok);
  fd.T(kPozycjaUrzedu, k.z.DaneOsobowe(k.nPodatnik, DanaOsoby::UrzadSkarbowy));
  for (std::size_t i = 0; i < kDaneOsobyZeznania.size(); ++i)
    fd.T(kPierwszaDanaOsoby + static_cast<int>(i), k.z.DaneOsobowe(k.nKto, kDaneOsobyZeznania[i]));
  fd.T(kPozycjaPodpisujacego, k.z.DaneOsobowe(k.nKto, DanaOsoby::OsobaPodpisujaca));
}

void SprawdzIdentyfikatory(const KontekstObliczenia& k) {
  if (k.nPoz == 1 && k.fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(k.fd, 1, 2);
  if ((k.nPoz == 1 || k.nPoz == kPozycjaDaty) && PeselWybrany(k.fd))
    FORMULARZDANESPRAWDZPESEL(k.fd, kPozycjaDaty, 1, 1, 3);
}

// Sections C to E. Each step reads what the step before it stored.
void Podatek(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const KwotyPitZG zg = PrzychodIKosztyIPodatekZPitZG(k.z, k.nKto, kKodPit39);
  fd.PSub(20, 3, zg.przychod);
  fd.PSub(21, 3, zg.koszty);
  fd.NZero(20, fd.WSub(20, 2) + fd.WSub(20, 3));
  fd.NZero(21, fd.WSub(21, 2) + fd.WSub(21, 3));
  // The loss leaves the depreciation out: it is the costs above the revenue.
  fd.NZero(23, fd.W(20) - fd.W(21) + fd.W(22));
  fd.NZero(24, fd.W(21) - fd.W(20));
  fd.Ogr(25, fd.W(23));
  fd.P(26, ZAOKRAGLIJ(fd.W(23) - fd.W(25), 0));
  fd.P(27, ZAOKRAGLIJ(fd.W(26) * kStawka, 2));
  fd.P(28, ZAOKRAGLIJ(fd.WNOgr(28), 2));
  ObliczKredytWLiniach(fd, k.z, kKredytPit39, k.nKto, fd.W(27), fd.W(23), k.naEkranie && fd.EdytowanePole(k.nPoz, k.nSub));
  fd.NZero(29, ZAOKRAGLIJ(fd.W(27) - fd.W(28), 0));
  fd.P(30, fd.W(30));
  fd.Ogr(32, fd.W(31));
  fd.NZero(33, fd.W(31) - fd.W(32));
  fd.NZero(34, fd.W(29) + fd.W(30) + fd.W(33));
  for (int p = 35; p <= 46; ++p) fd.P(p, fd.W(p));
}

}  // namespace

void ObliczFormularzDanePIT39(FormularzDane& oFD, int nPoz, int nSub, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-39 poza zestawieniem formularzy");
  KontekstObliczenia k(oFD, *z, nPoz, nSub);

  if (nPoz == kPozycjaCeluPit39) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, kPozycjaCeluPit39, std::nullopt);
  oFD.UwzglednijNumerReferencyjny();
  if (nPoz == 1 && nSub == 3 && !Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, kPozycjaDaty);

  if (ZmianaDanychOsobowych(nPoz))
    DoZestawienia(k);
  else
    ZZestawienia(k);

  // An empty or unexpected purpose is a return.
  if (oFD.Pole(kPozycjaCeluPit39) != "2") oFD.T(kPozycjaCeluPit39, "1");
  ZapamietajKwoteWnioskuOPP(oFD, nPoz, kPozycjaKRS);

  if (!lLicz) return;
  SprawdzIdentyfikatory(k);
  Podatek(k);
  ObliczWniosekOPP(oFD, kPozycjaKRS, oFD.W(29));
  oFD.T(53, std::to_string(IlePitZG(*z, k.nKto, kWyborPitZGPit39)));
}

}  // namespace qv
