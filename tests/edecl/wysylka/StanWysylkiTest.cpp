#include <gtest/gtest.h>

#include <map>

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
    EXPECT_EQ(w.Wyslana(), p.wyslana) << p.stan;
    EXPECT_EQ(CzyWyslanaIPotwierdzona(w), p.potwierdzona) << p.stan;
    EXPECT_EQ(w.PobierzStatusDoListy(), p.lista) << p.stan;
  }
}

// Every code from -1 to 1000 read by the receipt request's table: the statuses the gateway
// lists, and the rest of each group as the group says. 101 is not on the request's list: like
// the rest of 100-199 it is a request that failed, and no answer to it takes a sending back.
TEST(StanWysylki, KazdyStatusZadaniaUpoWedlugTabeli) {
  using O = OdczytUPO;
  std::map<int, O> lista = {{100, O::BladZadania}, {101, O::BladZadania}, {102, O::PonowZadanie},
                            {200, O::Potwierdzona}, {300, O::BrakDokumentu}};
  for (int s : {301, 302, 303, 306}) lista[s] = O::WTrakcie;
  for (int s = 400; s <= 425; ++s) lista[s] = O::Odrzucona;
  for (int s = 460; s <= 467; ++s) lista[s] = O::Odrzucona;
  const auto grupa = [](int s) {
    if (s >= 100 && s <= 199) return O::BladZadania;
    if (s >= 200 && s <= 299) return O::Potwierdzona;
    if (s >= 301 && s <= 399) return O::WTrakcie;
    if (s >= 400 && s <= 499) return O::Odrzucona;
    return O::Nieznany;
  };
  const std::map<O, int> stan = {{O::Potwierdzona, 4}, {O::WTrakcie, 2}, {O::BrakDokumentu, 2}, {O::PonowZadanie, 2},
                                 {O::Odrzucona, 3}};
  for (int s = -1; s <= 1000; ++s) {
    const O odczyt = lista.contains(s) ? lista[s] : grupa(s);
    EXPECT_EQ(OdczytajStatusUPO(s), odczyt) << s;
    // A faulty request or an unknown status leaves the state as it was, whatever it was.
    for (int dotad : {2, 3, 5}) {
      EXPECT_NE(StanZeStatusuBramki(s, dotad), 1) << s;
      EXPECT_EQ(StanZeStatusuBramki(s, dotad), stan.contains(odczyt) ? stan.at(odczyt) : dotad) << s << " " << dotad;
    }
  }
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

// The gateway's answers kept in the record's description: the one before the last as one line,
// however many came, and every sentence with its full stop.
TEST(StanWysylki, PoprzedniaOdpowiedzJednymWierszem) {
  std::string opis = "Dokument jest przetwarzany";
  int status = 301;
  for (const auto& [s, t] : {std::pair{101, "Prześlij dokument ponownie"}, {100, "Niepoprawny komunikat SOAP"},
                             {302, "Wstępnie przetworzony."}}) {
    opis = ZPoprzedniaOdpowiedzia(t, status, opis);
    status = s;
  }
  EXPECT_EQ(opis, "Wstępnie przetworzony. Poprzednia odpowiedź bramki (status 100): Niepoprawny komunikat SOAP.");
  EXPECT_EQ(WlasnyOpis(opis), "Wstępnie przetworzony.");
  EXPECT_EQ(ZPoprzedniaOdpowiedzia("Nowy", 301, ""), "Nowy");
  // A failed request after a verdict: said once, the latest replacing the one before.
  std::string werdykt = "Dokument może złożyć wyłącznie podmiot będący osobą fizyczną, niebędący pełnomocnikiem";
  for (int s : {100, 101}) werdykt = ZNieudanymZadaniem(werdykt, s, "Błąd");
  EXPECT_EQ(werdykt, "Dokument może złożyć wyłącznie podmiot będący osobą fizyczną, niebędący pełnomocnikiem. Ostatnie "
                     "żądanie potwierdzenia nie zostało przetworzone (status 101: Błąd).");
  EXPECT_EQ(Zdania("Pytanie?", "Tak"), "Pytanie? Tak");
  EXPECT_EQ(Zdania("", "Tak"), "Tak");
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
