#!/bin/sh
# Turns UTF-8 text files with LF line ends into the program's CP437 with CR LF.
# Usage: to_dos.sh OUT IN...   (several inputs are joined in the given order)
set -e
out=$1
shift
cat "$@" | sed 's/\r$//' | iconv -f UTF-8 -t CP437 | sed 's/$/\r/' > "$out.tmp"
mv "$out.tmp" "$out"
