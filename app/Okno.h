#pragma once
// The program's main window: the ribbon across the top, the panel on the left (the
// charity's logo, the attach and detach buttons, the forms tree), the split bar, and the form
// area, where the open form's tab bar and pages live. Until a form is open the form area
// shows its empty state.

#include <QTreeWidget>
#include <array>
#include <memory>
#include <string>

#include "app/QVGlowneOkno.h"
#include "platform/gui/PasekPodzialu.h"
#include "platform/gui/PrzyciskGrafika.h"
#include "platform/gui/Wstazka.h"

class QMenu;
class QLabel;

namespace qv {

class Okno : public QVGlowneOkno {
 public:
  explicit Okno(std::optional<QSize> rozmiar = std::nullopt);
  ~Okno() override;

  Okno& create(bool lShow = true);
  Okno& ustawNazwe(const std::string& cNazwa);
  Okno& UaktualnijTlo() { return *this; }
  using QVGlowneOkno::resize;
  Okno& resize();
  Okno& splitterMoved();

  QTreeWidget* menuFormularzy() const { return oMenu; }

  // The application-wide scale; an absent value changes nothing; the result is the value
  // stored after the call.
  double DpiScale(std::optional<double> wartosc = std::nullopt);
  bool DpiScaleUseSystemSettings(std::optional<bool> wartosc = std::nullopt);

  // The ribbon's commands; the button is where the menu opens.
  void Otworz(QWidget* przycisk);
  void Zapisz(QWidget* przycisk);
  void Drukuj(QWidget* przycisk);
  void Opcje(QWidget* przycisk);
  bool Korekta();

  // The menus as the commands build them (fresh on every call).
  std::unique_ptr<QMenu> menuOtworz();
  std::unique_ptr<QMenu> menuZapisz();
  std::unique_ptr<QMenu> menuDrukuj();
  std::unique_ptr<QMenu> menuOpcje();

  // Where the charity's logo leads (an address without its scheme).
  static std::string adresFundacji();
  // The tax authority's search page for public-benefit organisations.
  static std::string adresWyszukiwarkiOPP();

  Ribbon* oRibbon = nullptr;
  QWidget* oPanel = nullptr;
  QTreeWidget* oMenu = nullptr;
  StatycznySkalowalny* oSponsor = nullptr;
  PasekPodzialu* oSplitBar = nullptr;
  std::array<PrzyciskGrafika*, 2> aPrzycisk{};
  int nFrameSize = 0;
  // The form area's empty state (shown while no form is open).
  QLabel* pustyObszar = nullptr;

 protected:
  void StworzMenu() override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void zbudujWstazke();
  void pokazMenu(std::unique_ptr<QMenu> menu, QWidget* przycisk);
};

}  // namespace qv
