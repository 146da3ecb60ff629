#include "wizards/PomocnikKreatoraZestawienia.h"

#include <algorithm>

#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

bool zawiera(ElementPomocnika& e, const ElementPomocnika* szukany) {
  for (ElementPomocnika* d : e.dzieci())
    if (d == szukany || zawiera(*d, szukany)) return true;
  return false;
}

}  // namespace

PomocnikKreatoraZestawienia::PomocnikKreatoraZestawienia(FormularzZestawienie& z, std::shared_ptr<WidokPomocnika> widok)
    : z_(z), widok_(std::move(widok)) {
  widok_->podlacz(this);
}

void PomocnikKreatoraZestawienia::Uaktualnij() {
  // Items marked or removed during the refresh must run no action.
  wlacz(false);
  wiersze_ = ReguleZestawienia(z_).UaktualnijWiersze();
  odlaczZbedne(wiersze_, widok_->korzen());
  uzupelnijBrakujace(wiersze_, widok_->korzen());
  rozwin(widok_->korzen());
  // The marked item may have been removed; forget it rather than keep a dangling pointer.
  if (oSelectedItem_ && !zawiera(widok_->korzen(), oSelectedItem_)) oSelectedItem_ = nullptr;
  wlacz(true);
  widok_->odmaluj();
}

void PomocnikKreatoraZestawienia::odlaczZbedne(const WierszeKreatora& wiersze, ElementPomocnika& element) {
  std::size_t i = 0;
  while (true) {
    const auto dzieci = element.dzieci();
    if (i >= dzieci.size()) break;
    ElementPomocnika* d = dzieci[i];
    const std::string id = d->cID();
    bool przezyl = false;
    for (const auto& w : wiersze) {
      if (w.cID != id) continue;
      przezyl = true;
      odlaczZbedne(w.aDzieci, *d);
    }
    if (przezyl) {
      ++i;
      continue;
    }
    d->wyczyscAkcje();
    element.usun(d);
  }
}

void PomocnikKreatoraZestawienia::uzupelnijBrakujace(const WierszeKreatora& wiersze, ElementPomocnika& element) {
  for (std::size_t i = 0; i < wiersze.size(); ++i) uzupelnijBrakujace(wiersze[i], element, i + 1);
}

void PomocnikKreatoraZestawienia::uzupelnijBrakujace(const WierszPomocnikaKreatoraZestawienia& w,
                                                     ElementPomocnika& element, std::size_t p) {
  const auto dzieci = element.dzieci();
  ElementPomocnika* dziecko = nullptr;
  if (dzieci.size() >= p) {
    ElementPomocnika* d = dzieci[p - 1];
    if (d->cID() != w.cID) {
      dziecko = element.wstaw(p == 1 ? nullptr : dzieci[p - 2], w);
    } else {
      d->odswiez(w);
      dziecko = d;
    }
  } else {
    dziecko = element.dodaj(w);
  }
  const bool bezDzieci = dziecko->dzieci().empty();
  uzupelnijBrakujace(w.aDzieci, *dziecko);
  // A row is expanded once, when it first gets children; after that the user decides.
  if (bezDzieci && !dziecko->dzieci().empty()) dziecko->rozwin();
}

void PomocnikKreatoraZestawienia::rozwin(ElementPomocnika& e) {
  if (!e.jestWierszem()) e.rozwin();
  for (ElementPomocnika* d : e.dzieci()) rozwin(*d);
}

void PomocnikKreatoraZestawienia::ZaznaczonoElement(ElementPomocnika* e, int lewaKrawedz) {
  if (!reakcje_) return;
  oSelectedItem_ = e;
  lewaKrawedz_ = lewaKrawedz;
  OnClick(aLastClickPos_);
}

void PomocnikKreatoraZestawienia::OnClick(std::optional<PunktPomocnika> p) {
  if (!p) return;
  ElementPomocnika* e = widok_->ElementZPozycji(*p);
  aLastClickPos_ = p;
  // A click on the expand button or the indentation left of the text is not a choice.
  if (e && e == oSelectedItem_ && p->x > lewaKrawedz_ && e->jestWierszem()) Wykonaj(*e);
}

void PomocnikKreatoraZestawienia::OnKey(int kod) {
  aLastClickPos_.reset();
  if (kod == kSpacja && oSelectedItem_ && oSelectedItem_->jestWierszem()) Wykonaj(*oSelectedItem_);
}

void PomocnikKreatoraZestawienia::Wykonaj(ElementPomocnika& e) {
  if (!e.akcja()) return;
  const AkcjaZestawienia akcja = *e.akcja();  // the item may go away in the refresh
  akcja(z_);
  Uaktualnij();
}

}  // namespace qv
