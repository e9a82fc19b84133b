#!/usr/bin/env python3
"""Checks every state a crash (a power cut) can leave a data folder in while the game saves.

Three runs of the game's bot are traced with strace: the first child's, whose saves keep their
step back (".prev") by a swap of names and write the settings beside them; the same where names
cannot be swapped (the step back is then a copy); and a second child's, whose first saves go
into a new "child2/" folder. The traced file-system operations are replayed onto a copy of the
folder, every prefix of them, and at each prefix every choice of what the disk may not have
kept: each write not yet flushed by an fsync of its file is kept, dropped, cut short or
zero-filled, and each change of a folder's names (create, rename, swap, unlink, mkdir) not yet
flushed by an fsync of the folder is kept or undone (choices that leave a later change without
its file are impossible and skipped). When a prefix has more than --limit choices, a
deterministic sample of that many is taken (with the all-kept and all-lost ones); the figures
say how many prefixes were sampled.

On each state both save file readers (build/tests/save_file_check and
tests/reliability/read_save_file.py) read each save file, and the game is started headless on
a copy of the folder: the save file must be the old or the new record (the one the last folder
flush made durable, or one written after it), never a mix; no save or settings file may be
gone or unreadable while a good one existed (the game would start afresh); the step back must
be a whole record; and the game must start without a complaint, keep the settings' profiles
and play on the record it found. The whole trace replayed must end as the run left the folder,
so that a call the trace missed shows.

Usage: crash_states.py [--build DIR] [--limit N] [--no-temp-fsync]
  --no-temp-fsync: the negative control: the same traces with the temporaries' fsyncs removed,
  on which the checker must find lost states.
Prints the states tried, the distinct ones and the lost ones; exits 1 when a state fails.
"""
import argparse
import hashlib
import itertools
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAVE = "GameDataFile.bin"
SETTINGS = "settings.json"
TRACED_CALLS = ("%file,write,pwrite64,writev,ftruncate,fsync,fdatasync,close,dup,dup2,dup3,"
                "fcntl")
COMPLAINTS = re.compile(r"damaged|not read|unreadable|ignored|could not|cannot", re.I)


# ---- the trace ---------------------------------------------------------------------------

def unescape(text):
    """strace -xx writes every byte of a string or a path as \\xNN."""
    return bytes(int(h, 16) for h in re.findall(r"\\x([0-9a-f]{2})", text))


def strace_lines(path):
    """The trace's calls as (name, arguments, result), threads' split calls joined again."""
    pending = {}
    with open(path, encoding="latin-1") as f:
        for raw in f:
            pid, _, line = raw.rstrip("\n").partition(" ")
            line = line.strip()
            if line.endswith("<unfinished ...>"):
                pending[pid] = line[: -len("<unfinished ...>")]
                continue
            resumed = re.match(r"<\.\.\. \w+ resumed>(.*)", line)
            if resumed:
                line = pending.pop(pid, "") + resumed.group(1)
            call = re.match(r"(\w+)\((.*)\)\s+=\s+(-?\d+)(<[^>]*>)?", line)
            if call:
                yield call.group(1), call.group(2), int(call.group(3)), call.group(4) or ""


def split_arguments(text):
    """Top-level arguments of a call; strings and paths stay escaped."""
    parts, depth, current, quoted = [], 0, "", False
    for i, c in enumerate(text):
        if c == '"' and (i == 0 or text[i - 1] != "\\"):
            quoted = not quoted
        if not quoted:
            if c in "<[{(":
                depth += 1
            elif c in ">]})":
                depth -= 1
            elif c == "," and depth == 0:
                parts.append(current.strip())
                current = ""
                continue
        current += c
    if current.strip():
        parts.append(current.strip())
    return parts


def quoted_path(argument):
    return unescape(argument[argument.index('"'):]).decode("utf-8", "replace")


def fd_of(argument):
    """The number and path of an fd argument such as 3<\\x2f...>."""
    m = re.match(r"(-?\d+)(?:<(.*)>)?", argument)
    return int(m.group(1)), unescape(m.group(2) or "").decode("utf-8", "replace")


def resolve(dirfd_argument, path):
    if os.path.isabs(path):
        return os.path.normpath(path)
    return os.path.normpath(os.path.join(fd_of(dirfd_argument)[1], path))


def operations(trace, root):
    """The traced changes inside the folder root, as tuples with paths relative to it:
    ("create", path), ("mkdir", path), ("rename", a, b), ("exchange", a, b), ("unlink", path),
    ("write", fd-path, offset, bytes), ("truncate", fd-path, length), ("fsync", path)."""
    inside = lambda p: p == root or p.startswith(root + "/")
    rel = lambda p: os.path.relpath(p, root)
    offsets, existing, ops = {}, set(), []  # offsets: fd -> where its next write goes
    for dirpath, dirs, files in os.walk(root):
        for name in dirs + files:
            existing.add(rel(os.path.join(dirpath, name)))
    for name, args, result, returned in strace_lines(trace):
        a = split_arguments(args)
        if result < 0:
            continue
        if name in ("openat", "open", "creat"):
            path = resolve(a[0], quoted_path(a[1])) if name == "openat" else quoted_path(a[0])
            flags = a[2] if name == "openat" else (a[1] if len(a) > 1 else "O_CREAT")
            if not inside(path):
                continue
            offsets[result] = 0
            if name == "creat" or ("O_CREAT" in flags and rel(path) not in existing):
                existing.add(rel(path))
                ops.append(("create", rel(path)))
            if "O_TRUNC" in flags or name == "creat":
                ops.append(("truncate", rel(path), 0))
        elif name in ("write", "pwrite64"):
            fd, path = fd_of(a[0])
            if not inside(path):
                continue
            data = unescape(a[1])[:result]
            offset = int(a[3]) if name == "pwrite64" else offsets.get(fd, 0)
            ops.append(("write", rel(path), offset, data))
            if name == "write":
                offsets[fd] = offset + len(data)
        elif name == "ftruncate":
            fd, path = fd_of(a[0])
            if inside(path):
                ops.append(("truncate", rel(path), int(a[1])))
        elif name in ("fsync", "fdatasync"):
            fd, path = fd_of(a[0])
            if inside(path):
                ops.append(("fsync", rel(path)))
        elif name == "close":
            offsets.pop(fd_of(a[0])[0], None)
        elif name in ("rename", "renameat", "renameat2"):
            if name == "rename":
                src, dst = quoted_path(a[0]), quoted_path(a[1])
            else:
                src, dst = resolve(a[0], quoted_path(a[1])), resolve(a[2], quoted_path(a[3]))
            if not (inside(src) or inside(dst)):
                continue
            kind = "exchange" if name == "renameat2" and "RENAME_EXCHANGE" in a[4] else "rename"
            ops.append((kind, rel(src), rel(dst)))
            existing.add(rel(dst))
            if kind == "rename":
                existing.discard(rel(src))
        elif name in ("unlink", "unlinkat"):
            path = quoted_path(a[0]) if name == "unlink" else resolve(a[0], quoted_path(a[1]))
            if inside(path):
                ops.append(("unlink", rel(path)))
                existing.discard(rel(path))
        elif name in ("mkdir", "mkdirat"):
            path = quoted_path(a[0]) if name == "mkdir" else resolve(a[0], quoted_path(a[1]))
            if inside(path) and path != root:
                ops.append(("mkdir", rel(path)))
                existing.add(rel(path))
    return ops


# ---- the model of the disk ----------------------------------------------------------------

NAME_CHANGES = ("create", "mkdir", "rename", "exchange", "unlink")
DATA_CHANGES = ("write", "truncate")
FOLDER = "<folder>"


def folder_of(path):
    parent = os.path.dirname(path)
    return parent or "."


class Replay:
    """The traced operations turned into changes of inodes, replayable with choices."""

    def __init__(self, root, ops):
        self.initial_names, self.initial_data = {}, {}
        for dirpath, dirs, files in os.walk(root):
            for d in dirs:
                self.initial_names[os.path.relpath(os.path.join(dirpath, d), root)] = FOLDER
            for f in files:
                path = os.path.relpath(os.path.join(dirpath, f), root)
                inode = "initial:" + path
                self.initial_names[path] = inode
                with open(os.path.join(root, path), "rb") as file:
                    self.initial_data[inode] = file.read()
        # Each operation on inodes: names map to inodes in the ideal order of the trace.
        names = dict(self.initial_names)
        self.steps = []
        for i, op in enumerate(ops):
            kind = op[0]
            if kind == "create":
                names[op[1]] = "new:%d" % i
                self.steps.append(("create", op[1], names[op[1]]))
            elif kind == "mkdir":
                names[op[1]] = FOLDER
                self.steps.append(("mkdir", op[1], FOLDER))
            elif kind == "rename":
                self.steps.append(("rename", op[1], op[2]))
                names[op[2]] = names.pop(op[1])
            elif kind == "exchange":
                self.steps.append(("exchange", op[1], op[2]))
                names[op[1]], names[op[2]] = names[op[2]], names[op[1]]
            elif kind == "unlink":
                self.steps.append(("unlink", op[1]))
                names.pop(op[1], None)
            elif kind in DATA_CHANGES and op[1] in names:
                self.steps.append((kind, names[op[1]]) + op[2:])
            elif kind == "fsync":
                target = names.get(op[1], FOLDER if op[1] == "." else None)
                self.steps.append(("fsync", op[1] if target == FOLDER else target,
                                   target == FOLDER))

    def name_change_folders(self, step):
        if step[0] in ("rename", "exchange"):
            return {folder_of(step[1]), folder_of(step[2])}
        return {folder_of(step[1])}

    def unflushed(self, k):
        """Indices of the first k steps whose change the disk may not have kept yet: a name
        change until each folder it touches is flushed, a write until its file is."""
        waiting = {}  # index -> the folders still to flush, or the inode
        for i, step in enumerate(self.steps[:k]):
            if step[0] in NAME_CHANGES:
                waiting[i] = set(self.name_change_folders(step))
            elif step[0] in DATA_CHANGES:
                waiting[i] = step[1]
            elif step[2]:  # a folder's fsync
                for j in [j for j, w in waiting.items() if isinstance(w, set)]:
                    waiting[j].discard(step[1])
                    if not waiting[j]:
                        del waiting[j]
            else:
                for j in [j for j, w in waiting.items() if w == step[1]]:
                    del waiting[j]
        return sorted(waiting)

    def state(self, k, choice):
        """The folder after the first k steps with the choices made for the unflushed ones
        ({index: "undo" | "drop" | "cut" | "zero"}); None when impossible."""
        names = dict(self.initial_names)
        data = {inode: bytearray(b) for inode, b in self.initial_data.items()}
        for i, step in enumerate(self.steps[:k]):
            what = choice.get(i, "keep")
            kind = step[0]
            if kind in NAME_CHANGES and what == "undo":
                continue
            if kind in ("create", "mkdir"):
                parent = folder_of(step[1])
                if step[1] in names or (parent != "." and parent not in names):
                    return None
                names[step[1]] = step[2]
                if kind == "create":
                    data[step[2]] = bytearray()
            elif kind == "rename":
                if step[1] not in names:
                    return None
                names[step[2]] = names.pop(step[1])
            elif kind == "exchange":
                if step[1] not in names or step[2] not in names:
                    return None
                names[step[1]], names[step[2]] = names[step[2]], names[step[1]]
            elif kind == "unlink":
                if step[1] not in names:
                    return None
                del names[step[1]]
            elif kind == "write":
                if what == "drop":
                    continue
                inode, offset, bytes_ = step[1], step[2], step[3]
                if what == "cut":
                    bytes_ = bytes_[: len(bytes_) // 2]
                elif what == "zero":
                    bytes_ = bytes(len(bytes_))
                content = data.setdefault(inode, bytearray())
                if len(content) < offset:
                    content.extend(bytes(offset - len(content)))
                content[offset:offset + len(bytes_)] = bytes_
            elif kind == "truncate":
                if what == "drop":
                    continue
                content = data.setdefault(step[1], bytearray())
                del content[step[2]:]
                content.extend(bytes(max(0, step[2] - len(content))))
        return {path: (None if inode == FOLDER else bytes(data.get(inode, b"")))
                for path, inode in names.items()}

    def choices(self, k, limit, seed):
        """Every choice for the unflushed steps of prefix k, or a sample of limit of them."""
        open_steps = self.unflushed(k)
        options = [("keep", "undo") if self.steps[i][0] in NAME_CHANGES else
                   ("keep", "drop", "cut", "zero") if self.steps[i][0] == "write" else
                   ("keep", "drop") for i in open_steps]
        total = 1
        for o in options:
            total *= len(o)
        if total <= limit:
            combos = itertools.product(*options)
        else:
            rng = random.Random(seed)
            combos = {tuple(o[0] for o in options), tuple(o[1] for o in options)}
            while len(combos) < limit:
                combos.add(tuple(rng.choice(o) for o in options))
            combos = sorted(combos)
        return total > limit, [dict(zip(open_steps, c)) for c in combos]


# ---- the checks ---------------------------------------------------------------------------

class Judge:
    """Reads states with both readers and the game; each answer is kept by content."""

    def __init__(self, build, work):
        self.game = os.path.join(build, "src", "tinytill")
        self.check = os.path.join(build, "tests", "save_file_check")
        self.reader = os.path.join(ROOT, "tests", "reliability", "read_save_file.py")
        self.work = work
        self.records, self.starts = {}, {}

    def record(self, content):
        """The record both readers read in a save file's bytes; None when either refuses it
        or they differ."""
        key = hashlib.sha256(content).hexdigest()
        if key not in self.records:
            path = os.path.join(self.work, "record.bin")
            with open(path, "wb") as f:
                f.write(content)
            ours = subprocess.run([self.check, path], capture_output=True, text=True)
            theirs = subprocess.run([sys.executable, self.reader, path], capture_output=True,
                                    text=True)
            agree = ours.returncode == 0 and theirs.returncode == 0 and ours.stdout == theirs.stdout
            self.records[key] = ours.stdout.strip() if agree else None
        return self.records[key]

    def start(self, state):
        """Starts the game headless on a copy of the state; what went wrong, if anything."""
        key = hashlib.sha256(repr(sorted(state.items())).encode("latin-1", "replace")).hexdigest()
        if key in self.starts:
            return self.starts[key]
        folder = os.path.join(self.work, "start")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        materialize(state, folder)
        run = subprocess.run([self.game, "--headless", "--scene", "SelectMenuType", "--frames",
                              "5", "--data-dir", folder], capture_output=True, text=True,
                             env=game_env())
        problem = None
        complaints = [l for l in run.stderr.splitlines() if COMPLAINTS.search(l)]
        if run.returncode != 0:
            problem = "the game exited with %d" % run.returncode
        elif complaints:
            problem = "the game said: " + "; ".join(complaints)
        else:
            problem = self.kept_on_start(state, folder)
        self.starts[key] = problem
        return problem

    def kept_on_start(self, state, folder):
        settings = profiles_of(state.get(SETTINGS))
        after = None
        if os.path.exists(os.path.join(folder, SETTINGS)):
            with open(os.path.join(folder, SETTINGS), "rb") as f:
                after = profiles_of(f.read())
        if settings and after != settings:
            return "the game changed the profiles from %s to %s" % (settings, after)
        # A start only reads: every save file it found holds the same record afterwards.
        for save in sorted(p for p, c in state.items() if c is not None and p.endswith(SAVE)):
            after = os.path.join(folder, save)
            if not os.path.exists(after):
                return "the game removed %s" % save
            with open(after, "rb") as f:
                if self.record(f.read()) != self.record(state[save]):
                    return "the game started %s afresh" % save
        return None


def profiles_of(content):
    """The profiles' folders and the current profile of a settings file's bytes."""
    if content is None:
        return None
    try:
        settings = json.loads(content)
        return [p["folder"] for p in settings["profiles"]], settings["currentProfile"]
    except (ValueError, KeyError, TypeError):
        return None


def folder_contents(folder):
    """A folder as the replay describes one: path -> bytes, None for a folder."""
    found = {}
    for dirpath, dirs, files in os.walk(folder):
        for d in dirs:
            found[os.path.relpath(os.path.join(dirpath, d), folder)] = None
        for name in files:
            with open(os.path.join(dirpath, name), "rb") as f:
                found[os.path.relpath(os.path.join(dirpath, name), folder)] = f.read()
    return found


def materialize(state, folder):
    for path in sorted(p for p, c in state.items() if c is None):
        os.makedirs(os.path.join(folder, path), exist_ok=True)
    for path, content in state.items():
        if content is not None:
            os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
            with open(os.path.join(folder, path), "wb") as f:
                f.write(content)


class History:
    """What the file at a path held along the ideal (crash-free) run: the contents in order,
    and which of them the last flush of its folder made durable at each step."""

    def __init__(self, replay, path):
        self.contents, self.durable, self.latest = [], [], []
        durable_index = 0
        for k in range(len(replay.steps) + 1):
            content = replay.state(k, {}).get(path)
            if not self.contents or self.contents[-1] != content:
                self.contents.append(content)
            step = replay.steps[k - 1] if k else None
            if k == 0 or (step[0] == "fsync" and step[2] and step[1] == folder_of(path)):
                durable_index = len(self.contents) - 1
            self.durable.append(durable_index)
            self.latest.append(len(self.contents) - 1)

    def allowed(self, k):
        return self.contents[self.durable[k]:self.latest[k] + 1]


def problems_of(state, k, histories, judge):
    """What is wrong with one crash state: a list of (kind, text), kind "lost" or "mix"."""
    found = []
    for path, history in histories.items():
        content, allowed = state.get(path), history.allowed(k)
        if path.endswith(".prev"):
            # The step back may hold any record the file held, but a whole one.
            if content is not None and judge.record(content) is None:
                found.append(("lost", "%s is not a whole record" % path))
            continue
        if content is None:
            if None not in allowed:
                found.append(("lost", "%s is gone" % path))
            continue
        if content in allowed:
            readable = judge.record(content) if path.endswith(SAVE) else profiles_of(content)
            if readable is None:
                found.append(("lost", "%s, a file the run wrote, does not read" % path))
            continue
        readable = judge.record(content) if path.endswith(SAVE) else profiles_of(content)
        if readable is None:
            found.append(("lost", "%s does not read (%d bytes)" % (path, len(content))))
        else:
            found.append(("mix", "%s is neither the old nor the new content" % path))
    if not found:
        problem = judge.start(state)
        if problem:
            found.append(("lost", problem))
    return found


# ---- the traced runs ----------------------------------------------------------------------

def game_env():
    return dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def prepare(game, folder, second_child):
    """A played folder: a new game's files; with second_child, a second profile (child2/,
    not yet made) is the current one."""
    for start in (["--frames", "30"], ["--scene", "SelectMenuType", "--frames", "5"]):
        subprocess.run([game, "--headless", "--data-dir", folder] + start, capture_output=True,
                       env=game_env(), check=True)
    if second_child:
        path = os.path.join(folder, SETTINGS)
        with open(path) as f:
            settings = json.load(f)
        settings["profiles"].append({"name": "Sam", "picture": "apple", "folder": "child2"})
        settings["currentProfile"] = 1
        with open(path, "w") as f:
            json.dump(settings, f, indent=2)


# With two children the game opens on the profile picker; a tap on the second child's picture
# (the bot plays on from there).
PICK_SECOND_CHILD = "1.0000 press 2.000 -0.300\n1.1000 release 2.000 -0.300\n"


def trace_run(game, folder, trace, seed, seconds, second_child, no_swap):
    command = [game, "--headless", "--autoplay", "--quiet", "--seed", str(seed), "--data-dir",
               folder, "--seconds", str(seconds)]
    if second_child:
        with open(trace + ".input", "w") as f:
            f.write(PICK_SECOND_CHILD)
        command += ["--input", trace + ".input"]
    # Where names cannot be swapped (the system says EINVAL), the game keeps the step back by
    # a copy.
    inject = ["-e", "inject=renameat2:error=EINVAL"] if no_swap else []
    subprocess.run(["strace", "-f", "-y", "-s", "1048576", "-xx", "-e", "trace=" + TRACED_CALLS]
                   + inject + ["-o", trace] + command, capture_output=True, env=game_env(),
                   check=True)


def without_temporaries_fsync(ops):
    return [op for op in ops if not (op[0] == "fsync" and ".tmp-" in op[1])]


def check_trace(name, replay, judge, limit, show):
    paths = set()
    for k in range(len(replay.steps) + 1):
        paths.update(p for p, c in replay.state(k, {}).items()
                     if c is not None and (p.endswith(SAVE) or p.endswith(SAVE + ".prev") or
                                           p == SETTINGS))
    histories = {p: History(replay, p) for p in sorted(paths)}
    tried = distinct = lost = mixed = impossible = sampled = 0
    seen = set()
    for k in range(len(replay.steps) + 1):
        was_sampled, choices = replay.choices(k, limit, seed=k)
        sampled += was_sampled
        for choice in choices:
            state = replay.state(k, choice)
            if state is None:
                impossible += 1
                continue
            tried += 1
            content_key = hashlib.sha256(repr(sorted(state.items())).encode()).hexdigest()
            if content_key not in seen:
                seen.add(content_key)
                distinct += 1
            found = problems_of(state, k, histories, judge)
            lost += any(kind == "lost" for kind, _ in found)
            mixed += any(kind == "mix" for kind, _ in found)
            if found and show > 0:
                show -= 1
                step = replay.steps[k - 1][0] if k else "start"
                print("crash states: %s: after step %d (%s), %s: %s" % (
                    name, k, step, describe(choice, replay), "; ".join(t for _, t in found)))
    print("crash states: %s: %d steps, %d states tried, %d distinct, %d lost, %d mixed "
          "(%d impossible choices skipped, %d prefixes sampled)" % (
              name, len(replay.steps), tried, distinct, lost, mixed, impossible, sampled))
    return tried, distinct, lost, mixed, show


def describe(choice, replay):
    changed = ["%s %s" % (what, replay.steps[i][0]) for i, what in sorted(choice.items())
               if what != "keep"]
    return ", ".join(changed) or "all kept"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--limit", type=int, default=256)
    parser.add_argument("--no-temp-fsync", action="store_true")
    parser.add_argument("--show", type=int, default=10, help="failing states to print")
    options = parser.parse_args()
    # The game and its reader as they are now (the folder is configured by scripts/test.sh or
    # scripts/crash_test.sh).
    subprocess.run(["cmake", "--build", options.build, "--target", "tinytill", "save_file_check"],
                   stdout=subprocess.DEVNULL, check=True)
    game = os.path.join(options.build, "src", "tinytill")
    work = tempfile.mkdtemp(prefix="tinytill-states.")
    try:
        judge = Judge(options.build, work)
        totals = [0, 0, 0, 0]
        show = options.show
        runs = [("a save keeping .prev, and the settings", False, False, 5, 100),
                ("a save keeping .prev by a copy", False, True, 5, 100),
                ("a second child's saves in child2/", True, False, 7, 100)]
        for name, second_child, no_swap, seed, seconds in runs:
            folder = os.path.join(work, "data")
            shutil.rmtree(folder, ignore_errors=True)
            prepare(game, folder, second_child)
            before = os.path.join(work, "before")
            shutil.rmtree(before, ignore_errors=True)
            shutil.copytree(folder, before, symlinks=True)
            trace = os.path.join(work, "trace.txt")
            trace_run(game, folder, trace, seed, seconds, second_child, no_swap)
            ops = operations(trace, folder)
            if options.no_temp_fsync:
                ops = without_temporaries_fsync(ops)
            replay = Replay(before, ops)
            # The whole trace replayed must give the folder the run left, or the trace missed
            # something the game did.
            if not options.no_temp_fsync and replay.state(len(replay.steps), {}) != \
                    folder_contents(folder):
                print("crash states: FAILED: the replay of %s does not end as the run did" % name)
                return 1
            kinds = sorted({s[0] for s in replay.steps})
            wanted = {"fsync", "write", "rename" if no_swap else "exchange"}
            if not wanted <= set(kinds) or (second_child and "mkdir" not in kinds):
                print("crash states: FAILED: the trace of %s lacks steps: %s" % (name, kinds))
                return 1
            *figures, show = check_trace(name, replay, judge, options.limit, show)
            totals = [t + f for t, f in zip(totals, figures)]
        tried, distinct, lost, mixed = totals
        print("crash states: %d states tried, %d distinct, %d lost, %d mixed; the game "
              "started on %d distinct folders%s" % (
            tried, distinct, lost, mixed, len(judge.starts),
            " (negative control: the temporaries' fsyncs removed)" if options.no_temp_fsync
            else ""))
        if lost or mixed:
            print("crash states: FAILED", file=sys.stderr)
            return 1
        print("crash states: passed")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
