#pragma once
// Signing with authorisation data: the element podp:DaneAutoryzujace appended as the last
// child of the document's root "Deklaracja". Only the copy that is sent gets it; the
// e-declaration's own document stays as it was built.
//
// The income amount in it is a secret of the taxpayer: nothing here writes it anywhere but
// into the returned document.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Liczba.h"

namespace qv {

struct DaneAutoryzujace {
  bool lNIP = true;  // podp:NIP, otherwise podp:PESEL
  std::string cNIP;
  std::string cPESEL;
  std::string cImiePierwsze;
  std::string cNazwisko;
  std::string cDataUrodzenia;  // YYYY-MM-DD
  // The income amount; none until the user enters it (a signature without it is refused).
  std::optional<Liczba> nKwota;
};

// The namespace of the tax authority's signature definitions (a setting; its path is
// "/Repozytorium/Definicje/Podpis/").
std::string AdresDefinicjiPodpisu();
void UstawAdresDefinicjiPodpisu(std::string adres);

// The document with the element appended, as UTF-8 text; nullopt when the text is not XML,
// its root element is not "Deklaracja", or no amount was given.
std::optional<std::string> DodajDaneAutoryzujace(std::string_view dokument, const DaneAutoryzujace& dane);

}  // namespace qv
