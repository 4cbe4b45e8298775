#!/bin/sh
# Renders every map with Tiled's tmxrasterizer, a few at a time, and fails on any map it cannot
# draw cleanly, or when the tileset picture is missing (the renderer would quietly leave the tiles
# out). A few renders stay in the output folder for review: render_maps.sh MAP_DIR OUT_DIR
set -eu
maps=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$out/runtime"  # Qt wants its own, private
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ -f "$maps/tiles.png" ] || { echo "render_maps: $maps/tiles.png is missing"; exit 1; }

# One map: its render and, when anything went wrong, a .failed file with what the renderer said.
export out
render_one='
  name=$(basename "$1" .tmx)
  folder=$(dirname "$1")
  # The renderer leaves out the tiles of a tileset it cannot find, without a word.
  for tileset in $(sed -n "s/.*<tileset[^>]* source=\"\([^\"]*\)\".*/\1/p" "$1"); do
    [ -f "$folder/$tileset" ] || echo "no tileset $tileset" >>"$out/$name.failed"
  done
  if ! tmxrasterizer "$1" "$out/$name.png" >"$out/$name.log" 2>&1 || [ ! -s "$out/$name.png" ] ||
     [ -s "$out/$name.log" ]; then
    cat "$out/$name.log" >>"$out/$name.failed"
  fi
  rm -f "$out/$name.log"
'
rm -f "$out"/*.failed
ls "$maps"/*.tmx | xargs -P 3 -n 1 sh -c "$render_one" render
failed=$(ls "$out" | grep '\.failed$' || true)
if [ -n "$failed" ]; then
  for f in $failed; do echo "render_maps: tmxrasterizer cannot draw ${f%.failed}:"; cat "$out/$f"; done
  exit 1
fi
for png in "$out"/*.png; do
  case $(basename "$png" .png) in
    map0Pass0|map0Pass1|map0Pass50|map0Pass100|map1Pass20|map2Pass40|map3Pass10|teach*) ;;
    *) rm "$png" ;;
  esac
done
echo "render_maps: drew $(ls "$maps"/*.tmx | wc -l) maps; renders for review in $out"
