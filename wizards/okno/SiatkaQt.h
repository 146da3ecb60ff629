#pragma once
// The window side of the wizards' grid and of its row edit window: the grid's rows in a
// table (text, date and switch cells edited in place, drop-down cells, a button per row that
// opens the row's window, and a button that removes the marked row where the grid allows it),
// and the edit window as a dialog of labels, amount fields and switches laid out in its lines
// and places, stored into the row when the user accepts it.

#include <QDialog>
#include <QSize>
#include <QTableWidget>
#include <QWidget>
#include <memory>

#include "wizards/SiatkaKreatora.h"

class QPushButton;

namespace qv {

// The screen every wizard window must show its whole content on.
inline const QSize kNajwiekszeOkno{1024, 768};


class SiatkaQt : public QWidget {
 public:
  SiatkaQt(std::shared_ptr<SiatkaKreatora> s, QWidget* rodzic = nullptr);
  ~SiatkaQt() override;
  QTableWidget* tabela() const { return tabela_; }
  void odswiez();

 private:
  std::shared_ptr<SiatkaKreatora> s_;
  QTableWidget* tabela_ = nullptr;
  QPushButton* usun_ = nullptr;
  bool wOdswiezaniu_ = false;
};

class OknoEdycjiQt : public QDialog {
 public:
  explicit OknoEdycjiQt(OknoEdycjiKreatora& o, QWidget* rodzic = nullptr);
  void odswiez();

 private:
  OknoEdycjiKreatora& o_;
  std::vector<std::function<void()>> uzgodnienia_;
  // A refusal's message box takes the focus, which would finish the edit a second time.
  bool wOdmowie_ = false;
};

// Activate: the edit window shown modally over `rodzic`.
void PokazOknoEdycjiQt(OknoEdycjiKreatora& o, QWidget* rodzic);

QString TekstKwoty(const std::optional<Liczba>& k);
// A date as the user types it, day, month, year with any separators; the empty date otherwise.
Data DataZTekstu(const QString& t);

}  // namespace qv
