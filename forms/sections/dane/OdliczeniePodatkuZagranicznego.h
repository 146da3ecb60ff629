#pragma once
// The credit for tax paid abroad by the proportional method (art. 27 ust. 9 of the income tax
// act for PIT-36, art. 30c ust. 3 for PIT-36L, art. 30b ust. 5a for PIT-38, art. 30e ust. 8 for
// PIT-39): the tax paid abroad is deducted only up to the part of the tax due here that falls
// on the income earned abroad, country by country. Each PIT/ZG copy is one country. All four
// returns take their credit from here on every run, and the sheets on screen show it.

#include <optional>
#include <string>
#include <vector>

#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The limit: the tax times the share of the income abroad in the whole income, the share at
// most 1 (the credit never exceeds the tax); 0 with no income abroad or no whole income above
// 0. Rounded to grosze, as the sheets store it.
Liczba LimitOdliczeniaPodatkuZagranicznego(const Liczba& podatek, const Liczba& dochodZagranica,
                                           const Liczba& dochodLacznie);

// The credit over the countries, as the sheets' lines show it.
struct OdliczenieZagraniczne {
  Liczba dochod;     // the income abroad of all countries (revenue less costs, at least 0, each)
  Liczba zaplacony;  // the tax paid abroad of all countries
  Liczba limit;      // the sum of the countries' limits, at most the tax
  Liczba kwota;      // the credit: in each country the tax paid there up to its limit
};

// Each country's income (przychod - koszty, at least 0) is held to what is left of
// `dochodOsoby` after the countries before it, when given (the person's own income of a joint
// return); the whole credit is at most the tax.
OdliczenieZagraniczne OdliczenieKrajami(const Liczba& podatek, const std::vector<KwotyPitZG>& kraje,
                                        const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby = std::nullopt);

// The credit from the filer's PIT/ZG copies of the return (selector 1 PIT-36, 2 PIT-36L,
// 3 PIT-38, 4 PIT-39); nothing while the filer has none, the credit then being the one the
// user typed.
std::optional<OdliczenieZagraniczne> OdliczenieZPitZG(const FormularzZestawienie& z, int osoba, int wybor,
                                                      const Liczba& podatek, const Liczba& dochodLacznie,
                                                      std::optional<Liczba> dochodOsoby = std::nullopt);

// A credit the user typed without the countries' lines: it stays as typed, held to the tax
// (with no income abroad known, the largest share the law allows).
Liczba OdliczenieWpisane(const Liczba& wpisane, const Liczba& podatek);

// The credit of a return whose sheet holds five lines in sub-fields 2 to 6 of `pozycja` (the
// income abroad, the whole income, the tax paid abroad, the limit, the credit), on every run:
// from the filer's copies of the return (selector `wybor`), into the lines and the position
// (rounded to `miejsc` decimals), read-only on screen. Without copies: with `wpisywane` the
// credit the user typed, held to the tax; else the lines and the credit are 0. `zmiana`: the
// run of the user's own change on screen, which may bring the notice below.
struct KredytWLiniach {
  int pozycja;
  int wybor;
  int miejsc;
  bool wpisywane;
};
OdliczenieZagraniczne ObliczKredytWLiniach(FormularzDane& fd, const FormularzZestawienie& z, const KredytWLiniach& k,
                                           int osoba, const Liczba& podatek, const Liczba& dochodLacznie, bool zmiana);

// The notice, shown (when hints are on) on the run of the user's own change that brought the
// credit of position `pozycja` down from `przed` to the limit, and so only once: the next run
// starts from the limit.
void UwagaLimituOdliczenia(int pozycja, const Liczba& przed, const OdliczenieZagraniczne& o);

}  // namespace qv
