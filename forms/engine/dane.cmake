# The form data and the on-screen field: headless, tested without a display.
add_library(qv_formdata SHARED
  ${CMAKE_CURRENT_LIST_DIR}/CPole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPoleSprawdz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPolePisz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WyswietlanieLiczb.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StronaPol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StanSilnika.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NazwyFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModulyFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EDeklaracjaFormularza.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDanePole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDaneDostep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDaneSumator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDaneStrony.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDaneNazwy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormularzDaneReferencje.cpp
)
target_link_libraries(qv_formdata PUBLIC qv_core qv_ui)

# The scroll bars of the form canvas: window code, apart from the headless library.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(qv_formsuwak STATIC ${CMAKE_CURRENT_LIST_DIR}/SuwakFormularza.cpp ${CMAKE_CURRENT_LIST_DIR}/SuwakFormularza.h)
set_target_properties(qv_formsuwak PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
target_link_libraries(qv_formsuwak PUBLIC Qt6::Widgets)
