#pragma once
// The wizards' grid over rows the wizard holds (PrzegladarkaKreator) and the edit window of one
// row (PrzegladarkaKreatorOkno), headless: the grid says its columns and answers and takes the
// cells; the window lists its labels and fields in a table of lines and places, and stores its
// fields into the row only when the user accepts it (each field's store block). The frame's
// window side draws both and hands the user's edits back; tests do the same directly.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/dane/GranicaKwoty.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"
#include "wizards/Kreator.h"

namespace qv {

// An amount field's text read as a paste into a form's amount field reads it, and held to the
// field's rule as the form's field holds it: none when it is not one or the rule refuses it
// (why in `powod`, as part of a sentence about the text), no amount for an empty text.
std::optional<std::optional<Liczba>> KwotaPolaZTekstu(std::string_view tekst, const RegulaKwoty& regula,
                                                      std::string* powod = nullptr);

class OknoEdycjiKreatora {
 public:
  enum class Rodzaj { Napis, Kwota, Zaznaczenie };
  struct Element {
    Rodzaj rodzaj = Rodzaj::Napis;
    std::string id;     // the field's identifier ("1.9.7"); "" for a label
    std::string tekst;  // a label's text, a switch's caption
    int wiersz = 0, kolumna = 0, rozpietosc = 1;
    std::optional<Liczba> kwota;  // an amount field: its amount, or none (empty)
    // An amount field's rule: that of the form's amount field it reaches.
    RegulaKwoty regula = RegulaKwotyKreatora();
    bool zaznaczone = false;
    bool aktywne = true;
    // Copies the field into the row (the window's store block).
    std::function<void(const Element&)> zapisz;
    // Runs after the user changed the field (leaving an amount, clicking a switch).
    std::function<void()> zmiana;
  };

  explicit OknoEdycjiKreatora(std::string tytul) : tytul_(std::move(tytul)) {}
  virtual ~OknoEdycjiKreatora() = default;

  const std::string& tytul() const { return tytul_; }
  Element& dodajNapis(int wiersz, int kolumna, std::string tekst, int rozpietosc = 1);
  Element& dodajKwote(int wiersz, int kolumna, std::string id, std::optional<Liczba> kwota,
                      std::function<void(const Element&)> zapisz);
  Element& dodajZaznaczenie(int wiersz, int kolumna, std::string id, std::string podpis, bool zaznaczone,
                            std::function<void(const Element&)> zapisz);
  Element* znajdzPole(const std::string& id);
  std::deque<Element>& elementy() { return elementy_; }

  // The user's edits: the field takes the value, then its change rule runs.
  void wpisano(Element& e, std::optional<Liczba> kwota);
  // The text the user typed or pasted into an amount field, read whole as a paste into a form's
  // amount field reads it (LiczbaWpisana: digit groups divided by spaces of any kind, a decimal
  // comma; empty for no amount) and held to the field's rule; false, and the field unchanged,
  // for a text that is no amount or that the rule refuses (a minus, more whole digits than a
  // form's amount takes), with the refusal as it is said in `odmowa`: the text, why, and what
  // the field holds.
  bool wpisanoTekst(Element& e, std::string_view tekst, std::string* odmowa = nullptr);
  void kliknieto(Element& e);
  // The user accepted the window: every field is stored into the row.
  void zatwierdz();
  bool zatwierdzone() const { return zatwierdzone_; }

 private:
  std::string tytul_;
  std::deque<Element> elementy_;
  bool zatwierdzone_ = false;
};

// Shows an edit window modally and returns when it is closed (Activate).
using PokazOknoEdycji = std::function<void(OknoEdycjiKreatora&)>;

class SiatkaKreatora : public ElementKroku {
 public:
  enum class RodzajKolumny { Lp, Tekst, Wybor, Data, Zaznaczenie, Przycisk };
  struct Kolumna {
    std::string naglowek;
    int szerokosc = 0;
    RodzajKolumny rodzaj = RodzajKolumny::Tekst;
    std::vector<std::string> pozycje;  // the items of a drop-down column
    int dlugosc = 0;                   // a text column's length; 0 any
    std::string dozwolone;             // a text column's characters; "" any
  };

  const std::vector<Kolumna>& kolumny() const { return kolumny_; }
  virtual int ileWierszy() const = 0;
  // Rows and columns from 1.
  virtual std::string tekst(int wiersz, int kolumna) const = 0;
  virtual int wybor(int, int) const { return 0; }
  virtual bool zaznaczone(int, int) const { return false; }
  virtual Data data(int, int) const { return {}; }
  // The user's edit of a cell; a text is kept to its column's length and characters.
  void wpisano(int wiersz, int kolumna, const std::string& t);
  virtual void wybrano(int, int, int) {}
  virtual void zaznaczono(int, int, bool) {}
  virtual void wpisanoDate(int, int, const Data&) {}
  // The user chose a cell (a button column opens the row's edit window).
  virtual void itemSelected(int, int) {}
  // Whether a row can be removed, and removing it.
  virtual bool moznaUsuwac() const { return false; }
  virtual void usunWiersz(int) {}

  PokazOknoEdycji pokazOkno;
  // What the one rule of a set's texts removed from the cells typed or pasted into (a tab,
  // DEL or NEL), one line per edit, as the wizard's last page tells it.
  std::vector<std::string> usunieto;
  // The window side redraws the rows (a cell changed another one).
  std::function<void()> zmieniono;

 protected:
  void dodajKolumne(std::string naglowek, int szerokosc, RodzajKolumny rodzaj, std::vector<std::string> pozycje = {},
                    int dlugosc = 0, std::string dozwolone = {}) {
    kolumny_.push_back(Kolumna{std::move(naglowek), szerokosc, rodzaj, std::move(pozycje), dlugosc, std::move(dozwolone)});
  }
  virtual void ustawTekst(int, int, std::string) {}
  void pokaz(OknoEdycjiKreatora& okno);
  void odswiez() {
    if (zmieniono) zmieniono();
  }

 private:
  std::vector<Kolumna> kolumny_;
};

// A copy that shares no array with the original.
Wartosc GlebokaKopia(const Wartosc& w);
// Cell [blok][wiersz][kolumna] (from 1) of a row's data array, or null outside it.
Wartosc* Komorka(const Wartosc& dane, int blok, int wiersz, int kolumna);
// A new array of `wierszy` × `kolumn` cells holding `wartosc`.
Wartosc Blok(int wierszy, int kolumn, const Wartosc& wartosc = {});
// "b.w.k" as the windows name their fields.
std::string IdPola(int blok, int wiersz, int kolumna);

}  // namespace qv
