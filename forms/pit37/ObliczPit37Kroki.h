#pragma once
// The steps of the PIT-37 calculation, shared by its three source files: who the return is
// for, and the two runs of amounts (income and deductions from income; tax, liability and the
// rest). Not part of the module's interface.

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

}  // namespace qv
