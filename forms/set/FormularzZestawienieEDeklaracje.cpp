// The set's list of e-declarations: one per main return filed, built from the forms, found
// by identifier, rebuilt one at a time, and brought up to date after the forms changed while
// keeping what was already signed or sent.
#include <algorithm>

#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/Diagnostyka.h"

namespace qv {

namespace {

std::shared_ptr<EDeklaracjaZestawienia> zbuduj(FormularzDane& fd) {
  if (auto& serwis = USLUGI_ZESTAWIENIA().edeklaracje) return serwis->Stworz(fd);
  // Without a model of its own the set takes what the form data build, when that answers
  // what the set needs of an e-declaration.
  std::shared_ptr<EDeklaracjaFormularza> e = fd.StworzEDeklaracje();
  auto wynik = std::dynamic_pointer_cast<EDeklaracjaZestawienia>(e);
  if (e && !wynik) DIAGNOSTYKA().trace("e-deklaracja " + fd.PobierzNazweIDEDeklaracji() + " bez obsługi zestawienia");
  return wynik;
}

// The document the form gives now, for comparison with a filed return's record: made also where
// the return cannot be filed as it stands (a barred joint return is still the one filed).
std::shared_ptr<EDeklaracjaZestawienia> zbudujDoPorownania(FormularzDane& fd) {
  if (auto& serwis = USLUGI_ZESTAWIENIA().edeklaracje) return serwis->StworzDoPorownania(fd);
  return zbuduj(fd);
}

// The return a filed record is of: its identifier, or for one kept as stored the one its text
// names.
std::string ZeznanieWyslanej(const EDeklaracjaZestawienia& e) {
  return e.cNazwaID().empty() ? e.ZeznanieJakoWyslane().value_or(std::string()) : e.cNazwaID();
}

// Whether the kept record `stara` holds another document than `nowa`, built now from its form.
// A sent record kept as stored, its document not its form's (named at opening), differs from
// any build: that is no change of the forms, and building it again would replace what was
// filed.
bool InnaNizZFormularza(const EDeklaracjaZestawienia& stara, const EDeklaracjaZestawienia& nowa) {
  const WysylkaEDeklaracji* w = stara.oWysylka();
  if (!stara.Niedopasowana().empty() && w && w->CzyWyslana()) return false;
  return stara.TekstXML() != nowa.TekstXML();
}

}  // namespace

void FormularzZestawienie::StworzEDeklaracjeWszystkie(bool usunNumery) {
  // Only what is not filed is built anew: a filed return's record stays as it is, in its place
  // (its form keeps the number and stays locked), also where the set no longer holds its form;
  // such a return changes by a correction.
  auto stare = std::move(aEDeklaracje);
  aEDeklaracje = {};
  if (usunNumery)
    for (auto& e : stare)
      if (e && !e->Wyslana()) e->UsunNumerReferencyjny();
  for (FormularzDane* fd : zeznaniaZEDeklaracja()) {
    const std::string id = fd->PobierzNazweIDEDeklaracji();
    bool wyslana = false;
    for (auto& e : stare)
      if (e && e->Wyslana() && ZeznanieWyslanej(*e) == id) {
        aEDeklaracje.push_back(std::move(e));
        wyslana = true;
      }
    if (!wyslana) StworzEDeklaracje(fd);
  }
  for (auto& e : stare)
    if (e && e->Wyslana()) aEDeklaracje.push_back(std::move(e));
  std::erase(aEDeklaracje, nullptr);
  UruchomPodstawowy();
}

std::vector<FormularzDane*> FormularzZestawienie::zeznaniaZEDeklaracja() const {
  std::vector<FormularzDane*> w;
  const std::vector<int> osoby3637 = sklada_ == 3 ? std::vector<int>{1, 2} : std::vector<int>{1};
  const std::vector<int> osobyInne = sklada_ == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
  auto dla = [&](int i, bool flaga, const char* kod) {
    if (FormularzDane* fd = flaga ? ZnajdzFormularz(i, std::string(kod)) : nullptr) w.push_back(fd);
  };
  for (int i : osoby3637) {
    dla(i, lPit36[i], "PIT36");
    dla(i, lPit37[i], "PIT37");
  }
  for (int i : osobyInne) {
    dla(i, lPit28[i], "PIT28");
    dla(i, lPit36L[i], "PIT36L");
    dla(i, lPit38[i], "PIT38");
    dla(i, lPit39[i], "PIT39");
    dla(i, lDsf1[i], "DSF1");
  }
  return w;
}

std::vector<const FormularzDane*> FormularzZestawienie::ZeznaniaTrzymaneJakoWyslane(const EDeklaracjaZestawienia& e) const {
  const std::optional<std::string> id = e.ZeznanieJakoWyslane();
  // A set of an earlier year is not this year's filing.
  if (!id || lWczytanyZStarszychLat) return {};
  const std::vector<FormularzDane*> zeznania = zeznaniaZEDeklaracja();
  if (!id->empty()) {
    for (const FormularzDane* fd : zeznania)
      if (fd->PobierzNazweIDEDeklaracji() == *id) return {fd};
    return {};
  }
  std::vector<const FormularzDane*> w;
  for (const FormularzDane* fd : zeznania)
    if (!ZnajdzEDeklaracje(fd->PobierzNazweIDEDeklaracji())) w.push_back(fd);
  return w;
}

bool FormularzZestawienie::ZeznanieTrzymaneJakoWyslane(const FormularzDane& zwrot) const {
  for (const auto& e : aEDeklaracje) {
    if (!e || !e->ZeznanieJakoWyslane()) continue;
    const std::vector<const FormularzDane*> z = ZeznaniaTrzymaneJakoWyslane(*e);
    if (std::find(z.begin(), z.end(), &zwrot) != z.end()) return true;
  }
  return false;
}

FormularzZestawienie& FormularzZestawienie::StworzEDeklaracje(FormularzDane* fd) {
  if (!fd) return *this;
  const std::string id = fd->PobierzNazweIDEDeklaracji();
  auto it = std::find_if(aEDeklaracje.begin(), aEDeklaracje.end(), [&](const auto& e) { return e->cNazwaID() == id; });
  if (it != aEDeklaracje.end()) {
    // A filed return's record is never replaced by a new document.
    if ((*it)->Wyslana()) return *this;
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("USUN NUMER REF");
    (*it)->UsunNumerReferencyjny();
    // The rebuilt one takes the old one's place, with a fresh sending record.
    auto nowa = zbuduj(*fd);
    if (nowa)
      *it = std::move(nowa);
    else
      aEDeklaracje.erase(it);
    return *this;
  }
  if (auto nowa = zbuduj(*fd)) aEDeklaracje.push_back(std::move(nowa));
  return *this;
}

std::shared_ptr<EDeklaracjaZestawienia> FormularzZestawienie::ZnajdzEDeklaracje(const FormularzDane& fd) const {
  return ZnajdzEDeklaracje(fd.PobierzNazweIDEDeklaracji());
}

std::shared_ptr<EDeklaracjaZestawienia> FormularzZestawienie::ZnajdzEDeklaracje(const std::string& id) const {
  for (const auto& e : aEDeklaracje)
    if (e->cNazwaID() == id) return e;
  return nullptr;
}

FormularzDane* FormularzZestawienie::ZnajdzFormularzEDeklaracji(const std::string& id) const {
  for (const auto& fd : aFormularzDane)
    if (fd->PobierzNazweIDEDeklaracji() == id) return fd.get();
  return nullptr;
}

void FormularzZestawienie::UsunEDeklaracje(const FormularzDane& fd) { UsunEDeklaracje(fd.PobierzNazweIDEDeklaracji()); }

void FormularzZestawienie::UsunEDeklaracje(const std::string& id) {
  for (std::size_t i = 0; i < aEDeklaracje.size();) {
    if (aEDeklaracje[i]->cNazwaID() != id) {
      ++i;
      continue;
    }
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("USUN NUMER REF");
    auto e = aEDeklaracje[i];
    e->UsunNumerReferencyjny();
    aEDeklaracje.erase(aEDeklaracje.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

int FormularzZestawienie::SprawdzZmianyWEDeklaracjachIDodajBrakujace() {
  // The returns a kept record holds as sent (its sending record read alone, or none readable)
  // get no fresh unsent e-declaration beside it: that would offer to send them as if never sent.
  std::vector<const FormularzDane*> trzymane;
  for (const auto& e : aEDeklaracje)
    if (e)
      for (const FormularzDane* fd : ZeznaniaTrzymaneJakoWyslane(*e)) trzymane.push_back(fd);
  auto stare = std::move(aEDeklaracje);
  aEDeklaracje.clear();
  StworzEDeklaracjeWszystkie(false);
  auto nowe = std::move(aEDeklaracje);
  for (auto& e : stare) e->UstawWykrytoZmiane(false);
  int wynik = 0;
  for (auto& nowa : nowe) {
    bool jest = false;
    for (auto& stara : stare) {
      if (stara->cNazwaID() != nowa->cNazwaID()) continue;
      jest = true;
      // A filed return's record is marked too (what the office holds differs from the forms),
      // but it is no change to build anew: that return changes by a correction.
      if (InnaNizZFormularza(*stara, *nowa)) {
        stara->UstawWykrytoZmiane(true);
        if (!stara->Wyslana()) wynik |= 1;
      }
    }
    if (const FormularzDane* fd = jest ? nullptr : ZnajdzFormularzEDeklaracji(nowa->cNazwaID());
        fd && std::find(trzymane.begin(), trzymane.end(), fd) != trzymane.end())
      jest = true;
    if (!jest) {
      stare.push_back(nowa);
      wynik |= 2;
    }
  }
  // The kept ones keep their sending records; the fresh ones of returns that had one go.
  aEDeklaracje = std::move(stare);
  // A filed return is compared with what its forms give whatever else stops it from being
  // filed now: a return barred since makes no e-declaration above, yet its forms may have
  // changed since it was filed.
  OznaczZmienioneWyslane();
  return wynik;
}

void FormularzZestawienie::OznaczZmienioneWyslane() {
  const std::vector<FormularzDane*> zeznania = zeznaniaZEDeklaracja();
  for (const auto& e : aEDeklaracje) {
    if (!e || !e->Wyslana()) continue;
    // Of a return the set no longer files, no document is built to differ from.
    const auto fd = std::find_if(zeznania.begin(), zeznania.end(),
                                 [&](const FormularzDane* z) { return z->PobierzNazweIDEDeklaracji() == e->cNazwaID(); });
    const auto nowa = fd == zeznania.end() ? nullptr : zbudujDoPorownania(**fd);
    e->UstawWykrytoZmiane(nowa && InnaNizZFormularza(*e, *nowa));
  }
}

bool FormularzZestawienie::CzySaUPO() const {
  return std::any_of(aEDeklaracje.begin(), aEDeklaracje.end(), [](const auto& e) {
    const WysylkaEDeklaracji* w = e->oWysylka();
    return w && !w->cPV_UPO().empty();
  });
}

bool FormularzZestawienie::JestNumerReferencyjny() const {
  return std::any_of(aFormularzDane.begin(), aFormularzDane.end(),
                     [](const auto& fd) { return fd->JestNumerReferencyjny(); });
}

}  // namespace qv
