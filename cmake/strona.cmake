# The page: the module of src/web/*.cpp with the floors it uses, and the
# folder strona/ a server publishes: the one file dreiecke.html that carries
# the module with the page's HTML, CSS and script, and beside it the service
# worker, manifest and icon that make it installable where it is served.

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

# The page's script, one file for each of its parts, in the order they run:
# the module and its system layer, the forms, the state in the address, the
# pictures, the step-by-step view, the tabs, the catalogue with the chosen
# triangle, the constructions, the worksheet (its triangles, its kinds, the
# sheet), the installation, the start.
set(dreiecke_skrypty modul formularze adres bilder kroki reiter katalog konstrukcja blatt_liste blatt_arten blatt instalacja start)
set(dreiecke_strona_zrodla
    ${CMAKE_SOURCE_DIR}/src/web/strona.html
    ${CMAKE_SOURCE_DIR}/src/web/filtry.html
    ${CMAKE_SOURCE_DIR}/src/web/strona.css
    ${CMAKE_SOURCE_DIR}/src/web/instalacja/dreiecke-sw.js
    ${CMAKE_SOURCE_DIR}/src/web/instalacja/dreiecke.webmanifest
    ${CMAKE_SOURCE_DIR}/src/web/instalacja/dreiecke.svg)
foreach(nazwa IN LISTS dreiecke_skrypty)
  list(APPEND dreiecke_strona_zrodla ${CMAKE_SOURCE_DIR}/src/web/skrypt/${nazwa}.js)
endforeach()
list(JOIN dreiecke_skrypty "," dreiecke_skrypty_lista)
set(dreiecke_folder ${CMAKE_BINARY_DIR}/strona)
set(DREIECKE_STRONA_PLIKI ${dreiecke_folder}/dreiecke.html ${dreiecke_folder}/dreiecke-sw.js
    ${dreiecke_folder}/dreiecke.webmanifest ${dreiecke_folder}/dreiecke.svg)
add_custom_command(
  OUTPUT ${DREIECKE_STRONA_PLIKI}
  COMMAND ${CMAKE_COMMAND} -DZRODLA=${CMAKE_SOURCE_DIR}/src/web -DSKRYPTY=${dreiecke_skrypty_lista}
          -DMODUL=$<TARGET_FILE:dreiecke_modul> -DPAKO=${DREIECKE_PAKO} -DGZIP=${DREIECKE_GZIP}
          -DBASE64=${DREIECKE_BASE64} -DWYJSCIE=${dreiecke_folder}
          -P ${CMAKE_SOURCE_DIR}/cmake/skladanie_strony.cmake
  DEPENDS dreiecke_modul ${dreiecke_strona_zrodla} ${DREIECKE_PAKO} ${CMAKE_SOURCE_DIR}/cmake/skladanie_strony.cmake
  COMMENT "One page: strona/dreiecke.html"
  VERBATIM)
add_custom_target(dreiecke_strona ALL DEPENDS ${DREIECKE_STRONA_PLIKI})
