target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurazodMagazynu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynWspolne.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynCeny.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynStan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynWartosci.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynNumery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynKorekty.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagazynDodatki.cpp
)
