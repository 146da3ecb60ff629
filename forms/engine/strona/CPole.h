#pragma once
// One input or display field of a form page: where it lies on the page (form units), the
// text it holds, its kind and its switches. A field holds text only; the form's values live
// in FormularzDane and are copied into and out of the fields by the page exchange.
//
// Headless: a field knows nothing of windows. The page (Formularz) keeps its fields in the
// slots of StronaPol (StronaPol.h), numbered from 1; the drawing reads `Pisz`, the input
// handling and the page exchange read and write `tresc` and call `Sprawdz`.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/dane/GranicaKwoty.h"
#include "platform/core/Liczba.h"

namespace qv {

// A point {x, y} or a size {width, height} in form units (a page is 2100 x 2950, y upward).
struct ParaFormy {
  double x = 0;
  double y = 0;
  friend bool operator==(const ParaFormy&, const ParaFormy&) = default;
};

// Background of a field: a palette index of the drawing layer (0 = the surface's own
// background), or an RGB triple such as the page's dark shade FormCiemny.
struct KolorPola {
  int indeks = 0;
  std::optional<std::array<int, 3>> rgb;
  friend bool operator==(const KolorPola&, const KolorPola&) = default;
};

// Field kinds (`typ`): how a field's text is checked, shown, edited and drawn. The values are
// the kinds' own numbers (the ranges below are part of their meaning): kinds below
// Przygotowany are hidden, 10 to 19 are bounded whole numbers, from Wybor on the choice marks.
enum class TypPola : int {
  Ukryty = -2,        // holds its content, which is not drawn (form code switches to it)
  Przygotowany = -1,  // text prepared by the program
  Tekst = 0,          // free text, `dl` its maximum length
  Calkowita = 1,      // whole number
  Nip = 2,
  Kwota = 3,        // amount, `zakres` its bound (negative: none)
  DataDzienna = 4,  // DDMMYYYY
  MiesiacRok = 5,   // MMYYYY
  Calkowita6 = 6,
  Kwota7 = 7,
  Pesel = 8,
  Udzial = 9,          // share or percentage
  OgraniczonaOd = 10,  // 10..19: bounded whole numbers
  Ograniczona = 10,
  OgraniczonaCoNajmniej1 = 11,
  OgraniczonaCoNajmniej1DwieCyfry = 12,
  OgraniczonaDwieCyfry = 13,
  OgraniczonaCzteryCyfry = 14,
  UdzialOgraniczony = 15,
  OgraniczonaDo = 19,
  Wybor = 20,       // one of `dl` numbered options
  WyborTekst = 21,  // value as text, struck through when `dl` is 1
  Ptaszek = 22,     // single tick box
  NiepotrzebneSkreslic = 23,
};

// Kinds 10 to 19 (15 included).
inline bool Ograniczony(TypPola typ) { return typ >= TypPola::OgraniczonaOd && typ <= TypPola::OgraniczonaDo; }
// Hidden kinds, below Przygotowany.
inline bool Ukryty(TypPola typ) { return typ < TypPola::Przygotowany; }
// The numeric kinds: whole numbers, amounts and shares (1, 3, 6, 7, 9, 15); a 0 in them is
// shown, and typed over, as empty.
inline bool RodzajLiczbowy(TypPola typ) {
  return typ == TypPola::Calkowita || typ == TypPola::Kwota || typ == TypPola::Calkowita6 || typ == TypPola::Kwota7 ||
         typ == TypPola::Udzial || typ == TypPola::UdzialOgraniczony;
}

class CPole {
 public:
  // The action that the page's input handling runs for this field instead of text entry
  // (a wizard that fills it): called with (page number, 0, the pending field number). The
  // page binds its tab bar itself when it installs the action.
  using Akcja = std::function<void(int nrStrony, int zero, int nrPola)>;

  // The page builders' argument order. `dl` is the length, or the bound of the bounded kinds
  // (3, 7, 9, 10..19); absent `ilMPprzecinku` means 2.
  CPole(ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_, std::string tresc, TypPola typ, Liczba dl = 1,
        bool pola = false, bool editable = true, int sumator = 0, bool zerowpis = false,
        std::optional<int> ilMPprzecinku = std::nullopt, bool zachowajPuste = false,
        bool pozwalajWpisacPustePole = false);

  // The value shown and read by the change code: the limit when one is set and its value is
  // smaller than the content's, else the content.
  std::string trescwidoczna() const;
  // The content as typed.
  const std::string& trescwpisana() const { return tresc; }

  // Whether the content is acceptable for the kind; with `poprawiaj` an invalid value is
  // replaced by the nearest valid one. Dates, months, padded numbers are brought to their
  // written form in both modes. Shows nothing.
  bool Sprawdz(bool poprawiaj = false);
  // Why the last Sprawdz refused the content, for the user ("" when it did not, or when the
  // rule has no words of its own).
  std::string powodOdrzucenia;
  // The rule of an amount or whole-number field (kinds 1, 3, 6, 7) as the page declares it: the
  // one the page, a paste and the set's reader hold its number to. None for the other kinds.
  std::optional<RegulaKwoty> Regula() const;

 private:
  // Whether the number of an amount or whole-number field breaks its rule (Regula), the reason
  // kept in powodOdrzucenia.
  OdrzucenieKwoty OdrzucenieWpisu(const Liczba& wartosc);

 public:

  // The text the page draws: with a cursor position (from 1) the raw content with "|" at the
  // cursor; with none (0 or less) the formatted display text.
  std::string Pisz(int kursor = 0) const;

  // Makes this field a line of a group that holds one long text under main field `nr`.
  CPole& UstalPoleGlowne(int nr, std::optional<int> szerokosc = std::nullopt);

  // Whether the user may change the content now. Expert mode lets the user into fields that
  // are not editable, but never into a field locked because its return has been sent: a sent
  // return is changed only by a correction. The input handling and the cursor display ask this.
  bool MoznaEdytowac(bool trybEksperta) const { return !zablokowany && (editable || trybEksperta); }
  // Locks the field for good on this page: not editable, not even in expert mode.
  void Zablokuj() {
    editable = false;
    zablokowany = true;
  }

  // Public state, as page builders, drawing and input handling use it.
  ParaFormy pos, size;    // content area
  ParaFormy _pos, _size;  // frame (outlined while active, hit by a click)
  Akcja bWykonaj;         // empty: none
  std::string tresc;
  std::string ograniczenie;  // empty: no limit
  std::string poptresc;
  std::string poptrescwpisana;
  int ilMPprzecinku = 2;
  TypPola typ = TypPola::Tekst;
  bool zerowpis = false;
  bool zachowajPuste = false;
  bool pozwalajWpisacPustePole = false;
  KolorPola kolorTla;
  bool lDrukuj = true;
  std::optional<std::vector<std::string>> aNiepotrzebneSkreslic;
  int dl = 1;
  std::optional<Liczba> zakres;  // set for kinds 3, 7, 9 and 10..19
  bool pola = false;
  bool editable = true;
  // The content is picked through bWykonaj (a list), never typed or pasted: typing opens it.
  bool tylkoZListy = false;
  // Run once when the form has opened, with the field's page and slot: a field picked from a
  // dictionary checks the name the set holds and, when it names no entry, asks for the pick.
  Akcja poOtwarciu;
  int sumator = 0;
  bool blokujSumator = false;
  int nrPolaGlownego = 0;
  int nDzielDlaPolaGlownego = 0;
  // Set by Zablokuj (the reference-number lock); never cleared while the page lives.
  bool zablokowany = false;
};

}  // namespace qv
