# cmake --install: the program, its private libraries and modules, its data, the desktop
# integration, and libvivevodo.so as a library for the suite's other programs (its headers, a
# CMake package and a pkg-config file). A prefix and DESTDIR are honoured; nothing installed
# names a folder of the build.
include(CMakePackageConfigHelpers)

# The debug information of a RelWithDebInfo build names the build folder: what is installed is
# stripped, unless QV_INSTALL_STRIP is off (for debugging an install).
option(QV_INSTALL_STRIP "Strip the installed program and libraries" ON)
if(QV_INSTALL_STRIP)
  install(CODE "if(NOT CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP 1)\nendif()")
endif()

# Every shared library and module the build makes for the program (outside the tests and the
# benchmarks): which ones are shared follows QV_STATYCZNIE.
function(qv_biblioteki_dzielone katalog wynik)
  set(lista "")
  get_property(cele DIRECTORY "${katalog}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(cel ${cele})
    get_target_property(typ ${cel} TYPE)
    if(typ STREQUAL "SHARED_LIBRARY" OR typ STREQUAL "MODULE_LIBRARY")
      list(APPEND lista ${cel})
    endif()
  endforeach()
  get_property(podkatalogi DIRECTORY "${katalog}" PROPERTY SUBDIRECTORIES)
  foreach(pod ${podkatalogi})
    if(NOT pod MATCHES "^${CMAKE_SOURCE_DIR}/(tests|bench)(/|$)")
      qv_biblioteki_dzielone("${pod}" z_podkatalogu)
      list(APPEND lista ${z_podkatalogu})
    endif()
  endforeach()
  set(${wynik} ${lista} PARENT_SCOPE)
endfunction()
qv_biblioteki_dzielone("${CMAKE_SOURCE_DIR}" qv_dzielone)

# No run-time path of the build has an empty entry, which the loader reads as the working
# directory (the build's program, run by scripts/start.sh in a folder holding a file of a
# system library's name, would load it). CMake makes one wherever it rewrites a build's path at
# install (a trailing separator, and padding up to the install's length), so nothing is
# rewritten that way: the libraries and modules lie in one folder in the build as installed and
# carry the install's own path ($ORIGIN) from the start; the program carries the install's
# path and the build's folder of libraries, and the install takes the build's off again
# (shorter, in place).
foreach(cel ${qv_dzielone})
  set_target_properties(${cel} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
endforeach()
set_target_properties(qv2025 PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                                        INSTALL_RPATH "${QV_RUNPATH_PROGRAMU};${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")

# Every shared library of the program's own carries the year in its soname (libqv_core.so.2025,
# libvivevodo.so.2025): a program built against libvivevodo.so records the layers it links by
# those names, never by the development links (libqv_core.so) an update need not keep, so an
# update of the year's libraries keeps it running, and another year's libraries (.so.2026) are
# other files that leave it alone. The modules are opened by their file names and have no
# soname version.
foreach(cel ${qv_dzielone})
  get_target_property(typ ${cel} TYPE)
  if(typ STREQUAL "SHARED_LIBRARY")
    set_target_properties(${cel} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
endforeach()

# libvivevodo.so and the layers its interface uses, exported for find_package(Vivevodo).
set(qv_eksportowane vivevodo qv_core qv_tables qv_settings qv_ui qv_xml)
target_include_directories(vivevodo INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/vivevodo>)
target_compile_features(vivevodo INTERFACE cxx_std_20)
list(REMOVE_ITEM qv_dzielone ${qv_eksportowane})

install(TARGETS qv2025 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(RPATH_SET FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qv2025\"
                        NEW_RPATH \"${QV_RUNPATH_PROGRAMU}\")")
install(TARGETS ${qv_eksportowane} EXPORT VivevodoCele
  LIBRARY DESTINATION ${QV_INSTALL_BIBLIOTEKI}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vivevodo)
if(qv_dzielone)
  install(TARGETS ${qv_dzielone} LIBRARY DESTINATION ${QV_INSTALL_BIBLIOTEKI})
endif()

# The data folder as the build made it: the schemas (when the build had them) with their
# catalog, the wizards' dictionaries. Qt's translation is named on its own, so that an install
# from a folder that lacks it fails instead of leaving Qt's dialogs in English (the program's
# target builds it; none is made only where Qt has none). The build's picture for its own
# desktop entry stays out: the install's is in the icon theme below.
install(DIRECTORY ${CMAKE_BINARY_DIR}/dane/ DESTINATION ${QV_INSTALL_ZASOBY} PATTERN "tlumaczenia" EXCLUDE
  PATTERN "ikony" EXCLUDE)
if(TARGET qv_tlumaczenia)
  install(FILES ${CMAKE_BINARY_DIR}/dane/tlumaczenia/qtbase_pl.qm DESTINATION ${QV_INSTALL_ZASOBY}/tlumaczenia)
endif()

# The manual page and the Debian documentation (the copyright and the package's changelog),
# compressed as Debian keeps them: gzip -n writes no name or time, so a rebuild gives the same
# bytes. Built with the program, as the translation is.
find_program(QV_GZIP gzip REQUIRED)
set(qv_dokumenty "")
foreach(para "qv2025.1;qv2025.1" "debian/changelog;changelog.Debian")
  list(GET para 0 zrodlo)
  list(GET para 1 nazwa)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${nazwa}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/${zrodlo} ${CMAKE_BINARY_DIR}/packaging/${nazwa}
    COMMAND ${QV_GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/${nazwa}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${zrodlo} VERBATIM)
  list(APPEND qv_dokumenty ${CMAKE_BINARY_DIR}/packaging/${nazwa}.gz)
endforeach()
add_custom_target(qv_dokumenty ALL DEPENDS ${qv_dokumenty})
add_dependencies(qv2025 qv_dokumenty)
install(FILES ${CMAKE_BINARY_DIR}/packaging/qv2025.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${QV_KATALOG_PROGRAMU})
# What lintian is told of the package on purpose (packaging/lintian/ says why).
install(FILES packaging/lintian/${QV_KATALOG_PROGRAMU} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# The files that name the install's own folders (the desktop entry's program, the pkg-config
# file's prefix) are written when installing, for the prefix installed into: cmake --install
# --prefix and the package's /usr alike.
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(QV_INSTALL_BIBLIOTEKI \"${QV_INSTALL_BIBLIOTEKI}\")
  set(QV_PROGRAM_ZAINSTALOWANY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qv2025\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/yearender2025.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/packaging/yearender2025.desktop\" @ONLY)
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/vivevodo.pc.in\" \"${CMAKE_BINARY_DIR}/packaging/vivevodo.pc\" @ONLY)
")

# The desktop: the entry that opens a set file with the program, the set file's MIME type, the icon.
install(FILES ${CMAKE_BINARY_DIR}/packaging/yearender2025.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/x-yearender2025-pit.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES packaging/yearender2025.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The library's headers: the business classes and what their signatures use, in the tree they
# include each other from. No window header (the library's windows are its own business), and
# none of the headers the library keeps to itself.
install(DIRECTORY lib/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vivevodo/lib
  FILES_MATCHING PATTERN "*.h"
  PATTERN "okno" EXCLUDE
  PATTERN "RekordBiezacy.h" EXCLUDE
  PATTERN "OdczytOdwolan.h" EXCLUDE
  PATTERN "UstawieniaNumeracji.h" EXCLUDE
  PATTERN "MagazynWspolne.h" EXCLUDE)
install(FILES lib/okno/YearenderLauncher.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vivevodo/lib/okno)
foreach(naglowek
    platform/core/Data.h platform/core/Hak.h platform/core/Liczba.h platform/core/Wartosc.h platform/core/XUnit.h
    platform/settings/OpcjeRdzenia.h platform/settings/PlikINI.h
    platform/tables/KontekstZbioru.h platform/tables/ObszaryRobocze.h platform/tables/XQL.h
    platform/xml/XmlElement.h)
  get_filename_component(folder ${naglowek} DIRECTORY)
  install(FILES ${naglowek} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vivevodo/${folder})
endforeach()

set(qv_cmake_pakietu ${CMAKE_INSTALL_LIBDIR}/cmake/Vivevodo)
install(EXPORT VivevodoCele NAMESPACE Vivevodo:: FILE VivevodoTargets.cmake DESTINATION ${qv_cmake_pakietu})
configure_package_config_file(packaging/VivevodoConfig.cmake.in ${CMAKE_BINARY_DIR}/packaging/VivevodoConfig.cmake
  INSTALL_DESTINATION ${qv_cmake_pakietu})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/packaging/VivevodoConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/packaging/VivevodoConfig.cmake ${CMAKE_BINARY_DIR}/packaging/VivevodoConfigVersion.cmake
  DESTINATION ${qv_cmake_pakietu})
install(FILES ${CMAKE_BINARY_DIR}/packaging/vivevodo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
