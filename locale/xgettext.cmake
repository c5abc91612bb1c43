# Extracts the msgids of the program's sources into the template, followed by
# the texts of the shipped unit tables, of the shipped fuels database and of
# the product database's template catalogue that the program translates when
# it shows them (group captions, quantity names, unit names; fuel names and
# fuel types; template descriptions).
#   cmake -DXGETTEXT=... -DQUELLORDNER=... -DLISTE=... -DAUSGABE=... -DVERSION=...
#         -DEINHEITEN=<folder of the unit tables> -DBRENNSTOFFE=<the fuels' SQL>
#         -DPRODUKTE=<the product database's SQL> -P xgettext.cmake
# The message texts carry "\r" on purpose (message boxes show them as line
# breaks), so xgettext's warnings about it are left out; anything else it
# says is shown, and a failure stops the build.
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --sort-output --no-wrap
          --package-name=quelpro --package-version=${VERSION}
          # _() translates, N_() only marks; the error classes translate the
          # msgid they are given.
          --keyword --keyword=_ --keyword=N_ --keyword=QuelException:2 --keyword=Fmt:2
          --keyword=ErrorRecSetzen:3 --keyword=ErrorRecSetzenFormat:3
          --keyword=EInitialization:1 --keyword=ECalculation:1 --keyword=ERoommodell:1
          --directory=${QUELLORDNER} --files-from=${LISTE} --output=${AUSGABE}
  RESULT_VARIABLE ergebnis
  ERROR_VARIABLE meldungen)
string(REGEX REPLACE "[^\n]*should not contain the '\\\\r' escape sequence\n" "" meldungen "${meldungen}")
if(meldungen)
  message(NOTICE "${meldungen}")
endif()
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "xgettext: ${ergebnis}")
endif()

# Appends `text` as a msgid found in `ort` unless the template has it.
function(fuege_msgid_an text ort)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(FIND "${vorlage}${neu}" "\nmsgid \"${text}\"\n" stelle)
  if(stelle EQUAL -1)
    set(neu "${neu}\n#: ${ort}\nmsgid \"${text}\"\nmsgstr \"\"\n" PARENT_SCOPE)
  endif()
endfunction()

# The unit tables: TAB-separated lines; a group's caption is field 2 of a "G"
# line, a quantity's name field 3 of an "F" line, a unit's name field 2 of
# an "x", "e" or "-" line (the separators "----------" are no text).
file(READ ${AUSGABE} vorlage)
set(neu "")
foreach(tabelle QuelDefaultEinheiten.txt einheitenSi.txt einheitenUS.txt)
  set(tabelle ${EINHEITEN}/${tabelle})
  file(RELATIVE_PATH ort ${QUELLORDNER} ${tabelle})
  file(STRINGS ${tabelle} zeilen)
  foreach(zeile IN LISTS zeilen)
    string(REPLACE "\t" ";" felder "${zeile}")
    list(LENGTH felder anzahl)
    if(anzahl LESS 2)
      continue()
    endif()
    list(GET felder 0 art)
    set(index 1)
    if(art STREQUAL "F")
      set(index 2)
    elseif(NOT art MATCHES "^[Gxe-]$")
      continue()
    endif()
    if(NOT anzahl GREATER index)
      continue()
    endif()
    list(GET felder ${index} text)
    if(text STREQUAL "" OR text MATCHES "^-+$")
      continue()
    endif()
    fuege_msgid_an("${text}" "${ort}")
  endforeach()
endforeach()

# The fuels database: a fuel type's name is the text of a row "(n, 'text')",
# a fuel's name the first text after its GUID in "(n, '{GUID}', 'text', ...".
file(RELATIVE_PATH ort ${QUELLORDNER} ${BRENNSTOFFE})
file(STRINGS ${BRENNSTOFFE} zeilen)
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^  \\([0-9]+, '([^']+)'\\)")
    fuege_msgid_an("${CMAKE_MATCH_1}" "${ort}")
  elseif(zeile MATCHES "^  \\([0-9]+, '{[^']*}', '([^']+)'")
    fuege_msgid_an("${CMAKE_MATCH_1}" "${ort}")
  endif()
endforeach()
# The template catalogue: a template's description is the first text after
# its own and its company's identifiers in "('<id>', '<id>', 'text', ...".
set(kennung "[0-9a-f]+-[0-9a-f]+-[0-9a-f]+-[0-9a-f]+-[0-9a-f]+")
file(RELATIVE_PATH ort ${QUELLORDNER} ${PRODUKTE})
file(STRINGS ${PRODUKTE} zeilen)
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^  \\('${kennung}', '${kennung}', '([^']+)'")
    fuege_msgid_an("${CMAKE_MATCH_1}" "${ort}")
  endif()
endforeach()
file(APPEND ${AUSGABE} "${neu}")
