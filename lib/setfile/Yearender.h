#pragma once
// The accounting product's side of the annual-return program: finding the program of a tax
// year, telling whether it is installed, starting it (plain, with a saved set, or with a
// partner's data for a new linked set), having it print a set with its UPO to PDF, and
// listing the return sets saved for a year in the company's data folder.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/Data.h"

namespace vivevodo {

// One entry of the set lists: the general entry (kind 1), a partner (2) or a saved set (3).
struct VIVEVODO_API PozycjaZestawien {
  int rodzaj = 3;
  std::string nazwaSortowania;   // surname, a blank, first name
  std::string nazwaWyswietlana;  // first name, a blank, surname
  std::string imie, nazwisko;
  // A partner.
  std::string nip, pesel;
  // A saved set.
  std::string kodInformacji, opis, informacjaSzczegolowa, plik, uid, dataModyfikacji;

  static PozycjaZestawien ogolna() {
    PozycjaZestawien p;
    p.rodzaj = 1;
    return p;
  }
  static PozycjaZestawien wspolnik(std::string imie, std::string nazwisko, std::string nip, std::string pesel);
  friend bool operator==(const PozycjaZestawien&, const PozycjaZestawien&) = default;
};

// An argument of the started program: a file (a positional argument) or a named option
// {name without the dash, value}.
using ArgumentProgramu = std::variant<std::string, std::pair<std::string, std::string>>;

class VIVEVODO_API Yearender {
 public:
  // The folder of the host program, where the programs of 2018 and later lie; by default the
  // folder of the running executable.
  static std::string KatalogProgramu();
  static void UstawKatalogProgramu(std::string katalog);  // empty: back to the default
  // Where the program's download page is; a setting, without the scheme.
  static std::string AdresStronyPobierania();
  static void UstawAdresStronyPobierania(std::string adres);

  // The executable of a year: the host's folder for 2018 and later, else the registered one.
  static std::filesystem::path plikProgramu(int rok);
  static bool jestZainstalowane(int rok);
  // Opens the download page in the user's browser.
  static void pobierz(std::optional<int> rok = std::nullopt);
  // The arguments handed to the program of 2018 and later ("-d" while the trace is on, "-f"
  // and the company folder, then the given ones in order).
  static std::vector<std::string> argumenty(const std::vector<ArgumentProgramu>& dodatkowe);
  // Starts the program of the year; an earlier year's program gets no arguments at all.
  static void uruchom(int rok, const std::vector<ArgumentProgramu>& dodatkowe = {});
  static void DrukujZestawienieIUPODoPDF(int rok, const std::string& plikZestawu, const std::string& celPDF);

  // The sets saved for the year in the company folder's "<year>/Yearender", in the entry
  // order; copies of one set (the same UID) only once unless `wszystkieKopie`.
  static std::vector<PozycjaZestawien> WczytajInformacjeOZestawieniach(int rok, bool wszystkieKopie = false);
  // The entry of one set file, or nullopt for anything that is not a set of format 25 or later.
  static std::optional<PozycjaZestawien> WczytajInformacjeOZestawieniu(const std::filesystem::path& plik);
  static qv::Data ZInfoZestawieniaDataModyfikacji(const PozycjaZestawien& p);
  static std::string ZInfoZestawieniaInformacja(const PozycjaZestawien& p) { return p.opis; }
  static std::string ZInfoZestawieniaPlik(const PozycjaZestawien& p) { return p.plik; }

  // The entry order: the general entry first, then by sort name; within one name the saved
  // sets before the partner's own entry, sets by UID and copies of one set newest first. It is
  // a strict total order, so sorting is stable whatever the input order.
  static bool SortPozycje(const PozycjaZestawien& x, const PozycjaZestawien& y);

 private:
  static std::string instPath(std::optional<int> rok);
};

}  // namespace vivevodo
