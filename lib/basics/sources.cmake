target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PESEL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NIP.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IBAN.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RachunekZNIP.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PodatekDochodowy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Waluta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Telefon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pojazd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OsobaWspolpracujaca.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SamotestyPodstaw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZmienneHosta.cpp
)
# The tax scale, the currencies and the record fields read the accounting product's tables.
target_link_libraries(vivevodo PUBLIC qv_tables)
