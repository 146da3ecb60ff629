#pragma once
// The accounting documents' tests: a company folder for 2025 with tables built from rows given
// by field name, the host's company objects fresh for each test, and one current record.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/basics/ZmienneHosta.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "platform/tables/XQL.h"
#include "platform/ui/Komunikaty.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo::testy {

using namespace qv::testy;
using Wiersz = std::map<std::string, qv::Wartosc>;

// Every field a document record of these tests may carry; a field left out of a row is its
// type's empty value.
inline std::vector<qv::OpisPola> polaDokumentu() {
  std::vector<qv::OpisPola> p = {
      N("ID", 6),         N("ROK", 4),        N("ROK_KS", 4),    N("MIES_KS", 2),   N("DZIEN", 2),
      C("NAZWA_SKR", 15), C("NUMER_DOK", 20), C("UID", 36),      D("DATA"),         D("DATA_ZDAR"),
      D("DATA_SPRZ"),     D("DATA_DOST"),     D("DATA_OTRZ"),    N("REJESTR", 2),   N("TYP_FAKT", 2),
      N("KSIEGA", 2),     N("ROZL_TYP", 1),   N("BRUTTO", 14, 2), C("WALUTA", 3),   N("KURS", 12, 4),
      N("KURSV", 12, 4),  N("BEZKUP_P", 6, 2), N("NAJEM_TYP", 1), N("KONTO", 4),    L("ZLY_DLUG"),
      L("TP"),            C("NIP", 13),       L("FAKTURA_MP"),   N("MIESIAC", 2),   N("NUMER", 5),
      C("KSEF_REF", 40),  C("KSEF_TYP", 6),   L("ZALACZNIK"),    C("NUMER_REJ", 10), N("MIES_VAT_D", 2),
      N("ROK_VAT_D", 4)};
  for (int k = 7; k <= 16; ++k) p.push_back(N("K_" + std::to_string(k), 14, 2));
  for (const char* n : {"NETTO22", "NETTO12", "NETTO07", "NETTO03", "NETTO0", "NETTO81", "NETTO82", "NETTO83", "NETTO84",
                        "NETTOZWOL", "NETTO_NP", "BEZODL", "VAT22", "VAT12", "VAT07", "VAT03", "VAT81", "VAT82", "VAT83",
                        "VAT84"})
    p.push_back(N(n, 14, 2));
  return p;
}

class FirmaKsiegowa : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
    Host() = ZmienneHosta{};
    Host().oFirma = FirmaHosta{};
    Host().oUstawieniaFirmy = UstawieniaFirmy{};
  }
  void TearDown() override {
    qv::ZAMKNIJWSZYSTKIE();
    qv::UstawKomunikaty(nullptr);
    Host() = ZmienneHosta{};
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  FirmaHosta& firma() { return *Host().oFirma; }
  // One document as the current record of DZIENNIK (with the default fields, or those given).
  void dokument(const Wiersz& w, const std::vector<qv::OpisPola>& pola = polaDokumentu()) {
    qv::ZAMKNIJWSZYSTKIE();
    Tabela(rok() / "DZIENNIK.dbf", pola, {w});
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  }
  std::vector<std::string> niepowodzenia() const {
    std::vector<std::string> t;
    for (const auto& w : komunikaty_->wpisy())
      if (w.rodzaj == qv::KomunikatyNagrywane::Rodzaj::Niepowodzenie) t.push_back(w.tekst);
    return t;
  }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

inline qv::Data Dn(int r, int m, int d) { return qv::Data::utworz(r, m, d); }

}  // namespace vivevodo::testy

namespace qv {
inline void PrintTo(const Liczba& x, std::ostream* o) { *o << x.tekst(); }
inline void PrintTo(const Data& x, std::ostream* o) { *o << x.tekst(); }
}  // namespace qv
