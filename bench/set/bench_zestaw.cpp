// Opening and saving sets. The real sample sets of examples/ through the file system, as the
// program opens and saves them: read from the disk, decoded, imported and recomputed with the
// program's own form modules; saved whole and flushed to the disk. Beside them, in memory only:
// the encoding of a large set holding every kind of form (form modules stood in by tables of
// the real forms' sizes, every position filled), the export, and back through decoding and
// import.
#include <benchmark/benchmark.h>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace {

using namespace qv;

int Pozycje(std::string_view kod) {
  if (kod == "PIT36") return 450;
  if (kod == "PIT28") return 300;
  if (kod == "PIT37" || kod == "PIT36L") return 160;
  if (kod == "PITB" || kod == "PITO") return 120;
  return 60;
}

void Moduly() {
  static const bool raz = [] {
    for (const char* kod : {"PIT28", "PIT28B", "PIT2K", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PITB",
                            "PITBR", "PITMIT", "PITDS", "PITD", "PITM", "PITO", "PITIP", "PITZG", "PITZ", "ORDZU",
                            "DSF1"}) {
      const int n = Pozycje(kod);
      RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy(kod, [n](FormularzDane& fd) {
        fd.UstalLiczbePol(n);
        for (int p = 1; p <= n; ++p) fd.DodajPole(p, p / 50 + 1, p);
      }));
    }
    return true;
  }();
  (void)raz;
}

std::unique_ptr<FormularzZestawienie> Zestaw() {
  Moduly();
  auto z = std::make_unique<FormularzZestawienie>();
  z->UstawSklada(3);
  z->lPitD = z->lPit2K = true;
  for (int i = 1; i <= 2; ++i) {
    z->lPit36[i] = z->lPit28[i] = z->lPit38[i] = z->lPit39[i] = z->lDsf1[i] = z->lPitM[i] = true;
    z->lPit36PitZ[i] = z->lPit36PitIP[i] = z->lPit36OrdZU[i] = true;
    z->nPit36PitB[i] = 2;
    z->nPit36PitBR[i] = z->nPit36PitMIT[i] = z->nPit36PitDS[i] = z->nPit36PitO[i] = 1;
    z->nPit28Pit28B[i] = z->nPit28PitO[i] = z->nPitZG[i] = 1;
    for (int k = 1; k <= kDanychOsoby; ++k)
      z->aDaneOsobowe[i][static_cast<std::size_t>(k - 1)] = "Dane osobowe " + std::to_string(k);
  }
  z->StworzFormularze();
  for (auto& fd : z->aFormularzDane)
    for (int p = 1; p <= fd->LiczbaPozycji(); ++p) fd->T(p, std::to_string(p * 37) + ".45");
  for (int i = 1; i <= 2; ++i)
    for (int k = 0; k < 3; ++k)
      z->aPit11[i].push_back({"Pracodawca", Liczba(1), Wartosc::tablica(Tablica(40, Wartosc("1234.56"))),
                              Wartosc::tablica(Tablica(10, Wartosc(true)))});
  z->UstalLiczbeDzieci(3);
  return z;
}

// The encoding alone of the large stand-in set, in memory.
void Zapis(benchmark::State& s) {
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  auto z = Zestaw();
  for (auto _ : s) {
    std::string bajty = vivevodo::PlikZestawu::kodujStrukture(vivevodo::QVZestawFormularzy{}, z->Eksportuj());
    benchmark::DoNotOptimize(bajty);
  }
}
BENCHMARK(Zapis)->Unit(benchmark::kMillisecond);

// The decoding and import alone of the large stand-in set, in memory. The stand-in modules have
// no pages, hence no amount-field rules to make or check: every iteration, the first as well,
// does the same work. What the first opening of a real set costs, its rules made, is
// bench_otwarcie's.
void Odczyt(benchmark::State& s) {
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  auto wzor = Zestaw();
  const std::string bajty = vivevodo::PlikZestawu::kodujStrukture(vivevodo::QVZestawFormularzy{}, wzor->Eksportuj());
  s.counters["bajty"] = static_cast<double>(bajty.size());
  for (auto _ : s) {
    auto plik = vivevodo::PlikZestawu::dekodujStrukture(bajty);
    FormularzZestawienie z;
    STAN().UstawAktywneZestawienie(&z);
    bool ok = z.Importuj(Wartosc(plik->zawartosc), "");
    benchmark::DoNotOptimize(ok);
  }
  STAN().UstawAktywneZestawienie(nullptr);
}
BENCHMARK(Odczyt)->Unit(benchmark::kMillisecond);

}  // namespace
