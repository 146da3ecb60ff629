#pragma once
// The credit for tax paid abroad by the proportional method (art. 27 ust. 9 of the income tax
// act for PIT-36, art. 30c ust. 3 for PIT-36L, art. 30b ust. 5a for PIT-38, art. 30e ust. 8 for
// PIT-39): the tax paid abroad is deducted only up to the part of the tax due here that falls
// on the income earned abroad, country by country. The PIT/ZG copies of one state are one
// country (the form asks one copy per state; a set with more is named), and a country the user
// typed before there was a copy one more. All four returns take their credit
// from here on every run, and the sheets on screen show it.

#include <optional>
#include <string>
#include <string_view>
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

// The copies of one state joined into one entry at the place of the first (revenue, costs and
// tax paid summed): the limit of art. 27 ust. 9 (and art. 30c ust. 5, 30b ust. 5a, 30e ust. 8
// that refer to it) is the part of the tax that falls on "dochód uzyskany w obcym państwie",
// the income from that state, however many copies the user split it over. A copy naming no
// state the program knows stays an entry of its own.
std::vector<KwotyPitZG> KrajePanstwami(const std::vector<KwotyPitZG>& kraje);

// The credit state by state over the copies `kopie` (KrajePanstwami). Each state's income
// (przychod - koszty, at least 0) is held to what is left of `dochodOsoby` after the states
// before it, when given (the person's own income of a joint return); the whole credit is at
// most the tax.
OdliczenieZagraniczne OdliczenieKrajami(const Liczba& podatek, const std::vector<KwotyPitZG>& kopie,
                                        const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby = std::nullopt);

// The credit from the filer's PIT/ZG copies of the return of form code `kodZeznania`;
// nothing while the filer has none, the credit then being the one the user typed.
std::optional<OdliczenieZagraniczne> OdliczenieZPitZG(const FormularzZestawienie& z, int osoba,
                                                      std::string_view kodZeznania, const Liczba& podatek,
                                                      const Liczba& dochodLacznie,
                                                      std::optional<Liczba> dochodOsoby = std::nullopt);

// A credit the user typed without the countries' lines: it stays as typed, held to the tax
// (with no income abroad known, the largest share the law allows).
Liczba OdliczenieWpisane(const Liczba& wpisane, const Liczba& podatek);

// A country whose tax paid abroad the user typed on the return while the filer had no PIT/ZG
// copy for it: its income abroad when typed (none known for a credit typed alone) and the tax.
// Beside the copies it is one more country (art. 27 ust. 9, 30b ust. 5a, 30e ust. 8 credit
// country by country), held to its own share of the tax, or, with no income known, to the
// tax the copies' countries leave.
struct KrajWpisany {
  std::optional<Liczba> dochod;
  Liczba zaplacony;
};
void DodajKrajWpisany(OdliczenieZagraniczne& o, const Liczba& podatek, const KrajWpisany& kraj,
                      const Liczba& dochodLacznie, std::optional<Liczba> dochodOsoby = std::nullopt);

// The sub-fields of a credit position that hold its sheet's lines; 0 where the sheet of the
// return shows no such line.
struct LinieKredytu {
  int dochod = 0;     // the income abroad
  int lacznie = 0;    // the whole income
  int zaplacony = 0;  // the tax paid abroad
  int limit = 0;      // the limit
  int kwota = 0;      // the credit
};
// Where a credit position keeps, in sub-fields held in the data only, what the user typed on
// it while the filer had no copy: the copies' lines are written over what was typed, and
// without the copies again the kept amounts come back. 0 where the return types no such
// amount.
struct WpisaneKredytu {
  int dochod = 0;     // the typed income abroad (the line `dochod`)
  int zaplacony = 0;  // the typed tax paid abroad (the line `zaplacony`)
  int kwota = 0;      // the credit typed alone (the position itself)
  int zKopii = 0;     // "1" while the copies' amounts stand where the user typed
};
// On every run, before the credit is made: with copies what is typed is left to them (kept
// already); without, the kept amounts come back once, and then follow what the user types.
void ZachowajWpisane(FormularzDane& fd, int pozycja, const LinieKredytu& l, const WpisaneKredytu& w, bool kopie);
// The country typed beside the copies, as kept; nothing while the filer had no copy on the
// last run, or nothing was paid on what was typed.
std::optional<KrajWpisany> KrajWpisanyKredytu(const FormularzDane& fd, int pozycja, const WpisaneKredytu& w);
// The remark of the return's document while its credit of `pozycja` takes such a country: it
// still needs its PIT/ZG.
std::string UwagaKrajuWpisanego(int pozycja, const KrajWpisany& kraj);

// Writes the credit into its lines and the position (rounded to `miejsc` decimals).
void ZapiszKredytWLiniach(FormularzDane& fd, int pozycja, const LinieKredytu& l, int miejsc,
                          const Liczba& dochodLacznie, const OdliczenieZagraniczne& o);

// The credit of a return whose sheet holds its lines in the sub-fields `linie` of `pozycja`,
// on every run: from the filer's copies of the return of form code `kod`, into the lines and
// the position (rounded to `miejsc` decimals), read-only on screen. Without copies: with
// `wpisane` the credit the user typed, held to the tax; else the lines and the credit are 0.
// Beside copies, the credit typed before them is one more country (KrajWpisany). `zmiana`:
// the run of the user's own change on screen, which may bring the notice below.
struct KredytWLiniach {
  int pozycja;
  std::string_view kod;
  LinieKredytu linie;
  int miejsc;
  std::optional<WpisaneKredytu> wpisane;  // the return takes a credit typed: where it is kept
};
OdliczenieZagraniczne ObliczKredytWLiniach(FormularzDane& fd, const FormularzZestawienie& z, const KredytWLiniach& k,
                                           int osoba, const Liczba& podatek, const Liczba& dochodLacznie, bool zmiana);
// The document's remark on that credit while it takes a typed country (UwagaKrajuWpisanego).
std::optional<std::string> UwagaKredytuWLiniach(const FormularzDane& fd, const KredytWLiniach& k);

// The notice of a PIT/ZG copy whose tax paid abroad falls, wholly or in part, on an income the
// return does not hold. The credit is the part of the tax due here "przypadająca na dochód
// uzyskany w obcym państwie" (art. 27 ust. 9, 30b ust. 5a, 30e ust. 8), so such an income
// credits nothing: every return says so in these words. `kopia` names the copy, `stan` what the
// copy holds beside the return, `bez` the income the return does not hold (none: the copy
// holds no income at all), `przepis` the article, `rada` what the user can do.
std::string UwagaPodatkuBezDochodu(std::string_view kopia, std::string_view stan, std::optional<Liczba> bez,
                                   std::string_view przepis, std::string_view rada);

// The notice, shown (when hints are on) on the run of the user's own change that brought the
// credit of position `pozycja` down from `przed` to the limit, and so only once: the next run
// starts from the limit.
void UwagaLimituOdliczenia(int pozycja, const Liczba& przed, const OdliczenieZagraniczne& o);

}  // namespace qv
