#!/usr/bin/env bash
# Checks the includes of the foundation's folders against the uses its README
# allows: a folder includes itself and the folders listed for it, nothing
# else; no file outside ui/ includes a Qt header; every folder is listed.
# Tests of a folder may also include the shared test helpers (tests/), except
# in kern, which uses nothing of the others.
#
# Usage: schichten.sh FOUNDATION_FOLDER
set -uo pipefail
grundlage=${1:?usage: schichten.sh FOUNDATION_FOLDER}

declare -A erlaubt=(
  [kern]=""
  [einstellungen]="kern"
  [sprachen]="kern einstellungen"
  [einheiten]="kern einstellungen"
  [anlagen]="kern einstellungen sprachen einheiten"
  [produkte]="kern einstellungen sprachen einheiten"
  [komponenten]="kern einstellungen sprachen einheiten anlagen produkte"
  [brennstoffe]="kern einstellungen sprachen einheiten anlagen"
  [dachplanung]="kern einstellungen"
  [berichte]="kern einstellungen sprachen einheiten anlagen komponenten brennstoffe dachplanung"
  [ui]="kern einstellungen sprachen einheiten anlagen produkte komponenten brennstoffe dachplanung berichte"
  [tests]="kern einstellungen sprachen einheiten anlagen produkte komponenten brennstoffe dachplanung berichte"
)

fehler=0
melde() {
  echo "$1" >&2
  fehler=1
}

for pfad in "$grundlage"/*/; do
  ordner=${pfad%/}
  ordner=${ordner##*/}
  [ -v "erlaubt[$ordner]" ] || melde "$ordner/: a folder of the foundation that the layering does not list"
done

# One grep over every source file gives the include lines of both kinds, file
# by file in the order find lists them; a file's Qt includes are told after
# its foundation includes.
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
qt_include="${include}Q[A-Za-z]*[\">/]"
foundation_ziel='^([0-9]+):.*foundation/([^/">]+).*'
qt_meldungen=()
melde_qt() {
  local meldung
  for meldung in "${qt_meldungen[@]}"; do melde "$meldung"; done
  qt_meldungen=()
}

datei_vorher=
while IFS= read -r treffer; do
  datei=${treffer%%:*}
  rest=${treffer#*:}
  zeile=${rest%%:*}
  text=${rest#*:}
  [ "$datei" = "$datei_vorher" ] || melde_qt
  datei_vorher=$datei
  relativ=${datei#./}
  ordner=${relativ%%/*}
  [ -v "erlaubt[$ordner]" ] || continue
  if [[ $text =~ $qt_include ]]; then
    [ "$ordner" = ui ] || qt_meldungen+=("$relativ:$zeile: only ui/ may include Qt")
    continue
  fi
  zulaessig=" $ordner ${erlaubt[$ordner]} "
  case "$relativ" in
    */tests/*) [ "$ordner" = kern ] || zulaessig+="tests " ;;
  esac
  if [[ $rest =~ $foundation_ziel ]]; then
    zeile=${BASH_REMATCH[1]}
    ziel=${BASH_REMATCH[2]}
  else
    IFS=: read -r zeile ziel <<<"$rest"
  fi
  case "$zulaessig" in
    *" $ziel "*) ;;
    *) melde "$relativ:$zeile: $ordner/ may not include foundation/$ziel/" ;;
  esac
done < <(cd "$grundlage" && find . -type f \( -name '*.h' -o -name '*.cpp' \) \
           -exec grep -HnE "${include}(foundation/|Q[A-Za-z]*[\">/])" {} +)
melde_qt

exit "$fehler"
