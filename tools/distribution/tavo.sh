#!/bin/sh
# Starts the TAVO editor installed beside this script (TAVO.EXE, whatever the
# case of its name after unpacking).
here=$(cd "$(dirname "$0")" && pwd)
for exe in "$here"/*; do
  name=$(basename "$exe" | tr '[:lower:]' '[:upper:]')
  if [ "$name" = "TAVO.EXE" ] && [ -f "$exe" ] && [ -x "$exe" ]; then
    exec "$exe" "$@"
  fi
done
echo "tavo: TAVO.EXE fehlt in $here" >&2
exit 1
