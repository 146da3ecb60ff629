#pragma once
// The window in which the accounting product's user picks how to start the annual-return
// program: plainly, with a new return linked to a partner, or with a saved return; a saved
// return can be deleted here. Window side of ListaZestawien; the header holds no Qt type.

#include <memory>
#include <optional>

#include "lib/Eksport.h"
#include "lib/setfile/ListaZestawien.h"

class QDialog;

namespace vivevodo {

class VIVEVODO_API YearenderLauncher {
 public:
  // Builds the window of the year (the booking year when none is given) and fills it.
  explicit YearenderLauncher(std::optional<int> rok = std::nullopt);
  ~YearenderLauncher();
  YearenderLauncher(const YearenderLauncher&) = delete;
  YearenderLauncher& operator=(const YearenderLauncher&) = delete;

  // Runs the window modally until it is closed.
  int pokaz();
  void destroy();
  // Opens the marked entry (starts the program) and closes the window; a group item does
  // nothing.
  void uruchom();
  // Deletes the marked saved set and its copies after the user confirms.
  void usun();
  void uaktualnijPrzyciski();

  static bool SortPozycje(const PozycjaZestawien& x, const PozycjaZestawien& y) { return Yearender::SortPozycje(x, y); }

  // For the host and tests.
  QDialog* okno() const;
  const ListaZestawien& lista() const;

 private:
  void uzupelnijPozycje();
  void pokazDrzewo();
  struct Okno;
  std::unique_ptr<Okno> o_;
};

}  // namespace vivevodo
