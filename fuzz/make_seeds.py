#!/usr/bin/env python3
"""Writes the save file fuzzer's seed files into fuzz/corpus/save_file/.

Each seed is a save file built byte by byte from the documented layout, so that the fuzzer
starts from every shape the reader takes: members in another order, other library names,
members the game does not know (one of each fixed-size primitive type), lists of other
lengths, and lists in another order. Run it again after changing the cases; the seeds are
committed.
"""
import os
import random
import struct

LIBRARY = "TinyTill, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
INT_MEMBERS = ["unlockLevel", "unlockLevel1", "unlockLevel2", "unlockLevel3",
               "LockMainButtons", "UserValue", "UserBags", "userLolipops"]
LISTS = ["saveStarsValue1", "saveStarsValue2", "saveStarsValue3"]
# Primitive types of fixed size and their struct codes.
FIXED = {1: "?", 2: "B", 10: "b", 7: "h", 14: "H", 8: "i", 11: "f", 15: "I",
         6: "d", 9: "q", 12: "q", 13: "q", 16: "Q"}


def i32(v):
    return struct.pack("<i", v)


def string(text):
    data = text.encode()
    out = bytearray()
    n = len(data)
    while n >= 0x80:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    out.append(n)
    return bytes(out) + data


def header(root=1):
    return b"\x00" + i32(root) + i32(-1) + i32(1) + i32(0)


def library(lib_id, name):
    return b"\x0c" + i32(lib_id) + string(name)


def save_file(members, values, lists, libraries=((2, LIBRARY),), class_library=2,
              list_order=None):
    """members: [(name, binary type, primitive type)], values: name -> bytes of its value,
    lists: name -> (object id, entries)."""
    out = header() + b"".join(library(i, n) for i, n in libraries)
    out += b"\x05" + i32(1) + string("GameSaveData") + i32(len(members))
    out += b"".join(string(m[0]) for m in members)
    out += bytes(m[1] for m in members) + bytes(m[2] for m in members)
    out += i32(class_library)
    out += b"".join(values[m[0]] for m in members)
    for name in list_order or [m[0] for m in members if m[1] == 7]:
        list_id, entries = lists[name]
        out += b"\x0f" + i32(list_id) + i32(len(entries)) + b"\x08"
        out += b"".join(i32(e) for e in entries)
    return out + b"\x0b"


def progress(rng, list_lengths=(10, 10, 10)):
    members = [("removeAds", 0, 1)] + [(n, 0, 8) for n in INT_MEMBERS] + [(n, 7, 8) for n in LISTS]
    values = {"removeAds": bytes([rng.randrange(2)])}
    for n in INT_MEMBERS:
        values[n] = i32(rng.choice([0, 1, 3, 10, 250, -1, 2**31 - 1, -2**31]))
    lists = {}
    for k, (n, length) in enumerate(zip(LISTS, list_lengths)):
        lists[n] = (3 + k, [rng.randrange(4) for _ in range(length)])
        values[n] = b"\x09" + i32(3 + k)
    return members, values, lists


def main():
    rng = random.Random(17)
    seeds = {}

    members, values, lists = progress(rng)
    shuffled = members[:]
    rng.shuffle(shuffled)
    seeds["shuffled_members.bin"] = save_file(shuffled, values, lists,
                                              list_order=["saveStarsValue3", "saveStarsValue1",
                                                          "saveStarsValue2"])

    members, values, lists = progress(rng)
    seeds["other_library.bin"] = save_file(
        members, values, lists,
        libraries=((2, "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"),
                   (7, "Assembly-CSharp, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null")),
        class_library=7)

    members, values, lists = progress(rng)
    extra = []
    for code, fmt in FIXED.items():
        name = "later%d" % code
        extra.append((name, 0, code))
        values[name] = struct.pack("<" + fmt, 1 if fmt == "?" else 2)
    mixed = members[:4] + extra[:6] + members[4:] + extra[6:]
    seeds["extra_members.bin"] = save_file(mixed, values, lists)

    members, values, lists = progress(rng, list_lengths=(3, 12, 0))
    seeds["other_list_lengths.bin"] = save_file(members, values, lists)

    members, values, lists = progress(rng)
    seeds["edge_values.bin"] = save_file(members, values, lists)

    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "save_file")
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        print(name, len(data), "bytes")


if __name__ == "__main__":
    main()
