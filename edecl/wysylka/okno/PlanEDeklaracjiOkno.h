#pragma once
// The e-declaration window "Zestawienie e-deklaracji" and its dialogs (signing, authorisation
// data, sending, reference number, gateway choice) on Qt Widgets. The windows only collect
// the user's choices; every operation is PlanEDeklaracji's. The window is shown and returns
// (the program's event loop serves it); the small choices run modal loops of their own.

#include <QDialog>
#include <functional>
#include <memory>

#include "edecl/wysylka/PlanEDeklaracji.h"
#include "platform/draw/Drukarka.h"

class QListWidget;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QLabel;

namespace qv {

class OknoWysylkiQt;

class PlanEDeklaracjiOkno : public QDialog {
 public:
  // `drukarka` gives the printer of a printout (the program's print set-up); nullptr: cancelled.
  PlanEDeklaracjiOkno(std::shared_ptr<ZestawienieEDeklaracji> zestawienie, UstawieniaPlanu ustawienia,
                      std::function<std::unique_ptr<Drukarka>()> drukarka, QWidget* rodzic = nullptr);
  ~PlanEDeklaracjiOkno() override;
  // init: the e-declarations made or checked with their notices, the window shown, then the
  // remarks or the schema check.
  void Otworz();

  PlanEDeklaracji& plan() { return *plan_; }
  QListWidget* lista() const { return lista_; }
  QPushButton* przyciskWielofunkcyjny() const { return wielofunkcyjny_; }

  void uaktualnijListe();
  void uaktualnijPrzyciski();
  void OknoPodpisu();
  void OknoPodpisywaniaDanymi(const std::function<void()>& bZrob);
  OknoWysylkiQt* OknoWysylki();
  void zapiszWybor();
  void wydrukujPotwierdzenie();
  void zmienNumerReferencyjny();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  bool Wybierz();
  void stworzWybor();
  void akcjaWielofunkcyjna();
  void zapiszPodpisana();

  std::shared_ptr<ZestawienieEDeklaracji> z_;
  std::unique_ptr<PlanEDeklaracji> plan_;
  std::function<std::unique_ptr<Drukarka>()> drukarka_;
  QListWidget* lista_ = nullptr;
  QPushButton* stworz_ = nullptr;
  QPushButton* wielofunkcyjny_ = nullptr;
  OknoWysylkiQt* wysylka_ = nullptr;
};

// The sending window "Wysyłka e-deklaracji": the record's fields, refilled on every focus gain.
class OknoWysylkiQt : public QDialog {
 public:
  explicit OknoWysylkiQt(PlanEDeklaracjiOkno& okno);
  void OknoWysylkiUstawWynik();
  QLineEdit* poleStatusu() const { return status_; }
  QPlainTextEdit* poleOpisu() const { return opis_; }

 protected:
  void changeEvent(QEvent* e) override;

 private:
  PlanEDeklaracjiOkno& okno_;
  QLineEdit* url_ = nullptr;
  QLineEdit* kod_ = nullptr;
  QLineEdit* ref_ = nullptr;
  QLineEdit* status_ = nullptr;
  QLineEdit* hash_ = nullptr;
  QLabel* ostrzezenie_ = nullptr;
  QPlainTextEdit* opis_ = nullptr;
};

}  // namespace qv
