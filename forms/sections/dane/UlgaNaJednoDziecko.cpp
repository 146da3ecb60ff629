#include "forms/sections/dane/UlgaNaJednoDziecko.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// Income less the social contributions of one column of the return.
Liczba dochodKolumny(const FormularzDane& fd, const std::string& kod, int kolumna) {
  if (kod == "PIT37") return kolumna == 0 ? fd.W(87) - fd.W(126) : fd.W(124) - fd.W(127);
  // PIT-36: the income of the tax-scale part and of the minor children's income (PIT/M).
  return fd.W(137 + 62 * kolumna) + fd.W(201 + kolumna) - fd.W(208 + kolumna);
}

// The set's limit in whole zloty. Spouses have the couple's limit on both incomes however
// they file: jointly in one return, or separately in the two returns of the set.
std::optional<int> limitWZlotych(const FormularzZestawienie& z) {
  switch (z.nSklada()) {
    case 1:
      return z.lWychowujeSamotnieDzieci ? ParametryRoku::kLimitJednegoDzieckaSamotnyRodzic
                                        : ParametryRoku::kLimitJednegoDziecka;
    case 2:
    case 3: return ParametryRoku::kLimitJednegoDzieckaMalzonkowie;
    default: return std::nullopt;
  }
}

std::string czyjDochod(const FormularzZestawienie& z) {
  return z.nSklada() == 1 ? std::string("Twój dochód") : std::string("Wasz łączny dochód");
}

}  // namespace

std::optional<Liczba> LimitDochoduJednegoDziecka(const FormularzZestawienie& z) {
  const std::optional<int> limit = limitWZlotych(z);
  return limit ? std::optional<Liczba>(Liczba(*limit)) : std::nullopt;
}

Liczba DochodDlaUlgiNaJednoDziecko(const FormularzZestawienie& z) {
  Liczba dochod;
  // Spouses filing separately: the first column of each spouse's own return.
  for (int osoba = 1; osoba <= (z.nSklada() == 3 ? 2 : 1); ++osoba) {
    const std::string kod = z.ZeznanieUlgiNaDzieci(osoba);
    if (kod.empty()) continue;
    const FormularzDane* fd = z.ZnajdzFormularz(osoba, kod);
    if (!fd) continue;
    dochod += dochodKolumny(*fd, kod, 0);
    if (z.nSklada() == 2) dochod += dochodKolumny(*fd, kod, 1);
  }
  return dochod;
}

bool DochodPonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<Liczba> limit = LimitDochoduJednegoDziecka(z);
  if (!limit) return false;
  return DochodDlaUlgiNaJednoDziecko(z) > *limit;
}

namespace {

// "… dochód … wynosi X zł i przekracza Y zł, więc " where the income is above the limit.
std::optional<std::string> dochodPonadLimitem(FormularzZestawienie& z) {
  const std::optional<int> limit = limitWZlotych(z);
  if (!limit) return std::nullopt;
  const Liczba dochod = DochodDlaUlgiNaJednoDziecko(z);
  if (!(dochod > Liczba(*limit))) return std::nullopt;
  return czyjDochod(z) + " pomniejszony o składki na ubezpieczenia społeczne wynosi " + KwotaDoOdczytu(dochod) +
         " zł i przekracza " + ParametryRoku::Zlote(*limit) + " zł, więc ";
}

}  // namespace

std::optional<std::string> UwagaODochodziePonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<std::string> poczatek = dochodPonadLimitem(z);
  if (!poczatek) return std::nullopt;
  return *poczatek + "odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł.";
}

std::optional<std::string> UwagaOMiesiacachPonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<std::string> poczatek = dochodPonadLimitem(z);
  if (!poczatek) return std::nullopt;
  return *poczatek + "w miesiącach, w których wychowywane jest tylko jedno dziecko (bez orzeczenia o niepełnosprawności), "
                     "odliczenie nie przysługuje:";
}

void PowiadomOUtracieUlgiNaJednoDziecko(const FormularzZestawienie& z, bool ponadLimitemPrzed, bool zmianaUzytkownika) {
  if (ponadLimitemPrzed || !z.JednoDzieckoPonadLimitem() || !zmianaUzytkownika || !PokazujInformacje()) return;
  const std::optional<int> limit = limitWZlotych(z);
  if (!limit) return;
  POWIADOMIENIE(czyjDochod(z) + " pomniejszony o składki na ubezpieczenia społeczne przekracza " + ParametryRoku::Zlote(*limit) +
                " zł, więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje" +
                // Months with two children or more keep their relief.
                (z.aDzieci.size() > 1 ? " za miesiące, w których wychowywane jest tylko jedno dziecko."
                                      : " i wynosi 0 zł.") +
                "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
}

}  // namespace qv
