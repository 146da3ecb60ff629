#pragma once
// The sample sets of examples/, which a new user can open: a single taxpayer with employment
// income as the employer's PIT-11 reports it, and a married couple filing jointly, both
// employed, with their child on a PIT/O and the 1.5 % request, and a taxpayer owing the
// solidarity levy on DSF-1. They are built with the set's
// own API, recomputed, and written by the program's set file writer with a fixed moment of
// saving, so each file is exactly what the program writes and the same build always writes
// the same bytes. The generator writes them into examples/; the tests read them back.

#include <memory>
#include <string>
#include <vector>

namespace qv {
class FormularzZestawienie;
}

namespace qv::przyklady {

struct Przyklad {
  const char* plik;   // the file name in examples/
  const char* nazwa;  // the set's name in its descriptor and in the window's title
  void (*wypelnij)(FormularzZestawienie& z);
};

const std::vector<Przyklad>& Przyklady();

// The form modules the samples hold (PIT-37, PIT/O, PIT/D, DSF-1), registered and connected as the
// program connects them, without their windows.
void ZarejestrujModuly();
// The same modules with their windows standing in: opening a set or building its documents
// opens nothing and shows nothing.
void ZarejestrujModulyBezOkien();

// Builds the sample, recomputes it and writes it to `plik`; false (and a line on the error
// stream) when the set could not be built or written, or when building it raised a message.
bool ZapiszPrzyklad(const Przyklad& p, const std::string& plik);

}  // namespace qv::przyklady
