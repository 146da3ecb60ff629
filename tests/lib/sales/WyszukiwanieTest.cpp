// Warehouse documents and goods reached from another record: the attachments' identifier of a
// warehouse document, the finder of the warehouse document an accounting document was booked
// from, the goods finder, and the prices passed to the internet-shop list.

#include <gtest/gtest.h>

#include "lib/basics/ZmienneHosta.h"
#include "lib/sales/HostSprzedazy.h"
#include "lib/sales/Towar.h"
#include "lib/sales/WyszukajDokumentMagazynowy.h"
#include "lib/sales/WyszukajTowar.h"
#include "lib/sales/ZalacznikiDokumentowMagazynowych.h"
#include "lib/warehouse/ZmienneMagazynu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/lib/sales/WierszeTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Liczba;
using qv::Wartosc;
using testy::TabelaZWierszy;
using O = DurazodMagazynu::Odwolanie;

class WyszukiwanieTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
    Host().Przegladarki["PlanFaktur"] = [this](int r) { pokazane_.push_back(r); };
  }
  void TearDown() override {
    qv::UstawKomunikaty(nullptr);
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  void dokumenty() {
    TabelaZWierszy(rok() / "OBROTYD.dbf",
                   {N("ROK", 4), C("SYMBOL", 3), N("MIESIAC", 2), N("NUMER", 6), C("FAKTURA", 20), C("UID", 8),
                    C("NAZWA_SKR", 15), D("DATA_FAKT"), N("WARTOSC_F", 14, 2)},
                   {{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("PZ ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(17)},
                     {"UID", Wartosc("A1B2C3D4")}},
                    {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(5)},
                     {"FAKTURA", Wartosc("FV\\5/2025")}, {"UID", Wartosc("E5F6A7B8")}},
                    {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ ")}, {"MIESIAC", Wartosc(0)}, {"NUMER", Wartosc(8)},
                     {"UID", Wartosc("C9D0E1F2")}},
                    {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ ")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(9)},
                     {"FAKTURA", Wartosc("FV\\5/2025")}, {"NAZWA_SKR", Wartosc("BETA")}}});
  }
  // The accounting document whose number is looked up, current in its own table.
  void dokumentKsiegowy(const char* numer) {
    qv::ZAMKNIJWSZYSTKIE();
    TabelaZWierszy(rok() / "DZIENNIK.dbf", {N("ROK", 4), C("NUMER_DOK", 20)},
                   {{{"ROK", Wartosc(2025)}, {"NUMER_DOK", Wartosc(numer)}}});
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  }
  std::vector<std::string> teksty() const {
    std::vector<std::string> t;
    for (const auto& w : komunikaty_->wpisy()) t.push_back(w.tekst);
    return t;
  }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
  std::vector<int> pokazane_;
};

TEST_F(WyszukiwanieTest, AnAttachmentsIdentifierIsTheDocumentsNumberWithDashesAndItsUid) {
  dokumenty();
  using Z = DurazodZalacznikowDokumentowMagazynowych;
  EXPECT_EQ(Z::obiekt(), "Dokument magazynowy");
  // Without an invoice number the full warehouse number (no month when it is 0), with one the
  // document number; every slash and backslash becomes a dash.
  const std::string oczekiwane[] = {"PZ 17-03-2025-A1B2C3D4", "FA FV-5-2025-E5F6A7B8", "WZ 8-2025-C9D0E1F2"};
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  for (const std::string& o : oczekiwane) {
    EXPECT_EQ(Z::identyfikator(), o);
    auto p = [](const char* n) { return *qv::POLE(n); };
    const std::string jawnie = Z::identyfikator(p("ROK"), p("SYMBOL"), p("MIESIAC"), p("NUMER"), p("FAKTURA"), p("UID"));
    qv::DBSKIP();
    EXPECT_EQ(jawnie, o);
  }
  // An argument given wins over the record.
  qv::DBGOTOP();
  EXPECT_EQ(Z::identyfikator(Wartosc(2024), {}, Wartosc(12), {}, {}, Wartosc("X")), "PZ 17-12-2024-X");
}

TEST_F(WyszukiwanieTest, TheWarehouseDocumentFinderShowsOneOffersSeveralAndSaysWhenThereIsNone) {
  dokumenty();
  std::vector<std::vector<O>> wybory;
  WyszukajDokumentMagazynowy::oknoWyboru() = [&](std::vector<O> o) { wybory.push_back(std::move(o)); };

  dokumentKsiegowy("FA 99/2025");
  WyszukajDokumentMagazynowy brak;
  EXPECT_FALSE(brak.wyszukaj());
  EXPECT_EQ(teksty(), std::vector<std::string>{WyszukajDokumentMagazynowy::kBrak});
  // A document without a number denotes none, not every warehouse document without an invoice number.
  dokumentKsiegowy("");
  EXPECT_FALSE(WyszukajDokumentMagazynowy().wyszukaj());
  EXPECT_EQ(komunikaty_->wpisy().size(), 2u);
  EXPECT_TRUE(wybory.empty());
  komunikaty_->wyczysc();

  // A warehouse number: the one document opens the invoice list at once, with no choice.
  dokumentKsiegowy("PZ 17/03/2025 ");
  WyszukajDokumentMagazynowy jeden;
  EXPECT_TRUE(jeden.wyszukaj());
  EXPECT_EQ(pokazane_, std::vector<int>{1});
  EXPECT_TRUE(wybory.empty());

  // An invoice number two documents carry: the choice is offered with both, in table order.
  dokumentKsiegowy("FV\\5/2025");
  WyszukajDokumentMagazynowy dwa;
  EXPECT_TRUE(dwa.wyszukaj());
  ASSERT_EQ(wybory.size(), 1u);
  EXPECT_EQ(wybory[0], (std::vector<O>{{"OBROTYD", 2}, {"OBROTYD", 4}}));
  EXPECT_EQ(pokazane_, std::vector<int>{1});
  EXPECT_TRUE(komunikaty_->wpisy().empty());
  WyszukajDokumentMagazynowy::oknoWyboru() = {};

  auto w = WyszukajDokumentMagazynowy::wiersze(wybory[0]);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].numer, "FA FV\\5/2025");
  EXPECT_EQ(w[1].numer, "WZ 9/03/2025");
  EXPECT_EQ(qv::ObetnijPrawo(w[1].kontrahent), "BETA");
}

TEST_F(WyszukiwanieTest, TheGoodsFinderShowsOneInItsWarehouseOffersSeveralAndSaysWhenThereIsNone) {
  TabelaZWierszy(rok() / "TOWAR.dbf", {C("MAGAZYN", 3), C("INDEX", 25), C("NAZWA", 40)},
                 {{{"MAGAZYN", Wartosc("M1 ")}, {"INDEX", Wartosc("A")}, {"NAZWA", Wartosc("Towar A")}},
                  {{"MAGAZYN", Wartosc("M2 ")}, {"INDEX", Wartosc("B")}, {"NAZWA", Wartosc("Usługa B")}},
                  {{"MAGAZYN", Wartosc("M2 ")}, {"INDEX", Wartosc("B")}, {"NAZWA", Wartosc("Usługa B bis")}}});
  TabelaZWierszy(rok() / "MAGAZYN.dbf", {C("MAGAZYN", 3), C("OPIS", 30), N("TYP", 1)},
                 {{{"MAGAZYN", Wartosc("M1 ")}, {"OPIS", Wartosc(" Główny ")}, {"TYP", Wartosc(1)}}});
  HostSprzedazy& h = HostSprzed();
  h.cDomyslnyMagazyn = "M2 ";
  std::vector<int> listy;
  int odswiezen = 0;
  h.pokazKartotekeTowarow = [&](int r) { listy.push_back(r); };
  h.aktualizujOkno = [&] { ++odswiezen; };
  std::vector<std::vector<O>> wybory;
  WyszukajTowar::oknoWyboru() = [&](std::vector<O> o) { wybory.push_back(std::move(o)); };

  EXPECT_FALSE(WyszukajTowar::wyszukaj("M1 ", "B"));
  EXPECT_EQ(teksty(), std::vector<std::string>{WyszukajTowar::kBrak});

  // Left out, the warehouse and index come from the current record (here a line naming them).
  TabelaZWierszy(rok() / "LINIA.dbf", {C("MAGAZYN", 3), C("INDEX", 30)},
                 {{{"MAGAZYN", Wartosc("M1 ")}, {"INDEX", Wartosc("A")}}});
  ASSERT_GT(qv::OTWORZZBIOR((rok() / "LINIA").string()), 0);
  EXPECT_TRUE(WyszukajTowar::wyszukaj());
  EXPECT_EQ(listy, std::vector<int>{1});
  EXPECT_EQ(h.cDomyslnyMagazyn, "M1 ");
  EXPECT_EQ(h.cDomyslnyMagazynNazwa, "Główny");
  EXPECT_EQ(odswiezen, 1);
  EXPECT_TRUE(wybory.empty());

  EXPECT_TRUE(WyszukajTowar::wyszukaj("M2 ", "B"));
  ASSERT_EQ(wybory.size(), 1u);
  EXPECT_EQ(wybory[0], (std::vector<O>{{"TOWAR", 2}, {"TOWAR", 3}}));
  EXPECT_EQ(listy, std::vector<int>{1});
  WyszukajTowar::oknoWyboru() = {};
}

TEST_F(WyszukiwanieTest, PricesReachTheShopGrossWhenTheFirmAndTheRecordSaySo) {
  TabelaZWierszy(rok() / "TOWAR.dbf",
                 {C("MAGAZYN", 3), C("INDEX", 25), C("EAN13", 13), N("CENA", 12, 2), N("CENA2", 12, 2),
                  N("STAWKAVAT", 3), L("SYNC_CENA"), L("SYNC_CENA2")},
                 {{{"MAGAZYN", Wartosc("M1 ")}, {"INDEX", Wartosc("KAWA")}, {"CENA", Wartosc(100)}, {"CENA2", Wartosc(50)},
                   {"STAWKAVAT", Wartosc(22)}, {"SYNC_CENA", Wartosc(true)}, {"SYNC_CENA2", Wartosc(false)}},
                  {{"MAGAZYN", Wartosc("M1 ")}, {"INDEX", Wartosc("HERB")}, {"CENA", Wartosc(10)}, {"CENA2", Wartosc(20)},
                   {"STAWKAVAT", Wartosc(7)}, {"SYNC_CENA", Wartosc(false)}, {"SYNC_CENA2", Wartosc(true)}}});
  struct Przekazana {
    int ktora;
    std::string index;
    Liczba cena;
    int stawka;
  };
  std::vector<Przekazana> p;
  auto zapisz = [&](int ktora) {
    return [&p, ktora](const std::string&, const std::string& i, const std::string&, bool, const Liczba& c, int s) {
      p.push_back({ktora, std::string(qv::ObetnijPrawo(i)), c, s});
    };
  };
  ASSERT_GT(qv::OTWORZZBIOR("TOWAR"), 0);
  // The firm exchanges no prices with the shop: nothing goes (no hook is even installed).
  Towar::synchronizujCene();
  Towar::synchronizujCene2();
  HostSprzed().zmienCeneAutomatycznie = zapisz(1);
  HostSprzed().zmienCene2Automatycznie = zapisz(2);
  HostSprzed().KTISCN = "T";
  for (bool cenyBrutto : {false, true}) {
    HostMagazynu().CenyBrutto = cenyBrutto;
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) {
      Towar::synchronizujCene();
      Towar::synchronizujCene2();
    }
  }
  // Each record passes only the price it is switched on for; a net price is made gross.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].ktora, 1);
  EXPECT_EQ(p[0].index, "KAWA");
  EXPECT_EQ(p[0].cena, Liczba(123));
  EXPECT_EQ(p[0].stawka, 22);
  EXPECT_EQ(p[1].ktora, 2);
  EXPECT_EQ(p[1].cena, Liczba(Liczba::z("21.60")));
  EXPECT_EQ(p[2].cena, Liczba(100));
  EXPECT_EQ(p[3].cena, Liczba(20));
  EXPECT_EQ(p[3].stawka, 7);
}

}  // namespace
}  // namespace vivevodo
