/*
 * Binds the SQLite functions of the query layer at run time by symbol name. Sqlite hands OtworzRaz
 * the library's name and Wypelnij, which pairs each exported name with its member of
 * BibliotekaSqlite.
 */
#include "platform/tables/BibliotekaSqlite.h"

#include "platform/core/BibliotekaDzielona.h"

namespace qv {

namespace {

// A member added to the structure needs a line here as well, since the symbol is found only
// through the quoted name.
void Wypelnij(BibliotekaDzielona& b, BibliotekaSqlite& f) {
  b.funkcja("sqlite3_open_v2", f.open_v2);
  b.funkcja("sqlite3_close", f.close);
  b.funkcja("sqlite3_exec", f.exec);
  // Releases the message text that sqlite3_exec allocates for an error.
  b.funkcja("sqlite3_free", f.free);
  b.funkcja("sqlite3_errmsg", f.errmsg);
  b.funkcja("sqlite3_keyword_check", f.keyword_check);
  b.funkcja("sqlite3_set_authorizer", f.set_authorizer);
  b.funkcja("sqlite3_prepare_v2", f.prepare_v2);
  b.funkcja("sqlite3_stmt_readonly", f.stmt_readonly);
  b.funkcja("sqlite3_finalize", f.finalize);
  b.funkcja("sqlite3_reset", f.reset);
  b.funkcja("sqlite3_step", f.step);
  b.funkcja("sqlite3_bind_parameter_index", f.bind_parameter_index);
  b.funkcja("sqlite3_bind_null", f.bind_null);
  b.funkcja("sqlite3_bind_int", f.bind_int);
  b.funkcja("sqlite3_bind_int64", f.bind_int64);
  b.funkcja("sqlite3_bind_double", f.bind_double);
  b.funkcja("sqlite3_bind_text", f.bind_text);
  b.funkcja("sqlite3_column_count", f.column_count);
  b.funkcja("sqlite3_column_name", f.column_name);
  // The column's table and field: only in a library built with its column metadata.
  b.funkcja("sqlite3_column_table_name", f.column_table_name);
  b.funkcja("sqlite3_column_origin_name", f.column_origin_name);
  b.funkcja("sqlite3_column_type", f.column_type);
  b.funkcja("sqlite3_column_int", f.column_int);
  b.funkcja("sqlite3_column_int64", f.column_int64);
  b.funkcja("sqlite3_column_double", f.column_double);
  b.funkcja("sqlite3_column_text", f.column_text);
  // The length belongs to the text form once column_text has been called, so callers ask for the
  // text first and the bytes after it.
  b.funkcja("sqlite3_column_bytes", f.column_bytes);
}

}  // namespace

const BibliotekaSqlite* Sqlite(std::string* powod) {
  return OtworzRaz<BibliotekaSqlite, Wypelnij>(QV_SQLITE_SONAME, powod);
}

}  // namespace qv
