# Sourced by the real-window tests: a virtual X display for this test alone, and the game's
# window on it. Sets work (a scratch folder removed on exit) and DISPLAY.
work=$(mktemp -d)
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

start_display() {
    local display=:$((100 + RANDOM % 400))
    Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# Prints the id of the game's window once it is there; fails after five seconds.
find_window() {
    local window=""
    for _ in $(seq 50); do
        window=$(xdotool search --name '^Brightmoss$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no game window appeared" >&2; return 1; }
    echo "$window"
}

# "r g b" of a game pixel of a PNG screenshot.
pixel() { python3 "$source_dir/tests/png_pixels.py" "$1" "$2" "$3"; }
