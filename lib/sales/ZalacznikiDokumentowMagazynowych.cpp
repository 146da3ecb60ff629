/*
 * Builds the text that ties an attachment to a warehouse document: values left out are looked up
 * first, then the number is put together through DurazodMagazynu and cleared of slashes, and the
 * UID is added last.
 */
#include "lib/sales/ZalacznikiDokumentowMagazynowych.h"

#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

std::string DurazodZalacznikowDokumentowMagazynowych::identyfikator(const W& r, const W& s, const W& m, const W& n,
                                                                     const W& f, const W& u) {
  auto albo = [](const W& w, const char* p) { return w.brak() ? qv::POLE(p).value_or(W()) : w; };
  const W rok = albo(r, "ROK"), symbol = albo(s, "SYMBOL"), miesiac = albo(m, "MIESIAC"), numer = albo(n, "NUMER"),
          faktura = albo(f, "FAKTURA"), uid = albo(u, "UID");
  // The choice depends on the invoice after the lookup, so the current record's FAKTURA counts
  // even when the caller passed none.
  std::string baza = qv::Pusty(faktura.jakoTekst()) ? DurazodMagazynu::pelenNumer(rok, symbol, miesiac, numer)
                                                    : DurazodMagazynu::numerDokumentu(rok, symbol, miesiac, numer, faktura);
  // The part taken from the number holds no slash and no backslash.
  baza = qv::Zamien(qv::Zamien(baza, "\\", "-"), "/", "-");
  return baza + "-" + uid.jakoTekst();
}

}  // namespace vivevodo
