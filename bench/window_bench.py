#!/usr/bin/env python3
"""The built program in a real window under a virtual X display: CPU at the still home screen and
in a still level, start-up (window mapped, first home frame on screen), peak memory at home, and
frame rate and CPU per frame while the ball rolls. Debian's numptyphysics is measured beside it
when it is installed. Each figure is the median of interleaved runs.

window_bench.py BINARY SOURCE_DIR [RUNS]"""
import ctypes
import ctypes.util
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TICK = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024
STILL_SECONDS = 10.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_share(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - c0) / (time.monotonic() - t0) * 100


class Display:
    def __enter__(self):
        self.dir = tempfile.mkdtemp(prefix="bm-bench-")
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())
        self.watch = MapWatch(self.env["DISPLAY"])
        self.watch.start()
        return self

    def __exit__(self, *exc):
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def window_name(self, window):
        out = subprocess.run(["xdotool", "getwindowname", str(window)], env=self.env,
                             capture_output=True, text=True).stdout
        return out.strip()


class MapWatch(threading.Thread):
    """Notes the moment each top-level window is mapped, from the X server's own MapNotify
    events: polling with xdotool would load the machine and slow the start it measures."""
    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self, display_name):
        super().__init__(daemon=True)
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_char_p)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display_name.encode())
        self.x.XSelectInput(self.dpy, self.x.XDefaultRootWindow(self.dpy),
                            self.SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.maps = []  # (monotonic time, window id)
        self.lock = threading.Lock()

    def run(self):
        event = (ctypes.c_long * 24)()
        while True:
            self.x.XNextEvent(self.dpy, event)
            if event[0] & 0xFFFFFFFF == self.MAP_NOTIFY:
                # XMapEvent: type, serial, send_event, display, event, window
                with self.lock:
                    self.maps.append((time.monotonic(), event[5]))

    def mapped_after(self, started, display, pattern, timeout=20):
        while time.monotonic() - started < timeout:
            with self.lock:
                maps = [m for m in self.maps if m[0] >= started]
            for t, window in maps:
                name = display.window_name(window)
                if name and re.search(pattern, name):
                    return window, t - started
            time.sleep(0.05)
        raise RuntimeError(f"no window named {pattern}")


def wait_window(display, name, started, timeout=20):
    return display.watch.mapped_after(started, display, name, timeout)


def frame_times(log):
    out = []
    if not os.path.exists(log):
        return out
    with open(log) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                out.append((float(parts[0]), parts[1]))
    return out


def still_home(process, figures):
    # The first screen's entrance animations settle first.
    time.sleep(4)
    figures["cpu_home"] = cpu_share(process.pid, STILL_SECONDS)
    figures["rss_home"] = peak_rss_mb(process.pid)


def run_brightmoss(display, binary, assets):
    """One start at home and one level run; a dict of figures."""
    figures = {}
    data = tempfile.mkdtemp(dir=display.dir)
    log = os.path.join(display.dir, "frames-home.log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(display.env, BM_FRAME_LOG=log)
    started = time.monotonic()
    game = subprocess.Popen([binary, "--data-dir", data, "--assets", assets], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        _, figures["mapped"] = wait_window(display, "^Brightmoss$", started)
        while True:
            home = [t for t, scene in frame_times(log) if scene.startswith("Home")]
            if home:
                figures["first_frame"] = home[0] - started
                break
            if time.monotonic() - started > 20:
                raise RuntimeError("the home screen never showed")
            time.sleep(0.02)
        still_home(game, figures)
    finally:
        game.kill()
        game.wait()

    # A level: a ramp drawn under the ball at 16 s, the ball rolls down it.
    script = os.path.join(display.dir, "roll.jsonl")
    with open(script, "w") as f:
        f.write('{"at":16.0,"drag":[[110,560],[360,760],[640,980]],"duration":0.4}\n')
    log = os.path.join(display.dir, "frames-level.log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(display.env, BM_FRAME_LOG=log)
    started = time.monotonic()
    game = subprocess.Popen([binary, "--data-dir", data, "--assets", assets, "--scene",
                             "Level101", "--script", script], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_window(display, "^Brightmoss$", started)
        # The level's pass-rate banner leaves within a few seconds; then nothing moves.
        time.sleep(4)
        figures["cpu_level"] = cpu_share(game.pid, STILL_SECONDS)
        while time.monotonic() - started < 16.8:
            time.sleep(0.01)
        c0, t0 = cpu_seconds(game.pid), time.monotonic()
        time.sleep(1.5)
        c1, t1 = cpu_seconds(game.pid), time.monotonic()
        frames = [t for t, _ in frame_times(log) if t0 <= t <= t1]
        figures["fps_roll"] = len(frames) / (t1 - t0)
        figures["cpu_frame_ms"] = (c1 - c0) * 1000 / max(len(frames), 1)
    finally:
        game.kill()
        game.wait()
    return figures


def run_peer(display):
    figures = {}
    home = tempfile.mkdtemp(dir=display.dir)
    env = dict(display.env, HOME=home)
    started = time.monotonic()
    peer = subprocess.Popen(["numptyphysics"], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        _, figures["mapped"] = wait_window(display, "[Nn]umpty", started)
        still_home(peer, figures)
    finally:
        peer.kill()
        peer.wait()
    return figures


ROWS = [
    ("cpu_home", "CPU at the still home screen", "{:.1f}% of a core"),
    ("cpu_level", "CPU in a level, nothing moving", "{:.1f}%"),
    ("mapped", "exec to the window mapped", "{:.3f} s"),
    ("first_frame", "exec to the first home frame on screen", "{:.3f} s"),
    ("rss_home", "peak RSS at home", "{:.0f} MB"),
    ("fps_roll", "frame rate while the ball rolls", "{:.1f} fps"),
    ("cpu_frame_ms", "CPU per frame while the ball rolls", "{:.2f} ms"),
]


def main():
    binary, source = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"window bench skipped: {tool} is not installed (scripts/setup installs it)")
            return 0
    assets = os.path.join(source, "assets")
    peer = shutil.which("numptyphysics") is not None
    ours, theirs = [], []
    with Display() as display:
        for _ in range(runs):
            ours.append(run_brightmoss(display, binary, assets))
            if peer:
                theirs.append(run_peer(display))
        # Printed while the display is up: the map watch's connection ends with it.
        report(ours, theirs, peer, runs)
        sys.stdout.flush()
        display.__exit__(None, None, None)
        os._exit(0)


def report(ours, theirs, peer, runs):
    def median(results, key):
        values = [r[key] for r in results if key in r]
        return statistics.median(values) if values else None

    print(f"medians of {runs} interleaved runs, {STILL_SECONDS:.0f} s still windows")
    print("| metric | Brightmoss | peer |")
    print("|---|---|---|")
    for key, label, fmt in ROWS:
        a = median(ours, key)
        b = median(theirs, key) if peer else None
        print(f"| {label} | {fmt.format(a) if a is not None else '-'} | "
              f"{fmt.format(b) if b is not None else ('-' if peer else 'not installed')} |")


if __name__ == "__main__":
    sys.exit(main())
