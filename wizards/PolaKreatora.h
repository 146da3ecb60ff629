#pragma once
// The input widgets of the wizards' pages (the switch, the description field, the text field),
// headless: each holds its value and the page's rules; the frame's window shows them and hands
// the user's edits back.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Data.h"
#include "wizards/Kreator.h"

namespace qv {

// Whether the text the user brought into a wizard's field or cell (captioned `miejsce`) holds
// bytes that are no text: then it is refused, and the refusal said at once.
bool OdmowaBajtow(const std::string& miejsce, const std::string& t);

// The rule of a wizard's text field or grid cell of its own characters (`dozwolone`, "" any)
// and length (`dlugosc`, 0 any): only its characters are taken (the others dropped from `z`, as
// its keys drop them), and then a text longer than the field is refused whole, as a form's field
// refuses a paste: the first 11 digits of a longer number would be another person's PESEL, kept
// unseen. Gives why `z` is refused ("" when it is taken; as part of a sentence about the text:
// "ma 12 znaków, a mieści się tu najwyżej 11"). `dotad` is what the field holds before the edit.
std::string OdmowaZnakowIDlugosci(std::u32string& z, const std::string& dozwolone, int dlugosc,
                                  const std::string& dotad);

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
// user leaves it, with the text as it then stands. With `dozwolone` set (POLEWYBIORCZE) only
// those characters are taken; `bZmiana` runs after every change the user makes.
class PoleTekstowe : public ElementKroku {
 public:
  explicit PoleTekstowe(std::string podpis = {}, int dlugosc = 0, std::string dozwolone = {})
      : podpis(std::move(podpis)), dlugosc(dlugosc), dozwolone(std::move(dozwolone)) {}
  void ustawDana(std::string t) { tekst = std::move(t); }
  const std::string& pobierzDana() const { return tekst; }
  // The user's edit, kept to the field's length and its characters; then killInputFocus. A
  // text holding bytes that are no text (OdmowaBajtowNieTekstu) is refused, said at once, and
  // the field keeps what it held.
  void wpisano(std::string t);
  // A change while the user types: kept like an edit, then bZmiana.
  void zmieniono(std::string t);
  std::string podpis;
  int dlugosc;
  std::string dozwolone;
  std::string tekst;
  std::function<void()> killInputFocus;
  std::function<void()> bZmiana;
  // What the one rule of a set's texts removed from the latest edit that held such
  // characters (a tab, DEL or NEL pasted in), as the wizard's last page tells it; empty when
  // nothing was removed.
  std::string usunieto;

 private:
  // The text cleaned as every text of a set is, or none when the field's rule refuses it (said).
  std::optional<std::string> przytnij(std::string t);
};

// POLEDATY: a date, or the empty date.
class PoleDaty : public ElementKroku {
 public:
  explicit PoleDaty(std::string podpis = {}) : podpis(std::move(podpis)) {}
  void ustawDana(const Data& d) { data = d; }
  const Data& pobierzDana() const { return data; }
  std::string podpis;
  Data data;
};

// PoleZwijane of type 2: an entry the user types into, with a list to choose from.
class PoleZwijaneEdytowalne : public ElementKroku {
 public:
  explicit PoleZwijaneEdytowalne(std::string podpis = {}, int dlugosc = 100)
      : podpis(std::move(podpis)), dlugosc(dlugosc) {}
  void clear() { pozycje.clear(); }
  void addItem(std::string t) { pozycje.push_back(std::move(t)); }
  void ustawDana(std::string t) { tekst = std::move(t); }
  const std::string& pobierzDana() const { return tekst; }
  // The user's edit; a text holding bytes that are no text, or longer than `dlugosc`, is
  // refused (said) and the box keeps what it held.
  void wpisano(std::string t);
  std::string podpis;
  int dlugosc;
  std::vector<std::string> pozycje;
  std::string tekst;
};

// POLEOBROTOWE: a whole number within its range; it shows the lowest until set. It is the
// page's answer, as its digits.
class PoleObrotowe : public ElementKroku, public PoleKroku {
 public:
  explicit PoleObrotowe(std::string podpis = {}) : podpis(std::move(podpis)) {}
  void ustaw(int najmniej, int najwiecej);
  void ustawDana(int n);
  int pobierzDana() const { return wartosc; }
  OdpowiedzKroku getData() const override { return std::to_string(wartosc); }
  void setData(const OdpowiedzKroku& v) override;
  std::string podpis;
  int od = 0, doWartosci = 99;
  int wartosc = 0;
};

// POLEWYBORUPLIKU: a file name the user types or picks with the browse button, whose file
// dialog offers the filter's {description, pattern} pairs. It is the page's answer, as typed.
class PoleWyboruPliku : public ElementKroku, public PoleKroku {
 public:
  struct Filtr {
    std::string opis;
    std::string wzorzec;
  };
  void ustawDana(std::string t) { tekst = std::move(t); }
  const std::string& pobierzDana() const { return tekst; }
  OdpowiedzKroku getData() const override { return tekst; }
  void setData(const OdpowiedzKroku& v) override {
    if (const auto* t = std::get_if<std::string>(&v)) tekst = *t;
  }
  std::vector<Filtr> filtr;
  std::string tekst;
};

// The number a spin field gave its page (dozor), or none.
std::optional<int> LiczbaZOdpowiedzi(const OdpowiedzKroku& v);

}  // namespace qv
