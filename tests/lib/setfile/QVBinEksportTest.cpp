#include "lib/setfile/QVBinEksport.h"

#include <gtest/gtest.h>

using qv::Liczba;
using qv::Wartosc;
using vivevodo::QVBinEksport;

namespace {

TEST(QVBinEksport, PustaListaDajeWartosciDomyslne) {
  for (QVBinEksport lista : {QVBinEksport(), QVBinEksport(Wartosc::tablica())}) {
    EXPECT_FALSE(lista.CzyCosDoCzytania());
    EXPECT_TRUE(lista.Czytaj().brak());
    EXPECT_EQ(lista.CzytajC(), "");
    EXPECT_EQ(lista.CzytajN(), Liczba(0));
    EXPECT_FALSE(lista.CzytajL());
  }
}

TEST(QVBinEksport, OdczytTypowanyZuzywaWartosc) {
  QVBinEksport lista;
  lista.Zapisz("Wersja");
  lista.Zapisz(26);
  lista.Zapisz("2025");
  lista.Zapisz("tekst");
  lista.Zapisz("po tekście");
  EXPECT_EQ(lista.CzytajC(), "Wersja");
  EXPECT_EQ(lista.CzytajN(), Liczba(26));
  EXPECT_EQ(lista.CzytajC(), "2025");
  EXPECT_EQ(lista.CzytajN(), Liczba(0));  // a text read as a number is skipped...
  EXPECT_EQ(lista.CzytajC(), "po tekście");  // ...and the next read takes the value after it
  EXPECT_FALSE(lista.CzyCosDoCzytania());
  EXPECT_EQ(lista.CzytajC(), "");
}

TEST(QVBinEksport, ZapisPoKoncuIPrzypisanieDanych) {
  QVBinEksport lista;
  lista.Zapisz(1);
  lista.Czytaj();
  lista.Czytaj();  // past the end: the cursor stays beyond what is appended next
  lista.Zapisz(2);
  EXPECT_FALSE(lista.CzyCosDoCzytania());
  EXPECT_TRUE(lista.Czytaj().brak());
  lista.Dane(Wartosc(lista.Dane()));  // the same array again: reading restarts
  EXPECT_EQ(lista.CzytajN(), Liczba(1));
  EXPECT_EQ(lista.CzytajN(), Liczba(2));

  lista.Dane(Wartosc("nie tablica"));  // ignored: values and position stay
  EXPECT_FALSE(lista.CzyCosDoCzytania());
  EXPECT_EQ(lista.Dane()->size(), 2u);

  lista.Dane(Wartosc::tablica({Wartosc(true)}));
  EXPECT_TRUE(lista.CzytajL());

  // The list shares its array with whoever holds it.
  qv::TablicaPtr wspolna = lista.Dane();
  wspolna->push_back(Wartosc("dopisane z zewnątrz"));
  EXPECT_EQ(lista.CzytajC(), "dopisane z zewnątrz");
}

TEST(QVBinEksport, DrabinaWersji) {
  struct {
    const char* wersja;
    int generacja;
  } przypadki[] = {{"0", 0},  {"3", 0},   {"4", 1},   {"5", 2},   {"6", 3},   {"7", 4},   {"10", 4},
                   {"4.5", 4}, {"11", 5}, {"14", 6},  {"15", 7},  {"16", 8},  {"19", 9},  {"20", 10},
                   {"21", 11}, {"22", 12}, {"23", 13}, {"24", 13}, {"25", 14}, {"26", 15}, {"30", 15}};
  for (const auto& p : przypadki) EXPECT_EQ(vivevodo::QVWERSJANADUZA(Liczba::z(p.wersja)), p.generacja) << p.wersja;
}

}  // namespace
