#pragma once
// Work areas, as the library's methods use them: a table opened by name or path, or a query
// result, selected by number; a current record; fields read and written by name; record
// locks. Every library method without a table argument works on the selected area. Each
// thread has its own work areas, as the runtime gives each thread its own.
//
// Installs the current-record reader of platform/core when the library loads, so that
// qv::PoleBiezacegoRekordu reads the selected area.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Wartosc.h"

namespace qv {

// Opens a table in a new work area, selects it and puts it on its first record; the area's
// number, or -1 (with a trace line) when the table cannot be opened.
int OTWORZZBIOR(std::string_view nazwaLubSciezka);
// Closes the selected table with its locks (when a query result is selected, the table opened
// last). With `przywroc` the area selected before its opening is selected again; otherwise no
// area is selected afterwards when the closed one was selected.
void ZAMKNIJZBIOR(bool przywroc = false);
// Closes every table and query result of this thread (the table context's zamknijWszystkie).
void ZAMKNIJWSZYSTKIE();

// The selected area's number, 0 when none is selected.
int WYBRANYOBSZAR();
// Selects an open area; 0 selects none. False for a number that is not open.
bool WYBIERZOBSZAR(int numer);

// True when the selected area has a field of this name (letter case ignored).
bool ISFIELDVAR(std::string_view nazwa);
// The field of the current record, with its type (text with its trailing blanks, number,
// date, logical); past the last record the empty value of the type. nullopt (and a trace
// line) when no area is selected or it has no such field.
std::optional<Wartosc> POLE(std::string_view nazwa);
// Writes the field of the current record; only under a lock of that record, and only a value
// of the field's type that fits it. False (and a trace line) otherwise.
bool ZAPISZPOLE(std::string_view nazwa, const Wartosc& wartosc);

// Moving in the selected area; deleted records are passed over.
bool DBGOTOP();
bool DBSKIP(int ile = 1);
bool DBGOTO(int rekord);
bool DBEOF();
int RECNO();
int RECCOUNT();

// Keeps the selected area and selects it again when a piece of work ends, however it ends.
class ObszarWybrany {
 public:
  ObszarWybrany() : obszar_(WYBRANYOBSZAR()) {}
  ~ObszarWybrany() { WYBIERZOBSZAR(obszar_); }
  ObszarWybrany(const ObszarWybrany&) = delete;
  ObszarWybrany& operator=(const ObszarWybrany&) = delete;

 private:
  int obszar_;
};

// Locks the current record (releasing the area's other locks); false when another holds it.
bool RECLOCK();
// Locks the current record, waiting while another holds it; false only when it cannot be
// locked at all (no record, a read-only file).
bool FORCERECLOCK();
// Writes what is pending and releases the area's locks.
void RECUNLOCK();
// Appends a blank record, current and locked.
bool RECAPPEND();
// Marks the current record deleted; under its lock only.
bool USUNREKORD();

// Appends to the target area a locked copy of the source area's current record: every field
// of the target that the source has by name, of the same type, and that is not excluded.
bool COPYRECORD(int obszarZrodlowy, int obszarDocelowy, const std::vector<std::string>& pominPola = {});
// Deletes the current record of the selected area, taking its lock for the time of it; false
// when another holds the record.
bool XQLDELETERECORD(std::string_view tabela = {});

// The text form of a field value as the current-record reader hands it on: text as stored,
// a number with its decimals as the exact decimal writes it, a date as YYYYMMDD ("" when
// empty), a logical as "T" or "F".
std::string TekstPolaRekordu(const Wartosc& w);

}  // namespace qv
