target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QVBinEksport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVZestawFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlikZestawu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Yearender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListaZestawien.cpp
)
target_link_libraries(vivevodo PUBLIC qv_settings qv_tables qv_ui)
