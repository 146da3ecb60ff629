# The PIT-37 e-declaration: the document of the PIT-37 schema built from the form data
# (headless).
add_library(qv_pit37_edeklaracja SHARED
  ${CMAKE_CURRENT_LIST_DIR}/EDeklaracjaPit37.cpp
)
target_link_libraries(qv_pit37_edeklaracja PUBLIC qv_pit37 qv_edecl_formularz)
