// The DSF-1 calculation: the identification kept in step with the filer's personal data, the
// correction's ORD-ZU, the identifier checks and the levy.
#include <array>
#include <utility>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"
#include "forms/sections/dane/DaninaSolidarnosciowa.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/PozycjeDanychOsoby.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The positions (with their sub-fields) that mirror an item of the personal data, in the order
// they are copied.
constexpr std::array<DanaPozycji, 16> kDaneOsoby{{
    {1, 1, DanaOsoby::Identyfikator},
    {1, 2, DanaOsoby::NIP},
    {1, 3, DanaOsoby::PESEL},
    {5, 1, DanaOsoby::UrzadSkarbowy},
    {8, 1, DanaOsoby::Nazwisko},
    {9, 1, DanaOsoby::Imie},
    {10, 1, DanaOsoby::DataUrodzenia},
    {11, 1, DanaOsoby::Kraj},
    {12, 1, DanaOsoby::Wojewodztwo},
    {13, 1, DanaOsoby::Powiat},
    {14, 1, DanaOsoby::Gmina},
    {15, 1, DanaOsoby::Ulica},
    {16, 1, DanaOsoby::NrDomu},
    {17, 1, DanaOsoby::NrLokalu},
    {18, 1, DanaOsoby::Miejscowosc},
    {19, 1, DanaOsoby::KodPocztowy},
}};
constexpr DanaPozycji kReprezentant{29, 1, DanaOsoby::OsobaPodpisujaca};

constexpr int kPozycjaDaty = 10;
const Liczba kStawka = Liczba::z(ParametryRoku::kStawkaDaniny);

// An edit of these positions goes from the form into the personal data; any other change (or
// the whole form) takes the personal data into the form.
bool ZmianaIdentyfikacji(int nPoz) { return nPoz == 1 || nPoz == 4 || nPoz == 5 || nPoz == 29 || (nPoz >= 6 && nPoz <= 19); }

bool PeselWybrany(const FormularzDane& fd) { return fd.WSub(1, 1) == Liczba(1); }

void DoDanychOsobowych(const FormularzDane& fd, FormularzZestawienie& z, int osoba) {
  PozycjeDoDanychOsobowych(fd, z, osoba, kDaneOsoby);
  z.DaneOsobowe(osoba, kReprezentant.dana) = fd.Pole(kReprezentant.pozycja);
}

void ZDanychOsobowych(FormularzDane& fd, const FormularzZestawienie& z, int osoba) {
  PozycjeZDanychOsobowych(fd, z, osoba, kDaneOsoby);
  fd.T(kReprezentant.pozycja, z.DaneOsobowe(osoba, kReprezentant.dana));
  fd.T(4, std::string(kRokZaplatyDsf1));
}

void SprawdzIdentyfikator(const FormularzDane& fd, int nPoz) {
  if (nPoz == 1 && fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if ((nPoz == 1 || nPoz == kPozycjaDaty) && PeselWybrany(fd)) FORMULARZDANESPRAWDZPESEL(fd, kPozycjaDaty, 1, 1, 3);
}

// 4 % of the income above 1 000 000 zł after the contributions and the art. 30f ust. 5
// amounts, less the tax paid abroad. Each step reads what the step before it stored.
void Danina(FormularzDane& fd) {
  fd.P(23, max(fd.W(20) - (fd.W(21) + fd.W(22)), Liczba()));
  fd.P(24, PodstawaDaniny(fd.W(23)));
  fd.P(25, fd.W(24) * kStawka);
  fd.P(27, NaleznaDanina(fd.W(24), fd.W(26)));
}

}  // namespace

void ObliczFormularzDaneDsf1(FormularzDane& oFD, int nPoz, int nSub, bool lAuto) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("DSF-1 poza zestawieniem formularzy");
  const int osoba = oFD.KtoSklada();

  if (nPoz == kPozycjaCeluDsf1) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, kPozycjaCeluDsf1, std::nullopt);

  // The birth date from a PESEL typed in, or from the one kept when PESEL is chosen again.
  if ((nPoz == 1 && nSub == 3) || (nPoz == 1 && PeselWybrany(oFD) && !Pusty(oFD.Pole(1, 3))))
    PRZEPISZDATEZPESELU(oFD, 1, 3, kPozycjaDaty);

  if (ZmianaIdentyfikacji(nPoz))
    DoDanychOsobowych(oFD, *z, osoba);
  else
    ZDanychOsobowych(oFD, *z, osoba);

  // An empty or unexpected purpose is a declaration.
  if (oFD.Pole(kPozycjaCeluDsf1, 1) != "2") oFD.TSub(kPozycjaCeluDsf1, 1, "1");

  if (!lAuto) return;
  SprawdzIdentyfikator(oFD, nPoz);
  Danina(oFD);
}

}  // namespace qv
