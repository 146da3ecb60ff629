# Contractors, partners, accounting years and print templates.
target_sources(vivevodo PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DaneRoczne.cpp
)
