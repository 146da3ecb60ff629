#pragma once
// The program's own Polish for the texts of Qt's print dialogs that Qt's Polish translation
// lacks (the print dialog's "Pages" choice and its double-sided printing choices, the printer
// properties dialog's "Advanced" and "Job Options" tabs and its questions). Installed after Qt's
// translation, it is asked first and answers only for those texts; everything else is Qt's.

#include <QTranslator>

namespace qv {

class TlumaczeniaProgramu : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* kontekst, const char* tekst, const char* rozroznienie = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace qv
