// The order of the PIT-37 calculation, the purpose of filing, and the identification that the
// return shares with the set's personal data.
#include "forms/pit37/oblicz/ObliczPit37.h"

#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit37/oblicz/ObliczPit37Kroki.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/RachunekZwrotu.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr UkladDanychOsobowych kUklad{1, 2, 5, 6, 10, 22, 171, false};

// The positions whose change is copied from the return into the set. The tax office (6) is
// among them: otherwise an office typed into the return would be overwritten by the set's
// one in the same calculation and never reach the set.
bool ZmianaDanychOsobowych(int nPoz) {
  return nPoz == 1 || nPoz == 2 || nPoz == 5 || nPoz == 6 || nPoz == 9 || (nPoz >= 10 && nPoz <= 33) || nPoz == 171;
}

bool Zaznaczone(const FormularzDane& fd, int pozycja, int sub) { return !fd.WSub(pozycja, sub).zero(); }

void ZwrotDoZestawienia(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  if (k.nPoz == 1 && Zaznaczone(fd, 1, 1) && !Pusty(fd.Pole(1, 3))) PRZEPISZDATEZPESELU(fd, 1, 3, 12);
  if (k.nMalz != 0 && k.nPoz == 2 && Zaznaczone(fd, 2, 1) && !Pusty(fd.Pole(2, 3))) PRZEPISZDATEZPESELU(fd, 2, 3, 24);
  DaneOsoboweDoZestawienia(fd, k.z, kUklad, k.nKto, k.nMalz, k.nPodatnik, k.nPoz);
}

void SposobOpodatkowania(KontekstObliczenia& k) {
  const FormularzZestawienie& z = k.z;
  std::array<const char*, 4> sposob{"1", "0", "0", "0"};  // individually
  if (z.WychowujeSamotnieDzieci())
    sposob = {"0", "0", "0", "1"};
  else if (z.nSklada() == 2 && z.nOpcjaWspolnegoRozliczania == Liczba(1))
    sposob = {"0", "1", "0", "0"};
  else if (z.nSklada() == 2)
    sposob = {"0", "0", "1", "0"};
  for (int i = 0; i < 4; ++i) k.fd.TSub(9, i + 1, sposob[static_cast<std::size_t>(i)]);
}

void SprawdzIdentyfikatory(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const int p = k.nPoz;
  if (p == 1 && !Zaznaczone(fd, 1, 1)) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if (p == 2 && !Zaznaczone(fd, 2, 1) && k.nMalz != 0) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
  if ((p == 1 || p == 12) && Zaznaczone(fd, 1, 1)) FORMULARZDANESPRAWDZPESEL(fd, 12, 1, 1, 3);
  if ((p == 2 || p == 24) && Zaznaczone(fd, 2, 1) && k.nMalz != 0) FORMULARZDANESPRAWDZPESEL(fd, 24, 2, 1, 3);
  if (p == 151) FORMULARZDANESPRAWDZKRS(fd, 151);
  FORMULARZDANESPRAWDZRACHUNEK(fd, kRachunekZwrotuPit37);
}

}  // namespace

void ObliczFormularzDanePIT37(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-37 poza zestawieniem formularzy");

  KontekstObliczenia k(oFD, *z, nPoz, nSub);

  // Purpose of filing and kind of correction.
  oFD.RadioButton(7, nPoz, nSub, 2);
  const bool korekta = Zaznaczone(oFD, 7, 2);
  if (!korekta) {
    oFD.TSub(8, 1, "0");
    oFD.TSub(8, 2, "0");
  } else {
    oFD.RadioButton(8, nPoz, nSub, 2);
  }
  oFD.UwzglednijNumerReferencyjny();
  if (nPoz == 7) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, 7, korekta);

  // Birth dates from the PESEL.
  if (nPoz == 1 && nSub == 3 && !Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, 12);
  if (k.nMalz != 0 && nPoz == 2 && nSub == 3 && !Pusty(oFD.Pole(2, 3))) PRZEPISZDATEZPESELU(oFD, 2, 3, 24);

  if (ZmianaDanychOsobowych(nPoz))
    ZwrotDoZestawienia(k);
  else
    DaneOsoboweZZestawienia(oFD, *z, kUklad, k.nKto, k.nMalz, k.nPodatnik);

  ZapamietajKwoteWnioskuOPP(oFD, nPoz, 151);

  bool odswiezDrzewo = false;
  if (lNieEkspert) {
    SprawdzIdentyfikatory(k);
    SposobOpodatkowania(k);
    if (!oFD.lUaktualniany)
      odswiezDrzewo = OFERTA<OfertaPitD>("PITD").ZmianaPolDolaczenia(oFD, k.nKto, nPoz, 159, 160);
    const bool ponadLimitemPrzed = z->JednoDzieckoPonadLimitem();
    ObliczDochodyPit37(k);
    ObliczPodatekPit37(k);
    PowiadomOUtracieUlgiNaJednoDziecko(*z, ponadLimitemPrzed, k.naEkranie && nPoz > 0);
  }
  // The PIT/D moved to another return: the forms tree shows it under its new return.
  if (odswiezDrzewo) USLUGI_ZESTAWIENIA().odswiezDrzewo();
}

Liczba OdliczeniaPitOPit37(KontekstObliczenia& k, int osoba, int rodzaj) {
  if (osoba == 0) return Liczba();
  return OFERTA<OfertaPitO>("PITO").Odliczenia(k.z, osoba, rodzaj, kKodPit37);
}

Liczba OdliczeniaPitDPit37(KontekstObliczenia& k, int osoba, int rodzaj) {
  return OFERTA<OfertaPitD>("PITD").Odliczenia(k.z, osoba, rodzaj, 1);
}

}  // namespace qv
