#pragma once
// Where the program's own files lie, found from where they are at run time, so that the program
// runs the same from its build folder and from an install in any prefix (or a staging folder).
// The runtime layer's shared library lies in the folder of the program's libraries and modules:
// <build>/lib in the build, <prefix>/lib/<multiarch>/yearender2025 in an install on Debian
// (<prefix>/lib/yearender2025 elsewhere). The read-only data
// (the tax authority's schemas, the dictionaries, the translations) lie in <build>/dane in the
// build and in <prefix>/share/yearender2025 in an install.

#include <filesystem>
#include <string_view>

namespace qv {

// The folder of the program's shared libraries and modules (absolute; empty only when the
// loader cannot say where the runtime layer was loaded from).
std::filesystem::path KatalogBibliotekProgramu();

// The folder of the program's read-only data: the install's data folder when the libraries lie
// in an install, else the build's.
std::filesystem::path KatalogZasobowProgramu();

// The data folder for the libraries' folder given: what KatalogZasobowProgramu answers for it.
std::filesystem::path KatalogZasobowDla(const std::filesystem::path& katalogBibliotek);

// One of the program's modules (a file name such as "libqv_podpis.so") in the libraries' folder.
std::filesystem::path ModulProgramu(std::string_view plik);

}  // namespace qv
