# The web page inside the program's build, for the packages and the browser
# tests: made by a build of its own with the WebAssembly toolchain
# (cmake/wasm32-wasi.cmake, as the preset "web"), when that toolchain is
# installed. A build without it still makes the program; the page is then left
# out (DREIECKE_STRONA=AUTO), or the configuration stops (ON).
set(DREIECKE_STRONA AUTO CACHE STRING "Build the web page dreiecke.html: ON, OFF, or AUTO (when clang 19 for WebAssembly is installed)")
set_property(CACHE DREIECKE_STRONA PROPERTY STRINGS AUTO ON OFF)

set(DREIECKE_STRONA_PLIK "")
set(DREIECKE_STRONA_PLIKI "")
# Builds the page when it can be made, so that a preset can name it always.
add_custom_target(dreiecke_strona)
if(NOT DREIECKE_STRONA STREQUAL "OFF")
  find_program(DREIECKE_CLANG_WASM NAMES clang++-19)
  # The Debian packages the module is built from: clang-19, lld-19,
  # libclang-rt-19-dev-wasm32, wasi-libc, libc++-19-dev-wasm32 (with
  # libc++abi-19-dev-wasm32); and node-pako for the page's compression.
  set(dreiecke_strona_brak)
  foreach(plik /usr/lib/llvm-19/bin/wasm-ld
               /usr/lib/llvm-19/lib/clang/19/lib/wasi/libclang_rt.builtins-wasm32.a
               /usr/lib/wasm32-wasi/libc.a
               /usr/lib/llvm-19/lib/wasm32-wasi/libc++.a
               /usr/share/nodejs/pako/dist/pako.es5.min.js)
    if(NOT EXISTS ${plik})
      list(APPEND dreiecke_strona_brak ${plik})
    endif()
  endforeach()
  if(NOT DREIECKE_CLANG_WASM)
    list(APPEND dreiecke_strona_brak clang++-19)
  endif()
  if(dreiecke_strona_brak)
    if(DREIECKE_STRONA STREQUAL "ON")
      message(FATAL_ERROR "The web page needs: ${dreiecke_strona_brak}")
    endif()
    message(STATUS "Web page left out (missing: ${dreiecke_strona_brak})")
  else()
    include(ExternalProject)
    # The folder a server publishes: the page, and what makes it installable there.
    set(DREIECKE_STRONA_PLIK ${CMAKE_BINARY_DIR}/web/strona/dreiecke.html)
    set(DREIECKE_STRONA_PLIKI ${DREIECKE_STRONA_PLIK} ${CMAKE_BINARY_DIR}/web/strona/dreiecke-sw.js
        ${CMAKE_BINARY_DIR}/web/strona/dreiecke.webmanifest ${CMAKE_BINARY_DIR}/web/strona/dreiecke.svg)
    # The same fatal warnings as this build; the page's build is checked on
    # every build, so an edited source reaches the page.
    ExternalProject_Add(dreiecke_web
      SOURCE_DIR ${CMAKE_SOURCE_DIR}
      BINARY_DIR ${CMAKE_BINARY_DIR}/web
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/wasm32-wasi.cmake
                 -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
                 -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
      BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target dreiecke_strona
      BUILD_BYPRODUCTS ${DREIECKE_STRONA_PLIKI}
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      USES_TERMINAL_BUILD ON)
    add_dependencies(dreiecke_strona dreiecke_web)
  endif()
endif()
