/*
 * Answers questions about the tables from the DBF files themselves: the name is turned into a file
 * by DaneHosta(), and TabelaDBF reads that file's field list. No result is kept between calls, so
 * a change of file shows at the next one. The default rows alone come from code.
 */
#include "platform/tables/XDL.h"

#include "platform/core/Diagnostyka.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/NazwyTabel.h"
#include "platform/tables/TabelaDBF.h"

namespace qv {

namespace {

// The income-tax scale of a year with two bands: 12% up to 120 000 zł and 32% above it, a
// tax-free amount of 30 000 zł and a reducing amount of 3 600 zł (the years 2023 to 2025).
WierszDomyslny rokDwuprogowy(int rok) {
  return {
      {"ROK_KS", Wartosc(rok)},       {"ILOSC_PR", Wartosc(-1)},     {"PROG_POD1", Wartosc(120000)},
      {"PROG_POD2", Wartosc(0)},      {"PROG_POD3", Wartosc(0)},     {"STAWKA1", Wartosc(12)},
      {"STAWKA2", Wartosc(32)},       {"STAWKA3", Wartosc(0)},       {"STAWKA4", Wartosc(0)},
      {"PROG_RUP1", Wartosc(0)},      {"PROG_RUP2", Wartosc(0)},     {"PROG_RUP3", Wartosc(0)},
      {"PROG_RUP4", Wartosc(0)},      {"KW_ZM_POD", Wartosc(3600)},  {"ULGA_POD", Wartosc(30000)},
  };
}

}  // namespace

bool ISSQL() { return false; }
bool XDLISSQLTABLE(std::string_view) { return false; }

bool XDLISSINGLETABLE(std::string_view tabela) {
  // The name is checked first, so a malformed one never reaches the file lookup.
  return PoprawnaNazwa(tabela) && DaneHosta().znajdzTabele(tabela).has_value();
}

std::string DBCOMPONENTDATAEXT(std::string_view) { return "dbf"; }

int XDLLENGTH(std::string_view tabela, std::string_view pole) {
  auto plik = DaneHosta().znajdzTabele(tabela);
  std::string blad;
  auto t = plik ? TabelaDBF::otworz(*plik, &blad) : nullptr;
  if (!t) {
    DIAGNOSTYKA().trace("XDLLENGTH: nie ma tabeli " + std::string(tabela), blad);
    return 0;
  }
  int i = t->indeksPola(pole);
  // A missing field gives 0 without a trace, while a table that cannot be opened is traced above.
  // The file is closed when t goes out of scope.
  return i < 0 ? 0 : t->pola()[static_cast<std::size_t>(i)].szerokosc;
}

std::vector<WierszDomyslny> XDLDATA(std::string_view tabela) {
  if (WielkieLitery(tabela) == "ROK") return {rokDwuprogowy(2023), rokDwuprogowy(2024), rokDwuprogowy(2025)};
  return {};
}

}  // namespace qv
