/*
 * Finds the e-declaration class that belongs to a form code, and keeps a registry of factories
 * under class names. The name from KlasaEDeklaracjiDla is the key to look up with Znajdz. An
 * unknown code or class gives an empty result, while registering without a factory, or twice under
 * one name, is a run-time error.
 */
#include "forms/engine/dane/EDeklaracjaFormularza.h"

#include <array>

#include "platform/core/BladWykonania.h"

namespace qv {

// zalacznikDo counts only for PITO: PIT28 leads to EDeklaracjaPitO28, any other value, even an
// empty one, to EDeklaracjaPitO3x.
std::optional<KlasaEDeklaracji> KlasaEDeklaracjiDla(std::string_view kod, std::string_view zalacznikDo) {
  struct Wiersz {
    std::string_view kod;
    KlasaEDeklaracji klasa;
  };
  static constexpr std::array<Wiersz, 19> kKlasy{{
      {"PIT28", {"EDeklaracjaPit28", true}},    {"PIT28B", {"EDeklaracjaPit28B", false}},
      {"PIT2K", {"EDeklaracjaPit2K", false}},   {"PIT36", {"EDeklaracjaPit36", true}},
      {"PIT36L", {"EDeklaracjaPit36L", true}},  {"PIT37", {"EDeklaracjaPit37", true}},
      {"PIT38", {"EDeklaracjaPit38", true}},    {"PIT39", {"EDeklaracjaPit39", true}},
      {"PITB", {"EDeklaracjaPitB", false}},     {"PITBR", {"EDeklaracjaPitBR", false}},
      {"PITMIT", {"EDeklaracjaPitMIT", false}}, {"PITDS", {"EDeklaracjaPitDS", false}},
      {"PITD", {"EDeklaracjaPitD", false}},     {"PITM", {"EDeklaracjaPitM", false}},
      {"PITIP", {"EDeklaracjaPitIp", false}},   {"PITZG", {"EDeklaracjaPitZG", false}},
      {"PITZ", {"EDeklaracjaPitZ", false}},     {"ORDZU", {"EDeklaracjaOrdZU", false}},
      {"DSF1", {"EDeklaracjaDsf1", true}},
  }};
  // PIT/O has two classes: one for the lump-sum return, one for the others.
  if (kod == "PITO")
    return zalacznikDo == "PIT28" ? KlasaEDeklaracji{"EDeklaracjaPitO28", false}
                                  : KlasaEDeklaracji{"EDeklaracjaPitO3x", false};
  // Codes must match exactly; PIT-37 with a hyphen finds nothing.
  for (const auto& w : kKlasy)
    if (w.kod == kod) return w.klasa;
  return std::nullopt;
}

RejestrEDeklaracji& RejestrEDeklaracji::Instancja() {
  static RejestrEDeklaracji rejestr;
  return rejestr;
}

void RejestrEDeklaracji::Zarejestruj(std::string klasa, Fabryka fabryka) {
  if (!fabryka) RAISEERROR("E-deklaracja " + klasa + " bez fabryki");
  // Checked first because emplace would silently keep the earlier factory.
  if (fabryki_.contains(klasa)) RAISEERROR("E-deklaracja " + klasa + " zarejestrowana dwukrotnie");
  fabryki_.emplace(std::move(klasa), std::move(fabryka));
}

// The pointer leads into the registry itself, so it must not be used after Wyrejestruj has removed
// that class.
const RejestrEDeklaracji::Fabryka* RejestrEDeklaracji::Znajdz(std::string_view klasa) const {
  auto it = fabryki_.find(klasa);
  return it == fabryki_.end() ? nullptr : &it->second;
}

void RejestrEDeklaracji::Wyrejestruj(std::string_view klasa) {
  auto it = fabryki_.find(klasa);
  if (it != fabryki_.end()) fabryki_.erase(it);
}

}  // namespace qv
