#pragma once
// The choice windows of sales documents and goods. Each is a window-modal dialog that opens
// at once and deletes itself when it closes: Enter, a chosen row or the first button choose,
// Esc or "Anuluj" close without choosing.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "lib/Eksport.h"
#include "lib/sales/WyborDokumentSprzedazy.h"
#include "lib/sales/WyszukajTowar.h"

class QTableWidget;

namespace vivevodo {

// The sales-document chooser: the block runs once, with OBROTYD standing on the chosen
// document, before the window closes.
class VIVEVODO_API OknoWyboruDokumentuSprzedazy : public QDialog {
 public:
  explicit OknoWyboruDokumentuSprzedazy(std::function<void()> wybrany, QWidget* rodzic = nullptr);
  ~OknoWyboruDokumentuSprzedazy() override;
  WyborDokumentSprzedazy& wybor() { return *wybor_; }
  QTableWidget* przegladarka() const { return tabela_; }
  // Chooses the current row: runs the block and closes.
  void wybierz();

 private:
  std::unique_ptr<WyborDokumentSprzedazy> wybor_;
  std::vector<int> rekordy_;
  QTableWidget* tabela_ = nullptr;
};

// The choice among several goods records; the chosen row's own warehouse goes to the list.
class VIVEVODO_API OknoWyboruTowaru : public QDialog {
 public:
  explicit OknoWyboruTowaru(std::vector<OdwolanieDoRekordu> odwolania, QWidget* rodzic = nullptr);
  QTableWidget* przegladarka() const { return tabela_; }
  void wybierz();

 private:
  std::vector<OdwolanieDoRekordu> odwolania_;
  std::vector<WierszTowaru> wiersze_;
  QTableWidget* tabela_ = nullptr;
};

// WyborDokumentSprzedazy():new(block) and WyszukajTowar:wybierz(references): the window
// opened and shown; it goes away by itself when it closes.
VIVEVODO_API OknoWyboruDokumentuSprzedazy* WybierzDokumentSprzedazy(std::function<void()> wybrany);
VIVEVODO_API OknoWyboruTowaru* WybierzTowar(std::vector<OdwolanieDoRekordu> odwolania);

}  // namespace vivevodo
