# Cross-build for 64-bit Windows with Debian's MinGW-w64 compilers.
# The POSIX-thread variants are used: the win32-thread ones lack std::thread
# and std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DREIECKE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DREIECKE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DREIECKE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${DREIECKE_MINGW}-windres)

# Headers and libraries of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DREIECKE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
