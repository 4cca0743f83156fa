# Installation and packages. On Unix the program, the catalogue, the man page
# and the documents go where the file-system hierarchy expects them, and CPack
# makes a Debian package; on Windows everything lies in one folder, packed as
# a .zip.
include(GNUInstallDirs)

set(DREIECKE_KATALOG_PLIKI
    ${CMAKE_SOURCE_DIR}/Daten/bok_a1.txt
    ${CMAKE_SOURCE_DIR}/Daten/bok_a2.txt
    ${CMAKE_SOURCE_DIR}/Daten/wys_ha.txt)

if(WIN32)
  # A console opened in the unpacked folder finds Daten/ as the program's own.
  install(TARGETS dreiecke RUNTIME DESTINATION .)
  install(FILES ${DREIECKE_KATALOG_PLIKI} DESTINATION Daten)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
  # The web page beside the program, to open in any browser.
  if(DREIECKE_STRONA_PLIK)
    install(FILES ${DREIECKE_STRONA_PLIK} DESTINATION .)
  endif()
else()
  install(TARGETS dreiecke RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${DREIECKE_KATALOG_PLIKI} DESTINATION ${CMAKE_INSTALL_DATADIR}/dreiecke)

  # Debian's copyright format, with the licence text from LICENSE: every line
  # indented by one space, empty lines as " .".
  file(READ ${CMAKE_SOURCE_DIR}/LICENSE dreiecke_licencja)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${dreiecke_licencja}")
  set(dreiecke_wlasciciel "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "\n+$" "" dreiecke_licencja "${dreiecke_licencja}")
  string(REGEX REPLACE "\n\n" "\n.\n" dreiecke_licencja "${dreiecke_licencja}")
  string(REGEX REPLACE "\n" "\n " dreiecke_licencja "${dreiecke_licencja}")
  set(dreiecke_dok ${CMAKE_BINARY_DIR}/dokumenty)
  file(CONFIGURE OUTPUT ${dreiecke_dok}/copyright @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @PROJECT_NAME@

Files: *
Copyright: @dreiecke_wlasciciel@
License: Expat
 @dreiecke_licencja@
")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)

  # The man page and the changelog are installed compressed as Debian wants
  # them: gzip -9, and -n for no name or time stamp, so that two builds give
  # the same bytes.
  set(dreiecke_spakowane)
  foreach(zrodlo dreiecke.1 changelog)
    set(wynik ${dreiecke_dok}/${zrodlo}.gz)
    add_custom_command(
      OUTPUT ${wynik}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/${zrodlo} ${dreiecke_dok}/${zrodlo}
      COMMAND gzip -9nf ${dreiecke_dok}/${zrodlo}
      DEPENDS ${CMAKE_SOURCE_DIR}/docs/${zrodlo}
      COMMENT "Compressing ${zrodlo}"
      VERBATIM)
    list(APPEND dreiecke_spakowane ${wynik})
  endforeach()
  add_custom_target(dreiecke_dokumenty ALL DEPENDS ${dreiecke_spakowane})

  install(FILES ${dreiecke_dok}/dreiecke.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Where bash-completion loads a command's completion on first use, and
  # where zsh finds its functions.
  install(FILES ${CMAKE_SOURCE_DIR}/uzupelnianie/dreiecke.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME dreiecke)
  install(FILES ${CMAKE_SOURCE_DIR}/uzupelnianie/_dreiecke
          DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md ${dreiecke_dok}/copyright ${dreiecke_dok}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The application menu: the program in a terminal and, where it is built,
  # the web page in the default browser.
  install(FILES ${CMAKE_SOURCE_DIR}/pulpit/dreiecke.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  if(DREIECKE_STRONA_PLIK)
    # The page with its worker, manifest and icon: the folder a school server
    # can publish as it is.
    install(FILES ${DREIECKE_STRONA_PLIKI} DESTINATION ${CMAKE_INSTALL_DATADIR}/dreiecke)
    install(FILES ${CMAKE_SOURCE_DIR}/pulpit/dreiecke-browser.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # The entry's command: xdg-open, else sensible-browser. The paths are
    # those of the package (prefix /usr).
    install(PROGRAMS ${CMAKE_SOURCE_DIR}/pulpit/dreiecke-browser DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/dreiecke)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS sensible-utils)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
  endif()
endif()

# The changelog's newest entry and the man page's heading name the project
# version.
file(STRINGS ${CMAKE_SOURCE_DIR}/docs/changelog dreiecke_wpis LIMIT_COUNT 1)
file(STRINGS ${CMAKE_SOURCE_DIR}/docs/dreiecke.1 dreiecke_naglowek REGEX "^\\.TH ")
if(NOT dreiecke_wpis MATCHES "^dreiecke \\(${PROJECT_VERSION}\\)" OR
   NOT dreiecke_naglowek MATCHES "\"dreiecke ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "docs/changelog and the .TH line of docs/dreiecke.1 must name version ${PROJECT_VERSION}")
endif()

set(CPACK_PACKAGE_NAME dreiecke)
set(CPACK_PACKAGE_VENDOR "Die Entwickler von dreiecke")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "integer triangles and construction files for maths lessons")
set(CPACK_PACKAGE_DESCRIPTION "\
A keyboard-driven terminal program for mathematics teachers. It browses a
catalogue of 973 integer triangles, each made of two right triangles with
integer sides that share a height, and shows their sides, heights (as reduced
mixed fractions), perimeter and area. Chosen triangles, and the trapezoids and
parallelograms built from them, are saved as construction files (.zir) for a
dynamic-geometry program. The screens are German.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(DREIECKE_OPIEKUN "Die Entwickler von dreiecke <dreiecke@example.org>" CACHE STRING
      "Maintainer named in the Debian package")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DREIECKE_OPIEKUN}")
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The dependencies are what dpkg-shlibdeps finds the program linked with.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
