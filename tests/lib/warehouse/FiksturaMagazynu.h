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
#include "tests/lib/warehouse/TabeleMagazynu.h"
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
