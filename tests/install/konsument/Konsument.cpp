// What another program of the suite does with the installed library: numbers an invoice in the
// company's format and looks up the VAT rate of a rate code on a day. Exits 0 when both give
// the figures the rules give, 1 (saying what differs) otherwise.
#include <iostream>
#include <string>

#include "lib/sales/NumerFaktury.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

int main() {
  int bledy = 0;
  auto sprawdz = [&](const std::string& co, const std::string& jest, const std::string& ma) {
    std::cout << co << ": " << jest << "\n";
    if (jest != ma) {
      std::cerr << co << ": " << jest << " instead of " << ma << "\n";
      ++bledy;
    }
  };
  // The 17th invoice of March 2025 in a monthly format: the number padded to five digits.
  sprawdz("invoice number", vivevodo::NumerFaktury::zrob(2025, 3, 17, "", std::string("NNNNN/MM/RRRR")), "00017/03/2025");
  // Rate code 22 (letter A) is 23 % and code 7 (letter B) 8 % in 2025.
  vivevodo::ArgumentyStawek a;
  a.data = qv::Data::utworz(2025, 3, 1);
  sprawdz("VAT rate A", vivevodo::StawkiVAT::wartosc(22, a).tekst(), qv::Liczba(23).tekst());
  sprawdz("VAT rate B", vivevodo::StawkiVAT::wartosc(7, a).tekst(), qv::Liczba(8).tekst());
  return bledy == 0 ? 0 : 1;
}
