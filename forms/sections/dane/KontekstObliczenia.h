#pragma once
// One run of a main return's calculation: the return's data and its set, what the user just
// changed, and who the return is for, worked out once in the same way for every return. A
// return's steps take it; what only one return's steps hand each other stays with that return,
// beside it.

namespace qv {

class FormularzDane;
class FormularzZestawienie;

struct KontekstObliczenia {
  // The run of `fd`'s calculation after position `nPoz`, sub-field `nSub` changed (0 for the
  // whole return).
  KontekstObliczenia(FormularzDane& fd, FormularzZestawienie& z, int nPoz, int nSub);

  FormularzDane& fd;
  FormularzZestawienie& z;
  int nPoz;
  int nSub;
  int nKto;        // the filer: 1 taxpayer, 2 spouse
  int nDrugi;      // the other person: 3 - the filer
  int nMalz;       // the joint spouse: the other person in a joint return, else 0
  int nOsob;       // persons of the return: 2 in a joint return, else 1
  int nPodatnik;   // whose personal data hold the tax office: the taxpayer's in a joint return
  bool naEkranie;  // the return is the form on screen
  bool odswiezDrzewo = false;  // the calculation changed which forms the set holds

  // The person of column c (1 or 2) of a return's two columns: the filer's, then the other's.
  int Osoba(int kolumna) const { return kolumna == 1 ? nKto : nDrugi; }
};

}  // namespace qv
