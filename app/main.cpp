// Yearender 2025: the program's entry.

#include <exception>
#include <iostream>

#include "app/Polaczenia.h"
#include "app/Start.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/RokPodatkowy.h"

int main(int argc, char** argv) {
  try {
    return qv::MAIN(argc, argv, qv::PolaczCzesciProgramu);
  } catch (const std::exception& e) {
    // A fault before or after the event loop: said plainly, never as a crash.
    qv::DIAGNOSTYKA().trace("Błąd wewnętrzny", e.what());
    std::cerr << QV_NAZWA_PROGRAMU ": błąd wewnętrzny programu: " << e.what() << '\n';
    return 1;
  }
}
