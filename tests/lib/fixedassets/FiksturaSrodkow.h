#pragma once
// A company with a fixed-asset register in its 2025 folder: SRODKI with one asset record
// current, its documents and booked write-offs, and the host's company answering that it was
// never suspended unless a test says otherwise.

#include <gtest/gtest.h>

#include "lib/fixedassets/DurazodAmortyzacji.h"
#include "lib/fixedassets/HostSrodkow.h"
#include "platform/core/StanPubliczny.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"
#include "tests/lib/sales/WierszeTabel.h"

namespace vivevodo::testy {

inline std::vector<qv::OpisPola> polaSrodkow() {
  using namespace qv::testy;
  return {N("ROK", 4),        C("NR_INWEN", 20),  N("WART_POCZ", 14, 2), N("UMORZENIE", 14, 2), N("WART_INWEN", 14, 2),
          D("DATA_ZAK"),      D("DATA_PRZ"),      D("DATA_LIK"),         D("DATA_OAM"),         C("MIES_NAMOR", 6),
          N("AMORTYZ", 1),    N("ST_AMORT", 6, 2), N("WSKAZNIK", 6, 2),  N("MIES_OA", 14, 2),   C("CZEST_O", 1),
          C("SEZON", 12),     L("SEZONR"),        L("BRAK_AMO"),         L("PIECDZIES"),        N("WART_50", 14, 2),
          L("STO"),           N("WART_100", 14, 2), L("TRZY"),           L("PROPORCJA"),        L("KUP"),
          N("KUP_PROC", 6, 2)};
}
inline std::vector<qv::OpisPola> polaDokumentow() {
  using namespace qv::testy;
  return {N("ROK", 4),          C("NR_INWEN", 20),    C("DOKUMENT", 2),     D("DATA_DOK"),
          N("WARTOSC", 14, 2),  L("ROZLICZ"),         N("ZM_WINWEN", 14, 2), N("ZM_WUMORZ", 14, 2),
          N("ZM_WAMORT", 14, 2), N("UMORZENIE", 14, 2), C("KSEF_TYP", 3),   C("KSEF_REF", 40)};
}
inline std::vector<qv::OpisPola> polaOdpisow() {
  using namespace qv::testy;
  return {N("ROK", 4), N("MSC_AMO", 2), C("NR_INWEN", 20), N("WARTOSC", 14, 2)};
}

inline qv::Data Dn(int r, int m, int d) { return qv::Data::utworz(r, m, d); }

class FiksturaSrodkow : public qv::testy::FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
    HostST().zawieszona = [](int) { return false; };
    dokumenty({});
    odpisy({});
  }
  void TearDown() override {
    qv::UstawKomunikaty(nullptr);
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // The assets, the first of them current (and locked, as a caller that stores holds it).
  void srodki(const std::vector<Wiersz>& wiersze) {
    qv::ZAMKNIJWSZYSTKIE();
    TabelaZWierszy(rok() / "SRODKI.dbf", polaSrodkow(), zRokiem(wiersze));
    ASSERT_GT(qv::OTWORZZBIOR("SRODKI"), 0);
    ASSERT_TRUE(qv::RECLOCK());
  }
  void dokumenty(const std::vector<Wiersz>& wiersze) {
    TabelaZWierszy(rok() / "DOKUMENT.dbf", polaDokumentow(), zRokiem(wiersze));
  }
  void odpisy(const std::vector<Wiersz>& wiersze) { TabelaZWierszy(rok() / "AMORTYZ.dbf", polaOdpisow(), zRokiem(wiersze)); }
  // Rows of the booking year and of asset ST1 unless they say otherwise.
  static std::vector<Wiersz> zRokiem(std::vector<Wiersz> w) {
    for (Wiersz& r : w) {
      r.try_emplace("ROK", qv::Wartosc(2025));
      r.try_emplace("NR_INWEN", qv::Wartosc("ST1"));
    }
    return w;
  }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

}  // namespace vivevodo::testy

namespace qv {
inline void PrintTo(const Liczba& x, std::ostream* o) { *o << x.tekst(); }
}  // namespace qv
