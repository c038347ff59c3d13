#!/usr/bin/env python3
"""Real-window tour of the game in Xvfb, at several sizes, against a same-size floor.

For each size (and fullscreen at one): the floor (clear, one full-screen blended copy,
present; zestora_floor_window) before and after; exec -> first frame of a bare SDL window
and exec -> the game's first screen drawn with its pictures; two screens left alone for a
minute (consent on a first start, the menu with the answer stored): CPU share and frames
drawn after 10 s; then one game played with real clicks (xdotool) on what the game's layout
report names: consent, menu, making with category taps and slides, add-on, eating with
bites, home and album. Per phase: frames drawn, the frame thread's CPU per frame (median of
the drawn ones; p99 and max of every frame the loop ran, drawn or not; from the game's
ZESTORA_FRAME_LOG), the process's CPU share and its peak
resident size (VmHWM, reset at each phase's start). Prints a Markdown table with min, median
and max over RUNS runs. A benchmark: nothing here passes or fails on a time.

Environment: RUNS (3), SIZES ("1280x720 1920x1080 3840x2160 fullscreen:1920x1080"),
REST_SECONDS (60), GAME, BUILD (./build/dev).
"""
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.environ.get("BUILD", os.path.join(ROOT, "build", "dev"))
GAME = os.environ.get("GAME", os.path.join(BUILD, "zestora"))
BARE = os.path.join(BUILD, "zestora_bare_window")
FLOOR = os.path.join(BUILD, "zestora_floor_window")
RUNS = int(os.environ.get("RUNS", "3"))
SIZES = os.environ.get("SIZES", "1280x720 1920x1080 3840x2160 fullscreen:1920x1080").split()
REST_SECONDS = float(os.environ.get("REST_SECONDS", "60"))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def now_ms():
    return time.clock_gettime(time.CLOCK_REALTIME) * 1000.0


class Failure(Exception):
    pass


class Display:
    """An Xvfb of our own, on whatever display it picks."""

    def __init__(self, width, height, work, window_manager=False):
        read, write = os.pipe()
        self.log = open(os.path.join(work, "xvfb.log"), "w")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=self.log, stderr=self.log)
        os.close(write)
        number = b""
        deadline = time.time() + 10
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise Failure("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), SDL_AUDIODRIVER="dummy")
        # Fullscreen is the window manager's to give, as on a desktop.
        self.manager = subprocess.Popen(["openbox", "--config-file", "/dev/null"], env=self.env, stdout=self.log,
                                        stderr=self.log) if window_manager else None
        if self.manager:
            time.sleep(1)

    def close(self):
        if self.manager:
            stop(self.manager)
        self.process.terminate()
        self.process.wait()
        self.log.close()


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def ms_until(command, line, env, work):
    """Milliseconds from exec until the program writes `line` to its standard error."""
    log_path = os.path.join(work, "until.log")
    with open(log_path, "w") as log:
        start = now_ms()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log, env=env)
    try:
        while True:
            with open(log_path) as seen:
                if line in seen.read():
                    return now_ms() - start
            if process.poll() is not None:
                raise Failure(f"{command[0]} ended before \"{line}\"")
            if now_ms() - start > 20000:
                raise Failure(f"no \"{line}\" within 20 s")
            time.sleep(0.002)
    finally:
        stop(process)


def floor(size, fullscreen, env):
    width, height = size
    command = [FLOOR, str(width), str(height), "240"] + (["fullscreen"] if fullscreen else [])
    out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120).stdout
    m = re.search(r"median_ms ([\d.]+) p99_ms ([\d.]+) max_ms ([\d.]+)", out)
    if not m:
        raise Failure("the floor printed nothing: " + out)
    return float(m.group(1))


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def reset_peak(pid):
    try:
        with open(f"/proc/{pid}/clear_refs", "w") as f:
            f.write("5")
    except OSError:
        pass


def frames_between(log_path, start, end):
    """The frame log's lines (wall ms, CPU µs, drawn) within [start, end)."""
    out = []
    with open(log_path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and start <= float(parts[0]) < end:
                out.append((float(parts[0]), int(parts[1]) / 1000.0, parts[2] == "1"))
    return out


def quantile(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * len(values)))]


class Game:
    def __init__(self, display, work, name, size, fullscreen, layout, stored=False):
        self.work = work
        self.data = os.path.join(work, name + "-data")
        shutil.rmtree(self.data, ignore_errors=True)
        os.makedirs(self.data)
        if stored:
            with open(os.path.join(self.data, "prefs.json"), "w") as f:
                f.write('{"ADS_ENABLED": 1}\n')
        self.frames = os.path.join(work, name + "-frames.log")
        self.out = os.path.join(work, name + "-out.log")
        self.err = os.path.join(work, name + "-err.log")
        env = dict(display.env, ZESTORA_FRAME_LOG=self.frames)
        if layout:
            env["ZESTORA_REPORT_LAYOUT"] = "1"
        width, height = size
        shape = ["--fullscreen"] if fullscreen else ["--windowed", "--size", f"{width}x{height}"]
        self.started = now_ms()
        with open(self.out, "w") as out, open(self.err, "w") as err:
            self.process = subprocess.Popen([GAME, *shape, "--nosound", "--data-dir", self.data],
                                            stdout=out, stderr=err, env=env)
        self.env = env
        self.window = None
        self.layout = ""

    def first_screen_ms(self):
        deadline = time.time() + 20
        while time.time() < deadline:
            with open(self.err) as f:
                if "First screen drawn" in f.read():
                    return now_ms()
            time.sleep(0.005)
        raise Failure("no first screen within 20 s")

    def find_window(self):
        out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                             env=self.env, capture_output=True, text=True, timeout=20).stdout.split()
        if not out:
            raise Failure("no window for the game")
        self.window = out[0]

    def wait_layout(self, pattern):
        deadline = time.time() + 30
        regex = re.compile(pattern)
        while time.time() < deadline:
            with open(self.out) as f:
                lines = [l for l in f.read().splitlines() if l.startswith("layout ")]
            if lines and regex.search(lines[-1]):
                self.layout = lines[-1]
                return
            if self.process.poll() is not None:
                raise Failure(f"the game ended while waiting for /{pattern}/")
            time.sleep(0.02)
        raise Failure(f"no layout matching /{pattern}/; last: {self.layout[:300]}")

    def click_at(self, x, y):
        where = ["--window", self.window]
        subprocess.run(["xdotool", "mousemove", *where, str(int(x)), str(int(y)), "click", "1"],
                       env=self.env, check=True)

    def click(self, name):
        m = re.search(r"(?:^|\S*/)" + re.escape(name) + r"@(\d+),(\d+)", self.layout)
        if not m:
            raise Failure(f"{name} is not on: {self.layout[:300]}")
        self.click_at(int(m.group(1)), int(m.group(2)))

    def close(self):
        stop(self.process)


def phase_figures(game, start, end, ticks, peak):
    frames = frames_between(game.frames, start, end)
    drawn = [cost for _, cost, was_drawn in frames if was_drawn]
    # A frame that presented nothing still held the frame thread (one that kept the last
    # screen shown while the next one's pictures were made, say): p99 and max count it too.
    every = [cost for _, cost, _ in frames]
    seconds = max(1e-3, (end - start) / 1000.0)
    figures = {"frames drawn": len(drawn), "CPU %": 100.0 * ticks / CLOCK_TICKS / seconds, "peak RSS MB": peak}
    if drawn:
        figures.update({"median ms": statistics.median(drawn), "p99 ms": quantile(every, 0.99), "max ms": max(every)})
    return figures


def run_phase(game, name, action, phases):
    reset_peak(game.process.pid)
    ticks = cpu_ticks(game.process.pid)
    start = now_ms()
    action()
    end = now_ms()
    phases[name] = phase_figures(game, start, end, cpu_ticks(game.process.pid) - ticks, peak_rss_mb(game.process.pid))


def tour(display, work, size, fullscreen):
    game = Game(display, work, "tour", size, fullscreen, layout=True)
    phases = {}
    try:
        game.find_window()
        game.wait_layout(r"^layout GDPRConsentPopup .*/Agree@")
        width, height = map(int, re.match(r"^layout \S+ (\d+)x(\d+)", game.layout).groups())
        units = height / 720.0 if width / height >= 900 / 720 else width / 900.0
        pause = time.sleep

        def screen_change(click, pattern, settle):
            def act():
                click()
                game.wait_layout(pattern)
                pause(settle)
            return act

        run_phase(game, "consent → menu", screen_change(lambda: game.click("Agree"), r"^layout MainMenu .*/Play@", 1.5), phases)
        run_phase(game, "menu → making", screen_change(lambda: game.click("Play"), r"^layout BurgurMakingPanel .*/Patty1@", 1), phases)

        def making():
            for tap, pattern in [("Patty1", " layers=1 "), ("Cheese", r"CheeseGrid/\S*Cheese2@"), ("Cheese2", " layers=2 "),
                                 ("Letuce", r"LettuceGrid/\S*Lettuce1@"), ("Lettuce1", " layers=3 "),
                                 ("Sauce", r"SauceGrid/\S*Sauce1@"), ("Sauce1", " layers=4 "),
                                 ("Bun", r"BunGrid/\S*0\.0@"), ("0.0", r"BurgurMakingPanel/Next@")]:
                game.click(tap)
                game.wait_layout(pattern)
            pause(0.5)
        run_phase(game, "making: category taps and slides", making, phases)
        run_phase(game, "making → add-on", screen_change(lambda: game.click("Next"), r"^layout AddOnPanel .*AddOnPanel/\S*Next@", 1), phases)

        def dress():
            for tap in ["DrinkButton", "FriesButton", "TableButton", "BGButton", "DrinkButton"]:
                game.click(tap)
                pause(0.6)
        run_phase(game, "add-on taps", dress, phases)
        run_phase(game, "add-on → eating (rate popup)",
                  screen_change(lambda: game.click("Next"), r"^layout RateUsPopUp .*/NotNow@", 1), phases)
        run_phase(game, "rate popup → eating",
                  screen_change(lambda: game.click("NotNow"), r"^layout BurgurEatingPanel .*/HomeButton@", 1), phases)

        def bites():
            cx, cy = width / 2, height / 2 + 130 * units
            for dx, dy in [(0, 0), (-70, 30), (70, -30), (-50, -60), (60, 60), (0, 90)]:
                game.click_at(cx + dx * units, cy + dy * units)
                pause(0.5)
        run_phase(game, "eating: bites", bites, phases)
        run_phase(game, "eating left alone, 10-12 s", lambda: pause(12), phases)
        arrived = now_ms() - 12000
        phases["eating left alone, 10-12 s"].update(
            phase_figures(game, arrived + 10000, arrived + 12000, 0, phases["eating left alone, 10-12 s"]["peak RSS MB"]))
        phases["eating left alone, 10-12 s"].pop("CPU %", None)
        run_phase(game, "eating → home", screen_change(lambda: game.click("HomeButton"), r"^layout MainMenu .*/Album@", 1), phases)
        run_phase(game, "menu → album", screen_change(lambda: game.click("Album"), r"^layout PhotoAlbum .*/Home@", 1.5), phases)
        run_phase(game, "album → menu", screen_change(lambda: game.click("Home"), r"^layout MainMenu .*/Play@", 1), phases)
        phases["whole game"] = {"peak RSS MB": max(p["peak RSS MB"] for p in phases.values())}
    finally:
        game.close()
    return phases


def left_alone(display, work, size, fullscreen):
    """Consent (first start) and the menu (answer stored) left alone for REST_SECONDS."""
    games = {"consent left alone": Game(display, work, "rest-consent", size, fullscreen, layout=False),
             "menu left alone": Game(display, work, "rest-menu", size, fullscreen, layout=False, stored=True)}
    out = {}
    try:
        shown = {name: game.first_screen_ms() for name, game in games.items()}
        ticks = {name: cpu_ticks(game.process.pid) for name, game in games.items()}
        time.sleep(REST_SECONDS + 0.5)
        for name, game in games.items():
            spent = cpu_ticks(game.process.pid) - ticks[name]
            late = frames_between(game.frames, shown[name] + 10000, shown[name] + REST_SECONDS * 1000)
            drawn = [t for t, _, was_drawn in frames_between(game.frames, shown[name], now_ms()) if was_drawn]
            out[name] = {"CPU %": 100.0 * spent / CLOCK_TICKS / REST_SECONDS,
                         "frames drawn": len(drawn),
                         "frames after 10 s": sum(1 for _, _, was_drawn in late if was_drawn),
                         "last frame s": (max(drawn) - shown[name]) / 1000.0 if drawn else 0.0,
                         "peak RSS MB": peak_rss_mb(game.process.pid)}
    finally:
        for game in games.values():
            game.close()
    return out


def one_size(setup, work):
    fullscreen = setup.startswith("fullscreen:")
    size = tuple(map(int, setup.split(":")[-1].split("x")))
    display = Display(*size, work, window_manager=fullscreen)
    try:
        result = {"floor before ms": floor(size, fullscreen, display.env)}
        shape = ["fullscreen"] if fullscreen else []
        bare = statistics.median(ms_until([BARE, str(size[0]), str(size[1]), *shape], "First frame shown", display.env, work)
                                 for _ in range(3))
        game_shape = ["--fullscreen"] if fullscreen else ["--windowed", "--size", f"{size[0]}x{size[1]}"]
        screens = []
        for i in range(3):
            data = os.path.join(work, f"first{i}")
            shutil.rmtree(data, ignore_errors=True)
            screens.append(ms_until([GAME, *game_shape, "--data-dir", data], "First screen drawn", display.env, work))
        result["bare window first frame ms"] = bare
        result["first screen ms"] = statistics.median(screens)
        result["first screen / bare"] = result["first screen ms"] / bare
        result["phases"] = left_alone(display, work, size, fullscreen)
        result["phases"].update(tour(display, work, size, fullscreen))
        result["floor after ms"] = floor(size, fullscreen, display.env)
        return result
    finally:
        display.close()


def spread(values, digits):
    values = [v for v in values if v is not None]
    if not values:
        return ""
    lo, mid, hi = min(values), statistics.median(values), max(values)
    fmt = f"{{:.{digits}f}}"
    return fmt.format(mid) if len(values) == 1 or lo == hi else f"{fmt.format(lo)} / {fmt.format(mid)} / {fmt.format(hi)}"


def table(results):
    print("\n(min / median / max over %d runs; ratios against the floor's median frame measured in the same run, "
          "before and after the tour, the larger taken)\n" % RUNS)
    for setup, runs in results.items():
        if not runs:
            print(f"### {setup}\n\nno run finished\n")
            continue
        floors = [max(r["floor before ms"], r["floor after ms"]) for r in runs]
        print(f"### {setup}\n")
        print(f"- floor (clear, one full-screen blended copy, present): before {spread([r['floor before ms'] for r in runs], 2)} ms, "
              f"after {spread([r['floor after ms'] for r in runs], 2)} ms")
        print(f"- exec → first frame, bare window: {spread([r['bare window first frame ms'] for r in runs], 0)} ms; "
              f"exec → first screen drawn: {spread([r['first screen ms'] for r in runs], 0)} ms "
              f"({spread([r['first screen / bare'] for r in runs], 2)}×)\n")
        print("| phase | frames drawn | CPU/frame median ms | p99 ms (× floor) | max ms (× floor) | CPU % | peak RSS MB |")
        print("|---|---|---|---|---|---|---|")
        for name in runs[0]["phases"]:
            rows = [r["phases"].get(name, {}) for r in runs]
            get = lambda key: [row.get(key) for row in rows]
            ratio = lambda key: [row[key] / f if key in row else None for row, f in zip(rows, floors)]
            extra = ""
            if "frames after 10 s" in rows[0]:
                extra = f" ({spread(get('frames after 10 s'), 0)} after 10 s, last at {spread(get('last frame s'), 1)} s)"
            cost = lambda key: f"{spread(get(key), 2)} ({spread(ratio(key), 1)})" if spread(get(key), 2) else ""
            print(f"| {name} | {spread(get('frames drawn'), 0)}{extra} | {spread(get('median ms'), 2)} | "
                  f"{cost('p99 ms')} | {cost('max ms')} | {spread(get('CPU %'), 2)} | {spread(get('peak RSS MB'), 1)} |")
        print()


def main():
    for tool in ["Xvfb", "xdotool"]:
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/setup/install-deps.sh window installs it)")
    results = {setup: [] for setup in SIZES}
    work = tempfile.mkdtemp(prefix="zestora-tour-")
    try:
        for run in range(RUNS):
            for setup in SIZES:
                print(f"run {run + 1}/{RUNS}: {setup}", file=sys.stderr, flush=True)
                try:
                    results[setup].append(one_size(setup, work))
                except Failure as failure:
                    print(f"{setup}: {failure}", file=sys.stderr, flush=True)
                    continue
                print(json.dumps({setup: results[setup][-1]}), file=sys.stderr, flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    table(results)


if __name__ == "__main__":
    main()
