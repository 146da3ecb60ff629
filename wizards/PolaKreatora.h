#pragma once
// The input widgets of the wizards' pages (the switch, the description field, the text field),
// headless: each holds its value and the page's rules; the frame's window shows them and hands
// the user's edits back.

#include <functional>
#include <string>
#include <utility>

#include "wizards/Kreator.h"

namespace qv {

// POLEZAZNACZENIA: a switch with a caption; `selected` runs after the user flipped it.
class PoleZaznaczenia : public ElementKroku {
 public:
  explicit PoleZaznaczenia(std::string podpis, bool wlaczone = false)
      : podpis(std::move(podpis)), wlaczone(wlaczone) {}
  void setData(bool w) { wlaczone = w; }
  // The user's click: the value flips, then the page's rule runs.
  void kliknieto() {
    wlaczone = !wlaczone;
    if (selected) selected();
  }
  std::string podpis;
  bool wlaczone;
  std::function<void()> selected;
};

// POLEOPISU: read-only text that the page rewrites (the marked office).
class PoleOpisu : public ElementKroku {
 public:
  PoleOpisu() { aktywny = false; }
  std::string tekst;
};

// POLETEKSTOWE: a line of text of at most `dlugosc` characters; `killInputFocus` runs when the
// user leaves it, with the text as it then stands.
class PoleTekstowe : public ElementKroku {
 public:
  explicit PoleTekstowe(std::string podpis = {}, int dlugosc = 0) : podpis(std::move(podpis)), dlugosc(dlugosc) {}
  void ustawDana(std::string t) { tekst = std::move(t); }
  const std::string& pobierzDana() const { return tekst; }
  // The user's edit, kept to the field's length.
  void wpisano(std::string t);
  std::string podpis;
  int dlugosc;
  std::string tekst;
  std::function<void()> killInputFocus;
};

}  // namespace qv
