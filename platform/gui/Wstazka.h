#pragma once
// The ribbon: a command bar of tabs, captioned sections and picture buttons (Qt has none).
// A button's enabling condition is asked whenever the ribbon refreshes its buttons (on a
// short timer while it is shown, and before every click), so the code that opens, closes or
// sends a set never has to tell the ribbon anything.

#include <QFontMetrics>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QToolButton;
class QTimer;

namespace qv {

class RibbonButton {
 public:
  QString name;
  int image = 0;
  std::optional<int> imageDisabled;
  std::function<void(RibbonButton&)> activate;
  std::function<bool()> canActivate;  // none: always enabled
  // The key that runs the same command from anywhere in the window ("Ctrl+N"), named in the
  // button's tooltip; none: the button has no key of its own.
  QString skrot;

  // The condition now.
  bool mozna() const { return !canActivate || canActivate(); }
  // The state last shown.
  bool wlaczony() const { return wlaczony_; }
  QToolButton* widget() const { return widget_; }
  // What a click does: asks the condition again and runs the action only when it holds.
  void klik();

 private:
  friend class Ribbon;
  QToolButton* widget_ = nullptr;
  bool wlaczony_ = true;
};

class RibbonSection {
 public:
  RibbonSection(QString name, bool compactable) : name(std::move(name)), compactable(compactable) {}
  RibbonButton& addButton(QString name, int image, std::optional<int> imageDisabled,
                          std::function<void(RibbonButton&)> activate, std::function<bool()> canActivate = {});
  QString name;
  bool compactable;
  std::vector<std::unique_ptr<RibbonButton>> buttons;
  // Set by the layout: the section shows its buttons without captions.
  bool zwiniety = false;
  // Its buttons' captions broken onto two lines: the step before icons alone when room is short.
  bool dwuwierszowy = false;
  QRect obszar;  // the section's place on the ribbon, after layOut
};

class RibbonTab {
 public:
  explicit RibbonTab(QString caption) : caption(std::move(caption)) {}
  RibbonSection& addSection(QString name, bool compactable = false);
  QString caption;
  std::vector<std::unique_ptr<RibbonSection>> sections;
};

class Ribbon : public QWidget {
 public:
  explicit Ribbon(QWidget* rodzic);
  ~Ribbon() override;

  RibbonTab& addTab(QString caption = {});
  const std::vector<std::unique_ptr<RibbonTab>>& tabs() const { return tabs_; }
  // Makes the buttons' widgets (once) and lays them out.
  void create();
  // Places the sections and buttons for the current size; sections that may be compacted
  // drop their captions when the full layout does not fit the visible width.
  void layOut();
  // Asks every condition and shows each button's state.
  void odswiez();
  // The width the sections can use: the visible part of the ribbon.
  void ustawSzerokoscWidoczna(int px) { widoczna_ = px; }

  // Every button in order (tests and the window's commands).
  std::vector<RibbonButton*> przyciski() const;
  RibbonButton* przycisk(const QString& nazwa) const;

  // The ribbon by keyboard: the first enabled button takes the focus; Left and Right (Home,
  // End) move it among the enabled buttons, Enter or Space presses the one in focus, and
  // Escape hands the focus back through `wyjdz` (set by the window), as does a button's
  // command once it ran. False when no button is enabled.
  bool wejdzKlawiatura();
  // Where the focus goes when the keyboard leaves the ribbon.
  std::function<void()> wyjdz;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* cel, QEvent* e) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void pokazStan(RibbonButton& b);
  // A text's width in the ribbon's font, measured once: every layout (three before the window
  // is first shown, one on every resize) asks the same captions several times each.
  int szerokoscTekstu(const QFontMetrics& fm, const QString& tekst);
  std::vector<std::unique_ptr<RibbonTab>> tabs_;
  QHash<QString, int> szerokosci_;
  QString czcionkaSzerokosci_;  // the font (and resolution) the widths were measured in
  QTimer* zegar_ = nullptr;
  int widoczna_ = 0;
};

}  // namespace qv
