#pragma once
// The warehouse functions of the library (DurazodMagazynu): here the VAT procedures that a
// document's transaction type (TYP_FAKT) and VAT register (REJESTR) bring with them. An
// argument that is not a number is read from the current record (see Pole).

#include <functional>
#include <string>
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

  // ---- what a settlement adds to or takes from a warehouse document's value. A missing key
  // argument is the current record's ROK, SYMBOL, MIESIAC, NUMER.
  // The promotion-fund deduction: 0 unless the description (the current record's OPIS when
  // none is given) holds "%funduszPromocji%"; then the document's net value times the rate
  // (0.001 when none is given), rounded to 2 decimals.
  static qv::Liczba funduszPromocji(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                    const W& nNumer = {}, const W& cOpis = {}, const W& nStawka = {});
  // Charges less deductions of the settlement section of the document's e-invoice data
  // (KSEF_EX): 0 when the document is not found or its data are empty.
  static qv::Liczba wartoscZWezlaRozliczen(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {},
                                           const W& nNumer = {});
  // The returnable deposits of the document's lines, when the company charges them.
  static qv::Liczba kaucja(const W& nRok = {}, const W& cSymbol = {}, const W& nMiesiac = {}, const W& nNumer = {});
};

// The host's e-invoice extension (its class KSeFEX): the amounts of the entries of one node
// ("RozliczenieObciazenia", "RozliczenieOdliczenia") of a document's stored extension data.
using CzytnikWezlaKSeF = std::function<std::vector<qv::Liczba>(const std::string& wezel, const qv::Wartosc& ksefEx)>;
// Installs the reader, giving back the one before it.
VIVEVODO_API CzytnikWezlaKSeF UstawCzytnikWezlaKSeF(CzytnikWezlaKSeF czytnik);

}  // namespace vivevodo
