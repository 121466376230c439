#!/usr/bin/env python3
"""Screenshots of the first ten minutes' moments at 390 x 844, from one build of the game:

    scripts/moment-shots.py BINARY TAG [--out DIR]

writes DIR/moments/NAME-TAG.png (TAG: before or after) for the map's PLAY after a clear, REPLAY,
the tutorial's cleared screen, the gift bar, a level's last puzzle and the map after it, and the
daily's ending; once both tags are there, DIR/moments-390x844.png pairs each before with its after;
and bursts (frames 50 ms apart, as the screenshot sheet makes them) of the gift
bar filling and opening, and of a level's end into the map, as DIR/burst-NAME-TAG-390x844.png.
Uses the sheet's driver helpers (scripts/screenshot-sheet.py). Needs ImageMagick.
"""
import argparse
import json
import os
import runpy
import shutil
import subprocess
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))
# The sheet script's helpers (its own run is guarded by __main__).
sheet = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, "screenshot-sheet.py")))

SIZE = "390x844"
DAILY_DATE = "2027-01-04"


class Game(sheet.Game):
    """The sheet's headless run, with a pinned date and any saved puzzles solved."""

    def __init__(self, binary, scene, prefs, solved=0, date=None):
        extra = ["--date", date] if date else []
        self.data = tempfile.mkdtemp(prefix="moment-data-")
        with open(os.path.join(self.data, "prefs.json"), "w") as f:
            json.dump(prefs, f)
        if solved:
            with open(os.path.join(self.data, "dataOfLevels.txt"), "w") as f:
                save = sheet.solved_save(binary, solved)
                # A list of one record reads as a fresh start: an empty one after it.
                save["levelProggress"].append({"level": "", "claimed": False, "wordData": []})
                json.dump(save, f)
        args = [binary, "--headless", "--scene", scene, "--data-dir", self.data, "--size", SIZE, "--seed", "3",
                "--script", "-"] + extra
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def cleared_shown(d):
    return any(u["name"].startswith("GameOverPanel") for u in d["ui"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("tag")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(HERE), "docs", "screenshots"))
    a = parser.parse_args()
    binary = os.path.abspath(a.binary)
    folder = os.path.join(a.out, "moments")
    os.makedirs(folder, exist_ok=True)
    work = tempfile.mkdtemp(prefix="moment-bursts-")

    def shot(g, name):
        g.shot(os.path.join(folder, "%s-%s.png" % (name, a.tag)))

    def burst(g, name, count):
        sub = os.path.join(work, name)
        os.makedirs(sub)
        frames = sheet.burst_frames(g, sub, count)
        made = sheet.burst_sheet("%s-%s" % (name, a.tag), frames, a.out)
        print(made)

    played = dict(sheet.PLAYED, Coin=12)

    # 1. Puzzle 1 just solved, HOME, the map's PLAY; then a key.
    g = Game(binary, "menu", dict(played, PuzzleIndex=0), solved=1)
    g.send("wait 1")
    g.send("tap-button Tab.Map")
    g.send("wait 1")
    shot(g, "play-map")
    g.send("tap-button Play")
    g.send("wait 1.5")
    shot(g, "play-opens")
    g.send("key a")
    g.send("wait 5")
    shot(g, "play-key")
    g.close()

    # 2. A puzzle cleared, then REPLAY.
    g = Game(binary, "game", played)
    g.send("wait 1")
    sheet.solve_all(g)
    g.send("wait 4")
    shot(g, "replay-cleared")
    g.send("tap-button RestartButton")
    g.send("wait 1.5")
    shot(g, "replay-opens")
    sheet.solve_all(g)
    g.send("wait 4")
    shot(g, "replay-cleared-again")
    g.close()

    # 4. The tutorial's cleared screen with its last step.
    g = Game(binary, "launch", {})
    g.send("wait 1")
    sheet.solve_all(g)
    g.send("wait 1")
    shot(g, "tutorial-end-early")
    g.send("wait 3")
    shot(g, "tutorial-end")
    g.close()

    # 6. The gift bar from 40%, the counter, and the gift opening from 80%.
    g = Game(binary, "game", dict(played, GiftProgress=0.4))
    g.send("wait 1")
    sheet.solve_all(g)
    g.until(cleared_shown)
    burst(g, "gift-bar", 24)
    g = Game(binary, "game", dict(played, GiftProgress=0.8))
    g.send("wait 1")
    sheet.solve_all(g)
    g.until(cleared_shown)
    g.send("wait 1")
    burst(g, "gift-open", 30)
    g = Game(binary, "game", dict(played, GiftProgress=0.8))
    g.send("wait 1")
    sheet.solve_all(g)
    g.send("wait 5")
    shot(g, "gift-opened")
    g.close()
    g = Game(binary, "game", dict(played, PuzzleIndex=5), solved=5)
    g.send("wait 1.5")
    shot(g, "strip-gift")
    g.close()

    # 7. A level's fifth puzzle cleared, then HOME to the map.
    g = Game(binary, "game", dict(played, PuzzleIndex=4, GiftProgress=0.2), solved=4)
    g.send("wait 1")
    sheet.solve_all(g)
    g.until(cleared_shown)
    burst(g, "level-end", 30)
    g = Game(binary, "game", dict(played, PuzzleIndex=4, GiftProgress=0.2), solved=4)
    g.send("wait 1")
    sheet.solve_all(g)
    g.send("wait 5")
    shot(g, "level-cleared")
    g.send("tap-button GameOverHomeButton")
    g.send("wait 0.6")
    burst(g, "level-map", 30)

    # 9. The daily's ending, and its SHARE.
    g = Game(binary, "daily", played, date=DAILY_DATE)
    g.send("wait 1.5")
    sheet.solve_all(g)
    g.send("wait 5")
    shot(g, "daily-ending")
    g.send("tap-button ShareButton")
    g.send("wait 0.3")
    shot(g, "daily-shared")
    g.close()
    shutil.rmtree(work, ignore_errors=True)
    pairs(folder, a.out)


CAPTIONS = [
    ("play-opens", "1. the map's PLAY after a clear"), ("play-key", "1. a key on what PLAY opened"),
    ("replay-opens", "2. REPLAY"), ("replay-cleared-again", "2. the replay cleared"),
    ("tutorial-end-early", "4. the tutorial cleared, 1 s on"), ("tutorial-end", "4. the tutorial's last step"),
    ("gift-opened", "6. the gift opened"), ("strip-gift", "6. the strip's gift"),
    ("level-cleared", "7. a level's last puzzle"), ("daily-ending", "9. the daily's ending"),
    ("daily-shared", "9. the daily shared"),
]


def pairs(folder, out):
    """Each moment's before beside its after, under its caption."""
    tiles = []
    for name, caption in CAPTIONS:
        before, after = (os.path.join(folder, "%s-%s.png" % (name, t)) for t in ("before", "after"))
        if not (os.path.exists(before) and os.path.exists(after)):
            return
        tiles += ["-label", caption + " (before)", before, "-label", caption + " (after)", after]
    path = os.path.join(out, "moments-%s.png" % SIZE)
    w, h = (int(v) // 2 for v in SIZE.split("x"))
    subprocess.run(["montage", *tiles, "-tile", "8x", "-geometry", "%dx%d+4+4" % (w, h), "-pointsize", "11",
                    "-background", "#e8e8e8", path], check=True)
    sheet.fit(path)
    print(path)


if __name__ == "__main__":
    main()
