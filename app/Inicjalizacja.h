#pragma once
// The start-up's initialisation: the trace switch, the public state, the file association,
// the folders derived from the base folder, the printing set-up and the folders the program
// writes into.

#include "app/StanProgramu.h"
#include "platform/core/RokPodatkowy.h"

namespace qv {

// `diagnostyka`: the argument "-d" was given.
void INICJALIZACJA(StanProgramu& s, bool diagnostyka);
void DEFINICJE(StanProgramu& s);
// Derives KatalogBiura, KatalogKorzenia, KatalogRdzenia and KatalogDanych from the base
// folder, keeping a company sub-folder of KatalogDanych across a change of the base.
void ODSWIEZSCIEZKI(StanProgramu& s);
void WCZYTAJOPCJEDRUKARKI(StanProgramu& s);

// The install-folder fallback and the set file type's registration (the registry stand-in's
// keys, and the XDG MIME type and desktop entry). `nazwaPliku`: the executable's file name.
void REJESTRUJ(StanProgramu& s, const std::string& nazwaPliku = QV_PLIK_PROGRAMU);

}  // namespace qv
