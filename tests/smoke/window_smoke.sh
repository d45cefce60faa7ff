#!/bin/sh
# window_smoke.sh GAME PNG_CHECK OUT.png: runs the render sample in a window under Xvfb for
# 30 frames, then checks that the screenshot exists and shows a picture.
set -eu
game=$1 check=$2 out=$3
mkdir -p "$(dirname "$out")"
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene RenderSample --frames 30 --screenshot "$out" \
    --data-dir "$(dirname "$out")"
test -s "$out" || { echo "no screenshot at $out"; exit 1; }
"$check" "$out"
