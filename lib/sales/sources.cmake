# Sales documents and goods: the number formats of invoices and warehouse documents with their
# yearly settings, the continuity check of issued numbers, and goods look-up and units.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FormatNumeru.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumerFaktury.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumerDokumentuMagazynowego.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Towar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WyborDokumentSprzedazy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WyszukajTowar.cpp
)
