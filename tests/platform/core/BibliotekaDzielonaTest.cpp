// The loader of outside libraries: the reason it gives for a library that cannot be opened or
// lacks a function, and that the first reason is the one kept.

#include "platform/core/BibliotekaDzielona.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qv {
namespace {

struct Funkcje {
  decltype(&::strlen) strlen = nullptr;
  decltype(&::strlen) brak = nullptr;
};

TEST(BibliotekaDzielonaTest, FunkcjeZnalezioneDzialaja) {
  BibliotekaDzielona b("libc.so.6");
  Otwarta<Funkcje> o;
  b.funkcja("strlen", o.f.strlen);
  o.powod = b.powod();
  std::string powod = "bez zmian";
  const Funkcje* f = o.albo(&powod);
  ASSERT_NE(f, nullptr) << o.powod;
  EXPECT_EQ(f->strlen("abc"), 3u);
  EXPECT_EQ(powod, "bez zmian");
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
    Otwarta<Funkcje> o;
    b.funkcja("qv_nie_ma_takiej_funkcji", o.f.brak);
    // After the first missing function nothing more is looked up.
    b.funkcja("strlen", o.f.strlen);
    b.niepowodzenie("później");
    o.powod = b.powod();
    EXPECT_EQ(o.f.strlen, nullptr);
    EXPECT_EQ(o.powod, "w bibliotece libc.so.6 brak funkcji qv_nie_ma_takiej_funkcji");
    std::string powod;
    EXPECT_EQ(o.albo(&powod), nullptr);
    EXPECT_EQ(powod, o.powod);
    EXPECT_EQ(o.albo(nullptr), nullptr);
  }
  {
    BibliotekaDzielona b("libc.so.6");
    b.niepowodzenie("nie można zainicjować biblioteki libc.so.6 (kod 2)");
    EXPECT_EQ(b.powod(), "nie można zainicjować biblioteki libc.so.6 (kod 2)");
  }
}

}  // namespace
}  // namespace qv
