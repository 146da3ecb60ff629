/*
 * Shows the set's e-declarations as a list and runs the dialogs that build, sign, save and send
 * the selected one. The list's current row is the shared state: it is handed to the plan, which
 * makes that document current, before the windows work on it. The plan changes the document and
 * the windows then refill their texts from it. A new signature leads from the signing chooser on
 * to the sending window if the user agrees. Both lasting windows also refill when they become
 * active, so a change made in one is seen in the other.
 */
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"

#include "edecl/WyborPlikuZapisu.h"

#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

#include "edecl/EDeklaracja.h"
#include "edecl/wysylka/FunkcjeDrukarki.h"
#include "edecl/wysylka/okno/OknoKluczaPodpisu.h"
#include "edecl/wysylka/WydrukWysylki.h"
#include "edecl/wysylka/WyborKlucza.h"
#include "platform/core/Tekst.h"
#include "platform/gui/OknoOczekiwania.h"
#include "platform/gui/OknoPlikow.h"

namespace qv {

namespace {

// Qt converts both ways through UTF-8, so a std::string in another encoding would lose its Polish
// letters here.
QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.toStdString(); }

// Adds a button to the layout and, when a key is given, a shortcut that clicks the button instead
// of calling the action. A disabled button therefore blocks its key as well. The action is
// connected with rodzic as its context, so it is disconnected once that dialog is destroyed.
QPushButton* Przycisk(QWidget* rodzic, QLayout* uklad, const QString& tekst, QKeySequence klawisz,
                      std::function<void()> akcja) {
  auto* p = new QPushButton(tekst, rodzic);
  if (!klawisz.isEmpty()) {
    // The key is named where the button is: its tooltip.
    p->setToolTip(tekst + QStringLiteral(" (") + klawisz.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    auto* s = new QShortcut(klawisz, rodzic);
    QObject::connect(s, &QShortcut::activated, p, &QPushButton::click);
  }
  QObject::connect(p, &QPushButton::clicked, rodzic, std::move(akcja));
  uklad->addWidget(p);
  return p;
}

// The key of the qualified signature: a PKCS#12 file or a card or token, as last chosen.
std::optional<KluczPodpisu> WybierzKlucz(QWidget* rodzic) {
  return WybierzKluczPodpisu(rodzic, WyborKlucza::DomyslnyPlik());
}

// The gateway choice of the diagnostics mode: 0 production, 1 test, -1 cancelled.
int WybierzSrodowisko(QWidget* rodzic) {
  QDialog d(rodzic);
  d.setWindowTitle(QStringLiteral("Wysyłanie E-Deklaracji"));
  auto* v = new QVBoxLayout(&d);
  v->addWidget(new QLabel(QStringLiteral("Wybierz środowisko do którego chcesz wysłać E-Deklarację"), &d));
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  int wybor = 0;
  // The handlers write the local wybor by reference. That works because exec() below does not
  // return until the dialog is closed.
  auto* p = Przycisk(&d, h, QStringLiteral("System E-Deklaracji"), QKeySequence(Qt::Key_F2), [&] { wybor = 0; d.accept(); });
  Przycisk(&d, h, QStringLiteral("Środowisko testowe"), QKeySequence(Qt::Key_F5), [&] { wybor = 1; d.accept(); });
  Przycisk(&d, h, QStringLiteral("Anuluj"), {}, [&] { wybor = -1; d.reject(); });
  p->setDefault(true);
  p->setFocus();
  d.exec();
  return wybor;
}

}  // namespace

PlanEDeklaracjiOkno::PlanEDeklaracjiOkno(std::shared_ptr<ZestawienieEDeklaracji> zestawienie, UstawieniaPlanu ustawienia,
                                         std::function<std::unique_ptr<Drukarka>()> drukarka, QWidget* rodzic)
    : QDialog(rodzic), z_(std::move(zestawienie)), drukarka_(std::move(drukarka)) {
  // Only the callbacks the caller left empty are filled, so a caller can put its own in place of
  // these dialogs. This has to happen before the settings are moved into the plan below.
  if (!ustawienia.wybierzKlucz) ustawienia.wybierzKlucz = [this] { return WybierzKlucz(this); };
  if (!ustawienia.wybierzSrodowisko) ustawienia.wybierzSrodowisko = [this] { return WybierzSrodowisko(this); };
  if (!ustawienia.czekaj)
    ustawienia.czekaj = [this](const std::string& tekst, const std::function<void()>& praca, std::atomic<bool>* przerwij) {
      WykonajZOknemOczekiwania(tekst, praca, this, przerwij);
    };
  plan_ = std::make_unique<PlanEDeklaracji>(z_, std::move(ustawienia));
  setWindowTitle(QStringLiteral("Zestawienie e-deklaracji"));
  // Closing only hides the window: the object, its plan and the sending window stay until the
  // owner destroys it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(700, 360);
  auto* v = new QVBoxLayout(this);
  lista_ = new QListWidget(this);
  v->addWidget(lista_);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  stworz_ = Przycisk(this, h, QStringLiteral("Stwórz"), QKeySequence(Qt::Key_F3), [this] { stworzWybor(); });
  Przycisk(this, h, QStringLiteral("Podgląd"), {}, [this] {
    if (Wybierz()) plan_->oWybranaEDeklaracja()->Podglad();
  });
  Przycisk(this, h, QStringLiteral("Sprawdź"), {}, [this] {
    if (Wybierz()) plan_->oWybranaEDeklaracja()->SprawdzSchemat();
  });
  Przycisk(this, h, QStringLiteral("Uwagi"), {}, [this] {
    if (Wybierz()) plan_->oWybranaEDeklaracja()->Uwagi();
  });
  Przycisk(this, h, QStringLiteral("XML"), QKeySequence(Qt::Key_F4), [this] { zapiszWybor(); });
  wielofunkcyjny_ = Przycisk(this, h, QStringLiteral("Podpisz i wyślij"), QKeySequence(Qt::Key_F5), [this] { akcjaWielofunkcyjna(); });
  Przycisk(this, h, QStringLiteral("Zamknij"), QKeySequence(Qt::Key_F10), [this] { close(); });
  // The signal can also come while uaktualnijListe() clears the list. The row is then -1, which
  // Wybierz() passes on as no selection.
  connect(lista_, &QListWidget::currentRowChanged, this, [this](int) { uaktualnijPrzyciski(); });
  uaktualnijListe();
}

PlanEDeklaracjiOkno::~PlanEDeklaracjiOkno() = default;

// The list is filled and the window shown before the remarks and the schema check, so their
// messages come over a visible window. The two conditions are separate: remarks need zmiana to
// stay 0, the check needs documents that were just made.
void PlanEDeklaracjiOkno::Otworz() {
  int zmiana = 0;
  const bool stworzone = plan_->PrzygotujOtwarcie(&zmiana);
  uaktualnijListe();
  show();
  if (zmiana == 0) plan_->pokazUwagiJezeliSa();
  if (stworzone && Wybierz()) plan_->oWybranaEDeklaracja()->SprawdzSchemat(TrybSprawdzenia::PoUtworzeniu);
}

// Brings the plan's selection in line with the list, since the plan does not see the row by
// itself. Row 2 goes over as index 2, and row -1 (nothing selected) as nullopt. The result tells
// whether there is a current document to work on.
bool PlanEDeklaracjiOkno::Wybierz() {
  const int w = lista_->currentRow();
  plan_->Zaznacz(w >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(w)) : std::nullopt);
  return plan_->WybierzBiezacaEDeklaracje();
}

// Rows are added in the order of aEDeklaracje(), so a row number is the document's position there,
// the number Wybierz() hands to the plan. Sorting or filtering the rows would break that link.
void PlanEDeklaracjiOkno::uaktualnijListe() {
  const int zaznaczony = lista_->currentRow();
  lista_->clear();
  const auto eds = z_->aEDeklaracje();
  for (const auto& e : eds) {
    // The state with the verdict on the receipt that the sending window shows.
    const std::string uwaga = z_->UwagaDoListy(*e);
    lista_->addItem(Q(e->PobierzNazweDoListy(plan_->StatusDoListy(*e), true) + (uwaga.empty() ? "" : " (" + uwaga + ")")));
  }
  // clear() lost the selection, so it is put back by number. If row 2 was selected and three
  // documents remain, row 2 is selected again; if only two remain, row 0 is. An empty set leaves
  // nothing selected.
  if (zaznaczony >= 0 && zaznaczony < static_cast<int>(eds.size())) lista_->setCurrentRow(zaznaczony);
  else if (!eds.empty()) lista_->setCurrentRow(0);
  uaktualnijPrzyciski();
}

void PlanEDeklaracjiOkno::uaktualnijPrzyciski() {
  // This call also carries each change of the list's row to the plan, even before a button is
  // pressed. With no document the button keeps its last caption.
  if (!Wybierz()) return;
  wielofunkcyjny_->setText(Q(plan_->PodpisPrzyciskuWielofunkcyjnego()));
}

void PlanEDeklaracjiOkno::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The event comes both when the window gains and when it loses activation; isActiveWindow() lets
  // only the gain through. The refill picks up what another window changed in the meantime.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) uaktualnijListe();
}

void PlanEDeklaracjiOkno::stworzWybor() {
  // With a single document both entries of the menu would mean the same, so it is built without
  // asking.
  if (z_->aEDeklaracje().size() == 1) {
    plan_->StworzEDeklaracjeWszystkie();
    uaktualnijListe();
    return;
  }
  QMenu menu(this);
  menu.addAction(QStringLiteral("&Wszystkie"), this, [this] { plan_->StworzEDeklaracjeWszystkie(); });
  menu.addAction(QStringLiteral("W&ybraną"), this, [this] {
    if (Wybierz()) plan_->stworzEDeklaracje();
  });
  // The menu opens at the button's lower left corner and exec() waits for the choice. The list is
  // refilled afterwards even when the menu was dismissed.
  menu.exec(stworz_->mapToGlobal(QPoint(0, stworz_->height())));
  uaktualnijListe();
}

void PlanEDeklaracjiOkno::akcjaWielofunkcyjna() {
  if (!Wybierz()) return;
  // The status is read once, before any operation. If wyslij() raises it from 1 to 2, this click
  // does not go on to the branch for 2 and check the receipt as well.
  const int s = plan_->oWybranaEDeklaracja()->oWysylka->nStatus;
  if (s <= 0) {
    OknoPodpisu();
  } else if (s == 1) {
    plan_->wyslij();
    // A signed document outdated by a change of the form is never offered as ready: kept
    // outdated (the user would not build it again) it gets no sending window, built again it
    // must be signed first.
    const EDeklaracja* e = plan_->oWybranaEDeklaracja();
    // This test must come first: a document that is outdated and also has a status of 0 or less
    // stops here and gets neither the chooser nor the sending window.
    if (e && e->lWykrytoZmiane) {
    } else if (e && e->oWysylka->nStatus <= 0) {
      OknoPodpisu();
    } else {
      OknoWysylki();
    }
  } else if (s == 2) {
    // The sending window is opened before the check, so it is on the screen while sprawdz() runs.
    // The refill at the end of the method brings in the result.
    OknoWysylki();
    plan_->sprawdz();
  } else {
    OknoWysylki();
  }
  uaktualnijListe();
  // Once made, the sending window may be open from an earlier click, so it is refilled even when
  // this one did not open it.
  if (wysylka_) wysylka_->OknoWysylkiUstawWynik();
}

void PlanEDeklaracjiOkno::OknoPodpisu() {
  if (!Wybierz() || !plan_->CzyMoznaWyslac()) return;
  // The chooser is not run with exec(): show() returns at once and the dialog outlives this
  // method. It is therefore made on the heap, deletes itself on closing, and its handlers capture
  // by value.
  auto* d = new QDialog(this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowTitle(QStringLiteral("Podpisywanie E-Deklaracji"));
  auto* v = new QVBoxLayout(d);
  v->addWidget(new QLabel(QStringLiteral("Wybierz sposób podpisania E-Deklaracji"), d));
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  // What tells a new signature: the document's digest and the time it was signed.
  auto podpis = [this] {
    const auto& w = *plan_->oWybranaEDeklaracja()->oWysylka;
    return w.cSkrotDokumentu + "|" + w.cCzasPodpisu;
  };
  // A document signed: the chooser has done its work and closes, whether or not the user goes
  // on to sending; nothing signed leaves it open for another way.
  auto zaproponuj = [this, d, podpis](const std::string& przed) {
    uaktualnijListe();
    // A cancelled or failed signing leaves digest and time as they were, so the chooser stays.
    // Signing unchanged content again can give the same digest, and then the time alone marks the
    // signature as new.
    if (podpis() == przed) return;
    const bool wyslij = plan_->ZaproponujWysylke();
    // close() only schedules the deletion, so the captured values can still be used on the next
    // line. The sending window comes last and is not covered by the chooser.
    d->close();
    if (wyslij) OknoWysylki();
  };
  auto* kwal = Przycisk(d, h, QStringLiteral("Podpis kwalifikowany"), QKeySequence(Qt::Key_F2), [this, zaproponuj, podpis] {
    const std::string przed = podpis();
    plan_->podpiszPodpisem("qualified");
    zaproponuj(przed);
  });
  auto* dane = Przycisk(d, h, QStringLiteral("Podpis danymi"), QKeySequence(Qt::Key_F3), [this, zaproponuj, podpis] {
    // The state is taken before the data dialog opens and copied into the callback. The callback
    // is handed on to PodpiszDanymi(), so the comparison is not made here after the dialog
    // returns.
    const std::string przed = podpis();
    OknoPodpisywaniaDanymi([zaproponuj, przed] { zaproponuj(przed); });
  });
  dane->setEnabled(plan_->oWybranaEDeklaracja()->lMoznaPodpisacDanymi);
  auto* profil = Przycisk(d, h, QStringLiteral("Profil zaufany"), QKeySequence(Qt::Key_F4), [this, zaproponuj, podpis] {
    const std::string przed = podpis();
    plan_->podpiszPodpisem("external");
    zaproponuj(przed);
  });
  profil->setEnabled(plan_->oWybranaEDeklaracja()->lMoznaPodpisacEPUAP);
  kwal->setDefault(true);
  d->show();
  kwal->setFocus();
}

// Collects the authorisation data, starting from what the plan already knows, and gives them to
// PodpiszDanymi(). bZrob goes along with them for the plan to call. The list is refilled on the
// way out, also when the plan refuses to open the dialog or the user cancels.
void PlanEDeklaracjiOkno::OknoPodpisywaniaDanymi(const std::function<void()>& bZrob) {
  if (!plan_->MoznaOtworzycPodpisDanymi()) {
    uaktualnijListe();
    return;
  }
  const DaneAutoryzujace start = plan_->DanePoczatkowe();
  QDialog d(this);
  d.setWindowTitle(QStringLiteral("Dane uwierzytelniające"));
  auto* f = new QFormLayout(&d);
  auto* nip = new QLineEdit(Q(start.cNIP), &d);
  // Ten digits written with three dashes fit exactly. The dashes may be typed because the text
  // passes through PrzygotujNIP() before it is used.
  nip->setMaxLength(13);
  nip->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), nip));
  auto* pesel = new QLineEdit(Q(start.cPESEL), &d);
  pesel->setMaxLength(11);
  pesel->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pesel));
  auto* data = new QDateEdit(&d);
  data->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  const Data urodzenie = Data::zTekstu(start.cDataUrodzenia);
  if (!urodzenie.pusta()) data->setDate(QDate(urodzenie.rok(), urodzenie.miesiac(), urodzenie.dzien()));
  auto* imie = new QLineEdit(Q(start.cImiePierwsze), &d);
  imie->setMaxLength(100);
  auto* nazwisko = new QLineEdit(Q(start.cNazwisko), &d);
  nazwisko->setMaxLength(100);
  // The income amount is a secret: masked while typed, never kept outside the signed copy.
  // It starts empty and must be entered: a 0 nobody typed would be sent as the amount.
  auto* kwota = new QLineEdit(&d);
  kwota->setObjectName(QStringLiteral("kwota"));
  nip->setObjectName(QStringLiteral("nip"));
  pesel->setObjectName(QStringLiteral("pesel"));
  kwota->setEchoMode(QLineEdit::Password);
  // Allows up to twelve digits, then a comma or dot with at most two decimals. Unfinished texts
  // such as "12," and an empty field also pass, so the "Podpisz" handler has to deal with them.
  kwota->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}([.,][0-9]{0,2})?")), kwota));
  f->addRow(QStringLiteral("NIP"), nip);
  f->addRow(QStringLiteral("PESEL"), pesel);
  f->addRow(QStringLiteral("Data urodzenia"), data);
  f->addRow(QStringLiteral("Imię"), imie);
  f->addRow(QStringLiteral("Nazwisko"), nazwisko);
  // The label names the year two before the current one: opened in 2026, it asks for the amount of
  // 2024.
  f->addRow(Q("Kwota przychodu wykazana w zeznaniu za rok " + std::to_string(Data::dzisiaj().rok() - 2)), kwota);
  auto* h = new QHBoxLayout;
  f->addRow(h);
  Przycisk(&d, h, QStringLiteral("Podpisz"), {}, [&] {
    DaneAutoryzujace dane;
    dane.cNIP = EDeklaracja::PrzygotujNIP(S(nip->text()));
    dane.cPESEL = S(pesel->text());
    const QDate q = data->date();
    // The field shows day first, the data hold year first: 05.03.1980 on the screen becomes
    // 1980-03-05.
    dane.cDataUrodzenia = Data::utworz(q.year(), q.month(), q.day()).formatuj("RRRR-MM-DD");
    dane.cImiePierwsze = S(imie->text());
    dane.cNazwisko = S(nazwisko->text());
    QString k = kwota->text().trimmed();
    // Brings the text to the form that is parsed: "1234,5" becomes "1234.5", and "1234," loses its
    // trailing mark. A lone comma ends up empty.
    k.replace(',', '.');
    if (k.endsWith('.')) k.chop(1);
    // An empty or unreadable amount leaves nKwota untouched, so a missing entry is not turned into
    // a 0.
    if (auto n = Liczba::parsuj(S(k)); n && !k.isEmpty()) dane.nKwota = *n;
    // The dialog closes only when the plan accepts the data; otherwise it stays open with the
    // fields as typed.
    if (plan_->PodpiszDanymi(dane, bZrob)) d.accept();
  });
  Przycisk(&d, h, QStringLiteral("Anuluj"), {}, [&] { d.reject(); });
  // Modal before it is first shown: exec() on a dialog already visible would run its loop
  // without blocking the other windows (the set could be closed under the signing).
  d.setModal(true);
  d.show();
  nip->setFocus();
  // PobierzKwote answers 0 when the accounting data hold no amount for the year: nothing found.
  if (plan_->ustawienia().pobierzKwote) {
    // The amount is looked up once, for the NIP the dialog starts with. Typing another NIP later
    // does not repeat it.
    const Liczba znaleziona = plan_->ustawienia().pobierzKwote(EDeklaracja::PrzygotujNIP(S(nip->text())));
    if (!znaleziona.zero()) kwota->setText(Q(STRTRIM(znaleziona, std::nullopt, 2)));
  }
  d.exec();
  uaktualnijListe();
}

OknoWysylkiQt* PlanEDeklaracjiOkno::OknoWysylki() {
  // Made on first use and then kept, as a child that Qt deletes with this window. Closing it only
  // hides it, so the pointer stays good and later calls bring the same window back.
  if (!wysylka_) wysylka_ = new OknoWysylkiQt(*this);
  wysylka_->show();
  wysylka_->raise();
  wysylka_->OknoWysylkiUstawWynik();
  return wysylka_;
}

void PlanEDeklaracjiOkno::zapiszWybor() {
  // Below status 1 there is no signed copy to offer, so the unsigned document is written without a
  // question.
  if (!Wybierz() || plan_->oWybranaEDeklaracja()->oWysylka->nStatus < 1) {
    // This branch is also reached when Wybierz() failed, hence the separate test of the pointer.
    if (plan_->oWybranaEDeklaracja()) plan_->oWybranaEDeklaracja()->ZapiszDoPliku();
    return;
  }
  QDialog d(this);
  d.setWindowTitle(QStringLiteral("Zapis E-Deklaracji"));
  auto* h = new QHBoxLayout(&d);
  Przycisk(&d, h, QStringLiteral("Zapisz niepodpisaną"), QKeySequence(Qt::Key_F3), [&] {
    // accept() comes first so that the question is off the screen while the saving runs; exec()
    // returns only after this handler has finished.
    d.accept();
    if (Wybierz()) plan_->oWybranaEDeklaracja()->ZapiszDoPliku();
  });
  Przycisk(&d, h, QStringLiteral("Zapisz podpisaną"), QKeySequence(Qt::Key_F4), [&] {
    d.accept();
    zapiszPodpisana();
  });
  Przycisk(&d, h, QStringLiteral("Anuluj"), QKeySequence(Qt::Key_F10), [&] { d.reject(); });
  d.exec();
}

void PlanEDeklaracjiOkno::zapiszPodpisana() {
  if (!Wybierz()) return;
  const bool kwalifikowany = plan_->oWybranaEDeklaracja()->oWysylka->nRodzajPodpisu == 1;
  const QString filtry = kwalifikowany
                             ? QStringLiteral("Podpisany dokument XML (*.xades);;Podpisany i zakodowany dokument XML (*.b64)")
                             : QStringLiteral("Podpisany dokument XML (*.xml)");
  // A new file dialog is opened for as long as the plan answers WybierzPonownie. Cancelling, or
  // any other answer, ends the loop.
  for (;;) {
    QFileDialog dlg(this, QStringLiteral("Zapis podpisanej e-deklaracji"), {}, filtry);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this suffix only to a name typed without one: "deklaracja" becomes
    // "deklaracja.xades" for a qualified signature.
    dlg.setDefaultSuffix(kwalifikowany ? QStringLiteral("xades") : QStringLiteral("xml"));
    if (const std::string k = KatalogZapisu(); !k.empty()) dlg.setDirectory(Q(k));
    dlg.selectFile(Q(plan_->oWybranaEDeklaracja()->PobierzNazweDoZapisu()));
    // Overwriting is asked by the operation itself, with the program's question.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    UstawOknoPlikow(dlg);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    if (plan_->zapiszPodpisana(S(dlg.selectedFiles().front())) != WynikZapisuPliku::WybierzPonownie) return;
  }
}

void PlanEDeklaracjiOkno::wydrukujPotwierdzenie() {
  // Both the printer function and the printer it returns may be empty; either way nothing is
  // printed and no message is shown here.
  if (!Wybierz() || !drukarka_) return;
  auto d = drukarka_();
  if (d) WydrukujPotwierdzenie(*d, *plan_->oWybranaEDeklaracja(), plan_->ustawienia().bramka.wystawcyUpo);
}

void PlanEDeklaracjiOkno::zmienNumerReferencyjny() {
  // The plan is asked twice: here whether the number may be changed at all, and in the "Zmień"
  // handler with the new text. If it refuses the text, the dialog stays open for a correction.
  if (!Wybierz() || !plan_->zmienNumerReferencyjny()) return;
  QDialog d(this);
  d.setObjectName(QStringLiteral("ZmianaNumeruReferencyjnego"));
  d.setWindowTitle(QStringLiteral("Zmiana numeru referencyjnego"));
  // Wide enough for the whole title in the frame, and the field under its label.
  d.setMinimumWidth(d.fontMetrics().horizontalAdvance(d.windowTitle()) + 160);
  auto* v = new QVBoxLayout(&d);
  auto* etykieta = new QLabel(QStringLiteral("Numer referencyjny"), &d);
  v->addWidget(etykieta);
  auto* pole = new QLineEdit(Q(plan_->oWybranaEDeklaracja()->oWysylka->cPV_RefID), &d);
  pole->setMaxLength(32);
  etykieta->setBuddy(pole);
  v->addWidget(pole);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  Przycisk(&d, h, QStringLiteral("Zmień"), {}, [&] {
    if (plan_->zmienNumerReferencyjnyNa(S(pole->text()))) d.accept();
  });
  Przycisk(&d, h, QStringLiteral("Anuluj"), {}, [&] { d.reject(); });
  d.exec();
}

// ---- the sending window ---------------------------------------------------------------------

OknoWysylkiQt::OknoWysylkiQt(PlanEDeklaracjiOkno& okno) : QDialog(&okno), okno_(okno) {
  setWindowTitle(QStringLiteral("Wysyłka e-deklaracji"));
  resize(750, 360);
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  v->addLayout(g);
  // Makes a read-only field, stores it in the member passed by reference and returns it, so it can
  // be placed in the grid in the same expression.
  auto pole = [this](QLineEdit*& p) {
    p = new QLineEdit(this);
    p->setReadOnly(true);
    return p;
  };
  g->addWidget(new QLabel(QStringLiteral("Wysłano do"), this), 0, 0);
  g->addWidget(pole(url_), 0, 1, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Kod rezultatu"), this), 1, 0);
  g->addWidget(pole(kod_), 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Numer ref."), this), 1, 2);
  g->addWidget(pole(ref_), 1, 3, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Status"), this), 2, 0);
  g->addWidget(pole(status_), 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Skrót"), this), 2, 2);
  g->addWidget(pole(hash_), 2, 3, 1, 2);
  // The mark says what is wrong, in words, on a line of its own under the digest.
  ostrzezenie_ = new QLabel(this);
  ostrzezenie_->setObjectName(QStringLiteral("ostrzezenie"));
  ostrzezenie_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  ostrzezenie_->setWordWrap(true);
  ostrzezenie_->hide();
  g->addWidget(ostrzezenie_, 3, 0, 1, 5);
  opis_ = new QPlainTextEdit(this);
  opis_->setReadOnly(true);
  v->addWidget(opis_);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  // plan is itself a reference, so the handlers that capture it by reference are bound to the plan
  // object and not to a local of this constructor. The plan window makes its plan once, so the
  // binding lasts as long as that window.
  auto& plan = okno_.plan();
  // The list behind reads each new state at once, not only once it is clicked again.
  auto po = [this] {
    okno_.uaktualnijListe();
    OknoWysylkiUstawWynik();
  };
  // The operation works on the plan's current document. The refill on activation has already
  // matched that to the row selected in the list behind.
  Przycisk(this, h, QStringLiteral("Wyślij"), QKeySequence(Qt::Key_F3), [&plan, po] { plan.wyslij(); po(); });
  Przycisk(this, h, QStringLiteral("Potwierdź"), QKeySequence(Qt::Key_F4), [&plan, po] { plan.sprawdz(); po(); });
  Przycisk(this, h, QStringLiteral("Zmień stan"), {}, [&plan, po] { plan.zmienStanWyslania(); po(); });
  Przycisk(this, h, QStringLiteral("Zmień nr ref"), {}, [this, po] { okno_.zmienNumerReferencyjny(); po(); });
  Przycisk(this, h, QStringLiteral("Drukuj UPO"), QKeySequence(Qt::Key_F5), [this] { okno_.wydrukujPotwierdzenie(); });
  Przycisk(this, h, QStringLiteral("Zamknij"), QKeySequence(Qt::Key_F10), [this] { close(); });
}

// Passes the list's row to the plan in the same way as PlanEDeklaracjiOkno::Wybierz(), which is
// private. The plan's method of the same name prepares the texts and this one only shows them.
// With no current document the old texts stay.
void OknoWysylkiQt::OknoWysylkiUstawWynik() {
  const int w = okno_.lista()->currentRow();
  okno_.plan().Zaznacz(w >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(w)) : std::nullopt);
  if (!okno_.plan().WybierzBiezacaEDeklaracje()) return;
  const StanOknaWysylki s = okno_.plan().OknoWysylkiUstawWynik();
  ostrzezenie_->setText(Q(s.ostrzezenieTekst));
  // A warning flag without a text shows nothing, so no empty line appears under the digest.
  ostrzezenie_->setVisible(s.ostrzezenie && !s.ostrzezenieTekst.empty());
  hash_->setText(Q(s.skrot));
  status_->setText(Q(s.stan));
  kod_->setText(Q(s.kod));
  ref_->setText(Q(s.refId));
  url_->setText(Q(s.url));
  opis_->setPlainText(Q(s.opis));
}

void OknoWysylkiQt::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Only gaining activation refills the fields; the same event also comes when the window loses
  // it.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) OknoWysylkiUstawWynik();
}

}  // namespace qv
