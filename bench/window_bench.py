#!/usr/bin/env python3
"""The built program in a real window under a virtual X display, one scene per start: start-up
(window mapped, first home frame on screen) with the shipped levels and with a generated
configuration of 1,000 levels, the first-launch home playing its guide video (peak memory), the
returning player's animated home, the still settings page, a level where only the goal star moves
(CPU), the ball rolling down a ramp in a plain level, and the ball falling in the scrolling
Level35 with the camera after it (frame rate, CPU per frame, peak memory). Also, headless, the
time of 13 frames drawn of Level35 against 13 of Level17. Debian's numptyphysics is measured
beside it where it has a counterpart (start-up, its animated menu and its memory) when it is
installed. Each figure is the median of interleaved runs.

window_bench.py BINARY SOURCE_DIR [RUNS] [--scroll]

--scroll measures only the rolling ball and Level35's fall, a quick look while working."""
import ctypes
import ctypes.util
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import traceback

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


class Game:
    """One start of the program in the display, killed on leaving."""

    def __init__(self, display, binary, assets, data, name, args=(), script=None):
        self.log = os.path.join(display.dir, f"frames-{name}.log")
        if os.path.exists(self.log):
            os.remove(self.log)
        command = [binary, "--data-dir", data, "--assets", assets, *args]
        if script:
            path = os.path.join(display.dir, f"{name}.jsonl")
            with open(path, "w") as f:
                f.write(script)
            command += ["--script", path]
        self.display = display
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=dict(display.env, BM_FRAME_LOG=self.log),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait()

    @property
    def pid(self):
        return self.process.pid

    def mapped(self):
        return wait_window(self.display, "^Brightmoss$", self.started)[1]

    def first_frame(self, prefix):
        while time.monotonic() - self.started < 20:
            shown = [t for t, scene in frame_times(self.log) if scene.startswith(prefix)]
            if shown:
                return shown[0] - self.started
            time.sleep(0.02)
        raise RuntimeError(f"no {prefix} frame showed")

    def at(self, seconds):
        while time.monotonic() - self.started < seconds:
            time.sleep(0.01)

    def frames(self, seconds):
        """Frame rate and CPU milliseconds per frame over the next seconds."""
        c0, t0 = cpu_seconds(self.pid), time.monotonic()
        time.sleep(seconds)
        c1, t1 = cpu_seconds(self.pid), time.monotonic()
        shown = [t for t, _ in frame_times(self.log) if t0 <= t <= t1]
        return len(shown) / (t1 - t0), (c1 - c0) * 1000 / max(len(shown), 1)


def many_levels(source, folder, count=1000):
    """The assets folder with a level configuration of count levels: the shipped ones and as many
    more, each a copy of a shipped scene, in chapters of twenty."""
    assets = os.path.join(source, "assets")
    out = os.path.join(folder, "assets-many")
    os.makedirs(out)
    for entry in os.listdir(assets):
        if entry not in ("Config", "Scenes"):
            os.symlink(os.path.join(assets, entry), os.path.join(out, entry))
    for sub in ("Config", "Scenes"):
        os.makedirs(os.path.join(out, sub))
        for entry in os.listdir(os.path.join(assets, sub)):
            if entry != "level_config.json":
                os.symlink(os.path.join(assets, sub, entry), os.path.join(out, sub, entry))
    with open(os.path.join(assets, "Config", "level_config.json")) as f:
        config = json.load(f)
    shipped = [level for level in config["levels"]
               if os.path.exists(os.path.join(assets, "Scenes", f"Level{level['id']}.json"))]
    next_id = 10001
    chapter_id = max((c["id"] for c in config.get("chapters", [])), default=0) + 1
    chapter = None
    while len(config["levels"]) < count:
        model = shipped[len(config["levels"]) % len(shipped)]
        level = dict(model, id=next_id)
        config["levels"].append(level)
        os.symlink(os.path.join(assets, "Scenes", f"Level{model['id']}.json"),
                   os.path.join(out, "Scenes", f"Level{next_id}.json"))
        if chapter is None or len(chapter["levels"]) == 20:
            chapter = {"id": chapter_id, "name": f"Chapter {chapter_id}",
                       "unlock_next_condition": 40, "levels": []}
            config.setdefault("chapters", []).append(chapter)
            chapter_id += 1
        chapter["levels"].append(next_id)
        next_id += 1
    with open(os.path.join(out, "Config", "level_config.json"), "w") as f:
        json.dump(config, f)
    return out


def headless_seconds(binary, assets, folder, scene, frames=13):
    data = tempfile.mkdtemp(dir=folder)
    started = time.monotonic()
    subprocess.run([binary, "--headless", "--render-every-frame", "--data-dir", data, "--assets",
                    assets, "--scene", scene, "--frames", str(frames)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.monotonic() - started


# Level101: a ramp drawn under the ball at 16 s, the ball rolls down it.
ROLL = '{"at":16.0,"drag":[[110,560],[360,760],[640,980]],"duration":0.4}\n'
# Level35: its solution's line drawn at 8 s (after the pass-rate banner) wakes the ball, which falls the length of the level.
FALL = '{"at":8.0,"drag":[[310,692],[460,711],[610,731],[760,750]],"duration":0.4}\n'


def run_brightmoss(display, binary, assets, many, scroll_only=False):
    """One start of each scene measured; a dict of figures."""
    figures = {}
    data = tempfile.mkdtemp(dir=display.dir)
    if scroll_only:
        run_scroll(display, binary, assets, data, figures)
        return figures
    # A first launch: the stage home opens with its guide video.
    with Game(display, binary, assets, data, "first") as game:
        figures["mapped"] = game.mapped()
        figures["first_frame"] = game.first_frame("Home")
        game.at(figures["first_frame"] + 5)
        figures["rss_first_home"] = peak_rss_mb(game.pid)
    # The same player back: the home animates as it does every day.
    with Game(display, binary, assets, data, "home") as game:
        game.first_frame("Home")
        still_home(game, figures)
    with Game(display, binary, assets, data, "settings", ["--scene", "Settings"]) as game:
        game.mapped()
        time.sleep(4)
        figures["cpu_still"] = cpu_share(game.pid, STILL_SECONDS)
    run_scroll(display, binary, assets, data, figures, still_level=True)
    # The start-up it is compared with, a first launch too, taken just before it: a few
    # milliseconds apart are otherwise lost in what the machine did between the two.
    with Game(display, binary, assets, tempfile.mkdtemp(dir=display.dir), "shipped") as game:
        figures["first_frame_shipped"] = game.first_frame("Home")
    with Game(display, binary, many, tempfile.mkdtemp(dir=display.dir), "many") as game:
        figures["mapped_many"] = game.mapped()
        figures["first_frame_many"] = game.first_frame("Home")
    figures["headless35"] = headless_seconds(binary, assets, display.dir, "Level35")
    figures["headless17"] = headless_seconds(binary, assets, display.dir, "Level17")
    return figures


def run_scroll(display, binary, assets, data, figures, still_level=False):
    with Game(display, binary, assets, data, "level", ["--scene", "Level101"], ROLL) as game:
        game.mapped()
        if still_level:
            # The level's pass-rate banner leaves within a few seconds; then only the star moves.
            time.sleep(4)
            figures["cpu_level"] = cpu_share(game.pid, STILL_SECONDS)
        game.at(16.8)
        figures["fps_roll"], figures["cpu_frame_ms"] = game.frames(1.5)
    with Game(display, binary, assets, data, "fall", ["--scene", "Level35"], FALL) as game:
        game.mapped()
        game.at(8.8)
        figures["fps_fall"], figures["cpu_fall_ms"] = game.frames(2.0)
        figures["rss_fall"] = peak_rss_mb(game.pid)


def peer_binary():
    return shutil.which("numptyphysics") or shutil.which("numptyphysics", path="/usr/games")


def run_peer(display):
    figures = {}
    home = tempfile.mkdtemp(dir=display.dir)
    env = dict(display.env, HOME=home)
    started = time.monotonic()
    peer = subprocess.Popen([peer_binary()], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        _, figures["mapped"] = wait_window(display, "[Nn]umpty", started)
        still_home(peer, figures)
    finally:
        peer.kill()
        peer.wait()
    return figures


# key, label, format, the peer's counterpart
ROWS = [
    ("mapped", "exec to the window mapped", "{:.3f} s", "mapped"),
    ("first_frame", "exec to the first home frame on screen", "{:.3f} s", None),
    ("first_frame_many", "the same with 1,000 levels", "{:.3f} s", None),
    ("rss_first_home", "peak RSS, first-launch home with the guide video", "{:.0f} MB",
     "rss_home"),
    ("cpu_home", "CPU at the returning player's home (animated)", "{:.1f}% of a core",
     "cpu_home"),
    ("cpu_still", "CPU at the still settings page", "{:.1f}%", None),
    ("cpu_level", "CPU in a level where only the goal star moves", "{:.1f}%", None),
    ("fps_roll", "frame rate while the ball rolls (Level101)", "{:.1f} fps", None),
    ("cpu_frame_ms", "CPU per frame while the ball rolls", "{:.2f} ms", None),
    ("fps_fall", "Level35: frame rate while the camera follows the ball", "{:.1f} fps", None),
    ("cpu_fall_ms", "Level35: CPU per frame", "{:.2f} ms", None),
    ("rss_fall", "Level35: peak RSS", "{:.0f} MB", None),
    ("headless35", "headless: 13 frames drawn of Level35", "{:.2f} s", None),
    ("headless17", "headless: 13 frames drawn of Level17", "{:.2f} s", None),
]
# Figures that only mean something against another: (label, numerator, denominator, against).
RATIOS = [
    ("window mapped, against the peer", "mapped", "mapped", "peer"),
    ("first home frame with 1,000 levels, against the shipped levels", "first_frame_many",
     "first_frame_shipped", "ours"),
    ("Level35's CPU per frame, against the rolling frame", "cpu_fall_ms", "cpu_frame_ms", "ours"),
    ("the returning player's home, against the peer's menu", "cpu_home", "cpu_home", "peer"),
    ("headless Level35, against Level17", "headless35", "headless17", "ours"),
]


def main():
    scroll_only = "--scroll" in sys.argv
    args = [a for a in sys.argv[1:] if a != "--scroll"]
    binary, source = args[0], args[1]
    runs = int(args[2]) if len(args) > 2 else 3
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"window bench skipped: {tool} is not installed (scripts/setup installs it)")
            return 0
    assets = os.path.join(source, "assets")
    peer = peer_binary() is not None and not scroll_only
    ours, theirs = [], []
    with Display() as display:
        code = 0
        try:
            many = None if scroll_only else many_levels(source, display.dir)
            for _ in range(runs):
                ours.append(run_brightmoss(display, binary, assets, many, scroll_only))
                if peer:
                    theirs.append(run_peer(display))
            # Printed while the display is up: the map watch's connection ends with it.
            report(ours, theirs, peer, runs)
        except Exception:  # the map watch's connection would end the process without a word
            traceback.print_exc()
            code = 1
        sys.stdout.flush()
        sys.stderr.flush()
        display.__exit__(None, None, None)
        os._exit(code)


def report(ours, theirs, peer, runs):
    def median(results, key):
        values = [r[key] for r in results if key in r]
        return statistics.median(values) if values else None

    print(f"medians of {runs} interleaved runs, {STILL_SECONDS:.0f} s still windows")
    print("| metric | Brightmoss | peer |")
    print("|---|---|---|")
    for key, label, fmt, theirs_key in ROWS:
        a = median(ours, key)
        b = median(theirs, theirs_key) if peer and theirs_key else None
        if not theirs_key:
            other = "-"
        elif not peer:
            other = "not installed"
        else:
            other = fmt.format(b) if b is not None else "-"
        print(f"| {label} | {fmt.format(a) if a is not None else '-'} | {other} |")
    for label, top, bottom, against in RATIOS:
        a = median(ours, top)
        b = median(theirs if against == "peer" else ours, bottom)
        if a is not None and b:
            print(f"| {label} | {a / b:.2f}x | |")


if __name__ == "__main__":
    sys.exit(main())
