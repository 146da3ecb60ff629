#pragma once
// The printing layer over Qt: a printer chosen in Qt's print dialog (QPrinter), or a PDF
// file written to a named path (QPdfWriter) for the unattended mode. A PDF file is written
// to a temporary file and renamed into place only when the document is complete, so a
// failed print never leaves a half-written file nor destroys an earlier one.

#include <QPageLayout>
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/draw/Drukarka.h"
#include "platform/draw/PlotnoQt.h"

class QPdfWriter;
class QPrinter;

namespace qv {
class ZapisAtomowy;
class UjsciePdf;
}
class QWidget;

namespace qv {

class DrukarkaSystemu;

class DrukarkaQt : public Drukarka {
 public:
  // A printer of the system; the dialog's owner may be null.
  explicit DrukarkaQt(QWidget* wlasciciel = nullptr);
  // A PDF file, A4 portrait, at `dpi` dots per inch.
  static std::unique_ptr<DrukarkaQt> DoPdf(const std::string& plik, int dpi = 600);
  ~DrukarkaQt() override;

  void zresetujWybor() override;
  void ustalOrientacje(int kod) override;
  void proponowanaNazwa(const std::string& nazwa) override;
  bool wyborDrukarki() override;
  Pole rozmiarPapieru() override;
  void przygotujPole(Pole& pole, double szerokosc, double wysokosc) override;
  bool rozpocznij() override;
  Plotno& przestrzen() override;
  bool drukowacStrone(int n) override;
  bool nowaStrona() override;
  void orientacjaArkuszy(int kod) override;
  bool zakoncz() override;
  void porzuc() override;
  std::string blad() const override { return blad_; }

  bool zacieniowanie() const override { return zacieniowanie_; }
  bool mono() const override;
  bool pdf() const override { return !plikPdf_.empty(); }
  void ustawZacieniowanie(bool b) { zacieniowanie_ = b; }

  // Qt's printer of the system's printer (made on first use); null for a PDF file, or when the
  // printer's module cannot be opened (blad() says why).
  QPrinter* drukarka();

 protected:
  // The choice of printer, its dialog proposing a file printed to in `katalog` (empty: where
  // Qt proposes it).
  bool wyborDrukarki(const std::string& katalog);

 private:
  DrukarkaQt(QWidget* wlasciciel, std::string plikPdf, int dpi);
  // The system's printer, made on first use; null for a PDF file or when it cannot be made.
  DrukarkaSystemu* systemowa();
  QPaintDevice* urzadzenie();
  // The sheet in hand (the printer's, the PDF file's), or the PDF file's before it is open.
  QPageLayout uklad() const;
  // A4 without margins in the job's orientation: the PDF file's sheet.
  QPageLayout ukladPdf() const;
  // The surface over the printable area of the sheet in hand.
  void NowePlotno();
  // A write of the PDF file the system refused (its reason in blad_); false when none was.
  bool bladZapisuPdf();

  QWidget* wlasciciel_;
  std::string plikPdf_;
  int dpi_ = 600;
  std::string nazwa_;
  std::unique_ptr<DrukarkaSystemu> drukarka_;
  // The job's orientation was asked of the printer since it was last reset: the one made later
  // gets it too.
  bool orientacjaDlaDrukarki_ = false;
  // The PDF document as it is drawn: written straight into the atomic writer's hidden copy,
  // which replaces the file only when the document is whole.
  std::unique_ptr<ZapisAtomowy> zapis_;
  std::unique_ptr<UjsciePdf> plik_;
  std::unique_ptr<QPdfWriter> pisarz_;
  QPainter painter_;
  std::unique_ptr<PlotnoQt> plotno_;
  QPageLayout::Orientation orientacja_ = QPageLayout::Portrait;  // of the job's first sheet
  std::optional<QPageLayout::Orientation> nastepne_;            // of the sheets to come
  bool zacieniowanie_ = true;
  std::string blad_;
  // A printer printing to a file (Qt's "print to file"): the file chosen, while the job writes
  // its hidden copy beside it, made the file only when the whole document is written.
  std::string plikDrukarki_, kopiaDrukarki_;
  void PrzywrocPlikDrukarki(bool zatwierdz);
};

}  // namespace qv
