# Writes the catalogue of Daten/ as C++ tables, so that the program carries it.
# Run at build time: cmake -DDANE=<Daten folder> -DWYJSCIE=<file.cpp> -P this file.
# The shipped files hold one record "digits;" per line; anything else is a
# broken catalogue and stops the build.
set(nazwy bok_a1 bok_a2 wys_ha)
set(tabele WBUDOWANY_BOK_A1 WBUDOWANY_BOK_A2 WBUDOWANY_WYS_HA)
set(tresc "// Made at build time from Daten/ by cmake/katalog_wbudowany.cmake; do not edit.\n")
string(APPEND tresc "#include \"katalog/wbudowany.h\"\n\nnamespace dreiecke {\n")
foreach(nazwa tabela IN ZIP_LISTS nazwy tabele)
  file(STRINGS "${DANE}/${nazwa}.txt" linie)
  list(LENGTH linie ile)
  if(NOT ile EQUAL 973)
    message(FATAL_ERROR "${DANE}/${nazwa}.txt: ${ile} records instead of 973")
  endif()
  set(liczby "")
  foreach(linia IN LISTS linie)
    if(NOT linia MATCHES "^([1-9][0-9]*);$")
      message(FATAL_ERROR "${DANE}/${nazwa}.txt: record \"${linia}\" is not \"digits;\"")
    endif()
    string(APPEND liczby "${CMAKE_MATCH_1},")
  endforeach()
  string(APPEND tresc "\nconst std::array<int32_t, LICZBA_TROJKATOW> ${tabela} = {${liczby}};\n")
endforeach()
string(APPEND tresc "\n}  // namespace dreiecke\n")
# Only a changed catalogue rewrites the file (and rebuilds what uses it).
file(CONFIGURE OUTPUT "${WYJSCIE}" CONTENT "${tresc}" @ONLY)
