#pragma once
// The proposal tree of the new-set wizard: shows the composition of the set as rows, runs a
// row's action when it is clicked (or Space is pressed on the marked row), and then brings
// the visible items into line with a freshly built model: items whose identifier is gone are
// removed, missing ones are inserted at their position and surviving ones are updated in
// place, so a row the user collapsed stays collapsed. The same approach as the forms tree's
// reconciliation, but items are matched by identifier and refreshed in place.
//
// Headless: the visible items are reached through ElementPomocnika and WidokPomocnika, which
// the window side implements over its tree widget and tests implement in memory.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wizards/ReguleZestawienia.h"

namespace qv {

class FormularzZestawienie;
class PomocnikKreatoraZestawienia;

struct PunktPomocnika {
  int x = 0;
  int y = 0;
  friend bool operator==(const PunktPomocnika&, const PunktPomocnika&) = default;
};

// One visible item, or the invisible root.
class ElementPomocnika {
 public:
  virtual ~ElementPomocnika() = default;
  // Not a row: the root item.
  virtual bool jestWierszem() const = 0;
  virtual std::string cID() const = 0;
  virtual std::vector<ElementPomocnika*> dzieci() const = 0;
  // A new item made from the row (caption, the three images, identifier, action): appended,
  // or inserted right after `po` (first when `po` is null).
  virtual ElementPomocnika* dodaj(const WierszPomocnikaKreatoraZestawienia& w) = 0;
  virtual ElementPomocnika* wstaw(ElementPomocnika* po, const WierszPomocnikaKreatoraZestawienia& w) = 0;
  // Removes the child with everything under it.
  virtual void usun(ElementPomocnika* dziecko) = 0;
  // Caption, images and action from the row; identifier, children and expanded state stay.
  virtual void odswiez(const WierszPomocnikaKreatoraZestawienia& w) = 0;
  virtual const std::optional<AkcjaZestawienia>& akcja() const = 0;
  virtual void wyczyscAkcje() = 0;
  virtual void rozwin() = 0;
};

class WidokPomocnika {
 public:
  virtual ~WidokPomocnika() = default;
  virtual ElementPomocnika& korzen() = 0;
  // The item at a position in the tree, or null.
  virtual ElementPomocnika* ElementZPozycji(PunktPomocnika p) = 0;
  virtual void odmaluj() = 0;
  // The tree that gets this view's reactions (the window side keeps it).
  virtual void podlacz(PomocnikKreatoraZestawienia*) {}
};

class PomocnikKreatoraZestawienia {
 public:
  static constexpr int kSpacja = 32;

  PomocnikKreatoraZestawienia(FormularzZestawienie& z, std::shared_ptr<WidokPomocnika> widok);

  FormularzZestawienie& oAktywneZestawienie() { return z_; }
  WidokPomocnika& widok() { return *widok_; }
  const WierszeKreatora& aWiersze() const { return wiersze_; }

  // Builds the model from the set (which may correct the set) and reconciles the items.
  void Uaktualnij();
  // As a wizard field: holds no value; setting one refreshes the tree.
  void setData() { Uaktualnij(); }

  // The reactions of the tree view. Each does nothing while they are switched off (during a
  // refresh). `lewaKrawedz` is the left edge of the marked item's text.
  void ZaznaczonoElement(ElementPomocnika* e, int lewaKrawedz);
  void LewyPrzycisk(PunktPomocnika p) { if (reakcje_) OnClick(p); }
  void Klawisz(int kod) { if (reakcje_) OnKey(kod); }
  void wlacz(bool l = true) { reakcje_ = l; }
  bool wlaczony() const { return reakcje_; }

  void OnClick(std::optional<PunktPomocnika> p);
  void OnKey(int kod);

  // The refresh steps, public for the window side and the tests.
  static void odlaczZbedne(const WierszeKreatora& wiersze, ElementPomocnika& element);
  static void uzupelnijBrakujace(const WierszeKreatora& wiersze, ElementPomocnika& element);
  static void uzupelnijBrakujace(const WierszPomocnikaKreatoraZestawienia& w, ElementPomocnika& element, std::size_t p);
  // Expands the item unless it is a row, and does the same for its children.
  static void rozwin(ElementPomocnika& e);

 private:
  void Wykonaj(ElementPomocnika& e);

  FormularzZestawienie& z_;
  std::shared_ptr<WidokPomocnika> widok_;
  WierszeKreatora wiersze_;
  ElementPomocnika* oSelectedItem_ = nullptr;
  int lewaKrawedz_ = 0;
  std::optional<PunktPomocnika> aLastClickPos_;
  bool reakcje_ = true;
};

}  // namespace qv
