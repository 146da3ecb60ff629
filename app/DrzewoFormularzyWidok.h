#pragma once
// The forms tree view (MenuFormularzy) over the main window's tree widget: a thin layer.
// The controller lays the tree's description onto it item by item (ElementDrzewa), so an
// unchanged rebuild keeps every item, its selection and its expansion. Selecting an item, by
// mouse or keyboard, runs its action while selection actions are on; a folder has none. A click
// on the item already current runs it too, so a click always opens what it points at.

#include <QObject>
#include <QPointer>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "forms/set/DrzewoFormularzy.h"

namespace qv {

class ElementDrzewaQt;

class MenuFormularzy : public QObject, public WidokDrzewa {
 public:
  // Works on the widget the window made. The view is not the widget's child: whichever of the
  // two goes first, the other is left sound.
  explicit MenuFormularzy(QTreeWidget* drzewo);
  ~MenuFormularzy() override;

  ElementDrzewa& korzen() override;
  void Wlacz(bool wlacz = true) override;
  void rozwin() override;
  void usun() override;
  void oznacz(ElementDrzewa* element) override;

  QTreeWidget* drzewo() const { return drzewo_.data(); }
  bool wlaczone() const { return wlaczone_; }
  // After usun the form area is repainted through this (GOkno:drawingArea:invalidateRect).
  std::function<void()> odswiezObszar;

  // The action of the item just marked (itemMarked).
  void oznaczono(QTreeWidgetItem* element);

 protected:
  // A press on the item that is already current marks nothing new: its release opens it.
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  // The press being handled has already run an action through the change of item.
  bool uruchomionoPrzyNacisnieciu_ = false;
  QPointer<QTreeWidget> drzewo_;
  std::unique_ptr<ElementDrzewaQt> korzen_;
  bool wlaczone_ = true;
};

// The pictures of the items by image number (3 to 7).
QIcon IkonaWezla(int obraz);

}  // namespace qv
