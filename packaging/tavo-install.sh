#!/bin/sh
# Starts the TAVO installer of this installed tree: the distribution tree in
# ../lib/tavo/dist, the command processor with XCOPY and LHARC beside it.
prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
TAVO_DOS_BIN="$prefix/lib/tavo"
export TAVO_DOS_BIN
exec "$prefix/lib/tavo/dist/install" "$@"
