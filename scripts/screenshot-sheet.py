#!/usr/bin/env python3
"""Before/after sheets of every screen at the phone, tablet and desktop sizes.

    scripts/screenshot-sheet.py [--before COMMIT] [--out DIR] [--sizes 390x844,...] [--work DIR]

Builds the game of COMMIT (default bcebb62) beside this tree's, plays the same screens on both
through the headless driver (tutorial steps, a puzzle at start, mid-play, a wrong row, a jump, the
vertical reveal, the cleared screen with and without the gift, the menu's tabs, the map at
levels 1, 4 and 20, the keyboard kit) and writes one sheet per size, each screen's before beside
its after under the screen's caption, into DIR (default docs/screenshots). A build that cannot lay
out for a screen size (before the canvas followed the screen) is shown as it was seen there: its
9:16 canvas letterboxed into the screen. Then, from this tree's game at 390 x 844, it writes bursts
of frames 50 ms apart: a solved row, a wrong row, the gift opening and the map's Play into the
puzzle (burst-*.png). Needs ImageMagick (montage, convert).
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = ["390x844", "360x640", "820x1180", "450x800"]
BURST_SIZE = "390x844"
BURST_STEP = 0.05  # seconds between the frames of a burst
# Sheets above this many bytes are scaled down until they fit: the repository carries them.
MOST_SHEET_BYTES = 1500 * 1000


def build(source, build_dir):
    subprocess.run(["cmake", "-S", source, "-B", build_dir, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j", "6", "--target", "wordspine", "wordspine_assets"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "wordspine")


def before_binary(commit, work):
    source = os.path.join(work, "before-" + commit)
    binary = os.path.join(source, "build", "wordspine")
    if not os.path.exists(binary):
        os.makedirs(source, exist_ok=True)
        archive = subprocess.run(["git", "-C", ROOT, "archive", commit], check=True, stdout=subprocess.PIPE).stdout
        subprocess.run(["tar", "-x", "-C", source], input=archive, check=True)
        build(source, os.path.join(source, "build"))
    return binary


class Game:
    """One headless run, driven a line at a time so that a step can read the state first."""

    def __init__(self, binary, scene, size, prefs, sized, solved=0):
        self.data = tempfile.mkdtemp(prefix="sheet-data-")
        with open(os.path.join(self.data, "prefs.json"), "w") as f:
            json.dump(prefs, f)
        if solved:
            with open(os.path.join(self.data, "dataOfLevels.txt"), "w") as f:
                json.dump(solved_save(binary, solved), f)
        args = [binary, "--headless", "--scene", scene, "--data-dir", self.data, "--script", "-"]
        if sized:
            args += ["--size", size]
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def dump(self):
        self.send("dump")
        for line in self.p.stdout:  # the game's own log lines come first
            if line.startswith("{"):
                return json.loads(line)
        raise RuntimeError("the driver stopped before it answered")

    def shot(self, path):
        self.send("screenshot " + path)
        self.dump()  # the screenshot is written once the driver answers

    def solve_row(self):
        d = self.dump()
        row = d["rows"][d["selected"]]
        self.send("type " + "".join(c for i, c in enumerate(row["word"]) if i not in row["revealed"]))

    def until(self, done, most=10):
        """Steps a frame at a time until `done(dump)` holds, for at most `most` seconds; returns that dump."""
        start = self.dump()["time"]
        while not done(d := self.dump()):
            if d["time"] - start > most:
                raise RuntimeError("the game did not reach the awaited state in %g s" % most)
            self.send("frames 1")
        return d

    def close(self):
        self.p.stdin.close()
        self.p.wait()
        shutil.rmtree(self.data, ignore_errors=True)


PLAYED = {"FirstTime": 1}


def solved_save(binary, count):
    """A save, in the game's own format, in which the pack's first `count` puzzles are solved: the
    map reads the player's level from it, not from the preferences."""
    with open(os.path.join(os.path.dirname(binary), "assets", "levels.json")) as f:
        puzzles = json.load(f)["levelContainers"][:count]
    return {"levelProggress": [
        {"level": p["name"], "claimed": True,
         "wordData": [{"word": w["word"], "indexes": list(range(len(w["word"]))), "percent": 1.0}
                      for w in p["crossWords"]]} for p in puzzles]}


def solve_all(g):
    for _ in range(len(g.dump()["rows"])):
        if all(r["solved"] for r in g.dump()["rows"]):
            break
        g.solve_row()
        g.send("wait 1.2")


def wrong_word(word):
    return "q" * len(word) if "q" not in word else "z" * len(word)


def shots(binary, size, sized, out):
    """Every screen of the sheet, in order: (name, path)."""
    taken = []

    def take(game, name):
        path = os.path.join(out, name + ".png")
        game.shot(path)
        taken.append((name, path))

    g = Game(binary, "launch", size, {}, sized)
    take(g, "tutorial-first-frame")
    g.send("wait 1")
    take(g, "tutorial-first-step")
    g.solve_row()
    g.send("wait 1.5")
    take(g, "tutorial-second-step")
    g.solve_row()
    g.send("wait 1.5")
    take(g, "tutorial-power-up-step")
    solve_all(g)
    g.send("wait 4")
    take(g, "tutorial-last-step")
    g.close()

    g = Game(binary, "game", size, PLAYED, sized)
    g.send("wait 0.35")  # risen, and no row selected yet
    take(g, "puzzle-opening")
    g.send("wait 1.15")
    take(g, "puzzle-start")
    word = g.dump()["rows"][0]["word"]
    g.send("type " + wrong_word(word))
    g.send("wait 0.35")  # every tile has turned
    take(g, "wrong-row")
    g.close()

    g = Game(binary, "game", size, PLAYED, sized)
    g.send("wait 1")
    g.solve_row()
    g.send("wait 1.2")
    take(g, "mid-play")
    rows = len(g.dump()["rows"])
    g.send("tap-tile %d 0" % (rows - 1))
    g.send("wait 0.6")
    take(g, "jump")
    while not g.dump()["gameOver"]:
        if all(r["solved"] for r in g.dump()["rows"]):
            break
        g.solve_row()
        g.send("wait 1.2")
    g.send("wait 0.5")
    take(g, "vertical-reveal")
    g.send("wait 4")
    take(g, "cleared")
    g.close()

    g = Game(binary, "game", size, dict(PLAYED, GiftProgress=0.8), sized)
    g.send("wait 1")
    solve_all(g)
    g.send("wait 6")
    take(g, "cleared-gift")
    g.close()

    g = Game(binary, "menu", size, PLAYED, sized)
    g.send("wait 1")
    g.send("tap-button Tab.Map")  # the menu opens on the level page when a puzzle is under way
    g.send("wait 0.7")
    take(g, "menu-map")
    g.send("tap-button Tab.Level")
    g.send("wait 0.5")
    take(g, "menu-level")
    for tab, shot in (("Tab.Daily", "menu-daily"), ("Tab.Stats", "menu-stats")):
        if any(u["name"].endswith(tab) for u in g.dump()["ui"]):  # later tabs
            g.send("tap-button " + tab)
            g.send("wait 0.5")
            take(g, shot)
    g.send("tap-button Tab.Settings")
    g.send("wait 0.5")
    take(g, "menu-settings")
    g.close()

    for level in (1, 4, 20):
        solved = (level - 1) * 5
        g = Game(binary, "menu", size, dict(PLAYED, LevelIndex=level - 1, PuzzleIndex=solved), sized, solved)
        g.send("wait 1")
        g.send("tap-button Tab.Map")
        g.send("wait 0.7")
        take(g, "map-level-%d" % level)
        g.close()

    g = Game(binary, "kit", size, PLAYED, sized)
    g.send("wait 1")
    take(g, "keyboard-kit")
    g.close()
    return taken


def lays_out_for_sizes(binary):
    probe = subprocess.run([binary, "--headless", "--size", "390x844", "--script", "-"], input="",
                           capture_output=True, text=True)
    return probe.returncode == 0


def as_seen(path, size, sized):
    """The shot scaled to the screen's size; a 9:16-only build's canvas letterboxed into it."""
    w, h = size.split("x")
    if sized:
        subprocess.run(["convert", path, "-resize", "%sx%s!" % (w, h), path], check=True)
    else:
        subprocess.run(["convert", path, "-resize", "%sx%s" % (w, h), "-background", "#101318", "-gravity", "center",
                        "-extent", "%sx%s" % (w, h), path], check=True)


CAPTIONS = {
    "tutorial-first-frame": "Tutorial: its first frame (after: the fade's start)",
    "tutorial-first-step": "Tutorial: first step",
    "tutorial-second-step": "Tutorial: after a solved row",
    "tutorial-power-up-step": "Tutorial: the power-up step",
    "tutorial-last-step": "Tutorial: last step, over the cleared screen",
    "puzzle-opening": "A puzzle at 0.35 s, no row selected yet",
    "puzzle-start": "A puzzle at start",
    "wrong-row": "A wrong row",
    "mid-play": "Mid-play: a row solved",
    "jump": "A jump to the last row",
    "vertical-reveal": "The vertical reveal",
    "cleared": "Cleared, no gift",
    "cleared-gift": "Cleared, with the gift",
    "menu-map": "Menu: map tab",
    "menu-level": "Menu: level tab",
    "menu-daily": "Menu: daily tab",
    "menu-stats": "Menu: stats tab",
    "menu-settings": "Menu: settings tab",
    "map-level-1": "Map at level 1",
    "map-level-4": "Map at level 4",
    "map-level-20": "Map at level 20",
    "keyboard-kit": "Keyboard kit",
}


def fit(path, most=MOST_SHEET_BYTES):
    """Writes the image with a palette of 256 colours (the screens are flat colour: nothing shows
    it), scaled down from the original until it takes at most `most` bytes."""
    original = path + ".original.png"
    os.replace(path, original)
    share = 1.0
    while True:
        subprocess.run(["convert", original, "-resize", "%d%%" % round(share * 100), "+dither", "-colors", "256",
                        "PNG8:" + path], check=True)
        if os.path.getsize(path) <= most:
            break
        share *= max(0.5, min(0.95, (most / os.path.getsize(path)) ** 0.5))
    os.remove(original)


def sheet(size, taken, out, work, title):
    """One tile per screen: its before and after side by side under the screen's caption."""
    width = int(size.split("x")[0])
    small, big = max(16, width // 22), max(22, width // 16)
    tiles = []
    befores = dict(taken["before"])
    for name, after in taken["after"]:
        before = befores.get(name)
        if not before:  # a screen the old build did not have
            before = os.path.join(work, size, "none-" + name + ".png")
            subprocess.run(["convert", "-size", size, "xc:#e8e8e8", "-gravity", "center", "-pointsize", str(big),
                            "-annotate", "0", "not in\nthis build", before], check=True)
        pair = os.path.join(work, size, "pair-" + name + ".png")
        subprocess.run(["montage", "-label", "before", before, "-label", "after", after, "-tile", "2x1",
                        "-geometry", "+6+4", "-pointsize", str(small), "-background", "#e8e8e8", pair], check=True)
        tiles += ["-label", CAPTIONS[name], pair]
    path = os.path.join(out, "sheet-%s.png" % size)
    subprocess.run(["montage", *tiles, "-tile", "4x", "-geometry", "+14+14", "-pointsize", str(big),
                    "-background", "#cfd3d8", "-title", title,
                    path], check=True)
    fit(path)
    return path


def take_sizes(binaries, sized, size, work):
    taken = {}
    for which, binary in binaries.items():
        folder = os.path.join(work, size, which)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        taken[which] = shots(binary, size, sized[which], folder)
        for _, path in taken[which]:
            as_seen(path, size, sized[which])
    return taken


def burst_frames(g, folder, count):
    frames = []
    for i in range(count):
        path = os.path.join(folder, "%03d.png" % i)
        g.shot(path)
        frames.append(path)
        g.send("wait %g" % BURST_STEP)
    g.close()
    return frames


def bursts(binary, folder):
    """name -> frames, 50 ms apart, each starting at the moment that sets the motion off."""
    runs = {}

    def run(name):
        sub = os.path.join(folder, name)
        shutil.rmtree(sub, ignore_errors=True)
        os.makedirs(sub)
        return sub

    # A row solved by its last key: the letters go out to the other rows, coins fly to the counter.
    g = Game(binary, "game", BURST_SIZE, PLAYED, True)
    g.send("wait 1")
    d = g.dump()
    row = d["rows"][d["selected"]]
    missing = "".join(c for i, c in enumerate(row["word"]) if i not in row["revealed"])
    if len(missing) > 1:
        g.send("type " + missing[:-1])
    g.send("key " + missing[-1])
    runs["solve"] = burst_frames(g, run("solve"), 30)

    # A wrong row: it shakes and flashes, then clears.
    g = Game(binary, "game", BURST_SIZE, PLAYED, True)
    g.send("wait 1")
    wrong = wrong_word(g.dump()["rows"][0]["word"])
    g.send("type " + wrong[:-1])
    g.send("key " + wrong[-1])
    runs["wrong"] = burst_frames(g, run("wrong"), 24)

    # The gift: the bar fills to the full, the chest opens and its coins fly to the counter.
    g = Game(binary, "game", BURST_SIZE, dict(PLAYED, GiftProgress=0.8), True)
    g.send("wait 1")
    solve_all(g)
    shown = g.until(lambda d: any(u["name"].startswith("GameOverPanel") for u in d["ui"]))["time"]
    g.send("wait %g" % (1.1 - (g.dump()["time"] - shown)))
    runs["gift"] = burst_frames(g, run("gift"), 24)

    # A screen transition: the map's Play into the puzzle, across the fade and the panel's ease.
    g = Game(binary, "menu", BURST_SIZE, PLAYED, True)
    g.send("wait 1")
    g.send("tap-button Tab.Map")
    g.send("wait 1")
    g.send("tap-button Play")
    runs["transition"] = burst_frames(g, run("transition"), 24)
    return runs


def changed_share(a, b):
    """The share of pixels that differ between two frames."""
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "2%", a, b, "null:"], capture_output=True, text=True)
    w, h = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", a], capture_output=True, text=True,
                                           check=True).stdout.split())
    return float(r.stderr.split()[0]) / (w * h)


def burst_sheet(name, frames, out):
    """The frames in rows of twelve, half size, each labelled with its time from the start."""
    tiles = []
    for i, frame in enumerate(frames):
        tiles += ["-label", "+%d ms" % round(i * BURST_STEP * 1000), frame]
    path = os.path.join(out, "burst-%s-%s.png" % (name, BURST_SIZE))
    w, h = (int(v) // 2 for v in BURST_SIZE.split("x"))
    subprocess.run(["montage", *tiles, "-tile", "12x", "-geometry", "%dx%d+3+3" % (w, h), "-pointsize", "14",
                    "-background", "#e8e8e8", path], check=True)
    fit(path)
    steps = [changed_share(a, b) for a, b in zip(frames, frames[1:])]
    print("%s: %d frames; changed pixels from frame to frame: %s" %
          (path, len(frames), " ".join("%.1f%%" % (100 * s) for s in steps)))
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before", default="bcebb62")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "wordspine-sheet"),
                        help="where the before build and the single shots go")
    parser.add_argument("--no-bursts", action="store_true")
    args = parser.parse_args()
    for tool in ("montage", "convert", "compare", "identify"):
        if not shutil.which(tool):
            sys.exit("screenshot-sheet: needs ImageMagick (apt-get install imagemagick)")

    work = args.work
    os.makedirs(work, exist_ok=True)
    binaries = {"before": before_binary(args.before, work),
                "after": build(ROOT, os.path.join(ROOT, "build"))}
    sized = {k: lays_out_for_sizes(b) for k, b in binaries.items()}
    os.makedirs(args.out, exist_ok=True)
    sizes = args.sizes.split(",")
    # Every run is its own process: the sizes are played side by side.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        jobs = {size: pool.submit(take_sizes, binaries, sized, size, work) for size in sizes}
        if not args.no_bursts:
            played = pool.submit(bursts, binaries["after"], os.path.join(work, "bursts"))
        after = subprocess.run(["git", "-C", ROOT, "describe", "--always", "--dirty"], capture_output=True,
                               text=True).stdout.strip()
        for size in sizes:
            title = "Wordspine at %s: before (%s) and after (%s)" % (size.replace("x", " x "), args.before, after)
            print(sheet(size, jobs[size].result(), args.out, work, title))
        if not args.no_bursts:
            for name, frames in played.result().items():
                burst_sheet(name, frames, args.out)


if __name__ == "__main__":
    main()
