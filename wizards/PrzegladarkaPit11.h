#pragma once
// The list of a person's information slips in the PIT-11 wizard (PrzegladarkaPit11): one row
// per slip with its description, its type and the button that opens the slip's edit window,
// the PIT-11 window (PrzegladarkaPit11Zrodla: amounts by income source, contributions, exempt
// revenue) or the PIT-40A/11A window (PrzegladarkaPit40A11AZrodla: pensions and benefits with
// their advances, contributions). The rows are the wizard's own working copy of the list; the
// windows fill the row's data arrays in place when the user accepts them.

#include <memory>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "wizards/SiatkaKreatora.h"

namespace qv {

// "PIT-11", "PIT-40A/11A": the type code of a slip is its index here.
std::vector<std::string> TYPYDLAPRZEGLADARKIPIT11();

// The slip's PIT-11 data: 15 sources × 7 columns (revenue, costs, income, exempt, advance,
// revenue and costs of the second line), 2 contributions, 4 kinds of exempt revenue.
inline constexpr int kZrodelPit11 = 15;
inline constexpr int kKolumnPit11 = 7;
const std::vector<std::string>& ZrodlaPit11();

// The blocks of a new slip's data, as its window makes them the first time it opens (nothing
// when the data has them).
void UtworzBlokiPit11(const Wartosc& dane);
void UtworzBlokiPit40A11A(const Wartosc& dane);

// Opens (builds) the window over the slip's data; a new slip gets its blocks first.
std::unique_ptr<OknoEdycjiKreatora> PrzegladarkaPit11Zrodla(const std::string& opis, const Wartosc& dane);
std::unique_ptr<OknoEdycjiKreatora> PrzegladarkaPit40A11AZrodla(const std::string& opis, const Wartosc& dane);

class PrzegladarkaPit11 : public SiatkaKreatora {
 public:
  explicit PrzegladarkaPit11(std::vector<WpisPit11>& wiersze);
  static WpisPit11 pustyWiersz() { return WpisPit11{}; }
  // Pads the rows with new slips, or drops the last ones, to `n` rows.
  void ustawIlosc(int n);
  std::vector<WpisPit11>& wiersze() { return wiersze_; }

  int ileWierszy() const override { return static_cast<int>(wiersze_.size()); }
  std::string tekst(int wiersz, int kolumna) const override;
  int wybor(int wiersz, int kolumna) const override;
  void wybrano(int wiersz, int kolumna, int pozycja) override;
  void itemSelected(int wiersz, int kolumna) override;
  bool moznaUsuwac() const override { return true; }
  void usunWiersz(int wiersz) override;

 protected:
  void ustawTekst(int wiersz, int kolumna, std::string t) override;

 private:
  std::vector<WpisPit11>& wiersze_;
};

}  // namespace qv
