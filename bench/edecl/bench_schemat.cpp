// The check of a real e-declaration against its official schema: the first check in a process
// (cold) beside a later one (warm), each with the allocations it made ("alokacje"). Cold, a
// valid document is judged by the schema's model the build writes beside the schema (its model
// read, the folder's files compared with those it was made from); "BezModelu" checks the same
// document in a copy of the schema folder without the models, where libxml2 reads and compiles
// the schema first, as every check did before the models. Warm, the check after a first one.
// The e-declarations are built by the program's own modules: the PIT-28 of the lump-sum sample
// set with its PIT-28/B, and the PIT-36 of the business sample with its attachments, the
// largest schema of all (the cold goal: under 30 ms).
//
// Each iteration runs in a child process of its own made after the set was opened, so that the
// parent never checks anything and every child starts cold: the child times the check (or, for
// the warm one, a second check after a first) and sends the time and its allocations back
// through a pipe.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "bench/wspolne/Alokacje.h"
#include "bench/wspolne/ModulyBezOkna.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/ModelSchematu.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;

struct Pomiar {
  double sekundy = -1;  // negative: failed
  double alokacje = 0;
};

// The form's e-declaration of a sample, opened and built (not checked) once per process.
std::shared_ptr<EDeklaracja> EDeklaracjaPrzykladu(const std::string& plik, const std::string& kod) {
  static Serializator* ser = nullptr;
  static std::shared_ptr<EDeklaracja> e;
  static std::string zbudowana;
  if (zbudowana == plik) return e;
  zbudowana = plik;
  e.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  bench::ZarejestrujModulyBezOkna();
  ser = new Serializator;  // lives as long as the process: the e-declaration reads its set
  if (!ser->Otworz((fs::path(QV_KATALOG_PRZYKLADOW) / plik).string())) return nullptr;
  // The samples name a tax office the official list of offices does not hold, so their
  // e-declarations do not pass the check: an office of the list stands in for it here.
  ser->zestawienie()->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "PIERWSZY URZĄD SKARBOWY W GDAŃSKU";
  // A business's return names the taxpayer's NIP, which the samples leave out.
  if (ser->zestawienie()->DaneOsobowe(1, DanaOsoby::NIP).empty()) ser->zestawienie()->DaneOsobowe(1, DanaOsoby::NIP) = "1234563218";
  ser->zestawienie()->ObliczWszystko();
  FormularzDane* f = ser->zestawienie()->ZnajdzFormularz(1, kod);
  if (!f) return nullptr;
  e = std::dynamic_pointer_cast<EDeklaracja>(f->StworzEDeklaracje());
  if (e) e->TekstXML();  // the document made here, so that the child only checks it
  return e;
}

// The schema folder without the models beside its schemas, made once per process and removed
// when it ends.
fs::path FolderBezModeli() {
  struct Kopia {
    fs::path folder = fs::temp_directory_path() / ("qv_bench_schemat_" + std::to_string(::getpid()));
    Kopia() {
      fs::remove_all(folder);
      fs::copy(QV_KATALOG_EDEKLARACJI, folder, fs::copy_options::recursive);
      fs::remove_all(folder / ModelSchematu::kFolder);
    }
    ~Kopia() {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  };
  static const Kopia kopia;
  return kopia.folder;
}

// Runs `pomiar` in a child process and hands back what it measured.
template <class F>
Pomiar WDziecku(F pomiar) {
  int rura[2];
  if (::pipe(rura) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(rura[0]);
    const Pomiar p = pomiar();
    (void)!::write(rura[1], &p, sizeof p);
    ::_exit(0);
  }
  ::close(rura[1]);
  Pomiar p;
  if (pid < 0 || ::read(rura[0], &p, sizeof p) != static_cast<ssize_t>(sizeof p)) p = {};
  ::close(rura[0]);
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
  return p;
}

// One check timed and its allocations counted; negative seconds when the document is not valid.
Pomiar Sprawdzenie(EDeklaracja& e) {
  const long long przed = bench::LiczbaAlokacji();
  const auto t0 = std::chrono::steady_clock::now();
  const WynikSchematu w = e.SprawdzSchemat(TrybSprawdzenia::Cicho);
  const auto t1 = std::chrono::steady_clock::now();
  Pomiar p;
  p.alokacje = static_cast<double>(bench::LiczbaAlokacji() - przed);
  p.sekundy = w == WynikSchematu::Prawidlowa ? std::chrono::duration<double>(t1 - t0).count()
              : w == WynikSchematu::NieSprawdzona ? -2
                                                  : -1;
  return p;
}

void SprawdzenieSchematu(benchmark::State& s, const std::string& plik, const std::string& kod, bool zimne,
                         bool bezModelu = false) {
  const std::shared_ptr<EDeklaracja> e = EDeklaracjaPrzykladu(plik, kod);
  if (!e) {
    s.SkipWithError(("nie udało się zbudować e-deklaracji " + kod + " z " + plik).c_str());
    return;
  }
  const fs::path folder = bezModelu ? FolderBezModeli() : fs::path(QV_KATALOG_EDEKLARACJI);
  // What the benchmark claims: the model is there to judge, or it is not.
  const bool saModele = fs::exists(ModelSchematu::PlikModelu(folder / "PIT-36(32)_v1-0E.xsd"));
  if (saModele == bezModelu) {
    s.SkipWithError(bezModelu ? "kopia folderu ma modele schematów" : "folder schematów nie ma modeli");
    return;
  }
  double alokacje = 0;
  for (auto _ : s) {
    const Pomiar p = WDziecku([&] {
      EDeklaracja::UstawKatalogSchematow(folder);
      if (zimne) return Sprawdzenie(*e);
      if (const Pomiar p = Sprawdzenie(*e); p.sekundy < 0) return p;
      return Sprawdzenie(*e);
    });
    const double t = p.sekundy;
    alokacje += p.alokacje;
    if (t < 0) {
      s.SkipWithError(t == -1   ? "dokument niezgodny ze schematem"
                      : t == -2 ? "dokument niesprawdzony: brak schematu"
                                : "proces pomiaru zawiódł");
      break;
    }
    s.SetIterationTime(t);
  }
  if (s.iterations() > 0) s.counters["alokacje"] = alokacje / static_cast<double>(s.iterations());
}

void PierwszeSprawdzenieWProcesie(benchmark::State& s) { SprawdzenieSchematu(s, "pit28-ryczalt.pit", "PIT28", true); }
void KolejneSprawdzenie(benchmark::State& s) { SprawdzenieSchematu(s, "pit28-ryczalt.pit", "PIT28", false); }
void PierwszeSprawdzeniePit36(benchmark::State& s) { SprawdzenieSchematu(s, "pit36-dzialalnosc.pit", "PIT36", true); }
void KolejneSprawdzeniePit36(benchmark::State& s) { SprawdzenieSchematu(s, "pit36-dzialalnosc.pit", "PIT36", false); }
void PierwszeSprawdzenieBezModelu(benchmark::State& s) { SprawdzenieSchematu(s, "pit28-ryczalt.pit", "PIT28", true, true); }
void PierwszeSprawdzeniePit36BezModelu(benchmark::State& s) {
  SprawdzenieSchematu(s, "pit36-dzialalnosc.pit", "PIT36", true, true);
}
BENCHMARK(PierwszeSprawdzenieBezModelu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PierwszeSprawdzeniePit36BezModelu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PierwszeSprawdzenieWProcesie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(KolejneSprawdzenie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PierwszeSprawdzeniePit36)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(KolejneSprawdzeniePit36)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
