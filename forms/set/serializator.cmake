# The document controller (Serializator) and the forms tree: the headless part (the file
# commands, the change test, the linked set's automatic files, the tree's model and its
# reconciliation, the recently-used list) and the window part (the tree view over the main
# window's tree widget, the file dialogs and the three-answer question).
find_package(LibXml2 REQUIRED)
add_library(qv_serializator SHARED
  ${CMAKE_CURRENT_LIST_DIR}/DrzewoFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UruchomieniaFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SciezkiZQ.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstatnieXbel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Serializator.cpp
)
target_link_libraries(qv_serializator PUBLIC qv_set vivevodo qv_formdane qv_core qv_ui PRIVATE LibXml2::LibXml2)

find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(qv_serializator_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DrzewoFormularzyWidok.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerializatorOkna.cpp
)
set_target_properties(qv_serializator_qt PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(qv_serializator_qt PUBLIC qv_serializator Qt6::Widgets)

# The controller plugged into the program's seams (main window, start-up, open menu). The
# program's own target (qv_app) is defined later in the build; linking to it by name works.
add_library(qv_serializator_app STATIC ${CMAKE_CURRENT_LIST_DIR}/SerializatorAplikacji.cpp)
set_target_properties(qv_serializator_app PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(qv_serializator_app PUBLIC qv_serializator_qt qv_app)
