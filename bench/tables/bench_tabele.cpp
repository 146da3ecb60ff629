// A look-up by an indexed field and full scans of a 10 000-row contractor table: through the
// query layer (which loads the table once and reloads it only when the file changes) and
// record by record through a work area.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/RokPodatkowy.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/TabelaDBF.h"
#include "platform/tables/XQL.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWierszy = 10000;

std::string nazwa(int i) { return "KLIENT" + std::to_string(i); }

// The company folder with KLIENT of kWierszy rows, made once per run.
class Firma {
 public:
  Firma() {
    std::string wzor = (fs::temp_directory_path() / "qv_bench_XXXXXX").string();
    if (!::mkdtemp(wzor.data())) std::abort();
    katalog_ = wzor;
    fs::create_directory(katalog_ / QV_ROK_PODATKOWY);
    auto plik = katalog_ / QV_ROK_PODATKOWY / "KLIENT.dbf";
    using qv::OpisPola;
    using qv::TypPolaDBF;
    if (!qv::TabelaDBF::utworz(plik, {{"NAZWA_SKR", TypPolaDBF::Tekst, 20, 0}, {"MIASTO", TypPolaDBF::Tekst, 20, 0},
                                      {"NIP", TypPolaDBF::Tekst, 13, 0}, {"SALDO", TypPolaDBF::Liczba, 12, 2}}))
      std::abort();
    auto t = qv::TabelaDBF::otworz(plik);
    for (int i = 0; i < kWierszy; ++i) {
      int r = t->dopisz();
      t->zapisz(r, 0, qv::Wartosc(nazwa(i)));
      t->zapisz(r, 1, qv::Wartosc(i % 2 ? "Łódź" : "Kraków"));
      t->zapisz(r, 2, qv::Wartosc(std::to_string(1000000000 + i)));
      t->zapisz(r, 3, qv::Wartosc(qv::Liczba::zMantysy(i * 101, 2)));
      t->odblokuj(r);
    }
    t.reset();
    // A table that has not changed lately: the query layer keeps its loaded copy.
    fs::last_write_time(plik, fs::file_time_type::clock::now() - std::chrono::hours(1));
    qv::DaneHosta().katalogKorzenia = katalog_;
    qv::DaneHosta().rokKsiegowy = qv::kRokPodatkowy;
  }
  ~Firma() {
    std::error_code ec;
    fs::remove_all(katalog_, ec);
  }

 private:
  fs::path katalog_;
};

Firma& firma() {
  static Firma f;
  return f;
}

void BM_WyszukanieIndeksowane(benchmark::State& s) {
  firma();
  int i = 0;
  for (auto _ : s) {
    bool jest = qv::XQL("FROM KLIENT WHERE NAZWA_SKR={1}", nazwa(i++ % kWierszy));
    benchmark::DoNotOptimize(qv::POLE("SALDO"));
    if (jest) qv::XQLCLOSE();
  }
}
BENCHMARK(BM_WyszukanieIndeksowane);

// A condition no index serves: every row is compared.
void BM_PelnyPrzegladZapytaniem(benchmark::State& s) {
  firma();
  for (auto _ : s) benchmark::DoNotOptimize(qv::XQLWARTOSC("@SELECT COUNT(*) FROM KLIENT WHERE NIP LIKE {1}", "%99%"));
}
BENCHMARK(BM_PelnyPrzegladZapytaniem);

void BM_PelnyPrzegladObszaru(benchmark::State& s) {
  firma();
  qv::OTWORZZBIOR("KLIENT");
  for (auto _ : s) {
    qv::Liczba suma;
    for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) suma += qv::POLE("SALDO")->liczba();
    benchmark::DoNotOptimize(suma);
  }
  qv::ZAMKNIJZBIOR();
}
BENCHMARK(BM_PelnyPrzegladObszaru);

}  // namespace
