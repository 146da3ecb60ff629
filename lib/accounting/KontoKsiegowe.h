#pragma once
// The firm's chart of accounts (KONTA, per booking year): an account's structure and name, the
// rental flags, the revenue categories its name cites, and whether the current document
// matches a column, register and transaction type. The three flags are kept once asked, per
// data folder, year and account, for the rest of the process (in the library's public state).

#include <optional>
#include <string>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API KontoKsiegowe {
 public:
  // An absent account is the current record's KONTO. No value when the year lacks the account.
  static std::optional<qv::Wartosc> struktura(std::optional<int> konto = std::nullopt);
  static std::optional<qv::Wartosc> nazwa(std::optional<int> konto = std::nullopt);
  // A negative argument matches anything; column 0 asks for an unbooked record.
  static bool odpowiada(int kolumna, int rejestr, int typ);
  // With `wyczysc` the kept answer is dropped and no value answered.
  static std::optional<bool> najemPrywatny(std::optional<int> konto = std::nullopt, bool wyczysc = false);
  static std::optional<bool> najem(std::optional<int> konto = std::nullopt, bool wyczysc = false);
  static bool czyWystepujeNajem();
  // The account's name cites "art. 24 ust. 1 pkt 1 lit. " with the letter (any letter case).
  static std::optional<bool> przychodyOKtorychMowaWArt24Ust1Pkt1Lit(std::optional<int> konto = std::nullopt,
                                                                    std::string litera = "a", bool wyczysc = false);
};

}  // namespace vivevodo
