#pragma once
// What the accounting product's set-list window shows and does, apart from the window: the
// entries (the general entry, the company's partners, the saved sets of the year), the tree
// made of them, the program arguments of each entry, deleting a saved set with its copies,
// and the UID of a new linked set.

#include <optional>
#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "lib/setfile/Yearender.h"

namespace vivevodo {

struct VIVEVODO_API WezelListy {
  std::string podpis;
  std::optional<std::size_t> pozycja;  // index into the entries; none for a group item
  std::vector<WezelListy> dzieci;
  friend bool operator==(const WezelListy&, const WezelListy&) = default;
};

class VIVEVODO_API ListaZestawien {
 public:
  explicit ListaZestawien(int rok) : rok_(rok) {}

  int rok() const { return rok_; }
  const std::vector<PozycjaZestawien>& pozycje() const { return pozycje_; }
  const std::vector<WezelListy>& drzewo() const { return drzewo_; }

  // Reads the partners from table WSPOLNIK (the caller's work area is given back) and every
  // saved copy of the year's sets, sorts them and builds the tree.
  void uzupelnijPozycje();
  // The same from entries given directly (the general entry is put first).
  void ustawPozycje(std::vector<PozycjaZestawien> pozycje);

  // The arguments the program is started with for an entry.
  static std::vector<ArgumentProgramu> argumentyUruchomienia(const PozycjaZestawien& p);
  // Starts the year's program for the entry (or plainly for none); false for a group item,
  // which starts nothing.
  bool uruchom(const WezelListy* wezel) const;
  // Deletes the files of the saved set and of every listed copy of it (files that cannot be
  // deleted are passed over), then reads the list again. Only for a saved set.
  bool usun(std::size_t pozycja);

  // yyyymmddhhmmss and five random digits.
  static std::string utworzUID();

 private:
  void zbudujDrzewo();
  int rok_;
  std::vector<PozycjaZestawien> pozycje_;
  std::vector<WezelListy> drzewo_;
};

}  // namespace vivevodo
