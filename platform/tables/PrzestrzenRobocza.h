#pragma once
// The work areas of one thread, shared by the table functions and the query layer. Not for
// use outside platform/tables.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Wartosc.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::tabele {

struct WynikZapytania {
  // Rows that are records of one table: read and written through the table.
  std::vector<int> rekordy;
  // Rows of computed values (counts, joins): read only.
  bool wartosci = false;
  std::vector<std::string> kolumny;  // upper case
  std::vector<std::vector<Wartosc>> wiersze;
  std::size_t pozycja = 0;
  bool poPierwszymNastepnym = false;
  std::size_t liczbaWierszy() const { return wartosci ? wiersze.size() : rekordy.size(); }
};

struct Obszar {
  std::unique_ptr<TabelaDBF> tabela;  // absent for rows of computed values
  int rekord = 0;                     // current record; 0 past the end
  int wybranyPrzed = 0;               // the area selected before this one was opened
  unsigned long long id = 0;          // never reused, unlike the area's number
  std::optional<WynikZapytania> wynik;
};

class PrzestrzenRobocza {
 public:
  std::map<int, Obszar> obszary;
  int wybrany = 0;
  std::vector<int> tabele;  // table areas in the order they were opened
  std::vector<int> wyniki;  // query results, the newest last
  unsigned long long ostatnieId = 0;

  // A new area under the lowest free number, selected; the previous selection remembered.
  int dodaj(Obszar o);
  Obszar* wybranyObszar();
  // The area of that number when it is still the one that was given that id.
  Obszar* obszar(int numer, unsigned long long id);
  void zamknij(int numer);
};

PrzestrzenRobocza& Przestrzen();

}  // namespace qv::tabele
