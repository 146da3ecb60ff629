# The windows of the accounting documents (the register field and dialog), in their own target,
# whose objects go into libvivevodo.so with the rest.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(vivevodo_ksiegowe_okno OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/PoleNumeruEwidencji.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EwidencjeOkno.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotwierdzenieMagazynuOkno.cpp)
set_target_properties(vivevodo_ksiegowe_okno PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  AUTOMOC ON)
target_compile_definitions(vivevodo_ksiegowe_okno PRIVATE VIVEVODO_BUILD)
target_link_libraries(vivevodo_ksiegowe_okno PRIVATE qv_core qv_settings qv_tables qv_ui Qt6::Widgets)
target_sources(vivevodo PRIVATE $<TARGET_OBJECTS:vivevodo_ksiegowe_okno>)
target_link_libraries(vivevodo PRIVATE Qt6::Widgets)
