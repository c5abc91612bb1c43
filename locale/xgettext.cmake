# Extracts the msgids of the program's sources into the template.
#   cmake -DXGETTEXT=... -DQUELLORDNER=... -DLISTE=... -DAUSGABE=... -DVERSION=... -P xgettext.cmake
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
