#pragma once
// Countries: the built-in list of the EU member states (with Great Britain and a first row of
// two blanks for Poland) with their Polish names and locative phrases, and the repository of
// every country read once from the accounting product's table KRAJ. Names become codes and
// codes names, membership of the EU is tested, and a country is found in address text.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/Eksport.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class PoleFormularza;

// One country of the repository, as table KRAJ holds it (not trimmed).
struct VIVEVODO_API KrajRekord {
  std::string ALPHA3;
  std::string KRAJ;
  std::string NAZWA;
  std::string EN;

  // The records of KRAJ in table order; none when the table cannot be opened.
  static std::vector<KrajRekord> inicjalizujRepozytorium();
};

// A row of the built-in list: code, Polish name, preposition, locative.
struct VIVEVODO_API WierszKraju {
  std::string kod;
  std::string nazwa;
  std::string przyimek;
  std::string miejscownik;
};

class VIVEVODO_API KodKraju {
 public:
  static const std::vector<WierszKraju>& aKod();
  // The repository: no value until it is needed. A caller may put its own records here, or
  // set it back to no value so that the next use reads KRAJ again.
  static std::optional<std::vector<KrajRekord>>& aKraj();
  // Loads the repository when it has no value or is empty.
  static void ensureKraj();

  static void dodajDoPolaZwijanego(PoleFormularza& pole);
  // A two-character text unchanged; else the code of the name; two blanks when unknown.
  static std::string kod(std::string_view cKraj);
  // The code of a name of the built-in list or of the other names the library knows ("Czechy",
  // "Niderlandy"), without reaching the repository; two blanks when unknown (also for Poland,
  // whose row has two blanks).
  static std::string kodZListy(std::string_view cKraj);
  static std::string kraj(std::string_view cKod);
  static std::string wKraju(std::string_view cKod);
  static std::string kraju(std::string_view cKod);
  static std::vector<std::string> pobierz();
  // A member state of the EU other than Poland.
  static bool uniaEuropejska(std::string_view tekst);
  static std::string Alpha3Nazwa(std::string_view cKod);
  static std::string NormalizujNazweKraju(std::string_view tekst);
  static bool toPolska(std::string_view tekst);
  // {the address without the country, the country's Polish name or ""}.
  static std::pair<std::string, std::string> parsujKraj(std::string_view adres);
  // The first country name found anywhere in the text, as the record holds it; "" when none.
  static std::string znajdzKraj(std::string_view tekst);
  static std::string prawdziwyKodKraju(std::string_view cKod);
  static std::string kodKrajuDlaPIT(std::string_view cKod);
};

class VIVEVODO_API KodKrajuXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "KodKrajuXUnit"; }
  std::vector<Metoda> metody() override;
  bool parsujKraj();
  bool parsujKrajCleanUp();
};

}  // namespace vivevodo
