#pragma once
// A couple's PIT-37 set with its PIT/D and `kopiePitO` copies of PIT/O, a daughter whom both
// parents claim every month (and `dzieci` - 1 more children, each born on a date of its own),
// made the active set: what the PIT-37 benchmarks compute and what the PIT/O print benchmark
// prints. nullptr (the benchmark skipped with the reason) when it cannot be made.

#include <benchmark/benchmark.h>

#include <memory>
#include <cstdio>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/ui/Komunikaty.h"

namespace qv::bench {

// The PESEL of a child born on the day (2000 to 2099), `nr` its serial number: the months of a
// birth in this century are written 20 higher, the last digit is the checksum.
inline std::string PeselDziecka(int dzien, int miesiac, int rok, int nr) {
  char t[12];
  std::snprintf(t, sizeof t, "%02d%02d%02d%04d", rok % 100, miesiac + 20, dzien, nr % 10000);
  static constexpr int kWagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += kWagi[i] * (t[i] - '0');
  return std::string(t, 10) + static_cast<char>('0' + (10 - suma % 10) % 10);
}

inline std::unique_ptr<FormularzZestawienie> ZestawPit37ZKopiamiPitO(benchmark::State& stan, int kopiePitO,
                                                                     FormularzDane*& pit37, int dzieci = 1) {
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  ZarejestrujModulyProgramu();
  // More children than one PIT/O holds add a copy of it, which the window's tree would show:
  // there is no window here.
  if (!USLUGI_ZESTAWIENIA().odswiezDrzewo) USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
  auto z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
  z->UstawSklada(2);
  z->lPit37[1] = true;
  z->nPit37PitO[1] = kopiePitO;
  z->lPitD = true;
  z->UstawPitDKogo(1);
  z->UstawPitDGdzie(3);
  z->UstalLiczbeDzieci(dzieci);
  z->aDzieci[0].imie = "Zofia";
  z->aDzieci[0].nazwisko = "Wójcik";
  z->aDzieci[0].pesel = "17280913629";
  z->aDzieci[0].dataUrodzenia = "09082017";
  for (int i = 1; i < dzieci; ++i) {
    const int dzien = 1 + i % 28, miesiac = 1 + i % 12, rok = 2005 + i % 19;
    char data[9];
    std::snprintf(data, sizeof data, "%02d%02d%04d", dzien, miesiac, rok);
    auto& d = z->aDzieci[static_cast<std::size_t>(i)];
    d.imie = "Dziecko " + std::to_string(i + 1);
    d.nazwisko = "Wójcik";
    d.pesel = PeselDziecka(dzien, miesiac, rok, 100 * i + 2 * (i % 5));
    d.dataUrodzenia = data;
  }
  pit37 = z->StworzFormularze() ? z->ZnajdzFormularz(1, std::string("PIT37")) : nullptr;
  if (pit37 == nullptr) {
    stan.SkipWithError("nie udało się złożyć zestawu z PIT-37");
    STAN().UstawAktywneZestawienie(nullptr);
    return nullptr;
  }
  return z;
}

}  // namespace qv::bench
