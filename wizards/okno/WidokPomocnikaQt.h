#pragma once
// The proposal tree's view over a QTreeWidget: items made from rows, the three reactions
// (marking, left button down, keys) handed to the headless tree, icons by the rows' numbers.
// A click that adds or removes rows leaves the rows below the clicked one where they stood:
// the rows above move instead (the list scrolls), so the next click hits the row the user saw.

#include <QPointer>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // The row clicked and the one just below it (their paths of identifiers) and where they
  // stood in the viewport, kept from the press to the redraw after the click's action: the
  // row clicked stays under the pointer; when the action removed it, the row below stays.
  struct Kotwica {
    std::vector<std::string> sciezka;
    int gora = 0;
  };
  std::vector<Kotwica> kotwica_;
  void zapamietajKotwice(const QPoint& p);
  void przywrocKotwice();
};

}  // namespace qv
