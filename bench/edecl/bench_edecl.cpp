// Building an e-declaration, writing its document and checking it against the official
// schema. The goal is under 50 ms for the largest e-declaration the program makes; the test
// module here is PIT-38 with up to 50 PIT/ZG attachments (the schema's compiled form is
// kept after the first check, as in the program).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/ui/Komunikaty.h"
#include "tests/edecl/ModulPit38.h"
#include "tests/edecl/TabelaKrajow.h"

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

// The look-up of a country and of an office by name: a name of the dictionary, a partial one
// that lists the entries it came near, and a text of 1.4 MB, which is refused unread; without
// and with the names of the accounting product's country table. Each is meant to take well
// under a millisecond.
void BM_NazwySlownikowe(benchmark::State& stan) {
  qv::EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  if (stan.range(1)) vivevodo::KodKraju::aKraj() = qv::test::TabelaKrajow();
  qv::EDeklaracja::UpewnijSieZeSaSlowniki();
  const std::string dlugi(1400000, 'A');
  const std::string nazwy[] = {"Zjednoczone Królestwo", "Wyspy", dlugi};
  const std::string& nazwa = nazwy[stan.range(0)];
  const std::string urzad = stan.range(0) == 0 ? std::string("Urząd Skarbowy w Krakowie Podgórze") : nazwa;
  for (auto _ : stan) {
    benchmark::DoNotOptimize(qv::EDeklaracja::RozpoznajKraj(nazwa));
    benchmark::DoNotOptimize(qv::EDeklaracja::RozpoznajUrzad(urzad));
  }
  vivevodo::KodKraju::aKraj().reset();
  qv::EDeklaracja::ZapomnijSlowniki();
}
BENCHMARK(BM_NazwySlownikowe)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The first look-up of a process, its dictionary read for it: a country and an office by the
// name the dictionary writes (the other dictionary is not read, the word index not made), and
// an office by a declined name, for which the index is made.
void BM_PierwszaNazwa(benchmark::State& stan) {
  qv::EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  for (auto _ : stan) {
    qv::EDeklaracja::ZapomnijSlowniki();
    const std::string kod = stan.range(0) == 0   ? qv::EDeklaracja::PrzygotujKodKraju("NIEMCY")
                            : stan.range(0) == 1 ? qv::EDeklaracja::PrzygotujKodUrzedu("PIERWSZY URZĄD SKARBOWY KRAKÓW")
                                                 : qv::EDeklaracja::PrzygotujKodUrzedu("Urząd Skarbowy w Bolesławcu");
    if (kod != (stan.range(0) == 0 ? "DE" : stan.range(0) == 1 ? "1207" : "0202")) {
      stan.SkipWithError("nazwa nie dała swojego kodu");
      return;
    }
  }
  qv::EDeklaracja::ZapomnijSlowniki();
}
BENCHMARK(BM_PierwszaNazwa)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
