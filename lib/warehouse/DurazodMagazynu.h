#pragma once
// The warehouse functions of the library (DurazodMagazynu): here the VAT procedures that a
// document's transaction type (TYP_FAKT) and VAT register (REJESTR) bring with them. An
// argument that is not a number is read from the current record (see Pole).

#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API DurazodMagazynu {
 public:
  using W = qv::Wartosc;

  // Every rate code, kept when the class is first used.
  static const std::vector<int>& wszystkieStawki();

  // The current record's LFAKT_SF as stored.
  static qv::Wartosc samofakturowanie();
  static bool importUslug(const W& nTyp = {});
  static bool importTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool importTowarow33a(const W& nTyp = {});
  static bool odwrotneObciazenie(const W& nTyp = {});
  static bool mechanizmPodzielonejPlatnosci(const W& nTyp = {});
  static bool eksportTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotowaDostawaTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotoweNabycieTowarow(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotoweNabycieSrodkaTransportu(const W& nTyp = {}, const W& nRejestr = {});
  static bool wewnatrzwspolnotoweNabyciePaliwSilnikowych(const W& nTyp = {}, const W& nRejestr = {});
  static bool podatnikiemJestNabywca(const W& nTyp = {});
  static bool pozaTerytoriumKraju(const W& nTyp = {});
  static bool pozaTerytoriumKrajuBezOdwrotnegoObciazenia(const W& nTyp = {});
  static bool pozaTerytoriumKrajuArt100(const W& nTyp = {});
  static bool podatekNaleznySpisZNatury(const W& nTyp = {});
  static bool doWyliczeniaProporcji(const W& nTyp = {}, const W& nRejestr = {});
  static bool OneStopShopLubImportOneStopShop(const W& nTyp = {});
  static bool wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(const W& nTyp = {});
  static bool wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc(const W& nTyp = {});
  static bool OSS(const W& nTyp = {});
  static bool IOSS(const W& nTyp = {});
  static bool sprzedazNaOdlegloscTowarowImportowanych(const W& nTyp = {});
  static bool ktorakolwiekKrajowa(const W& nTyp = {});
  // The document's amounts are kept in its own currency: the one-stop-shop types 21, 22, 23.
  static bool wartosciDokumentuZapisaneWWalucieObcej(const W& nTyp = {});
  // Throws qv::BladWykonania "Nieobsługiwany typ transakcji N" for a type of neither list.
  static bool wymaganyKodPL(const W& nTyp = {});
};

}  // namespace vivevodo
