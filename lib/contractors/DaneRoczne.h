#pragma once
// The accounting years of the company (DaneRoczne): each year's data lie in a folder named by
// the year inside the company's root folder. Only folder names are looked at; no table is
// read and nothing is kept between calls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/Eksport.h"

namespace vivevodo {

// The years a year choice offers: every year with data, those from a year on, or those
// between two bounds, each bound applied only when given.
struct VIVEVODO_API OfertaLat {
  std::optional<int> od;
  std::optional<int> doRoku;
  OfertaLat() = default;
  OfertaLat(int odRoku) : od(odRoku) {}
  OfertaLat(std::optional<int> odRoku, std::optional<int> doR) : od(odRoku), doRoku(doR) {}
};

// What the year choice lists and which entry it selects first (the booking year when offered,
// otherwise the first entry).
struct VIVEVODO_API WyborRoku {
  std::vector<int> lata;
  std::size_t zaznaczony = 0;
};

// The window of the year choice: shows the years and reports the user's OK with the chosen
// year through the callback. Modal: returns after the window closed, with the year chosen or
// none for Anuluj. Not modal: returns at once (nullopt) and the callback runs on OK. The
// library's window folder installs it when the library loads; where no interface runs (a batch
// run, a test without an application) it shows nothing and chooses nothing.
using OknoWyboruRoku = std::function<std::optional<int>(const WyborRoku& wybor, const std::string& komunikat,
                                                        bool modalne, std::function<void(int)> poOK)>;
VIVEVODO_API OknoWyboruRoku UstawOknoWyboruRoku(OknoWyboruRoku okno);

class VIVEVODO_API DaneRoczne {
 public:
  static bool istnieje(int rok);
  // The walking look-ups never go below the year 2000; a missing year is today's.
  static int pobierzOstatniRok(std::optional<int> rok = std::nullopt);
  static int pobierzPierwszyRok(std::optional<int> rok = std::nullopt);
  static bool istniejaJakiekolwiekDane(std::optional<int> rok = std::nullopt);
  // The years whose entries stand in the root folder, ascending.
  static std::vector<int> dostepneLata();
  // Those not below the year (the booking year when none is given).
  static std::vector<int> dostepneLataOdRoku(std::optional<int> rok = std::nullopt);
  // The year stands last among the years with data (also true when there are none).
  static bool ostatniRok(std::optional<int> rok = std::nullopt);
  // The years the choice lists, in ascending order, with the entry selected first.
  static WyborRoku lataDoWyboru(const OfertaLat& oferta = {});
  // Lets the user choose one accounting year; the year goes to the continuation. No year
  // offered opens nothing; a single one goes to the continuation without a window.
  static void wybierzRok(const OfertaLat& oferta = {}, const std::function<void(int)>& kontynuacja = {},
                         bool modalne = false, const std::string& komunikat = {});
};

}  // namespace vivevodo
