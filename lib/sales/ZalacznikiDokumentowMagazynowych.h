#pragma once
// Which warehouse document of OBROTYD an attachment belongs to: the owner kind the accounting
// programs file it under, and the document's identifier, its number (slashes made dashes)
// followed by "-" and its UID.

#include <string>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API DurazodZalacznikowDokumentowMagazynowych {
 public:
  using W = qv::Wartosc;
  static std::string obiekt() { return "Dokument magazynowy"; }
  // An argument left out is the current record's ROK, SYMBOL, MIESIAC, NUMER, FAKTURA or UID.
  // Without an invoice number the full warehouse number is the base, with one the document
  // number (the symbol and the invoice number for invoices).
  static std::string identyfikator(const W& rok = {}, const W& symbol = {}, const W& miesiac = {},
                                   const W& numer = {}, const W& faktura = {}, const W& uid = {});
};

}  // namespace vivevodo
