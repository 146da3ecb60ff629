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
# The attachments' identity of warehouse documents and the finder of the warehouse document
# an accounting document was booked from.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ZalacznikiDokumentowMagazynowych.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WyszukajDokumentMagazynowy.cpp
)
