#!/usr/bin/env bash
# The real window: under a virtual X display, a mouse drag on the window moves the sample
# scene's follower, and the screenshot taken at quit shows it where the mouse let go.
set -euo pipefail
binary=$1
source_dir=$2
source "$source_dir/tests/xvfb_window.sh"
start_display

"$binary" --data-dir "$work/data" --assets "$source_dir/tests/assets" --scene Sample \
    --seconds 4 --screenshot "$work/shot.png" &
game=$!
window=$(find_window)
sleep 0.5
# The window is 540 x 960: the game's 1080 x 1920 screen at half size.
xdotool mousemove --window "$window" 100 600 mousedown 1
for x in 150 200 250 300 350 400 450; do
    xdotool mousemove --window "$window" "$x" $((600 - (x - 100)))
    sleep 0.05
done
xdotool mouseup 1
wait $game

# Window point (450, 250) is game pixel (900, 500).
read -r r g b < <(pixel "$work/shot.png" 900 500)
read -r cr cg cb < <(pixel "$work/shot.png" 540 960)
yellow() { [ "$1" -gt 230 ] && [ "$2" -gt 180 ] && [ "$2" -lt 215 ] && [ "$3" -lt 100 ]; }
yellow "$r" "$g" "$b" || { echo "follower not under the mouse: $r $g $b"; exit 1; }
! yellow "$cr" "$cg" "$cb" || { echo "follower never left the centre"; exit 1; }
echo "window drag moved the follower"
