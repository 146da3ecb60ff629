# The document controller (Serializator) and the forms tree, headless: the file commands, the
# change test, the linked set's automatic files, the tree's model and its reconciliation, the
# recently-used list. Their windows (the tree view, the file dialogs) are the program's (app/).
find_package(LibXml2 REQUIRED)
add_library(qv_serializator
  ${CMAKE_CURRENT_LIST_DIR}/BlokadaZestawu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrzewoFormularzy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstatnieXbel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Serializator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WlasnePlikiZQ.cpp
)
target_link_libraries(qv_serializator PUBLIC qv_set vivevodo qv_formdane qv_core qv_ui PRIVATE qv_settings LibXml2::LibXml2)
