#pragma once
// The system's printer behind plain virtual calls. Its one implementation lives in a module of
// its own that links Qt's print support (`qv_drukarka_systemu`), opened when a print first goes
// to a printer: linked in, print support and the system's print plugin were loaded and bound at
// every start of the program, the unattended PDF print included, which never uses them.

#include <QPageLayout>
#include <QString>
#include <memory>
#include <string>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace qv {

class DrukarkaSystemu {
 public:
  virtual ~DrukarkaSystemu() = default;
  // The device a painter draws the job on.
  virtual QPagedPaintDevice& urzadzenie() = 0;
  // Qt's printer itself, for what only Qt's own interface says (the tests set a PDF output).
  virtual QPrinter& qt() = 0;
  virtual void ustawNazweDokumentu(const QString& nazwa) = 0;
  virtual QString nazwaDokumentu() const = 0;
  virtual void ustawOrientacje(QPageLayout::Orientation o) = 0;
  virtual QPageLayout uklad() const = 0;
  // Qt's print dialog with a page range to choose; true when the user chose to print. A file
  // printed to is proposed in `katalog` when one is given.
  virtual bool wybierz(QWidget* wlasciciel, const QString& katalog) = 0;
  virtual QString nazwaDrukarki() const = 0;
  virtual int rozdzielczosc() const = 0;
  // The pages chosen, or false when every page is to be printed.
  virtual bool zakresStron(int& od, int& doStrony) const = 0;
  virtual bool skalaSzarosci() const = 0;
  // The printer reported an error or the job was aborted.
  virtual bool bladDrukarki() const = 0;
  virtual void przerwij() = 0;
  // The file the printer prints to (Qt's "print to file"), empty for a printer.
  virtual QString plikWyjscia() const = 0;
  virtual void ustawPlikWyjscia(const QString& plik) = 0;
};

// A new printer (Qt's default printer, high resolution), or null with the reason, in Polish,
// in `powod` when the module cannot be opened.
std::unique_ptr<DrukarkaSystemu> NowaDrukarkaSystemu(std::string* powod);

}  // namespace qv

// The module's entry point, looked up by this name.
extern "C" qv::DrukarkaSystemu* qv_nowa_drukarka_systemu();
