#include "forms/sections/dane/UlgaNaJednoDziecko.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

std::string kodZeznania(const FormularzZestawienie& z) {
  return z.lPit36[1] ? "PIT36" : z.lPit37[1] ? "PIT37" : "";
}

// Income less the social contributions of one column of the return.
Liczba dochodKolumny(const FormularzDane& fd, const std::string& kod, int kolumna) {
  if (kod == "PIT37") return kolumna == 0 ? fd.W(87) - fd.W(126) : fd.W(124) - fd.W(127);
  // PIT-36: the income of the tax-scale part and of the minor children's income (PIT/M).
  return fd.W(137 + 62 * kolumna) + fd.W(201 + kolumna) - fd.W(208 + kolumna);
}

// 112000 -> "112 000", as the limits are written in the notices.
std::string wTysiacach(const Liczba& x) {
  std::string t = STRTRIM(x, std::nullopt, 0);
  for (std::size_t i = t.size(); i > 3; i -= 3) t.insert(i - 3, " ");
  return t;
}

}  // namespace

std::optional<Liczba> LimitDochoduJednegoDziecka(const FormularzZestawienie& z) {
  switch (z.nSklada()) {
    case 1: return z.lWychowujeSamotnieDzieci ? kLimitDochoduJednegoDzieckaSamotnyRodzic : kLimitDochoduJednegoDziecka;
    case 2: return kLimitDochoduJednegoDzieckaMalzonkowie;
    default: return std::nullopt;
  }
}

Liczba DochodDlaUlgiNaJednoDziecko(const FormularzZestawienie& z) {
  const std::string kod = kodZeznania(z);
  if (kod.empty()) return Liczba();
  const FormularzDane* fd = z.ZnajdzFormularz(1, kod);
  if (!fd) return Liczba();
  Liczba dochod = dochodKolumny(*fd, kod, 0);
  if (z.nSklada() == 2) dochod += dochodKolumny(*fd, kod, 1);
  return dochod;
}

bool DochodPonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<Liczba> limit = LimitDochoduJednegoDziecka(z);
  if (!limit) return false;
  return DochodDlaUlgiNaJednoDziecko(z) > *limit;
}

std::optional<std::string> UwagaODochodziePonadLimitJednegoDziecka(FormularzZestawienie& z) {
  const std::optional<Liczba> limit = LimitDochoduJednegoDziecka(z);
  if (!limit) return std::nullopt;
  const Liczba dochod = DochodDlaUlgiNaJednoDziecko(z);
  if (!(dochod > *limit)) return std::nullopt;
  return (z.nSklada() == 2 ? std::string("Wasz łączny dochód") : std::string("Twój dochód")) +
         " pomniejszony o składki na ubezpieczenia społeczne wynosi " + MAGICZNALICZBAWYSWIETLANIA(dochod) +
         " zł i przekracza " + wTysiacach(*limit) +
         " zł, więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł.";
}

void PowiadomOUtracieUlgiNaJednoDziecko(const FormularzZestawienie& z, bool ponadLimitemPrzed, bool zmianaUzytkownika) {
  if (ponadLimitemPrzed || !z.JednoDzieckoPonadLimitem() || !zmianaUzytkownika || !STAN().POKAZUJ_INFORMACJE()) return;
  const std::optional<Liczba> limit = LimitDochoduJednegoDziecka(z);
  if (!limit) return;
  POWIADOMIENIE((z.nSklada() == 2 ? std::string("Wasz łączny dochód") : std::string("Twój dochód")) +
                " pomniejszony o składki na ubezpieczenia społeczne przekracza " + wTysiacach(*limit) +
                " zł, więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł.\r\n\r\n"
                "Informację tę możesz wyłączyć w menu Opcje.");
}

}  // namespace qv
