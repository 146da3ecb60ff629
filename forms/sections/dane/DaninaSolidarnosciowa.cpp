#include "forms/sections/dane/DaninaSolidarnosciowa.h"

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/sections/dane/DochodyOsoby.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

Liczba PodstawaDaniny(const Liczba& dochodPoPomniejszeniach) {
  return ZAOKRAGLIJ(max(dochodPoPomniejszeniach - Liczba(ParametryRoku::kProgDaniny), Liczba()), 0);
}

Liczba NaleznaDanina(const Liczba& podstawa, const Liczba& zaplaconyZaGranica) {
  return ZAOKRAGLIJ(max(podstawa * Liczba::z(ParametryRoku::kStawkaDaniny) - zaplaconyZaGranica, Liczba()), 0);
}

Liczba DochodDlaDaniny(const FormularzZestawienie& z, int osoba) {
  // Art. 30h ust. 2: "sumy dochodów, o których mowa w art. 27 ust. 1 i 9 lub 9a, art. 30b,
  // art. 30c i art. 30f, pomniejszonych o kwoty składek, o których mowa w art. 26 ust. 1 pkt 2
  // i 2a i art. 30c ust. 2 pkt 2". The loss of earlier years is not among what it is lessened
  // by; the sale of real estate (art. 30e, PIT-39) and the IP box (art. 30ca) are not among its
  // incomes.
  return max(DochodyPoSkladkach(DochodyOsobyZZestawu(z, osoba)), Liczba());
}

std::vector<std::string> UwagiOBrakuDsf1(const FormularzZestawienie& z) {
  std::vector<std::string> uwagi;
  const Liczba prog(ParametryRoku::kProgDaniny);
  for (int osoba = 1; osoba <= (z.nSklada() == 1 ? 1 : 2); ++osoba) {
    if (z.lDsf1[osoba]) continue;
    const Liczba dochod = DochodDlaDaniny(z, osoba);
    if (!(dochod > prog)) continue;
    const std::string kto = z.nSklada() == 1 ? "" : osoba == 1 ? " podatnika" : " małżonka";
    uwagi.push_back("Dochody" + kto +
                    " opodatkowane według skali, stawką liniową i od zysków kapitałowych, pomniejszone o składki "
                    "(art. 30h ust. 2 ustawy), wynoszą " +
                    KwotaDoOdczytu(dochod) + " zł i przekraczają " + ParametryRoku::Zlote(ParametryRoku::kProgDaniny) +
                    " zł, więc należy się danina solidarnościowa: " +
                    KwotaDoOdczytu(NaleznaDanina(PodstawaDaniny(dochod))) +
                    " zł (4% nadwyżki). Zestawienie nie zawiera deklaracji DSF-1" + kto +
                    ": dodaj ją w składzie zestawienia.");
  }
  return uwagi;
}

}  // namespace qv
