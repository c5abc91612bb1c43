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
  ordner=$(basename "$pfad")
  [ -v "erlaubt[$ordner]" ] || melde "$ordner/: a folder of the foundation that the layering does not list"
done

while IFS= read -r -d '' datei; do
  relativ=${datei#"$grundlage"/}
  ordner=${relativ%%/*}
  [ -v "erlaubt[$ordner]" ] || continue
  zulaessig=" $ordner ${erlaubt[$ordner]} "
  case "$relativ" in
    */tests/*) [ "$ordner" = kern ] || zulaessig+="tests " ;;
  esac
  while IFS=: read -r zeile ziel; do
    case "$zulaessig" in
      *" $ziel "*) ;;
      *) melde "$relativ:$zeile: $ordner/ may not include foundation/$ziel/" ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]foundation/' "$datei" |
           sed -E 's|^([0-9]+):.*foundation/([^/">]+).*|\1:\2|')
  if [ "$ordner" != ui ]; then
    while IFS= read -r treffer; do
      melde "$relativ:${treffer%%:*}: only ui/ may include Qt"
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]Q[A-Za-z]*[">/]' "$datei")
  fi
done < <(find "$grundlage" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

exit "$fehler"
