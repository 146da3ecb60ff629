// Every page of every form of the program holds exactly the fields its builder adds: the
// number of slots a page is made with is kept by hand next to its builder, so a field added
// or taken away without it shows here, named by the form and the page, instead of as a
// slot error when a user opens the page or as a slot the data write into with nothing there.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/strona/Formularz.h"
#include "tests/forms/uklad/PelneStrony.h"

namespace qv::test {
namespace {

TEST(PolaStron, KazdaStronaMaTyleSlotowIlePolDodajeJejBudowa) {
  SrodowiskoPelnychStron srodowisko;
  int stron = 0;
  for (const ModulFormularza& m : ModulyProgramu()) {
    for (int n = 1; n <= m.nStron; ++n) {
      const std::string nazwa = m.kod + " page " + std::to_string(n);
      for (const int sklada : {1, 2, 3}) {
        std::shared_ptr<Formularz> f;
        try {
          f = m.Zrob(n, UstawieniaStron{sklada, std::nullopt});
        } catch (const std::exception& e) {
          ADD_FAILURE() << nazwa << " (filer " << sklada << ") cannot be built: " << e.what();
          continue;
        }
        ASSERT_NE(f, nullptr) << nazwa;
        for (int slot = 1; slot <= f->ilPole(); ++slot)
          EXPECT_NE(f->Pole(slot), nullptr)
              << nazwa << " (filer " << sklada << ") is made with " << f->ilPole() << " slots, its builder fills "
              << "none at slot " << slot;
      }
      ++stron;
    }
  }
  EXPECT_GE(stron, 10);
}

}  // namespace
}  // namespace qv::test
