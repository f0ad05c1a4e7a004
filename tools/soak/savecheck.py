"""Reads the game's save folder as it lies on disk, without the game: part files, the journal of a save under way,
and the fingerprints the play tool logs with --save-log."""
import json
import os

SAVE = os.path.join("tarvo", "save")
JOURNAL = "saving.journal"


class SaveFault(Exception):
    pass


def decode_part(data):
    """The text of a part file: one serialized string (see docs/save-format.md)."""
    head = bytes([0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0])
    if data[: len(head)] != head:
        raise SaveFault("the file does not start as a part file")
    at, length, shift = len(head), 0, 0
    for _ in range(5):
        if at >= len(data):
            raise SaveFault("the file is cut short in its length")
        byte = data[at]
        at += 1
        length |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            break
    else:
        raise SaveFault("the length of the text is too long")
    if at + length >= len(data) or data[at + length] != 0x0B:
        raise SaveFault("the file is cut short in its text")
    return data[at : at + length].decode("utf-8")


def read_set(text):
    """Files in the journal's layout: name, newline, size, newline, bytes; each in turn."""
    files, at = {}, 0
    while at < len(text):
        name_end = text.index(b"\n", at)
        size_end = text.index(b"\n", name_end + 1)
        size = int(text[name_end + 1 : size_end])
        start = size_end + 1
        if start + size > len(text):
            raise SaveFault("a set of files is cut short")
        files[text[at:name_end].decode()] = text[start : start + size]
        at = start + size
    return files


def fingerprint(files):
    """The play tool's fingerprint of a set: FNV-1a over the journal layout of the files in name order."""
    h = 14695981039346656037
    for name in sorted(files):
        for c in name.encode() + b"\n" + str(len(files[name])).encode() + b"\n" + files[name]:
            h = ((h ^ c) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def on_disk(data_folder):
    """The part files and, when a save was under way, the journal that the next start puts in place."""
    folder = os.path.join(data_folder, SAVE)
    files, journal = {}, None
    if not os.path.isdir(folder):
        return files, journal
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not os.path.isfile(path) or ".tmp-" in name:
            continue
        with open(path, "rb") as f:
            data = f.read()
        if name == JOURNAL:
            try:
                journal = read_set(data)
            except (SaveFault, ValueError):
                journal = None  # a journal that does not read was never put in place: the save did not count
        else:
            files[name] = data
    return files, journal


def balances(files):
    """Every balance of the save with its name: the economy's cells and the power-up counts."""
    found = []
    if "ECONOMY_DATA.tarvo" in files:
        economy = json.loads(decode_part(files["ECONOMY_DATA.tarvo"]))
        for cell in economy.get("economyDataList", []):
            value = cell.get("value", {}).get("value")
            if isinstance(value, (int, float)):
                found.append((cell.get("key", "?"), value))
    if "PROGRESSION_DATA.tarvo" in files:
        progression = json.loads(decode_part(files["PROGRESSION_DATA.tarvo"]))
        powerups = progression.get("powerUpData", {})
        for key, value in zip(powerups.get("keys", []), powerups.get("values", [])):
            if isinstance(value, (int, float)):
                found.append(("powerup " + str(key), value))
    return found


def check_files(files):
    """Raises SaveFault unless every part reads as JSON and no balance is below nothing."""
    for name, data in files.items():
        if name.endswith(".tarvo"):
            try:
                json.loads(decode_part(data))
            except ValueError as e:
                raise SaveFault(f"{name} does not hold JSON: {e}")
    negative = [f"{key} = {value}" for key, value in balances(files) if value < 0]
    if negative:
        raise SaveFault("negative balance: " + ", ".join(negative))


def read_log(log):
    """The saves the game reached, in order, as the play tool's --save-log lists them: each the fingerprint of the
    set and the fingerprint of each of its files by name."""
    reached = []
    try:
        with open(log) as f:
            for line in f:
                words = line.split()
                if not words:
                    continue
                parts = dict(word.rsplit(":", 1) for word in words[1:])
                reached.append((int(words[0], 16), {name: int(h, 16) for name, h in parts.items()}))
    except FileNotFoundError:
        pass
    return reached


def check_reached(data_folder, log):
    """After a kill: the save the next start will see must be one the game reached. Answers how it was reached;
    raises SaveFault when it is a mix of two saves, an earlier save than the last one the game reached, or lacks a
    part that save had."""
    files, journal = on_disk(data_folder)
    after = dict(files)
    if journal:
        after.update(journal)
    check_files(after)
    reached = read_log(log)
    try:
        with open(log + ".last", "rb") as f:
            last = read_set(f.read())
    except FileNotFoundError:
        last = {}
    # A save never takes a part away: each set replaces the files it changes and leaves the others.
    missing = sorted(set(last) - set(after))
    if missing:
        raise SaveFault("the save lacks " + ", ".join(missing) + ", which the last save the game reached had")
    if not after:
        return "no save yet"
    now = fingerprint(after)
    if reached and now == reached[-1][0]:
        return "a save of a frame's end"
    # A part that differs from the last save is a new write when the journal of the save under way holds it with
    # bytes its file does not hold yet (a save journals only the files it changes), or when its file was written
    # after the last frame's end was logged: either even when it holds what an earlier save held, since a value may
    # go back (a flag set and cleared again), and so may a whole save. Only a file left from before that moment can
    # come from another save.
    try:
        logged_at = os.stat(log + ".last").st_mtime_ns
    except OSError:
        logged_at = None

    def written_since_logged(name):
        if journal and name in journal and journal[name] != files.get(name):
            return True
        path = os.path.join(data_folder, SAVE, name)
        return logged_at is not None and os.path.isfile(path) and os.stat(path).st_mtime_ns > logged_at

    changed = {name for name in after if after.get(name) != last.get(name)}
    left = {name for name in changed if not written_since_logged(name)}
    if left and any(now == earlier for earlier, _ in reached[:-1]):
        raise SaveFault("the save is an earlier one than the last the game reached: it was rolled back")
    # Newer than the last frame's end, then: the kill came while a save was being written, or after one was
    # finished in the frame it cut short. Each part is then the last save's or newer: a part left from before,
    # as an earlier save had it and not as the last one, comes from another moment than the rest.
    older = sorted(name for name in left if any(parts.get(name) == fingerprint({name: after[name]})
                                                for _, parts in reached))
    if older:
        raise SaveFault("the save is a mix of two saves: " + ", ".join(older) + " as an earlier save had "
                        + ("it" if len(older) == 1 else "them") + ", the rest as the last one or newer")
    if journal and changed <= set(journal):
        return "the save under way, from its journal"
    if not journal:
        # Each file is replaced atomically and a set of several goes through the journal, which is removed only
        # once every file is in place: without a journal the files on disk are a save that was finished in the
        # frame the kill cut short, after the last frame's end.
        return "a save finished in the frame of the kill"
    # Parts beyond the journal, each written since the last frame's end: a set finished after it and the next set
    # under way, as a save made while the worker still writes is queued behind the set being written.
    if all(written_since_logged(name) for name in changed - set(journal)):
        return "a save finished in the frame of the kill, the next under way from its journal"
    raise SaveFault("the save is a mix of two saves: " + ", ".join(sorted(changed)) + " differ from the last one "
                    "beyond the journal")
