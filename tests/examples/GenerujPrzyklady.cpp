// Writes the sample sets into a folder (the project's examples/ when none is given):
//   generuj_przyklady [folder]
#include <filesystem>
#include <iostream>

#include "ZestawyPrzykladowe.h"

int main(int argc, char** argv) {
  const std::filesystem::path katalog = argc > 1 ? argv[1] : QV_KATALOG_PRZYKLADOW;
  std::filesystem::create_directories(katalog);
  int bledy = 0;
  for (const auto& p : qv::przyklady::Przyklady()) {
    const std::string plik = (katalog / p.plik).string();
    if (qv::przyklady::ZapiszPrzyklad(p, plik))
      std::cout << plik << "\n";
    else
      ++bledy;
  }
  return bledy == 0 ? 0 : 1;
}
