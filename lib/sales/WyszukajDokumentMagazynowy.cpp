/*
 * Finds the warehouse documents behind the current accounting document and shows the only one or
 * opens the choice window. The references found are kept in the object, so wybierz can offer them
 * again without a new search.
 */
#include "lib/sales/WyszukajDokumentMagazynowy.h"

#include "lib/sales/OdczytOdwolan.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

namespace {

qv::Wartosc pole(const char* n) { return qv::POLE(n).value_or(qv::Wartosc()); }

}  // namespace

// Replaces any references given to the constructor. With several documents the result is true once
// the window call returns, whatever the user did there.
bool WyszukajDokumentMagazynowy::wyszukaj() {
  const std::string numer = pole("NUMER_DOK").jakoTekst();
  // A blank number would match every warehouse document that has no invoice number.
  odwolania_ = qv::Pusty(numer) ? std::vector<Odwolanie>{} : DurazodMagazynu::wyszukajDokumentMagazynowy(numer);
  if (odwolania_.empty()) {
    qv::NIEPOWODZENIE(kBrak);
    return false;
  }
  if (odwolania_.size() == 1)
    pokaz(odwolania_.front());
  else
    wybierz();
  return true;
}

void WyszukajDokumentMagazynowy::wybierz() { oknoWyboru()(odwolania_); }

std::vector<WierszDokumentuMagazynowego> WyszukajDokumentMagazynowy::wiersze(const std::vector<Odwolanie>& odwolania) {
  // The lambda runs while the referenced record is current, which is why numerDokumentu needs no
  // argument.
  return CzytajOdwolania<WierszDokumentuMagazynowego>(odwolania, [] {
    return WierszDokumentuMagazynowego{pole("NAZWA_SKR").jakoTekst(), DurazodMagazynu::numerDokumentu(),
                                       pole("FAKTURA").jakoTekst(), pole("DATA_FAKT").jakoData(),
                                       pole("WARTOSC_F").jakoLiczba()};
  });
}

qv::Hak<void(std::vector<WyszukajDokumentMagazynowy::Odwolanie>)>& WyszukajDokumentMagazynowy::oknoWyboru() {
  // Created at the first call and shared by all later ones, so the installer and wybierz reach the
  // same hook.
  static qv::Hak<void(std::vector<Odwolanie>)> okno{"WyszukajDokumentMagazynowy.oknoWyboru"};
  return okno;
}

}  // namespace vivevodo
