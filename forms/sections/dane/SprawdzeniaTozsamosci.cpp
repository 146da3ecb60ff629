#include "forms/sections/dane/SprawdzeniaTozsamosci.h"

#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/basics/PESEL.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

bool cyfra(char32_t c) { return c >= U'0' && c <= U'9'; }
int wartosc(char32_t c) { return static_cast<int>(c - U'0'); }

// True when the first n characters are all digits (a shorter text fails).
bool cyfryNaPoczatku(const std::u32string& z, std::size_t n) {
  if (z.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!cyfra(z[i])) return false;
  return true;
}

const char* const kWymagane11Cyfr = "Wymagane 11 cyfr.";
const char* const kWymagane10Cyfr = "Wymagane 10 cyfr.";
const char* const kDataUrodzeniaInnaNizZPESEL = "Wprowadzona data urodzenia różni się od daty wynikającej z numeru PESEL.";

void uwagaPESEL(std::string_view powod) {
  POWIADOMIENIE(std::string("Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\n") + std::string(powod));
}

}  // namespace

const char* BladPESEL(std::string_view tekst) {
  const std::u32string pesel = NaZnaki(Obetnij(tekst));
  if (pesel.empty()) return nullptr;
  if (!cyfryNaPoczatku(pesel, 11)) return kWymagane11Cyfr;
  constexpr std::array<int, 10> wagi = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int suma = 0;
  for (std::size_t i = 0; i < wagi.size(); ++i) suma += wartosc(pesel[i]) * wagi[i];
  const int kontrolna = (10 - suma % 10) % 10;
  return kontrolna != wartosc(pesel[10]) ? "Nieprawidłowa suma kontrolna." : nullptr;
}

const char* BladNIP(std::string_view tekst) {
  const std::u32string nip = NaZnaki(UsunZnak(Obetnij(tekst), '-'));
  if (nip.empty()) return nullptr;
  if (!cyfryNaPoczatku(nip, 10)) return kWymagane10Cyfr;
  constexpr std::array<int, 9> wagi = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int suma = 0;
  for (std::size_t i = 0; i < wagi.size(); ++i) suma += wartosc(nip[i]) * wagi[i];
  // A remainder of 10 matches no digit.
  return suma % 11 != wartosc(nip[9]) ? "Nieprawidłowa suma kontrolna." : nullptr;
}

bool DataUrodzeniaZgodnaZPESEL(std::string_view dataDDMMRRRR, std::string_view tekstPesel) {
  const std::u32string data = NaZnaki(Obetnij(dataDDMMRRRR));
  const std::u32string pesel = NaZnaki(Obetnij(tekstPesel));
  if (data.size() != 8 || BladPESEL(tekstPesel) == kWymagane11Cyfr || pesel.empty()) return true;
  // Only YYMMDD is compared, not the century. The month carries the century as an offset
  // (80: 1800s, 20: 2000s, 40: 2100s, 60: 2200s); every offset is taken off, as the PESEL
  // class decodes it, so a birth in any of those centuries matches its date.
  const std::u32string zDaty = data.substr(6, 2) + data.substr(2, 2) + data.substr(0, 2);
  std::u32string miesiac = pesel.substr(2, 2);
  int m = wartosc(miesiac[0]) * 10 + wartosc(miesiac[1]);
  for (int przesuniecie : {80, 60, 40, 20})
    if (m >= przesuniecie) {
      m -= przesuniecie;
      break;
    }
  miesiac = {static_cast<char32_t>(U'0' + m / 10), static_cast<char32_t>(U'0' + m % 10)};
  return zDaty == pesel.substr(0, 2) + miesiac + pesel.substr(4, 2);
}

void FORMULARZDANESPRAWDZPESEL(const FormularzDane& oFD, int nPoleDaty, int nPolePESEL, int nSubDaty, int nSubPESEL) {
  const char* blad = BladPESEL(oFD.Pole(nPolePESEL, nSubPESEL));
  if (blad == kWymagane11Cyfr) {
    uwagaPESEL(blad);
    return;
  }
  if (!DataUrodzeniaZgodnaZPESEL(oFD.Pole(nPoleDaty, nSubDaty), oFD.Pole(nPolePESEL, nSubPESEL))) {
    uwagaPESEL(kDataUrodzeniaInnaNizZPESEL);
    return;
  }
  if (blad) uwagaPESEL(blad);
}

void FORMULARZDANESPRAWDZNIP(const FormularzDane& oFD, int nPoleNIP, int nSubNIP) {
  // A form the program opens or prints passes its first field on, and would say it again each
  // time, stopping an unattended run with a box: only the user's own change is questioned (a
  // number brought in by the import is told of once, by the import).
  if (oFD.PolePrzekazanePrzezProgram()) return;
  const char* blad = BladNIP(oFD.Pole(nPoleNIP, nSubNIP));
  if (blad == kWymagane10Cyfr)
    POWIADOMIENIE(std::string("Wprowadzony NIP jest nieprawidłowy.\r\n\r\n") + blad);
  else if (blad)
    POWIADOMIENIE(std::string("Wprowadzony numer NIP jest nieprawidłowy.\r\n\r\n") + blad);
}

void PRZEPISZDATEZPESELU(FormularzDane& oFD, int nPolePESEL, int nSubPESEL, int nPoleDaty, int nSubDaty) {
  const std::string pesel(Obetnij(oFD.Pole(nPolePESEL, nSubPESEL)));
  if (pesel.empty()) return;
  // A PESEL whose first six characters are not the digits of a date (mistyped, incomplete)
  // must not replace a birth date the user typed: the date stays, and the PESEL check tells
  // the user what is wrong.
  if (!cyfryNaPoczatku(NaZnaki(pesel), 6)) return;
  const Data urodzenie = vivevodo::PESEL::data(pesel);
  if (urodzenie.pusta()) return;
  oFD.TSub(nPoleDaty, nSubDaty, urodzenie);
}

std::string NORMALIZUJKRS(std::string_view tekst) {
  std::string krs(Obetnij(UsunZnak(tekst, ' ')));
  if (krs.empty()) return krs;
  std::size_t zera = 0;
  while (zera < krs.size() && krs[zera] == '0') ++zera;
  krs.erase(0, zera);
  if (krs.size() < 10) krs.insert(0, 10 - krs.size(), '0');
  return krs;
}

bool KRSPOPRAWNY(std::string_view krs) {
  const std::u32string z = NaZnaki(krs);
  return z.size() == 10 && cyfryNaPoczatku(z, 10);
}

void FORMULARZDANESPRAWDZKRS(const FormularzDane& oFD, int nPoleKRS) {
  const std::string krs = NORMALIZUJKRS(oFD.Pole(nPoleKRS));
  if (!krs.empty() && !KRSPOPRAWNY(krs))
    POWIADOMIENIE("Wprowadzony numer KRS jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr.");
}

std::string NIPLUBPESEL(const FormularzDane& oFD, int nOsoba) {
  const auto* zestawienie = dynamic_cast<const FormularzZestawienie*>(oFD.Zestawienie());
  if (zestawienie == nullptr) return {};
  if (WartoscLiczbowa(zestawienie->DaneOsobowe(nOsoba, DanaOsoby::Identyfikator)).zero())
    return zestawienie->DaneOsobowe(nOsoba, DanaOsoby::NIP);
  return zestawienie->DaneOsobowe(nOsoba, DanaOsoby::PESEL);
}

}  // namespace qv
