#!/bin/sh
# level_pause_smoke.sh SHOT PNG_CHECK ASSETS OUT.png: level "1" in a window under Xvfb with the
# pause window open; checks that the screenshot exists and shows a picture.
set -eu
shot=$1 check=$2 assets=$3 out=$4
mkdir -p "$(dirname "$out")"
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x720x24" "$shot" "$assets" "$out"
test -s "$out" || { echo "no screenshot at $out"; exit 1; }
"$check" "$out"
