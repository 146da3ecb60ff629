// What another program of the suite does with the installed library: numbers an invoice in the
// company's format, looks up the VAT rate of a rate code on a day, and writes a return-set file
// (as every program built against the library can, and one readable by its user alone) and
// reads it back. Exits 0 when each gives what the rules give, 1 (saying what differs) otherwise.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "lib/sales/NumerFaktury.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"

int main() {
  int bledy = 0;
  auto sprawdz = [&](const std::string& co, const std::string& jest, const std::string& ma) {
    std::cout << co << ": " << jest << "\n";
    if (jest != ma) {
      std::cerr << co << ": " << jest << " instead of " << ma << "\n";
      ++bledy;
    }
  };
  // The 17th invoice of March 2025 in a monthly format: the number padded to five digits.
  sprawdz("invoice number", vivevodo::NumerFaktury::zrob(2025, 3, 17, "", std::string("NNNNN/MM/RRRR")), "00017/03/2025");
  // Rate code 22 (letter A) is 23 % and code 7 (letter B) 8 % in 2025.
  vivevodo::ArgumentyStawek a;
  a.data = qv::Data::utworz(2025, 3, 1);
  sprawdz("VAT rate A", vivevodo::StawkiVAT::wartosc(22, a).tekst(), qv::Liczba(23).tekst());
  sprawdz("VAT rate B", vivevodo::StawkiVAT::wartosc(7, a).tekst(), qv::Liczba(8).tekst());
  // A set file written by both forms of the library's save: the one every earlier program
  // calls, and the one that keeps the file to its user (0600).
  const std::filesystem::path katalog = std::filesystem::temp_directory_path() / ("konsument-" + std::to_string(::getpid()));
  std::filesystem::create_directories(katalog);
  auto zawartosc = std::make_shared<qv::Tablica>(qv::Tablica{qv::Wartosc(std::string("PIT37"))});
  for (const bool prywatny : {false, true}) {
    const std::filesystem::path plik = katalog / (prywatny ? "prywatny.pit" : "zwykly.pit");
    std::string blad;
    const bool zapisany = prywatny ? vivevodo::PlikZestawu::zapisz(plik, {}, zawartosc, &blad, false, true)
                                   : vivevodo::PlikZestawu::zapisz(plik, {}, zawartosc, &blad);
    sprawdz(std::string("set file saved") + (prywatny ? " (private)" : ""), zapisany ? "yes" : blad, "yes");
    const auto odczyt = vivevodo::PlikZestawu::czytaj(plik, &blad);
    sprawdz("set file read back", odczyt && odczyt->zawartosc && odczyt->zawartosc->size() == 1 ? "yes" : blad, "yes");
    struct stat st {};
    if (prywatny && ::stat(plik.c_str(), &st) == 0)
      sprawdz("private set file's mode (0600)", (st.st_mode & 0777) == 0600 ? "0600" : "other", "0600");
  }
  std::filesystem::remove_all(katalog);
  return bledy == 0 ? 0 : 1;
}
