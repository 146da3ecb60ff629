// Yearender 2025: the program's entry. The main window and the start-up sequence are not
// built yet; until they are, the program says so and ends.

#include <iostream>

#include "lib/basics/PESEL.h"

int main(int argc, char** argv) {
  (void)argv;
  std::cout << "Yearender 2025\n"
               "Okno programu nie jest jeszcze dostępne w tej wersji: zbudowane są dotąd "
               "biblioteka identyfikatorów i warstwa liczb.\n"
               "(The program window is not available in this build yet.)\n";
  // The library is linked and answers: the same check the program's forms will rely on.
  return argc >= 0 && !vivevodo::PESEL::data("44051401359").pusta() ? 0 : 1;
}
