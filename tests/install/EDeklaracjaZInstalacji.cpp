// Run from a staged install (scripts/instalacja.sh): opens a sample set, builds the e-declaration
// of its return and checks it against the tax authority's schema the libraries find on their
// own, relative to where they were installed. Fails when that folder is not the install's
// (a path of the build left somewhere) or the document does not conform.
//
//   qv_edeklaracja_z_instalacji <set file> <return's code, e.g. PIT36> <the install's data folder>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "ZestawyPrzykladowe.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/MiejsceProgramu.h"
#include "platform/ui/Komunikaty.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace qv;
  if (argc != 4) {
    std::cerr << "użycie: " << argv[0] << " <plik zestawu> <kod zeznania> <folder danych instalacji>\n";
    return 2;
  }
  const std::string kod = argv[2];
  const fs::path oczekiwany = fs::weakly_canonical(fs::path(argv[3]) / "EDeklaracje");
  const fs::path katalog = fs::weakly_canonical(EDeklaracja::KatalogSchematow());
  std::cout << "libraries: " << KatalogBibliotekProgramu().string() << "\nschemas: " << katalog.string() << "\n";
  if (katalog != oczekiwany) {
    std::cerr << "the schemas are looked for in " << katalog << ", not in the install's " << oczekiwany << "\n";
    return 1;
  }
  UstawKomunikaty(std::make_shared<KomunikatyWsadowe>());
  przyklady::ZarejestrujModuly();
  Serializator ser;
  if (!ser.Otworz(argv[1]) || ser.zestawienie() == nullptr) {
    std::cerr << "cannot open " << argv[1] << "\n";
    return 1;
  }
  FormularzZestawienie* z = ser.zestawienie();
  z->ObliczWszystko();
  FormularzDane* zeznanie = z->ZnajdzFormularz(1, kod);
  auto e = zeznanie ? std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje()) : nullptr;
  if (e == nullptr) {
    std::cerr << "no " << kod << " e-declaration in " << argv[1] << "\n";
    return 1;
  }
  const WynikSchematu w = e->SprawdzSchemat(TrybSprawdzenia::Cicho);
  for (const std::string& uwaga : e->aUwagi) std::cerr << "remark: " << uwaga << "\n";
  if (w != WynikSchematu::Prawidlowa) {
    std::cerr << "the e-declaration " << (w == WynikSchematu::NieSprawdzona ? "was not checked" : "does not conform")
              << "\n" << e->TekstXML() << "\n";
    return 1;
  }
  std::cout << "the e-declaration conforms to its schema\n";
  ser.Zamknij();
  return 0;
}
