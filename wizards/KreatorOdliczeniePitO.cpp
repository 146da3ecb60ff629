/*
 * Collects the tax returns in the set that can carry a relief, asks which one to use when a list
 * holds several, and resolves that answer to a return or its PIT/O copy. Control runs from the
 * taxpayer's question to the spouse's and then to MoznaOdliczyc, and a question with at most one
 * candidate is skipped. The final lookup rebuilds the lists and matches the step's answer against
 * the names stored when the question was shown, so both must follow the same order.
 */
#include "wizards/KreatorOdliczeniePitO.h"

#include <algorithm>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

// lOsobno_ must be set before the lists are built, because it decides which list each person's
// returns enter. On false, neither the lists nor the window have been touched.
bool KreatorOdliczeniePitO::Inicjuj(std::string tytul, Rozmiar rozmiar, std::string naglowek, bool osobno) {
  lOsobno_ = osobno;
  if (!moznaOtworzyc()) return false;
  otwarty_ = true;
  UaktualnijListeFormularzy();
  init(std::move(tytul), rozmiar, std::move(naglowek));
  return true;
}

// Clearing first lets this run repeatedly without duplicates, and leaves the lists empty when
// there is no set. The order of the searches becomes the order of the choices offered.
void KreatorOdliczeniePitO::UaktualnijListeFormularzy() {
  for (auto& l : wszystkie_) l.clear();
  for (auto& l : zPitO_) l.clear();
  const FormularzZestawienie* z = o_.zestaw();
  if (!z) return;
  const int osob = z->nSklada() == 3 ? 2 : 1;
  for (int i = 1; i <= osob; ++i) {
    // With two people and lOsobno_ false, both people's returns go to list 1 and list 2 stays
    // empty, so the spouse's question never appears.
    const std::size_t k = lOsobno_ ? static_cast<std::size_t>(i - 1) : 0;
    const auto szukaj = [&](const char* kod, int licznik) {
      if (FormularzDane* fd = z->ZnajdzFormularz(i, std::string(kod))) {
        wszystkie_[k].push_back(fd);
        if (licznik > 0) zPitO_[k].push_back(fd);
      }
    };
    if (CzyUwzgledniacPit28()) szukaj("PIT28", z->nPit28PitO[i]);
    szukaj("PIT36", z->nPit36PitO[i]);
    szukaj("PIT36L", z->nPit36LPitO[i]);
    szukaj("PIT37", z->nPit37PitO[i]);
  }
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularza() {
  if (wszystkie_[0].empty() && wszystkie_[1].empty()) {
    NieMaJakOdliczyc();
    return;
  }
  PitODoKtoregoFormularzaDlaPodatnika();
}

// Returns true when there is nothing to ask. On false the step is only begun: the caller still has
// to add its text, call utworz and set the next step.
bool KreatorOdliczeniePitO::PitODoKtoregoFormularzaDla(int lista, const std::string& id,
                                                       std::function<void()> odbuduj) {
  const auto& l = wszystkie_[static_cast<std::size_t>(lista - 1)];
  if (l.size() <= 1) return true;
  auto& k = oKrok();
  k.ustawID(id);
  k.ustawObecny(std::move(odbuduj));
  wybor_ = std::make_shared<PoleWyboru>();
  auto& nazwy = nazwy_[static_cast<std::size_t>(lista - 1)];
  nazwy.clear();
  int pierwszy = 0;
  for (const FormularzDane* fd : l) {
    nazwy.push_back(fd->PobierzNazweDeklaracjiPrzyjazna());
    wybor_->addItem(nazwy.back());
    // pierwszy counts from 1, with 0 meaning none found yet. If the first return has a warning and
    // the second has none, it becomes 2; if all have warnings, the choice starts at 1.
    if (pierwszy == 0 && UwagaBezOdliczenia(*fd).empty()) pierwszy = static_cast<int>(nazwy.size());
  }
  wybor_->ustawNumer(pierwszy == 0 ? 1 : pierwszy);
  k.dodajElement(wybor_);
  k.dodajPole(wybor_);
  return false;
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularzaDlaPodatnika() {
  if (PitODoKtoregoFormularzaDla(1, "PitODoKtoregoFormularzaDlaPodatnika",
                                 [this] { PitODoKtoregoFormularzaDlaPodatnika(); })) {
    PitODoKtoregoFormularzaDlaMalzonka();
    return;
  }
  const FormularzZestawienie* z = o_.zestaw();
  auto& k = oKrok();
  k.dodajLinie("Wybierz formularz podatkowy, do którego ma być zastosowane " + NazwaOdliczeniaPrzyWyborzeFormularza() +
               (lOsobno_ && z && z->nSklada() == 3 ? " dla podatnika." : "."));
  UwagiWyboru(1);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { PitODoKtoregoFormularzaDlaMalzonka(); });
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularzaDlaMalzonka() {
  if (PitODoKtoregoFormularzaDla(2, "PitODoKtoregoFormularzaDlaMalzonka",
                                 [this] { PitODoKtoregoFormularzaDlaMalzonka(); })) {
    MoznaOdliczyc();
    return;
  }
  auto& k = oKrok();
  k.dodajLinie("Wybierz formularz podatkowy, do którego ma być zastosowane " + NazwaOdliczeniaPrzyWyborzeFormularza() +
               " dla małżonka.");
  UwagiWyboru(2);
  k.utworz();
  k.ustawDalej([this](const OdpowiedzKroku&) { MoznaOdliczyc(); });
}

// Must run before the step's utworz. Returns without a warning are skipped, and a blank line sets
// each warning apart.
void KreatorOdliczeniePitO::UwagiWyboru(int lista) {
  for (const FormularzDane* fd : wszystkie_[static_cast<std::size_t>(lista - 1)]) {
    const std::vector<std::string> uwaga = UwagaBezOdliczenia(*fd);
    if (uwaga.empty()) continue;
    oKrok().dodajLinie("");
    for (const std::string& l : uwaga) oKrok().dodajLinie(l);
  }
}

void KreatorOdliczeniePitO::NieMaJakOdliczyc() {
  auto& k = oKrok();
  k.ustawID("NieMaJakOdliczyc");
  k.ustawObecny([this] { NieMaJakOdliczyc(); });
  k.ustawKoniec();
  k.dodajLinie("Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy.");
  k.utworz();
  wylaczPierwszyPrzycisk();
  k.ustawDalej([this](const OdpowiedzKroku&) { destroy(); });
}

// Returns nullptr when copy nr is missing and may not be added. After an addition the lookup is
// repeated, and it can still find nothing, so callers must check the result.
FormularzDane* KreatorOdliczeniePitO::PitOZwrotu(FormularzDane& r, bool mozeDodac, int nr) {
  FormularzZestawienie& z = *o_.zestaw();
  const int kto = r.KtoSklada();
  const std::string kod = r.cFormularz;
  FormularzDane* p = z.ZnajdzFormularz(kto, std::string("PITO"), nr, kod);
  if (!p && mozeDodac) {
    z.DodajFormularz(kto, "PITO", kod);
    if (o_.stworzMenu) o_.stworzMenu();
    p = z.ZnajdzFormularz(kto, std::string("PITO"), nr, kod);
  }
  return p;
}

FormularzDane* KreatorOdliczeniePitO::WybranyFormularz(int lista) {
  if (!o_.zestaw() || lista < 1 || lista > 2) return nullptr;
  // Rebuilt here so that the pointers reflect the set as it is now, not as it was when the
  // question was shown.
  UaktualnijListeFormularzy();
  const std::size_t k = static_cast<std::size_t>(lista - 1);
  const auto& l = wszystkie_[k];
  if (l.size() == 1) return l.front();
  const OdpowiedzKroku v =
      oKrok().dozor(lista == 1 ? "PitODoKtoregoFormularzaDlaPodatnika" : "PitODoKtoregoFormularzaDlaMalzonka");
  const auto* nazwa = std::get_if<std::string>(&v);
  // No text answer is stored for the step, so no return can be named.
  if (!nazwa) return nullptr;
  // The choice by its place among the names the step offered.
  const auto& nazwy = nazwy_[k];
  const auto it = std::find(nazwy.begin(), nazwy.end(), *nazwa);
  if (it == nazwy.end()) return nullptr;
  const std::size_t x = static_cast<std::size_t>(it - nazwy.begin());
  // The names date from when the step was shown, while the list is fresh and may have become
  // shorter.
  if (x >= l.size()) return nullptr;
  return l[x];
}

FormularzDane* KreatorOdliczeniePitO::WybierzPitO(bool mozeDodac, int lista, int nr) {
  // This call comes first because it also refreshes wszystkie_ and zPitO_, which the test below
  // reads.
  FormularzDane* r = WybranyFormularz(lista);
  if (!r) return nullptr;
  const std::size_t k = static_cast<std::size_t>(lista - 1);
  if (wszystkie_[k].size() == 1 && !zPitO_[k].empty())
    return o_.zestaw()->ZnajdzFormularz(r->KtoSklada(), std::string("PITO"), nr, r->cFormularz);
  return PitOZwrotu(*r, mozeDodac, nr);
}

}  // namespace qv
