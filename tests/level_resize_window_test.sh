#!/usr/bin/env bash
# The real window resized to three shapes (narrower than 9:16, 9:16, wider): in each, a click on
# the level's restart button reloads the level, and a stroke drawn with the mouse shows its line
# under the pointer on the X screen itself, through the letterbox bars.
set -euo pipefail
binary=$1
source_dir=$2
source "$source_dir/tests/xvfb_window.sh"
start_display

calls="$work/data/android-calls.jsonl"
"$binary" --data-dir "$work/data" --scene Level11 --seconds 170 >"$work/log.txt" 2>&1 &
game=$!
fail() {
    echo "$1"
    cat "$work/log.txt"
    kill "$game" 2>/dev/null || true
    exit 1
}
window=$(find_window) || fail "no game window"

# Every start of a level scene asks the Android side whether the launch came from the stickman
# notification: counting those calls counts level starts.
starts() { grep -c '"isStickManNotify"' "$calls" 2>/dev/null || true; }
wait_starts_above() {  # count [seconds]
    for _ in $(seq $((${2:-20} * 10))); do
        [ "$(starts)" -gt "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
wait_starts_above 0 30 || fail "the level never started"
# A first visit may open with a banner that holds the screen for up to 3.43 s.
sleep 4.5

# The frame's place in the window, as the game letterboxes it: sets wx, wy, ww, wh (the
# window on the screen) and fx, fy, fw, fh (the frame inside it).
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
    read -r fx fy fw fh < <(awk -v w="$ww" -v h="$wh" 'BEGIN {
        s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        fw = int(1080 * s); fh = int(1920 * s)
        print int((w - fw) / 2), int((h - fh) / 2), fw, fh }')
}
# The window point of a game pixel (1080 x 1920, origin top left).
to_window() { awk -v x="$1" -v y="$2" -v fx="$fx" -v fy="$fy" -v fw="$fw" -v fh="$fh" \
    'BEGIN { print int(fx + x * fw / 1080 + 0.5), int(fy + y * fh / 1920 + 0.5) }'; }

resize() {  # width height
    xdotool windowsize "$window" "$1" "$2"
    for _ in $(seq 100); do
        geometry
        [ "$ww" = "$1" ] && [ "$wh" = "$2" ] && break
        sleep 0.1
    done
    [ "$ww" = "$1" ] && [ "$wh" = "$2" ] || fail "the window did not take $1 x $2"
    sleep 1
}

# A stroke through game pixels, one mouse step at a time; the button stays down.
stroke_points=(260 1560 340 1566 420 1572 500 1578 580 1584 660 1590 740 1596 820 1600)
draw_and_hold() {
    read -r x y < <(to_window "${stroke_points[0]}" "${stroke_points[1]}")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    sleep 0.2
    for ((i = 2; i < ${#stroke_points[@]}; i += 2)); do
        read -r x y < <(to_window "${stroke_points[i]}" "${stroke_points[i + 1]}")
        xdotool mousemove --window "$window" "$x" "$y"
        sleep 0.15
    done
    sleep 0.5
}

# The line under the pointer's path: between each pair of mouse points the pointer went
# through, some pixel within two of the midpoint is ink-dark on the screen (the background is
# light). The last point, where the cursor stands, is left out.
check_line() {  # shape
    local args=() mids=0
    for ((i = 0; i + 3 < ${#stroke_points[@]} - 2; i += 2)); do
        read -r x y < <(to_window $(((stroke_points[i] + stroke_points[i + 2]) / 2)) \
            $(((stroke_points[i + 1] + stroke_points[i + 3]) / 2)))
        for dy in -2 -1 0 1 2; do args+=($((wx + x)) $((wy + y + dy))); done
        mids=$((mids + 1))
    done
    local dark
    dark=$(python3 "$source_dir/tests/xwd_pixels.py" "$work/Xvfb_screen0" "${args[@]}" |
        awk '{ n++; if ($1 + $2 + $3 < 300) hit[int((n - 1) / 5)] = 1 }
             END { c = 0; for (k in hit) c++; print c }')
    [ "$dark" -eq "$mids" ] || fail "$1: the line is not under the pointer ($dark of $mids points)"
    # Away from the stroke, well above it, the background shows.
    read -r x y < <(to_window 540 1480)
    read -r r g b < <(screen_pixel $((wx + x)) $((wy + y)))
    [ $((r + g + b)) -gt 600 ] || fail "$1: no light background above the line: $r $g $b"
}

first=1
for shape in "narrow 500 1000" "portrait 540 960" "wide 1000 600"; do
    read -r name w h <<<"$shape"
    resize "$w" "$h"
    if [ "$first" = 0 ]; then
        # The last stroke woke the ball, which falls onto the spikes: that attempt fails and
        # the level restarts by itself. Wait for it, so that the level is asleep again.
        wait_starts_above "$before_fail" 30 || fail "$name: the failed attempt never restarted"
        sleep 1
    fi
    first=0
    before=$(starts)
    read -r x y < <(to_window 240 100)
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_starts_above "$before" 15 || fail "$name: the restart button did not restart the level"
    sleep 1.5
    draw_and_hold
    check_line "$name"
    before_fail=$(starts)
    xdotool mouseup 1
    echo "$name: restart and stroke landed under the pointer"
done

kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "restart and strokes land under the pointer in narrow, 9:16 and wide windows"
