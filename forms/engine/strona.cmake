# The form pages: the page object with its drawing (headless, qv_formpage) and the print job.
# The printing layer's Qt side (qv_draw_qt) is linked by the program, not here.
add_library(qv_formpage SHARED
  ${CMAKE_CURRENT_LIST_DIR}/FormularzSrodowisko.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Formularz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzTekst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzRysowanie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzNaglowek.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzWydruk.cpp
)
target_link_libraries(qv_formpage PUBLIC qv_draw qv_formdata qv_ui qv_core)
