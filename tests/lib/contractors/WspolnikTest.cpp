// The partners: the record and its social-insurance identity, the taxation form, the look-up
// by identifier, shares on a day, the December stock-taking setting and exemption periods.

#include <gtest/gtest.h>

#include "lib/basics/ZmienneHosta.h"
#include "lib/contractors/Wspolnik.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using namespace qv::literaly;
using qv::Data;
using qv::Liczba;
using qv::Wartosc;

// Checks partner records read from a WSPOLNIK table and the helpers that need no table. The table
// tests build WSPOLNIK.dbf, open it and move with DBSKIP, because the static getters answer for
// the current record, while a Wspolnik object keeps what wczytaj() read. The company flags and the
// booking year are shared host state, so they are set and reset around the tests. Share changes
// and exemption periods are tested on plain texts, without a table.
Data Dn(int r, int m, int d) { return Data::utworz(r, m, d); }

// The order of the columns matters: the rows in the tests give their values by position.
std::vector<qv::OpisPola> polaWspolnika() {
  return {C("NAZWISKO", 30), C("IMIE", 20),    D("DATAURODZE"), C("NIP", 13),      C("PESEL", 11),  C("KOD_T_UB", 6),
          C("Z_NAZWISKO", 30), C("Z_IMIE", 20), C("Z_PESEL", 11), N("Z_RDOK", 1),   C("Z_DOKUMENT", 12),
          C("D1FORMA", 8),   C("D2FORMA", 8),   N("PIT5L", 1),   L("INWENT12"),     L("ULGA_PEME"),  N("POD_OKRES", 1)};
}

class WspolnikTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    // A fresh company for every test, since the tests set flags such as pkpir, ryczalt and
    // IloscWspolnikow on it.
    Host().oFirma = FirmaHosta{};
  }
  void TearDown() override {
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // Writes the partners' table to the given folder, or to the current year's when none is given. A
  // row may stop early or hold {} for a cell: it is widened to the full column count and the gaps
  // get an empty value of the column's type, so {Wartosc("A")} becomes a name followed by empty
  // texts, zeros, an empty date and false flags.
  void wspolnicy(const std::vector<std::vector<Wartosc>>& w, const std::filesystem::path& folder = {}) {
    auto plik = (folder.empty() ? rok() : folder) / "WSPOLNIK.dbf";
    // One test builds the table twice in the same folder, so the earlier file goes first.
    std::filesystem::remove(plik);
    std::vector<std::vector<Wartosc>> pelne;
    for (auto r : w) {
      r.resize(polaWspolnika().size());
      for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].brak()) {
          auto t = polaWspolnika()[i].typ;
          r[i] = t == qv::TypPolaDBF::Tekst ? Wartosc("") : t == qv::TypPolaDBF::Liczba ? Wartosc(0)
                 : t == qv::TypPolaDBF::Data  ? Wartosc(Data())
                                               : Wartosc(false);
        }
      pelne.push_back(r);
    }
    ZbudujTabele(plik, polaWspolnika(), pelne);
  }
};

TEST_F(WspolnikTest, TozsamoscDlaZUSIFormaOpodatkowania) {
  //               NAZWISKO  IMIE  DATA  NIP  PESEL  KOD   Z_NAZW  Z_IMIE Z_PESEL  Z_RDOK  Z_DOK  D1   D2   PIT5L
  wspolnicy({{Wartosc("Kowalski"), Wartosc("Jan"), {}, Wartosc("526-000-12-46"), Wartosc("80010112345")},
             {Wartosc("Nowak"), Wartosc("Anna"), {}, {}, Wartosc("81010112345"), {}, Wartosc("Nowak"), Wartosc("Anna"), {},
              Wartosc(2), Wartosc("ABC123"), Wartosc("RYCZALT"), {}, Wartosc(2)},
             {Wartosc("Zet"), Wartosc("Ola"), {}, {}, {}, {}, Wartosc("Zet"), Wartosc("Ola"), {}, Wartosc(2), {}, {}, {}, Wartosc(2)},
             {Wartosc("Igrek"), Wartosc("Ewa"), {}, {}, {}, {}, Wartosc("Igrek"), Wartosc("Ewa"), {}, Wartosc(3), Wartosc("X1")}});
  ASSERT_GT(qv::OTWORZZBIOR("WSPOLNIK"), 0);
  // The first partner has no separate insurance data, so the type falls back to P, the document to
  // the PESEL and the surname to NAZWISKO.
  EXPECT_EQ("P", Wspolnik::Z_RDOK());
  EXPECT_EQ("80010112345", Wspolnik::Z_DOKUMENT());
  EXPECT_EQ("Kowalski", std::string(qv::Obetnij(Wspolnik::Z_NAZWISKO())));
  Wspolnik w;
  w.wczytaj();
  // The loaded object does not share that fallback: its identifier stays empty although
  // Z_DOKUMENT() gave the PESEL.
  EXPECT_TRUE(qv::Pusty(w._ZusIdentyfikator()));
  EXPECT_EQ("PIT5", Wspolnik::D1FORMA());
  Host().oFirma->pkpir = true;
  // With no form in the record, PIT5 is the answer both before and after pkpir is set.
  EXPECT_EQ("PIT5", Wspolnik::D1FORMA());
  qv::DBSKIP();
  EXPECT_EQ("2", Wspolnik::Z_RDOK());
  EXPECT_EQ("ABC123", std::string(qv::Obetnij(Wspolnik::Z_DOKUMENT())));
  // The object does not follow the record pointer, so it has to be read again after DBSKIP.
  w.wczytaj();
  EXPECT_EQ("2", w._ZusTypIdentyfikatora());
  // A form stored in the record comes back as it is, padded to the eight characters of the column.
  // D2FORMA is blank here, and with PIT5L equal to 2 the answer becomes PIT5L.
  EXPECT_EQ("RYCZALT ", Wspolnik::D1FORMA());
  EXPECT_EQ("PIT5L", Wspolnik::D2FORMA());
  qv::DBSKIP();
  // Type 2 without a document number is not accepted: the type returns to P, and as this partner
  // has no PESEL either, the document is empty.
  EXPECT_EQ("P", Wspolnik::Z_RDOK());
  EXPECT_EQ("", std::string(qv::Obetnij(Wspolnik::Z_DOKUMENT())));
  qv::DBSKIP();
  // Type 3 gives P even though a document number, X1, is present.
  EXPECT_EQ("P", Wspolnik::Z_RDOK());
  Host().oFirma->ryczalt = true;
  // The company's flags decide the form only where the record names none. The flags add up during
  // this test, so the last check also shows that kartaPodatkowa goes before ryczalt and pkpir.
  EXPECT_EQ("RYCZALT", Wspolnik::D1FORMA());
  Host().oFirma->kartaPodatkowa = true;
  EXPECT_EQ("KARTA", Wspolnik::D1FORMA());
}

TEST_F(WspolnikTest, WyszukanieWedlugIdentyfikatora) {
  wspolnicy({{Wartosc("Łukasz"), Wartosc("Żaneta"), {}, Wartosc("526 000 12 46"), Wartosc("")},
             {Wartosc("Nowak"), Wartosc("Anna"), {}, Wartosc("1234567890"), Wartosc("81010112345")}});
  ASSERT_GT(qv::OTWORZZBIOR("WSPOLNIK"), 0);
  IdentyfikatorWspolnika id = Wspolnik::IdentyfikatorWspolnikaRekordu();
  // The identifier is normalised: "526 000 12 46" loses its spaces, the blank PESEL becomes an
  // empty text, and surname and first name are joined in capitals without Polish letters.
  EXPECT_EQ((IdentyfikatorWspolnika{"5260001246", "", "LUKASZ ZANETA"}), id);
  qv::ZAMKNIJWSZYSTKIE();
  int obszar = qv::OTWORZZBIOR("WSPOLNIK");
  // A PESEL part that is not 11 characters matches an empty PESEL.
  EXPECT_EQ(std::nullopt,
            Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", std::nullopt, {"5260001246", "", "lukasz zaneta"}));
  // "1234567890" has ten characters, so it counts as no PESEL and partner 1, whose PESEL is blank,
  // is found. Partners are numbered from 1 in the order of the table.
  EXPECT_EQ(std::optional<int>(1),
            Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", std::nullopt, {"5260001246", "1234567890", "LUKASZ ZANETA"}));
  EXPECT_EQ(std::optional<int>(2),
            Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", 2025, {"1234567890", "81010112345", "NOWAK ANNA"}));
  // The last argument accepts a sole partner without a match. There are two partners here, so
  // nothing is taken.
  EXPECT_EQ(std::nullopt, Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", 2025, {"1", "2", "X"}, true));
  // The look-ups must leave the caller's work area selected, whatever tables they opened
  // meanwhile.
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
  // Another year's table under the company folder; one partner taken when asked.
  std::filesystem::create_directory(katalog_ / "2024");
  wspolnicy({{Wartosc("Jeden"), Wartosc("Tylko")}}, katalog_ / "2024");
  // The 2024 table has one partner, who is taken although none of the three parts agrees; without
  // the flag the same question finds nobody.
  EXPECT_EQ(std::optional<int>(1), Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", 2024, {"1", "2", "X"}, true));
  EXPECT_EQ(std::nullopt, Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", 2024, {"1", "2", "X"}));
  // There is no 2023 folder: the look-up answers with nothing instead of failing.
  EXPECT_EQ(std::nullopt, Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze("", 2023, {"1", "2", "X"}, true));
}

TEST(WspolnikUdzialy, UdzialNaDzienIZmiany) {
  // The changes carry only a day of the month, and their year comes from the booking year, so it
  // has to be fixed before the cases run.
  qv::DaneHosta().rokKsiegowy = 2025;
  struct Przypadek {
    Data dzien;
    const char* zmiany;
    int poczatek;
    Liczba udzial;
  };
  // A text such as "5=30;20=70" means 30 from the 5th and 70 from the 20th, the day itself
  // included; before the first change the starting share holds. The 12th therefore gives 30 and
  // the 25th gives 70. Changes belong to the booking year 2025: 31 May 2024 still has the starting
  // 50, while 1 May 2026 has 40 although its day is below 15. Spaces are ignored, and a piece
  // without a day and share, such as "x", does not stop the others.
  for (const Przypadek& p : {Przypadek{Dn(2025, 5, 10), "15=40", 50, Liczba(50)}, Przypadek{Dn(2025, 5, 15), "15=40", 50, Liczba(40)},
                             Przypadek{Dn(2025, 5, 31), "15=40", 50, Liczba(40)},
                             Przypadek{Dn(2025, 5, 12), "5=30;20=70", 50, Liczba(30)},
                             Przypadek{Dn(2025, 5, 25), "5=30;20=70", 50, Liczba(70)},
                             // Written out of order, the changes still apply by their days.
                             Przypadek{Dn(2025, 5, 12), "20=70;5=30", 50, Liczba(30)},
                             Przypadek{Dn(2025, 5, 25), "20=70;5=30", 50, Liczba(70)},
                             Przypadek{Dn(2025, 5, 3), "20=70;5=30", 50, Liczba(50)},
                             Przypadek{Dn(2025, 5, 12), "", 50, Liczba(50)}, Przypadek{Dn(2025, 5, 12), ";", 50, Liczba(50)},
                             Przypadek{Dn(2025, 5, 12), "10=20=30;11=25;x", 50, Liczba(25)},
                             Przypadek{Dn(2025, 5, 15), " 15 = 40 ", 50, Liczba(40)},
                             Przypadek{Dn(2025, 5, 15), "15=33.5", 50, 33.5_d},
                             Przypadek{Dn(2024, 5, 31), "15=40", 50, Liczba(50)},
                             Przypadek{Dn(2026, 5, 1), "15=40", 50, Liczba(40)}})
    EXPECT_EQ(p.udzial, Wspolnik::udzialNaDzien(p.dzien, p.zmiany, Liczba(p.poczatek)))
        << p.dzien.tekst() << " " << p.zmiany;
  // The starting share takes part in the maximum: 40 wins over 35, but 60 wins over both changes.
  EXPECT_EQ(Liczba(40), Wspolnik::maksymalnyUdzial("15=40;20=30", Liczba(35)));
  EXPECT_EQ(Liczba(60), Wspolnik::maksymalnyUdzial("15=40;20=30", Liczba(60)));
  EXPECT_EQ(Liczba(60), Wspolnik::maksymalnyUdzial("", Liczba(60)));
  // An unknown kind letter yields no changes rather than an error.
  EXPECT_TRUE(Wspolnik::ParsujZmiany("15=40", 'X').empty());
  auto d = Wspolnik::ParsujZmiany("15=40;31=10", 'D', 4);
  ASSERT_EQ(2u, d.size());
  EXPECT_EQ(Dn(2025, 4, 15), d[0].data);
  // April has 30 days, so day 31 is moved back to the last day of the month.
  EXPECT_EQ(Dn(2025, 4, 30), d[1].data);
  // This test has no fixture to clean up, so it puts the shared host data back itself.
  qv::DaneHosta() = qv::KontekstDanych{};
}

TEST_F(WspolnikTest, InwentaryzacjaGrudniaIZmianyZTabeli) {
  wspolnicy({{Wartosc("A"), Wartosc("B")}});
  Host().oFirma->IloscWspolnikow = 1;
  EXPECT_TRUE(Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne());
  EXPECT_FALSE(Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia());
  // With an argument the function stores the setting as well as returning it; the next call,
  // without one, reads the stored value.
  EXPECT_TRUE(Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia(true));
  EXPECT_TRUE(Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia());
  EXPECT_EQ(1, Wspolnik::liczbaWspolnikow());
  wspolnicy({{Wartosc("A")}, {Wartosc("C"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Wartosc(true)}});
  Host().oFirma->IloscWspolnikow = 2;
  EXPECT_FALSE(Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne());
  // With two partners the setting is not available, and the false passed in does not switch it
  // off.
  EXPECT_TRUE(Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia(false));
  EXPECT_EQ(2, Wspolnik::liczbaWspolnikow());
  ASSERT_GT(qv::OTWORZZBIOR("WSPOLNIK"), 0);
  // No changes were entered in the rows, yet the result still has twelve entries, empty ones, so
  // callers can index it without checking its size.
  EXPECT_EQ(std::vector<std::string>(12), Wspolnik::przeczytajZmianyZDBDoTablicy());
}

TEST(WspolnikOkresy, OkresyZwolnieniaWXml) {
  std::vector<OkresZwolnienia> o = {{"L4", Dn(2025, 2, 3), Dn(2025, 2, 14), 0}, {"Inny", Dn(2025, 6, 1), Dn(2025, 6, 30), 7}};
  std::string xml = Wspolnik::okresyZwolnieniaDoXML(o);
  EXPECT_NE(std::string::npos, xml.find("od=\"2025-02-03\""));
  // A code of 0 is left out of the XML, and reading a missing code gives 0 again, which the round
  // trip below relies on.
  EXPECT_EQ(std::string::npos, xml.find("kod=\"0\""));
  EXPECT_EQ(o, Wspolnik::okresyZwolnieniaZXML(xml));
  EXPECT_EQ("", Wspolnik::okresyZwolnieniaDoXML({}));
  EXPECT_TRUE(Wspolnik::okresyZwolnieniaZXML("").empty());
  // Texts written day first, with any of the three separators, and other elements passed over.
  auto z = Wspolnik::okresyZwolnieniaZXML(
      "<r><inny/><okresZwolnienia powod=\"L4\" od=\"03-02-2025\" do=\"14.02.2025\"/>"
      "<okresZwolnienia powod=\"Inny\" od=\"01/06/2025\" do=\"30/06/2025\" kod=\"7\"/></r>");
  EXPECT_EQ(o, z);
  EXPECT_EQ("L4", Wspolnik::powodOkresuZwolnieniaPelen("L4"));
  // Only the exact "L4" is kept; an empty text and the lower-case form fall under the general
  // reason.
  for (const char* p : {"Inny", "", "l4"}) EXPECT_EQ("Inny powód", Wspolnik::powodOkresuZwolnieniaPelen(p));
}

}  // namespace
}  // namespace vivevodo
