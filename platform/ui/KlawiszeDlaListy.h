#pragma once
// Keys typed ahead of a list. A field picked from a list (the tax office, a country) opens the
// list on the key that would type into it, and the user types on: that key and every key typed
// after it before the list can take keys itself are the list's search, in the order typed.
// The form's keyboard starts the hand-over with the opening key; the window side collects the
// keys still on their way to the form when the list's window is about to take over (a modal
// window would otherwise leave them to a window it blocks); the list takes them all.
//
// Headless: keys are the event loop's codes (a character is its Unicode code, Backspace 8).

#include <vector>

namespace qv {

class KlawiszeDlaListy {
 public:
  static constexpr int kBackspace = 8;

  // Whether a key types into a search: a character, or Backspace.
  static bool Wpisuje(int klawisz);

  // A key opened a field's list: the hand-over starts, holding the key when it types.
  void rozpocznij(int klawisz);
  // A key typed while the list opens: kept, after those before it, when it types.
  void dodaj(int klawisz);
  // The list takes the keys kept, in the order typed; the hand-over ends with it (later keys
  // reach the list itself). Nothing when no hand-over runs.
  std::vector<int> wez();
  // The field's action returned: nothing is kept for a list that opens some other time.
  void zakoncz();
  bool trwa() const { return trwa_; }

 private:
  bool trwa_ = false;
  std::vector<int> klawisze_;
};

// The program's one hand-over (a part of the public state).
KlawiszeDlaListy& KLAWISZEDLALISTY();

}  // namespace qv
