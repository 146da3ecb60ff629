#pragma once
// Accounts generated from a taxpayer's NIP: the tax micro-account and the contribution
// account. Both are built the same way from their own fixed digits; a stored account wins
// over the generated one, and an account that can be generated is not stored.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

// The shared working of the two account classes; not exported.
class RachunekZNIP {
 public:
  constexpr RachunekZNIP(std::string_view staleCyfry, std::string_view poleRachunku)
      : staleCyfry_(staleCyfry), poleRachunku_(poleRachunku) {}
  std::string generuj(std::string_view nip) const;
  std::string pobierz(const std::optional<std::string>& rachunek, const std::optional<std::string>& nip) const;
  std::string doZapisu(const std::optional<std::string>& rachunek, const std::optional<std::string>& nip) const;

 private:
  std::string rachunekLubPole(const std::optional<std::string>& rachunek) const;
  static std::string nipLubPole(const std::optional<std::string>& nip);
  std::string_view staleCyfry_, poleRachunku_;
};

// An absent argument of pobierz and doZapisu is read from the current record: the account
// from MIKRO_R (NRS for the contribution account), the NIP from NIP.
class VIVEVODO_API MikroRachunek {
 public:
  static std::string generuj(std::string_view nip);
  static std::string pobierz(std::optional<std::string> rachunek = std::nullopt,
                             std::optional<std::string> nip = std::nullopt);
  static std::string doZapisu(std::optional<std::string> rachunek = std::nullopt,
                              std::optional<std::string> nip = std::nullopt);
};

class VIVEVODO_API NRS {
 public:
  static std::string generuj(std::string_view nip);
  static std::string pobierz(std::optional<std::string> rachunek = std::nullopt,
                             std::optional<std::string> nip = std::nullopt);
  static std::string doZapisu(std::optional<std::string> rachunek = std::nullopt,
                              std::optional<std::string> nip = std::nullopt);
};

class VIVEVODO_API MikroRachunekXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "MikroRachunekXUnit"; }
  std::vector<Metoda> metody() override;
  bool generuj();
};

class VIVEVODO_API NRSXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "NRSXUnit"; }
  std::vector<Metoda> metody() override;
  bool generuj();
};

}  // namespace vivevodo
