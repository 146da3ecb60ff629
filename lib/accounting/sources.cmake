# The accounting documents and registers.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurazodKsiegowe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurazodKsiegoweOkresy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurazodKsiegoweUsuwanie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurazodKsiegoweWartosci.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ewidencje.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KontoKsiegowe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KsiegowanieAutomatyczne.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumerDokumentu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RozliczenieKwartalne.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SprawdzDuplikat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StawkiRyczaltu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WarunekKsiegowania.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WyszukajDokument.cpp
)
