// Writes the model of every schema of a schema folder beside it ("modele/<schema>.xsd.model"), run
// by the build after the schemas and their catalog were copied into the data folder: a
// document the model finds valid needs no schema compiled (see docs/model-schematu.md).
// A schema the model cannot hold gets no model and stays libxml2's alone.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/xml/ModelSchematu.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "użycie: " << argv[0] << " <folder schematów>\n";
    return 2;
  }
  namespace fs = std::filesystem;
  int wynik = 0;
  fs::create_directories(fs::path(argv[1]) / qv::ModelSchematu::kFolder);
  for (const fs::directory_entry& e : fs::directory_iterator(argv[1])) {
    const fs::path p = e.path();
    if (p.extension() != ".xsd") continue;
    const fs::path plik = qv::ModelSchematu::PlikModelu(p);
    fs::remove(plik);  // a model of an earlier version of the folder is no model of this one
    std::string powod;
    const std::optional<qv::ModelSchematu> model = qv::ZbudujModelSchematu(p, powod);
    if (!model) {
      std::cout << p.filename().string() << ": bez modelu (" << powod << ")\n";
      continue;
    }
    const fs::path tymczasowy = plik.string() + ".tmp";
    {
      std::ofstream wy(tymczasowy, std::ios::binary | std::ios::trunc);
      wy << model->zapisz();
      if (!wy.flush()) {
        std::cerr << "Nie można zapisać " << plik << "\n";
        wynik = 1;
        continue;
      }
    }
    fs::rename(tymczasowy, plik);
  }
  return wynik;
}
