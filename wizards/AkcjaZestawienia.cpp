/*
 * Turns a list of named assignments into changes of a set, or into text that shows them. The
 * factories and oraz only collect assignments; names, kinds and ranges are checked when the action
 * is run on a set. One filter over the set's composition table decides which per-person names are
 * accepted, and the functions that list or classify those names use it too.
 */
#include "wizards/AkcjaZestawienia.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"

namespace qv {

namespace {

// The place of a person's composition that the wizards assign under that name: the flag or the
// copy counter of any form but ORD-ZU, which its return's purpose of filing attaches.
const FormularzZestawienie::MiejsceWSkladzie* miejsceKreatora(std::string_view pole) {
  const FormularzZestawienie::MiejsceWSkladzie* m = FormularzZestawienie::MiejsceNazwy(pole);
  // The null test of kod must come first, since a string_view cannot be built from a null pointer.
  return m && m->kod && std::string_view(m->kod) != "ORDZU" && (m->flaga || m->licznik) ? m : nullptr;
}

// One assignment made ready to run: checked first, so a faulty list changes nothing.
std::function<void(FormularzZestawienie&)> przygotuj(const Przypisanie& p) {
  // The returned step captures plain values, not p, so it does not depend on the assignment's
  // lifetime.
  const bool logiczna = p.rodzaj == Przypisanie::Rodzaj::Logiczna;
  const int v = p.wartosc;
  // The checks below have no else branch: they rely on RAISEERROR not returning.
  auto zle = [&p] { RAISEERROR("Nieznane przypisanie zestawienia: " + p.pole); };
  if (p.osoba) {
    const int o = *p.osoba;
    if (o != 1 && o != 2) zle();
    if (p.pole == "nPitZGGdzie") {
      if (logiczna || v < 0 || v > 2) zle();
      return [o, v](FormularzZestawienie& z) { z.UstawPitZGGdzie(o, v); };
    }
    const auto* miejsce = miejsceKreatora(p.pole);
    if (miejsce && miejsce->flaga && logiczna) {
      auto m = miejsce->flaga;
      // The member pointer picks a per-person array of the set, indexed by the person's number 1
      // or 2.
      return [m, o, v](FormularzZestawienie& z) { (z.*m)[o] = v != 0; };
    }
    if (miejsce && miejsce->licznik && !logiczna && v >= 0) {
      auto m = miejsce->licznik;
      return [m, o, v](FormularzZestawienie& z) { (z.*m)[o] = v; };
    }
    // Reached by an unknown name, a kind that does not match the place, or a negative counter; a
    // person's assignment is not tried against the set-wide names below.
    zle();
  }
  if (logiczna) {
    if (p.pole == "lPitD") return [v](FormularzZestawienie& z) { z.lPitD = v != 0; };
    if (p.pole == "lPit2K") return [v](FormularzZestawienie& z) { z.lPit2K = v != 0; };
    if (p.pole == "lWychowujeSamotnieDzieci")
      return [v](FormularzZestawienie& z) { z.lWychowujeSamotnieDzieci = v != 0; };
  } else {
    // Name and range are tested together, so nSklada with 4 matches nothing and ends in the same
    // error as an unknown name.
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
  std::vector<std::string> flagi, liczniki;
  for (const FormularzZestawienie::MiejsceWSkladzie& m : FormularzZestawienie::Sklad())
    if (miejsceKreatora(m.nazwa)) (m.flaga ? flagi : liczniki).emplace_back(m.nazwa);
  std::sort(flagi.begin(), flagi.end());
  std::sort(liczniki.begin(), liczniki.end());
  flagi.insert(flagi.end(), liczniki.begin(), liczniki.end());
  return flagi;
}

// False for a counter as well as for a name the wizards may not assign.
bool JestFlagaSkladu(const std::string& pole) {
  const FormularzZestawienie::MiejsceWSkladzie* m = miejsceKreatora(pole);
  return m && m->flaga;
}

AkcjaZestawienia AkcjaZestawienia::Flaga(std::string pole, std::optional<int> osoba, bool wartosc) {
  return AkcjaZestawienia({Przypisanie{std::move(pole), osoba, Przypisanie::Rodzaj::Logiczna, wartosc ? 1 : 0}});
}

AkcjaZestawienia AkcjaZestawienia::Liczba(std::string pole, std::optional<int> osoba, int wartosc) {
  return AkcjaZestawienia({Przypisanie{std::move(pole), osoba, Przypisanie::Rodzaj::Liczba, wartosc}});
}

// The other action's assignments run after the ones already here, so for the same field the later
// value stands.
AkcjaZestawienia& AkcjaZestawienia::oraz(const AkcjaZestawienia& inna) {
  przypisania_.insert(przypisania_.end(), inna.przypisania_.begin(), inna.przypisania_.end());
  return *this;
}

void AkcjaZestawienia::operator()(FormularzZestawienie& z) const {
  std::vector<std::function<void(FormularzZestawienie&)>> kroki;
  // Every step is prepared before the first one runs; merging the two loops would leave a set half
  // changed when a later assignment is rejected.
  for (const auto& p : przypisania_) kroki.push_back(przygotuj(p));
  for (const auto& k : kroki) k(z);
}

// Checks nothing, so a faulty list can be shown too. Setting lPitD to true and nPitZGGdzie of
// person 1 to 2 gives "{|oZ| oZ:lPitD := .T., oZ:nPitZGGdzie[1] := 2}"; an empty list gives
// "{|oZ|}".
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
