// The persons and children of another saved set: the options offered for the file's persons
// and the open set, the lines shown, the copy by each mapping, and files that are no set.
#include <gtest/gtest.h>

#include <fstream>

#include "SrodowiskoPit28.h"
#include "import/DaneOsoboweZZestawu.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::import {
namespace {

namespace fs = std::filesystem;

// Saves sets built by the fixture as files in a temporary folder, reads them back with
// CzytajDaneZZestawu and compares what is offered, shown and copied. The texts below are both what
// SposobyImportu lists and what PrzeniesDaneOsobowe takes as the choice, so they must match the
// import's wording letter for letter. Plik builds its source in the fixture's own set z, so a test
// that copies reads the file first and calls Zestaw afterwards to get its target.
const char* kObaJakoOba = "Zaimportuj podatnika jako podatnika, a małżonka jako małżonka";
const char* kZamiana = "Zaimportuj podatnika jako małżonka, a małżonka jako podatnika";
const char* kPodatnikPodatnik = "Zaimportuj podatnika jako podatnika";
const char* kPodatnikMalzonek = "Zaimportuj podatnika jako małżonka";
const char* kMalzonekPodatnik = "Zaimportuj małżonka jako podatnika";
const char* kMalzonekMalzonek = "Zaimportuj małżonka jako małżonka";

class DaneOsoboweZZestawuTest : public test::Pit28Test {
 protected:
  // A saved set filed by `sklada` whose persons are the fixture's, with `dzieci` children.
  fs::path Plik(int sklada, int dzieci) {
    Zestaw(sklada);
    Utworz();
    for (int i = 0; i < dzieci; ++i) {
      WierszDziecka w;
      w.imie = "Ola";
      w.nazwisko = "Kowalska";
      // The index is the eleventh digit: children 0 and 1 get 15210112340 and 15210112341. More
      // than ten children would make the number too long.
      w.pesel = "1521011234" + std::to_string(i);
      z->aDzieci.push_back(w);
    }
    // Both arguments go into the name, so Plik(1, 0) and Plik(2, 1) in one test give z10.pit and
    // z21.pit and neither overwrites the other.
    const fs::path plik = tmp.sciezka() / ("z" + std::to_string(sklada) + std::to_string(dzieci) + ".pit");
    EXPECT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
    NoweZestawienie();
    return plik;
  }
  testy::KatalogTymczasowy tmp;
};

TEST_F(DaneOsoboweZZestawuTest, SposobyDlaOsobPlikuIZestawu) {
  auto jedna = CzytajDaneZZestawu(Plik(1, 0));
  auto dwie = CzytajDaneZZestawu(Plik(2, 1));
  ASSERT_TRUE(jedna && dwie);
  ASSERT_EQ(1u, jedna->osoby.size());
  ASSERT_EQ(2u, dwie->osoby.size());
  using V = std::vector<std::string>;
  EXPECT_EQ(V{kPodatnikPodatnik}, SposobyImportu(*jedna, 1));
  // The same one-person file offers more ways here than with 1 above: the choice depends on the
  // open set as well as on the file.
  EXPECT_EQ((V{kPodatnikPodatnik, kPodatnikMalzonek}), SposobyImportu(*jedna, 3));
  EXPECT_EQ((V{kPodatnikPodatnik, kMalzonekPodatnik}), SposobyImportu(*dwie, 1));
  EXPECT_EQ((V{kObaJakoOba, kZamiana, kPodatnikPodatnik, kPodatnikMalzonek, kMalzonekPodatnik, kMalzonekMalzonek}),
            SposobyImportu(*dwie, 2));
  EXPECT_EQ((V{"Podatnik: Jan Kowalski", "Marszałkowska 10 Warszawa", "Małżonek: Anna Kowalska",
               "Marszałkowska 10 Warszawa"}),
            OpisOsob(*dwie));
  EXPECT_EQ((V{"Znaleziono informacje dotyczące dziecka.", "Ola Kowalska 15210112340"}), OpisDzieci(*dwie));
  EXPECT_TRUE(OpisDzieci(*jedna).empty());
}

TEST_F(DaneOsoboweZZestawuTest, KopiaWedlugSposobu) {
  auto dane = CzytajDaneZZestawu(Plik(2, 2));
  ASSERT_TRUE(dane);
  ASSERT_EQ(2u, dane->dzieci.size());
  Zestaw(2);
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Inny";
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Inna";
  // The file's person has this item empty, so the check after the swap shows that empty values
  // overwrite too.
  z->DaneOsobowe(1, DanaOsoby::DoAdresu) = "typed";
  WierszDziecka wlasne;
  wlasne.imie = "Jaś";
  z->aDzieci = {wlasne};

  EXPECT_FALSE(PrzeniesDaneOsobowe(*z, *dane, "Zaimportuj wszystko", false));
  EXPECT_EQ("Inny", z->DaneOsobowe(1, DanaOsoby::Nazwisko)) << "an unknown way copies no person";

  EXPECT_TRUE(PrzeniesDaneOsobowe(*z, *dane, kZamiana, false));
  // osoby counts from 0 and aDaneOsobowe from 1, so the swap puts osoby[1], the file's spouse, in
  // slot 1.
  EXPECT_EQ(dane->osoby[1], z->aDaneOsobowe[1]);
  EXPECT_EQ(dane->osoby[0], z->aDaneOsobowe[2]);
  EXPECT_EQ("", z->DaneOsobowe(1, DanaOsoby::DoAdresu)) << "items 1 to 30 all copied";
  ASSERT_EQ(1u, z->aDzieci.size()) << "children not asked for stay";

  EXPECT_TRUE(PrzeniesDaneOsobowe(*z, *dane, kPodatnikMalzonek, true));
  EXPECT_EQ(dane->osoby[0], z->aDaneOsobowe[2]);
  // Slot 1 still holds osoby[1] from the swap above; this check relies on the order of the two
  // copies.
  EXPECT_EQ(dane->osoby[1], z->aDaneOsobowe[1]) << "the taxpayer kept";
  ASSERT_EQ(2u, z->aDzieci.size()) << "replaced, not merged";
  EXPECT_EQ("Ola", z->aDzieci[0].imie);

  // A way that names a person the file has not copies nothing.
  auto jedna = CzytajDaneZZestawu(Plik(1, 0));
  ASSERT_TRUE(jedna);
  Zestaw(2);
  const auto przed = z->aDaneOsobowe;
  EXPECT_FALSE(PrzeniesDaneOsobowe(*z, *jedna, kMalzonekMalzonek, false));
  EXPECT_EQ(przed[1], z->aDaneOsobowe[1]);
  EXPECT_EQ(przed[2], z->aDaneOsobowe[2]);
}

TEST_F(DaneOsoboweZZestawuTest, PlikNieBedacyZestawem) {
  // Three different failures must end in the same message: bytes that are no set file, a properly
  // encoded file whose value is a number, and a path where nothing exists.
  const fs::path tekst = tmp.sciezka() / "notatka.txt", wartosc = tmp.sciezka() / "liczba.pit";
  std::ofstream(tekst) << "to nie jest zestaw";
  std::ofstream(wartosc, std::ios::binary) << vivevodo::PlikZestawu::koduj(Wartosc(7));
  for (const fs::path& p : {tekst, wartosc, tmp.sciezka() / "brak.pit"}) {
    std::string blad;
    EXPECT_FALSE(CzytajDaneZZestawu(p, &blad)) << p;
    EXPECT_EQ(kBladCzytaniaZestawu, blad) << p;
  }
}

}  // namespace
}  // namespace qv::import
