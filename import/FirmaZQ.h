#pragma once
// The accounting product's installation and its companies as the import reads them: where the
// product keeps its data (its settings file), which folders are company folders, the list of
// companies the user chooses from, and the company's settings table FIRMA of 2025 made the
// current company of the shared library. Headless; the wizard pages show what this finds.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RokPodatkowy.h"

namespace qv::import {

// The tax year the import reads.
inline constexpr int kRokImportu = kRokPodatkowy;

struct FirmaNaLiscie {
  std::string nazwa;    // shown in the drop-down
  std::string katalog;  // the company folder, without a trailing separator
  friend bool operator==(const FirmaNaLiscie&, const FirmaNaLiscie&) = default;
};

// True when the folder exists and holds Tabele/Rok.dbf (letter case of the names ignored).
bool sprawdzKatalogFirmy(const std::filesystem::path& katalog);
// The folder in comparable form: lower case, "/" as "\", doubled backslashes single, no
// trailing backslash.
std::string ZNORMALIZOWANYKATALOG(std::string_view katalog);
// The product's program folder of its main program file: up to and including the last "/" or
// "\"; empty when there is neither.
std::string KatalogProgramuZPliku(std::string_view plikProgramu);
// The companies of the installation whose main program file is given: the basic company first
// when its folder holds company data, then the company folders of the data folder (the
// settings file's remote or local-copy folder, else "Biuro"), in listing order. `przeszukane`
// receives the folders looked in, for a message when there is none.
std::vector<FirmaNaLiscie> wyluskajFirmy(std::string_view plikProgramu, std::vector<std::string>* przeszukane = nullptr);
// The drop-down's order: "Firma podstawowa" first, the rest by name.
void UporzadkujFirmy(std::vector<FirmaNaLiscie>& firmy);
// The item (from 1) to preselect: the company whose folder is the command line's company
// folder, else 1.
int WybranaFirma(const std::vector<FirmaNaLiscie>& firmy, std::string_view katalogZLiniiPolecen);

// The product's registry entries (the registry stand-in of the platform).
struct Abacor {
  static bool jestZainstalowana();
  // The program folder taken from the uninstaller's command, ending with "\".
  static std::string katalogProgramu();
  static std::string wersja();
  static std::string pobierzOpcje(std::string_view nazwa);
};
// The initial text of the program-file field: the product's main file in this program's folder
// when it lies there, else in the installed product's folder when it is there, else nothing.
std::string PoczatkowyPlikProgramu(std::string_view katalogProgramu);

// What the import reads of the company table FIRMA of the tax year.
struct DaneFirmyZQ {
  std::string nazwaPelna;
  std::string nip;
  // "F" a natural person's own business; another code a partnership.
  std::string formaPrawnaZnormalizowana;
  bool ryczalt = false;           // RYCZALT: the lump-sum revenue register
  bool ryczaltNajem = false;      // RYCZALT_N: a lump-sum register for private rental only
  bool pkpir = false;             // PKPIR: the revenue-and-expense book
  bool kartaPodatkowa = false;    // KARTA
  std::array<bool, 4> ryczaltKW{};  // RYCZALT_K1..K4: the quarter's lump sum settled at once
  int iloscWspolnikow = 0;
  std::array<bool, 12> zawieszona{};  // ZAWIESZONA: "T" in place m, the business suspended in month m
  bool kpirWgDatyDokumentu = false;   // KPIR_DATAD: the book's costs booked by the document date
};

// The company of the folder read from its FIRMA of 2025; none (and the reason) when the table
// is missing or damaged.
std::optional<DaneFirmyZQ> CzytajFirmeZQ(const std::filesystem::path& katalogFirmy, std::string* blad = nullptr);

// The company made current for the shared library: KatalogKorzenia, KatalogDanych (the year
// folder), the booking year, oFirma and oUstawieniaFirmy, and the lump-sum switch Ryczalt, so
// that the library's rate look-up answers for this company.
void UstawFirmeBiezaca(const std::filesystem::path& katalogFirmy, const DaneFirmyZQ& firma);

}  // namespace qv::import
