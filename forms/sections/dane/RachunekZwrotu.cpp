/*
 * Checks a refund account's number and prepares its fields for the e-declaration. One routine
 * normalises and validates the number, and both entry points go through it, so the warning on
 * screen and the declaration apply the same rules to it. The on-screen check only shows a notice.
 * The declaration path also resolves the country, BIC and currency, and collects remarks in place
 * of showing them.
 */
#include "forms/sections/dane/RachunekZwrotu.h"

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/FormularzDane.h"
#include "lib/basics/IBAN.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

bool Cyfra(char c) { return c >= '0' && c <= '9'; }
bool Litera(char c) { return c >= 'A' && c <= 'Z'; }

bool Cyfry(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!Cyfra(c)) return false;
  return true;
}

// The form the schema's IBAN type has: two letters, two check digits, 10 to 30 letters or
// digits.
bool KsztaltIBAN(std::string_view t) {
  // The bounds are the four leading characters plus 10 to 30 more. The length test comes first, so
  // the indexing and substr stay in range. Lower-case letters fail, so callers upper-case first.
  if (t.size() < 14 || t.size() > 34 || !Litera(t[0]) || !Litera(t[1]) || !Cyfry(t.substr(2, 2))) return false;
  for (char c : t.substr(4))
    if (!Litera(c) && !Cyfra(c)) return false;
  return true;
}

// The form of a BIC: the bank's four letters, the country's two, two letters or digits of the
// place, and three of the branch or none.
bool KsztaltBIC(std::string_view t) {
  if (t.size() != 8 && t.size() != 11) return false;
  // Digits are accepted only from index 6 on; the first six characters must be letters.
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!Litera(t[i]) && (i < 6 || !Cyfra(t[i]))) return false;
  return true;
}

std::string Element(int pozycja) { return "P_" + std::to_string(pozycja); }

}  // namespace

std::string KodKrajuBanku(std::string_view kraj) { return EDeklaracja::PrzygotujKodKraju(std::string(kraj)); }

RachunekZwrotu SprawdzRachunekZwrotu(std::string_view numer, bool zagraniczny) {
  const std::string n = WielkieLitery(vivevodo::IBAN::unformat(numer));
  RachunekZwrotu r;
  std::string iban;
  if (!zagraniczny) {
    // Both spellings give the same 28 characters: 26 bare digits gain "PL", and a number typed
    // with it is kept.
    if (Cyfry(n) && n.size() == 26)
      iban = "PL" + n;
    else if (n.size() == 28 && n.starts_with("PL") && Cyfry(n.substr(2)))
      iban = n;
    else {
      r.blad = "Numer rachunku w banku krajowym ma 26 cyfr.";
      return r;
    }
  } else {
    // A bare 26-digit number fails here too, since its first two characters are not letters.
    if (!KsztaltIBAN(n) || n.starts_with("PL")) {
      r.blad = "Numer rachunku zagranicznego podaje się w postaci IBAN, z kodem kraju banku na początku.";
      return r;
    }
    iban = n;
  }
  // The number passes only if recalculating its check digits leaves the whole text unchanged.
  if (vivevodo::IBAN::calculateCRC(iban) != iban) {
    r.blad = "Nieprawidłowa suma kontrolna.";
    return r;
  }
  r.numer = iban;
  return r;
}

RachunekDoDeklaracji RachunekZwrotuDoDeklaracji(const FormularzDane& fd, const PozycjeRachunkuZwrotu& p) {
  RachunekDoDeklaracji d;
  const std::string wpisany(Obetnij(fd.Pole(p.rachunek, 1)));
  if (wpisany.empty()) return d;
  const std::string kraj = KodKrajuBanku(fd.Pole(p.kraj));
  // Tested before the comparison with "PL", which would otherwise take an unknown country for a
  // foreign one.
  if (kraj == "??") {
    d.uwagi.push_back("Nie rozpoznano kraju siedziby banku w poz. " + std::to_string(p.kraj) + " („" +
                      std::string(Obetnij(fd.Pole(p.kraj))) + "”): rachunku nie wpisano do deklaracji.");
    return d;
  }
  const bool zagraniczny = kraj != "PL";
  const RachunekZwrotu r = SprawdzRachunekZwrotu(wpisany, zagraniczny);
  if (!r.numer) {
    d.uwagi.push_back("Nieprawidłowy numer rachunku do zwrotu nadpłaty (" + wpisany +
                      "): rachunku nie wpisano do deklaracji. " + r.blad);
    return d;
  }
  if (zagraniczny) {
    // A foreign account is paid only with the bank's BIC code.
    const std::string bic = WielkieLitery(UsunZnak(fd.Pole(p.rachunek, 2), ' '));
    if (bic.empty()) {
      d.uwagi.push_back("Brak wartości w polu " + Element(p.rachunek) +
                        "_2: rachunku zagranicznego nie wpisano do deklaracji.");
      return d;
    }
    if (!KsztaltBIC(bic)) {
      d.uwagi.push_back("Nieprawidłowy kod SWIFT (BIC) banku (" + bic +
                        "): rachunku zagranicznego nie wpisano do deklaracji.");
      return d;
    }
    d.kodKraju = kraj;
    d.bic = bic;
  }
  const std::string waluta(Obetnij(fd.Pole(p.waluta)));
  // An unknown currency adds a remark but does not return, so the account is still written.
  if (!waluta.empty()) {
    d.waluta = EDeklaracja::PrzygotujKodWaluty(waluta);
    if (d.waluta.empty())
      d.uwagi.push_back("Nie rozpoznano waluty rachunku w poz. " + std::to_string(p.waluta) + " („" + waluta +
                        "”): waluty nie wpisano do deklaracji.");
  }
  // Set last, so each early return above leaves the number empty, which tells the caller to write
  // nothing.
  d.numer = r.numer;
  return d;
}

void FORMULARZDANESPRAWDZRACHUNEK(const FormularzDane& fd, const PozycjeRachunkuZwrotu& p) {
  if (!fd.NaEkranie()) return;
  if (!fd.EdytowanePole(p.rachunek, 1) && !fd.EdytowanePole(p.kraj, 1)) return;
  const std::string numer = fd.Pole(p.rachunek, 1);
  if (Pusty(numer)) return;
  const RachunekZwrotu r = SprawdzRachunekZwrotu(numer, KodKrajuBanku(fd.Pole(p.kraj)) != "PL");
  if (!r.numer) POWIADOMIENIE("Wprowadzony numer rachunku jest nieprawidłowy.\r\n\r\n" + r.blad);
}

}  // namespace qv
