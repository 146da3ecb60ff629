#include "wizards/AkcjaZestawienia.h"

#include <functional>
#include <map>

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"

namespace qv {

namespace {

using Flagi = NaOsobe<bool> FormularzZestawienie::*;
using Liczniki = NaOsobe<int> FormularzZestawienie::*;

const std::map<std::string, Flagi, std::less<>>& flagiOsob() {
  static const std::map<std::string, Flagi, std::less<>> m{
      {"lPit28", &FormularzZestawienie::lPit28},       {"lPit36", &FormularzZestawienie::lPit36},
      {"lPit36L", &FormularzZestawienie::lPit36L},     {"lPit37", &FormularzZestawienie::lPit37},
      {"lPit38", &FormularzZestawienie::lPit38},       {"lPit39", &FormularzZestawienie::lPit39},
      {"lDsf1", &FormularzZestawienie::lDsf1},         {"lPitM", &FormularzZestawienie::lPitM},
      {"lPit36PitIP", &FormularzZestawienie::lPit36PitIP}, {"lPit36LPitIP", &FormularzZestawienie::lPit36LPitIP},
      {"lPit36PitZ", &FormularzZestawienie::lPit36PitZ},   {"lPit36LPitZ", &FormularzZestawienie::lPit36LPitZ},
  };
  return m;
}

const std::map<std::string, Liczniki, std::less<>>& licznikiOsob() {
  static const std::map<std::string, Liczniki, std::less<>> m{
      {"nPit28Pit28B", &FormularzZestawienie::nPit28Pit28B}, {"nPit28PitO", &FormularzZestawienie::nPit28PitO},
      {"nPit36PitB", &FormularzZestawienie::nPit36PitB},     {"nPit36PitBR", &FormularzZestawienie::nPit36PitBR},
      {"nPit36PitMIT", &FormularzZestawienie::nPit36PitMIT}, {"nPit36PitDS", &FormularzZestawienie::nPit36PitDS},
      {"nPit36PitO", &FormularzZestawienie::nPit36PitO},     {"nPit37PitO", &FormularzZestawienie::nPit37PitO},
      {"nPit36LPitB", &FormularzZestawienie::nPit36LPitB},   {"nPit36LPitBR", &FormularzZestawienie::nPit36LPitBR},
      {"nPit36LPitMIT", &FormularzZestawienie::nPit36LPitMIT}, {"nPit36LPitDS", &FormularzZestawienie::nPit36LPitDS},
      {"nPit36LPitO", &FormularzZestawienie::nPit36LPitO},   {"nPitZG", &FormularzZestawienie::nPitZG},
  };
  return m;
}

// One assignment made ready to run: checked first, so a faulty list changes nothing.
std::function<void(FormularzZestawienie&)> przygotuj(const Przypisanie& p) {
  const bool logiczna = p.rodzaj == Przypisanie::Rodzaj::Logiczna;
  const int v = p.wartosc;
  auto zle = [&p] { RAISEERROR("Nieznane przypisanie zestawienia: " + p.pole); };
  if (p.osoba) {
    const int o = *p.osoba;
    if (o != 1 && o != 2) zle();
    if (p.pole == "nPitZGGdzie") {
      if (logiczna || v < 0 || v > 2) zle();
      return [o, v](FormularzZestawienie& z) { z.UstawPitZGGdzie(o, v); };
    }
    if (auto f = flagiOsob().find(p.pole); f != flagiOsob().end() && logiczna) {
      auto m = f->second;
      return [m, o, v](FormularzZestawienie& z) { (z.*m)[o] = v != 0; };
    }
    if (auto l = licznikiOsob().find(p.pole); l != licznikiOsob().end() && !logiczna && v >= 0) {
      auto m = l->second;
      return [m, o, v](FormularzZestawienie& z) { (z.*m)[o] = v; };
    }
    zle();
  }
  if (logiczna) {
    if (p.pole == "lPitD") return [v](FormularzZestawienie& z) { z.lPitD = v != 0; };
    if (p.pole == "lPit2K") return [v](FormularzZestawienie& z) { z.lPit2K = v != 0; };
    if (p.pole == "lWychowujeSamotnieDzieci")
      return [v](FormularzZestawienie& z) { z.lWychowujeSamotnieDzieci = v != 0; };
  } else {
    if (p.pole == "nSklada" && v >= 1 && v <= 3) return [v](FormularzZestawienie& z) { z.UstawSklada(v); };
    if (p.pole == "nOpcjaWspolnegoRozliczania" && (v == 1 || v == 2))
      return [v](FormularzZestawienie& z) { z.nOpcjaWspolnegoRozliczania = qv::Liczba(v); };
    if (p.pole == "nPitDKogo" && (v == 1 || v == 2)) return [v](FormularzZestawienie& z) { z.UstawPitDKogo(v); };
    if (p.pole == "nPitDGdzie" && v >= 1 && v <= 3) return [v](FormularzZestawienie& z) { z.UstawPitDGdzie(v); };
  }
  zle();
  return {};
}

}  // namespace

std::vector<std::string> PolaSkladuOsob() {
  std::vector<std::string> v;
  for (const auto& [k, m] : flagiOsob()) v.push_back(k);
  for (const auto& [k, m] : licznikiOsob()) v.push_back(k);
  return v;
}

bool JestFlagaSkladu(const std::string& pole) { return flagiOsob().count(pole) > 0; }

AkcjaZestawienia AkcjaZestawienia::Flaga(std::string pole, std::optional<int> osoba, bool wartosc) {
  return AkcjaZestawienia({Przypisanie{std::move(pole), osoba, Przypisanie::Rodzaj::Logiczna, wartosc ? 1 : 0}});
}

AkcjaZestawienia AkcjaZestawienia::Liczba(std::string pole, std::optional<int> osoba, int wartosc) {
  return AkcjaZestawienia({Przypisanie{std::move(pole), osoba, Przypisanie::Rodzaj::Liczba, wartosc}});
}

AkcjaZestawienia& AkcjaZestawienia::oraz(const AkcjaZestawienia& inna) {
  przypisania_.insert(przypisania_.end(), inna.przypisania_.begin(), inna.przypisania_.end());
  return *this;
}

void AkcjaZestawienia::operator()(FormularzZestawienie& z) const {
  std::vector<std::function<void(FormularzZestawienie&)>> kroki;
  for (const auto& p : przypisania_) kroki.push_back(przygotuj(p));
  for (const auto& k : kroki) k(z);
}

std::string AkcjaZestawienia::tekst() const {
  std::string t = "{|oZ|";
  bool pierwsze = true;
  for (const auto& p : przypisania_) {
    t += pierwsze ? " " : ", ";
    pierwsze = false;
    t += "oZ:" + p.pole;
    if (p.osoba) t += "[" + std::to_string(*p.osoba) + "]";
    t += " := ";
    if (p.rodzaj == Przypisanie::Rodzaj::Logiczna)
      t += p.wartosc ? ".T." : ".F.";
    else
      t += std::to_string(p.wartosc);
  }
  return t + "}";
}

}  // namespace qv
