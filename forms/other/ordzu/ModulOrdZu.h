#pragma once
// The ORD-ZU module in the program's tables: the form module "ORDZU", the e-declaration
// class "EDeklaracjaOrdZU", and the coupling installed into the main returns that reach it
// through a seam (PIT-37: USLUGI_PIT37().skladanieOrdZu). Done once when the library is
// loaded; a second call only puts back a seam that was reset.

namespace qv {

void ZarejestrujModulOrdZu();

}  // namespace qv
