#pragma once
// Currency codes: the national currency and foreign ones, the number of units an exchange
// rate refers to, and the currency's row in the table WALUTA. A code left out is the field
// WALUTA of the current record.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

class VIVEVODO_API Waluta {
 public:
  // The złoty: the empty code, "PLN", "ZŁ" or "Zł" after trimming and upper-casing.
  static bool krajowa(std::optional<std::string_view> kod = std::nullopt);
  static bool obca(std::optional<std::string_view> kod = std::nullopt);
  // "PLN" for the national currency, else the code unchanged (an absent one stays absent).
  static std::optional<std::string> faktycznaWaluta(std::optional<std::string_view> kod = std::nullopt);
  // Units of the currency a rate refers to (at least 1), from WALUTA, remembered per code.
  static qv::Liczba przelicznik(std::string_view kod);
  static bool taSama(std::string_view kod1, std::string_view kod2);
  static void resetCache();
  // Appends the foreign currency's row to WALUTA when it has none.
  static void musiIstniec(std::string_view kod);
  static qv::Liczba wymaganyPrzelicznik(std::string_view kod);
  // Hands every default account of the currency in KONTAB to `ustawDana`, in table order.
  static void ustawDomysleKontoWedlugWaluty(const std::function<void(const std::string&)>& ustawDana, std::string_view kod);

  // Whether the two caches (the class variables oCache and oMasterCache) exist now.
  static bool jestCache();
  static bool jestMasterCache();
};

}  // namespace vivevodo
