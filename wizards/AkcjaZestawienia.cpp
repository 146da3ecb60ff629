#include "wizards/AkcjaZestawienia.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"

namespace qv {

namespace {

// The places of a person's composition that the wizards assign, by the set's names (the set
// says which flag or counter each name is).
constexpr const char* kFlagiOsob[] = {"lPit28", "lPit36", "lPit36L", "lPit37", "lPit38", "lPit39",
                                      "lDsf1",  "lPitM",  "lPit36PitIP", "lPit36LPitIP", "lPit36PitZ", "lPit36LPitZ"};
constexpr const char* kLicznikiOsob[] = {"nPit28Pit28B", "nPit28PitO",   "nPit36PitB",  "nPit36PitBR", "nPit36PitMIT",
                                         "nPit36PitDS",  "nPit36PitO",   "nPit37PitO",  "nPit36LPitB", "nPit36LPitBR",
                                         "nPit36LPitMIT", "nPit36LPitDS", "nPit36LPitO", "nPitZG"};

template <std::size_t N>
const FormularzZestawienie::MiejsceWSkladzie* wsrod(const char* const (&nazwy)[N], std::string_view pole) {
  for (const char* n : nazwy)
    if (pole == n) return FormularzZestawienie::MiejsceNazwy(n);
  return nullptr;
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
    if (const auto* f = wsrod(kFlagiOsob, p.pole); f && logiczna) {
      auto m = f->flaga;
      return [m, o, v](FormularzZestawienie& z) { (z.*m)[o] = v != 0; };
    }
    if (const auto* l = wsrod(kLicznikiOsob, p.pole); l && !logiczna && v >= 0) {
      auto m = l->licznik;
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
  // The flags first, then the counters, each by name.
  std::vector<std::string> v(std::begin(kFlagiOsob), std::end(kFlagiOsob));
  std::sort(v.begin(), v.end());
  std::vector<std::string> liczniki(std::begin(kLicznikiOsob), std::end(kLicznikiOsob));
  std::sort(liczniki.begin(), liczniki.end());
  v.insert(v.end(), liczniki.begin(), liczniki.end());
  return v;
}

bool JestFlagaSkladu(const std::string& pole) { return wsrod(kFlagiOsob, pole) != nullptr; }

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
