// Amount rows of the form-bound e-declaration: runs of consecutive positions read from the
// form data and handed, in position order, to the amount adders.

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

#include <algorithm>

#include "forms/engine/dane/FormularzDane.h"
#include "platform/core/Liczba.h"

namespace qv {

// The one path by which the amounts below reach the document: 'C' selects DodajPozycjeKwoteC, and
// any other character falls to DodajPozycjeKwote2.
void EDeklaracjaWspolne::DodajKwote(char rodzaj, int pozycja, bool obowiazkowe) {
  Liczba kwota = oFD->W(pozycja);
  // Negatives are caught only when cFormularzKwotNieujemnych holds text; with it empty they pass
  // through unchanged.
  if (!cFormularzKwotNieujemnych.empty() && kwota.ujemna()) {
    // A minus that reached the field (pasted, read from a file) would make the office refuse
    // the whole document: the amount is left out, and the user is sent back to it.
    DodajUwage(cFormularzKwotNieujemnych + ": kwota ujemna w poz. " + std::to_string(pozycja) + " (" +
               STRTRIM(kwota, std::nullopt, rodzaj == 'C' ? 0 : 2) +
               ") nie została wykazana w e-deklaracji; popraw ją w załączniku.");
    // Only the value is reset. The position still goes to its adder with the same obowiazkowe
    // flag.
    kwota = Liczba();
  }
  if (rodzaj == 'C')
    DodajPozycjeKwoteC(Nazwa(pozycja), kwota, obowiazkowe);
  else
    DodajPozycjeKwote2(Nazwa(pozycja), kwota, obowiazkowe);
}

// Character k of wzor gives the kind of position n + k, and obowiazkowe lists offsets into the
// row, not positions. DodajKwoty222C(10) thus adds 10, 11 and 12 as '2' and 13 as 'C', with 10, 12
// and 13 obligatory and 11 not.
void EDeklaracjaWspolne::DodajWiersz(int n, std::string_view wzor, std::initializer_list<int> obowiazkowe, bool wymus) {
  const int ile = static_cast<int>(wzor.size());
  // The row stands or falls as a whole: a single amount anywhere in it sends every position on,
  // and wymus does so with no amount at all.
  if (!wymus && !CzyJestJakasKwota(n, n + ile - 1)) return;
  for (int k = 0; k < ile; ++k)
    DodajKwote(wzor[static_cast<std::size_t>(k)], n + k, std::find(obowiazkowe.begin(), obowiazkowe.end(), k) != obowiazkowe.end());
}

void EDeklaracjaWspolne::DodajKwoty2222C222222(int n) { DodajWiersz(n, "2222C222222", {0, 2, 4}); }
void EDeklaracjaWspolne::DodajKwoty2222C2222(int n) { DodajWiersz(n, "2222C2222", {0, 2, 4}); }
void EDeklaracjaWspolne::DodajKwoty2222C222(int n) { DodajWiersz(n, "2222C222", {0, 2, 4}); }
void EDeklaracjaWspolne::DodajKwoty2222C22(int n) { DodajWiersz(n, "2222C22", {0, 2, 4}); }
void EDeklaracjaWspolne::DodajKwoty2222C2(int n) { DodajWiersz(n, "2222C2", {0, 2, 4}); }
void EDeklaracjaWspolne::DodajKwoty2222C(int n) { DodajWiersz(n, "2222C", {0, 2, 4}); }
void EDeklaracjaWspolne::DodajKwoty2222(int n) { DodajWiersz(n, "2222", {0, 2}); }
void EDeklaracjaWspolne::DodajKwoty222C(int n, bool wymus) { DodajWiersz(n, "222C", {0, 2, 3}, wymus); }
void EDeklaracjaWspolne::DodajKwoty22C(int n) { DodajWiersz(n, "22C", {0, 1, 2}); }
void EDeklaracjaWspolne::DodajKwoty2C(int n) { DodajWiersz(n, "2C", {0, 1}); }

void EDeklaracjaWspolne::DodajKwotySkladki(int p, std::optional<int> q) {
  // A q of 0 means the same as no q.
  const bool jestQ = q && *q != 0;
  // An amount in either position is enough, so p is added as obligatory even when only q holds
  // one.
  if (!CzyJestJakasKwota(p) && !(jestQ && CzyJestJakasKwota(*q))) return;
  DodajKwoty2(p, p, true);
  if (jestQ) DodajKwoty2(*q, *q, false);
}

// With wszystkoAlboNic the obowiazkowe argument is ignored: a range with no amount adds nothing,
// and otherwise each position is obligatory. Without it the range is added unchecked.
void EDeklaracjaWspolne::DodajKwoty2(int od, std::optional<int> doPozycji, bool obowiazkowe, bool wszystkoAlboNic) {
  const int koniec = doPozycji.value_or(od);
  if (wszystkoAlboNic) {
    if (!CzyJestJakasKwota(od, koniec)) return;
    for (int n = od; n <= koniec; ++n) DodajKwote('2', n, true);
    return;
  }
  for (int n = od; n <= koniec; ++n) DodajKwote('2', n, obowiazkowe);
}

void EDeklaracjaWspolne::DodajKwotyC(int od, std::optional<int> doPozycji, bool obowiazkowe) {
  for (int n = od; n <= doPozycji.value_or(od); ++n) DodajKwote('C', n, obowiazkowe);
}

void EDeklaracjaWspolne::DodajKwoty2Wszystkie(int od, std::optional<int> doPozycji, bool obowiazkowe, bool wymus) {
  const int koniec = doPozycji.value_or(od);
  // Unlike wszystkoAlboNic in DodajKwoty2, this test leaves the caller's obowiazkowe in force. A
  // reversed range ends here, even with wymus.
  if (koniec < od || (!wymus && !CzyJestJakasKwota(od, koniec))) return;
  for (int n = od; n <= koniec; ++n) DodajKwote('2', n, obowiazkowe);
}

void EDeklaracjaWspolne::DodajKwotyCWszystkie(int od, std::optional<int> doPozycji, bool obowiazkowe, bool wymus) {
  const int koniec = doPozycji.value_or(od);
  if (koniec < od || (!wymus && !CzyJestJakasKwota(od, koniec))) return;
  for (int n = od; n <= koniec; ++n) DodajKwote('C', n, obowiazkowe);
}

// Adds exactly one position, under the name of the one chosen: q when its amount is not zero,
// otherwise p, even if p is zero too.
void EDeklaracjaWspolne::DodajJednaKwote2Z(int p, std::optional<int> q) {
  DodajKwote('2', q && !oFD->W(*q).zero() ? *q : p, true);
}

void EDeklaracjaWspolne::DodajJednaKwoteCZ(int p, std::optional<int> q) {
  DodajKwote('C', q && !oFD->W(*q).zero() ? *q : p, true);
}

}  // namespace qv
