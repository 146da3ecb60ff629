target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QVBinEksport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVZestawFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlikZestawu.cpp
)
