#!/bin/sh
# window_input_smoke.sh GAME PNG_CHECK SCENE INPUT FRAMES OUT.png: plays a scene with an input
# script in a window under Xvfb and headless. The script is INPUT with the back key added ten
# frames before the end: the pause it opens stops game time, so the game time reported tells on
# which frame the script's actions reached the game. The window must step the headless runner's
# frames with the same script, so both report the same scene switches and game time; the same
# run without the script must report otherwise, or the check shows nothing.
set -eu
game=$1 check=$2 scene=$3 input=$4 frames=$5 out=$6
dir=$(dirname "$out")
mkdir -p "$dir/window" "$dir/headless" "$dir/alone"
rm -f "$out"
script="$dir/script.input"
{ cat "$input"; echo; echo "$((frames - 10)) key escape"; } > "$script"
# What both runners print of the run itself: the switches, and the summary without real time
# and objects (a window holds the outside services' pages as well).
report() { grep -E '^(frame [0-9]+: switched|ran [0-9]+ frames)' | sed 's/, real time [0-9.]* s//; s/, [0-9]* objects$//'; }
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene "$scene" --input "$script" --frames "$frames" \
    --screenshot "$out" --data-dir "$dir/window" | report > "$dir/window.txt"
"$game" --headless --scene "$scene" --input "$script" --frames "$frames" --data-dir "$dir/headless" \
    | report > "$dir/headless.txt"
"$game" --headless --scene "$scene" --frames "$frames" --data-dir "$dir/alone" | report > "$dir/alone.txt"
echo "window:";   cat "$dir/window.txt"
echo "headless:"; cat "$dir/headless.txt"
echo "no input:"; cat "$dir/alone.txt"
test -s "$dir/headless.txt" || { echo "the headless run reported nothing"; exit 1; }
cmp -s "$dir/window.txt" "$dir/headless.txt" || { echo "the window played the script otherwise than headless"; exit 1; }
if cmp -s "$dir/alone.txt" "$dir/headless.txt"; then echo "the script changes nothing in this run"; exit 1; fi
test -s "$out" || { echo "no screenshot at $out"; exit 1; }
"$check" "$out"
