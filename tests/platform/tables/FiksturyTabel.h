#pragma once
// Small DBF tables built by the tests from readable rows, in a folder of their own that goes
// away with the test, and the host context pointed at it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Wartosc.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::testy {

inline OpisPola C(std::string n, int szer) { return {std::move(n), TypPolaDBF::Tekst, szer, 0}; }
inline OpisPola N(std::string n, int szer, int miejsca = 0) { return {std::move(n), TypPolaDBF::Liczba, szer, miejsca}; }
inline OpisPola D(std::string n) { return {std::move(n), TypPolaDBF::Data, 8, 0}; }
inline OpisPola L(std::string n) { return {std::move(n), TypPolaDBF::Logiczne, 1, 0}; }

// Overwrites the stored bytes of field `pole` of record `rekord` (from 1), padded with blanks to
// the field's width: a value no table writer of ours would store.
inline bool UszkodzPole(const std::filesystem::path& plik, int rekord, const std::string& pole, std::string bajty) {
  std::fstream f(plik, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char h[32] = {};
  f.read(reinterpret_cast<char*>(h), 32);
  const int naglowek = h[8] | (h[9] << 8), rekordDl = h[10] | (h[11] << 8);
  int przesuniecie = 1;
  for (int i = 0; 32 + 32 * i + 32 < naglowek; ++i) {
    char d[32] = {};
    f.seekg(32 + 32 * i);
    f.read(d, 32);
    if (d[0] == 0x0D) break;
    const int szer = static_cast<unsigned char>(d[16]);
    if (std::string(d, strnlen(d, 11)) == pole) {
      bajty.resize(static_cast<std::size_t>(szer), ' ');
      f.seekp(naglowek + (rekord - 1) * rekordDl + przesuniecie);
      f.write(bajty.data(), szer);
      return static_cast<bool>(f);
    }
    przesuniecie += szer;
  }
  return false;
}

// Creates the table and appends the rows, each value in its field's order.
inline void ZbudujTabele(const std::filesystem::path& plik, const std::vector<OpisPola>& pola,
                         const std::vector<std::vector<Wartosc>>& wiersze) {
  std::string blad;
  ASSERT_TRUE(TabelaDBF::utworz(plik, pola, &blad)) << blad;
  auto t = TabelaDBF::otworz(plik, &blad);
  ASSERT_TRUE(t) << blad;
  for (const auto& w : wiersze) {
    int r = t->dopisz();
    ASSERT_GT(r, 0);
    for (std::size_t i = 0; i < w.size(); ++i) ASSERT_TRUE(t->zapisz(r, static_cast<int>(i), w[i], &blad)) << blad;
    t->odblokuj(r);
  }
}

// A table from rows given by field name; a field left out is its type's empty value.
inline void Tabela(const std::filesystem::path& plik, const std::vector<OpisPola>& pola,
                   const std::vector<std::map<std::string, Wartosc>>& wiersze) {
  std::vector<std::vector<Wartosc>> w;
  for (const auto& r : wiersze) {
    std::vector<Wartosc> v;
    for (const auto& p : pola) {
      auto it = r.find(p.nazwa);
      if (it != r.end())
        v.push_back(it->second);
      else if (p.typ == TypPolaDBF::Tekst)
        v.push_back(Wartosc(""));
      else if (p.typ == TypPolaDBF::Liczba)
        v.push_back(Wartosc(0));
      else if (p.typ == TypPolaDBF::Data)
        v.push_back(Wartosc(Data()));
      else
        v.push_back(Wartosc(false));
    }
    w.push_back(std::move(v));
  }
  std::filesystem::remove(plik);
  ZbudujTabele(plik, pola, w);
}

// A fresh folder that goes away with the object.
class KatalogTymczasowy {
 public:
  KatalogTymczasowy() {
    std::string wzor = (std::filesystem::temp_directory_path() / "qv_tabele_XXXXXX").string();
    if (::mkdtemp(wzor.data())) sciezka_ = wzor;
  }
  ~KatalogTymczasowy() {
    std::error_code ec;
    if (!sciezka_.empty()) std::filesystem::remove_all(sciezka_, ec);
  }
  const std::filesystem::path& sciezka() const { return sciezka_; }

 private:
  std::filesystem::path sciezka_;
};

// A company folder with a folder for the booking year 2025, set as the host's context; every
// work area is closed and the context reset afterwards.
class FirmaTestowa : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.sciezka().empty());
    katalog_ = tmp_.sciezka();
    std::filesystem::create_directory(katalog_ / "2025");
    DaneHosta() = KontekstDanych{};
    DaneHosta().katalogKorzenia = katalog_;
    DaneHosta().rokKsiegowy = 2025;
    DaneHosta().miesiacKsiegowy = 12;
  }
  void TearDown() override {
    ZAMKNIJWSZYSTKIE();
    DaneHosta() = KontekstDanych{};
  }
  std::filesystem::path rok() const { return katalog_ / "2025"; }
  KatalogTymczasowy tmp_;
  std::filesystem::path katalog_;
};

}  // namespace qv::testy
