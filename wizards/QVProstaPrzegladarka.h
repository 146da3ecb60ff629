#pragma once
// The dictionary browser of the wizards: one dictionary table (tax offices, public-benefit
// organisations, agricultural branches) read by name, a marked row, and the type-ahead search
// that narrows the list to the rows whose searched field contains the typed text.
//
// The search is a containment test run here, on the rows held in memory; the typed text is
// only ever an operand of that test, never part of a query or filter expression, so nothing
// the user types can change what is asked of the table layer.
//
// The search "thread" of the older design is a state with a keep-alive mark: the window side
// shows the search window while the search runs and ends it (koniecCzasu) once no key came
// for its waiting time. All of it runs on the interface thread, one call at a time.
//
// Headless: the window side draws the rows, the search window and the hint, and hands keys,
// clicks and focus changes back.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wizards/Kreator.h"

namespace qv {

// The folder of the dictionaries the build derives (kodus.dbf, opp.dbf).
std::filesystem::path KatalogSlownikowKreatorow();

class QVProstaPrzegladarka : public ElementKroku {
 public:
  static constexpr const char* kInformacjaNaFocusie = "Zacznij wpisywać, aby wyszukać";
  static constexpr int kBackspace = 8;
  static constexpr int kEscape = 27;

  // Reads the named table of the dictionaries with the fields `pola` (the first is the one
  // searched until the caller says otherwise); false, with the reason in blad(), when the table
  // cannot be opened or lacks one of the fields. The table is closed again at once: the rows
  // live here for the life of the browser.
  bool otworz(std::string_view tabela, const std::vector<std::string>& pola);
  // The rows given directly (tests, benchmarks, a caller that holds them already).
  void ustawWiersze(std::vector<std::string> pola, std::vector<std::vector<std::string>> wiersze);
  bool otwarta() const { return otwarta_; }
  const std::string& blad() const { return blad_; }

  // cFieldName: the field or fields searched; "NAZWA" when never set and the table has it.
  void ustawPoleSzukane(std::string pole) { ustawPolaSzukane({std::move(pole)}); }
  void ustawPolaSzukane(std::vector<std::string> pola);
  const std::vector<std::string>& cFieldName() const { return szukane_; }

  // The two hints: while the list has the input focus, and while it lacks it.
  void InformacjaNaFocusie(std::string naFocusie = kInformacjaNaFocusie, std::string bezFocusu = {});

  // A key typed in the list: a character (its Unicode code) or Backspace (8) or Escape (27).
  // True when it was a search key (the search was updated); other keys belong to the list.
  bool keyboard(char32_t klawisz);
  static bool klawiszWyszukiwania(char32_t klawisz);
  // The search ended by itself (no key for its waiting time): every row shows again and the
  // marked row stays the one found.
  void koniecCzasu();
  // Gaining or losing the input focus; losing it ends a running search.
  void focus(bool ma);

  bool szukanie() const { return szukanie_; }
  const std::string& cScan() const { return cScan_; }
  // The hint shown beside the search window's place; empty while a search runs.
  std::string podpowiedz() const;

  // ----- rows --------------------------------------------------------------------------------
  const std::vector<std::string>& pola() const { return pola_; }
  int ileWierszy() const { return static_cast<int>(wiersze_.size()); }
  // The rows passing the search, in the table's order (indices into the table's rows).
  const std::vector<int>& widoczne() const { return widoczne_; }
  // A field of a table row (0-based row, field by position), as stored.
  const std::string& wartosc(int wiersz, int pole) const { return wiersze_[wiersz][pole]; }
  // The marked row among the visible ones (0-based); none when the list is empty.
  std::optional<int> biezacy() const { return biezacy_; }
  // The record number of the marked row (1-based), 0 when no row is marked.
  int RECNO() const;
  // A field of the marked row by name, as stored (with the blanks of a padded field); empty
  // when no row is marked or there is no such field.
  std::string pole(std::string_view nazwa) const;

  // Marks visible row n (a click, an arrow key) and runs itemMarked; nothing outside the list.
  void idzDo(int n);
  // Enter or a double click on the marked row: itemSelected; nothing when no row is marked.
  void wybierz();

  // The owner's actions and the window side's refresh.
  std::function<void()> itemMarked;
  std::function<void()> itemSelected;
  std::function<void()> zmieniono;

 private:
  void zakonczWyszukiwanie();
  void filtruj();
  void oznaczPierwszy();
  void odswiez() const {
    if (zmieniono) zmieniono();
  }
  int indeksPola(std::string_view nazwa) const;

  bool otwarta_ = false;
  std::string blad_;
  std::vector<std::string> pola_;
  std::vector<std::vector<std::string>> wiersze_;
  // The searched fields' values upper-cased once, per row, in the order of szukane_.
  std::vector<std::vector<std::string>> wielkie_;
  std::vector<std::string> szukane_;
  bool szukaneUstawione_ = false;
  std::vector<int> widoczne_;
  std::optional<int> biezacy_;
  std::string cScan_;
  bool szukanie_ = false;
  bool maFocus_ = false;
  std::string naFocusie_ = kInformacjaNaFocusie;
  std::string bezFocusu_;
};

}  // namespace qv
