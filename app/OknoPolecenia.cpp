// The main window's commands behind the ribbon: the open, save, print and options menus and
// the correction of a sent set. The menus only offer and dispatch; the work is the document
// controller's, the set's and the form engine's.

#include <QAction>
#include <QMenu>

#include "app/Okno.h"
#include "app/OstatniePliki.h"
#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

// The suite marks the mnemonic with "~"; Qt with "&" (a literal "&" is doubled).
QString podpis(const std::string& tekst) {
  QString t = QString::fromStdString(tekst);
  // Ampersands must be doubled before the tilde is turned into one. "~Zapisz" becomes "&Zapisz";
  // in the reverse order it would become "&&Zapisz", a literal ampersand with no mnemonic.
  t.replace(QStringLiteral("&"), QStringLiteral("&&"));
  t.replace(QChar('~'), QChar('&'));
  return t;
}

// Dereferences without a check, so the controller must exist before a menu entry is triggered.
KontrolerDokumentu& serializator() { return *Stan().Serializator; }

}  // namespace

void Okno::pokazMenu(std::unique_ptr<QMenu> menu, QWidget* przycisk) {
  if (!menu) return;
  // popup() returns while the menu is still on screen, so the unique_ptr must give up ownership
  // first; the menu then deletes itself when it closes.
  QMenu* m = menu.release();
  m->setAttribute(Qt::WA_DeleteOnClose);
  // The menu opens under the button's lower left corner, or at the window's top left corner when
  // there is no button.
  QPoint gdzie = przycisk ? przycisk->mapToGlobal(QPoint(0, przycisk->height())) : mapToGlobal(QPoint(0, 0));
  m->popup(gdzie);
}

std::unique_ptr<QMenu> Okno::menuOtworz() {
  const auto sciezki = Stan().ostatniePliki ? Stan().ostatniePliki->sciezki() : std::vector<std::string>{};
  // With no recorded paths there is nothing to choose from; the null result makes Otworz go
  // straight to the controller's open command.
  if (sciezki.empty()) return nullptr;
  auto wiersze = WierszeOstatnich(sciezki);
  auto menu = std::make_unique<QMenu>(this);
  menu->addAction(podpis("~Otwórz\tCtrl+O"), this, [] { serializator().otworz(); });
  menu->addSeparator();
  // WierszeOstatnich puts two placeholder rows first, so real files start at index 2. Three
  // recorded paths with one file gone give four rows and two entries here, at 2 and 3. If none of
  // the files exists, just the open command and the separator remain.
  for (std::size_t i = 2; i < wiersze.size(); ++i) {
    // Copied into the handler, because the rows are destroyed when this method returns, before an
    // entry can be chosen.
    std::string cel = wiersze[i].cel;
    QAction* a = menu->addAction(podpis(wiersze[i].podpis));
    a->setData(QString::fromStdString(cel));
    connect(a, &QAction::triggered, this, [cel] { serializator().otworz(cel); });
  }
  return menu;
}

std::unique_ptr<QMenu> Okno::menuZapisz() {
  auto menu = std::make_unique<QMenu>(this);
  menu->addAction(podpis("~Zapisz\tCtrl+S"), this, [] { serializator().zapisz(); });
  menu->addAction(podpis("Z~apisz jako..."), this, [] { serializator().zapiszJako(); });
  return menu;
}

std::unique_ptr<QMenu> Okno::menuDrukuj() {
  auto menu = std::make_unique<QMenu>(this);
  menu->addAction(podpis("Wybrany formularz\tCtrl+P"), this, [] { serializator().drukuj(); });
  menu->addAction(podpis("Zestawienie formularzy"), this, [] {
    // The active set is looked up at the click, not when the menu is built, and may be null by
    // then.
    if (auto z = Stan().oAktywneZestawienie) z->DrukujWszystkieFormularze(false);
  });
  // Whether this entry appears is settled while the menu is built, from the active set at that
  // moment.
  if (Stan().oAktywneZestawienie && Stan().oAktywneZestawienie->CzySaUPO())
    menu->addAction(podpis("Zestawienie formularzy oraz UPO"), this, [] {
      if (auto z = Stan().oAktywneZestawienie) z->DrukujWszystkieFormularze(true);
    });
  return menu;
}

std::unique_ptr<QMenu> Okno::menuOpcje() {
  auto menu = std::make_unique<QMenu>(this);
  // May be null; the two ticks that depend on the set are then off.
  const auto& z = Stan().oAktywneZestawienie;
  const bool otwarty = Stan().zestawOtwarty();

  QAction* info = menu->addAction(podpis("Pokazuj informacje o ograniczeniach"), this,
                                  [] { serializator().przelaczPokazujInformacje(); });
  info->setCheckable(true);
  // The tick shows the state at building time. The handler toggles the setting through the
  // controller, and the next menu, built afresh, reads it again.
  info->setChecked(STAN().POKAZUJ_INFORMACJE());
  menu->addSeparator();
  QAction* ekspert = menu->addAction(podpis("Tryb eksperta"), this, [] { serializator().przelaczTrybEksperta(); });
  ekspert->setCheckable(true);
  ekspert->setChecked(z && z->lTrybEksperta());
  QAction* sumatory =
      menu->addAction(podpis("Dodatkowe sumatory"), this, [] { serializator().przelaczDodatkoweSumatory(); });
  sumatory->setCheckable(true);
  sumatory->setChecked(z && z->lDodatkoweSumatory());
  menu->addSeparator();
  QAction* wyczysc = menu->addAction(podpis("Wyczyść formularze"), this, [] {
    StanProgramu& s = Stan();
    // The current form is ended before its pages are removed and the set's forms are cleared; the
    // current form is started again only after both.
    s.punkty.ZakonczenieFormularza();
    if (s.formularz.ZFormularz) s.formularz.ZFormularz->usunWszystkie();
    if (s.oAktywneZestawienie) s.oAktywneZestawienie->WyczyscFormularze();
    s.punkty.UruchomFormularzAktualny();
  });
  wyczysc->setEnabled(otwarty);
  QAction* kopiuj = menu->addAction(podpis("Kopiuj dane adresowe podatnika do małżonka"), this,
                                    [] { serializator().kopiujDaneAdresowe(); });
  kopiuj->setEnabled(otwarty);
  menu->addSeparator();
  menu->addAction(podpis("Zmiana typu rozliczenia (dodaj/usuń małżonka)"), this,
                  [] { Stan().punkty.KreatorDodajUsunMalzonka(); });
  menu->addSeparator();
  // Where the e-declarations go: the real system or its test environment, and their addresses.
  menu->addAction(podpis("Bramka e-Deklaracji (system lub środowisko testowe)"), this,
                  [] { Stan().punkty.OpcjeBramki(); });
  return menu;
}

void Okno::Otworz(QWidget* przycisk) {
  auto menu = menuOtworz();
  if (!menu) {
    serializator().otworz();
    return;
  }
  pokazMenu(std::move(menu), przycisk);
}

void Okno::Zapisz(QWidget* przycisk) { pokazMenu(menuZapisz(), przycisk); }
void Okno::Drukuj(QWidget* przycisk) { pokazMenu(menuDrukuj(), przycisk); }
void Okno::Opcje(QWidget* przycisk) { pokazMenu(menuOpcje(), przycisk); }

// Turns the open set into a correction. It returns false when no set is open, when the user
// declines or when saving the copy fails, in each case before the set's reference numbers and
// declarations are cleared here.
bool Okno::Korekta() {
  StanProgramu& s = Stan();
  if (!s.zestawOtwarty()) {
    NIEPOWODZENIE("Nie można dokonać korekty");
    return false;
  }
  if (!PYTANIE("Czy chcesz rozpocząć proces tworzenia korekty zeznania?")) return false;
  KontrolerDokumentu& ser = *s.Serializator;
  const bool tylkoZQ = ser.czyTylkoZQ();
  // The save under the new name comes before the clearing, so a failure stops the process with the
  // set's numbers still in place. A file "pit" is offered as "pit - korekta". When czyTylkoZQ()
  // holds, this step and the later zapisz() are both skipped, and zapiszZQ() alone does the
  // saving.
  if (!tylkoZQ && !ser.zapiszJako(ser.plik() + " - korekta", true)) return false;
  auto zestaw = s.oAktywneZestawienie;  // the set stays the same object throughout
  zestaw->UsunNumeryReferencyjneEDeklaracji();
  zestaw->WyczyscEDeklaracje();
  zestaw->NadajKolejnyZQUID();
  // The set is a correction, linked or not: its returns that still say they are originals are
  // asked about at signing, also after it is saved and opened again.
  zestaw->OznaczJakoKorekte();
  // Saving comes after all four changes to the set, so that what is written reflects them; the
  // forms are opened again last.
  if (!tylkoZQ) ser.zapisz();
  ser.zapiszZQ();
  ser.otworzFormularze();
  POWIADOMIENIE("Jeżeli to konieczne pamiętaj o oznaczeniu celu złożenia deklaracji jako korekta zeznania.");
  return true;
}

}  // namespace qv
