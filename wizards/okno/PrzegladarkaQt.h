#pragma once
// The dictionary browser's window side: the rows in a table view, the hint and the search
// window ("Szukaj:" and the text typed) over the list's heading, and a timer that ends the
// search once no key came for a while. Keys, clicks and focus go to the headless browser,
// which decides what the list shows.

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QTableView;
class QTimer;

namespace qv {

class QVProstaPrzegladarka;
class ModelPrzegladarki;

class PrzegladarkaQt : public QWidget {
 public:
  // How long a search stays without a key before it ends by itself.
  static constexpr int kCzasWyszukiwaniaMs = 4000;

  // The view keeps the browser alive: a page rebuilt by Back makes a new one while this view
  // still stands.
  PrzegladarkaQt(std::shared_ptr<QVProstaPrzegladarka> p, QWidget* rodzic = nullptr);
  ~PrzegladarkaQt() override;

  QTableView* widok() const { return widok_; }
  QLabel* okienko() const { return okienko_; }
  // The list as the headless browser now has it.
  void odswiez();
  // Keys typed before the list had the focus (the field that opened it, the keys after),
  // taken as if typed into the list, in order.
  void wpisz(const std::vector<int>& klawisze);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // A key for the search; false when it is none (it belongs to the list).
  bool szukaj(char32_t znak);

  std::shared_ptr<QVProstaPrzegladarka> wlasna_;
  QVProstaPrzegladarka& p_;
  ModelPrzegladarki* model_ = nullptr;
  QTableView* widok_ = nullptr;
  QLabel* okienko_ = nullptr;
  QTimer* czas_ = nullptr;
  bool wOdswiezaniu_ = false;
};

}  // namespace qv
