#!/usr/bin/env python3
"""Tests of the crash-state checker's model (scripts/crash_states.py) on small hand-made traces:
which states a power cut can leave, for a save done right and for saves that skip a flush."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import crash_states  # noqa: E402


def hx(text):
    return "".join("\\x%02x" % b for b in text.encode())


class Folder:
    """A data folder holding the old record, and a trace of calls on it."""

    def __init__(self, root):
        self.root = root
        with open(os.path.join(root, "save"), "wb") as f:
            f.write(b"old")
        self.lines = []

    def call(self, text):
        self.lines.append("100 " + text)

    def fd(self, name):
        return "3<%s>" % hx(os.path.join(self.root, name))

    def save(self, temp_fsync=True, folder_fsync=True, content="new"):
        temp = os.path.join(self.root, "save.tmp-abcdef")
        self.call('openat(AT_FDCWD<%s>, "%s", O_RDWR|O_CREAT|O_EXCL|O_CLOEXEC, 0600) = %s'
                  % (hx("/"), hx(temp), self.fd("save.tmp-abcdef")))
        self.call('write(%s, "%s", %d) = %d' % (self.fd("save.tmp-abcdef"), hx(content),
                                                 len(content), len(content)))
        if temp_fsync:
            self.call("fsync(%s) = 0" % self.fd("save.tmp-abcdef"))
        self.call("close(%s) = 0" % self.fd("save.tmp-abcdef"))
        self.call('rename("%s", "%s") = 0' % (hx(temp), hx(os.path.join(self.root, "save"))))
        if folder_fsync:
            self.call("fsync(3<%s>) = 0" % hx(self.root))

    def replay(self):
        trace = os.path.join(self.root, "..", "trace.txt")
        with open(trace, "w") as f:
            f.write("\n".join(self.lines) + "\n")
        return crash_states.Replay(self.root, crash_states.operations(trace, self.root))


def contents_after_each_prefix(replay):
    """Every content the file "save" can have at each prefix, over all choices."""
    seen = []
    for k in range(len(replay.steps) + 1):
        _, choices = replay.choices(k, limit=1000, seed=k)
        states = [replay.state(k, c) for c in choices]
        seen.append(sorted({s.get("save") for s in states if s is not None}, key=repr))
    return seen


class CrashStatesModelTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        os.makedirs(os.path.join(self.dir.name, "data"))
        self.folder = Folder(os.path.join(self.dir.name, "data"))

    def tearDown(self):
        self.dir.cleanup()

    def test_the_trace_is_read_as_the_calls_on_the_folder(self):
        self.folder.save()
        replay = self.folder.replay()
        self.assertEqual([s[0] for s in replay.steps],
                         ["create", "write", "fsync", "rename", "fsync"])
        self.assertEqual(replay.state(len(replay.steps), {})["save"], b"new")

    def test_a_save_done_right_leaves_the_old_or_the_new_file(self):
        self.folder.save()
        for contents in contents_after_each_prefix(self.folder.replay()):
            self.assertTrue(set(contents) <= {b"old", b"new"}, contents)

    def test_each_missing_flush_shows_the_state_it_risks(self):
        cases = [
            # (what the save skips, a content it may leave, whether the old one may stay):
            # unflushed data under a flushed rename loses the old file and maybe the new one.
            ({"temp_fsync": False}, b"", False),         # the new name on an empty file
            ({"temp_fsync": False}, b"\0\0\0", False),  # ... or zeros
            ({"temp_fsync": False}, b"n", False),        # ... or a part
            ({"folder_fsync": False}, b"old", True),     # the rename undone, even at the end
        ]
        for skipped, risked, old_stays in cases:
            with self.subTest(skipped=skipped, risked=risked):
                folder = Folder(tempfile.mkdtemp(dir=self.dir.name))
                folder.save(**skipped)
                final = contents_after_each_prefix(folder.replay())[-1]
                self.assertIn(risked, final)
                self.assertEqual(b"old" in final, old_stays)

    def test_a_flushed_save_is_the_only_state_at_its_end(self):
        self.folder.save()
        self.assertEqual(contents_after_each_prefix(self.folder.replay())[-1], [b"new"])

    def test_a_change_whose_file_was_never_made_is_impossible(self):
        self.folder.save(folder_fsync=False)
        replay = self.folder.replay()
        create, rename = 0, 3
        self.assertIsNone(replay.state(len(replay.steps), {create: "undo"}))
        self.assertIsNotNone(replay.state(len(replay.steps), {create: "undo", rename: "undo"}))

    def test_too_many_choices_are_sampled_the_same_way_each_time(self):
        for i in range(6):
            self.folder.save(temp_fsync=False, folder_fsync=False, content="n%d" % i)
        replay = self.folder.replay()
        k = len(replay.steps)
        sampled, first = replay.choices(k, limit=50, seed=k)
        _, again = replay.choices(k, limit=50, seed=k)
        self.assertTrue(sampled)
        self.assertEqual(len(first), 50)
        self.assertEqual(first, again)
        self.assertIn({i: "keep" for i in first[0]}, first)


if __name__ == "__main__":
    unittest.main()
