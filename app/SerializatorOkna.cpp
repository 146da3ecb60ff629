/*
 * Supplies the controller with its open and save dialogs and its three-answer question as
 * callbacks, and works out the folder in which file dialogs start. The callbacks and the folder
 * functions share one `KatalogiDialogow`: `UstawOknaSerializatora` stores the source of the open
 * set's path there, a chosen file updates the last folder, and `KatalogDialogu` reads both when a
 * dialog opens. On the offscreen platform the callbacks return at once, with no file or with a no,
 * and leave a trace.
 */
#include "app/SerializatorOkna.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <filesystem>
#include <system_error>

#include "forms/set/OstatnieXbel.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/StanPubliczny.h"
#include "platform/gui/OknoPlikow.h"

namespace qv {

namespace {

const QString kFiltry = QStringLiteral("Zestaw Deklaracji Podatkowych (*.pit);;Wszystkie pliki (*.*)");

// Where the dialogs start, for the run.
struct KatalogiDialogow {
  std::function<std::optional<std::string>()> plikZestawu;
  // Absolute when set, so a later change of the current folder does not affect it; empty until a
  // file is first remembered.
  std::string ostatni;
};
KatalogiDialogow& Katalogi() { return StanPubliczny::Instancja().Czesc<KatalogiDialogow>(); }

// The error-code overload keeps an unreachable path from throwing: it simply counts as no folder.
bool jestKatalogiem(const std::filesystem::path& k) {
  std::error_code e;
  return !k.empty() && k.is_absolute() && std::filesystem::is_directory(k, e);
}

// Without a screen anybody sees (the offscreen platform of the unattended runs) no dialog may
// wait for an answer.
bool bezEkranu() { return QGuiApplication::platformName() == QStringLiteral("offscreen"); }

// Serves both dialogs; `zapis` selects saving. An empty result means cancelled or no screen, and
// the remembered folder then stays as it was.
std::optional<std::string> wybierz(QWidget* wlasciciel, bool zapis, const std::string& proponowana) {
  if (bezEkranu()) {
    DIAGNOSTYKA().trace(zapis ? "okno \"Zapisz jako\" pominięte (brak ekranu)"
                              : "okno \"Otwórz\" pominięte (brak ekranu)");
    return std::nullopt;
  }
  // Built without a folder, it moves nothing and only puts the current folder back on return,
  // should the dialog change it.
  KatalogRoboczyDialogu zachowaj;
  QFileDialog d(wlasciciel, zapis ? QStringLiteral("Zapisz jako") : QStringLiteral("Otwórz"));
  d.setDirectory(QString::fromStdString(KatalogDialogu()));
  d.setNameFilter(kFiltry);
  // A name typed without an extension gets this one: "zeznanie" is returned as "zeznanie.pit".
  d.setDefaultSuffix(QStringLiteral("pit"));
  d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The controller asks about replacing a file itself.
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (zapis && !proponowana.empty()) d.selectFile(QString::fromStdString(proponowana));
  UstawOknoPlikow(d);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  const std::string wybrany = d.selectedFiles().front().toStdString();
  ZapamietajKatalogDialogu(wybrany);
  return wybrany;
}

}  // namespace

// Each remembered candidate is checked on disk at every call, so a folder deleted meanwhile gives
// way to the next one.
std::string KatalogDialogu() {
  const KatalogiDialogow& k = Katalogi();
  if (k.plikZestawu)
    if (const auto plik = k.plikZestawu(); plik && !plik->empty()) {
      std::error_code e;
      const std::filesystem::path katalog = std::filesystem::absolute(*plik, e).parent_path();
      if (!e && jestKatalogiem(katalog)) return katalog.string();
    }
  if (jestKatalogiem(k.ostatni)) return k.ostatni;
  // A run that has used no folder yet starts where the set opened or saved last lies.
  if (const auto plik = OstatnioUzytyXbel()) {
    std::error_code e;
    const std::filesystem::path katalog = std::filesystem::absolute(*plik, e).parent_path();
    if (!e && jestKatalogiem(katalog)) return katalog.string();
  }
  return QDir::homePath().toStdString();
}

// For "/dane/pit/a.pit" it keeps "/dane/pit". An empty path or a missing folder leaves the earlier
// value.
void ZapamietajKatalogDialogu(const std::string& plik) {
  if (plik.empty()) return;
  std::error_code e;
  const std::filesystem::path katalog = std::filesystem::absolute(plik, e).parent_path();
  if (!e && jestKatalogiem(katalog)) Katalogi().ostatni = katalog.string();
}

// Errors are swallowed: if the move fails, the dialog runs in the old folder; if the old folder
// cannot be read, the destructor restores nothing.
KatalogRoboczyDialogu::KatalogRoboczyDialogu(const std::string& katalog) {
  std::error_code e;
  poprzedni_ = std::filesystem::current_path(e);
  if (!katalog.empty()) std::filesystem::current_path(katalog, e);
}

KatalogRoboczyDialogu::~KatalogRoboczyDialogu() {
  std::error_code e;
  if (!poprzedni_.empty()) std::filesystem::current_path(poprzedni_, e);
}

void UstawOknaSerializatora(OtoczenieSerializatora& o, QWidget* okno,
                            std::function<std::optional<std::string>()> plikZestawu) {
  Katalogi().plikZestawu = std::move(plikZestawu);
  // Becomes null once the window is destroyed, so a later call opens its dialog without a parent.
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
    // Escape counts as Cancel, which Qt takes as the box's escape button, so dismissing the
    // question never means no.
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
