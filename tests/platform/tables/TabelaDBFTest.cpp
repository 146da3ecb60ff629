// The DBF file itself: values of every field type there and back, code page 852 on the disk,
// refusals that leave the file as it was, damaged files.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "platform/core/Tekst.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::testy {
namespace {

using namespace qv::literaly;
using TabelaDBFTest = FirmaTestowa;

std::string zawartosc(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST_F(TabelaDBFTest, WartosciKazdegoTypuWracajaJakZapisane) {
  auto plik = rok() / "KLIENT.dbf";
  ZbudujTabele(plik, {C("NAZWA", 20), N("KWOTA", 12, 2), N("ILE", 5), D("DATA"), L("AKTYWNY")},
               {{Wartosc("Źrebię Łódź"), Wartosc(1234567.89_d), Wartosc(-7), Wartosc(Data::utworz(2025, 1, 31)), Wartosc(true)},
                {Wartosc(), Wartosc(), Wartosc(), Wartosc(), Wartosc(false)}});
  auto t = TabelaDBF::otworz(plik);
  ASSERT_TRUE(t);
  EXPECT_EQ(2, t->liczbaRekordow());
  EXPECT_EQ(Wartosc("Źrebię Łódź         "), t->czytaj(1, 0));  // trailing blanks kept
  EXPECT_EQ(Wartosc(1234567.89_d), t->czytaj(1, 1));
  EXPECT_EQ(Wartosc(-7), t->czytaj(1, 2));
  EXPECT_EQ(Wartosc(Data::utworz(2025, 1, 31)), t->czytaj(1, 3));
  EXPECT_EQ(Wartosc(true), t->czytaj(1, 4));
  // Blank fields are the empty value of their type.
  EXPECT_EQ(Wartosc(std::string(20, ' ')), t->czytaj(2, 0));
  EXPECT_EQ(Wartosc(Liczba()), t->czytaj(2, 1));
  EXPECT_EQ(Wartosc(Data()), t->czytaj(2, 3));
  EXPECT_EQ(Wartosc(false), t->czytaj(2, 4));
  // Past the end: the blank record.
  EXPECT_EQ(Wartosc(Liczba()), t->czytaj(3, 1));
  // Code page 852 on the disk: "Łódź" is 9D A2 64 AB there.
  std::string bajty = zawartosc(plik);
  EXPECT_NE(std::string::npos, bajty.find("\x9D\xA2" "d\xAB"));
  EXPECT_EQ(std::string::npos, bajty.find("Łódź"));
}

TEST_F(TabelaDBFTest, OdmowaZapisuZostawiaPlikBezZmian) {
  auto plik = rok() / "KLIENT.dbf";
  ZbudujTabele(plik, {C("NAZWA", 5), N("KWOTA", 6, 2)}, {{Wartosc("ABC"), Wartosc(12.5_d)}});
  std::string przed = zawartosc(plik);
  auto t = TabelaDBF::otworz(plik);
  ASSERT_TRUE(t);
  // Opened for reading: nothing is written.
  EXPECT_FALSE(t->zapisz(1, 1, Wartosc(1)));
  ASSERT_TRUE(t->otworzDoZapisu());
  EXPECT_FALSE(t->zapisz(1, 1, Wartosc(12345.67_d)));  // 8 characters for a field of 6
  EXPECT_FALSE(t->zapisz(1, 1, Wartosc("12")));        // text for a number
  EXPECT_FALSE(t->zapisz(1, 0, Wartosc(5)));           // number for a text
  EXPECT_FALSE(t->zapisz(2, 0, Wartosc("X")));         // no such record
  // A text the code page lacks is not written as "?" and reported saved.
  std::string blad;
  EXPECT_FALSE(t->zapisz(1, 0, Wartosc("5 €"), &blad));
  EXPECT_NE(blad.find("nie ma w stronie kodowej 852: €"), std::string::npos) << blad;
  EXPECT_FALSE(t->zapisz(1, 0, Wartosc("A\xC5"), &blad));
  t.reset();
  EXPECT_EQ(przed, zawartosc(plik));
}

// The typographic quotes and dashes a word processor puts into a name are written as the plain
// characters of the code page, so such a name can still be stored.
TEST_F(TabelaDBFTest, TypograficzneZnakiJakoZwykle) {
  auto plik = rok() / "KLIENT.dbf";
  ZbudujTabele(plik, {C("NAZWA", 30)}, {{Wartosc("")}});
  auto t = TabelaDBF::otworz(plik);
  ASSERT_TRUE(t && t->otworzDoZapisu());
  ASSERT_TRUE(t->zapisz(1, 0, Wartosc("O’Neil „Łąka” – sp… ")));
  EXPECT_EQ(t->czytaj(1, 0), Wartosc(FILL("O'Neil \"Łąka\" - sp...", 30)));
}

TEST_F(TabelaDBFTest, LiczbaZaokraglanaDoMiejscPola) {
  auto plik = rok() / "KLIENT.dbf";
  ZbudujTabele(plik, {N("KWOTA", 10, 2)}, {{Wartosc(2.675_d)}, {Wartosc(-2.675_d)}});
  auto t = TabelaDBF::otworz(plik);
  EXPECT_EQ(Wartosc(2.68_d), t->czytaj(1, 0));
  EXPECT_EQ(Wartosc(-2.68_d), t->czytaj(2, 0));
}

TEST_F(TabelaDBFTest, UszkodzonyPlikNieJestOtwierany) {
  auto plik = rok() / "KLIENT.dbf";
  for (std::string tresc : {std::string(), std::string("to nie jest tabela"), std::string(31, '\x03'),
                            std::string("\x03\x7d\x01\x01\x05\x00\x00\x00\xff\xff\x10\x00", 12) + std::string(20, '\0')}) {
    std::ofstream(plik, std::ios::binary | std::ios::trunc) << tresc;
    EXPECT_FALSE(TabelaDBF::otworz(plik)) << tresc.size();
  }
  EXPECT_FALSE(TabelaDBF::otworz(rok() / "BRAK.dbf"));
  // A field name that is no xBase name ("A\";DROP" in the descriptor).
  auto wzor = rok() / "WZOR.dbf";
  ZbudujTabele(wzor, {C("NAZWA", 4)}, {{Wartosc("A")}});
  std::string bajty = zawartosc(wzor);
  bajty.replace(32, 7, std::string("A\";DROP", 7));
  std::ofstream(plik, std::ios::binary | std::ios::trunc) << bajty;
  EXPECT_FALSE(TabelaDBF::otworz(plik));
}

// Any damage to the header or the field descriptors: the table opens as a sound one or not at
// all, and reading every field of every record stays inside the file.
TEST_F(TabelaDBFTest, UszkodzonyNaglowekNigdyNiePsujeOdczytu) {
  auto wzor = rok() / "WZOR.dbf";
  ZbudujTabele(wzor, {C("NAZWA", 6), N("KWOTA", 8, 2), D("DATA"), L("JEST")},
               {{Wartosc("A"), Wartosc(1), Wartosc(Data::utworz(2025, 1, 1)), Wartosc(true)}, {Wartosc("B"), Wartosc(2), Wartosc(), Wartosc(false)}});
  const std::string dobry = zawartosc(wzor);
  std::mt19937 los(2025);
  auto plik = rok() / "KLIENT.dbf";
  for (int proba = 0; proba < 500; ++proba) {
    std::string zly = dobry;
    int zmian = 1 + static_cast<int>(los() % 4);
    for (int k = 0; k < zmian; ++k) zly[los() % std::min<std::size_t>(zly.size(), 32 * 6)] = static_cast<char>(los());
    if (los() % 5 == 0) zly.resize(los() % zly.size());
    std::ofstream(plik, std::ios::binary | std::ios::trunc) << zly;
    auto t = TabelaDBF::otworz(plik);
    if (!t) continue;
    for (int r = 0; r <= t->liczbaRekordow() + 1; ++r)
      for (int p = 0; p < static_cast<int>(t->pola().size()); ++p) t->czytaj(r, p);
  }
}

TEST_F(TabelaDBFTest, NaglowekObiecujacyWiecejRekordowCzytanyDoKoncaPliku) {
  auto plik = rok() / "KLIENT.dbf";
  ZbudujTabele(plik, {C("NAZWA", 4)}, {{Wartosc("A")}, {Wartosc("B")}});
  {
    std::fstream f(plik, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(4);
    f.write("\x10\x00\x00\x00", 4);  // 16 records promised
  }
  std::string przed = zawartosc(plik);
  auto t = TabelaDBF::otworz(plik);
  ASSERT_TRUE(t);
  EXPECT_EQ(2, t->liczbaRekordow());
  EXPECT_EQ(Wartosc("B   "), t->czytaj(2, 0));
  t.reset();
  EXPECT_EQ(przed, zawartosc(plik));  // reading repairs nothing
}

TEST_F(TabelaDBFTest, UtworzNieNadpisujeIstniejacejTabeli) {
  auto plik = rok() / "KLIENT.dbf";
  ZbudujTabele(plik, {C("NAZWA", 4)}, {{Wartosc("A")}});
  EXPECT_FALSE(TabelaDBF::utworz(plik, {C("INNE", 2)}));
  auto t = TabelaDBF::otworz(plik);
  ASSERT_TRUE(t);
  EXPECT_EQ(1, t->liczbaRekordow());
}

}  // namespace
}  // namespace qv::testy
