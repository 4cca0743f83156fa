# The page: the module of src/web/*.cpp with the floors it uses, and the one
# file dreiecke.html that carries it with the page's HTML, CSS and script.

file(GLOB DREIECKE_WEB_ZRODLA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/*.cpp)
add_executable(dreiecke_modul ${DREIECKE_WEB_ZRODLA})
target_link_libraries(dreiecke_modul PRIVATE dreiecke_blatt dreiecke_zapytania dreiecke_ostrzezenia)
set_target_properties(dreiecke_modul PROPERTIES OUTPUT_NAME dreiecke SUFFIX .wasm)

# pako, Debian's port of zlib's deflate, compresses the .ggb archives in the page.
set(DREIECKE_PAKO /usr/share/nodejs/pako/dist/pako.es5.min.js CACHE FILEPATH
    "pako's browser build (Debian package node-pako)")
if(NOT EXISTS ${DREIECKE_PAKO})
  message(FATAL_ERROR "pako is missing (${DREIECKE_PAKO}): install the Debian package node-pako")
endif()
find_program(DREIECKE_BASE64 base64 REQUIRED)
find_program(DREIECKE_GZIP gzip REQUIRED)

set(dreiecke_strona_zrodla
    ${CMAKE_SOURCE_DIR}/src/web/strona.html
    ${CMAKE_SOURCE_DIR}/src/web/strona.css
    ${CMAKE_SOURCE_DIR}/src/web/strona.js)
set(DREIECKE_STRONA ${CMAKE_BINARY_DIR}/dreiecke.html)
add_custom_command(
  OUTPUT ${DREIECKE_STRONA}
  COMMAND ${CMAKE_COMMAND} -DZRODLA=${CMAKE_SOURCE_DIR}/src/web -DMODUL=$<TARGET_FILE:dreiecke_modul>
          -DPAKO=${DREIECKE_PAKO} -DGZIP=${DREIECKE_GZIP} -DBASE64=${DREIECKE_BASE64} -DWYJSCIE=${DREIECKE_STRONA}
          -P ${CMAKE_SOURCE_DIR}/cmake/skladanie_strony.cmake
  DEPENDS dreiecke_modul ${dreiecke_strona_zrodla} ${DREIECKE_PAKO} ${CMAKE_SOURCE_DIR}/cmake/skladanie_strony.cmake
  COMMENT "One page: dreiecke.html"
  VERBATIM)
add_custom_target(dreiecke_strona ALL DEPENDS ${DREIECKE_STRONA})
