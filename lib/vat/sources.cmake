# VAT rates, currencies and exchange rates; the rate sources reach the central bank and the
# ECB through the network layer and read their replies with the XML layer.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StawkiVAT.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StawkiVATKraje.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KodKraju.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknoPobierania.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Kursy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KursyNBP.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KursyEBC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurazodKSeF.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SamotestyVAT.cpp
)
target_link_libraries(vivevodo PUBLIC qv_xml qv_settings qv_ui PRIVATE qv_net)
