#!/usr/bin/env bash
# The real window: from home a player opens the settings, switches the music off and goes back;
# the home page is back on screen and the switch is kept in the data folder.
set -euo pipefail
binary=$1
source_dir=$2
source "$source_dir/tests/xvfb_window.sh"
start_display

mkdir -p "$work/data"
echo '{"version": 1, "floats": {}, "strings": {}, "ints": {"is_first_play": 0}}' \
    >"$work/data/prefs.json"
"$binary" --data-dir "$work/data" --scene Home --seconds 7 --screenshot "$work/shot.png" &
game=$!
window=$(find_window)
sleep 1
# The window is 540 x 960, half the game's 1080 x 1920: the gear is at game pixel (110, 110),
# the music switch at (870, 820), the back button at (100, 100).
xdotool mousemove --window "$window" 55 55 click 1
sleep 1.5
xdotool mousemove --window "$window" 435 410 click 1
sleep 0.5
xdotool mousemove --window "$window" 50 50 click 1
wait $game

python3 - "$work/data/prefs.json" <<'PY'
import json, sys
ints = json.load(open(sys.argv[1]))["ints"]
if ints.get("game_option_music_on") != 0:
    sys.exit(f"music switch not stored: {ints}")
PY
# The play button's green is back in the middle of the screen.
read -r r g b < <(pixel "$work/shot.png" 540 1100)
[ "$g" -gt 170 ] && [ "$r" -lt 140 ] && [ "$b" -lt 140 ] || { echo "home is not back: $r $g $b"; exit 1; }
echo "settings switched the music off and led back home"
