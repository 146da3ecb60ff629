/*
 * Keeps a shared array and a read cursor over it: writing appends at the end, reading moves the
 * cursor on, and taking over an array puts it back to the start. Apart from that, a format version
 * is mapped to a program generation through a table of upper bounds.
 */
#include "lib/setfile/QVBinEksport.h"

#include <array>
#include <utility>

namespace vivevodo {

QVBinEksport::QVBinEksport() : aDane_(std::make_shared<qv::Tablica>()) {}

QVBinEksport::QVBinEksport(const qv::Wartosc& tablica) : QVBinEksport() {
  if (tablica.jestTablica() && !tablica.elementy().empty()) Dane(tablica);
}

void QVBinEksport::Zapisz(qv::Wartosc wartosc) { aDane_->push_back(std::move(wartosc)); }

// After the increment the wanted value is at nKursor_ - 1; the cursor grows past the end too.
qv::Wartosc QVBinEksport::Czytaj() {
  ++nKursor_;
  if (nKursor_ <= aDane_->size()) return (*aDane_)[nKursor_ - 1];
  return qv::Wartosc{};
}

const qv::Wartosc& QVBinEksport::Brak() {
  static const qv::Wartosc kBrak;
  return kBrak;
}

std::string QVBinEksport::CzytajC() { return Czytaj().jakoTekst(); }
qv::Liczba QVBinEksport::CzytajN() { return Czytaj().jakoLiczba(); }
bool QVBinEksport::CzytajL() { return Czytaj().jakoLogiczna(); }

bool QVBinEksport::CzyCosDoCzytania() const { return nKursor_ < aDane_->size(); }

const qv::Wartosc& QVBinEksport::Nastepna() const { return nKursor_ < aDane_->size() ? (*aDane_)[nKursor_] : Brak(); }

void QVBinEksport::Dane(const qv::Wartosc& tablica) {
  if (!tablica.jestTablica()) return;
  aDane_ = tablica.tablicaPtr();
  nKursor_ = 0;
}

int QVWERSJANADUZA(const qv::Liczba& v) {
  if (v <= 3) return 0;
  if (v == 4) return 1;
  if (v == 5) return 2;
  if (v == 6) return 3;
  // Each step: the highest version that the generation wrote.
  constexpr std::array<std::pair<int, int>, 11> kProgi = {
      {{10, 4}, {11, 5}, {14, 6}, {15, 7}, {18, 8}, {19, 9}, {20, 10}, {21, 11}, {22, 12}, {24, 13}, {25, 14}}};
  // The first bound not below v decides: 12 is above 11 but within 14, which gives 6, while 26
  // exceeds them all and gives 15.
  for (auto [wersja, generacja] : kProgi)
    if (v <= wersja) return generacja;
  return 15;
}

}  // namespace vivevodo
