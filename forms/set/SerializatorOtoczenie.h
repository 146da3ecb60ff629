#pragma once
// What the document controller needs of the windows and of the other parts of the program:
// the file dialogs and the three-answer close question, the main window's title, background
// and panel buttons, the forms tree view, the form window (open flag, close, print, re-open),
// the new-set wizard, the recent-files list and the clock. The window side fills this in;
// tests fill it with recording stand-ins. An entry left empty does nothing (dialogs: the user
// chose nothing; the wizard: it did not run), so the controller stays headless; the program
// fills every one of them (Braki, checked by the program's wiring test).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class FormularzZestawienie;
class WidokDrzewa;

enum class OdpowiedzTNA { Tak, Nie, Anuluj };

struct OtoczenieSerializatora {
  // The open dialog ("Otwórz", owned by the main window) and the save dialog ("Zapisz jako",
  // proposing a name); the chosen path, or none when the user left without a choice. Both
  // offer "Zestaw Deklaracji Podatkowych (*.pit)" and "Wszystkie pliki (*.*)", default
  // extension "pit", and leave the process's current folder as it was.
  std::function<std::optional<std::string>()> wybierzPlikDoOtwarcia;
  std::function<std::optional<std::string>(const std::string& proponowana)> wybierzPlikDoZapisu;
  // The modal Yes/No/Cancel question on the form area (text, title).
  std::function<OdpowiedzTNA(const std::string& tekst, const std::string& tytul)> pytanieTakNieAnuluj;

  // The main window: its title (Okno:ustawNazwe), UaktualnijTlo, the two panel buttons.
  std::function<void(const std::string& nazwa)> ustawTytul;
  // The title's mark of changes not yet saved (Qt's setWindowModified).
  std::function<void(bool zmieniony)> oznaczZmiany;
  std::function<void()> uaktualnijTlo;
  std::function<void(bool wlacz)> przyciskiPanelu;
  // The forms tree view (GOkno:menuFormularzy); none: the tree is not shown.
  std::shared_ptr<WidokDrzewa> widokDrzewa;

  // The form window: open (JestFormularz), end it (ZakonczenieFormularza, which first passes
  // the pages into the form data), remove every tab (ZFormularz:usunWszystkie), print the open
  // form (DRUKUJFORMULARZ), open the form shown last again (UruchomFormularzAktualny), and the
  // copy selectors of PIT/B and PIT-28/B (the form window's memory of them) set to the first copy.
  std::function<bool()> jestFormularz;
  std::function<void()> zakonczenieFormularza;
  std::function<void()> usunZakladki;
  std::function<void()> drukujFormularz;
  std::function<void()> uruchomFormularzAktualny;
  std::function<void()> ustawPierwszeKopieZalacznikow;

  // The new-set wizard (OknoNowegoZestawu): configure the set already published (true) or
  // publish a new one first (false); open the forms afterwards. The result: it created the
  // forms (lStworzonoFormularze).
  std::function<bool(bool konfigurujIstniejacy, bool otworzFormularze)> oknoNowegoZestawu;

  // The filing-mode change wizard (KreatorDodajUsunMalzonka), offered when the set opened
  // holds returns that bar its filing mode.
  std::function<void()> zmianaSposobuRozliczenia;

  // The set now open (or none), for the parts that keep their own view of it.
  std::function<void(const std::shared_ptr<FormularzZestawienie>& zestaw)> opublikujZestawienie;

  // Records a set file in the user's recently-used list.
  std::function<void(const std::string& plik)> dodajDoOstatnich;

  // The current moment as "yyyy.mm.dd hh:mm:ss". Empty: the local clock.
  std::function<std::string()> teraz;

  // The entries the program must fill (all but the clock), for the wiring's check.
  std::vector<std::string> Braki() const;
};

}  // namespace qv
