# The Debian package (cpack -G DEB, scripts/package.sh): what cmake --install puts under /usr,
# stripped, with the dependencies dpkg-shlibdeps reads from the program's and the libraries'
# dynamic sections.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${QV_KATALOG_PROGRAMU}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The package's own revision of the program's version (2025.0-1): its changelog is
# changelog.Debian.gz (packaging/debian/changelog), whose top entry names this version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
file(STRINGS "${CMAKE_SOURCE_DIR}/packaging/debian/changelog" qv_wpis_zmian LIMIT_COUNT 1)
if(NOT qv_wpis_zmian MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog does not begin with ${CPACK_PACKAGE_NAME} "
                      "(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}): add the entry of this version")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGE_CONTACT "Yearender ${QV_ROK_PODATKOWY} developers <${QV_KATALOG_PROGRAMU}@yearender.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polish annual personal income tax returns of ${QV_ROK_PODATKOWY}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Fills in, recomputes and prints the Polish annual personal income tax returns\nof ${QV_ROK_PODATKOWY} with their attachments, and writes, signs and sends their\ne-declarations. Includes the suite's shared library libvivevodo.so with its\nheaders.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own libraries lie in its private folder, which dpkg-shlibdeps does not know.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
# What the dynamic sections do not name: the libraries opened by their soname when first used
# (SQLite, shapelib, libcurl), each by the package that holds it here, and the forms' font.
set(qv_zaleznosci "fonts-liberation2")
foreach(para "qv_tables;QV_SQLITE_SONAME" "qv_tables;QV_SHAPELIB_SONAME" "qv_net;QV_CURL_SONAME")
  list(GET para 0 cel)
  list(GET para 1 wlasciwosc)
  get_target_property(soname ${cel} ${wlasciwosc})
  execute_process(COMMAND dpkg-query -S "*/${soname}" OUTPUT_VARIABLE wlasciciel ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "^[^:,]+" pakiet "${wlasciciel}")
  if(pakiet)
    list(APPEND qv_zaleznosci ${pakiet})
  else()
    message(WARNING "No Debian package holds ${soname}: the package will not depend on it.")
  endif()
endforeach()
list(REMOVE_DUPLICATES qv_zaleznosci)
list(JOIN qv_zaleznosci ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A smart card's PKCS#11 library for signing with a qualified certificate; xdg-open, with which
# the ribbon's "Wyszukaj" opens the tax portal's search of organisations; update-desktop-database,
# with which the package's desktop entry becomes the system's handler of .pit files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "opensc, xdg-utils, desktop-file-utils")
include(CPack)
