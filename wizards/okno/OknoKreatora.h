#pragma once
// The wizard frame's window: the heading, the page area with the page's lines, its yes/no
// answer or its fields, and the Back, Next (Finish on a last page) and Cancel buttons. It
// shows whatever page the headless frame holds and hands the user's choices back to it.

#include <QDialog>
#include <QSize>
#include <functional>
#include <vector>

#include "wizards/Kreator.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QComboBox;

namespace qv {

// What "Dalej" on a yes/no page without an answer tells the user.
inline constexpr const char* kProsbaOWybor = "Proszę wybrać jedną z możliwości, a następnie nacisnąć \"Dalej\".";

class OknoKreatora : public QDialog {
 public:
  explicit OknoKreatora(Kreator& k, QWidget* rodzic = nullptr);
  ~OknoKreatora() override;

  QPushButton* przyciskWstecz() const { return wstecz_; }
  QPushButton* przyciskDalej() const { return dalej_; }
  // What "Dalej" waits for, shown above the buttons while it is greyed.
  QLabel* dalejCzeka() const { return czeka_; }

 protected:
  void reject() override;
  // Enter in a field moves to the next one: it never finishes the page from a field.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void pokazKrok();
  void przepiszOdpowiedz();
  void naDalej();
  void naWstecz();
  void dodajWidoki(KrokKreatora& krok);
  void uzgodnij();

  Kreator& k_;
  QLabel* naglowek_ = nullptr;
  QWidget* obszar_ = nullptr;
  QVBoxLayout* uklad_ = nullptr;
  QPushButton* wstecz_ = nullptr;
  QPushButton* dalej_ = nullptr;
  QLabel* czeka_ = nullptr;
  QButtonGroup* takNie_ = nullptr;
  QComboBox* lista_ = nullptr;
  // Brings the page's widgets in line with their headless elements after the page changed them.
  std::vector<std::function<void()>> uzgodnienia_;
  // The size the last page gave the window: one the user changed since is where the next page
  // starts.
  QSize ustawiony_;
  bool bylaStrona_ = false;
};

// The modal loop of the wizards (EVENTLOOPEX): shows the frame over the main window and
// returns when the wizard is closed.
void PetlaModalnaKreatora(Kreator& k, QWidget* rodzic = nullptr);

}  // namespace qv
