#pragma once
// Depreciation of fixed assets (DurazodAmortyzacji): the paths of the register's tables, the
// initial and net values of an asset with the documents that change them, the write-offs of a
// year and up to a year, the de minimis limit, the months of depreciation, the monthly
// recalculation of one asset (booked monthly, quarterly or yearly) with the settling of its
// documents, the month texts, and the foreseen end of depreciation.
//
// Methods without an asset argument work on the current record of the selected SRODKI table;
// every method that queries selects the caller's area again before it returns. A year left out
// is the booking year.

#include <optional>
#include <string>
#include <variant>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

struct VIVEVODO_API ArgumentyPrzeliczenia {
  std::optional<int> rok;       // the booking year
  std::optional<int> miesiac;   // the booking month
  bool zapisz = false;          // settle the documents and store the result in the record
  std::optional<qv::Liczba> doUmorzenia;    // value still to be written off before the month
  std::optional<qv::Liczba> sumaDeMinimis;  // one-off write-offs of the year so far
  bool czestotliwosc = true;    // false: the month on its own, whatever the frequency
  std::optional<qv::Data> likwidacji;       // the record's DATA_LIK
};

struct VIVEVODO_API WynikPrzeliczenia {
  qv::Liczba odpis;        // the month's write-off, with the changes of the corrections settled
  qv::Liczba umorzenieDo;  // accumulated depreciation before it
  int metoda = 0;          // the method applied (3 for a one-off write-off made this month)
  qv::Liczba sumaDeMinimis;
  bool zawieszona = false;
};

using MiesiacAmortyzacji = std::variant<std::monostate, qv::Data, std::string, int>;

class VIVEVODO_API DurazodAmortyzacji {
 public:
  static constexpr const char* kWiecejNizDziesiecLat = "(więcej niż 10 lat)";

  // The table's file, without extension: in the year folder, or with a month in the folder
  // of that month's saved register.
  static std::string tabela(int rok, std::optional<int> miesiac, const std::string& tabela);

  static qv::Liczba WartoscPoczatkowaPelna(const std::string& nrInw, const qv::Liczba& wartPocz,
                                           const qv::Data& dataZak);
  static qv::Liczba WartoscPoczatkowaRozliczona(const std::string& nrInw, const qv::Liczba& wartPocz,
                                                const qv::Data& dataZak);
  static qv::Liczba WartoscPoczatkowa(const std::string& nrInw, const qv::Liczba& wartPocz, const qv::Data& dataZak);
  static qv::Liczba WartoscInwentarzowa(const std::string& nrInw, const qv::Liczba& wartPocz,
                                        const qv::Liczba& umorzenie, const qv::Data& dataZak);
  static qv::Liczba WartoscInwentarzowaRozliczona(const std::string& nrInw, const qv::Liczba& wartPocz,
                                                  const qv::Liczba& umorzenie, const qv::Data& dataZak);
  // The net value in the register saved for a month ("yyyymm"); none without that register
  // or the asset in it.
  static std::optional<qv::Liczba> WartoscInwentarzowaSrodkaTrwalego(const std::string& nrInw,
                                                                      const std::string& miesiac);

  static int OstatniMiesiacAmortyzacji();
  static bool BylaAmortyzacja();
  static bool BylaAmortyzacjaDlaSrodka(const std::string& nrInw);
  static qv::Liczba WartoscOdpisowAmortyzacyjnychWRoku(const std::string& nrInw, std::optional<int> rok = std::nullopt,
                                                       bool kup = false);
  static qv::Liczba WartoscOdpisowAmortyzacyjnychDoRokuWlacznie(const std::string& nrInw,
                                                                std::optional<int> rok = std::nullopt,
                                                                bool kup = false);

  // The write-off of the current asset for one month. Storing is only for the booking year
  // (a run-time error otherwise, raised before any document is settled).
  static WynikPrzeliczenia przelicz(const ArgumentyPrzeliczenia& a = {});

  static std::string SlownyMiesiacAmortyzacji(const std::string& miesiac);
  static std::string NumerycznyMiesiacAmortyzacji(const MiesiacAmortyzacji& miesiac,
                                                  std::optional<int> rok = std::nullopt);
  static std::string NastepnyNumerycznyMiesiacAmortyzacji(const MiesiacAmortyzacji& miesiac,
                                                          std::optional<int> rok = std::nullopt);
  static int liczbaMiesiecy();
  static qv::Liczba limitDeMinimis(std::optional<int> rok = std::nullopt);
  // The month in which the current asset is (or will be) written off, spoken.
  static std::string dataZakonczeniaAmortyzacji();
  // Whether the company was suspended in a month, also of another year: that year's company
  // is loaded for the question and the booking year's again afterwards, whatever happens.
  static bool CzyFirmaZawieszona(int rok, int miesiac);
  static std::string CzestotliwoscOdpisu(const std::optional<std::string>& czestotliwosc = std::nullopt);
};

}  // namespace vivevodo
