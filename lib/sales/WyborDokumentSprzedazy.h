#pragma once
// The choice of one sales document of OBROTYD (WyborDokumentSprzedazy), without its window:
// the documents of the wanted symbols that carry an invoice or receipt number, the columns
// shown for them, and the caller's block run once on the chosen record. The window
// (OknoWyboruDokumentuSprzedazy) shows what this gives.
//
// The filter is a predicate over the record's own fields with the symbols held as values: a
// symbol never becomes part of a filter expression or of query text. (The data are DBF tables
// here, so there is no SQL condition to pass to the browser.)

#include <functional>
#include <string>
#include <vector>

#include "lib/Eksport.h"
#include "lib/accounting/DurazodKsiegowe.h"

namespace vivevodo {

// The condition on a document.
struct VIVEVODO_API FiltrDokumentowSprzedazy {
  std::vector<std::string> symbole;
  // The record's SYMBOL is one of the symbols (all of them when there are none) and its
  // FAKTURA is not blank.
  bool pasuje(const std::string& symbol, const std::string& faktura) const;
};

struct VIVEVODO_API KolumnaWyboru {
  std::string naglowek;  // "\r" starts its second line
  int szerokosc = 0;
  char typ = 'C';        // 'C' text, 'D' date, 'Z' amount, 'U' the document's icon
  bool ukryta = false;
};

class VIVEVODO_API WyborDokumentSprzedazy {
 public:
  static constexpr const char* kTytul = "Wybierz dokument sprzedaży";

  // Opens OBROTYD in a work area of its own, filtered to "FA " and "WZ " documents.
  explicit WyborDokumentSprzedazy(std::function<void()> wybrany);
  ~WyborDokumentSprzedazy();
  WyborDokumentSprzedazy(const WyborDokumentSprzedazy&) = delete;
  WyborDokumentSprzedazy& operator=(const WyborDokumentSprzedazy&) = delete;

  void ustawFiltr(const std::vector<std::string>& symbole);
  const FiltrDokumentowSprzedazy& filtr() const { return filtr_; }
  // The area of the browsed table; 0 when OBROTYD could not be opened.
  int Workspace() const { return obszar_; }

  // The document's icon first; a VAT payer sees the net and the gross value, any other firm
  // the net value alone.
  std::vector<KolumnaWyboru> kolumny() const;
  // The record numbers the filter lets through, in table order.
  std::vector<int> rekordy() const;
  // The shown texts of one record, column by column (the icon column's text is empty).
  std::vector<std::string> wiersz(int rekord) const;
  // The icon of the icon column: the record's KSeF number, offline KSeF kind and attachment.
  IkonaDokumentu ikona(int rekord) const;
  // Puts the area on the record and runs the caller's block; once only: false afterwards.
  bool wybierz(int rekord);

 private:
  std::function<void()> wybrany_;
  FiltrDokumentowSprzedazy filtr_;
  int obszar_ = 0;
  bool uzyty_ = false;
};

}  // namespace vivevodo
