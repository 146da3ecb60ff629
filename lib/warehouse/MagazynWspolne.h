#pragma once
// What the warehouse functions share inside the library: field reads of the current record,
// document keys with their defaults, symbol sets and the caller's work area kept.

#include <string>
#include <string_view>

#include "platform/core/Data.h"
#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace vivevodo::magazyn {

// A field the rule reads without a test must be there: its absence is a run-time error.
qv::Wartosc pole(std::string_view nazwa);
qv::Liczba liczba(std::string_view nazwa);
std::string tekst(std::string_view nazwa);
qv::Data data(std::string_view nazwa);
bool logiczne(std::string_view nazwa);
// An optional field: no value when the area has no such field.
qv::Wartosc poleJesli(std::string_view nazwa);
std::string przyciete(std::string_view t);

// The symbol belongs to the set "KPZ|PZ |PW ": a non-empty symbol the text contains.
bool wZbiorze(std::string_view symbol, std::string_view zbior);

constexpr std::string_view kNaglowek = "FROM OBROTYD WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";
constexpr std::string_view kPozycje = "FROM OBROTYT WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}";
constexpr std::string_view kTowar = "FROM TOWAR WHERE MAGAZYN={1} AND INDEX={2}";
constexpr std::string_view kKorygujace = "KPZ|KWZ|KFA|KRR|KFW|KFZ";

struct Klucz {
  qv::Wartosc rok, symbol, miesiac, numer;
};
// A key argument left out is the current record's field of the same name.
Klucz kluczZRekordu(const qv::Wartosc& r, const qv::Wartosc& s, const qv::Wartosc& m, const qv::Wartosc& n);

// A foreign price that cannot be turned into złoty (the document has no rate) is never taken as
// a złoty price: the run-time error names the document. The caller closes its queries first.
[[noreturn]] void brakKursuDokumentu(const Klucz& dokument, std::string_view waluta);

// The caller's selected work area, selected again when the object goes.
class ObszarZachowany {
 public:
  ObszarZachowany();
  ~ObszarZachowany();
  ObszarZachowany(const ObszarZachowany&) = delete;
  ObszarZachowany& operator=(const ObszarZachowany&) = delete;

 private:
  int obszar_;
};

// The booking year switched for the length of a look-up into another year's tables.
class RokDanych {
 public:
  explicit RokDanych(int rok);
  // The year a key field holds; a field without a year (0 or empty) leaves the booking year.
  explicit RokDanych(const qv::Wartosc& rok);
  ~RokDanych();
  RokDanych(const RokDanych&) = delete;
  RokDanych& operator=(const RokDanych&) = delete;

 private:
  int przed_;
};

}  // namespace vivevodo::magazyn
