#include "forms/set/UruchomieniaFormularzy.h"

#include "platform/ui/Komunikaty.h"

namespace qv {

UruchomieniaFormularzy& UruchomieniaFormularzy::Instancja() {
  static UruchomieniaFormularzy u;
  return u;
}

void UruchomieniaFormularzy::Zarejestruj(std::string nazwa, Uruchom uruchom) {
  uruchomienia_[std::move(nazwa)] = std::move(uruchom);
}

void UruchomieniaFormularzy::Wyrejestruj(std::string_view nazwa) {
  if (auto it = uruchomienia_.find(nazwa); it != uruchomienia_.end()) uruchomienia_.erase(it);
}

bool UruchomieniaFormularzy::Zarejestrowane(std::string_view nazwa) const {
  auto it = uruchomienia_.find(nazwa);
  return it != uruchomienia_.end() && it->second;
}

std::string NazwaFormularzaUruchomienia(std::string_view uruchom) {
  static const std::map<std::string, std::string, std::less<>> nazwy = {
      {"UruchomPit36", "PIT-36"}, {"UruchomPit37", "PIT-37"},    {"UruchomPit38", "PIT-38"},
      {"UruchomPit39", "PIT-39"}, {"UruchomDsf1", "DSF-1"},      {"UruchomPit36L", "PIT-36L"},
      {"UruchomPit28", "PIT-28"}, {"UruchomPit28B", "PIT-28/B"}, {"UruchomPitB", "PIT/B"},
      {"UruchomPitBR", "PIT/BR"}, {"UruchomPitIP", "PIT/IP"},    {"UruchomPitMIT", "PIT/MIT"},
      {"UruchomPitDS", "PIT/DS"}, {"UruchomPitZ", "PIT/Z"},      {"UruchomPitO", "PIT/O"},
      {"UruchomOrdZU", "ORD-ZU"}, {"UruchomPitD", "PIT/D"},      {"UruchomPit2K", "PIT-2K"},
      {"UruchomPitZG", "PIT/ZG"}, {"UruchomPitM", "PIT/M"},
  };
  auto it = nazwy.find(uruchom);
  return it != nazwy.end() ? it->second : std::string(uruchom);
}

std::string TekstFormularzNiedostepny(std::string_view uruchom) {
  return "Formularz " + NazwaFormularzaUruchomienia(uruchom) + " nie jest jeszcze dostępny w tej wersji programu.";
}

bool UruchomieniaFormularzy::Uruchom_(const WywolanieFormularza& w) const {
  auto it = uruchomienia_.find(w.uruchom);
  if (it == uruchomienia_.end() || !it->second) {
    POWIADOMIENIE(TekstFormularzNiedostepny(w.uruchom));
    return false;
  }
  return it->second(w.argumenty);
}

}  // namespace qv
