#!/usr/bin/env python3
"""The soak's check after a kill, fed saves laid out on disk by hand: sound ones must pass, and a save rolled back,
one whose parts come from two moments, and one that lacks a part must fail."""
import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "soak"))
import savecheck  # noqa: E402


def encode_part(text):
    """A part file holding one serialized string, as the game writes it."""
    data = text.encode()
    head = bytes([0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0])
    length, n = b"", len(data)
    while True:
        byte = n & 0x7F
        n >>= 7
        length += bytes([byte | (0x80 if n else 0)])
        if not n:
            break
    return head + length + data + bytes([0x0B])


def save(gems, level):
    """The economy and progression parts of a player with these gems and this many levels."""
    economy = {"economyDataList": [{"key": "Overall_Gem", "value": {"value": gems}}]}
    progression = {"completedLevels": level, "powerUpData": {"keys": ["hammer"], "values": [1]}}
    return {"ECONOMY_DATA.tarvo": encode_part(json.dumps(economy)),
            "PROGRESSION_DATA.tarvo": encode_part(json.dumps(progression))}


def journal_of(files):
    return b"".join(name.encode() + b"\n" + str(len(data)).encode() + b"\n" + data for name, data in files.items())


FIRST, SECOND, THIRD = save(10, 1), save(30, 2), save(50, 3)
# A save after the first that changed the gems alone.
GEMS_ONLY = {"ECONOMY_DATA.tarvo": SECOND["ECONOMY_DATA.tarvo"],
             "PROGRESSION_DATA.tarvo": FIRST["PROGRESSION_DATA.tarvo"]}


def lay_out(root, reached, disk, journal=None):
    """A data folder holding `disk` (and a journal of `journal`), and the play tool's log of the saves `reached`."""
    folder = os.path.join(root, "data", savecheck.SAVE)
    os.makedirs(folder)
    for name, data in disk.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    if journal is not None:
        with open(os.path.join(folder, savecheck.JOURNAL), "wb") as f:
            f.write(journal_of(journal))
    log = os.path.join(root, "save.log")
    with open(log, "w") as f:
        for files in reached:
            parts = " ".join(f"{name}:{savecheck.fingerprint({name: files[name]}):x}" for name in sorted(files))
            f.write(f"{savecheck.fingerprint(files):x} {parts}\n")
    if reached:
        with open(log + ".last", "wb") as f:
            f.write(journal_of({name: reached[-1][name] for name in sorted(reached[-1])}))
        # What lies on disk was there before the last save was logged.
        logged = os.stat(log + ".last").st_mtime_ns
        for name in os.listdir(folder):
            os.utime(os.path.join(folder, name), ns=(logged - 10**9, logged - 10**9))
    return os.path.join(root, "data"), log


economy, progression = "ECONOMY_DATA.tarvo", "PROGRESSION_DATA.tarvo"
SOUND = [
    ("the last save", [FIRST, SECOND], SECOND, None),
    ("the save under way, its journal beside the last save", [FIRST, SECOND], SECOND, THIRD),
    ("the save under way, one file already replaced", [FIRST, SECOND], {economy: THIRD[economy],
                                                                       progression: SECOND[progression]}, THIRD),
    ("a save of one part finished in the frame of the kill", [FIRST, SECOND],
     {economy: THIRD[economy], progression: SECOND[progression]}, None),
    ("a save of both parts finished in the frame of the kill", [FIRST, SECOND], THIRD, None),
    ("no save yet", [], {}, None),
    # A value that went back, in the save under way: the journal holds the gems as the first save had them.
    ("the save under way, its journal holding a part as an earlier save had it", [FIRST, SECOND], SECOND,
     {economy: FIRST[economy], progression: THIRD[progression]}),
]
BAD = [
    ("rolled back to an earlier save", [FIRST, SECOND], FIRST, None),
    ("rolled back beneath a journal of the same earlier save", [FIRST, SECOND], FIRST, FIRST),
    ("the gems of the last save, the levels of the one before, without a journal", [FIRST, SECOND],
     {economy: SECOND[economy], progression: FIRST[progression]}, None),
    ("the levels of a newer save, the gems of an earlier one, without a journal", [FIRST, SECOND],
     {economy: FIRST[economy], progression: THIRD[progression]}, None),
    ("the gems of an earlier save left beside a journal of the levels", [FIRST, SECOND],
     {economy: FIRST[economy], progression: SECOND[progression]}, {progression: THIRD[progression]}),
    ("rolled back, one part of it written again", [FIRST, SECOND], FIRST, None, economy),
    ("a part missing", [FIRST, SECOND], {economy: SECOND[economy]}, None),
    ("a part missing beside a journal of the other", [FIRST, SECOND], {}, {economy: THIRD[economy]}),
    ("a file changed beside a journal that does not hold it", [FIRST, SECOND],
     {economy: THIRD[economy], progression: SECOND[progression]}, {progression: THIRD[progression]}),
    ("a negative balance", [FIRST], save(-5, 1), None),
]


# Values that went back: a part as an earlier save had it, written anew after the last frame's end was logged,
# alone or bringing the whole save back to an earlier one (the second save changed the gems alone).
WRITTEN_AGAIN = [
    ("a part written after the last save, holding what an earlier save held", [FIRST, SECOND],
     {economy: FIRST[economy], progression: SECOND[progression]}, None, economy),
    ("a part written after the last save, making the whole save an earlier one", [FIRST, GEMS_ONLY], FIRST, None,
     economy),
    # Two saves after the last frame's end: the gems' finished, the levels' under way.
    ("a save finished after the last save, the next under way from its journal", [FIRST, SECOND],
     {economy: THIRD[economy], progression: SECOND[progression]}, {progression: THIRD[progression]}, economy),
]


def main():
    wrong = []
    for expected, cases in (("pass", SOUND + WRITTEN_AGAIN), ("fail", BAD)):
        for what, reached, disk, journal, *rewritten in cases:
            root = tempfile.mkdtemp(prefix="savecheck-")
            try:
                data, log = lay_out(root, reached, disk, journal)
                for name in rewritten:
                    logged = os.stat(log + ".last").st_mtime_ns
                    os.utime(os.path.join(data, savecheck.SAVE, name), ns=(logged + 10**9, logged + 10**9))
                try:
                    how = savecheck.check_reached(data, log)
                    got = "pass"
                except savecheck.SaveFault as e:
                    how, got = str(e), "fail"
            finally:
                shutil.rmtree(root)
            print(f"{'ok   ' if got == expected else 'WRONG'} {what}: {'passes' if got == 'pass' else 'fails'} ({how})")
            if got != expected:
                wrong.append(what)
    if wrong:
        sys.exit(f"the save check judged {len(wrong)} saves wrongly: " + "; ".join(wrong))


if __name__ == "__main__":
    main()
