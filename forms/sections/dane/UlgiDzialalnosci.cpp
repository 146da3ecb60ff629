/*
 * Caps the two business reliefs and warns of a deduction the program cannot file. The two limiting
 * functions take their cap from a limit function here, report it only after the user's own edit,
 * then set the position's limit to the smaller of the cap and what earlier deductions leave. The
 * PIT/WOT text is built apart from its notice, so it can be used without a typed position.
 */
#include "forms/sections/dane/UlgiDzialalnosci.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

Liczba LimitUlgiNaPrototyp(const Liczba& dochodZDzialalnosci) {
  // A loss counts as zero income, so the cap is never negative.
  const Liczba dochod = max(Liczba(), dochodZDzialalnosci);
  // Income of 12 345,67 zł gives 1 234,567, cut to 1 234,56 zł.
  return ZAOKRAGLIJWDOL(dochod * Liczba::z(ParametryRoku::kUdzialUlgiNaPrototypDochodu), 2);
}

Liczba LimitUlgiNaEkspansje() { return Liczba(ParametryRoku::kLimitUlgiNaEkspansje); }

void OgraniczUlgeNaPrototyp(FormularzDane& fd, int pozycja, const Liczba& dochodZDzialalnosci, const Liczba& pozostaly,
                            bool edytowana) {
  const Liczba limit = LimitUlgiNaPrototyp(dochodZDzialalnosci);
  // The message quotes the statute's cap alone, so an amount held down only by `pozostaly` is not
  // explained here.
  if (edytowana)
    fd.OgrInfo(pozycja, limit,
               "Kwota odliczenia z tytułu kosztów produkcji próbnej nowego produktu i wprowadzenia go na rynek (art. 26ga "
               "ustawy) nie może w roku podatkowym przekroczyć 10% dochodu z pozarolniczej działalności gospodarczej, "
               "czyli " + limit.tekst(2) + " zł.");
  // With a cap of 10 000 and 4 000 left, the limit is 4 000.
  fd.Ogr(pozycja, min(limit, pozostaly));
}

void OgraniczUlgeNaEkspansje(FormularzDane& fd, int pozycja, const Liczba& pozostaly, bool edytowana) {
  const Liczba limit = LimitUlgiNaEkspansje();
  if (edytowana)
    fd.OgrInfo(pozycja, limit,
               "Odliczenie kosztów poniesionych w celu zwiększenia przychodów ze sprzedaży produktów (art. 26gb ustawy) "
               "przysługuje w roku podatkowym w wysokości nie większej niż " +
                   ParametryRoku::Zlote(ParametryRoku::kLimitUlgiNaEkspansje) + " zł.");
  fd.Ogr(pozycja, min(limit, pozostaly));
}

std::string UwagaOBrakuPitWOT(const std::string& pozycje) {
  return "Odliczenie kosztów zatrudnienia żołnierzy Wojsk Obrony Terytorialnej lub rezerwy (art. 26he ustawy) z poz. " +
         pozycje +
         " wymaga załącznika PIT/WOT, którego program nie obsługuje: zeznanie bez niego jest niepełne. Usuń kwotę "
         "odliczenia albo złóż zeznanie z załącznikiem PIT/WOT w inny sposób.";
}

void PowiadomOBrakuPitWOT(const FormularzDane& fd, int pozycja, bool edytowana) {
  if (edytowana && !fd.W(pozycja).zero()) POWIADOMIENIE(UwagaOBrakuPitWOT(std::to_string(pozycja)));
}

}  // namespace qv
