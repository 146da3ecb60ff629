#pragma once
// The bank that keeps a Polish account, named from the account number alone: the first four
// digits of the branch sort code (after the two check digits) identify the bank in a fixed
// table. Spaces and a leading country code are dropped; any other separator spoils the code.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class VIVEVODO_API Bank {
 public:
  // The table of bank codes and names, built once.
  static const std::vector<std::pair<int, std::string>>& aBank();
  // The bank's name, or "" when its code is not in the table.
  static std::string nazwa(std::string_view rachunek);
};

class VIVEVODO_API BankXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "BankXUnit"; }
  std::vector<Metoda> metody() override;
  // The three accounts of known banks.
  bool nazwaBanku();
};

}  // namespace vivevodo
