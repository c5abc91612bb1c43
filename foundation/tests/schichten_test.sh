#!/usr/bin/env bash
# The layering check on small trees: a clean one passes, each kind of wrong
# use fails.
set -uo pipefail
pruefung="$(dirname "$0")/schichten.sh"
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT

fehlschlaege=0
# fall NAME EXPECTED_EXIT FILE LINE
fall() {
  rm -rf "${baum:?}"/*
  mkdir -p "$baum/kern" "$baum/komponenten" "$baum/ui"
  echo '#include "foundation/kern/a.h"' > "$baum/komponenten/b.cpp"
  if [ -n "$3" ]; then
    mkdir -p "$(dirname "$baum/$3")"
    echo "$4" >> "$baum/$3"
  fi
  bash "$pruefung" "$baum" 2>/dev/null
  local ergebnis=$?
  if [ "$ergebnis" -ne "$2" ]; then
    echo "FAIL: $1 (exit $ergebnis, expected $2)"
    fehlschlaege=1
  fi
}

fall "clean tree" 0 "" ""
fall "ui may use Qt" 0 ui/f.cpp '#include <QWidget>'
fall "a test may use the test helpers" 0 komponenten/tests/t.cpp '#include "foundation/tests/testordner.h"'
fall "kern includes einstellungen" 1 kern/a.cpp '#include "foundation/einstellungen/pfade.h"'
fall "kern's tests use the test helpers" 1 kern/tests/t.cpp '#include "foundation/tests/testordner.h"'
fall "a lower folder includes a higher one" 1 einstellungen/e.h '  #  include <foundation/komponenten/urkomp.h>'
fall "Qt outside ui" 1 komponenten/q.cpp '#include <QtCore/QString>'
fall "a folder the layering does not list" 1 neu/n.h '// nothing'
exit "$fehlschlaege"
