#pragma once
// The program's main window as the window tests show it, and the wizards as they drive them: the wizard running modally, its page's lines,
// its buttons, and whatever a failed check left open closed again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/StanProgramu.h"
#include "platform/core/Liczba.h"
#include "wizards/okno/OknoKreatora.h"

namespace qv {

// The main window made, connected as the program connects it, shown and active.
inline bool PokazOknoProgramu(Okno& okno) {
  okno.create(false);
  Stan().GOkno = &okno;
  PolaczCzesciProgramu(Stan(), okno);
  okno.showNormal();
  okno.resize(1000, 700);
  okno.activateWindow();
  return QTest::qWaitForWindowActive(&okno);
}

// The wizard window running modally now.
inline OknoKreatora* biezacyKreator() { return dynamic_cast<OknoKreatora*>(QApplication::activeModalWidget()); }

// The wizard's edit window that `przycisk` opens (a slip's amounts, a child's deductions):
// `tekst` typed into its field `pole` and confirmed with Enter, the window then accepted where
// Enter left it open. What the field showed after Enter; nothing where no such window or field
// was shown (the test fails then).
inline std::optional<std::string> WpiszWOknieEdycji(QPushButton* przycisk, const char* pole, const char* tekst) {
  std::optional<std::string> wPolu;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    auto* p = w->findChild<QLineEdit*>(pole);
    ASSERT_NE(p, nullptr) << pole;
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, tekst);
    QTest::keyClick(p, Qt::Key_Return);
    wPolu = p->text().toStdString();
    if (w->isVisible()) w->accept();
  });
  QTest::mouseClick(przycisk, Qt::LeftButton);
  return wPolu;
}

// The text lines of the wizard's page, as shown (not the dictionary's search box, whose hint
// follows the focus).
inline std::vector<std::string> linieStrony(OknoKreatora& k) {
  std::vector<std::string> l;
  for (QLabel* e : k.findChildren<QLabel*>())
    if (e->isVisible() && e != k.dalejCzeka() && e->objectName() != "Szukaj") l.push_back(e->text().toStdString());
  return l;
}

// The value a last page names for position `poz` in the lines under heading `naglowek`
// ("    poz. 52: 99,00 → 3 500,00" gives 3500.00; a form that joins, "    poz. 52: 46 200,00",
// its one value), as a number; nullopt where the page names none there.
inline std::optional<Liczba> WartoscNaStronie(const std::vector<std::string>& l, const std::string& naglowek, int poz) {
  auto it = std::find(l.begin(), l.end(), naglowek);
  if (it == l.end()) return std::nullopt;
  const std::string wstep = "    poz. " + std::to_string(poz) + ": ";
  for (++it; it != l.end() && it->rfind("    ", 0) == 0; ++it) {
    if (it->rfind(wstep, 0) != 0) continue;
    const std::size_t strzalka = it->find("\u2192 ");
    const std::string t = it->substr(strzalka == std::string::npos ? wstep.size() : strzalka + 4);
    std::string liczba;
    for (const char c : t)
      if (c == ',')
        liczba += '.';
      else if ((c >= '0' && c <= '9') || c == '-')
        liczba += c;
    return liczba.empty() ? Liczba() : Liczba::z(liczba);
  }
  return std::nullopt;
}

inline bool maLinie(OknoKreatora& k, const std::string& linia) {
  const auto l = linieStrony(k);
  return std::find(l.begin(), l.end(), linia) != l.end();
}

// The yes/no answer ("Tak", "Nie") chosen and "Dalej" pressed.
inline void odpowiedz(OknoKreatora& k, const char* ktora) {
  auto* r = k.findChild<QRadioButton*>(ktora);
  ASSERT_NE(r, nullptr) << ktora;
  r->click();
  QTest::mouseClick(k.przyciskDalej(), Qt::LeftButton);
}

inline void dalej(OknoKreatora& k) { QTest::mouseClick(k.przyciskDalej(), Qt::LeftButton); }

// Whatever a check that failed left open is closed, so that the wizard's loop ends and the
// test reports instead of waiting.
struct ZamknijOkna {
  ~ZamknijOkna() {
    for (int i = 0; i < 5; ++i)
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  }
};

inline void anuluj(OknoKreatora& k) {
  for (QPushButton* b : k.findChildren<QPushButton*>())
    if (b->text() == "Anuluj") {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  ADD_FAILURE() << "no Anuluj";
}

}  // namespace qv
