# The accounting documents and registers.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DurazodKsiegowe.cpp
)
