# Windows build (MinGW-w64): GoogleTest built for the target, static linking,
# and Wine to run the test programs when cross-compiling.

# One self-contained .exe: no libstdc++, libgcc or winpthread DLLs beside it.
# A variable rather than add_link_options, so that it also reaches the
# programs declared before this file is included.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -static -static-libgcc -static-libstdc++")

# GoogleTest from Debian's source package, compiled with the target compiler.
# It is third-party code: the project's fatal warnings stay out of it (the
# variable shadows the cache entry for its folder only).
set(DREIECKE_GOOGLETEST_ZRODLA /usr/src/googletest/googletest CACHE PATH
    "GoogleTest sources built for the target")
if(NOT TARGET GTest::gtest_main AND EXISTS ${DREIECKE_GOOGLETEST_ZRODLA}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${DREIECKE_GOOGLETEST_ZRODLA} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  unset(CMAKE_COMPILE_WARNING_AS_ERROR)
endif()

# Test programs run under Wine with a prefix of this build folder, so that a
# run never touches the user's own ~/.wine. The prefix is made while building:
# a fresh one takes several seconds, longer than ctest gives GoogleTest's test
# discovery.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(DREIECKE_WINE wine)
  if(DREIECKE_WINE)
    set(DREIECKE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "Wine prefix of the test runs")
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env WINEPREFIX=${DREIECKE_WINEPREFIX}
        ${CMAKE_SOURCE_DIR}/tests/windows/uruchom_wine.sh)
    add_custom_command(
      OUTPUT ${DREIECKE_WINEPREFIX}/system.reg
      COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i
      COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${DREIECKE_WINEPREFIX} wineserver -w
      COMMENT "Wine prefix for the test runs"
      VERBATIM)
    add_custom_target(dreiecke_wine_prefiks ALL DEPENDS ${DREIECKE_WINEPREFIX}/system.reg)

    # ctest reads each program's test list with a limit of a few seconds, and a
    # cold Wine (server and services starting) can take longer. Before the
    # lists are read the server is started to linger for a minute, and one
    # program run brings the services up. No pipes: Wine's helpers would hold
    # them open.
    set(dreiecke_rozgrzewka ${CMAKE_BINARY_DIR}/wine_rozgrzewka.cmake)
    file(WRITE ${dreiecke_rozgrzewka} "\
if(EXISTS [[${DREIECKE_WINEPREFIX}/system.reg]])
  execute_process(COMMAND [[${CMAKE_COMMAND}]] -E env [[WINEPREFIX=${DREIECKE_WINEPREFIX}]] wineserver -p60
                  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null TIMEOUT 60)
  execute_process(COMMAND [[${CMAKE_COMMAND}]] -E env [[WINEPREFIX=${DREIECKE_WINEPREFIX}]]
                          [[${CMAKE_SOURCE_DIR}/tests/windows/uruchom_wine.sh]] cmd /c exit
                  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null TIMEOUT 120)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${dreiecke_rozgrzewka})

    # The program itself in a pseudo-terminal, driven by keys.
    find_program(DREIECKE_TMUX tmux)
    if(DREIECKE_TMUX AND (NOT DEFINED BUILD_TESTING OR BUILD_TESTING))
      add_test(NAME windows_e2e_tmux
               COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/e2e_tmux.sh
                       $<TARGET_FILE:dreiecke> ${CMAKE_SOURCE_DIR} ${DREIECKE_WINEPREFIX})
      set_tests_properties(windows_e2e_tmux PROPERTIES TIMEOUT 300 LABELS wine)
    endif()
  endif()
endif()
