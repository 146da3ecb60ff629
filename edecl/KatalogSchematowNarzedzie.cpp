// Writes the XML catalog of a schema folder (katalog.xml), run by the build after the
// schemas were copied into the data folder.

#include <fstream>
#include <iostream>

#include "platform/xml/KatalogSchematow.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "użycie: " << argv[0] << " <folder schematów>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path plik = folder / qv::KatalogSchematow::kNazwaPliku;
  const std::string tekst = qv::KatalogSchematow::tekstKatalogu(folder);
  std::ofstream wy(plik, std::ios::binary | std::ios::trunc);
  wy << tekst;
  wy.close();
  if (!wy) {
    std::cerr << "Nie można zapisać " << plik << "\n";
    return 1;
  }
  return 0;
}
