# Sourced by the real-window tests: a virtual X display for this test alone, and the game's
# window on it. Sets work (a scratch folder removed on exit) and DISPLAY. The display keeps its
# screen in $work/Xvfb_screen0, which screen_pixel reads.
work=$(mktemp -d)
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

# Stops at once, naming what is missing, rather than waiting for a window that cannot come.
need_tools() {
    local tool missing=()
    for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "the real-window tests need ${missing[*]}, not found on PATH" >&2
    exit 1
}

start_display() {
    need_tools Xvfb xdotool python3
    # Xvfb picks a free display itself, so tests running side by side never share one.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" >/dev/null 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb started no display" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# Prints the id of the game's window once it is there; fails after twenty seconds.
find_window() {
    local window=""
    for _ in $(seq 200); do
        window=$(xdotool search --name '^Brightmoss$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no game window appeared" >&2; return 1; }
    echo "$window"
}

# "r g b" of a game pixel of a PNG screenshot.
pixel() { python3 "$source_dir/tests/png_pixels.py" "$1" "$2" "$3"; }

# "r g b" of a point of the X screen as it shows now.
screen_pixel() { python3 "$source_dir/tests/xwd_pixels.py" "$work/Xvfb_screen0" "$1" "$2"; }
