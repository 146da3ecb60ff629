// The stock of one goods item among 6 000 movement lines of a year (at a late moment, where
// only the few later lines are walked back, and as FIFO layers), and the value of a
// 300-line invoice, through the query layer over DBF tables.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/RokPodatkowy.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/TabelaDBF.h"

namespace {

namespace fs = std::filesystem;
using qv::Data;
using qv::Liczba;
using qv::TypPolaDBF;
using qv::Wartosc;
using M = vivevodo::DurazodMagazynu;

// Movement rows come first and the invoice rows after them, so kRuchow is also the index where the
// invoice begins. With 20 goods taken in turn, each item gets 300 movements and 15 invoice lines.
constexpr int kRuchow = 6000;
constexpr int kPozycjiFaktury = 300;

// Makes the table file, then opens it for writing. The caller's zapisz calls name a column by its
// place in `pola`, so inserting a column in a list shifts every index after it.
std::unique_ptr<qv::TabelaDBF> tabela(const fs::path& plik, const std::vector<qv::OpisPola>& pola) {
  if (!qv::TabelaDBF::utworz(plik, pola)) std::abort();
  return qv::TabelaDBF::otworz(plik);
}

// Owns the temporary company folder with the goods, document and line tables, and points the
// process-wide host settings at it; the benchmarks reach the rows only through those settings.
class Magazyn {
 public:
  Magazyn() {
    std::string wzor = (fs::temp_directory_path() / "qv_bench_XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so wzor is copied to katalog_ only
    // afterwards.
    if (!::mkdtemp(wzor.data())) std::abort();
    katalog_ = wzor;
    fs::create_directory(katalog_ / QV_ROK_PODATKOWY);
    auto rok = katalog_ / QV_ROK_PODATKOWY;
    {
      auto t = tabela(rok / "TOWAR.dbf", {{"MAGAZYN", TypPolaDBF::Tekst, 3, 0}, {"INDEX", TypPolaDBF::Tekst, 30, 0},
                                          {"TOWAR", TypPolaDBF::Logiczne, 1, 0}, {"STAN", TypPolaDBF::Liczba, 12, 3},
                                          {"CENA_ZAK", TypPolaDBF::Liczba, 12, 2}, {"STAWKAVAT", TypPolaDBF::Liczba, 3, 0}});
      // The names T0 to T19 must cover what i % 20 gives in the line table below.
      for (int g = 0; g < 20; ++g) {
        int r = t->dopisz();
        t->zapisz(r, 0, Wartosc("1"));
        t->zapisz(r, 1, Wartosc("T" + std::to_string(g)));
        t->zapisz(r, 2, Wartosc(true));
        t->zapisz(r, 3, Wartosc(500));
        t->zapisz(r, 4, Wartosc(10));
        t->zapisz(r, 5, Wartosc(22));
        t->odblokuj(r);
      }
    }
    {
      auto t = tabela(rok / "OBROTYD.dbf",
                      {{"ROK", TypPolaDBF::Liczba, 4, 0},      {"SYMBOL", TypPolaDBF::Tekst, 3, 0},
                       {"MIESIAC", TypPolaDBF::Liczba, 2, 0},  {"NUMER", TypPolaDBF::Liczba, 6, 0},
                       {"KROK", TypPolaDBF::Liczba, 4, 0},     {"KSYMBOL", TypPolaDBF::Tekst, 3, 0},
                       {"KMIESIAC", TypPolaDBF::Liczba, 2, 0}, {"KNUMER", TypPolaDBF::Liczba, 6, 0},
                       {"DATA_DOK", TypPolaDBF::Data, 8, 0},   {"TYP_FAKT", TypPolaDBF::Liczba, 2, 0},
                       {"CENA_BRT", TypPolaDBF::Logiczne, 1, 0}, {"WALUTA", TypPolaDBF::Tekst, 3, 0},
                       {"KURS", TypPolaDBF::Liczba, 12, 4},    {"NAZWA_SKR", TypPolaDBF::Tekst, 15, 0},
                       {"KRAJ", TypPolaDBF::Tekst, 2, 0},      {"FAKTURAT", TypPolaDBF::Tekst, 10, 0}});
      // The one document header: 2025, "FA ", month 12, number 1. The invoice lines below and
      // BM_WartoscFaktury repeat this key, so the three change together.
      int r = t->dopisz();
      t->zapisz(r, 0, Wartosc(2025));
      t->zapisz(r, 1, Wartosc("FA "));
      t->zapisz(r, 2, Wartosc(12));
      t->zapisz(r, 3, Wartosc(1));
      t->zapisz(r, 8, Wartosc(Data::utworz(2025, 12, 20)));
      t->odblokuj(r);
    }
    auto t = tabela(rok / "OBROTYT.dbf",
                    {{"ID", TypPolaDBF::Liczba, 8, 0},         {"ROK", TypPolaDBF::Liczba, 4, 0},
                     {"SYMBOL", TypPolaDBF::Tekst, 3, 0},      {"MIESIAC", TypPolaDBF::Liczba, 2, 0},
                     {"NUMER", TypPolaDBF::Liczba, 6, 0},      {"MAGAZYN", TypPolaDBF::Tekst, 3, 0},
                     {"INDEX", TypPolaDBF::Tekst, 30, 0},      {"DATA_DOK", TypPolaDBF::Data, 8, 0},
                     {"ILOSC", TypPolaDBF::Liczba, 12, 3},     {"ILOSC_RZ", TypPolaDBF::Liczba, 12, 3},
                     {"CENA", TypPolaDBF::Liczba, 12, 4},      {"CENA_RZ", TypPolaDBF::Liczba, 12, 4},
                     {"RABAT", TypPolaDBF::Liczba, 6, 2},      {"RABAT_RZ", TypPolaDBF::Liczba, 6, 2},
                     {"STAWKAVAT", TypPolaDBF::Liczba, 3, 0},  {"STAWKA_RZ", TypPolaDBF::Liczba, 3, 0},
                     {"CENA_ZAK", TypPolaDBF::Liczba, 12, 4}});
    for (int i = 0; i < kRuchow + kPozycjiFaktury; ++i) {
      bool faktura = i >= kRuchow;
      int r = t->dopisz();
      t->zapisz(r, 0, Wartosc(i + 1));
      t->zapisz(r, 1, Wartosc(2025));
      t->zapisz(r, 2, Wartosc(faktura ? "FA " : (i % 3 ? "WZ " : "PZ ")));
      // Multiplying before dividing keeps the integer division from giving 0 throughout: i = 499
      // gives month 1, i = 500 month 2, i = 5999 month 12.
      t->zapisz(r, 3, Wartosc(faktura ? 12 : 1 + i * 12 / kRuchow));
      // Each movement is a document of its own, numbered from 10, while all 300 invoice lines
      // share number 1.
      t->zapisz(r, 4, Wartosc(faktura ? 1 : i + 10));
      t->zapisz(r, 5, Wartosc("1"));
      t->zapisz(r, 6, Wartosc("T" + std::to_string(i % 20)));
      // Spreads the movements evenly, 16 or 17 lines to a day: i = 5999 gives 359 days, which is
      // 26 December. The formula runs on for the invoice lines, from 27 December (i = 6000).
      t->zapisz(r, 7, Wartosc(Data::utworz(2025, 1, 1).plusDni(i * 360 / kRuchow)));
      t->zapisz(r, 8, Wartosc(1 + i % 7));
      t->zapisz(r, 10, Wartosc(Liczba::zMantysy(1000 + i, 2)));
      t->zapisz(r, 12, Wartosc(i % 5));
      t->zapisz(r, 14, Wartosc(i % 2 ? 22 : 7));
      t->odblokuj(r);
    }
    // The line table is closed before the times are set back, since a later write to the file
    // would make it look fresh again; the two other tables were closed by their blocks. An
    // hour-old file counts as unchanged, so the query layer keeps its loaded copy.
    t.reset();
    for (const char* n : {"TOWAR.dbf", "OBROTYD.dbf", "OBROTYT.dbf"})
      fs::last_write_time(rok / n, fs::file_time_type::clock::now() - std::chrono::hours(1));
    qv::DaneHosta().katalogKorzenia = katalog_;
    qv::DaneHosta().rokKsiegowy = qv::kRokPodatkowy;
    vivevodo::Host().MagazynIMPP = 2;
  }
  // Runs at program exit, as the object is static; the error_code form keeps a failed removal from
  // throwing out of the destructor.
  ~Magazyn() {
    std::error_code ec;
    fs::remove_all(katalog_, ec);
  }

 private:
  fs::path katalog_;
};

// Built on the first call and kept, however often the library reruns a benchmark to settle its
// iteration count. Each benchmark calls it before its loop, so the building is not timed.
Magazyn& magazyn() {
  static Magazyn m;
  return m;
}

void BM_StanPoznaChwila(benchmark::State& s) {
  magazyn();
  // Lines dated after 20 December start at i = 5900, which leaves 20 of T3's 315 lines later than
  // this moment.
  vivevodo::MomentStanu m{Data::utworz(2025, 12, 20)};
  for (auto _ : s) benchmark::DoNotOptimize(M::stan("1", "T3", m));
}
BENCHMARK(BM_StanPoznaChwila);

void BM_StanFifo(benchmark::State& s) {
  magazyn();
  // By 31 December 305 of T3's 315 lines are dated, the last being i = 6083 (364 days after 1
  // January).
  vivevodo::MomentStanu m{Data::utworz(2025, 12, 31)};
  for (auto _ : s) benchmark::DoNotOptimize(M::stanFifo("1", "T3", m));
}
BENCHMARK(BM_StanFifo);

void BM_WartoscFaktury(benchmark::State& s) {
  magazyn();
  for (auto _ : s)
    benchmark::DoNotOptimize(M::wartoscDokumentuNettoIBrutto(Wartosc(2025), Wartosc("FA "), Wartosc(12), Wartosc(1)));
}
BENCHMARK(BM_WartoscFaktury);

}  // namespace
