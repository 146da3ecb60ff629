// Values between the form data and the pages of the open form (STAN().F(n)), and the change
// cycle after an edit. Only page-bound entries (binding 0) take part; between an entry and
// its field pass the content and, outside expert mode, the limit (limit first).
#include <string>

#include "forms/engine/FormularzDane.h"
#include "forms/engine/StanSilnika.h"
#include "forms/engine/ZestawienieFormularzy.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

void ZPola(FormularzDanePole& w, const CPole& pole, bool ekspert) {
  if (!ekspert) w.cOgraniczenie = pole.ograniczenie;
  w.cZawartosc = pole.tresc;
}

void DoPola(const FormularzDanePole& w, CPole& pole, bool ekspert) {
  if (!ekspert) pole.ograniczenie = w.cOgraniczenie;
  pole.tresc = w.cZawartosc;
}

std::string N(long long n) { return STRTRIM(Liczba(n)); }

void Slad(const char* tekst) {
  if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace(tekst);
}

}  // namespace

FormularzDane& FormularzDane::ZFormularza(int pozycja) {
  if (STAN().oAktywnyFormularzDane() != this) return *this;
  const bool ekspert = trybEksperta();
  const StanSilnika& stan = STAN();
  if (pozycja >= 1 && pozycja <= LiczbaPozycji()) {
    for (int s = 1; s <= PoleLiczbaSub(pozycja); ++s) {
      FormularzDanePole& w = *Wpis(pozycja, s);
      if (w.nSumator != kPoleStrony) continue;
      // The edited position's page and field exist; an entry that names none keeps its value.
      const StronaPol* strona = stan.F(w.nStrona);
      const CPole* pole = strona ? strona->Pole(w.nPole) : nullptr;
      if (pole) ZPola(w, *pole, ekspert);
    }
    return *this;
  }
  DlaKazdegoPola([&](int, int, FormularzDanePole& w) {
    if (w.nSumator != kPoleStrony) return;
    const StronaPol* strona = stan.F(w.nStrona);
    if (strona && w.nPole >= 1 && w.nPole <= strona->ilPole()) {
      if (const CPole* pole = strona->Pole(w.nPole))
        ZPola(w, *pole, ekspert);
      else
        Slad("Pole nie mapowane?");
    } else {
      Slad("***!!!!! ERROR");
    }
  });
  return *this;
}

FormularzDane& FormularzDane::DoFormularza(int nrStrony) {
  const bool ekspert = trybEksperta();
  const StanSilnika& stan = STAN();
  if (nrStrony >= 1) {
    StronaPol* strona = stan.F(nrStrony);
    if (!strona) return *this;
    DlaKazdegoPola([&](int, int, FormularzDanePole& w) {
      if (w.nSumator != kPoleStrony || w.nStrona != nrStrony) return;
      if (CPole* pole = strona->Pole(w.nPole)) DoPola(w, *pole, ekspert);
    });
    return *this;
  }
  // Every entry, checked: a failed check is a form module whose data model does not match its
  // page builders. The entry cannot be written and is skipped; the others still are.
  DlaKazdegoPola([&](int i, int j, FormularzDanePole& w) {
    if (w.nSumator != kPoleStrony) return;
    const std::string adres = N(i) + "." + N(j) + ": ";
    if (w.nStrona > stan.Filosc()) {
      NIEPOWODZENIE(adres + N(w.nStrona) + " przekroczyło zakres F (" + N(stan.Filosc()) + ")");
      return;
    }
    StronaPol* strona = stan.F(w.nStrona);
    if (w.nPole < 1) {
      NIEPOWODZENIE(adres + N(w.nPole) + " jest mniejsze od 1?");
      return;
    }
    if (strona && w.nPole > strona->ilPole()) {
      NIEPOWODZENIE(adres + N(w.nPole) + " przekroczyło zakres " + N(strona->ilPole()) + " dla pola " + N(w.nPole) +
                    " w F[" + N(w.nStrona) + "]");
      return;
    }
    CPole* pole = strona ? strona->Pole(w.nPole) : nullptr;
    if (!pole) {
      NIEPOWODZENIE(adres + "na stronie " + N(w.nStrona) + " pole " + N(w.nPole) + " nie istnieje?");
      return;
    }
    DoPola(w, *pole, ekspert);
  });
  return *this;
}

FormularzDane& FormularzDane::UaktualnijFormularz() {
  lUaktualniany = true;
  try {
    Oblicz();
    DoFormularza();
  } catch (...) {
    lUaktualniany = false;
    throw;
  }
  lUaktualniany = false;
  return *this;
}

bool FormularzDane::ZmianaWFormularzu(int s, int f, bool wymus) {
  StronaPol* strona = STAN().F(s);
  if (s >= 1 && f >= 1 && strona && f <= strona->ilPole()) {
    const int p = ZnajdzNrPola(s, f);
    const int q = ZnajdzNrSubPola(s, f);
    if (!wymus) {
      strona->przerysuj = false;
      CPole* pole = strona->Pole(f);
      if (!pole) return false;  // an empty slot cannot have been edited
      if (pole->tresc == pole->poptresc && p > 0 && q > 0 && pole->tresc == Wpis(p, q)->cZawartosc) return false;
      // A field of a sent return never passes an edit into the data, whatever let it change.
      if (pole->zablokowany) return false;
      // An invalid value is not taken into the data and nothing is recomputed.
      if (!pole->Sprawdz(false)) return false;
    }
    ZFormularza(p);
    Oblicz(p, q);
  } else {
    ZFormularza();
    Oblicz();
  }
  DoFormularza();
  return true;
}

void FormularzDane::UstawTrybEksperta(bool tryb) {
  if (!tryb) return;
  DlaKazdegoPola([](int, int, FormularzDanePole& w) {
    std::string widoczna = w.ZawartoscWidoczna();
    w.cZawartosc = std::move(widoczna);
    w.cOgraniczenie.clear();
  });
}

int FormularzDane::KtoSklada() const {
  std::optional<int> k = nSklada;
  if (cFormularz == "PITD" || cFormularz == "PIT2K")
    k = oFormularzZestawienie ? oFormularzZestawienie->nPitDKogo() : std::nullopt;
  return k.value_or(1);
}

bool FormularzDane::CzySkladanyWspolnie() const {
  if (oFormularzZestawienie) return oFormularzZestawienie->CzySkladanyWspolnie(cFormularz);
  return cFormularz == "PIT2K" || cFormularz == "PITD";
}

}  // namespace qv
