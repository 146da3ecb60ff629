// Values between the form data and the summing sheet open over the form (STAN().FSum()).
// With no sheet open nothing is taken or given: the data keep what they hold.
#include "forms/engine/FormularzDane.h"
#include "forms/engine/StanSilnika.h"
#include "forms/engine/ZestawienieFormularzy.h"

namespace qv {

FormularzDane& FormularzDane::ZSumatora(int sumator, int pozycja) {
  const StronaPol* arkusz = STAN().FSum();
  if (!arkusz) return *this;
  const bool jednaPozycja = pozycja >= 1 && pozycja <= LiczbaPozycji();
  DlaKazdegoPola([&](int p, int, FormularzDanePole& w) {
    if (jednaPozycja && p != pozycja) return;
    if (w.nSumator != sumator) return;
    const CPole* pole = w.nPole <= arkusz->ilPole() ? arkusz->Pole(w.nPole) : nullptr;
    w.cZawartosc = pole ? pole->tresc : std::string();
  });
  return *this;
}

FormularzDane& FormularzDane::DoSumatora(int sumator) {
  StronaPol* arkusz = STAN().FSum();
  if (!arkusz) return *this;
  const bool ekspert = trybEksperta();
  DlaKazdegoPola([&](int, int, FormularzDanePole& w) {
    if (w.nSumator != sumator) return;
    CPole* pole = arkusz->Pole(w.nPole);
    if (!pole) return;
    if (!ekspert) pole->ograniczenie = w.cOgraniczenie;
    pole->tresc = w.cZawartosc;
  });
  return *this;
}

bool FormularzDane::UaktualnijSumator(int sumator) {
  lUaktualniany = true;
  for (int p = 1; p <= LiczbaPozycji(); ++p)
    for (int s = 1; s <= PoleLiczbaSub(p); ++s)
      if (Wpis(p, s)->nSumator == sumator) {
        Oblicz(p, 1);
        DoSumatora(sumator);
        lUaktualniany = false;
        return true;
      }
  lUaktualniany = false;
  return false;
}

}  // namespace qv
