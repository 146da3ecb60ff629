#pragma once
// What the settlements use of the accounting documents: opening one book document by its key,
// and the remarks of a book record with the rate remark and the partner's name added.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

// Opens a query on the book document (DZIENNIK, else WPISY; with a date, that day's only):
// true when one opened, which then stands on its first record until the caller's XQLCLOSE.
VIVEVODO_API bool XQLDOKUMENTKSIEGOWY(const qv::Wartosc& rok, const qv::Wartosc& nazwaSkr, const qv::Wartosc& numerDok,
                                      const qv::Data& data = {});

// The arguments of UWAGI; each one given replaces what the record holds.
struct VIVEVODO_API ArgumentyUwag {
  std::optional<std::string> uwagi;
  std::optional<std::string> waluta;
  std::optional<qv::Liczba> kurs;
  std::optional<std::string> tabela;
  std::optional<qv::Data> tabelaData;
};

class VIVEVODO_API DurazodKsiegowe {
 public:
  // The remarks of the current book record, with the remark of the rate of a foreign-currency
  // record (unless the company switches it off) and the name of the partner whose PESEL the
  // record carries.
  static std::string UWAGI(const ArgumentyUwag& a = {});
};

}  // namespace vivevodo
