// The user's paths, each as the user takes it, on every sample of examples/ and on the large
// sets: the window's opening (qv2025 PLIK on the offscreen platform, which closes its window as
// soon as the event loop runs), the first save right after it (zapis_po_otwarciu --okno: the
// program itself saves the set it opened) and the unattended print (qv2025 -pdf). Every run is
// a process of its own, so that a later commit is compared with the one before it by the same
// benchmark and the same processes; the instruction counts of the same runs, and their ratios
// between two builds, come from scripts/pomiar_sciezek.sh (callgrind counting
// Serializator::Otworz for the opening, ZapisPoOtwarciu for the save and the whole -pdf run).
//
// The large sets are made here once: a couple's PIT-37 with 20 and 40 children, with 20 and 200
// copies of PIT/O, and a PIT-36 with 100 and 200 copies of PIT/ZG, each of another country. The
// sets of bench/sciezki/starsze, written by an earlier commit, come after the samples: the
// opening of a file this build did not write. With
// QV_ZESTAWY_POMIARU naming a folder they are written there and kept (the script makes them so
// once, with the older build, and gives both builds the same files); without it they go into a
// temporary folder. The benchmark ZestawyPomiaru only makes them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/wspolne/Proces.h"
#include "bench/wspolne/ZestawPit36ZKopiamiPitZG.h"
#include "bench/wspolne/ZestawPit37ZKopiamiPitO.h"
#include "edecl/EDeklaracja.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"

namespace {

namespace fs = std::filesystem;

fs::path KatalogZestawow() {
  static const fs::path k = [] {
    if (const char* z = std::getenv("QV_ZESTAWY_POMIARU"); z && *z) {
      fs::create_directories(z);
      return fs::path(z);
    }
    std::string wzor = (fs::temp_directory_path() / "qv-sciezki-XXXXXX").string();
    return fs::path(::mkdtemp(wzor.data()));
  }();
  return k;
}

bool Zapisz(const std::shared_ptr<qv::FormularzZestawienie>& z, const fs::path& plik) {
  z->ObliczWszystko();
  qv::Serializator ser;
  ser.UstawZestawienie(z);
  return ser.Zapisz(plik.string(), true);
}

// A name of each country the dictionary knows, one per code, Poland left out.
std::vector<std::string> RozneKraje() {
  qv::EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  std::vector<std::string> kraje;
  std::set<std::string> kody;
  for (const std::string& n : qv::EDeklaracja::NazwyKrajow()) {
    const std::string kod = qv::EDeklaracja::PrzygotujKodKraju(n);
    if (kod != "PL" && kod != "??" && kody.insert(kod).second) kraje.push_back(n);
  }
  return kraje;
}

// The large sets, made in a process of their own (the benchmark's process reads no set); their
// paths, or nothing where one could not be made.
const std::vector<fs::path>& DuzeZestawy(benchmark::State& s) {
  static std::vector<fs::path> zestawy;
  if (!zestawy.empty()) return zestawy;
  const fs::path k = KatalogZestawow();
  const std::vector<fs::path> pliki{k / "pit37-20-dzieci.pit",       k / "pit37-20-pito.pit",
                                    k / "pit37-200-pito.pit",        k / "pit36-100-pitzg-kraje.pit",
                                    k / "pit36-200-pitzg-kraje.pit", k / "pit37-40-dzieci.pit"};
  if (std::all_of(pliki.begin(), pliki.end(), [](const fs::path& p) { return fs::exists(p); })) return zestawy = pliki;
  const pid_t pid = ::fork();
  if (pid == 0) {
    bool ok = true;
    for (auto [kopie, dzieci, plik] : {std::tuple{1, 20, pliki[0]}, std::tuple{20, 1, pliki[1]}, std::tuple{200, 1, pliki[2]},
                                       std::tuple{1, 40, pliki[5]}}) {
      qv::FormularzDane* pit37 = nullptr;
      std::shared_ptr<qv::FormularzZestawienie> z = qv::bench::ZestawPit37ZKopiamiPitO(s, kopie, pit37, dzieci);
      if (!z) std::_Exit(1);
      for (auto [pozycja, kwota] : {std::pair{52, "60000.00"}, std::pair{53, "3000.00"}, std::pair{89, "48000.00"},
                                    std::pair{90, "3000.00"}})
        pit37->T(pozycja, kwota);
      ok = ok && Zapisz(z, plik);
      qv::STAN().UstawAktywneZestawienie(nullptr);
    }
    const std::vector<std::string> kraje = RozneKraje();
    for (auto [kopie, plik] : {std::pair{100, pliki[3]}, std::pair{200, pliki[4]}}) {
      if (kraje.size() < static_cast<std::size_t>(kopie)) std::_Exit(1);
      qv::FormularzDane* pit36 = nullptr;
      std::shared_ptr<qv::FormularzZestawienie> z = qv::bench::ZestawPit36ZKopiamiPitZG(s, kopie, pit36);
      if (!z) std::_Exit(1);
      for (int nr = 1; nr <= kopie; ++nr)
        if (qv::FormularzDane* kopia = z->ZnajdzFormularz(1, std::string("PITZG"), nr))
          kopia->T(6, kraje[static_cast<std::size_t>(nr - 1)]);
      ok = ok && Zapisz(z, plik);
      qv::STAN().UstawAktywneZestawienie(nullptr);
    }
    std::_Exit(ok ? 0 : 1);
  }
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
    zestawy = pliki;
  else
    s.SkipWithError("nie udało się przygotować dużych zestawów");
  return zestawy;
}

// The set files of `folder`, in name order.
std::vector<fs::path> ZestawyFolderu(const char* folder) {
  std::vector<fs::path> w;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".pit") w.push_back(e.path());
  std::sort(w.begin(), w.end());
  return w;
}

const std::vector<fs::path>& Przyklady() {
  static const std::vector<fs::path> p = ZestawyFolderu(QV_PRZYKLADY);
  return p;
}

// Sets an earlier commit wrote (bench/sciezki/starsze, the commit in each name): the files users
// have after updating, which this build did not write.
const std::vector<fs::path>& Starsze() {
  static const std::vector<fs::path> p = ZestawyFolderu(QV_STARSZE);
  return p;
}

// The set of the benchmark's argument: a sample by its number, then the sets an earlier commit
// wrote, then the large sets.
fs::path Zestaw(benchmark::State& s) {
  auto nr = static_cast<std::size_t>(s.range(0));
  if (nr < Przyklady().size()) return Przyklady()[nr];
  nr -= Przyklady().size();
  if (nr < Starsze().size()) return Starsze()[nr];
  nr -= Starsze().size();
  const auto& duze = DuzeZestawy(s);
  if (nr < duze.size()) return duze[nr];
  if (!duze.empty()) s.SkipWithError("nie ma takiego zestawu");
  return {};
}

constexpr int kZestawow = QV_LICZBA_PRZYKLADOW + QV_LICZBA_STARSZYCH + 6;

void ZestawyPomiaru(benchmark::State& s) {
  const bool ok = !DuzeZestawy(s).empty();
  for (auto _ : s) benchmark::DoNotOptimize(ok);
}
BENCHMARK(ZestawyPomiaru)->Iterations(1);

// Runs the command line in every iteration, the set given it copied first where the run saves it.
void Przebieg(benchmark::State& s, const std::vector<std::string>& przed, bool kopia, const char* blad) {
  const qv::bench::FolderUruchomien folder;
  const fs::path zestaw = Zestaw(s);
  if (zestaw.empty()) return;
  s.SetLabel(zestaw.stem().string());
  const fs::path plik = folder.katalog() / zestaw.filename();
  long szczyt = 0;
  for (auto _ : s) {
    s.PauseTiming();
    if (kopia) fs::copy_file(zestaw, plik, fs::copy_options::overwrite_existing);
    s.ResumeTiming();
    std::vector<std::string> argumenty = przed;
    for (std::string& a : argumenty)
      if (a == "PDF") a = (folder.katalog() / "wydruk.pdf").string();
    argumenty.push_back(kopia ? plik.string() : zestaw.string());
    long kib = 0;
    // The print's exit status tells what the set lacks (a sample without its filer's data
    // ends 8): only a print that wrote no PDF fails here.
    const double t = qv::bench::Uruchom(argumenty, &kib);
    if (t < 0 && !(przed.size() > 1 && przed[1] == "-pdf" && fs::exists(folder.katalog() / "wydruk.pdf"))) {
      s.SkipWithError(blad);
      return;
    }
    szczyt = std::max(szczyt, kib);
  }
  s.counters["szczyt_MiB"] = static_cast<double>(szczyt) / 1024.0;
}

void OtwarcieWOknie(benchmark::State& s) { Przebieg(s, {QV2025_PLIK}, false, "qv2025 PLIK failed"); }
BENCHMARK(OtwarcieWOknie)->DenseRange(0, kZestawow - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void ZapisPoOtwarciuWOknie(benchmark::State& s) {
  Przebieg(s, {QV_ZAPIS_PO_OTWARCIU_PLIK, "--okno"}, true, "zapis_po_otwarciu --okno failed");
}
BENCHMARK(ZapisPoOtwarciuWOknie)->DenseRange(0, kZestawow - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void WydrukPdf(benchmark::State& s) { Przebieg(s, {QV2025_PLIK, "-pdf", "PDF"}, false, "qv2025 -pdf failed"); }
BENCHMARK(WydrukPdf)->DenseRange(0, kZestawow - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
