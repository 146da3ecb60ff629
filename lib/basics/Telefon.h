#pragma once
// The telephone numbers a free-text contact field of the accounting product holds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class VIVEVODO_API Telefon {
 public:
  // The numbers in their order in the text, each as typed (blanks, hyphens, dots, brackets,
  // a leading plus and any words left inside kept); none for an absent or blank text.
  static std::vector<std::string> parsuj(std::optional<std::string_view> tekst = std::nullopt);
};

class VIVEVODO_API TelefonXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "TelefonXUnit"; }
  std::vector<Metoda> metody() override;
  bool parsuj();
};

}  // namespace vivevodo
