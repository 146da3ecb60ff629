// Building an e-declaration, writing its document and checking it against the official
// schema. The goal is under 50 ms for the largest e-declaration the program makes; the test
// module here is PIT-38 with up to 50 PIT/ZG attachments (the schema's compiled form is
// kept after the first check, as in the program).

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ui/Komunikaty.h"
#include "tests/edecl/ModulPit38.h"

namespace {

void BM_Pit38BudowaIWalidacja(benchmark::State& stan) {
  qv::UstawKomunikaty(std::make_shared<qv::KomunikatyWsadowe>());
  qv::EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  for (auto _ : stan) {
    qv::test::Pit38 e;
    e.liczbaZalacznikow = static_cast<int>(stan.range(0));
    e.StworzWszystko("Pit-38", "PIT38 1");
    qv::WynikWalidacji w = e.oXMLDocument->schemaValidate(
        qv::EDeklaracja::ZnajdzSchemat("PIT-38 (18)", qv::EDeklaracja::KatalogSchematow()));
    if (!w.zgodny()) stan.SkipWithError("dokument niezgodny ze schematem");
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_Pit38BudowaIWalidacja)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
