# Contractors, partners, accounting years and print templates.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DaneRoczne.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Kontrahent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KontrahentOperacje.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Wspolnik.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Szablony.cpp
)
