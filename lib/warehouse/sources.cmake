target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurazodMagazynu.cpp
)
