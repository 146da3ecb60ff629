#pragma once
// The sources a return's loss text names ("Straty z lat ubiegłych (wymienić źródła)"), for the
// rule that a loss of earlier years is deducted from the income of its own source only (art. 9
// ust. 3: "o wysokość straty ze źródła przychodów ... podatnik może obniżyć dochód uzyskany z
// tego źródła"). Every return with such a loss (PIT-36 for each person, PIT-36L) reads its text
// here and limits the loss to the income of the sources named.
//
// Headless.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

// The sources of revenue as the income tables name them (art. 10 ust. 1).
enum class ZrodloPrzychodow {
  Praca,            // employment, outwork, cooperative employment
  Emerytury,        // pensions
  Dzialalnosc,      // non-agricultural business
  DzialySpecjalne,  // special agricultural production
  Osobiscie,        // personally performed activity (art. 13)
  PrawaMajatkowe,   // copyright and other property rights
  Zbycie,           // sale of things (art. 10 ust. 1 pkt 8 lit. d)
  Nierejestrowana,  // unregistered activity
  Przetworzone,     // sale of processed products
  Inne,             // other sources (rental among them)
};

// The sources the text names, each once, compared without case or Polish letters, by the words
// each source is known by ("pozarolnicza działalność gospodarcza", "działy specjalne produkcji
// rolnej", "najem" ...). Empty when the text names none of them.
std::vector<ZrodloPrzychodow> ZrodlaWymienione(std::string_view tekst);

// The notice of a loss typed above the income of the sources its text names.
std::string UwagaOStracieZeZrodla(const Liczba& dochodZrodel);

}  // namespace qv
