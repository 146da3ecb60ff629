/*
 * Holds the one services object PIT-37's code shares, and answers 0 for deductions whose reader is
 * not installed.
 */
#include "forms/pit37/UslugiPit37.h"

namespace qv {

void UslugiPit37::Resetuj() { *this = UslugiPit37{}; }

UslugiPit37& USLUGI_PIT37() {
  static UslugiPit37 uslugi;
  return uslugi;
}

Liczba ODLICZENIAPITO(FormularzZestawienie& z, int osoba, int rodzaj, std::string_view kod) {
  // Person 0 gets 0 without the reader being asked; ODLICZENIAPITD passes person 0 on to its
  // reader.
  if (osoba == 0) return Liczba();
  const auto& f = USLUGI_PIT37().odliczeniaPitO;
  return f ? f(z, osoba, rodzaj, kod) : Liczba();
}

Liczba ODLICZENIAPITD(FormularzZestawienie& z, int osoba, int rodzaj, int zeznanie) {
  const auto& f = USLUGI_PIT37().odliczeniaPitD;
  return f ? f(z, osoba, rodzaj, zeznanie) : Liczba();
}

}  // namespace qv
