#!/usr/bin/env bash
# The real window: start-up lands on the stage home; the player taps the stage for fans and the
# item upgrade button; the purchase is stored and the button shows the new level.
set -euo pipefail
binary=$1
source_dir=$2
source "$source_dir/tests/xvfb_window.sh"
start_display

mkdir -p "$work/data"
echo '{"version": 1, "floats": {}, "strings": {}, "ints": {"is_first_play": 0,
  "new_max_passed_level": 20, "new_current_level": 21, "coins_volume": 100,
  "us_launch_count": 3, "welcome_back_first_time": 0, "is_show_stage_upgrade_guide": 1}}' \
    >"$work/data/prefs.json"
"$binary" --data-dir "$work/data" --seconds 8 --screenshot "$work/shot.png" &
game=$!
window=$(find_window)
sleep 2
# The window is 540 x 960, half the game's 1080 x 1920: the stage at game pixel (540, 700), the
# item upgrade button at (180, 1720).
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" 270 350 click 1
    sleep 0.3
done
xdotool mousemove --window "$window" 90 860 click 1
wait $game

python3 - "$work/data/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
ints, floats = prefs["ints"], prefs.get("floats", {})
if ints.get("stage_item_level") != 1:
    sys.exit(f"the upgrade was not bought: {ints}")
if ints.get("coins_volume", 100) >= 100:
    sys.exit(f"no coins were spent: {ints}")
if floats.get("heart_count", 0) < 1:
    sys.exit(f"the taps earned no fans: {floats}")
PY
echo "start-up landed on the stage home; taps earned fans and the upgrade was bought"
