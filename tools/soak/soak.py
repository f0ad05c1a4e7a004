#!/usr/bin/env python3
"""Random play and kills against the real game, through the play tool.

  soak.py --playtest BIN --content DIR [--taps N] [--seeds N] [--kills N] [--jobs N] [--out DIR]

Saves: an early one (a new player at the hub after the first level), a middle one (more levels won by autoplay)
and a late one (far into the game: the play tool's --level), made once in OUT/saves. Random play: each seed plays on a copy of one of them, in turns, its share of the taps as the
play tool's monkey, while the network and the local services go down, fail, cancel and answer late at random. A
run fails on a crash, a hang (a frame of more than 10 s, or a run that does not end), an uncaught exception or any
other logged error, and on a save that does not read or holds a negative balance.
Kills: chains of runs on one data folder, each killed at a random moment of its play; after each the save must
read, hold no negative balance and be one the game reached, and the next run must start on it.
"""
import argparse
import os
import random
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
SERVICES = ["http", "store", "video", "social", "games", "analytics", "remoteConfig"]
# Errors the game logs by design when a service it calls is down: they are what this soak provokes.
EXPECTED = ["failed", "Failed", "network", "Network", "timed out", "unreachable", "cancel", "Cancelled",
            "offline", "the service is set to fail", "Request aborted", "Server time not available",
            "to load -> unknown key"]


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
                              errors="replace", start_new_session=True)
        return done.returncode, done.stdout
    except subprocess.TimeoutExpired as e:
        return -1, (e.stdout or "") + f"\nthe run did not end within {timeout} s: the game hung\n"


def include(step):
    return f"include {os.path.join(STEPS, step)}\n"


def make_saves(args):
    """The early, middle and late saves: a new player at the hub after the first level; then more levels won by
    autoplay; and a player far into the game (the play tool's --level), at the hub after one more level."""
    folder = os.path.join(args.out, "saves")
    # Made again when the plan or the game's data changed.
    stamp = repr((args.middle_levels, args.late_level)) + " " + str(os.path.getmtime(args.content))
    names = ["early", "middle", "late"]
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
    print(f"soak: saves made: early (1 level won), middle ({won + 1} won), late (at {args.late_level})", flush=True)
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
        problem = None
        if code != 0:
            problem = failure_text(out)
        else:
            try:
                files, journal = savecheck.on_disk(data)
                savecheck.check_files({**files, **(journal or {})})
            except savecheck.SaveFault as e:
                problem = str(e)
        phase = os.path.basename(save)
        return seed, phase, taps, time.time() - started, problem
    finally:
        shutil.rmtree(data, ignore_errors=True)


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
                               start_new_session=True)
        moment = rng.uniform(0.2, args.kill_window)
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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--out", default="build/soak")
    parser.add_argument("--taps", type=int, default=100000, help="random taps in all")
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--chains", type=int, default=4, help="data folders the kills are spread over")
    parser.add_argument("--kill-window", type=float, default=12.0, help="a kill comes this many seconds in at most")
    parser.add_argument("--middle-levels", type=int, default=3, help="levels won after the first for the middle save")
    parser.add_argument("--late-level", default="W01_C03_L030", help="the level the late save stands at")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=int, default=3600, help="seconds a run may take")
    args = parser.parse_args()
    args.out = os.path.abspath(args.out)
    args.playtest = os.path.abspath(args.playtest)
    args.content = os.path.abspath(args.content)
    os.makedirs(args.out, exist_ok=True)

    started = time.time()
    saves = make_saves(args)
    failed = 0
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        if args.taps > 0 and args.seeds > 0:
            share = [args.taps // args.seeds + (1 if i < args.taps % args.seeds else 0) for i in range(args.seeds)]
            runs = [pool.submit(soak_one, args, saves, seed + 1, share[seed]) for seed in range(args.seeds)]
            tapped = 0
            for run in runs:
                seed, phase, taps, seconds, problem = run.result()
                tapped += taps
                print(f"soak: seed {seed:3} {phase:6} {taps:6} taps {seconds:7.1f} s  {'FAILED' if problem else 'ok'}",
                      flush=True)
                if problem:
                    failed += 1
                    print("  " + problem.replace("\n", "\n  "), flush=True)
            print(f"soak: {tapped} random taps over {args.seeds} seeds", flush=True)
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
            kills = sum(total.values())
            print(f"kills: {kills} kills; the save after each: " +
                  ", ".join(f"{n} {how}" for how, n in sorted(total.items())), flush=True)
    print(f"soak: {'FAILED' if failed else 'everything held'} in {time.time() - started:.0f} s", flush=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
