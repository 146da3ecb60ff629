#pragma once
// Work that can take more than a moment (the print of a whole set, say), shown while it runs:
// how much of it is done of all, and "Anuluj". The program installs the window implementation
// at start-up; without one (the unattended print, tests of other things) nothing is shown and
// the work is never stopped.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class PostepPracy {
 public:
  virtual ~PostepPracy() = default;
  // `zrobione` steps of `wszystkie` are done, the next being `opis`; false once the user
  // stopped the work ("Anuluj", Escape, closing its window): the work then ends at once.
  virtual bool Krok(int zrobione, int wszystkie, std::string_view opis) = 0;
};

// Makes the progress of the work named `tytul`; it goes when the object does.
using FabrykaPostepu = std::function<std::unique_ptr<PostepPracy>(std::string_view tytul)>;
// Installs the window's (empty: none) and gives back the one before.
FabrykaPostepu UstawPostepPracy(FabrykaPostepu fabryka);
// The progress of work about to start: the installed one's, else one that shows nothing and
// never stops.
std::unique_ptr<PostepPracy> ROZPOCZNIJPOSTEP(std::string_view tytul);

}  // namespace qv
