#pragma once
// The notices the user asked not to see again, kept in the registry stand-in (rejestr.ini)
// under a key of the program, so that such a notice stays hidden in later runs. One value per
// text: its name is a digest of the exact text, its value the text itself, which is compared
// again on reading (two texts that share a digest never hide each other). Every write goes
// through the registry's own writer, which replaces the file atomically.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Komunikaty.h"

namespace qv {

class UkrytePowiadomieniaRejestru : public PamiecUkrytychPowiadomien {
 public:
  UkrytePowiadomieniaRejestru(std::uint32_t korzen, std::string klucz) : korzen_(korzen), klucz_(std::move(klucz)) {}

  // A store that cannot be read holds nothing: the notice is shown.
  bool czyUkryte(std::string_view tekst) override;
  // Raises a run-time error (BladWykonania) when the store cannot be written; the file stays
  // as it was.
  void ukryj(std::string_view tekst) override;

  // The value name of a text: "h" and sixteen hex digits of its 64-bit FNV-1a digest, the same
  // in every build and on every machine.
  static std::string NazwaWartosci(std::string_view tekst);

 private:
  std::uint32_t korzen_;
  std::string klucz_;
};

// The program's key of hidden notices: "Software\<program name>\UkrytePowiadomienia" of the
// current user.
std::string KluczUkrytychPowiadomien(std::string_view nazwaProgramu);
// Installs the program's store for POWIADOMIENIEZMOZLIWOSCIAUKRYCIA.
void ZainstalujUkrytePowiadomienia(std::string_view nazwaProgramu);

}  // namespace qv
