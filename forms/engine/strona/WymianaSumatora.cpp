// Values between the form data and the summing sheet open over the form (STRONY().FSum()).
// With no sheet open nothing is taken or given: the data keep what they hold.
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"

namespace qv {

FormularzDane& ZSumatora(FormularzDane& fd, int sumator, int pozycja) {
  const StronaPol* arkusz = STRONY().FSum();
  if (!arkusz) return fd;
  // A `pozycja` outside 1..LiczbaPozycji(), such as the default 0, does not restrict the pass:
  // every entry bound to the sheet is taken.
  const bool jednaPozycja = pozycja >= 1 && pozycja <= fd.LiczbaPozycji();
  fd.DlaKazdegoPola([&](int p, int, FormularzDanePole& w) {
    if (jednaPozycja && p != pozycja) return;
    if (w.nSumator != sumator) return;
    // An entry numbered past the sheet's last field gets no field, and its content is then emptied
    // below instead of keeping an old value.
    const CPole* pole = w.nPole <= arkusz->ilPole() ? arkusz->Pole(w.nPole) : nullptr;
    if (!pole)
      fd.ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, {});
    else if (!TaSamaLiczba(*pole, w.cZawartosc))
      fd.ZmienTekstWpisu(w, &FormularzDanePole::cZawartosc, pole->tresc);
  });
  return fd;
}

FormularzDane& DoSumatora(FormularzDane& fd, int sumator) {
  StronaPol* arkusz = STRONY().FSum();
  if (!arkusz) return fd;
  const bool ekspert = fd.TrybEksperta();
  fd.DlaKazdegoPola([&](int, int, FormularzDanePole& w) {
    if (w.nSumator != sumator) return;
    CPole* pole = arkusz->Pole(w.nPole);
    if (!pole) return;
    // In expert mode the field keeps the limit it already has; the content is copied in both
    // modes.
    if (!ekspert) pole->ograniczenie = w.cOgraniczenie;
    pole->tresc = w.cZawartosc;
  });
  return fd;
}

bool UaktualnijSumator(FormularzDane& fd, int sumator) {
  fd.lUaktualniany = true;
  for (int p = 1; p <= fd.LiczbaPozycji(); ++p)
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s)
      if (fd.Wpis(p, s)->nSumator == sumator) {
        // The first bound entry settles it: its position is computed once, the whole sheet is
        // refilled and the search ends, so later positions bound to the same sheet are not
        // recomputed. The flag is lowered on both ways out.
        fd.Oblicz(p, 1);
        DoSumatora(fd, sumator);
        fd.lUaktualniany = false;
        return true;
      }
  fd.lUaktualniany = false;
  return false;
}

}  // namespace qv
