#pragma once
// The form tab bar: the form area of the main window while a form is open. It owns one page
// container per page, shows one of them, and keeps a strip across the top with the form's
// name, the page number with the paging buttons and, for an attachment filed in several
// copies, the copy number with its buttons. The strip and its controls are made once per run
// and shared by every bar; each new bar adopts them.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/PrzyciskGrafika.h"

namespace qv {

// A page container: the page object of the form engine draws into it. Its input-focus
// callback is what the page installs to take over the keyboard.
class KontenerStrony : public QWidget {
 public:
  explicit KontenerStrony(QWidget* rodzic);
  std::function<void()> naFocus;
  // Runs the focus callback as the window system's focus gain would.
  void uruchomNaFocus() {
    if (naFocus) naFocus();
  }

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

class QVGrupaZakladek {
 public:
  // `miejsce`: the form area; `pozycja`: the containers' bottom-left corner; `odstep`: room
  // kept for the strip (the strip's own 30 logical units are added); `odstepPaneli`: left
  // margin of the first panel and gap between panels (logical units).
  QVGrupaZakladek(QWidget* okno, QWidget* miejsce, QPoint pozycja = {0, 0}, QPoint odstep = {0, 0},
                  QPoint odstepPaneli = {10, 15});
  ~QVGrupaZakladek();
  QVGrupaZakladek(const QVGrupaZakladek&) = delete;
  QVGrupaZakladek& operator=(const QVGrupaZakladek&) = delete;

  QVGrupaZakladek& dodaj();
  QVGrupaZakladek& usunWszystkie();
  QVGrupaZakladek& dostosuj();
  QVGrupaZakladek& ustawAktywna(KontenerStrony* zakladka);
  // When set, paging (the strip's buttons, Page Up and Page Down) asks it to show page n
  // instead of switching by itself, so that the form engine passes the page left into the data
  // and activates the one shown whether or not the window system moves the focus.
  std::function<void(int n)> przejdz;
  QVGrupaZakladek& pierwsza();
  QVGrupaZakladek& poprzednia();
  QVGrupaZakladek& nastepna();
  QVGrupaZakladek& ostatnia();
  // Page n, typed into the page box; a number outside the pages leaves the page as it is.
  void przejdzDoStrony(int n);
  void formularz(const std::string& nazwa, int stron);
  void utworzono();
  // `nr` the shown copy from 0, `ile` the copies; the three actions reopen the launcher.
  void deklaracja(int nr, int ile, std::function<void()> poprzedni, std::function<void()> nastepny,
                  std::function<void()> nowy, int maks = 99);

  QSize RealSize() const { return wielkosc_; }
  int NumerWybranejZakladki() const;
  KontenerStrony* Wybrana() const { return wybrana_; }
  const std::vector<KontenerStrony*>& Zakladka() const { return zakladki_; }
  QWidget* Miejsce() const { return miejsce_; }
  QPoint Odstep() const { return odstep_; }
  QPoint OdstepPaneli() const { return odstepPaneli_; }

  // The shared controls (the strip and everything on it).
  struct Kontrolki {
    QPointer<StatycznySkalowalny> oPasekGorny;
    std::array<PrzyciskGrafika*, 8> aPrzycisk{};
    QLineEdit* oStrona = nullptr;
    QLineEdit* oFormularz = nullptr;
    StatycznySkalowalny* oPanelStrona = nullptr;
    StatycznySkalowalny* oPanelFormularz = nullptr;
    StatycznySkalowalny* oPanelDeklaracja = nullptr;
    QLineEdit* oDeklaracja = nullptr;
  };
  static Kontrolki& kontrolki();
  static void initClass();

 private:
  void pokazNumer();
  void pokazStrone(int n);
  void ulozPanele(bool zDeklaracja);

  QPoint odstepPaneli_;
  QPoint pozycja_;
  QPoint odstep_;
  QPointer<QWidget> miejsce_;
  std::vector<KontenerStrony*> zakladki_;
  QSize wielkosc_;
  KontenerStrony* wybrana_ = nullptr;
};

}  // namespace qv
