// Damaged value lists: whatever a list holds, reading it gives a set or a run-time error
// for the caller to report, never a crash or another kind of failure.
#include <random>

#include "lib/setfile/PlikZestawu.h"
#include "platform/core/BladWykonania.h"
#include "tests/forms/set/ModulyTestowe.h"

namespace qv::test {
namespace {

Wartosc Losowa(std::mt19937& los) {
  switch (los() % 8) {
    case 0: return Wartosc();
    case 1: return Wartosc(los() % 2 == 0);
    case 2: return Wartosc(static_cast<long long>(los() % 5) - 1);
    case 3: return Wartosc(Liczba::z("123456789012345678901234567.5"));
    case 4: return Wartosc(std::string(los() % 2 ? "Koniec FD" : "@ Dzieci"));
    case 5: return Wartosc(vivevodo::PlikZestawu::koduj(Wartosc::tablica({Wartosc(1), Wartosc()})));
    case 6: return Wartosc::tablica({Wartosc("x")});
    default: return Wartosc(Data::utworz(2025, 1, 1));
  }
}

using ZestawOdpornosc = ZestawienieTest;

TEST_F(ZestawOdpornosc, UszkodzonaListaNieWywracaOdczytu) {
  FormularzZestawienie wzor;
  wzor.UstawSklada(3);
  wzor.lPit37[1] = wzor.lPit37[2] = true;
  wzor.nPit37PitO[1] = 2;
  wzor.lPitD = true;
  wzor.StworzFormularze();
  wzor.aPit11[1].push_back({});
  wzor.UstalLiczbeDzieci(2);
  const Tablica dobra = *wzor.Eksportuj();
  std::mt19937 los(20251231);
  int wczytane = 0;
  for (int proba = 0; proba < 400; ++proba) {
    Tablica t = dobra;
    const int zmian = 1 + static_cast<int>(los() % 6);
    for (int i = 0; i < zmian; ++i) t[los() % t.size()] = Losowa(los);
    if (proba % 5 == 0) t.resize(los() % t.size());
    FormularzZestawienie z;
    STAN().UstawAktywneZestawienie(&z);
    try {
      if (z.Importuj(Wartosc::tablica(t), "")) {
        ++wczytane;
        z.ObliczOdliczeniaDzieci();
        // What was read can be written again.
        vivevodo::PlikZestawu::kodujStrukture({}, z.Eksportuj());
      }
      FormularzZestawienie::ImportujDaneOsobowe(Wartosc::tablica(t));
    } catch (const BladWykonania&) {
      // a child's row that cannot be restored: the caller reports it
    }
    STAN().UstawAktywneZestawienie(nullptr);
  }
  EXPECT_GT(wczytane, 0);
}

TEST_F(ZestawOdpornosc, ZlyRodzajWKazdejPozycji) {
  FormularzZestawienie wzor;
  wzor.lPit37[1] = true;
  wzor.nPit37PitO[1] = 1;
  wzor.StworzFormularze();
  wzor.aPit11[2].push_back({});
  wzor.UstalLiczbeDzieci(1);
  const Tablica dobra = *wzor.Eksportuj();
  const std::vector<Wartosc> inne{Wartosc(), Wartosc(true), Wartosc(-3), Wartosc("tekst"), Wartosc::tablica()};
  for (std::size_t i = 0; i < dobra.size(); ++i)
    for (const Wartosc& w : inne) {
      Tablica t = dobra;
      t[i] = w;
      FormularzZestawienie z;
      STAN().UstawAktywneZestawienie(&z);
      try {
        if (z.Importuj(Wartosc::tablica(t), "")) vivevodo::PlikZestawu::kodujStrukture({}, z.Eksportuj());
      } catch (const BladWykonania&) {
        // a damaged byte text: the caller reports it
      }
      STAN().UstawAktywneZestawienie(nullptr);
    }
}

}  // namespace
}  // namespace qv::test
