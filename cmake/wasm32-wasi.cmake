# The page's WebAssembly module: Debian's clang 19 for wasm32-wasi with its
# wasi-libc and libc++ (built without exceptions, so none are used here).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(DREIECKE_WEB ON)

find_program(DREIECKE_CLANG_WASM NAMES clang++-19 REQUIRED)
set(CMAKE_CXX_COMPILER ${DREIECKE_CLANG_WASM})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# The page is downloaded whole: the smallest code; its work stays far below
# the bench's goals (bench/strona.mjs).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of the Release build")
# A reactor: no main; the script calls the exported functions after _initialize.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mexec-model=reactor -fuse-ld=lld -Wl,--gc-sections -Wl,--strip-all")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
