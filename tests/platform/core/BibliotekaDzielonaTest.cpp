// The loader of outside libraries: the reason it gives for a library that cannot be opened or
// lacks a function, that the first reason is the one kept, and the table filled once.

#include "platform/core/BibliotekaDzielona.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qv {
namespace {

struct Funkcje {
  decltype(&::strlen) strlen = nullptr;
  decltype(&::strlen) brak = nullptr;
};

int wypelnienia = 0;
void Wypelnij(BibliotekaDzielona& b, Funkcje& f) {
  ++wypelnienia;
  b.funkcja("strlen", f.strlen);
}
void WypelnijBrak(BibliotekaDzielona& b, Funkcje& f) {
  b.funkcja("qv_nie_ma_takiej_funkcji", f.brak);
  b.funkcja("strlen", f.strlen);
}

TEST(BibliotekaDzielonaTest, TabelaWypelnianaRaz) {
  std::string powod = "bez zmian";
  const Funkcje* f = OtworzRaz<Funkcje, Wypelnij>("libc.so.6", &powod);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->strlen("abc"), 3u);
  EXPECT_EQ(powod, "bez zmian");
  EXPECT_EQ((OtworzRaz<Funkcje, Wypelnij>("libc.so.6", nullptr)), f);
  EXPECT_EQ(wypelnienia, 1);

  EXPECT_EQ((OtworzRaz<Funkcje, WypelnijBrak>("libc.so.6", &powod)), nullptr);
  EXPECT_EQ(powod, "w bibliotece libc.so.6 brak funkcji qv_nie_ma_takiej_funkcji");
  EXPECT_EQ((OtworzRaz<Funkcje, WypelnijBrak>("libc.so.6", nullptr)), nullptr);
}

TEST(BibliotekaDzielonaTest, PowodemJestPierwszaPrzeszkoda) {
  {
    BibliotekaDzielona b("libqv_nie_ma_takiej.so.7");
    Funkcje f;
    b.funkcja("strlen", f.strlen);
    b.niepowodzenie("później");
    EXPECT_EQ(f.strlen, nullptr);
    EXPECT_TRUE(b.powod().starts_with("nie można załadować biblioteki libqv_nie_ma_takiej.so.7: ")) << b.powod();
  }
  {
    BibliotekaDzielona b("libc.so.6");
    Funkcje f;
    b.funkcja("qv_nie_ma_takiej_funkcji", f.brak);
    // After the first missing function nothing more is looked up.
    b.funkcja("strlen", f.strlen);
    b.niepowodzenie("później");
    EXPECT_EQ(f.strlen, nullptr);
    EXPECT_EQ(b.powod(), "w bibliotece libc.so.6 brak funkcji qv_nie_ma_takiej_funkcji");
  }
  {
    BibliotekaDzielona b("libc.so.6");
    b.niepowodzenie("nie można zainicjować biblioteki libc.so.6 (kod 2)");
    EXPECT_EQ(b.powod(), "nie można zainicjować biblioteki libc.so.6 (kod 2)");
  }
}

}  // namespace
}  // namespace qv
