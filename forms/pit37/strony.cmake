# The five PIT-37 pages for the screen and for print (window side: drawn through the page
# object, no Qt header), and PIT-37's window seam as far as the pages go.
add_library(qv_pit37_strony SHARED
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Pomoc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Strona1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Strona2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Dochody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Strona3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Strona4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Strona5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronyPit37Okno.cpp
)
target_link_libraries(qv_pit37_strony PUBLIC qv_pit37 qv_sections qv_formstrona qv_formdane qv_core)
