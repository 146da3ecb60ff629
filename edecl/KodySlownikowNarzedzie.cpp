// Writes the compact copy of every code dictionary among the schemas of a folder (the tax
// offices, countries, currencies) and of the program's files of names beside them, run by the
// build after the schemas were copied into the data folder: reading a dictionary then needs no
// XML parsed.

#include <filesystem>
#include <iostream>
#include <string>

#include "edecl/EDeklaracjaSlownik.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "użycie: " << argv[0] << " <folder schematów>\n";
    return 2;
  }
  namespace fs = std::filesystem;
  int wynik = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(argv[1])) {
    const fs::path p = e.path();
    if (p.extension() == ".xml" && p.filename().string().rfind("Nazwy", 0) == 0) {
      if (!qv::EDeklaracjaSlownik::ZapiszKopieNazw(p)) {
        std::cerr << "Nie można zapisać " << qv::EDeklaracjaSlownik::PlikKodow(p) << "\n";
        wynik = 1;
      }
      continue;
    }
    if (p.extension() != ".xsd" || p.filename().string().rfind("Kody", 0) != 0) continue;
    fs::remove(qv::EDeklaracjaSlownik::PlikKodow(p));  // the schema itself is read, not an older copy
    const qv::EDeklaracjaSlownik slownik(p);
    if (slownik.Krotki().empty()) continue;
    if (!slownik.ZapiszKody(p)) {
      std::cerr << "Nie można zapisać " << qv::EDeklaracjaSlownik::PlikKodow(p) << "\n";
      wynik = 1;
    }
  }
  return wynik;
}
