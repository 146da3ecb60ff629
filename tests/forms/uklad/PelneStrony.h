#pragma once
// Every page of the program's forms with every field filled with a full value of its kind, for
// the layout check, the golden renders and the drawing benchmarks: the program's module table
// registered, the pages' colours set and a return set active, as the program has them.

#include <memory>
#include <string>

#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// A full value of the field's kind.
std::string PelnaWartosc(const CPole& p);
// Every field of the page filled.
void Wypelnij(Formularz& f);

// The environment the pages are built and drawn in, while it lives (needs a QGuiApplication
// for drawing, not for building).
class SrodowiskoPelnychStron {
 public:
  SrodowiskoPelnychStron();
  ~SrodowiskoPelnychStron();
  SrodowiskoPelnychStron(const SrodowiskoPelnychStron&) = delete;
  SrodowiskoPelnychStron& operator=(const SrodowiskoPelnychStron&) = delete;

 private:
  std::shared_ptr<KomunikatyNagrywane> komunikaty_ = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<Komunikaty> poprzednie_;
  std::unique_ptr<FormularzZestawienie> z_;
};

}  // namespace qv::test
