// The children of the set and the split of the child relief.
#include <functional>

#include "tests/forms/set/ModulyTestowe.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {
namespace {

using namespace qv::literaly;

Liczba E(const Wartosc& wiersz, int i, int k) {
  return wiersz.elementy()[static_cast<std::size_t>(i - 1)].elementy()[static_cast<std::size_t>(k - 1)].jakoLiczba();
}
Liczba UZ(const FormularzZestawienie& z, int wiersz, int p) { return E(z.aDzieciUZ, wiersz, p); }
// Shares are carried unrounded, so amounts derived from them are compared in grosze.
Liczba R(const Liczba& x) { return ZAOKRAGLIJ(x, 2); }
void Miesiace(WierszDziecka& wiersz, int osoba, int ile) {
  for (std::size_t m = 0; m < 12; ++m) wiersz.miesiace[osoba][m] = static_cast<int>(m) < ile;
}

class ZestawDzieci : public ZestawienieTest {
 protected:
  // A set whose PIT-37 of the taxpayer (and of the spouse when separate) leaves `podatek` of
  // tax, with copy 1 of PIT/O for each.
  void Zestaw(FormularzZestawienie& z, int sklada, const Liczba& podatek1, const Liczba& podatek2 = Liczba()) {
    z.UstawSklada(sklada);
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 1;
    if (sklada == 3) {
      z.lPit37[2] = true;
      z.nPit37PitO[2] = 1;
    }
    z.StworzFormularze();
    z.ZnajdzFormularz(1, std::string("PIT37"))->P(134, podatek1);
    if (sklada == 3) z.ZnajdzFormularz(2, std::string("PIT37"))->P(134, podatek2);
  }
};

TEST_F(ZestawDzieci, PustyWierszIRozmiarListy) {
  const WierszDziecka w = FormularzZestawienie::PustyWierszDzieci();
  const Wartosc zapis = w.Zapisz();
  ASSERT_EQ(zapis.elementy().size(), 14u);
  EXPECT_EQ(zapis.elementy()[4].elementy(), Tablica(12, Wartosc(true)));
  EXPECT_EQ(zapis.elementy()[6], Wartosc::tablica({Wartosc(0), Wartosc()}));
  EXPECT_EQ(zapis.elementy()[9], Wartosc(0));
  EXPECT_EQ(zapis.elementy()[13], Wartosc(false));

  FormularzZestawienie z;
  z.UstalLiczbeDzieci(3);
  z.aDzieci[0].imie = "Ala";
  z.UstalLiczbeDzieci(1);
  ASSERT_EQ(z.aDzieci.size(), 1u);
  EXPECT_EQ(z.aDzieci[0].imie, "Ala");
  z.UstalLiczbeDzieci(0);
  EXPECT_TRUE(z.aDzieci.empty());
}

TEST_F(ZestawDzieci, JednaOsobaJednoDzieckoCalyRok) {
  FormularzZestawienie z;
  Zestaw(z, 1, 5000_d);
  z.UstalLiczbeDzieci(1);
  z.ObliczOdliczeniaDzieci();
  const WierszDziecka& w = z.aDzieci[0];
  EXPECT_EQ(w.limit.proponowany, 1112.04_d);
  EXPECT_EQ(w.limitOsoby[1].proponowany, 1112.04_d);
  EXPECT_EQ(w.przydzielone[1], 1112.04_d);
  EXPECT_EQ(w.odliczone[1], 1112.04_d);
  EXPECT_EQ(UZ(z, 6, 1), 1112.04_d);
  EXPECT_EQ(UZ(z, 3, 1), 1112.04_d);

  Miesiace(z.aDzieci[0], 1, 6);
  z.ObliczOdliczeniaDzieci();
  EXPECT_EQ(z.aDzieci[0].przydzielone[1], 556.02_d);
}

TEST_F(ZestawDzieci, StawkiWedlugKolejnosci) {
  FormularzZestawienie z;
  Zestaw(z, 1, 100000_d);
  z.UstalLiczbeDzieci(5);
  z.ObliczOdliczeniaDzieci();
  const std::vector<Liczba> oczekiwane{1112.04_d, 1112.04_d, 2000.04_d, 2700_d, 2700_d};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(z.aDzieci[i].limitOsoby[1].proponowany, oczekiwane[i]) << i;
  EXPECT_EQ(UZ(z, 6, 1), 9624.12_d);

  // A child with no months takes no rank: the children after it move up; an entered limit
  // replaces the proposed one.
  Miesiace(z.aDzieci[0], 1, 0);
  z.aDzieci[1].limitOsoby[1].faktyczny = 500_d;
  z.ObliczOdliczeniaDzieci();
  EXPECT_EQ(z.aDzieci[0].przydzielone[1], 0_d);
  EXPECT_EQ(z.aDzieci[1].limitOsoby[1].proponowany, 1112.04_d);
  EXPECT_EQ(z.aDzieci[1].przydzielone[1], 500_d);
  EXPECT_EQ(z.aDzieci[2].limitOsoby[1].proponowany, 1112.04_d);
  EXPECT_EQ(z.aDzieci[3].limitOsoby[1].proponowany, 2000.04_d);
  EXPECT_EQ(z.aDzieci[4].limitOsoby[1].proponowany, 2700_d);
}

TEST_F(ZestawDzieci, PodatekNiewystarczajacy) {
  FormularzZestawienie z;
  Zestaw(z, 1, 700_d);
  z.UstalLiczbeDzieci(2);
  z.ObliczOdliczeniaDzieci();
  // The relief assigned stays whole; the part the tax takes is what is left of it.
  EXPECT_EQ(z.aDzieci[0].przydzielone[1], 1112.04_d);
  EXPECT_EQ(z.aDzieci[0].odliczone[1], 700_d);
  EXPECT_EQ(z.aDzieci[1].odliczone[1], 0_d);
  EXPECT_EQ(UZ(z, 6, 1), 2224.08_d);
  // The child relief entered in PIT/O comes off row 3.
  z.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"))->T(50, "224.08");
  z.ObliczOdliczeniaDzieci();
  EXPECT_EQ(UZ(z, 3, 1), 2000_d);
  EXPECT_EQ(UZ(z, 1, 1), 0_d);
  EXPECT_EQ(UZ(z, 4, 2), 0_d);
}

TEST_F(ZestawDzieci, MalzonkowieWspolnie) {
  FormularzZestawienie z;
  Zestaw(z, 2, 10000_d);
  z.UstalLiczbeDzieci(1);
  WierszDziecka& w = z.aDzieci[0];
  Miesiace(w, 1, 6);   // January to June
  Miesiace(w, 2, 12);  // the whole year
  z.ObliczOdliczeniaDzieci();
  // A month counts once for the child, whichever parent ticked it.
  EXPECT_EQ(w.limit.proponowany, 1112.04_d);
  EXPECT_EQ(w.limitOsoby[1].proponowany, 556.02_d);
  EXPECT_EQ(w.limitOsoby[2].proponowany, 1112.04_d);
  // Limits 556.02 + 1112.04 exceed the child's 1112.04 by 556.02; each candidate is cut by
  // that excess times the other parent's share (1/3 and 2/3).
  EXPECT_EQ(R(w.odliczone[1]), 185.34_d);
  EXPECT_EQ(R(w.odliczone[2]), 926.70_d);
  EXPECT_EQ(R(w.przydzielone[1] + w.przydzielone[2]), 1112.04_d);
  EXPECT_EQ(R(UZ(z, 6, 1) + UZ(z, 6, 2)), 1112.04_d);
}

TEST_F(ZestawDzieci, ResztaNiepokrytaDzielonaPoPolowie) {
  FormularzZestawienie z;
  Zestaw(z, 2, 0_d);
  z.UstalLiczbeDzieci(1);
  z.aDzieci[0].limit.faktyczny = 1000.01_d;
  z.ObliczOdliczeniaDzieci();
  const WierszDziecka& w = z.aDzieci[0];
  EXPECT_EQ(w.odliczone[1], 0_d);
  EXPECT_EQ(w.odliczone[2], 0_d);
  EXPECT_EQ(w.przydzielone[1], 500.01_d);
  EXPECT_EQ(w.przydzielone[2], 500_d);
  EXPECT_EQ(UZ(z, 3, 1), 500.01_d);
  EXPECT_EQ(UZ(z, 6, 2), 500_d);
}

TEST_F(ZestawDzieci, MalzonkowieOsobno) {
  // Shares follow each spouse's tax; each deducts no more than own tax.
  FormularzZestawienie z;
  Zestaw(z, 3, 300_d, 5000_d);
  z.UstalLiczbeDzieci(1);
  z.ObliczOdliczeniaDzieci();
  const WierszDziecka& w = z.aDzieci[0];
  EXPECT_EQ(R(w.odliczone[1] + w.odliczone[2]), 1112.04_d);
  EXPECT_LE(w.odliczone[1], 300_d);
  EXPECT_EQ(R(w.odliczone[1]), 62.95_d);
  EXPECT_EQ(R(w.przydzielone[1] + w.przydzielone[2]), 1112.04_d);

  // Both taxes too small: each deducts its tax, the rest is split half and half.
  FormularzZestawienie male;
  Zestaw(male, 3, 300_d, 300_d);
  male.UstalLiczbeDzieci(1);
  male.ObliczOdliczeniaDzieci();
  EXPECT_EQ(male.aDzieci[0].odliczone[1], 300_d);
  EXPECT_EQ(male.aDzieci[0].odliczone[2], 300_d);
  EXPECT_EQ(male.aDzieci[0].przydzielone[1], 556.02_d);
  EXPECT_EQ(male.aDzieci[0].przydzielone[2], 556.02_d);

  // No tax at all: nothing deducted, and no second pass.
  FormularzZestawienie bez;
  Zestaw(bez, 3, 0_d, 0_d);
  bez.UstalLiczbeDzieci(1);
  bez.ObliczOdliczeniaDzieci();
  EXPECT_EQ(bez.aDzieci[0].odliczone[1], 0_d);
  EXPECT_EQ(bez.aDzieci[0].odliczone[2], 0_d);
}

TEST_F(ZestawDzieci, PustaListaIKopiaListy) {
  FormularzZestawienie z;
  Zestaw(z, 1, 5000_d);
  FormularzDane* pitO = z.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
  z.aDzieciUZ.elementy()[2].elementy()[0] = Wartosc(7);
  z.ObliczOdliczeniaDzieci();
  EXPECT_EQ(z.aDzieciUZ, FormularzZestawienie::PustePodsumowanieDzieci());
  EXPECT_EQ(pitO->Wpis(44)->cOgraniczenie, "");

  // A copy of the list computed without a summary leaves the set's summary alone.
  WierszeDzieci kopia{FormularzZestawienie::PustyWierszDzieci()};
  z.ObliczOdliczeniaDzieci(kopia);
  EXPECT_EQ(kopia[0].przydzielone[1], 1112.04_d);
  EXPECT_EQ(z.aDzieciUZ, FormularzZestawienie::PustePodsumowanieDzieci());
  EXPECT_TRUE(z.aDzieci.empty());
  // The PIT/O's child-relief positions got their limits from the tax.
  EXPECT_EQ(pitO->Wpis(44)->cOgraniczenie, "5000.00");
}

// What a computation of the set's children leaves: each row's proposed limits and amounts, and
// the summary.
Wartosc Wynik(const FormularzZestawienie& z) {
  std::vector<Wartosc> w;
  for (const WierszDziecka& d : z.aDzieci)
    w.push_back(Wartosc::tablica({Wartosc(d.limit.proponowany), Wartosc(d.limitOsoby[1].proponowany),
                                  Wartosc(d.limitOsoby[2].proponowany), Wartosc(d.przydzielone[1]),
                                  Wartosc(d.przydzielone[2]), Wartosc(d.odliczone[1]), Wartosc(d.odliczone[2])}));
  w.push_back(z.aDzieciUZ);
  return Wartosc::tablica(std::move(w));
}

// A set computed, changed and computed again gives what the changed set gives computed at once:
// the split is not kept from the last computation when anything it reads has changed since,
// nor when another hand wrote over what it wrote.
TEST_F(ZestawDzieci, ZmianaPoObliczeniuJakObliczonaOdRazu) {
  bool ponadLimitem = false;
  ZASTEPCZE().jednoDzieckoPonadLimit = [&](FormularzZestawienie&) { return ponadLimitem; };
  // Spouses filing jointly, three children in turn (no month of two, so the income limit
  // concerns them), the youngest turning 25 in June, the tax short of the relief.
  const auto zestaw = [&](FormularzZestawienie& z) {
    Zestaw(z, 2, 800_d);
    z.UstalLiczbeDzieci(3);
    for (std::size_t d = 0; d < 3; ++d)
      for (int p = 1; p <= 2; ++p)
        for (std::size_t m = 0; m < 12; ++m) z.aDzieci[d].miesiace[p][m] = m / 4 == d;
    z.aDzieci[1].dataUrodzenia = "01012010";
    z.aDzieci[2].dataUrodzenia = "10092000";
  };
  using Zmiana = std::function<void(FormularzZestawienie&)>;
  // What changes, and whether it is something the split reads (else it is something the split
  // writes, written over by another hand, which the split puts back).
  struct Przypadek {
    const char* co;
    Zmiana zmien;
    bool czytana = true;
  };
  const std::vector<Przypadek> zmiany{
      {"birth date", [](FormularzZestawienie& z) { z.aDzieci[1].dataUrodzenia = "15062025"; }},
      {"PESEL of a child with no date", [](FormularzZestawienie& z) { z.aDzieci[0].pesel = "25270112345"; }},
      {"month", [](FormularzZestawienie& z) { z.aDzieci[0].miesiace[1][0] = z.aDzieci[0].miesiace[2][0] = false; }},
      {"child's entered limit", [](FormularzZestawienie& z) { z.aDzieci[0].limit.faktyczny = 100_d; }},
      {"parent's entered limit", [](FormularzZestawienie& z) { z.aDzieci[1].limitOsoby[2].faktyczny = 50_d; }},
      {"certificate", [](FormularzZestawienie& z) { z.aDzieci[2].orzeczenie = true; }},
      {"tax", [](FormularzZestawienie& z) { z.ZnajdzFormularz(1, std::string("PIT37"))->P(134, 300_d); }},
      {"relief entered in PIT/O",
       [](FormularzZestawienie& z) { z.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"))->T(50, "100"); }},
      {"income above the limit", [&](FormularzZestawienie&) { ponadLimitem = true; }},
      {"a child more", [](FormularzZestawienie& z) { z.UstalLiczbeDzieci(4); }},
      {"a row's amount written over", [](FormularzZestawienie& z) { z.aDzieci[0].przydzielone[1] = 1_d; }, false},
      {"a proposed limit written over", [](FormularzZestawienie& z) { z.aDzieci[2].limit.proponowany = 1_d; }, false},
      {"the summary written over",
       [](FormularzZestawienie& z) { z.aDzieciUZ.elementy()[2].elementy()[0] = Wartosc(7); }, false},
  };
  FormularzZestawienie pierwszy;
  zestaw(pierwszy);
  pierwszy.ObliczOdliczeniaDzieci();
  const Wartosc przedZmiana = Wynik(pierwszy);
  for (const auto& [co, zmien, czytana] : zmiany) {
    ponadLimitem = false;
    FormularzZestawienie z;
    zestaw(z);
    z.ObliczOdliczeniaDzieci();
    z.ObliczOdliczeniaDzieci();
    zmien(z);
    z.ObliczOdliczeniaDzieci();
    FormularzZestawienie odRazu;
    zestaw(odRazu);
    zmien(odRazu);
    odRazu.ObliczOdliczeniaDzieci();
    EXPECT_EQ(Wynik(z), Wynik(odRazu)) << co;
    // A change of what the split reads moves it; one written over is put back.
    if (czytana) EXPECT_NE(Wynik(odRazu), przedZmiana) << co;
    else EXPECT_EQ(Wynik(odRazu), przedZmiana) << co;
  }
  ZASTEPCZE().jednoDzieckoPonadLimit = nullptr;
}

}  // namespace
}  // namespace qv::test
