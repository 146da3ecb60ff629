// The check of a real e-declaration against its official schema: the first check in a process
// (cold: the schema is read and compiled first) beside a later one (warm: the compiled schema
// kept, as in the program). The e-declarations are built by the program's own modules: the
// PIT-28 of the lump-sum sample set with its PIT-28/B, and the PIT-36 of the business sample
// with its attachments, the largest schema of all (the cold goal: under 30 ms).
//
// Each iteration runs in a child process of its own made after the set was opened, so that the
// parent never checks anything and every child starts cold: the child times the check (or, for
// the warm one, a second check after a first) and sends the time back through a pipe.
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
#include "bench/wspolne/ModulyBezOkna.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;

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

// Runs `pomiar` in a child process; its seconds, or a negative number when it failed.
template <class F>
double WDziecku(F pomiar) {
  int rura[2];
  if (::pipe(rura) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(rura[0]);
    const double t = pomiar();
    (void)!::write(rura[1], &t, sizeof t);
    ::_exit(0);
  }
  ::close(rura[1]);
  double t = -1;
  if (pid < 0 || ::read(rura[0], &t, sizeof t) != static_cast<ssize_t>(sizeof t)) t = -1;
  ::close(rura[0]);
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
  return t;
}

// One check timed; negative when the document is not valid.
double Sprawdzenie(EDeklaracja& e) {
  const auto t0 = std::chrono::steady_clock::now();
  const WynikSchematu w = e.SprawdzSchemat(TrybSprawdzenia::Cicho);
  const auto t1 = std::chrono::steady_clock::now();
  if (w != WynikSchematu::Prawidlowa) return w == WynikSchematu::NieSprawdzona ? -2 : -1;
  return std::chrono::duration<double>(t1 - t0).count();
}

void SprawdzenieSchematu(benchmark::State& s, const std::string& plik, const std::string& kod, bool zimne) {
  const std::shared_ptr<EDeklaracja> e = EDeklaracjaPrzykladu(plik, kod);
  if (!e) {
    s.SkipWithError(("nie udało się zbudować e-deklaracji " + kod + " z " + plik).c_str());
    return;
  }
  for (auto _ : s) {
    const double t = WDziecku([&] {
      if (zimne) return Sprawdzenie(*e);
      if (const double t = Sprawdzenie(*e); t < 0) return t;
      return Sprawdzenie(*e);
    });
    if (t < 0) {
      s.SkipWithError(t == -1   ? "dokument niezgodny ze schematem"
                      : t == -2 ? "dokument niesprawdzony: brak schematu"
                                : "proces pomiaru zawiódł");
      break;
    }
    s.SetIterationTime(t);
  }
}

void PierwszeSprawdzenieWProcesie(benchmark::State& s) { SprawdzenieSchematu(s, "pit28-ryczalt.pit", "PIT28", true); }
void KolejneSprawdzenie(benchmark::State& s) { SprawdzenieSchematu(s, "pit28-ryczalt.pit", "PIT28", false); }
void PierwszeSprawdzeniePit36(benchmark::State& s) { SprawdzenieSchematu(s, "pit36-dzialalnosc.pit", "PIT36", true); }
void KolejneSprawdzeniePit36(benchmark::State& s) { SprawdzenieSchematu(s, "pit36-dzialalnosc.pit", "PIT36", false); }
BENCHMARK(PierwszeSprawdzenieWProcesie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(KolejneSprawdzenie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PierwszeSprawdzeniePit36)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(KolejneSprawdzeniePit36)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
