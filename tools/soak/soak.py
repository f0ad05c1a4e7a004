#!/usr/bin/env python3
"""Random play and kills against the real game, through the play tool.

  soak.py --playtest BIN --content DIR [--taps N] [--seeds N] [--kills N] [--claim-kills N] [--jobs N] [--out DIR]

Saves: an early one (a new player at the hub after the first level), a middle one (more levels won by autoplay),
a late one (far into the game: the play tool's --level) and a full one (the last cuisine, where every feature is
unlocked, with the player inside the live event that runs), made once in OUT/saves. Random play: each seed plays
on a copy of one of them, in turns, its share of the taps as the play tool's monkey, while the network and the
local services go down, fail, cancel and answer late at random. A run fails on a crash, a hang (a frame of more
than 10 s, or a run that does not end), an uncaught exception or any other logged error (the sanitizers' reports,
leaks included, among them), and on a save that does not read or holds a negative balance.
Kills: chains of runs on one data folder, each killed at a random moment of its play, every third one as soon as a
save is being written; then kills at each claim or purchase: the play script that makes it runs up to its tap and
is killed at a random moment from just before the tap to a few seconds after it. After each kill the save must
read, hold no negative balance and be one the game reached, and the next run must start on it.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import savecheck  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = os.path.join(HERE, "..", "..", "tests", "play", "steps")
PLAY = os.path.join(HERE, "..", "..", "tests", "play")
SERVICES = ["http", "store", "video", "social", "games", "analytics", "remoteConfig", "backend"]
# Each claim or purchase: the play script that makes it, the step that makes it, told by what it acts on, and the
# how-manieth of those steps. A tap is told by the object it taps (the names its path passes through, in order, the
# last being the object's own), so that a script may reword how it reaches that object, add lines or move them. The
# daily reward is paid as the calendar opens on the hub that the upgrade screen's close goes back to, and the
# milestone's chest as its popup opens after the win; the letter's gifts are paid by the second claim (the first one
# the backend refuses), the wheel's first spin by its collect. Lines in BEFORE run ahead of the picture: the level's
# own win rewards are paid as its completed screen opens (their gems' event marks them), a few frames before the
# milestone's popup, and are no part of the milestone's claim.


class Tap:
    """A tap on an object whose path passes through `names` in order and ends with the last of them."""

    def __init__(self, *names):
        self.names = names

    def matches(self, words):
        if len(words) < 2 or words[0] != "tap" or re.fullmatch(r"-?\d+(\.\d+)?", words[1]):
            return False
        path = words[1].split("/")
        if path[-1] != self.names[-1]:
            return False
        at = 0
        for segment in path:
            if at < len(self.names) - 1 and segment == self.names[at]:
                at += 1
        return at == len(self.names) - 1

    def __repr__(self):
        return "tap " + " .. ".join(self.names)


class UntilPopup:
    """The wait for a popup to open."""

    def __init__(self, name):
        self.name = name

    def matches(self, words):
        return words[:3] == ["until", "popup", self.name]

    def __repr__(self):
        return "until popup " + self.name


BEFORE = {"milestone-chest.play": ["until event GEMS_SOURCED"]}
CLAIMS = [
    ("daily reward", "daily-login.play", Tap("UpgradeScreen", "Close"), 1),
    ("challenge", "daily-challenges-collect.play", Tap("DailyChallengeScreen", "Collect"), 1),
    ("milestone", "milestone-chest.play", UntilPopup("MilestoneStatusPopup"), 1),
    ("achievement", "achievements-third-claim.play", Tap("AchievementCard(Clone)", "Collect"), 1),
    ("letter's gifts", "inbox.play", Tap("MessageView", "Claim"), 2),
    ("spin", "wheel-popup.play", Tap("WheelPopUp", "Spin"), 2),
    ("offer pack", "offer-buy.play", Tap("Card", "Confirm"), 1),
    ("pass", "event-pass-purchase.play", Tap("Card", "Confirm"), 1),
    ("avatar item", "avatar-dressing.play", Tap("S_T_R_8", "Buy"), 1),
    ("chest", "deliveries-chest-kill.play", Tap("DeliveryScreen", "LevelUp", "Collect"), 1),
]
# Errors the game logs by design when a service it calls is down: they are what this soak provokes.
EXPECTED = ["failed", "Failed", "network", "Network", "timed out", "unreachable", "cancel", "Cancelled",
            "offline", "the service is set to fail", "Request aborted", "Server time not available",
            "to load -> unknown key"]


def own_temp(args, tag):
    """An environment whose temporary folder is the run's own, emptied first: a run killed on purpose cannot clean
    up after itself, and its leftovers (a copy of the served files each) would otherwise fill the disk."""
    folder = os.path.join(args.out, "tmp", tag)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder, exist_ok=True)
    return dict(os.environ, TMPDIR=folder)


def play(args, data, script, name, timeout, extra=()):
    """Runs a script on a data folder; answers (exit code, output)."""
    path = os.path.join(args.out, "scripts", name + ".play")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(script)
    cmd = [args.playtest, "--content", args.content, "--data", data, "--shots", os.path.join(args.out, "shots"),
           *extra, path]
    try:
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout, text=True,
                              errors="replace", start_new_session=True, env=own_temp(args, name))
        return done.returncode, done.stdout
    except subprocess.TimeoutExpired as e:
        return -1, (e.stdout or "") + f"\nthe run did not end within {timeout} s: the game hung\n"


def include(step):
    return f"include {os.path.join(STEPS, step)}\n"


def make_saves(args):
    """The early, middle and late saves: a new player at the hub after the first level; then more levels won by
    autoplay; and a player far into the game (the play tool's --level), at the hub after one more level."""
    folder = args.saves
    # Made again when the plan or the game's data changed.
    stamp = repr((args.middle_levels, args.late_level, args.full_level)) + " " + str(os.path.getmtime(args.content))
    names = ["early", "middle", "late", "full"]
    try:
        with open(os.path.join(folder, "made-for")) as f:
            if f.read() == stamp and all(os.path.isdir(os.path.join(folder, name)) for name in names):
                return [os.path.join(folder, name) for name in names]
    except FileNotFoundError:
        pass
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    data = os.path.join(folder, "building")
    code, out = play(args, data, include("to-hub.play") + include("play-first-level.play"), "save-first", 900)
    if code != 0:
        sys.exit("soak: the first level could not be played for the early save:\n" + out[-3000:])
    shutil.copytree(data, os.path.join(folder, "early"))
    won = 0
    while won < args.middle_levels:
        # The second level opens with its goals, later ones with the power-up choice.
        step = include("win-level.play") if won == 0 else f"include {os.path.join(HERE, 'win-later-level.play')}\n"
        if not any(play(args, data, include("to-hub-again.play") + step, f"save-level-{won + 2}", 900,
                        ["--seed", str(attempt + 1)])[0] == 0 for attempt in range(3)):
            print(f"soak: level {won + 2} was not won in three tries; the middle save stops there", flush=True)
            break
        won += 1
    shutil.copytree(data, os.path.join(folder, "middle"))
    shutil.rmtree(data)
    # Far into the game: every level before the late one counts as won; that one is played from the hub.
    late = os.path.join(folder, "late")
    script = include("to-hub.play") + f"include {os.path.join(HERE, 'win-later-level.play')}\n"
    code, out = play(args, late, script, "save-late", 900, ["--level", args.late_level])
    if code != 0:
        print(f"soak: the late level {args.late_level} was not won; the late save is at its start", flush=True)
    # Every feature unlocked and a live event running: the last cuisine's level, the player inside the event.
    script = include("to-hub.play") + "inside-event FoodTruck 1\nwait 3\n"
    code, out = play(args, os.path.join(folder, "full"), script, "save-full", 900, ["--level", args.full_level])
    if code != 0:
        sys.exit("soak: the save with every feature and the event could not be made:\n" + out[-3000:])
    print(f"soak: saves made: early (1 level won), middle ({won + 1} won), late (at {args.late_level}), "
          f"full (at {args.full_level}, inside the event)", flush=True)
    with open(os.path.join(folder, "made-for"), "w") as f:
        f.write(stamp)
    return [os.path.join(folder, name) for name in names]


def random_script(rng, taps):
    """The monkey's taps in bursts, with the network and the services changing between them."""
    lines = [f"allow-error {e}\n" for e in EXPECTED] + ["wait 3\n"]
    left = taps
    while left > 0:
        roll = rng.random()
        if roll < 0.15:
            lines.append("network off\n" if rng.random() < 0.5 else "network on\n")
        elif roll < 0.5:
            mode = rng.choice(["fail", "cancel", f"late {rng.randint(1, 20)}", "normal", "normal"])
            lines.append(f"service {rng.choice(SERVICES)} {mode}\n")
        burst = min(left, rng.randint(20, 200))
        lines.append(f"monkey {burst}\n")
        left -= burst
    return "".join(lines)


def failure_text(out):
    """The failed line and its reason first, then the end of what the play tool printed (the screen's objects)."""
    lines = out.strip().splitlines()
    failed = [i for i, line in enumerate(lines) if line.startswith("  failed: ")]
    head = lines[failed[0] - 1:failed[0] + 1] if failed else []
    return "\n".join(head + lines[-25:])


def soak_one(args, saves, seed, taps):
    rng = random.Random(seed)
    save = saves[seed % len(saves)]
    data = tempfile.mkdtemp(prefix="soak-", dir=args.out)
    try:
        shutil.rmtree(data)
        shutil.copytree(save, data)
        script = random_script(rng, taps)
        started = time.time()
        code, out = play(args, data, script, f"soak-{seed}", args.timeout, ["--seed", str(seed)])
        problem, done = None, taps
        if code != 0:
            problem = failure_text(out)
            done = taps_before_failure(script, out, f"soak-{seed}.play")
        else:
            try:
                files, journal = savecheck.on_disk(data)
                savecheck.check_files({**files, **(journal or {})})
            except savecheck.SaveFault as e:
                problem = str(e)
        phase = os.path.basename(save)
        return seed, phase, done, time.time() - started, problem
    finally:
        shutil.rmtree(data, ignore_errors=True)


def taps_before_failure(script, out, name):
    """The taps of the bursts a failed run finished: those before the line it failed at (none when not found)."""
    found = re.search(re.escape(name) + r":(\d+):", out)
    lines = script.splitlines()[: int(found.group(1)) - 1] if found else []
    return sum(int(line.split()[1]) for line in lines if line.startswith("monkey "))


def kill_chain(args, saves, chain, kills):
    """Kills runs on one data folder at random moments; checks the save after each."""
    rng = random.Random(1000 + chain)
    data = os.path.join(args.out, f"kills-{chain}")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(saves[chain % len(saves)], data)
    log = os.path.join(args.out, f"kills-{chain}.log")
    for name in (log, log + ".last"):
        if os.path.exists(name):
            os.remove(name)
    outcomes = {}
    script = os.path.join(args.out, "scripts", f"kill-{chain}.play")
    os.makedirs(os.path.dirname(script), exist_ok=True)
    with open(script, "w") as f:
        f.write("".join(f"allow-error {e}\n" for e in EXPECTED) + "monkey 1000000\n")
    for kill in range(kills):
        cmd = [args.playtest, "--content", args.content, "--data", data, "--shots", os.path.join(args.out, "shots"),
               "--seed", str(chain * 10000 + kill), "--save-log", log, script]
        run = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                               start_new_session=True, env=own_temp(args, f"kill-{chain}"))
        moment = rng.uniform(0.2, args.kill_window)
        if kill % 3 == 0:
            # Aimed at a save being written: killed as soon as its journal or a file being replaced is seen.
            if write_seen(run, data, started=time.time(), limit=args.kill_window * 2):
                outcomes["killed while a save was written"] = outcomes.get("killed while a save was written", 0) + 1
            moment = 0.001
        try:
            out, _ = run.communicate(timeout=moment)
            return chain, kill, outcomes, f"the run ended before its kill (exit {run.returncode}):\n" + out[-3000:]
        except subprocess.TimeoutExpired:
            os.killpg(run.pid, signal.SIGKILL)
            run.communicate()
        try:
            how = savecheck.check_reached(data, log)
        except savecheck.SaveFault as e:
            return chain, kill, outcomes, f"after a kill {moment:.2f} s into the run: {e}"
        outcomes[how] = outcomes.get(how, 0) + 1
    # The last kill's save must start: the game reaches a screen on it and plays on.
    code, out = play(args, data, "".join(f"allow-error {e}\n" for e in EXPECTED) + "wait 5\nmonkey 20\n",
                     f"kill-{chain}-start", args.timeout)
    if code != 0:
        return chain, kills, outcomes, "the game did not start on the save of the last kill:\n" + out[-3000:]
    shutil.rmtree(data, ignore_errors=True)
    return chain, kills, outcomes, None


def write_seen(run, data, started, limit):
    """Waits, while the run lasts and for at most `limit` seconds, until a save is being written; True then."""
    folder = os.path.join(data, savecheck.SAVE)
    while time.time() - started < limit and run.poll() is None:
        try:
            if any(name == savecheck.JOURNAL or ".tmp-" in name for name in os.listdir(folder)):
                return True
        except FileNotFoundError:
            pass
        time.sleep(0.0005)
    return False


class ClaimNotFound(Exception):
    pass


def claim_script(name, marker, after=60):
    """The play script of a claim, run up to its step: a picture named `marker` is taken just before the step, so
    that the soak sees it coming, and the game then waits `after` seconds, for its kill. Includes and served files
    are found from the script's own folder. Answers (script text, play tool options); raises ClaimNotFound when the
    script has fewer such steps than the claim counts."""
    path = os.path.join(PLAY, name)
    extra, lines, found = [], [], False
    step, nth = next((s, k) for _, n, s, k in CLAIMS if n == name)
    with open(path) as f:
        for line in f:
            header = re.match(r"#\s*(level|size|seed):\s*(\S+)", line)
            if header:
                extra += ["--" + header.group(1), header.group(2)]
            words = line.split()
            if words and words[0] == "include":
                line = f"include {os.path.join(PLAY, words[1])}\n"
            elif words and words[0] == "serve" and len(words) == 3 and words[2] != "nothing":
                line = f"serve {words[1]} {os.path.join(PLAY, words[2])}\n"
            if step.matches(words):
                nth -= 1
            if nth == 0:
                # Half a second of the game's time between the picture and the step: the soak sees the picture
                # and reads the balances before the claim.
                lines += [f"{ahead}\n" for ahead in BEFORE.get(name, [])]
                lines += [f"shot {marker}\n", "wait 0.5\n", line, f"wait {after}\n"]
                found = True
                break
            lines.append(line)
    if not found:
        raise ClaimNotFound(f"{name} has fewer than {next(k for _, n, _, k in CLAIMS if n == name)} steps "
                            f"\"{step!r}\"")
    return "".join(lines), extra


def balances_on_disk(data):
    """The balances of the save the next start would see: the part files with a journal's files over them."""
    files, journal = savecheck.on_disk(data)
    return dict(savecheck.balances({**files, **(journal or {})}))


def balance_change(before, after):
    """What a claim changed: every balance whose value differs, with its change."""
    return tuple(sorted((key, after.get(key, 0) - before.get(key, 0)) for key in set(before) | set(after)
                        if after.get(key, 0) != before.get(key, 0)))


def run_claim(args, index, kill, after, moment):
    """Runs the script of a claim on a new data folder up to its tap; answers (problem, the balances just before
    the tap, the run, data folder, log, picture folder) with the run still going (killed at `moment` seconds after
    the picture when `moment` is given, else left to end)."""
    what, name, _, _ = CLAIMS[index]
    tag = f"claim-{index}-{kill}"
    data = os.path.join(args.out, tag)
    shutil.rmtree(data, ignore_errors=True)
    shots = os.path.join(args.out, "shots", tag)
    shutil.rmtree(shots, ignore_errors=True)
    marker = "soak-claim"
    text, extra = claim_script(name, marker, after)
    script = os.path.join(args.out, "scripts", tag + ".play")
    os.makedirs(os.path.dirname(script), exist_ok=True)
    with open(script, "w") as f:
        f.write(text)
    log = os.path.join(args.out, tag + ".log")
    for old in (log, log + ".last"):
        if os.path.exists(old):
            os.remove(old)
    cmd = [args.playtest, "--content", args.content, "--data", data, "--shots", shots, "--save-log", log, *extra,
           script]
    run = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                           start_new_session=True, env=own_temp(args, tag))
    started = time.time()
    while not os.path.exists(os.path.join(shots, marker + ".png")):
        if run.poll() is not None or time.time() - started > args.timeout:
            if run.poll() is None:
                os.killpg(run.pid, signal.SIGKILL)
            out, _ = run.communicate()
            return f"{name} did not reach its claim (exit {run.returncode}):\n" + failure_text(out), None, run, \
                data, log, shots
        time.sleep(0.002)
    # The game is stopped while the balances are read, so that even a fast build cannot reach its tap meanwhile;
    # the kill's moment counts from when it goes on.
    os.killpg(run.pid, signal.SIGSTOP)
    try:
        before = balances_on_disk(data)
    except savecheck.SaveFault as e:
        before = None
        print(f"claims: the save before the tap of {name} did not read: {e}", flush=True)
    finally:
        os.killpg(run.pid, signal.SIGCONT)
    seen = time.time()
    if moment == "write":
        # Aimed at the claim's own save: killed as soon as a save is seen being written after the picture.
        moment = 0.001 if write_seen(run, data, started=seen, limit=0.5 + args.claim_window) else 0.0
        seen = time.time()
    if moment is not None:
        try:
            out, _ = run.communicate(timeout=max(0.0, seen + moment - time.time()))
            return f"{name} ended before its kill (exit {run.returncode}):\n" + failure_text(out), before, run, \
                data, log, shots
        except subprocess.TimeoutExpired:
            os.killpg(run.pid, signal.SIGKILL)
            run.communicate()
    return None, before, run, data, log, shots


def claim_reference(args, index):
    """What a claim changes when it is left to end: its script runs past its tap and ends. Answers the change of
    the balances from just before the tap to the end, or None when it could not be seen."""
    what, name, _, _ = CLAIMS[index]
    problem, before, run, data, log, shots = run_claim(args, index, "whole", 10, None)
    out = "" if problem else run.communicate()[0]  # a run that did not reach its claim has ended already
    change = None
    if not problem and run.returncode == 0 and before is not None:
        try:
            change = balance_change(before, balances_on_disk(data))
        except savecheck.SaveFault:
            pass
    if change is None:
        print(f"claims: {what}: the whole claim's change of balances was not seen (exit {run.returncode}); its "
              f"kills are not held against it\n  " + (problem or failure_text(out)).replace("\n", "\n  "), flush=True)
    shutil.rmtree(data, ignore_errors=True)
    shutil.rmtree(shots, ignore_errors=True)
    return change


def claim_wholes(args, pool, kinds):
    """The whole claims' changes of balances, seen once in the saves' folder (made again with the saves) and kept
    there for the runs that share it."""
    path = os.path.join(args.saves, "claims-whole.json")
    try:
        with open(path) as f:
            kept = {key: tuple(map(tuple, change)) if change is not None else None
                    for key, change in json.load(f).items()}
    except (FileNotFoundError, ValueError):
        kept = {}
    # Kept by the claim's script, line and occurrence, and the lines run ahead of its picture.
    key = {i: " ".join(map(str, CLAIMS[i][1:] + tuple(BEFORE.get(CLAIMS[i][1], [])))) for i in kinds}
    missing = [i for i in kinds if key[i] not in kept]
    kept.update(zip((key[i] for i in missing), pool.map(lambda i: claim_reference(args, i), missing)))
    if missing:
        with open(path + ".tmp", "w") as f:
            json.dump(kept, f)
        os.replace(path + ".tmp", path)
    return {i: kept[key[i]] for i in kinds}


def claim_kill(args, index, kill, whole):
    """One kill at a claim, on a new data folder: from just before its tap to `claim_window` seconds after it. The
    balances after the kill must be those before the tap or those the whole claim leaves (`whole`): anything else
    is a price paid without its goods, goods without their price or a reward granted twice."""
    what, name, _, _ = CLAIMS[index]
    rng = random.Random(5000 + index * 100 + kill)
    moment = rng.uniform(0, 0.5 + args.claim_window)
    # Every second kill comes as the first save after the picture is being written.
    aimed = kill % 2 == 1
    # Long enough after the tap, in the game's time, that even a fast build is still playing when the kill comes.
    problem, before, run, data, log, shots = run_claim(args, index, kill, 600, "write" if aimed else moment)
    when = "as its save was written" if aimed else f"{moment:.2f} s after the picture before the tap"
    if problem:
        return what, problem, None, None
    try:
        how = savecheck.check_reached(data, log)
        change = balance_change(before, balances_on_disk(data)) if before is not None else None
    except savecheck.SaveFault as e:
        return what, f"after a kill {when} of {name}: {e}", None, None
    if change and whole is not None and change != whole:
        problem = (f"after a kill {when} of {name}: the balances changed "
                   f"by {describe(change)}, neither nothing nor the whole claim's {describe(whole)}")
        return what, problem, None, None
    code, out = play(args, data, "".join(f"allow-error {e}\n" for e in EXPECTED) + "wait 5\nmonkey 20\n",
                     f"claim-{index}-{kill}-start", args.timeout)
    if code != 0:
        return what, f"the game did not start after a kill at the tap of {name}:\n" + failure_text(out), None, None
    try:
        files, journal = savecheck.on_disk(data)
        savecheck.check_files({**files, **(journal or {})})
    except savecheck.SaveFault as e:
        return what, f"after the start that followed a kill at the tap of {name}: {e}", None, None
    shutil.rmtree(data, ignore_errors=True)
    shutil.rmtree(shots, ignore_errors=True)
    how = f"{how} (aimed at its save)" if aimed else how
    return what, None, how, ("the whole claim" if change else "nothing claimed") if change is not None else None


def describe(change):
    return ", ".join(f"{key} {delta:+}" for key, delta in change) or "nothing"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--out", default="build/soak")
    parser.add_argument("--taps", type=int, default=100000, help="random taps in all")
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--first-seed", type=int, default=1, help="the number of the first seed")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--chains", type=int, default=4, help="data folders the kills are spread over")
    parser.add_argument("--kill-window", type=float, default=12.0, help="a kill comes this many seconds in at most")
    parser.add_argument("--middle-levels", type=int, default=3, help="levels won after the first for the middle save")
    parser.add_argument("--late-level", default="W01_C03_L030", help="the level the late save stands at")
    parser.add_argument("--full-level", default="W02_C04_L081",
                        help="the level of the save where every feature is unlocked and the live event runs")
    parser.add_argument("--claim-kills", type=int, default=100, help="kills at the claims and purchases, in turns")
    parser.add_argument("--first-claim-kill", type=int, default=0,
                        help="the number of the first kill at a claim (they take the claims in turns)")
    parser.add_argument("--claim-window", type=float, default=3.0,
                        help="a kill at a claim comes at most this many seconds after its tap")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--saves", help="where the saves are made and kept (OUT/saves); runs may share them")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds a run may take")
    args = parser.parse_args()
    args.out = os.path.abspath(args.out)
    args.playtest = os.path.abspath(args.playtest)
    args.content = os.path.abspath(args.content)
    args.saves = os.path.abspath(args.saves or os.path.join(args.out, "saves"))
    os.makedirs(args.out, exist_ok=True)

    started = time.time()
    if args.claim_kills > 0:
        # Every claim's step is found before anything runs, rather than once the taps and kills are done.
        try:
            for _, name, _, _ in CLAIMS:
                claim_script(name, "soak-claim")
        except ClaimNotFound as e:
            sys.exit(f"soak: {e}")
    saves = make_saves(args)
    failed = 0
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        if args.taps > 0 and args.seeds > 0:
            share = [args.taps // args.seeds + (1 if i < args.taps % args.seeds else 0) for i in range(args.seeds)]
            runs = [pool.submit(soak_one, args, saves, args.first_seed + seed, share[seed])
                    for seed in range(args.seeds)]
            tapped = 0
            for run in runs:
                seed, phase, taps, seconds, problem = run.result()
                tapped += taps
                print(f"soak: seed {seed:3} {phase:6} {taps:6} taps {seconds:7.1f} s  {'FAILED' if problem else 'ok'}",
                      flush=True)
                if problem:
                    failed += 1
                    print("  " + problem.replace("\n", "\n  "), flush=True)
            print(f"soak: {tapped} random taps over {args.seeds} seeds (of a failed run, the bursts it finished)",
                  flush=True)
        if args.kills > 0:
            chains = max(1, min(args.chains, args.kills))
            share = [args.kills // chains + (1 if i < args.kills % chains else 0) for i in range(chains)]
            runs = [pool.submit(kill_chain, args, saves, c, share[c]) for c in range(chains)]
            total = {}
            for run in runs:
                chain, done, outcomes, problem = run.result()
                for how, n in outcomes.items():
                    total[how] = total.get(how, 0) + n
                if problem:
                    failed += 1
                    print(f"kills: chain {chain} FAILED at kill {done + 1}: " + problem.replace("\n", "\n  "),
                          flush=True)
            aimed = total.pop("killed while a save was written", 0)
            kills = sum(total.values())
            print(f"kills: {kills} kills, {aimed} of them while a save was written; the save after each: " +
                  ", ".join(f"{n} {how}" for how, n in sorted(total.items())), flush=True)
        if args.claim_kills > 0:
            numbers = range(args.first_claim_kill, args.first_claim_kill + args.claim_kills)
            kinds = sorted({k % len(CLAIMS) for k in numbers})
            wholes = claim_wholes(args, pool, kinds)
            for i in kinds:
                if wholes[i] is not None:
                    print(f"claims: {CLAIMS[i][0]}: the whole claim changes {describe(wholes[i])}", flush=True)
            runs = [pool.submit(claim_kill, args, k % len(CLAIMS), k // len(CLAIMS), wholes[k % len(CLAIMS)])
                    for k in numbers]
            total, balances_seen = {}, {}
            for run in runs:
                what, problem, how, balance = run.result()
                if problem:
                    failed += 1
                    print(f"claims: {what} FAILED: " + problem.replace("\n", "\n  "), flush=True)
                else:
                    total.setdefault(what, {}).setdefault(how, 0)
                    total[what][how] += 1
                    if balance:
                        balances_seen.setdefault(what, {}).setdefault(balance, 0)
                        balances_seen[what][balance] += 1
            for what, hows in total.items():
                print(f"claims: {what}: {sum(hows.values())} kills; " +
                      ", ".join(f"{n} {how}" for how, n in sorted(hows.items())) + "; balances after: " +
                      (", ".join(f"{n} {b}" for b, n in sorted(balances_seen.get(what, {}).items())) or "not compared"),
                      flush=True)
    print(f"soak: {'FAILED' if failed else 'everything held'} in {time.time() - started:.0f} s", flush=True)
    shutil.rmtree(os.path.join(args.out, "tmp"), ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
