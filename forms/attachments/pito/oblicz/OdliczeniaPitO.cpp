#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"

#include <algorithm>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "platform/core/Hak.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/sections/dane/ZwrotUlgiNaDzieci.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

const std::string kPitO(kKodPitO);

const NaOsobe<int>* licznik(const FormularzZestawienie& z, std::string_view kod) { return LicznikKopiiPitO(z, kod); }

FormularzDane* kopia1(const FormularzZestawienie& z, int kto, std::string_view kod) {
  return z.ZnajdzFormularz(kto, kPitO, 1, std::string(kod));
}

// Copy 1 brought up to date before a main return reads it, wherever the window stands;
// re-entry ends at a copy already being recomputed, as a whole or by the field just left.
void odswiez(FormularzDane& kopia) {
  if (!kopia.lUaktualniany && !kopia.Obliczany()) kopia.Oblicz();
}

}  // namespace

namespace pito {

void ZBIERZZALICZNIKIPITO(const FormularzDane& oFD, std::vector<FormularzDane*>& aZalaczniki, int doNumeru) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD.Zestawienie());
  if (!z || !oFD.cZalacznikDo) return;
  const std::string& kod = *oFD.cZalacznikDo;
  const NaOsobe<int>* n = licznik(*z, kod);
  if (!n) return;
  const int kto = oFD.KtoSklada();
  // The counter is read again on every pass: it is the set's, not a copy taken here.
  for (int k = 1; k <= std::min((*n)[kto], doNumeru); ++k)
    if (FormularzDane* fd = z->ZnajdzFormularz(kto, kPitO, k, kod)) aZalaczniki.push_back(fd);
}

void PODLICZGLOWNYDLAPITO(FormularzZestawienie& z, int nKto, std::string_view cGlowny) {
  if (nKto != 1 && nKto != 2) return;
  nKto = z.KtoSkladaZeznanie(nKto, cGlowny);
  FormularzDane* glowny = nullptr;
  const std::string kod(cGlowny);
  if (cGlowny == "PIT36") {
    if (z.lPit36[nKto]) glowny = z.ZnajdzFormularz(nKto, kod);
  } else if (cGlowny == "PIT36L") {
    if (z.lPit36L[nKto]) glowny = z.ZnajdzFormularz(nKto, kod);
  } else if (cGlowny == "PIT37") {
    if (z.lPit37[nKto]) glowny = z.ZnajdzFormularz(nKto, kod);
  } else if (cGlowny == "PIT28") {
    if (z.lPit28[nKto]) {
      UzupelnijPit28ZZalacznikow(z, nKto);
      glowny = z.ZnajdzFormularz(nKto, kod);
    }
  }
  // The return whose calculation is running asked for this copy: computing it again inside
  // itself would work on its half-written positions.
  if (glowny && !glowny->Obliczany()) glowny->Oblicz();
}

Liczba ODLICZENIAPITO(FormularzZestawienie& z, int nKto, int nRodzaj, std::string_view cFormularz) {
  if (nKto != 1 && nKto != 2) return Liczba();
  const NaOsobe<int>* n = licznik(z, cFormularz);
  if (!n) return Liczba();
  // The couple's joint return reads both spouses from the taxpayer's copies, a column each;
  // any other return its own filer's copies.
  const bool wspolnie = z.ZeznanieWspolne(cFormularz);
  const int kto = wspolnie ? 1 : nKto;
  if ((*n)[kto] < 1) return Liczba();
  FormularzDane* kopia = kopia1(z, kto, cFormularz);
  if (!kopia) return Liczba();
  const int kolumna = wspolnie ? nKto - 1 : 0;
  const int pozycja = (nRodzaj == 0 ? 42 : 57) + kolumna;
  odswiez(*kopia);
  return kopia->W(pozycja);
}

Liczba LIMITZPODATKUPITO(const FormularzZestawienie* z, int nKto, std::string_view cFormularz) {
  if (!z || (nKto != 1 && nKto != 2)) return Liczba();
  if (!licznik(*z, cFormularz)) return Liczba();
  const FormularzDane* glowny = z->ZnajdzFormularz(nKto, std::string(cFormularz));
  if (!glowny) return Liczba();
  // The return names the amount in its row; a return that takes a PIT/O and offers no such
  // amount is a fault of its row, never a zero limit.
  const ModulFormularza& modul = MODUL(cFormularz);
  if (!modul.dlaZalacznikow.podatekDoUlg)
    throw BladWewnetrzny("Zeznanie " + modul.kod + " nie udostępnia podatku, który pomniejszają odliczenia PIT/O");
  return modul.dlaZalacznikow.podatekDoUlg(*glowny);
}

Liczba LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int nKto, std::string_view cFormularz) {
  Liczba limit = LIMITZPODATKUPITO(&z, nKto, cFormularz);
  if (nKto != 1 && nKto != 2) return Liczba();
  FormularzDane* kopia = kopia1(z, nKto, cFormularz);
  if (!kopia) return Liczba();
  for (int pozycja : {44, 45, 46, 47}) {
    kopia->Ogr(pozycja, limit);
    // A negative entry takes nothing, and gives nothing back to the rows after it.
    limit -= max(Liczba(), kopia->W(pozycja));
  }
  return limit;
}

Liczba WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int nKto, std::string_view cFormularz) {
  if (nKto != 1 && nKto != 2) return Liczba();
  const bool wspolnie = z.ZeznanieWspolne(cFormularz);
  const FormularzDane* kopia = kopia1(z, wspolnie ? 1 : nKto, cFormularz);
  if (!kopia) return Liczba();
  return wspolnie ? kopia->W(50 + nKto - 1) : kopia->W(50);
}

}  // namespace pito

const NaOsobe<int>* LicznikKopiiPitO(const FormularzZestawienie& z, std::string_view kod) {
  if (kod == "PIT28") return &z.nPit28PitO;
  if (kod == "PIT36") return &z.nPit36PitO;
  if (kod == "PIT37") return &z.nPit37PitO;
  if (kod == "PIT36L") return &z.nPit36LPitO;
  return nullptr;
}

OfertaPitO OfertaModuluPitO() {
  OfertaPitO o;
  o.Odliczenia = pito::ODLICZENIAPITO;
  o.LimitNaDzieci = pito::LIMITNADZIECIPOLICZPITO;
  o.WpisaneOdliczenieDzieci = pito::WPISANEODLICZENIEZTYTULUDZIECIPITO;
  o.JednoDzieckoPonadLimit = DochodPonadLimitJednegoDziecka;
  o.DochodyMalzonkaPozaZestawem = DochodyMalzonkaPozaZestawem;
  o.UwagaOLimicieWdowy = UwagaOLimicieWdowy;
  o.UwagaOSkladkachMalzonkow = UwagiOZwrocieMalzonkow;
  o.KwotyUlgiNaDzieciOsobno = KwotyUlgiNaDzieciOsobno;
  o.ZlozonaUlgaNaDzieci = ZlozonaUlgaNaDzieci;
  return o;
}

}  // namespace qv
