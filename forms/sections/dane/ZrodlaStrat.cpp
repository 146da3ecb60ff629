/*
 * Finds revenue sources in free text by searching for word stems, and words the notice for a loss
 * larger than those sources' income. The search folds the text to plain capitals, then walks one
 * fixed table, so results come in table order, not text order.
 */
#include "forms/sections/dane/ZrodlaStrat.h"

#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Stems must be written in the folded form, or they never match.
struct SlowaZrodla {
  ZrodloPrzychodow zrodlo;
  std::vector<std::string_view> slowa;  // in capitals, without Polish letters
};

const std::vector<SlowaZrodla>& Slowa() {
  static const std::vector<SlowaZrodla> s{
      {ZrodloPrzychodow::Praca, {"STOSUN", "PRACA", "PRACY"}},
      {ZrodloPrzychodow::Emerytury, {"EMERYTUR", "RENTA", "RENTY"}},
      {ZrodloPrzychodow::Dzialalnosc, {"GOSPODARCZ"}},
      {ZrodloPrzychodow::DzialySpecjalne, {"SPECJALN"}},
      {ZrodloPrzychodow::Osobiscie, {"OSOBISCIE", "ZLECENI"}},
      {ZrodloPrzychodow::PrawaMajatkowe, {"AUTORSK", "PRAW MAJATKOW", "PRAWA MAJATKOW"}},
      {ZrodloPrzychodow::Zbycie, {"ZBYCI"}},
      {ZrodloPrzychodow::Nierejestrowana, {"NIEREJESTROWAN"}},
      {ZrodloPrzychodow::Przetworzone, {"PRZETWORZON"}},
      {ZrodloPrzychodow::Inne, {"NAJEM", "NAJMU", "DZIERZAW", "INNE ZRODL"}},
  };
  return s;
}

}  // namespace

std::vector<ZrodloPrzychodow> ZrodlaWymienione(std::string_view tekst) {
  // Most returns name no loss: nothing to look for, on every recompute.
  if (tekst.empty()) return {};
  // Without this folding "osobiście" would miss the stem OSOBISCIE.
  const std::string t = BEZPOLSKICHZNAKOW(WielkieLitery(tekst));
  std::vector<ZrodloPrzychodow> wynik;
  // "Najem, działalność gospodarcza" yields Dzialalnosc first, then Inne.
  for (const SlowaZrodla& z : Slowa())
    for (std::string_view s : z.slowa)
      if (t.find(s) != std::string::npos) {
        wynik.push_back(z.zrodlo);
        // One matching stem is enough; going on could add the same source twice.
        break;
      }
  return wynik;
}

std::string UwagaOStracieZeZrodla(const Liczba& dochodZrodel) {
  return "Stratę z lat ubiegłych odlicza się tylko od dochodu ze źródła, z którego ją poniesiono (art. 9 ust. 3 "
         "ustawy): źródła wymienione przy stracie dały w tym roku " +
         dochodZrodel.tekst(2) + " zł dochodu. Pozostałą część straty można odliczyć w kolejnych latach.";
}

}  // namespace qv
