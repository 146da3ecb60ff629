#pragma once
// Invoice numbers (NumerFaktury): for a booking year the numbering format and the preferred
// numbering (0 one sequence a year, 1 one a month) stored in that year's company table, kept
// for the life of the process; numbers built from their members and taken apart again; the
// 11-digit index key; the search text; the check of a format typed in the company settings;
// the once-a-run offer to change the numbering and the check for skipped numbers.
//
// A year left out is the booking year; a number left out is the current record's FAKTURA
// (and its ROK the year whose format applies).

#include <optional>
#include <string>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API NumerFaktury {
 public:
  static constexpr const char* kDomyslnyRoczny = "    NNNNN/RRRR/CCCCCCCCC";
  static constexpr const char* kDomyslnyMiesieczny = " NNNNN/MM/RRRR/CCCCCCCCC";

  // Empties the settings cache: the next question reads the company table again.
  static void odswiez();
  static std::string format(std::optional<int> rok = std::nullopt);
  static bool formatZawieraMiesiac(std::optional<int> rok = std::nullopt);
  static long long preferowanaNumeracja(std::optional<int> rok = std::nullopt);

  static std::string zrob(int rok, int miesiac, long long numer, const std::string& trzeciCzlon = {},
                          const std::optional<std::string>& format = std::nullopt);
  static long long numer(const std::optional<std::string>& numer = std::nullopt,
                         const std::optional<std::string>& format = std::nullopt);
  static long long miesiac(const std::optional<std::string>& numer = std::nullopt,
                           const std::optional<std::string>& format = std::nullopt);
  static long long rok(const std::optional<std::string>& numer = std::nullopt,
                       const std::optional<std::string>& format = std::nullopt);
  static std::string trzeciCzlon(const std::optional<std::string>& numer = std::nullopt,
                                 const std::optional<std::string>& format = std::nullopt);

  // With a year: that year's key (the month only under monthly numbering; only year and month
  // without a number). Without one: the key of the current record's FAKTURA and ROK.
  static std::string indeks(std::optional<int> rok = std::nullopt, std::optional<int> miesiac = std::nullopt,
                            std::optional<long long> numer = std::nullopt);
  static std::string doWyszukiwania(const std::string& numer);

  // False, after a failure notice naming the first condition it fails, for a format that
  // cannot number invoices.
  static bool walidujFormat(const std::string& format, int preferowanaNumeracja = 0);

  // Once a run, while the booking year holds no document: offers to change the numbering and
  // opens the options on its page when the user agrees (true then).
  static bool sprawdzCzyMoznaZmienic();
  // False, after a warning naming the first free number among the document's own and the three
  // below it, for a sales document whose sequence has a gap; true otherwise. Left out: the
  // current record's FAKTURA, FAKTURA_DN, SYMBOL and LPARA.
  static bool sprawdzCzyZachowanaCiaglosc(const std::optional<std::string>& numer = std::nullopt,
                                          std::optional<bool> fakturaDn = std::nullopt,
                                          const std::optional<std::string>& symbol = std::nullopt,
                                          std::optional<bool> para = std::nullopt);
};

}  // namespace vivevodo
