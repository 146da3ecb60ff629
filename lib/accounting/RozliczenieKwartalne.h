#pragma once
// Quarterly settlement: the quarter of a month as a number and as a Polish ordinal word, and
// the self-check of the month-to-quarter table.

#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class VIVEVODO_API RozliczenieKwartalne {
 public:
  // Months below 1 are the first quarter, months above 12 the fourth.
  static int Kwartal(int miesiac);
  static std::string KwartalSlownie(int miesiac);
};

class VIVEVODO_API RozliczenieKwartalneXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "RozliczenieKwartalneXUnit"; }
  std::vector<Metoda> metody() override;
  bool kwartal();
};

}  // namespace vivevodo
