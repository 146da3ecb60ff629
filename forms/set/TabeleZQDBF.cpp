/*
 * Reads a few fields of the company and partner DBF tables, opening the table afresh on each call
 * through otworzTabele, so nothing is kept between calls. A table that cannot be opened gives no
 * value, while a field the table lacks gives a default.
 */
#include "forms/set/TabeleZQDBF.h"

#include "platform/core/RokPodatkowy.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace qv {

namespace {

std::unique_ptr<TabelaDBF> otworzTabele(const std::string& katalog, const char* nazwa) {
  if (katalog.empty()) return nullptr;
  // The folder as the accounting product passed it, then the year and the table's name.
  auto plik = KontekstDanych{}.znajdzTabele(katalog + "/" QV_ROK_PODATKOWY "/" + nazwa);
  return plik ? TabelaDBF::otworz(*plik) : nullptr;
}

}  // namespace

std::optional<TabeleZQ::Firma> TabeleZQDBF::CzytajFirme(const std::string& katalog) {
  auto t = otworzTabele(katalog, "FIRMA");
  if (!t) return std::nullopt;
  Firma f;
  // A missing field leaves its flag false, so the caller cannot tell it from a stored false.
  if (int i = t->indeksPola("RYCZALT"); i >= 0) f.ryczalt = t->czytaj(1, i).jakoLogiczna();
  if (int i = t->indeksPola("RYCZALT_N"); i >= 0) f.ryczaltN = t->czytaj(1, i).jakoLogiczna();
  return f;
}

std::optional<int> TabeleZQDBF::PIT5LWspolnika(const std::string& katalog, int rekord) {
  auto t = otworzTabele(katalog, "WSPOLNIK");
  if (!t) return std::nullopt;
  int i = t->indeksPola("PIT5L");
  if (i < 0) return 0;
  const Liczba n = t->czytaj(rekord, i).jakoLiczba();
  // Values other than 1 and 2 become 0, as a table without the field gives: a stored 3 is returned
  // as 0.
  return n == Liczba(2) ? 2 : (n == Liczba(1) ? 1 : 0);
}

}  // namespace qv
