// The module of the system's printer: Qt's QPrinter and its print dialog.
#include <QPrintDialog>
#include <QPrinter>

#include "platform/draw/DrukarkaSystemu.h"

namespace qv {
namespace {

class DrukarkaSystemuQt final : public DrukarkaSystemu {
 public:
  QPagedPaintDevice& urzadzenie() override { return p_; }
  QPrinter& qt() override { return p_; }
  void ustawNazweDokumentu(const QString& nazwa) override { p_.setDocName(nazwa); }
  QString nazwaDokumentu() const override { return p_.docName(); }
  void ustawOrientacje(QPageLayout::Orientation o) override { p_.setPageOrientation(o); }
  QPageLayout uklad() const override { return p_.pageLayout(); }
  bool wybierz(QWidget* wlasciciel) override {
    QPrintDialog dialog(&p_, wlasciciel);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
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

 private:
  QPrinter p_{QPrinter::HighResolution};
};

}  // namespace
}  // namespace qv

extern "C" __attribute__((visibility("default"))) qv::DrukarkaSystemu* qv_nowa_drukarka_systemu() {
  return new qv::DrukarkaSystemuQt;
}
