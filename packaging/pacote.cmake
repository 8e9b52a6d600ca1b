# The documents installed beside the programs (the licence, the Debian
# copyright file, the compressed changelog) and the Debian package that
# `cpack -G DEB` makes in a build folder. Included by the top-level
# CMakeLists.txt after the install rules of the programs and pages.

set(verum_docdir ${CMAKE_INSTALL_DOCDIR})

# The Debian copyright file, in the machine-readable format, is made from
# LICENSE so the licence text lives in one place.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenca)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" direitos "${licenca}")
set(VERUM_DIREITOS "${CMAKE_MATCH_1}")
string(FIND "${licenca}" "Permission is hereby granted" inicio)
if(NOT direitos OR inicio LESS 0)
  message(FATAL_ERROR "LICENSE: no copyright line or no licence text")
endif()
string(SUBSTRING "${licenca}" ${inicio} -1 texto)
string(STRIP "${texto}" texto)
# A continuation line of a Debian field starts with a blank; an empty one is " .".
string(REPLACE "\n\n" "\n.\n" texto "${texto}")
string(REPLACE "\n" "\n " VERUM_LICENCA " ${texto}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)

# The changelog is in the Debian format. Its latest entry names the release
# and who made it: it should be the version of project() above.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
file(STRINGS ${changelog} entrada LIMIT_COUNT 1)
if(NOT entrada MATCHES "^verum \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog: the latest entry is not version ${PROJECT_VERSION}")
endif()
file(STRINGS ${changelog} assinatura REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- ([^>]*>).*" "\\1" assinatura "${assinatura}")
set(VERUM_MANTENEDOR "${assinatura}" CACHE STRING
    "The package's Maintainer field (by default the latest changelog entry's)")

set(documentos ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/doc/copyright)
if(VERUM_GZIP)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
                     COMMAND ${VERUM_GZIP} -9nc ${changelog} > changelog.gz
                     WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/doc
                     DEPENDS ${changelog})
  add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
  list(APPEND documentos ${PROJECT_BINARY_DIR}/doc/changelog.gz)
else()
  list(APPEND documentos ${changelog})
endif()
install(FILES ${documentos} DESTINATION ${verum_docdir})

# The package: one .deb with the four programs, both sets of pages and the
# documents above, its binaries stripped and its dependencies computed from
# them by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the verum authors")
set(CPACK_PACKAGE_CONTACT "${VERUM_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "check sentences of propositional logic and show their truth tables")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/descricao.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VERUM_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_verifica.cmake)
include(CPack)
