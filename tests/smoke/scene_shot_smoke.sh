#!/bin/sh
# scene_shot_smoke.sh GAME PNG_CHECK SCENE FRAMES OUT.png: plays a shipped scene in a window under
# Xvfb for FRAMES frames, then checks that the screenshot exists and shows a picture.
set -eu
game=$1 check=$2 scene=$3 frames=$4 out=$5
mkdir -p "$(dirname "$out")"
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene "$scene" --frames "$frames" --screenshot "$out" \
    --data-dir "$(dirname "$out")"
test -s "$out" || { echo "no screenshot at $out"; exit 1; }
"$check" "$out"
