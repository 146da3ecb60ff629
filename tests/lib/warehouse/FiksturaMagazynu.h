#pragma once
// Warehouse tables built by the tests from rows given by field name, in the booking year's
// folder (or another year's), with the host's warehouse settings at their defaults.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lib/basics/Waluta.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/ObszaryRobocze.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo::testy {

using namespace qv::testy;
using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using Wiersz = std::map<std::string, Wartosc>;
using M = DurazodMagazynu;

inline Data Dn(int r, int m, int d) { return Data::utworz(r, m, d); }
inline Liczba L_(const char* t) { return Liczba::z(t); }

inline std::vector<qv::OpisPola> polaNaglowka() {
  return {N("ID", 8),         N("ROK", 4),       C("SYMBOL", 3),     N("MIESIAC", 2),   N("NUMER", 6),
          N("KROK", 4),       C("KSYMBOL", 3),   N("KMIESIAC", 2),   N("KNUMER", 6),    D("DATA_DOK"),
          D("DATA_FAKT"),     N("TYP_FAKT", 2),  L("CENA_BRT"),      C("WALUTA", 3),    N("KURS", 12, 4),
          C("NAZWA_SKR", 15), C("KRAJ", 2),      C("FAKTURAT", 10),  C("FAKTURA", 20),  L("FAKTURA_DN"),
          C("NIP", 13),       L("LPARA"),        L("LFISK"),         L("LFAKT"),        L("LFAKT_SF"),
          L("ZREALIZ"),       N("WARTOSC_F", 14, 2), C("PARAGON", 20), D("DATA_PARA"), C("KSEF_REF", 40),
          C("KSEF_TYP", 3),   D("KSEF_DATA"),    L("ZALACZNIK"),    N("REJESTR", 2)};
}

inline std::vector<qv::OpisPola> polaLinii() {
  return {N("ID", 8),          N("ROK", 4),          C("SYMBOL", 3),        N("MIESIAC", 2),     N("NUMER", 6),
          C("MAGAZYN", 3),     C("INDEX", 30),       D("DATA_DOK"),         N("ILOSC", 12, 3),   N("ILOSC_RZ", 12, 3),
          N("CENA", 12, 4),    N("CENA_RZ", 12, 4),  N("RABAT", 6, 2),      N("RABAT_RZ", 6, 2), N("STAWKAVAT", 3),
          N("STAWKA_RZ", 3),   N("CENA_ZAK", 12, 4), N("CENA_WAZ", 12, 4),  C("NAZWA", 40),      C("NAZWA_RZ", 40),
          C("OPIS", 40),       C("OPIS_RZ", 40),     C("SWW", 10),          C("SWW_RZ", 10),     N("GTU", 2),
          N("GTU_RZ", 2),      C("JM", 5)};
}

inline std::vector<qv::OpisPola> polaTowaru() {
  return {C("MAGAZYN", 3),  C("INDEX", 30),   C("NAZWA", 40),    L("TOWAR"),        N("STAN", 12, 3),
          N("REZERWA", 12, 3), N("CENA", 12, 2), N("CENA2", 12, 2), N("CENA3", 12, 2), N("CENA4", 12, 2),
          N("CENA_ZAK", 12, 2), N("STAWKAVAT", 3), C("SCHEMATKS", 10), N("STAWKAR", 5, 2)};
}

class FiksturaMagazynu : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    Waluta::resetCache();
    Host().MagazynIMPP = 2;
    Host().Ryczalt = false;
    Tabela(rok() / "WALUTA.dbf", {C("WALUTA", 3), N("PRZELICZ", 6)}, {{{"WALUTA", Wartosc("EUR")}, {"PRZELICZ", Wartosc(1)}}});
  }
  void TearDown() override {
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  std::filesystem::path katalogRoku(int r) {
    auto k = katalog_ / std::to_string(r);
    std::filesystem::create_directories(k);
    return k;
  }
  void naglowki(const std::vector<Wiersz>& w, int r = 2025) { Tabela(katalogRoku(r) / "OBROTYD.dbf", polaNaglowka(), w); }
  void linie(const std::vector<Wiersz>& w, int r = 2025) { Tabela(katalogRoku(r) / "OBROTYT.dbf", polaLinii(), w); }
  void towary(const std::vector<Wiersz>& w) { Tabela(rok() / "TOWAR.dbf", polaTowaru(), w); }
  // A row of a document's header or line: its identity and the fields given.
  static Wiersz dok(const char* symbol, int numer, Wiersz w = {}, int r = 2025, int miesiac = 3) {
    Wiersz d = {{"ROK", Wartosc(r)}, {"SYMBOL", Wartosc(symbol)}, {"MIESIAC", Wartosc(miesiac)}, {"NUMER", Wartosc(numer)}};
    for (auto& [k, v] : w) d[k] = v;
    return d;
  }
  // The one record of a table of its own, current.
  void biezacy(const std::vector<qv::OpisPola>& pola, const Wiersz& w, const char* nazwa = "BIEZACY") {
    Tabela(rok() / (std::string(nazwa) + ".dbf"), pola, {w});
    ASSERT_GT(qv::OTWORZZBIOR((rok() / nazwa).string()), 0);
  }
};

}  // namespace vivevodo::testy

namespace qv {
inline void PrintTo(const Liczba& x, std::ostream* o) { *o << x.tekst(); }
inline void PrintTo(const Data& x, std::ostream* o) { *o << x.tekst(); }
}  // namespace qv
