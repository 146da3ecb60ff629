// A keystroke of the type-ahead search: the whole table refiltered by containment and the list
// back on its first passing row, on 10 000 rows of names the length of the official lists'.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "wizards/QVProstaPrzegladarka.h"

namespace {

void Wypelnij(qv::QVProstaPrzegladarka& p, int wierszy) {
  static const char* kSlowa[] = {"FUNDACJA", "STOWARZYSZENIE", "POMOCY", "DZIECIOM", "ŁÓDZKIE", "ŚWIĘTEGO",
                                 "ZWIERZĄT", "HOSPICJUM", "TOWARZYSTWO", "PRZYJACIÓŁ", "GDAŃSK", "ŻYCIA"};
  std::vector<std::vector<std::string>> w;
  w.reserve(static_cast<std::size_t>(wierszy));
  for (int i = 0; i < wierszy; ++i) {
    std::string nazwa;
    for (int j = 0; j < 6; ++j) nazwa += std::string(kSlowa[(i * 7 + j * 5 + i / 13) % 12]) + " ";
    nazwa += std::to_string(i);
    nazwa.resize(150, ' ');
    std::string krs = std::to_string(1000000 + i);
    krs.insert(0, 10 - krs.size(), '0');
    w.push_back({nazwa, krs});
  }
  p.ustawWiersze({"NAZWA", "NR_KRS"}, std::move(w));
  p.ustawPolaSzukane({"NR_KRS", "NAZWA"});
  // The wizards' marked-row action reads the marked row's field.
  p.itemMarked = [&p] { benchmark::DoNotOptimize(p.pole("NR_KRS")); };
}

// Each iteration: one more letter typed after "ho" (the list narrows), then Backspace (it widens
// again): two keystrokes.
void BM_KlawiszNa10000Wierszach(benchmark::State& s) {
  qv::QVProstaPrzegladarka p;
  Wypelnij(p, 10000);
  p.keyboard(U'h');
  p.keyboard(U'o');
  for (auto _ : s) {
    p.keyboard(U's');
    p.keyboard(qv::QVProstaPrzegladarka::kBackspace);
    benchmark::DoNotOptimize(p.widoczne().size());
  }
  s.SetItemsProcessed(2 * s.iterations());
}
BENCHMARK(BM_KlawiszNa10000Wierszach)->Unit(benchmark::kMillisecond);

// The first key of a search: every row tested.
void BM_PierwszyKlawisz(benchmark::State& s) {
  qv::QVProstaPrzegladarka p;
  Wypelnij(p, 10000);
  for (auto _ : s) {
    p.keyboard(U'ż');
    p.koniecCzasu();
    benchmark::DoNotOptimize(p.widoczne().size());
  }
}
BENCHMARK(BM_PierwszyKlawisz)->Unit(benchmark::kMillisecond);

}  // namespace
