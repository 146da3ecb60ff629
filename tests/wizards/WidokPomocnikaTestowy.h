/*
 * Backs the wizard's tree interfaces with plain objects a test can inspect: items own their
 * children and the view owns the root. Code written against the interfaces uses the overridden
 * methods, while a test reads caption, image and counters directly. Clicks and lookups share one
 * flattened list, so an item's position leads back to it while the tree is unchanged.
 */
#pragma once
// An in-memory tree view for the proposal tree: items keep their caption, image, action and
// expanded state; a "position" is the index of an item in display order of the whole tree,
// carried in y, with x the horizontal place of the click.

#include <memory>
#include <string>
#include <vector>

#include "wizards/PomocnikKreatoraZestawienia.h"

namespace qv::test {

class ElementTestowy : public ElementPomocnika {
 public:
  ElementTestowy() = default;
  explicit ElementTestowy(const WierszPomocnikaKreatoraZestawienia& w) : wiersz_(true), id_(w.cID) { odswiez(w); }

  bool jestWierszem() const override { return wiersz_; }
  std::string cID() const override { return id_; }
  std::vector<ElementPomocnika*> dzieci() const override {
    std::vector<ElementPomocnika*> v;
    for (const auto& d : dzieci_) v.push_back(d.get());
    return v;
  }
  ElementPomocnika* dodaj(const WierszPomocnikaKreatoraZestawienia& w) override {
    ++utworzone;
    dzieci_.push_back(std::make_unique<ElementTestowy>(w));
    return dzieci_.back().get();
  }
  // A null po puts the new item first; a po that is not a direct child puts it last.
  ElementPomocnika* wstaw(ElementPomocnika* po, const WierszPomocnikaKreatoraZestawienia& w) override {
    ++utworzone;
    auto it = dzieci_.begin();
    if (po) {
      while (it != dzieci_.end() && it->get() != po) ++it;
      if (it != dzieci_.end()) ++it;
    }
    return dzieci_.insert(it, std::make_unique<ElementTestowy>(w))->get();
  }
  void usun(ElementPomocnika* d) override {
    std::erase_if(dzieci_, [d](const auto& e) { return e.get() == d; });
  }
  // Leaves the id and the children alone and does not raise utworzone, so a test can tell a
  // refreshed item from a rebuilt one.
  void odswiez(const WierszPomocnikaKreatoraZestawienia& w) override {
    podpis = w.podpis();
    obraz = w.nIkona;
    akcja_ = w.bWykonaj;
  }
  const std::optional<AkcjaZestawienia>& akcja() const override { return akcja_; }
  void wyczyscAkcje() override { akcja_.reset(); }
  void rozwin() override { rozwiniety = true; }

  ElementTestowy* dziecko(const std::string& id) {
    for (auto& d : dzieci_)
      if (d->id_ == id) return d.get();
    return nullptr;
  }
  // Lists parents before their children and leaves out the item it is called on: A holding A1,
  // then B, gives A, A1, B, so B has position 2. Collapsed items are listed too.
  void doListy(std::vector<ElementTestowy*>& v) {
    for (auto& d : dzieci_) {
      v.push_back(d.get());
      d->doListy(v);
    }
  }

  std::string podpis;
  int obraz = 0;
  bool rozwiniety = false;
  // Shared by all trees and not reset here, so compare it with an earlier reading.
  static inline int utworzone = 0;

 private:
  bool wiersz_ = false;
  std::string id_;
  std::optional<AkcjaZestawienia> akcja_;
  // Held by unique_ptr, so pointers handed out survive the vector's growth and end with usun or
  // the parent.
  std::vector<std::unique_ptr<ElementTestowy>> dzieci_;
};

class WidokTestowy : public WidokPomocnika {
 public:
  ElementPomocnika& korzen() override { return korzen_; }
  ElementTestowy& root() { return korzen_; }
  ElementPomocnika* ElementZPozycji(PunktPomocnika p) override {
    std::vector<ElementTestowy*> v;
    korzen_.doListy(v);
    if (p.y < 0 || p.y >= static_cast<int>(v.size())) return nullptr;
    return v[static_cast<std::size_t>(p.y)];
  }
  // The display position of an item.
  int pozycja(const ElementTestowy* e) {
    std::vector<ElementTestowy*> v;
    korzen_.doListy(v);
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i] == e) return static_cast<int>(i);
    return -1;
  }
  void odmaluj() override { ++odmalowania; }
  int odmalowania = 0;

 private:
  ElementTestowy korzen_;
};

}  // namespace qv::test
