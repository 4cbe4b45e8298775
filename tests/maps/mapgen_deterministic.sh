#!/bin/sh
# The map generator draws every map from its own seed alone: two runs under different string hash
# seeds (which reorder Python's sets), and with the map checker searching a different number of
# maps at once, write the same files. mapgen_deterministic.sh MAPGEN MAPCHECK OUT_DIR
set -eu
mapgen=$1
mapcheck=$2
out=$3
rm -rf "$out/first" "$out/second"
PYTHONHASHSEED=1 /usr/bin/python3 "$mapgen" --mapcheck "$mapcheck" --jobs 2 --out "$out/first" >/dev/null
PYTHONHASHSEED=2 /usr/bin/python3 "$mapgen" --mapcheck "$mapcheck" --jobs 3 --out "$out/second" >/dev/null
diff -r -q "$out/first" "$out/second"
echo "mapgen_deterministic: $(ls "$out/first" | wc -l) maps, the same twice"
