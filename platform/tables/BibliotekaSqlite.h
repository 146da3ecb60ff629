#pragma once
// SQLite, which the query layer runs on, opened the first time a query is run. Linked in, it
// was loaded and bound at every start of the program, the unattended print included, though a
// start and the printing of a set run no query.

#include <sqlite3.h>

#include <string>

namespace qv {

struct BibliotekaSqlite {
  decltype(&::sqlite3_open_v2) open_v2;
  decltype(&::sqlite3_close) close;
  decltype(&::sqlite3_exec) exec;
  decltype(&::sqlite3_free) free;
  decltype(&::sqlite3_errmsg) errmsg;
  decltype(&::sqlite3_keyword_check) keyword_check;
  decltype(&::sqlite3_set_authorizer) set_authorizer;
  decltype(&::sqlite3_prepare_v2) prepare_v2;
  decltype(&::sqlite3_stmt_readonly) stmt_readonly;
  decltype(&::sqlite3_finalize) finalize;
  decltype(&::sqlite3_reset) reset;
  decltype(&::sqlite3_step) step;
  decltype(&::sqlite3_bind_parameter_index) bind_parameter_index;
  decltype(&::sqlite3_bind_null) bind_null;
  decltype(&::sqlite3_bind_int) bind_int;
  decltype(&::sqlite3_bind_int64) bind_int64;
  decltype(&::sqlite3_bind_double) bind_double;
  decltype(&::sqlite3_bind_text) bind_text;
  decltype(&::sqlite3_column_count) column_count;
  decltype(&::sqlite3_column_name) column_name;
  decltype(&::sqlite3_column_table_name) column_table_name;
  decltype(&::sqlite3_column_origin_name) column_origin_name;
  decltype(&::sqlite3_column_type) column_type;
  decltype(&::sqlite3_column_int) column_int;
  decltype(&::sqlite3_column_int64) column_int64;
  decltype(&::sqlite3_column_double) column_double;
  decltype(&::sqlite3_column_text) column_text;
  decltype(&::sqlite3_column_bytes) column_bytes;
};

// The library, opened once per process (thread-safe); null when it cannot be opened or lacks a
// function, with the reason, in Polish, in `powod`.
const BibliotekaSqlite* Sqlite(std::string* powod = nullptr);

}  // namespace qv
