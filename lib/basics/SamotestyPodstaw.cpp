// Puts the self-test classes of the identifiers into the registry when the library loads.

#include "lib/basics/IBAN.h"
#include "lib/basics/NIP.h"
#include "lib/basics/PESEL.h"
#include "lib/basics/RachunekZNIP.h"
#include "lib/basics/Telefon.h"

namespace vivevodo {

namespace {

template <class T>
void zarejestruj() {
  qv::ZarejestrujXUnit(T{}.nazwa(), [] { return std::make_unique<T>(); });
}

const bool kZarejestrowane = [] {
  zarejestruj<PESELXUnit>();
  zarejestruj<NIPXUnit>();
  zarejestruj<IBANXUnit>();
  zarejestruj<MikroRachunekXUnit>();
  zarejestruj<NRSXUnit>();
  zarejestruj<TelefonXUnit>();
  return true;
}();

}  // namespace

}  // namespace vivevodo
