#pragma once
// The record enumerator: the records of one accounting table over a span of accounting years,
// one after another as the current record. A table kept as a file per year is read year by
// year from the years' folders; a table of the SQL database is read by the statement given,
// its values bound as parameters.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

class VIVEVODO_API EnumeratorRekordow {
 public:
  explicit EnumeratorRekordow(std::string tabela, std::optional<int> porzadek = std::nullopt);
  ~EnumeratorRekordow();
  EnumeratorRekordow(const EnumeratorRekordow&) = delete;
  EnumeratorRekordow& operator=(const EnumeratorRekordow&) = delete;

  // Set before Otworz. The statement serves a table of the SQL database only; a yearly table
  // is read whole, in record order, and the caller's own tests pick its records.
  void sql(std::string tekst, qv::WartosciZapytania wartosci = {});
  void seek(qv::Wartosc klucz);
  void odRoku(int rok) { odRoku_ = rok; }
  void doRoku(int rok) { doRoku_ = rok; }

  void Otworz();
  // Makes the next record of the span current (the first call the first one); false after
  // the last.
  bool Nastepny();
  // The year of the current record.
  int Rok() const { return rok_; }
  void Zamknij();

 private:
  bool otworzRok(int rok);

  std::string tabela_;
  std::optional<int> porzadek_;
  std::string sql_;
  qv::WartosciZapytania wartosci_;
  qv::Wartosc klucz_;
  int odRoku_ = 0;
  int doRoku_ = 0;
  int rok_ = 0;
  int obszar_ = 0;  // the area of the year's table; 0 while none is open
  bool zapytanie_ = false;
  bool pierwszy_ = false;
  bool otwarty_ = false;
};

}  // namespace vivevodo
