#!/usr/bin/env bash
# The real window from the splash: a click on the home page's play button opens the first
# playable level, a click dismisses its lines reminder, and the screenshot taken at quit shows
# the level's HUD.
set -euo pipefail
binary=$1
source_dir=$2
source "$source_dir/tests/xvfb_window.sh"
start_display

# A player who started the game once before: the first-launch guide video stays away.
mkdir -p "$work/data"
echo '{"version": 1, "floats": {}, "strings": {}, "ints": {"us_launch_count": 1}}' \
    >"$work/data/prefs.json"
"$binary" --data-dir "$work/data" --seconds 12 --screenshot "$work/shot.png" >"$work/log.txt" 2>&1 &
game=$!
window=$(find_window)
sleep 3
# The window is 540 x 960: the game's 1080 x 1920 screen at half size. The play button sits at
# game pixel (540, 1100), the reminder's button at (540, 1190).
xdotool mousemove --window "$window" 270 550 click 1
sleep 3
xdotool mousemove --window "$window" 270 595 click 1
wait $game

near() {  # r g b  R G B: each channel within 12
    local d
    for i in 1 2 3; do
        d=$(( ${!i} - ${@:i+3:1} ))
        [ "${d#-}" -lt 12 ] || return 1
    done
}
read -r r g b < <(pixel "$work/shot.png" 540 30)
near "$r" "$g" "$b" 47 62 70 || { echo "no HUD bar at the top: $r $g $b"; cat "$work/log.txt"; exit 1; }
read -r r g b < <(pixel "$work/shot.png" 90 100)
near "$r" "$g" "$b" 255 138 61 || { echo "no pause button: $r $g $b"; cat "$work/log.txt"; exit 1; }
read -r r g b < <(pixel "$work/shot.png" 600 140)
near "$r" "$g" "$b" 85 99 107 || { echo "no lines limit: $r $g $b"; cat "$work/log.txt"; exit 1; }
echo "the play button led into the level and its HUD is drawn"
