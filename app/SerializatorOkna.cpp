#include "app/SerializatorOkna.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <filesystem>
#include <system_error>

#include "platform/core/Diagnostyka.h"

namespace qv {

namespace {

const QString kFiltry = QStringLiteral("Zestaw Deklaracji Podatkowych (*.pit);;Wszystkie pliki (*.*)");

// The process's current folder as it was before the dialog.
struct ZachowajKatalog {
  std::filesystem::path katalog;
  ZachowajKatalog() {
    std::error_code e;
    katalog = std::filesystem::current_path(e);
  }
  ~ZachowajKatalog() {
    std::error_code e;
    if (!katalog.empty()) std::filesystem::current_path(katalog, e);
  }
};

// Without a screen anybody sees (the offscreen platform of the unattended runs) no dialog may
// wait for an answer.
bool bezEkranu() { return QGuiApplication::platformName() == QStringLiteral("offscreen"); }

std::optional<std::string> wybierz(QWidget* wlasciciel, bool zapis, const std::string& proponowana) {
  if (bezEkranu()) {
    DIAGNOSTYKA().trace(zapis ? "okno \"Zapisz jako\" pominięte (brak ekranu)"
                              : "okno \"Otwórz\" pominięte (brak ekranu)");
    return std::nullopt;
  }
  ZachowajKatalog zachowaj;
  QFileDialog d(wlasciciel, zapis ? QStringLiteral("Zapisz jako") : QStringLiteral("Otwórz"));
  d.setNameFilter(kFiltry);
  d.setDefaultSuffix(QStringLiteral("pit"));
  d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The controller asks about replacing a file itself.
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (zapis && !proponowana.empty()) d.selectFile(QString::fromStdString(proponowana));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().front().toStdString();
}

}  // namespace

void UstawOknaSerializatora(OtoczenieSerializatora& o, QWidget* okno) {
  QPointer<QWidget> w(okno);
  o.wybierzPlikDoOtwarcia = [w] { return wybierz(w.data(), false, {}); };
  o.wybierzPlikDoZapisu = [](const std::string& proponowana) { return wybierz(nullptr, true, proponowana); };
  o.pytanieTakNieAnuluj = [w](const std::string& tekst, const std::string& tytul) {
    // As every question of an unattended run: answered no, so that the run can end.
    if (bezEkranu()) {
      DIAGNOSTYKA().trace(tytul + ": " + tekst, "nie (brak ekranu)");
      return OdpowiedzTNA::Nie;
    }
    QMessageBox m(QMessageBox::Question, QString::fromStdString(tytul), QString::fromStdString(tekst),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, w.data());
    m.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    m.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    m.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    m.setDefaultButton(QMessageBox::Yes);
    switch (m.exec()) {
      case QMessageBox::Yes:
        return OdpowiedzTNA::Tak;
      case QMessageBox::Cancel:
        return OdpowiedzTNA::Anuluj;
      default:
        return OdpowiedzTNA::Nie;
    }
  };
}

}  // namespace qv
