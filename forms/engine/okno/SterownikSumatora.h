#pragma once
// The summing-sheet driver: which form module builds, recomputes and closes a sheet, by the
// sheet's kind first (the foreign-income sheets 96 to 99, on any form) and then by the form
// type; and the generic open and close steps around the module's functions.
//
// A form module registers its three functions for its row of the routing table:
//   RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(2), {ZrobSumatorPit37, ...});

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

class Formularz;
class Sumator;

struct KluczSumatora {
  bool poRodzaju = false;  // the sheet kind (96..99), else the form type
  int wartosc = 0;
  static KluczSumatora Rodzaj(int r) { return {true, r}; }
  static KluczSumatora Typ(int t) { return {false, t}; }
};

struct FunkcjeSumatora {
  // (summing kind, main page number, main field number) -> the sheet, or nullptr.
  std::function<std::shared_ptr<Sumator>(int rodzaj, int strona, int pole)> zrob;
  // (sheet, changed field number).
  std::function<void(Sumator&, int pole)> zmiana;
  // (sheet, tab of the main page) -> the main page's field to select again.
  std::function<int(Sumator&, int zz)> zakoncz;
  // The background of a foreign-income sheet (kinds 96..99), after the light fill.
  std::function<void(Sumator&, int rodzaj)> rysuj;
};

class RejestrSumatorow {
 public:
  static RejestrSumatorow& Instancja();
  // Only the rows of the routing table are taken (kinds 96..99; types 1, 2, 3, 12, 13, 18);
  // another key is refused with a run-time error. A second registration replaces the first.
  void Zarejestruj(KluczSumatora klucz, FunkcjeSumatora f);
  void Wyrejestruj(KluczSumatora klucz);
  // The row for a kind on the open form: the kind's row first, then the form type's.
  const FunkcjeSumatora* Znajdz(int rodzaj, std::optional<int> typFormularza) const;

 private:
  struct Wiersz {
    KluczSumatora klucz;
    FunkcjeSumatora f;
  };
  std::vector<Wiersz> wiersze_;
};

// Opens: the layout tables emptied, then the module's builder; nullptr when none has a sheet.
std::shared_ptr<Sumator> ZROBSUMATOR(int rodzaj, int strona, int pole);
void ZmianaSumator(Sumator& s, int pole);
int ZAKONCZSUMATOR(Sumator& s, int zz);
// Closes the sheet open over the page (focus loss), keeping what was entered.
void ZakonczSumatorJakJest(Formularz& strona, int zz);

// The opening steps of the mouse and the keyboard around ZROBSUMATOR, on the main page `f`
// whose active field has a sheet: the sheet made, the main field left, the sheet drawn over
// the page and its first field selected. False when no sheet came.
bool OtworzSumator(Formularz& f, int zz);
// Closing from inside the sheet (Esc, past its last field, a click outside): its field left,
// the sheet closed, the main page's field selected again and the page shown.
void ZamknijSumatorZWnetrza(Sumator& s, int zz);
// The steps every closer ends with: the main page's AktSum cleared, the sheet destroyed, the
// main page shown fully redrawn; returns the sheet's main field. The module writes the sheet's
// lines into the form data before it calls this.
int DokonczZamykanieSumatora(Sumator& s, int zz);

}  // namespace qv
