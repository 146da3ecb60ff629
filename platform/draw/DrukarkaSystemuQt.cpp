// The module of the system's printer: Qt's QPrinter and its print dialog.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/draw/DrukarkaSystemu.h"

namespace qv {
namespace {

// Qt's Polish catalogue (qtbase_pl) has no text for the dialog's "Pages" choice, the page list
// added beside "Pages from", nor for its hint: the dialog would show them in English among its
// Polish controls. The program gives them their Polish texts itself.
void SpolszczZakresStron(QPrintDialog& dialog) {
  if (auto* strony = dialog.findChild<QAbstractButton*>(QStringLiteral("pagesRadioButton")))
    strony->setText(QStringLiteral("Strony"));
  if (auto* lista = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit")))
    lista->setToolTip(QStringLiteral("Podaj numery stron lub zakresy oddzielone przecinkami. Zakres to dwie liczby "
                                     "połączone łącznikiem, np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."));
}

class DrukarkaSystemuQt final : public DrukarkaSystemu {
 public:
  QPagedPaintDevice& urzadzenie() override { return p_; }
  QPrinter& qt() override { return p_; }
  void ustawNazweDokumentu(const QString& nazwa) override { p_.setDocName(nazwa); }
  QString nazwaDokumentu() const override { return p_.docName(); }
  void ustawOrientacje(QPageLayout::Orientation o) override { p_.setPageOrientation(o); }
  QPageLayout uklad() const override { return p_.pageLayout(); }
  bool wybierz(QWidget* wlasciciel, const QString& katalog) override {
    QPrintDialog dialog(&p_, wlasciciel);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    SpolszczZakresStron(dialog);
    // Qt proposes the file of printing to a file in the current folder only inside the home
    // folder, else in the home folder: the folder asked for stands there wherever it lies. The
    // printer chosen stays the dialog's.
    if (!katalog.isEmpty() && p_.outputFileName().isEmpty())
      if (auto* plik = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        // The name Qt made of the job (on some platforms none: the folder alone) is kept.
        const QString t = plik->text();
        const QString nazwa = t.isEmpty() || t.endsWith(u'/') ? QString() : QFileInfo(t).fileName();
        plik->setText(nazwa.isEmpty() ? QDir(katalog).absolutePath() + u'/' : QDir(katalog).absoluteFilePath(nazwa));
      }
    // The file's whole name shows in its field: the field is as wide as the name (up to most
    // of a small screen), and the dialog widens with it.
    if (auto* plik = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); plik && !plik->text().isEmpty()) {
      const int szerokosc = plik->fontMetrics().horizontalAdvance(plik->text()) + 4 * plik->fontMetrics().averageCharWidth();
      plik->setMinimumWidth(std::min(szerokosc, 800));
      plik->setCursorPosition(0);
    }
    return dialog.exec() == QDialog::Accepted;
  }
  QString nazwaDrukarki() const override { return p_.printerName(); }
  int rozdzielczosc() const override { return p_.resolution(); }
  bool zakresStron(int& od, int& doStrony) const override {
    if (p_.printRange() != QPrinter::PageRange) return false;
    od = p_.fromPage();
    doStrony = p_.toPage();
    return true;
  }
  bool skalaSzarosci() const override { return p_.colorMode() == QPrinter::GrayScale; }
  bool bladDrukarki() const override {
    return p_.printerState() == QPrinter::Error || p_.printerState() == QPrinter::Aborted;
  }
  void przerwij() override { p_.abort(); }
  QString plikWyjscia() const override { return p_.outputFileName(); }
  void ustawPlikWyjscia(const QString& plik) override { p_.setOutputFileName(plik); }

 private:
  QPrinter p_{QPrinter::HighResolution};
};

}  // namespace
}  // namespace qv

extern "C" __attribute__((visibility("default"))) qv::DrukarkaSystemu* qv_nowa_drukarka_systemu() {
  return new qv::DrukarkaSystemuQt;
}
