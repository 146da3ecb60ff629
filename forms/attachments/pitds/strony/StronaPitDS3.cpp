// Page 3 of PIT/DS: part E, the official list of branches with their numbers and units, the
// same for every copy, on screen and on paper. It has no field.
#include <string>
#include <vector>

#include "forms/attachments/pitds/oblicz/DzialyPitDS.h"
#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/attachments/pitds/strony/StronyPitDS.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/sections/PomocStron.h"

namespace qv {

using namespace strony;

namespace {

constexpr double kWiersz = 35;
constexpr double kTekstWykazu = 40;
// An exponent small and low enough to keep clear of the row above, whose "rodzina (-ny)" ends
// over it.
constexpr double kTekstWykladnika = 24, kUniesienieWykladnika = 8;
constexpr double kKoniecJednostki = 1600;

// The unit of a branch right-aligned to end at x 1600; gives where it begins. An exponent is
// set first, above the line, and the base ends where it begins.
double Jednostka(Formularz& f, double y, int numer) {
  const JednostkaDS j = JednostkaDzialuPitDS(numer);
  double poczatek = 0;
  if (!j.wykladnik.empty()) {
    double e = 0;
    f.Tekst({1500, y + kUniesienieWykladnika}, 100, kTekstWykladnika, j.wykladnik, true, false, &e);
    f.Tekst({1500, y}, e - 1500, kTekstWykazu, j.podstawa, true, false, &poczatek);
  } else {
    // "rodzina (-ny)" (branch 81) has the wide box of the list.
    const double x = numer == 81 ? 1300 : 1500;
    f.Tekst({x, y}, kKoniecJednostki - x, kTekstWykazu, j.podstawa, true, false, &poczatek);
  }
  return poczatek;
}

}  // namespace

void RYSUJPITDSKROPKI(Formularz& f, double y, double od, double doX) {
  od += 5;
  doX -= 5;
  // The gap before the unit is kept from the dot's own end, not from where it starts.
  const double kropka = f.TekstWielkosc(kTekstWykazu, ".");
  std::vector<Punkt> kropki;
  for (int x = 0; x < kPrawa; x += 25)
    if (od <= x && x + kropka <= doX) kropki.push_back({static_cast<double>(x), y});
  f.TekstWielokrotny(kropki, 1745, kTekstWykazu, ".");
}

void RysujPitDS_3(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 370}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  f.Tekst({190, y - 60}, 1745, 56, "E. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR");
  y -= 60;
  f.Linia({kLewa, y}, {kPrawa, y});
  y -= 30;
  for (const WierszWykazuDS& w : WykazDzialowPitDS()) {
    const double linia = y - kWiersz;
    y -= kWiersz;
    switch (w.rodzaj) {
      case RodzajWierszaDS::Sekcja: f.Tekst({190, linia}, 1745, kTekstWykazu, w.tekst); break;
      case RodzajWierszaDS::Grupa: f.Tekst({380, linia}, 1745, kTekstWykazu, w.tekst); break;
      case RodzajWierszaDS::Dzial: {
        const std::string nr = (w.numer < 10 ? "0" : "") + std::to_string(w.numer);
        f.Tekst({280, linia}, 1745, kTekstWykazu, nr);
        double koniecNazwy = 0;
        f.Tekst({380, linia}, 1745, kTekstWykazu, w.tekst, false, false, &koniecNazwy);
        RYSUJPITDSKROPKI(f, linia, koniecNazwy, Jednostka(f, linia, w.numer));
        break;
      }
      case RodzajWierszaDS::Pusty: break;
    }
  }
  NUMERSTRONY(f, "PIT/DS", 6, 3, kStronPitDS);
}

std::shared_ptr<Formularz> ZrobPitDS_3(std::optional<double> zakladki) {
  auto strona = NowaStrona(0, zakladki);
  strona->Tlo = [](Formularz& s) { RysujPitDS_3(s); };
  strona->Zmiana = [](int a, int b, bool w) { ZmianaPitDS_3(a, b, w); };
  return strona;
}

// Page 3 has no field: leaving it takes the other pages into the data and recomputes the copy.
void ZmianaPitDS_3(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(3, wymus, nrPola);
}

}  // namespace qv
