/*
 * Keeps the edit window's labels, amounts and switches, applies the user's edits to them, filters
 * text typed into grid cells, and offers helpers for nested value arrays. A typed amount passes
 * from wpisanoTekst through KwotaPolaZTekstu to wpisano, which changes the window's element and
 * then runs its change callback. The store callbacks given with the fields run only in zatwierdz,
 * so closing the window without it leaves them unrun. In the grid, accepted text goes to the
 * subclass's ustawTekst and a redraw follows.
 */
#include "wizards/SiatkaKreatora.h"

#include <algorithm>

#include "forms/engine/dane/GranicaKwoty.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "platform/core/Tekst.h"
#include "platform/core/Unikod.h"
#include "platform/ui/Komunikaty.h"
#include "wizards/PolaKreatora.h"

namespace qv {

OknoEdycjiKreatora::Element& OknoEdycjiKreatora::dodajNapis(int wiersz, int kolumna, std::string tekst,
                                                            int rozpietosc) {
  // The deque keeps this reference valid while further elements are appended, so a caller can
  // still set the rule or change callback on it.
  Element& e = elementy_.emplace_back();
  e.rodzaj = Rodzaj::Napis;
  e.tekst = std::move(tekst);
  e.wiersz = wiersz;
  e.kolumna = kolumna;
  e.rozpietosc = rozpietosc;
  return e;
}

OknoEdycjiKreatora::Element& OknoEdycjiKreatora::dodajKwote(int wiersz, int kolumna, std::string id,
                                                            std::optional<Liczba> kwota,
                                                            std::function<void(const Element&)> zapisz) {
  Element& e = elementy_.emplace_back();
  e.rodzaj = Rodzaj::Kwota;
  e.id = std::move(id);
  e.wiersz = wiersz;
  e.kolumna = kolumna;
  e.kwota = std::move(kwota);
  e.zapisz = std::move(zapisz);
  return e;
}

OknoEdycjiKreatora::Element& OknoEdycjiKreatora::dodajZaznaczenie(int wiersz, int kolumna, std::string id,
                                                                  std::string podpis, bool zaznaczone,
                                                                  std::function<void(const Element&)> zapisz) {
  Element& e = elementy_.emplace_back();
  e.rodzaj = Rodzaj::Zaznaczenie;
  e.id = std::move(id);
  e.tekst = std::move(podpis);
  e.wiersz = wiersz;
  e.kolumna = kolumna;
  e.zaznaczone = zaznaczone;
  e.zapisz = std::move(zapisz);
  return e;
}

// Labels are skipped because their id is empty and a search for "" would otherwise hit one. With
// duplicate ids the field added first wins.
OknoEdycjiKreatora::Element* OknoEdycjiKreatora::znajdzPole(const std::string& id) {
  for (Element& e : elementy_)
    if (e.rodzaj != Rodzaj::Napis && e.id == id) return &e;
  return nullptr;
}

void OknoEdycjiKreatora::wpisano(Element& e, std::optional<Liczba> kwota) {
  if (!e.aktywne || e.rodzaj != Rodzaj::Kwota) return;
  e.kwota = std::move(kwota);
  // Runs after the new amount is in place, so the callback reads the new value, and runs even if
  // the amount is the same as before.
  if (e.zmiana) e.zmiana();
}

std::optional<std::optional<Liczba>> KwotaPolaZTekstu(std::string_view tekst, const RegulaKwoty& regula,
                                                      std::string* powod) {
  // Blank text is accepted: the outer optional is set and the inner one empty, which clears the
  // field. A refusal is an empty outer optional.
  if (Pusty(tekst)) return std::optional<Liczba>();
  // Read whole, as a paste into a form's amount field: digit groups divided by spaces of any kind.
  const auto l = LiczbaWpisana(tekst);
  if (!l) {
    if (powod)
      *powod = "nie jest kwotą: wpisz same cyfry (w grupach po trzy można je oddzielić spacjami), a ułamek po przecinku";
    return std::nullopt;
  }
  // As a form's amount field: its decimals (typed, more are rounded in sight), and its rule.
  const Liczba kwota = ZAOKRAGLIJ(*l, regula.miejsc);
  // The rule sees the rounded amount, the same one that is returned: with two decimals, 12,344 is
  // checked and stored as 12,34.
  if (std::string z; SprawdzKwote(kwota, regula, &z) != OdrzucenieKwoty::Brak) {
    if (powod) *powod = "nie mieści się w polu: " + PowodWZdaniu(z);
    return std::nullopt;
  }
  return std::optional<Liczba>(kwota);
}

bool OknoEdycjiKreatora::wpisanoTekst(Element& e, std::string_view tekst, std::string* odmowa) {
  std::string powod;
  const auto kwota = KwotaPolaZTekstu(tekst, e.regula, &powod);
  if (!kwota) {
    if (odmowa)
      *odmowa = OdmowaWpisu("Wpisany tekst " + CytatWidoczny(std::string(tekst)) + " " + powod, "nie przyjęto go",
                            e.kwota ? KwotaDoOdczytu(*e.kwota) : std::string());
    return false;
  }
  wpisano(e, *kwota);
  return true;
}

void OknoEdycjiKreatora::kliknieto(Element& e) {
  if (!e.aktywne || e.rodzaj != Rodzaj::Zaznaczenie) return;
  e.zaznaczone = !e.zaznaczone;
  if (e.zmiana) e.zmiana();
}

// Stores in the order the fields were added, disabled ones included; labels have no store
// callback. The flag is set only after the last one has run.
void OknoEdycjiKreatora::zatwierdz() {
  for (const Element& e : elementy_)
    if (e.zapisz) e.zapisz(e);
  zatwierdzone_ = true;
}

void SiatkaKreatora::wpisano(int wiersz, int kolumna, const std::string& t) {
  if (kolumna < 1 || kolumna > static_cast<int>(kolumny_.size()) || wiersz < 1 || wiersz > ileWierszy()) return;
  const Kolumna& k = kolumny_[static_cast<std::size_t>(kolumna - 1)];
  // Bytes that are no text leave the cell as it was (the grid shows it again), and are said.
  if (OdmowaBajtow("wiersz " + std::to_string(wiersz) + ", " + k.naglowek, t)) return odswiez();
  // A cell holds one line, which goes into the set as every text of it does.
  const TekstOczyszczony czysty = OczyscTekst(t);
  // One element per character, so a length limit counts letters and not bytes: "ł" is one here but
  // two bytes in UTF-8.
  std::u32string z = NaZnaki(czysty.tekst);
  // A column of its own characters and length (a PESEL: 11 digits) takes a longer text not at
  // all, as a form's field takes a paste.
  if (const std::string powod = OdmowaZnakowIDlugosci(z, k.dozwolone, k.dlugosc, tekst(wiersz, kolumna)); !powod.empty()) {
    POWIADOMIENIE(OdmowaWpisu("Tekst " + CytatWidoczny(t) + " (wiersz " + std::to_string(wiersz) + ", " + k.naglowek +
                                  ") " + powod,
                              "nie wpisano go", tekst(wiersz, kolumna)) +
                  ".");
    return odswiez();
  }
  // Noted only once the text has passed the column's checks, so a refused edit adds no line to
  // usunieto.
  if (czysty.zmieniony())
    usunieto.push_back(OpisOczyszczenia("wiersz " + std::to_string(wiersz) + ", " + k.naglowek, t, czysty, "wklejono"));
  ustawTekst(wiersz, kolumna, ZZnakow(z));
  odswiez();
}

void SiatkaKreatora::pokaz(OknoEdycjiKreatora& okno) {
  if (pokazOkno) pokazOkno(okno);
  // The window is modal, so this redraw comes after it closes, whether or not it was accepted.
  odswiez();
}

Wartosc GlebokaKopia(const Wartosc& w) {
  if (w.jestTablica()) {
    Tablica t;
    t.reserve(w.elementy().size());
    for (const Wartosc& e : w.elementy()) t.push_back(GlebokaKopia(e));
    return Wartosc::tablica(std::move(t));
  }
  if (w.jestObiekt()) {
    // The object is copied first to keep its field names and order, then each field is replaced by
    // its own deep copy.
    Obiekt o = w.obiekt();
    for (auto& [nazwa, pole] : o.pola) pole = GlebokaKopia(pole);
    return Wartosc(std::move(o));
  }
  return w;
}

// Goes down one array level per index: 1, 9, 7 reads elements 0, 8 and 6. The result points into
// the data itself, so writing through it changes the row, and resizing an array on the path
// invalidates it.
Wartosc* Komorka(const Wartosc& dane, int blok, int wiersz, int kolumna) {
  const Wartosc* w = &dane;
  for (int i : {blok, wiersz, kolumna}) {
    if (!w->jestTablica() || i < 1 || static_cast<std::size_t>(i) > w->elementy().size()) return nullptr;
    w = &w->elementy()[static_cast<std::size_t>(i - 1)];
  }
  return const_cast<Wartosc*>(w);
}

Wartosc Blok(int wierszy, int kolumn, const Wartosc& wartosc) {
  Tablica b;
  // Each row gets its own array, so setting a cell in one leaves the others alone.
  for (int w = 0; w < wierszy; ++w) b.push_back(Wartosc::tablica(Tablica(static_cast<std::size_t>(kolumn), wartosc)));
  return Wartosc::tablica(std::move(b));
}

// The dots keep ids distinct: 1, 11, 1 gives "1.11.1" and 11, 1, 1 gives "11.1.1".
std::string IdPola(int blok, int wiersz, int kolumna) {
  return std::to_string(blok) + "." + std::to_string(wiersz) + "." + std::to_string(kolumna);
}

}  // namespace qv
