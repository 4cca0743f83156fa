# Puts the page together: strona.html with the CSS, pako, the script and the
# module (gzip, base64) in place of its markers, into the folder WYJSCIE that
# a server publishes as it is, beside the page's service worker, manifest and
# icon. The script is the files of SKRYPTY (names in src/web/skrypt, comma
# separated, in the order they run), joined into one function so that they
# share the object D and nothing else. Run by the build (cmake -P) with
# ZRODLA (src/web), SKRYPTY, MODUL, PAKO, GZIP, BASE64 and WYJSCIE; prints the
# page's size.
cmake_minimum_required(VERSION 3.25)

# The SHA-256 of TEKST as CSP writes it: 'sha256-<base64 of the digest>'.
function(skrot_csp tekst wynik)
  string(SHA256 hex "${tekst}")
  set(znaki "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(b64 "")
  # 32 bytes: ten groups of three, then two bytes and one "=".
  string(APPEND hex "00")
  foreach(i RANGE 0 10)
    math(EXPR poczatek "${i} * 6")
    string(SUBSTRING "${hex}" ${poczatek} 6 grupa)
    math(EXPR liczba "0x${grupa}")
    foreach(przesuniecie 18 12 6 0)
      math(EXPR indeks "(${liczba} >> ${przesuniecie}) & 63")
      string(SUBSTRING "${znaki}" ${indeks} 1 znak)
      string(APPEND b64 "${znak}")
    endforeach()
  endforeach()
  string(SUBSTRING "${b64}" 0 43 b64)
  set(${wynik} "'sha256-${b64}='" PARENT_SCOPE)
endfunction()
file(READ ${ZRODLA}/strona.html strona)
file(READ ${ZRODLA}/strona.css styl)
# The filters, the same for the catalogue (k) and the sheet's draw (b).
file(READ ${ZRODLA}/filtry.html filtry)
string(REGEX REPLACE "^<!--([^-]|-[^-])*-->\n" "" filtry "${filtry}")
foreach(przedrostek k b)
  string(REPLACE "@P@" "${przedrostek}" wstawka "${filtry}")
  string(REPLACE "<!--@FILTRY ${przedrostek}@-->" "${wstawka}" strona "${strona}")
endforeach()
file(READ ${PAKO} pako)
set(skrypt "'use strict';\n(function () {\nvar D = {};\n")
string(REPLACE "," ";" skrypty "${SKRYPTY}")
foreach(nazwa IN LISTS skrypty)
  file(READ ${ZRODLA}/skrypt/${nazwa}.js tresc)
  string(APPEND skrypt "\n${tresc}")
endforeach()
string(APPEND skrypt "})();\n")
# The page travels whole before it shows anything: our own sources without
# their comment lines and indentation (no string of theirs spans lines).
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" skrypt "${skrypt}")
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" styl "${styl}")
foreach(tresc IN ITEMS skrypt styl strona)
  string(REGEX REPLACE "\n[ \t]+" "\n" ${tresc} "${${tresc}}")
  string(REGEX REPLACE "\n\n+" "\n" ${tresc} "${${tresc}}")
endforeach()
# The module gzipped (-n: no name or time, the same bytes on every build);
# the page's pako unpacks it.
file(MAKE_DIRECTORY ${WYJSCIE})
set(strona_html ${WYJSCIE}/dreiecke.html)
get_filename_component(budowa ${WYJSCIE} DIRECTORY)
set(spakowany ${budowa}/dreiecke.wasm.gz)
execute_process(COMMAND ${GZIP} -9nc ${MODUL} OUTPUT_FILE ${spakowany} RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "gzip of ${MODUL} failed")
endif()
execute_process(COMMAND ${BASE64} -w0 ${spakowany} OUTPUT_VARIABLE modul RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "base64 of ${spakowany} failed")
endif()
foreach(tresc IN ITEMS skrypt pako)
  # A "</script" inside would end the inline script early.
  string(FIND "${${tresc}}" "</script" znalezione)
  if(NOT znalezione EQUAL -1)
    message(FATAL_ERROR "the ${tresc} holds </script and cannot stand inline")
  endif()
endforeach()
string(REPLACE "@MODUL@" "${modul}" strona "${strona}")
string(REPLACE "/*@STYL@*/" "${styl}" strona "${strona}")
string(REPLACE "/*@PAKO@*/" "${pako}" strona "${strona}")
string(REPLACE "/*@SKRYPT@*/" "${skrypt}" strona "${strona}")
# The policy lets run exactly these two scripts, nothing else written inline.
skrot_csp("${pako}" skrot_pako)
skrot_csp("${skrypt}" skrot_skryptu)
string(REPLACE "@SKROTY_SKRYPTOW@" "${skrot_pako} ${skrot_skryptu}" strona "${strona}")
file(WRITE ${strona_html} "${strona}")

# The worker names its store after the page, so that each build's page
# replaces the last one's.
file(SHA256 ${strona_html} wersja)
file(READ ${ZRODLA}/instalacja/dreiecke-sw.js pracownik)
string(REPLACE "@WERSJA@" "${wersja}" pracownik "${pracownik}")
file(WRITE ${WYJSCIE}/dreiecke-sw.js "${pracownik}")
file(COPY ${ZRODLA}/instalacja/dreiecke.webmanifest ${ZRODLA}/instalacja/dreiecke.svg DESTINATION ${WYJSCIE})

file(SIZE ${strona_html} rozmiar)
file(SIZE ${MODUL} rozmiar_modulu)
math(EXPR kib "${rozmiar} / 1024")
file(SIZE ${spakowany} rozmiar_spakowanego)
message(STATUS "dreiecke.html: ${rozmiar} bytes (${kib} KiB; module ${rozmiar_modulu} bytes, gzipped ${rozmiar_spakowanego})")
