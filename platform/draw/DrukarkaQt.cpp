#include "platform/draw/DrukarkaQt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QIODevice>
#include <QPdfWriter>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/core/Pliki.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/draw/DrukarkaSystemu.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

// The PDF document's bytes on their way into the atomic writer's hidden copy, gathered into
// pieces of 64 KiB. A write the system refuses (a full disk, the file-size limit) is kept with
// its cause, and nothing more is written: Qt's PDF writer does not look at what this device
// answers (on a file it only notices that something failed, and the page could not be started
// was all it told), so the printer asks here after each page and at the end.
class UjsciePdf : public QIODevice {
 public:
  explicit UjsciePdf(ZapisAtomowy& zapis) : zapis_(zapis) { open(QIODevice::WriteOnly); }
  // Hands on what is gathered; false once a write has failed.
  bool wypchnij() {
    if (numer_ != 0) return false;
    errno = 0;
    if (!bufor_.empty() && !zapis_.Dopisz(bufor_)) {
      // Dopisz leaves the system's error number of the refused write.
      numer_ = errno != 0 ? errno : EIO;
      return false;
    }
    bufor_.clear();
    return true;
  }
  // The system's error number of the write that failed; 0 while none has.
  int numerBledu() const { return numer_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dane, qint64 n) override {
    if (numer_ != 0) return -1;
    bufor_.append(dane, static_cast<std::size_t>(n));
    if (bufor_.size() >= kPorcja && !wypchnij()) return -1;
    return n;
  }

 private:
  static constexpr std::size_t kPorcja = 64 * 1024;
  ZapisAtomowy& zapis_;
  std::string bufor_;
  int numer_ = 0;
};

DrukarkaQt::DrukarkaQt(QWidget* wlasciciel) : DrukarkaQt(wlasciciel, std::string{}, 0) {}

DrukarkaQt::DrukarkaQt(QWidget* wlasciciel, std::string plikPdf, int dpi)
    : wlasciciel_(wlasciciel), plikPdf_(std::move(plikPdf)), dpi_(dpi > 0 ? dpi : 600) {}

DrukarkaSystemu* DrukarkaQt::systemowa() {
  if (!pdf() && !drukarka_) {
    // Made when first needed: making one loads Qt's print support and the system's print
    // plugin, which a start of the program that prints nothing should not wait for.
    std::string powod;
    drukarka_ = NowaDrukarkaSystemu(&powod);
    if (!drukarka_) {
      blad_ = "Nie można drukować na drukarce systemu: " + powod + ".";
      return nullptr;
    }
    if (!nazwa_.empty()) drukarka_->ustawNazweDokumentu(QString::fromStdString(nazwa_));
    if (orientacjaDlaDrukarki_) drukarka_->ustawOrientacje(orientacja_);
  }
  return drukarka_.get();
}

QPrinter* DrukarkaQt::drukarka() {
  DrukarkaSystemu* d = systemowa();
  return d ? &d->qt() : nullptr;
}

std::unique_ptr<DrukarkaQt> DrukarkaQt::DoPdf(const std::string& plik, int dpi) {
  return std::unique_ptr<DrukarkaQt>(new DrukarkaQt(nullptr, plik, dpi));
}

DrukarkaQt::~DrukarkaQt() {
  // A document left open is abandoned: the temporary PDF file is dropped, not committed.
  plotno_.reset();
  if (painter_.isActive()) painter_.end();
  // Nor is the hidden copy of a print to a file left beside it.
  PrzywrocPlikDrukarki(false);
  pisarz_.reset();
  plik_.reset();
  zapis_.reset();
}

void DrukarkaQt::zresetujWybor() {
  // A fresh printer (made again when next needed) keeps the document's name, not the
  // orientation asked of the one before.
  drukarka_.reset();
  orientacjaDlaDrukarki_ = false;
}

void DrukarkaQt::ustalOrientacje(int kod) {
  orientacja_ = kod == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  nastepne_.reset();
  if (pdf()) return;
  orientacjaDlaDrukarki_ = true;
  if (drukarka_) drukarka_->ustawOrientacje(orientacja_);
}

void DrukarkaQt::orientacjaArkuszy(int kod) { nastepne_ = kod == 2 ? QPageLayout::Landscape : QPageLayout::Portrait; }

void DrukarkaQt::proponowanaNazwa(const std::string& nazwa) {
  nazwa_ = nazwa;
  if (drukarka_) drukarka_->ustawNazweDokumentu(QString::fromStdString(nazwa));
}

bool DrukarkaQt::wyborDrukarki() { return wyborDrukarki(std::string()); }

bool DrukarkaQt::wyborDrukarki(const std::string& katalog) {
  if (pdf()) return true;  // a named PDF file needs no choice
  blad_.clear();
  DrukarkaSystemu* d = systemowa();
  if (d == nullptr) {
    // Said here: every caller takes a refused choice for the user's own cancel.
    NIEPOWODZENIE(blad_);
    return false;
  }
  return d->wybierz(wlasciciel_, QString::fromStdString(katalog));
}

QPageLayout DrukarkaQt::ukladPdf() const {
  return QPageLayout(QPageSize(QPageSize::A4), orientacja_, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPageLayout DrukarkaQt::uklad() const {
  if (!pdf()) {
    if (const DrukarkaSystemu* d = const_cast<DrukarkaQt*>(this)->systemowa()) return d->uklad();
    return ukladPdf();  // no printer to ask: the job fails when it begins, with the reason
  }
  if (pisarz_) return pisarz_->pageLayout();
  return ukladPdf();
}

Drukarka::Pole DrukarkaQt::rozmiarPapieru() {
  const QPageLayout l = uklad();
  const QRectF papier = l.fullRect(QPageLayout::Millimeter);
  const QRectF druk = l.paintRect(QPageLayout::Millimeter);
  const double h = papier.height();
  return Pole{papier.width() * 10, h * 10, druk.left() * 10, (h - druk.bottom()) * 10,
              druk.right() * 10, (h - druk.top()) * 10};
}

void DrukarkaQt::przygotujPole(Pole&, double, double) {
  // The area stays the printable area: the page's own print transform fits the drawing
  // into it, keeping the page's proportions.
}

QPaintDevice* DrukarkaQt::urzadzenie() {
  if (!pdf()) {
    DrukarkaSystemu* d = systemowa();
    return d ? &d->urzadzenie() : nullptr;
  }
  return pisarz_.get();
}

bool DrukarkaQt::rozpocznij() {
  blad_.clear();
  if (pdf()) {
    // The document goes straight into the one atomic writer's hidden copy beside the file:
    // the place is decided once, its folder held open, and the copy made there never over
    // anything that exists, so a link planted or swapped in meanwhile redirects nothing; the
    // file is replaced only when the whole document is written.
    std::string powod;
    zapis_ = std::make_unique<ZapisAtomowy>();
    if (!zapis_->Rozpocznij(plikPdf_, &powod)) {
      blad_ = "Nie można utworzyć pliku " + plikPdf_ + ": " + powod;
      zapis_.reset();
      return false;
    }
    plik_ = std::make_unique<UjsciePdf>(*zapis_);
    pisarz_ = std::make_unique<QPdfWriter>(plik_.get());
    pisarz_->setResolution(dpi_);
    pisarz_->setPageLayout(ukladPdf());
    pisarz_->setTitle(QString::fromStdString(nazwa_));
    pisarz_->setCreator(QStringLiteral(QV_NAZWA_PROGRAMU));
  }
  QPaintDevice* u = urzadzenie();
  if (u == nullptr) return false;  // the reason is in blad_
  // Qt writes a file it prints to page by page under its very name: a job stopped or failed
  // half-way would leave half a document there, over what the file held.
  if (!pdf() && !drukarka_->plikWyjscia().isEmpty()) {
    plikDrukarki_ = drukarka_->plikWyjscia().toStdString();
    const std::filesystem::path cel(plikDrukarki_);
    std::string wzor = (cel.parent_path() / ("." + cel.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(wzor.data());
    if (fd < 0) {
      blad_ = "Nie można zapisać pliku " + plikDrukarki_ + ": " + OpisBleduSystemu(errno);
      plikDrukarki_.clear();
      return false;
    }
    ::close(fd);
    kopiaDrukarki_ = wzor;
    drukarka_->ustawPlikWyjscia(QString::fromStdString(kopiaDrukarki_));
  }
  if (!painter_.begin(u)) {
    PrzywrocPlikDrukarki(false);
    blad_ = !pdf() ? "Nie można rozpocząć wydruku na drukarce " + drukarka_->nazwaDrukarki().toStdString()
                   : "Nie można zapisać pliku " + plikPdf_;
    return false;
  }
  NowePlotno();
  return true;
}

void DrukarkaQt::NowePlotno() {
  const QRectF druk = uklad().paintRect(QPageLayout::Millimeter);
  const double dpi = !pdf() ? drukarka_->rozdzielczosc() : pisarz_->resolution();
  plotno_ = std::make_unique<PlotnoQt>(painter_, Rozmiar{druk.width() * 10, druk.height() * 10}, dpi / 254.0);
  plotno_->oznacz(!pdf(), pdf());
}

Plotno& DrukarkaQt::przestrzen() { return *plotno_; }

bool DrukarkaQt::drukowacStrone(int n) {
  int od = 0, doStrony = 0;
  if (pdf() || !systemowa() || !drukarka_->zakresStron(od, doStrony)) return true;
  return od <= 0 || (n >= od && (doStrony <= 0 || n <= doStrony));
}

bool DrukarkaQt::nowaStrona() {
  QPagedPaintDevice* urzadzenie = !pdf() ? &drukarka_->urzadzenie() : pisarz_.get();
  // A sheet of the other orientation: the layout changed before the sheet starts. A device that
  // refuses keeps its sheets, and the page is fitted onto it.
  const bool obrot = nastepne_ && urzadzenie->pageLayout().orientation() != *nastepne_ &&
                     urzadzenie->setPageOrientation(*nastepne_);
  const bool ok = urzadzenie->newPage() && !bladZapisuPdf();
  if (!ok && blad_.empty()) blad_ = "Nie można rozpocząć nowej strony wydruku";
  if (ok && obrot) NowePlotno();
  return ok;
}

bool DrukarkaQt::zakoncz() {
  plotno_.reset();
  bool ok = painter_.isActive() ? painter_.end() : false;
  if (!pdf()) {
    if (drukarka_ == nullptr) return false;  // never begun: the reason is in blad_
    if (drukarka_->bladDrukarki()) ok = false;
    if (!ok && blad_.empty()) blad_ = "Drukarka " + drukarka_->nazwaDrukarki().toStdString() + " zgłosiła błąd";
    const std::string plik = plikDrukarki_;
    if (!kopiaDrukarki_.empty()) {
      // The hidden copy is the user's alone while it is written; in place it takes the permissions
      // any file the program writes there would.
      const bool zatwierdzony = ok && ::chmod(kopiaDrukarki_.c_str(), TrybPlikuWMiejsce(plik)) == 0 &&
                                ::rename(kopiaDrukarki_.c_str(), plik.c_str()) == 0;
      if (ok && !zatwierdzony) {
        ok = false;
        blad_ = "Nie można zapisać pliku " + plik + ": " + OpisBleduSystemu(errno);
      }
      PrzywrocPlikDrukarki(zatwierdzony);
    }
    return ok;
  }
  pisarz_.reset();
  if (plik_) {
    std::string powod;
    // Everything gathered reaches the copy before it is made the file.
    if (plik_->numerBledu() == 0) plik_->wypchnij();
    if (bladZapisuPdf()) ok = false;
    plik_.reset();
    // A printout is made again from the set at will: replaced whole, but not waited on.
    if (ok && !zapis_->Zatwierdz(&powod, Trwalosc::DoOdtworzenia)) {
      ok = false;
      blad_ = "Nie można zapisać pliku " + plikPdf_ + ": " + powod;
    } else if (!ok && blad_.empty()) {
      blad_ = "Nie można zapisać pliku " + plikPdf_;
    }
    zapis_.reset();
  }
  return ok;
}

bool DrukarkaQt::bladZapisuPdf() {
  if (!plik_ || plik_->numerBledu() == 0) return false;
  blad_ = "Nie można zapisać pliku " + plikPdf_ + ": " + OpisBleduSystemu(plik_->numerBledu());
  return true;
}

void DrukarkaQt::PrzywrocPlikDrukarki(bool zatwierdzony) {
  if (kopiaDrukarki_.empty()) return;
  if (!zatwierdzony) ::unlink(kopiaDrukarki_.c_str());
  if (drukarka_) drukarka_->ustawPlikWyjscia(QString::fromStdString(plikDrukarki_));
  kopiaDrukarki_.clear();
  plikDrukarki_.clear();
}

void DrukarkaQt::porzuc() {
  plotno_.reset();
  if (drukarka_ && painter_.isActive()) drukarka_->przerwij();
  if (painter_.isActive()) painter_.end();
  PrzywrocPlikDrukarki(false);
  pisarz_.reset();
  plik_.reset();
  zapis_.reset();
}

bool DrukarkaQt::mono() const {
  if (pdf()) return false;
  const DrukarkaSystemu* d = const_cast<DrukarkaQt*>(this)->systemowa();
  return d && d->skalaSzarosci();
}

}  // namespace qv
