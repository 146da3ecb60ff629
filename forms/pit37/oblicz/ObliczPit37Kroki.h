#pragma once
// The steps of the PIT-37 calculation, shared by its three source files: who the return is
// for, and the two runs of amounts (income and deductions from income; tax, liability and the
// rest). Not part of the module's interface.

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

struct KontekstPit37 {
  FormularzDane& fd;
  FormularzZestawienie& z;
  int nPoz;
  int nSub;
  int nKto;       // the filer of the return: 1 taxpayer, 2 spouse
  int nMalz;      // the other person in a joint return, else 0
  int nPodatnik;  // whose tax office the return names: 1 in a joint return, else nKto
  bool naEkranie; // the return is the form on screen
};

void ObliczDochodyPit37(KontekstPit37& k);
void ObliczPodatekPit37(KontekstPit37& k);

// The deductions the attachments hand to PIT-37, through their modules' rows: PIT/O of person
// 1 or 2 (0: none), kind 0 from income / 1 from tax; PIT/D kind 0 interest / 1 housing from
// income / 2 housing from tax.
Liczba OdliczeniaPitOPit37(KontekstPit37& k, int osoba, int rodzaj);
Liczba OdliczeniaPitDPit37(KontekstPit37& k, int osoba, int rodzaj);

}  // namespace qv
