#!/bin/sh
# The map generator draws every map from its own seed alone: two runs under different string hash
# seeds (which reorder Python's sets) write the same files. mapgen_deterministic.sh MAPGEN OUT_DIR
set -eu
mapgen=$1
out=$2
rm -rf "$out/first" "$out/second"
PYTHONHASHSEED=1 /usr/bin/python3 "$mapgen" --out "$out/first" >/dev/null
PYTHONHASHSEED=2 /usr/bin/python3 "$mapgen" --out "$out/second" >/dev/null
diff -r -q "$out/first" "$out/second"
echo "mapgen_deterministic: $(ls "$out/first" | wc -l) maps, the same twice"
