#pragma once
// The choice windows of sales documents, warehouse documents and goods. Each is a window-modal
// dialog that opens at once and deletes itself when it closes: Enter, a chosen row or the first
// button choose, Esc or "Anuluj" close without choosing.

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

// The choice among several records that a finder found: a list of their rows, "OK" (or a chosen
// row) closes the window and then hands the chosen row's position to `wybrany`.
class VIVEVODO_API OknoWyboruZListy : public QDialog {
 public:
  struct Kolumna {
    QString naglowek;
    int szerokosc = 0;
    bool doPrawej = false;
  };
  OknoWyboruZListy(const QString& tytul, const std::vector<Kolumna>& kolumny,
                   const std::vector<std::vector<std::string>>& wiersze, std::function<void(int pozycja)> wybrany,
                   QWidget* rodzic = nullptr);
  QTableWidget* przegladarka() const { return tabela_; }
  void wybierz();

 private:
  std::function<void(int)> wybrany_;
  int wierszy_ = 0;
  QTableWidget* tabela_ = nullptr;
};

// WyborDokumentSprzedazy():new(block): the window opened and shown. Every window here goes
// away by itself when it closes.
VIVEVODO_API OknoWyboruDokumentuSprzedazy* WybierzDokumentSprzedazy(std::function<void()> wybrany);
// WyszukajTowar:wybierz and WyszukajDokumentMagazynowy:wybierz: the choice among the records;
// the chosen goods go to the goods list in their own warehouse, the chosen document to its list.
VIVEVODO_API OknoWyboruZListy* WybierzTowar(std::vector<OdwolanieDoRekordu> odwolania);
VIVEVODO_API OknoWyboruZListy* WybierzDokumentMagazynowy(std::vector<OdwolanieDoRekordu> odwolania);

}  // namespace vivevodo
