#!/bin/sh
# Renders every map with Tiled's tmxrasterizer and fails on any map it cannot draw, or when the
# tileset picture is missing (the renderer would quietly leave the tiles out). A few renders stay
# in the output folder for review: render_maps.sh MAP_DIR OUT_DIR
set -eu
maps=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$out/runtime"  # Qt wants its own, private
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ -f "$maps/tiles.png" ] || { echo "render_maps: $maps/tiles.png is missing"; exit 1; }
count=0
for map in "$maps"/*.tmx; do
  name=$(basename "$map" .tmx)
  png="$out/$name.png"
  if ! tmxrasterizer "$map" "$png" 2>"$out/$name.log" || [ ! -s "$png" ]; then
    echo "render_maps: tmxrasterizer cannot draw $name:"; cat "$out/$name.log"; exit 1
  fi
  if [ -s "$out/$name.log" ]; then
    echo "render_maps: $name:"; cat "$out/$name.log"; exit 1
  fi
  case $name in
    map0Pass0|map0Pass1|map0Pass50|map0Pass100|map1Pass20|map2Pass40|map3Pass10|teach*) ;;
    *) rm "$png" ;;
  esac
  rm -f "$out/$name.log"
  count=$((count + 1))
done
echo "render_maps: drew $count maps; renders for review in $out"
