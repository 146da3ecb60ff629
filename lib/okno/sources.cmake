# The library's windows (the accounting product's set-list window, the waiting window of a rate
# download, the year choice), in their own folder and target, whose objects go into
# libvivevodo.so with the rest.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(vivevodo_okno OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/YearenderLauncher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknoPobieraniaQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknoWyboruRokuQt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknaWyboru.cpp)
set_target_properties(vivevodo_okno PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_compile_definitions(vivevodo_okno PRIVATE VIVEVODO_BUILD)
target_link_libraries(vivevodo_okno PRIVATE qv_core qv_settings qv_tables qv_ui Qt6::Widgets)
target_sources(vivevodo PRIVATE $<TARGET_OBJECTS:vivevodo_okno>)
target_link_libraries(vivevodo PRIVATE Qt6::Widgets)
# The windows of the accounting documents: the register field and dialog, and the confirmation
# of the warehouse documents of a deleted document.
target_sources(vivevodo_okno PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PoleNumeruEwidencji.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EwidencjeOkno.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotwierdzenieMagazynuOkno.cpp)
