// The VAT rates of the EU member states (StawkiVAT::DlaKraju): fixed data of the library, seven
// period tables of the country keys with their percentages.

#include <map>

#include "lib/vat/KodKraju.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/Tekst.h"
#include "platform/tables/KontekstDanych.h"

namespace vivevodo {

using qv::Liczba;

namespace {

// The values index the arrays in zmienne(), so the two orders must agree. A new period goes before
// kOkresow and needs a list added for each key there: a missing one is left empty and the country
// silently drops out of that period.
enum Okres { Do2022, R2023, R2024, R2025DoCzerwca, R2025Lipiec, R2025OdSierpnia, Od2026, kOkresow };

// The order of the entries in every period; a key a period lacks is skipped.
constexpr std::string_view kKolejnosc[] = {"  ", "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                           "EL", "XG", "ES", "NL", "IE", "LT", "LU", "LV", "MT", "DE", "PL",
                                           "PT", "XM", "XA", "RO", "SK", "SI", "SE", "HU", "GB", "IT", "XI"};

using Lista = std::vector<std::string_view>;

// Keys whose list is the same in every period.
const std::map<std::string_view, Lista>& stale() {
  // procenty looks here first, so a key listed here hides its entry in zmienne(). A country whose
  // rates start to change has to move there, with its old list repeated for the earlier periods.
  static const std::map<std::string_view, Lista> m = {
      {"  ", {"23", "8", "5"}},        {"AT", {"20", "13", "10"}},      {"BE", {"21", "12", "6"}},
      {"BG", {"20", "9"}},             {"HR", {"25", "13", "5"}},       {"DK", {"25"}},
      {"FR", {"20", "10", "5.5", "2.1"}}, {"EL", {"24", "13", "6"}},    {"ES", {"21", "10", "4"}},
      {"NL", {"21", "9"}},             {"IE", {"23", "13.5", "9", "4.8"}}, {"LV", {"21", "12", "5"}},
      {"DE", {"19", "7"}},             {"PL", {"23", "8", "5"}},        {"PT", {"23", "13", "6"}},
      {"XM", {"22", "12", "5"}},       {"SI", {"22", "9.5", "5"}},      {"SE", {"25", "12", "6"}},
      {"HU", {"27", "18", "5"}},       {"IT", {"22", "10", "5", "4"}},  {"XI", {"20", "5"}},
  };
  return m;
}

// Keys whose list or presence changes, one list per period; empty: no entry in that period.
const std::map<std::string_view, std::array<Lista, kOkresow>>& zmienne() {
  // The order inside a list decides the rate code that StawkiVAT::Stawki assigns. Finland's 25.5
  // stands fourth in 2024 and gets code 3 while 24 keeps code 22; from 2025 it stands first and
  // takes code 22. Sorting a list would change what codes already stored in documents mean.
  static const std::map<std::string_view, std::array<Lista, kOkresow>> m = {
      {"CY", {{{"19", "9", "5"}, {"19", "9", "5"}, {"19", "9", "5"}, {"19", "9", "5", "3"}, {"19", "9", "5", "3"},
               {"19", "9", "5", "3"}, {"19", "9", "5", "3"}}}},
      {"CZ", {{{"21", "15", "10"}, {"21", "15", "10"}, {"21", "12"}, {"21", "12"}, {"21", "12"}, {"21", "12"}, {"21", "12"}}}},
      {"EE", {{{"20", "9"}, {"20", "9"}, {"22", "9"}, {"22", "9"}, {"24", "9"}, {"24", "9"}, {"24", "9"}}}},
      {"FI", {{{"24", "14", "10"}, {"24", "14", "10"}, {"24", "14", "10", "25.5"}, {"25.5", "14", "10"},
               {"25.5", "14", "10"}, {"25.5", "14", "10"}, {"25.5", "14", "10"}}}},
      {"XG", {{{}, {}, {}, {"17", "9", "6"}, {"17", "9", "6"}, {"17", "9", "6"}, {"17", "9", "6"}}}},
      {"LT", {{{"21", "9", "5"}, {"21", "9", "5"}, {"21", "9", "5"}, {"21", "9", "5"}, {"21", "9", "5"}, {"21", "9", "5"},
               {"21", "12", "5"}}}},
      {"LU", {{{"17", "8", "3"}, {"16", "13", "7", "3"}, {"17", "14", "8", "3"}, {"17", "14", "8", "3"},
               {"17", "14", "8", "3"}, {"17", "14", "8", "3"}, {"17", "14", "8", "3"}}}},
      {"MT", {{{"18", "7", "5"}, {"18", "7", "5"}, {"18", "12", "7", "5"}, {"18", "12", "7", "5"}, {"18", "12", "7", "5"},
               {"18", "12", "7", "5"}, {"18", "12", "7", "5"}}}},
      {"XA", {{{"18", "9", "4"}, {"18", "9", "4"}, {"16", "9", "4"}, {"16", "9", "4"}, {"16", "9", "4"}, {"16", "9", "4"},
               {"16", "9", "4"}}}},
      {"RO", {{{"19", "9", "5"}, {"19", "9", "5"}, {"19", "9", "5"}, {"19", "9", "5"}, {"19", "9", "5"}, {"21", "11"},
               {"21", "11"}}}},
      {"SK", {{{"20", "10"}, {"20", "10"}, {"20", "10"}, {"23", "19", "5"}, {"23", "19", "5"}, {"23", "19", "5"},
               {"23", "19", "5"}}}},
      {"GB", {{{"20", "5"}, {}, {}, {}, {}, {}, {}}}},
  };
  return m;
}

// The tests run from the newest period back, so each needs only its lower bound, and the month
// counts only in 2025. July 2025 gives Estonia 24% but Romania still 19%; August brings Romania's
// 21%. The test for 2026 must come first, or January 2026 would fall into the first half of 2025.
Okres okres(int rok, int miesiac) {
  if (rok >= 2026) return Od2026;
  if (rok >= 2025 && miesiac >= 8) return R2025OdSierpnia;
  if (rok >= 2025 && miesiac >= 7) return R2025Lipiec;
  if (rok >= 2025) return R2025DoCzerwca;
  if (rok >= 2024) return R2024;
  if (rok >= 2023) return R2023;
  return Do2022;
}

// The result is empty for an unknown key and for a key without rates in the period, such as GB
// from 2023 or XG before 2025.
std::vector<Liczba> procenty(std::string_view klucz, Okres o) {
  std::vector<Liczba> w;
  // Only keys of the period's table are looked up, in its order.
  for (std::string_view k : kKolejnosc) {
    // The comparison is exact, and a key present in the maps but absent from kKolejnosc is never
    // found.
    if (k != klucz) continue;
    const Lista* lista = nullptr;
    if (auto s = stale().find(k); s != stale().end()) lista = &s->second;
    else if (auto z = zmienne().find(k); z != zmienne().end()) lista = &z->second[o];
    if (lista)
      for (std::string_view p : *lista) w.push_back(Liczba::z(p));
    break;
  }
  return w;
}

std::string klucz(std::string_view kraj) {
  std::string_view t = qv::Obetnij(kraj);
  // Blanks only: the home country. Two characters: the key as it stands, case included.
  if (t.empty()) return "  ";
  // Such a text is not passed to KodKraju::kod, so it has to equal a table key: "EL" finds rates,
  // "el" finds none.
  if (qv::LiczbaZnakow(t) == 2) return std::string(t);
  return KodKraju::kod(t);
}

}  // namespace

std::vector<Liczba> StawkiVAT::DlaKraju(std::string_view kraj, std::optional<int> rok, std::optional<int> miesiac) {
  // Without a year the accounting year of the host applies, not today's, and without a month
  // January. For 2025 alone Estonia therefore gives 22%, the rate before July.
  return procenty(klucz(kraj), okres(rok.value_or(qv::DaneHosta().rokKsiegowy), miesiac.value_or(1)));
}

std::vector<Liczba> StawkiVAT::DlaKraju(std::string_view kraj, const qv::Data& data) {
  // An empty day means today, the same rule StawkiVAT::Stawki applies to its own day.
  const qv::Data d = data.pusta() ? qv::Data::dzisiaj() : data;
  return procenty(klucz(kraj), okres(d.rok(), d.miesiac()));
}

}  // namespace vivevodo
