target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QVBinEksport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVZestawFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlikZestawu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Yearender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListaZestawien.cpp
  # The accounting product's set-list window: the library's one window, kept in its own file.
  ${CMAKE_CURRENT_LIST_DIR}/YearenderLauncher.cpp
)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
target_link_libraries(vivevodo PUBLIC qv_settings qv_tables qv_ui PRIVATE Qt6::Widgets)
