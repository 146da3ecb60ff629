/*
 * Shows the gateway settings read from the options file and writes them back when the user
 * accepts. The constructor fills the fields from the file; the save slot reads the file again,
 * lays the fields over what it finds, checks both addresses and writes. A check or write that
 * fails shows a message and leaves the window open with the entries as typed, so the window is
 * accepted after a successful write and not before.
 */
#include "edecl/wysylka/okno/OknoBramki.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/net/AdresSieciowy.h"
#include "platform/net/UstawieniaBramki.h"
#include "platform/settings/PlikINI.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

// The result of the read is not looked at here: the window opens on whatever zINI gives, and
// Zapisz, which reads again, is where an unreadable file stops the work. The two radio buttons
// share this window as parent, so Qt keeps them exclusive.
OknoBramki::OknoBramki(std::filesystem::path plikOpcji, QWidget* rodzic) : QDialog(rodzic), plik_(std::move(plikOpcji)) {
  setWindowTitle(QStringLiteral("Bramka e-Deklaracji"));
  PlikINI ini(plik_);
  ini.wczytaj();
  const UstawieniaBramki u = UstawieniaBramki::zINI(ini);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(QStringLiteral("E-deklaracje są wysyłane do:"), this));
  produkcja_ = new QRadioButton(QStringLiteral("systemu e-Deklaracji (wysyłka ze skutkiem prawnym)"), this);
  test_ = new QRadioButton(QStringLiteral("środowiska testowego (wysyłka bez skutków prawnych)"), this);
  (u.srodowiskoTestowe ? test_ : produkcja_)->setChecked(true);
  v->addWidget(produkcja_);
  v->addWidget(test_);
  auto* f = new QFormLayout;
  v->addLayout(f);
  adresProdukcyjny_ = new QLineEdit(QString::fromStdString(u.adresProdukcyjny), this);
  adresTestowy_ = new QLineEdit(QString::fromStdString(u.adresTestowy), this);
  f->addRow(QStringLiteral("Adres systemu e-Deklaracji"), adresProdukcyjny_);
  f->addRow(QStringLiteral("Adres środowiska testowego"), adresTestowy_);
  // The two published addresses make one long line: it wraps within the window's width, so the
  // window does not widen to hold it.
  auto* opis = new QLabel(QString::fromStdString("Pusty adres przywraca adres publikowany: " +
                                                 std::string(UstawieniaBramki::kAdresProdukcyjny) + " lub " +
                                                 UstawieniaBramki::kAdresTestowy + "."),
                          this);
  opis->setWordWrap(true);
  v->addWidget(opis);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  zapisz_ = new QPushButton(QStringLiteral("Zapisz"), this);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  h->addWidget(zapisz_);
  h->addWidget(anuluj);
  connect(zapisz_, &QPushButton::clicked, this, [this] { Zapisz(); });
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, sizeHint().height());
}

void OknoBramki::Zapisz() {
  PlikINI ini(plik_);
  if (!ini.wczytaj()) {
    NIEPOWODZENIE("Plik opcji " + plik_.string() + " nie dał się odczytać; nie zostanie nadpisany.");
    return;
  }
  // Starting from the settings as stored keeps those the window does not show, such as
  // dopuscHttpNaPetliZwrotnej, which the address check below needs.
  UstawieniaBramki u = UstawieniaBramki::zINI(ini);
  u.srodowiskoTestowe = test_->isChecked();
  u.adresProdukcyjny = adresProdukcyjny_->text().trimmed().toStdString();
  u.adresTestowy = adresTestowy_->text().trimmed().toStdString();
  // Filling in the published address comes before the checks, so they judge what will be written.
  // A field holding just spaces is trimmed to empty and is replaced too.
  if (u.adresProdukcyjny.empty()) u.adresProdukcyjny = UstawieniaBramki::kAdresProdukcyjny;
  if (u.adresTestowy.empty()) u.adresTestowy = UstawieniaBramki::kAdresTestowy;
  // The client refuses what is not HTTPS (plain HTTP only to this machine, when the options
  // allow it); such an address is not saved to fail at the sending.
  for (const std::string* a : {&u.adresProdukcyjny, &u.adresTestowy})
    if (std::string powod = SprawdzAdresUslugi(*a, u.dopuscHttpNaPetliZwrotnej); !powod.empty()) {
      NIEPOWODZENIE("Adres " + *a + " nie może zostać użyty." + "\r\r" + powod);
      return;
    }
  // The sending question tells the environments apart by "test" in the address.
  if (u.adresProdukcyjny.find("test") != std::string::npos || u.adresTestowy.find("test") == std::string::npos) {
    // The search is case-sensitive and covers the whole address: a test address with "TEST" in
    // capitals and no lower-case "test" is refused. Both addresses are checked whichever
    // environment is chosen.
    NIEPOWODZENIE("Adres środowiska testowego musi zawierać słowo \"test\", a adres systemu e-Deklaracji nie może go "
                  "zawierać: po nim program rozpoznaje wysyłkę testową.");
    return;
  }
  u.zapiszWINI(ini);
  std::string blad;
  if (!ini.zapisz(&blad)) {
    NIEPOWODZENIE("Nie udało się zapisać ustawień bramki e-Deklaracji." + std::string("\r\r") + blad);
    return;
  }
  accept();
}

}  // namespace qv
