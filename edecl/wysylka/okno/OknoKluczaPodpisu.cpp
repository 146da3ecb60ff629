/*
 * Asks the user which key to sign with, a PKCS#12 file or a key on a PKCS#11 token, and hands it
 * to the caller. The constructor restores the previous choice from the options file, and switching
 * the kind enables the matching group of fields. Accepting stores the choice without the password
 * or PIN, builds the key with that secret and empties the secret fields. The caller then takes the
 * key out once; the function at the end runs this whole sequence.
 */
#include "edecl/wysylka/okno/OknoKluczaPodpisu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "edecl/wysylka/WyborKlucza.h"
#include "platform/core/Diagnostyka.h"
#include "platform/gui/OknoPlikow.h"

namespace qv {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.toStdString(); }

// A line with a file name and the button that picks it.
QLineEdit* PoleZWyborem(QWidget* rodzic, QFormLayout* f, const QString& etykieta, const QString& tytul, const QString& filtr) {
  auto* h = new QHBoxLayout;
  auto* pole = new QLineEdit(rodzic);
  auto* wybierz = new QPushButton(QStringLiteral("Wybierz…"), rodzic);
  h->addWidget(pole);
  h->addWidget(wybierz);
  f->addRow(etykieta, h);
  // The lambda copies its captures because it runs long after this function has returned. With
  // rodzic as context, Qt drops the connection when the window is destroyed.
  QObject::connect(wybierz, &QPushButton::clicked, rodzic, [rodzic, pole, tytul, filtr] {
    // The picker opens in the folder of the file already named: "/home/k/a.p12" gives "/home/k".
    // An empty field passes an empty start.
    const QString start = pole->text().isEmpty() ? QString() : QFileInfo(pole->text()).absolutePath();
    const QString p = WybierzPlikDoOtwarcia(rodzic, tytul, start, filtr);
    // An empty result leaves the earlier path in place.
    if (!p.isEmpty()) pole->setText(p);
  });
  return pole;
}

// Besides masking the text, the hints ask an input method not to predict from or store what is
// typed.
QLineEdit* PoleTajne(QWidget* rodzic) {
  auto* p = new QLineEdit(rodzic);
  p->setEchoMode(QLineEdit::Password);
  p->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
  return p;
}

}  // namespace

OknoKluczaPodpisu::OknoKluczaPodpisu(std::filesystem::path plikOpcji, QWidget* rodzic)
    : QDialog(rodzic), plikOpcji_(std::move(plikOpcji)) {
  setWindowTitle(QStringLiteral("Podpis kwalifikowany"));
  auto* v = new QVBoxLayout(this);
  plik_ = new QRadioButton(QStringLiteral("Plik PKCS#12 (*.p12, *.pfx)"), this);
  token_ = new QRadioButton(QStringLiteral("Karta lub token (PKCS#11)"), this);
  v->addWidget(plik_);
  v->addWidget(token_);

  auto* gp = new QGroupBox(QStringLiteral("Plik PKCS#12"), this);
  auto* fp = new QFormLayout(gp);
  sciezka_ = PoleZWyborem(this, fp, QStringLiteral("Plik"), QStringLiteral("Certyfikat do podpisu kwalifikowanego"),
                          QStringLiteral("Certyfikat z kluczem (*.p12 *.pfx)"));
  haslo_ = PoleTajne(this);
  fp->addRow(QStringLiteral("Hasło do klucza prywatnego"), haslo_);
  grupaPliku_ = gp;
  v->addWidget(gp);

  auto* gt = new QGroupBox(QStringLiteral("Karta lub token"), this);
  auto* ft = new QFormLayout(gt);
  modul_ = PoleZWyborem(this, ft, QStringLiteral("Moduł PKCS#11"), QStringLiteral("Moduł PKCS#11 karty lub tokenu"),
                        QStringLiteral("Moduł PKCS#11 (*.so *.so.*);;Wszystkie pliki (*)"));
  etykietaTokenu_ = new QLineEdit(this);
  etykietaTokenu_->setPlaceholderText(QStringLiteral("puste: jedyna karta w czytniku"));
  etykietaKlucza_ = new QLineEdit(this);
  id_ = new QLineEdit(this);
  id_->setPlaceholderText(QStringLiteral("szesnastkowo, np. 01"));
  pin_ = PoleTajne(this);
  ft->addRow(QStringLiteral("Etykieta tokenu"), etykietaTokenu_);
  ft->addRow(QStringLiteral("Etykieta klucza"), etykietaKlucza_);
  ft->addRow(QStringLiteral("Identyfikator klucza"), id_);
  ft->addRow(QStringLiteral("PIN"), pin_);
  grupaTokenu_ = gt;
  v->addWidget(gt);

  auto* h = new QHBoxLayout;
  v->addLayout(h);
  podpisz_ = new QPushButton(QStringLiteral("Podpisz"), this);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  h->addStretch();
  h->addWidget(podpisz_);
  h->addWidget(anuluj);
  podpisz_->setDefault(true);
  connect(podpisz_, &QPushButton::clicked, this, [this] { podpisz(); });
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  // One connection covers both directions: the buttons are exclusive under the same parent, so
  // choosing the token unchecks plik_ and that emits toggled as well.
  connect(plik_, &QRadioButton::toggled, this, [this] { przelacz(); });

  const WyborKlucza w = WyborKlucza::Wczytaj(plikOpcji_);
  sciezka_->setText(Q(w.plikPkcs12.string()));
  modul_->setText(Q(w.modul.string()));
  etykietaTokenu_->setText(Q(w.etykietaTokenu));
  etykietaKlucza_->setText(Q(w.etykietaKlucza));
  id_->setText(Q(w.idKlucza));
  (w.token ? token_ : plik_)->setChecked(true);
  // Needed when the stored choice is the token: plik_ was never checked, so it emits no toggled
  // and the groups would both stay enabled. For a file it repeats what the signal did, without
  // harm.
  przelacz();
}

OknoKluczaPodpisu::~OknoKluczaPodpisu() = default;

// The group not chosen is disabled, not cleared, so its entries survive switching back and forth
// and are stored with the rest. Focus goes to the secret, the one field that is not restored.
void OknoKluczaPodpisu::przelacz() {
  const bool token = token_->isChecked();
  grupaPliku_->setEnabled(!token);
  grupaTokenu_->setEnabled(token);
  (token ? pin_ : haslo_)->setFocus();
}

void OknoKluczaPodpisu::podpisz() {
  WyborKlucza w;
  w.token = token_->isChecked();
  w.plikPkcs12 = S(sciezka_->text().trimmed());
  w.modul = S(modul_->text().trimmed());
  w.etykietaTokenu = S(etykietaTokenu_->text().trimmed());
  w.etykietaKlucza = S(etykietaKlucza_->text().trimmed());
  w.idKlucza = S(id_->text().trimmed());
  std::string blad;
  // A failed save is traced and the signing goes on: the stored choice just prefills the window
  // next time. The secret is not put in w, so it is no part of what is saved here.
  if (!w.Zapisz(plikOpcji_, &blad)) DIAGNOSTYKA().trace("Podpis kwalifikowany", blad);
  // The secret is passed untrimmed, unlike the other fields, since spaces may belong to a
  // password.
  wybrany_ = w.Klucz(S(w.token ? pin_->text() : haslo_->text()));
  // Both fields are emptied, as the user may have typed in one before switching to the other.
  haslo_->clear();
  pin_->clear();
  accept();
}

// Swapping with an empty optional leaves wybrany_ empty, which moving from it would not do: a
// second call returns nullopt, as does a call before the window was accepted.
std::optional<KluczPodpisu> OknoKluczaPodpisu::klucz() {
  std::optional<KluczPodpisu> k;
  k.swap(wybrany_);
  return k;
}

std::optional<KluczPodpisu> WybierzKluczPodpisu(QWidget* rodzic, const std::filesystem::path& plikOpcji) {
  OknoKluczaPodpisu okno(plikOpcji, rodzic);
  if (okno.exec() != QDialog::Accepted) return std::nullopt;
  // The key is taken out while the window still exists; the window is destroyed on return.
  return okno.klucz();
}

}  // namespace qv
