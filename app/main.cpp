// Yearender 2025: the program's entry.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/Polaczenia.h"
#include "app/Start.h"
#include "forms/set/BlokadaZestawu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/RokPodatkowy.h"
#include "platform/settings/Katalogi.h"

int main(int argc, char** argv) {
  try {
    // A set opened in the window is recorded as open in it, so that another window of the
    // program opening it hears so; the unattended print opens it for reading alone and writes
    // nothing in the user's folders.
    if (!qv::TrybPDF(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc)))
      qv::BlokadaZestawu::UstawKatalog(qv::KatalogDanychProgramu() / "blokady");
    return qv::MAIN(argc, argv, qv::PolaczCzesciProgramu);
  } catch (const std::exception& e) {
    // A fault before or after the event loop: said plainly, never as a crash.
    qv::DIAGNOSTYKA().trace("Błąd wewnętrzny", e.what());
    std::cerr << QV_NAZWA_PROGRAMU ": błąd wewnętrzny programu: " << e.what() << '\n';
    return 1;
  }
}
