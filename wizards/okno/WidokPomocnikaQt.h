#pragma once
// The proposal tree's view over a QTreeWidget: items made from rows, the three reactions
// (marking, left button down, keys) handed to the headless tree, icons by the rows' numbers.

#include <QPointer>
#include <QTreeWidget>
#include <memory>

#include "wizards/PomocnikKreatoraZestawienia.h"

namespace qv {

class KorzenPomocnikaQt;

class WidokPomocnikaQt : public QObject, public WidokPomocnika {
 public:
  explicit WidokPomocnikaQt(QWidget* rodzic = nullptr);
  ~WidokPomocnikaQt() override;

  // The tree the reactions go to; set once the headless tree exists.
  void podlacz(PomocnikKreatoraZestawienia* p) override { pomocnik_ = p; }
  QTreeWidget* drzewo() const { return drzewo_; }

  ElementPomocnika& korzen() override;
  ElementPomocnika* ElementZPozycji(PunktPomocnika p) override;
  void odmaluj() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QTreeWidget> drzewo_;
  std::unique_ptr<KorzenPomocnikaQt> korzen_;
  PomocnikKreatoraZestawienia* pomocnik_ = nullptr;
};

}  // namespace qv
