// Corrective documents: the pair fields of an uncorrected invoice kept in step, the owner of
// a correcting line's position, the state of every line after all corrections written into a
// new correction, and the chain of a document across years.

#include "platform/core/BladWykonania.h"
#include "platform/tables/XQL.h"
#include "tests/lib/warehouse/FiksturaMagazynu.h"

namespace vivevodo::testy {
namespace {

using Id = IdentyfikatorDokumentu;

Id id(const char* symbol, int numer, int rok = 2025) { return {Wartosc(rok), Wartosc(symbol), Wartosc(3), Wartosc(numer)}; }

class MagazynKorekty : public FiksturaMagazynu {
 protected:
  static Wiersz korekta(int numer, int rok = 2025, int numerKorygowanego = 1) {
    return dok("KFA", numer, {{"KROK", Wartosc(2025)}, {"KSYMBOL", Wartosc("FA ")}, {"KMIESIAC", Wartosc(3)},
                              {"KNUMER", Wartosc(numerKorygowanego)}}, rok);
  }
  static Wiersz linia(const char* symbol, int numer, Wiersz w, int rok = 2025) {
    Wiersz l = dok(symbol, numer, {{"MAGAZYN", Wartosc("1")}, {"INDEX", Wartosc("A")}, {"NAZWA", Wartosc("Towar")},
                                   {"JM", Wartosc("szt")}, {"STAWKAVAT", Wartosc(22)}, {"STAWKA_RZ", Wartosc(22)}},
                   rok);
    for (auto& [k, v] : w) l[k] = v;
    return l;
  }
  Liczba poleLinii(const Id& d, int pozycja, const char* nazwa) {
    Liczba w;
    if (qv::XQL(kPozycjeTest, d.rok, d.symbol, d.miesiac, d.numer)) {
      for (int i = 0; i < pozycja && qv::XQLNEXT(); ++i) w = qv::POLE(nazwa).value_or(Wartosc()).jakoLiczba();
      qv::XQLCLOSE();
    }
    return w;
  }
  static constexpr std::string_view kPozycjeTest =
      "FROM OBROTYT WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";
};

TEST_F(MagazynKorekty, ParyFakturyNieskorygowanej) {
  naglowki({dok("FA ", 1), dok("WZ ", 1)});
  linie({linia("FA ", 1, {{"CENA", Wartosc(12)}, {"CENA_RZ", Wartosc(10)}, {"ILOSC", Wartosc(2)}, {"ILOSC_RZ", Wartosc(2)}}),
         linia("WZ ", 1, {{"CENA", Wartosc(12)}, {"CENA_RZ", Wartosc(10)}})});
  M::sprawdzDokumentKorygujacy(Wartosc(2025), Wartosc("WZ "), Wartosc(3), Wartosc(1));
  EXPECT_EQ(Liczba(10), poleLinii(id("WZ ", 1), 1, "CENA_RZ"));
  // Without arguments: the document of the current record, whose area stays selected.
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  int obszar = qv::WYBRANYOBSZAR();
  M::sprawdzDokumentKorygujacy();
  EXPECT_EQ(obszar, qv::WYBRANYOBSZAR());
  qv::ZAMKNIJZBIOR();
  EXPECT_EQ(Liczba(12), poleLinii(id("FA ", 1), 1, "CENA_RZ"));

  // Once corrected, the invoice's values before correction stay as they were.
  naglowki({dok("FA ", 1), korekta(1)});
  linie({linia("FA ", 1, {{"CENA", Wartosc(15)}, {"CENA_RZ", Wartosc(12)}})});
  EXPECT_TRUE(M::czyDokumentBylKorygowany(id("FA ", 1)));
  M::sprawdzDokumentKorygujacy(Wartosc(2025), Wartosc("FA "), Wartosc(3), Wartosc(1));
  EXPECT_EQ(Liczba(12), poleLinii(id("FA ", 1), 1, "CENA_RZ"));
}

TEST_F(MagazynKorekty, WlascicielPozycji) {
  // The invoice has lines 1-2; correction 1 changes line 2 and adds line 3; correction 2
  // corrects line 3.
  naglowki({dok("FA ", 1), korekta(1), korekta(2)});
  linie({linia("FA ", 1, {}), linia("FA ", 1, {}), linia("KFA", 1, {}), linia("KFA", 1, {}), linia("KFA", 1, {}),
         linia("KFA", 2, {}), linia("KFA", 2, {}), linia("KFA", 2, {})});
  const Id b = id("KFA", 2);
  EXPECT_EQ(id("FA ", 1), M::ustalDokumentDlaKorygowanejPozycjiWOryginalnymDokumencie(2, b));
  EXPECT_EQ(std::nullopt, M::ustalDokumentDlaKorygowanejPozycjiWOryginalnymDokumencie(3, b));
  EXPECT_TRUE(M::czyPozycjaBylaKorygowanaWWczesniejszychDokumentach(3, b));
  EXPECT_FALSE(M::czyPozycjaBylaKorygowanaWWczesniejszychDokumentach(4, b));
  // Correction 1 itself: position 3 is its own addition, no earlier document has it.
  EXPECT_FALSE(M::czyPozycjaBylaKorygowanaWWczesniejszychDokumentach(3, id("KFA", 1)));
  EXPECT_FALSE(M::czyPozycjaBylaKorygowanaWWczesniejszychDokumentach(1, id("KFA", 9)));
}

TEST_F(MagazynKorekty, NowaKorektaZeStanuPoWszystkichKorektach) {
  // Quantity 10 at 5 with 10 % discount; correction 1: -2 at 6; correction 2: +1 at 7 with the
  // discount at 5 and a line of its own; correction 3 of the next year: price 8.
  naglowki({dok("FA ", 1), korekta(1), korekta(2), korekta(4)});
  linie({linia("FA ", 1, {{"ILOSC", Wartosc(10)}, {"CENA", Wartosc(5)}, {"RABAT", Wartosc(10)}, {"RABAT_RZ", Wartosc(10)},
                          {"CENA_WAZ", Wartosc(L_("4.5"))}, {"OPIS", Wartosc("pierwszy")}}),
         linia("KFA", 1, {{"ILOSC", Wartosc(-2)}, {"CENA", Wartosc(6)}, {"RABAT_RZ", Wartosc(10)}, {"NAZWA", Wartosc("Towar 2")}}),
         linia("KFA", 2, {{"ILOSC", Wartosc(1)}, {"CENA", Wartosc(7)}, {"RABAT_RZ", Wartosc(5)}}),
         linia("KFA", 2, {{"INDEX", Wartosc("B")}, {"ILOSC", Wartosc(3)}, {"CENA", Wartosc(2)}, {"STAWKA_RZ", Wartosc(0)}})});
  katalogRoku(2026);
  naglowki({korekta(1, 2026)}, 2026);
  linie({linia("KFA", 1, {{"CENA", Wartosc(8)}, {"RABAT_RZ", Wartosc(5)}, {"NAZWA", Wartosc("Towar 3")}, {"OPIS", Wartosc("ostatni")}},
               2026)},
        2026);

  EXPECT_TRUE(M::czyDokumentBylKorygowany(id("FA ", 1)));
  EXPECT_FALSE(M::czyDokumentBylKorygowany(id("FA ", 2)));
  EXPECT_FALSE(M::czyDokumentBylKorygowany({Wartosc(2025), Wartosc("FA ' OR '1'='1"), Wartosc(3), Wartosc(1)}));
  // Every correction is listed, in issue order, year by year.
  EXPECT_EQ((std::vector<Id>{id("FA ", 1), id("KFA", 1), id("KFA", 2), id("KFA", 4), id("KFA", 1, 2026)}),
            M::ustalDokumentyDlaKorekty(id("FA ", 1)));

  auto stan = M::dodajPozycjeKorygowane(id("KFA", 5), id("FA ", 1), Dn(2025, 5, 1));
  ASSERT_EQ(2u, stan.size());
  EXPECT_EQ(Liczba(9), stan[0].ilosc.jakoLiczba());
  const Id nowa = id("KFA", 5);
  EXPECT_EQ(Liczba(0), poleLinii(nowa, 1, "ILOSC"));
  EXPECT_EQ(Liczba(9), poleLinii(nowa, 1, "ILOSC_RZ"));
  EXPECT_EQ(Liczba(8), poleLinii(nowa, 1, "CENA"));
  EXPECT_EQ(Liczba(8), poleLinii(nowa, 1, "CENA_RZ"));
  EXPECT_EQ(Liczba(0), poleLinii(nowa, 1, "RABAT"));
  EXPECT_EQ(Liczba(5), poleLinii(nowa, 1, "RABAT_RZ"));
  EXPECT_EQ(L_("4.5"), poleLinii(nowa, 1, "CENA_WAZ"));
  EXPECT_EQ(Liczba(3), poleLinii(nowa, 2, "ILOSC_RZ"));
  EXPECT_EQ(Liczba(2), poleLinii(nowa, 2, "CENA"));
  ASSERT_TRUE(qv::XQL(kPozycjeTest, nowa.rok, nowa.symbol, nowa.miesiac, nowa.numer));
  EXPECT_EQ("Towar 3", qv::Obetnij(qv::POLE("NAZWA")->tekst()));
  EXPECT_EQ("Towar 3", qv::Obetnij(qv::POLE("NAZWA_RZ")->tekst()));
  EXPECT_EQ("ostatni", qv::Obetnij(qv::POLE("OPIS_RZ")->tekst()));
  EXPECT_EQ(Dn(2025, 5, 1), qv::POLE("DATA_DOK")->data());
  qv::XQLCLOSE();

  // A correction of a year without a lines table is not filled, and nothing is written.
  EXPECT_THROW(M::dodajPozycjeKorygowane(id("KFA", 1, 2027), id("FA ", 1), Dn(2027, 1, 1)), qv::BladWykonania);
}

TEST_F(MagazynKorekty, DanePozycji) {
  biezacy(polaLinii(), linia("KFA", 1, {{"NAZWA", Wartosc("Po")}, {"NAZWA_RZ", Wartosc("Przed")}, {"CENA", Wartosc(6)},
                                        {"CENA_RZ", Wartosc(5)}, {"ILOSC", Wartosc(-2)}, {"ILOSC_RZ", Wartosc(10)},
                                        {"RABAT", Wartosc(3)}, {"RABAT_RZ", Wartosc(7)}}));
  DanePozycji przed = M::danePozycjiDoKorekty();
  EXPECT_EQ(Liczba(5), przed.cena.jakoLiczba());
  EXPECT_EQ(Liczba(10), przed.ilosc.jakoLiczba());
  EXPECT_EQ(Liczba(7), przed.rabat.jakoLiczba());
  EXPECT_EQ("Przed", qv::Obetnij(przed.nazwa.jakoTekst()));
  DanePozycji po = M::danePozycjiDoKorekty(false);
  EXPECT_EQ(Liczba(6), po.cena.jakoLiczba());
  EXPECT_EQ(Liczba(-2), po.ilosc.jakoLiczba());
  EXPECT_EQ(Liczba(7), po.rabat.jakoLiczba());  // the discount always from the pair field
  qv::ZAMKNIJZBIOR();
  // A line without the name before correction gives its name.
  std::vector<qv::OpisPola> bez;
  for (auto& p : polaLinii())
    if (p.nazwa != "NAZWA_RZ") bez.push_back(p);
  biezacy(bez, linia("KFA", 1, {{"NAZWA", Wartosc("Po")}}), "BEZNAZWY");
  EXPECT_EQ("Po", qv::Obetnij(M::danePozycjiDoKorekty().nazwa.jakoTekst()));
}

}  // namespace
}  // namespace vivevodo::testy
