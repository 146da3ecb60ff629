#pragma once
// The host's public variables that the table layer and the library read: the company data
// folder, the folders of the dictionaries, the booking year and month, and the switch of the
// tax-reducing amount. One object, set by the host at start-up and by tests, read at the
// moment of each call.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace qv {

struct KontekstDanych {
  // The company's data folder (KatalogKorzenia): it holds one folder per booking
  // year, named by the year in digits, and the tables that are not kept per year.
  std::filesystem::path katalogKorzenia;
  // Folders searched last for a bare table name: the dictionaries of the wizards.
  std::vector<std::filesystem::path> katalogiSlownikow;
  int rokKsiegowy = 0;      // RokKsiegowy
  // KatalogDanych when the host points it elsewhere than the booking year's folder (a saved
  // monthly state of a register): bare table names are looked for there first.
  std::optional<std::filesystem::path> katalogDanych;
  int miesiacKsiegowy = 0;  // MiesiacKsiegowy
  // CzyOdliczacKwoteWolna; absent while the host has not declared it.
  std::optional<bool> czyOdliczacKwoteWolna;

  // The file of a table: a bare name ("KLIENT") is looked for in the year folder of the booking
  // year, then in the company folder, then in the dictionary folders; a path (with "/" or "\",
  // without extension) names the file itself. Letter case of the names on the disk is ignored.
  // nullopt when there is no such file or the name is not one a table may have.
  std::optional<std::filesystem::path> znajdzTabele(std::string_view nazwaLubSciezka) const;

  // The folder of one booking year inside the company folder. Every path to a year's data is
  // built here, so that a root given with or without a trailing separator names one folder.
  std::filesystem::path katalogRoku(int rok) const;
  // The company has a folder for that year.
  bool istniejeRok(int rok) const;
};

// The one context of the process.
KontekstDanych& DaneHosta();

// Points bare table names at another year's folder for the time of a piece of work: while the
// object lives the booking year is the given one (when the company has a folder for it; no
// year, or one without data, leaves the booking year as it is), and the year in force comes
// back however the work ends.
class RokZapytan {
 public:
  explicit RokZapytan(std::optional<int> rok);
  ~RokZapytan();
  RokZapytan(const RokZapytan&) = delete;
  RokZapytan& operator=(const RokZapytan&) = delete;

 private:
  int przed_;
};

}  // namespace qv
