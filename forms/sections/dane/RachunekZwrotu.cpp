#include "forms/sections/dane/RachunekZwrotu.h"

#include "forms/engine/dane/FormularzDane.h"
#include "lib/basics/IBAN.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

bool Cyfry(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

bool Litera(char c) { return c >= 'A' && c <= 'Z'; }

// The form the schema's IBAN type has: two letters, two check digits, 10 to 30 letters or
// digits.
bool KsztaltIBAN(std::string_view t) {
  if (t.size() < 14 || t.size() > 34 || !Litera(t[0]) || !Litera(t[1]) || !Cyfry(t.substr(2, 2))) return false;
  for (char c : t.substr(4))
    if (!Litera(c) && (c < '0' || c > '9')) return false;
  return true;
}

}  // namespace

bool KrajZagraniczny(std::string_view kraj) {
  const std::string k = WielkieLitery(Obetnij(kraj));
  return !k.empty() && k != "POLSKA";
}

RachunekZwrotu SprawdzRachunekZwrotu(std::string_view numer, bool zagraniczny) {
  const std::string n = WielkieLitery(vivevodo::IBAN::unformat(numer));
  RachunekZwrotu r;
  std::string iban;
  if (!zagraniczny) {
    if (Cyfry(n) && n.size() == 26)
      iban = "PL" + n;
    else if (n.size() == 28 && n.starts_with("PL") && Cyfry(n.substr(2)))
      iban = n;
    else {
      r.blad = "Numer rachunku w banku krajowym ma 26 cyfr.";
      return r;
    }
  } else {
    if (!KsztaltIBAN(n) || n.starts_with("PL")) {
      r.blad = "Numer rachunku zagranicznego podaje się w postaci IBAN, z kodem kraju banku na początku.";
      return r;
    }
    iban = n;
  }
  if (vivevodo::IBAN::calculateCRC(iban) != iban) {
    r.blad = "Nieprawidłowa suma kontrolna.";
    return r;
  }
  r.numer = iban;
  return r;
}

void FORMULARZDANESPRAWDZRACHUNEK(const FormularzDane& oFD, int pozycja, int sub, int pozycjaKraju) {
  const std::string numer = oFD.Pole(pozycja, sub);
  if (Pusty(numer)) return;
  const RachunekZwrotu r = SprawdzRachunekZwrotu(numer, KrajZagraniczny(oFD.Pole(pozycjaKraju)));
  if (!r.numer) POWIADOMIENIE("Wprowadzony numer rachunku jest nieprawidłowy.\r\n\r\n" + r.blad);
}

}  // namespace qv
