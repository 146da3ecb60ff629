/*
 * Converts a form-set descriptor to an object with named fields and back; the reader insists on
 * the class, the number of fields and their kinds, so the names in both methods must change
 * together.
 */
#include "lib/setfile/QVZestawFormularzy.h"

namespace vivevodo {

qv::Obiekt QVZestawFormularzy::doObiektu() const {
  return qv::Obiekt{kKlasa,
                    {{"Nazwa", Nazwa},
                     {"Plik", Plik},
                     {"dataModyfikacji", dataModyfikacji},
                     {"dataUtworzenia", dataUtworzenia},
                     {"dataDrukowania", dataDrukowania},
                     {"lAutomatycznyZapisZQ", lAutomatycznyZapisZQ}}};
}

std::optional<QVZestawFormularzy> QVZestawFormularzy::zObiektu(const qv::Obiekt& o) {
  QVZestawFormularzy d;
  if (o.klasa != kKlasa || o.pola.size() != 6) return std::nullopt;
  std::string* teksty[] = {&d.Nazwa, &d.Plik, &d.dataModyfikacji, &d.dataUtworzenia, &d.dataDrukowania};
  const char* nazwy[] = {"Nazwa", "Plik", "dataModyfikacji", "dataUtworzenia", "dataDrukowania"};
  // Fields are found by name, so their order in the object is free; one missing or non-text field
  // rejects the whole object.
  for (int i = 0; i < 5; ++i) {
    const qv::Wartosc* w = o.pole(nazwy[i]);
    if (!w || !w->jestTekst()) return std::nullopt;
    *teksty[i] = w->tekst();
  }
  const qv::Wartosc* l = o.pole("lAutomatycznyZapisZQ");
  if (!l || !l->jestLogiczna()) return std::nullopt;
  d.lAutomatycznyZapisZQ = l->logiczna();
  return d;
}

}  // namespace vivevodo
