/*
 * Shows a notice when a typed cost is above a yearly threshold, and returns silently otherwise.
 * Both functions read the position through a const form, so they cannot change the amount, and
 * they share the thresholds and the number formatting below.
 */
#include "forms/sections/dane/UwagiOKosztach.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

using namespace literaly;

// The limits for several sources and for 50 % costs are compared with the amount; the
// single-source figure is only quoted in the text.
const Liczba kLimitKosztowPracy = 5400_d;
const Liczba kKosztyJednegoZrodla = 3000_d;
const Liczba kLimitKosztow50 = 120000_d;

// Trims the number's text and turns its decimal point into the comma that Polish text uses.
std::string Liczbowo(const Liczba& n) { return Zamien(STRTRIM(n), ".", ","); }

}  // namespace

void UwagaOKosztachPracy(const FormularzDane& fd, int p, bool kropkaNaKoncu) {
  // Exactly 5 400 raises no notice; 5 400,01 does.
  if (fd.W(p) <= kLimitKosztowPracy) return;
  // The position number goes through Liczba only to become text, while the amount is quoted from
  // the field's own text.
  POWIADOMIENIE("Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. " + STRTRIM(Liczba(p)) +
                " powinna wynosić " + Zamien(fd.Pole(p), ".", ",") + "?\r\n\r\nKwota zostanie ograniczona do " +
                Liczbowo(kLimitKosztowPracy) +
                ". Jest to limit kosztów z wielu źródeł w przypadku, gdy miejsce zamieszkania jest poza "
                "miejscowością, w której znajduje się zakład pracy.\r\n\r\nW sytuacji uzyskiwania przychodu z "
                "jednego źródła w tej samej miejscowości, co miejsce zamieszkania, limit wynosi " +
                Liczbowo(kKosztyJednegoZrodla) +
                ".\r\n\r\nDla pozostałych przypadków proszę zapoznać się z art. 22 ust. 2 ustawy z dnia 26 lipca "
                "1991 r. o podatku dochodowym od osób fizycznych" + std::string(kropkaNaKoncu ? "." : ""));
}

void UwagaOKosztach50(const FormularzDane& fd, int p) {
  // The limit itself is still allowed: 120 000 passes silently.
  if (fd.W(p) <= kLimitKosztow50) return;
  POWIADOMIENIE("Wpisana w poz." + STRTRIM(Liczba(p)) + " kwota jest wyższa niż limit " + Liczbowo(kLimitKosztow50) +
                " zł przewidziany dla 50% kosztów uzyskania przychodów, o których mowa w art. 22 ust. 9 ust. 1-3 "
                "ustawy.\r\n\r\nProsimy o zweryfikowanie czy wpisana kwota odpowiada faktycznie poniesionym "
                "kosztom uzyskania przychodów, o których mowa w art. 22 ust. 10 ww. ustawy");
}

}  // namespace qv
