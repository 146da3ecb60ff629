#pragma once
// A two-page test form "PIT37" (type 2) with its module, its summing sheet, a fake tab bar
// and recording surfaces, for the tests of the form window.
//
// Page 1: 1 text (dl 40), 2 amount, 3 amount fed by summing sheet 5, 4 tick box, 5 a label
//         (kind -1) lying over field 1.
// Page 2: 1 amount up to 1000, 2 amount computed (not editable) = pos 2 + pos 3 + pos 5, 3..5 a group of
//         three linked text lines (20 characters per line in a paste), 6 a multi-line text.
// The sheet (kind 5): one column of three lines; closing it totals the lines into page 1
// field 3.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {


class ZestawienieOkna : public ZestawienieFormularzy {
 public:
  bool Zainicjalizowany() const override { return zainicjalizowany; }
  bool lTrybEksperta() const override { return ekspert; }
  int nSklada() const override { return 1; }
  std::optional<int> nPitDKogo() const override { return std::nullopt; }
  std::optional<int> nPitDGdzie() const override { return std::nullopt; }
  std::optional<int> nPitZGGdzie(int) const override { return std::nullopt; }
  FormularzDane* ZnajdzFormularz(std::optional<int> sklada, std::optional<std::string> kod, std::optional<int>,
                                 std::optional<std::string>) const override;
  bool ekspert = false;
  bool zainicjalizowany = true;
  std::vector<std::unique_ptr<FormularzDane>> formularze;
};

// The module's launcher (UruchomPit37 of the test form), registered for type 2.
bool UruchomTestowy(int kto);

// Counts of the module's hooks.
struct Licznik {
  int oblicz = 0;
  std::vector<std::pair<int, int>> zmiany;  // (page, field) of every change block
  int zamkniecia = 0;                       // ZakonczIZapiszForm
  CPole::Akcja poOtwarciu;                  // given to field 1 of page 2 when set
};
Licznik& LICZNIK();

class Srodowisko {
 public:
  // `zBitmapami`: recording surfaces for the page, the sheet and the window.
  explicit Srodowisko(bool zBitmapami = true, bool zZakladkami = true);
  ~Srodowisko();

  Formularz& F(int n);
  CPole& P(int strona, int pole);
  FormularzDane& dane() { return *zestawienie.formularze.front(); }
  // Window position (tab pixels, lower left origin) of the centre of a field's frame.
  Punkt Srodek(int strona, int pole);
  // Sends the keys of a UTF-8 text one character at a time.
  void Pisz(const std::string& tekst);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  ZestawienieOkna zestawienie;
  std::shared_ptr<ZakladkiNagrywane> zakladki;
  std::string schowek;
  double czas = 1000;
  std::unique_ptr<BitmapaNagrywana> bitmapa, bitmapaSum;
  std::unique_ptr<PlotnoNagrywane> okno;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
