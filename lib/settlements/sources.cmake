# Settlements and payments: the values, totals and payments of documents, payment calendars,
# terms and the settlement columns of browses, and the banks of account numbers; the record
# enumerator they read the yearly tables with.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurazodRozliczenia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnumeratorRekordow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bank.cpp
)
