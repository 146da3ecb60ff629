#include <gtest/gtest.h>

#include "edecl/wysylka/StanWysylki.h"
#include "tests/edecl/wysylka/Pomocnicze.h"

namespace qv {
namespace {

TEST(StanWysylki, PytaniaIOpisyStanow) {
  struct Przypadek {
    int stan;
    bool wyslana, potwierdzona;
    const char* lista;
  };
  const Przypadek przypadki[] = {
      {0, false, false, ""},
      {1, false, false, "podpisana"},
      {2, true, false, "wysłana, jeszcze nie zatwierdzona"},
      {3, false, false, "błąd w przetwarzaniu"},
      {4, true, true, "zatwierdzona"},
      {5, true, true, "wysłana zewnętrznie"},
      {6, false, false, ""},
      {-1, false, false, ""},
  };
  for (const auto& p : przypadki) {
    EDeklaracjaWysylka w;
    w.nStatus = p.stan;
    EXPECT_EQ(CzyWyslana(w), p.wyslana) << p.stan;
    EXPECT_EQ(CzyWyslanaIPotwierdzona(w), p.potwierdzona) << p.stan;
    EXPECT_EQ(w.PobierzStatusDoListy(), p.lista) << p.stan;
  }
}

TEST(StanWysylki, StatusBramkiWyznaczaStan) {
  const std::pair<int, int> przypadki[] = {{200, 4}, {299, 4}, {300, 2}, {399, 2}, {102, 2}, {101, 1},
                                           {400, 3}, {403, 3}, {0, 3},   {199, 3}, {100, 3}};
  for (auto [status, stan] : przypadki) EXPECT_EQ(StanZeStatusuBramki(status), stan) << status;
}

TEST(StanWysylki, TekstyStanuIPodpisu) {
  EXPECT_EQ(StatusNaTekst(1, 0), "Podpisana");
  EXPECT_EQ(StatusNaTekst(1, 2), "Podpisana (dane)");
  EXPECT_EQ(StatusNaTekst(1, 4), "Podpisana (import, dane)");
  EXPECT_EQ(StatusNaTekst(0, 0), "");
  EXPECT_EQ(StatusNaTekst(5, 1), "Potwierdzona (wysłana zew.)");
  EXPECT_EQ(StatusPodpisuNaTekst(5, 0), "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu.");
  EXPECT_EQ(StatusPodpisuNaTekst(0, 0), "E-deklaracja nie została jeszcze podpisana.");
  EXPECT_EQ(StatusPodpisuNaTekst(2, 3), "Podpisana (e-podpisem) e-deklaracja została zaimportowana i jest gotowa do wysyłki.");
}

TEST(StanWysylki, PonownaBudowaCzysciPotwierdzonyRekord) {
  auto e = test::ZestawienieTestowe::NowyPit38();
  auto& w = *e->oWysylka;
  w.nStatus = 4;
  w.nRodzajPodpisu = 2;
  w.cDokumentPodpisany = "PD94";
  w.cPV_RefID = "abc";
  w.nPV_Status = 200;
  w.cPV_Opis = "ok";
  w.cUPO = "<Potwierdzenie/>";
  w.dDataPodpisu = Data::utworz(2020, 1, 1);
  e->StworzWszystko("Pit-38", "PIT38 1");
  EXPECT_EQ(w.nStatus, 0);
  EXPECT_EQ(w.nRodzajPodpisu, 0);
  EXPECT_TRUE(w.cDokumentPodpisany.empty() && w.cPV_RefID.empty() && w.cPV_Opis.empty() && w.cUPO.empty());
  EXPECT_EQ(w.nPV_Status, 0);
  EXPECT_EQ(w.dDataPodpisu, Data::dzisiaj());
}


}  // namespace
}  // namespace qv
