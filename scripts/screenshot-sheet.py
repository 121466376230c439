#!/usr/bin/env python3
"""Before/after sheets of every screen at the phone, tablet and desktop sizes.

    scripts/screenshot-sheet.py [--before COMMIT] [--out DIR] [--sizes 390x844,...]

Builds the game of COMMIT (default bcebb62) beside this tree's, plays the same screens on both
through the headless driver (tutorial steps, a puzzle at start, mid-play, a wrong row, a jump, the
vertical reveal, the cleared screen with and without the gift, the menu's three tabs, the map at
levels 1, 4 and 20, the keyboard kit) and writes one sheet per size, each screen's before beside
its after, into DIR (default docs/screenshots). A build that cannot lay out for a screen size
(before the canvas followed the screen) is shown as it was seen there: its 9:16 canvas
letterboxed into the screen. Needs ImageMagick (montage, convert).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = ["390x844", "360x640", "820x1180", "450x800"]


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

    def __init__(self, binary, scene, size, prefs, sized):
        self.data = tempfile.mkdtemp(prefix="sheet-data-")
        with open(os.path.join(self.data, "prefs.json"), "w") as f:
            json.dump(prefs, f)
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

    def close(self):
        self.p.stdin.close()
        self.p.wait()
        shutil.rmtree(self.data, ignore_errors=True)


PLAYED = {"FirstTime": 1}


def shots(binary, size, sized, out):
    """Every screen of the sheet, in order: (name, path)."""
    taken = []

    def take(game, name):
        path = os.path.join(out, name + ".png")
        game.shot(path)
        taken.append((name, path))

    g = Game(binary, "launch", size, {}, sized)
    g.send("wait 1")
    take(g, "tutorial-first-step")
    g.solve_row()
    g.send("wait 1.5")
    take(g, "tutorial-second-step")
    g.close()

    g = Game(binary, "game", size, PLAYED, sized)
    g.send("wait 1.5")
    take(g, "puzzle-start")
    word = g.dump()["rows"][0]["word"]
    g.send("type " + ("q" * len(word) if "q" not in word else "z" * len(word)))
    g.send("wait 0.2")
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
    for _ in range(len(g.dump()["rows"])):
        if all(r["solved"] for r in g.dump()["rows"]):
            break
        g.solve_row()
        g.send("wait 1.2")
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
    g.send("tap-button Tab.Settings")
    g.send("wait 0.5")
    take(g, "menu-settings")
    g.close()

    for level in (1, 4, 20):
        g = Game(binary, "menu", size, dict(PLAYED, LevelIndex=level - 1, PuzzleIndex=(level - 1) * 5), sized)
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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before", default="bcebb62")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    parser.add_argument("--sizes", default=",".join(SIZES))
    args = parser.parse_args()
    for tool in ("montage", "convert"):
        if not shutil.which(tool):
            sys.exit("screenshot-sheet: needs ImageMagick (apt-get install imagemagick)")

    work = os.path.join(tempfile.gettempdir(), "wordspine-sheet")
    os.makedirs(work, exist_ok=True)
    binaries = {"before": before_binary(args.before, work),
                "after": build(ROOT, os.path.join(ROOT, "build"))}
    sized = {k: lays_out_for_sizes(b) for k, b in binaries.items()}
    os.makedirs(args.out, exist_ok=True)
    for size in args.sizes.split(","):
        taken = {}
        for which, binary in binaries.items():
            folder = os.path.join(work, size, which)
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            taken[which] = shots(binary, size, sized[which], folder)
            for _, path in taken[which]:
                as_seen(path, size, sized[which])
        tiles = []
        for (name, before), (_, after) in zip(taken["before"], taken["after"]):
            tiles += ["-label", name + " (before)", before, "-label", name + " (after)", after]
        sheet = os.path.join(args.out, "sheet-%s.png" % size)
        subprocess.run(["montage", *tiles, "-tile", "8x", "-geometry", "+12+12", "-pointsize", "18",
                        "-background", "#e8e8e8", sheet], check=True)
        print(sheet)


if __name__ == "__main__":
    main()
