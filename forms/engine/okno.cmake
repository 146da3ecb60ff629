# The form window: the engine's window state and lifecycle, showing and scrolling the canvas,
# field selection, clipboard, mouse, keyboard and editing, and the summing sheets (headless,
# qv_formokno); and its Qt side, the page widgets and the tab bar of the form area
# (qv_formokno_qt).
add_library(qv_formokno SHARED
  ${CMAKE_CURRENT_LIST_DIR}/KodyKlawiszy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknoFormularza.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknoFormularzaWidok.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdycjaPola.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Klawiatura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mysz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sumator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SterownikSumatora.cpp
)
find_package(Qt6 REQUIRED COMPONENTS Core)
# Qt Core only for the toolkit's key numbers in the key table; no window header.
target_link_libraries(qv_formokno PUBLIC qv_formpage qv_formdata qv_draw qv_ui qv_core PRIVATE Qt6::Core)

if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/OknoFormularzaQt.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_library(qv_formokno_qt STATIC ${CMAKE_CURRENT_LIST_DIR}/OknoFormularzaQt.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoFormularzaQt.h)
  set_target_properties(qv_formokno_qt PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(qv_formokno_qt PUBLIC qv_formokno qv_draw_qt Qt6::Widgets)
endif()
