#!/usr/bin/env python3
"""An independent reader of the save file "GameDataFile.bin", written from the layout the
game documents (a stream header, a library, the class record of GameSaveData with its twelve
members, their values, three lists of 32-bit integers, the message end) and sharing no code
with the game. The crash and soak scripts compare what it reads with the game's own reader.

Usage: read_save_file.py FILE
Prints the record as one line, "name=value" for each member in file order (lists as values
joined by commas); exits with 1 and the reason when the file is not such a record.
"""
import struct
import sys

MEMBERS = ["removeAds", "unlockLevel", "unlockLevel1", "unlockLevel2", "unlockLevel3",
           "LockMainButtons", "UserValue", "UserBags", "userLolipops",
           "saveStarsValue1", "saveStarsValue2", "saveStarsValue3"]


class Bad(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        if self.at + n > len(self.data):
            raise Bad("ends early at byte %d" % self.at)
        part = self.data[self.at:self.at + n]
        self.at += n
        return part

    def byte(self, expect=None):
        b = self.take(1)[0]
        if expect is not None and b != expect:
            raise Bad("byte %d is %d, not %d" % (self.at - 1, b, expect))
        return b

    def i32(self, expect=None):
        v = struct.unpack("<i", self.take(4))[0]
        if expect is not None and v != expect:
            raise Bad("value at byte %d is %d, not %d" % (self.at - 4, v, expect))
        return v

    def string(self):
        length, shift = 0, 0
        for _ in range(5):
            b = self.byte()
            length |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return self.take(length).decode("utf-8")
        raise Bad("string length too long")


def read(data):
    r = Reader(data)
    r.byte(0), r.i32(1), r.i32(-1), r.i32(1), r.i32(0)          # stream header
    r.byte(12), r.i32(2)                                          # library
    if not r.string().endswith(", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"):
        raise Bad("library name")
    r.byte(5), r.i32(1)                                           # class record
    if r.string() != "GameSaveData":
        raise Bad("class name")
    r.i32(len(MEMBERS))
    names = [r.string() for _ in MEMBERS]
    if names != MEMBERS:
        raise Bad("members %s" % names)
    binary = [r.byte() for _ in MEMBERS]
    primitive = [r.byte() for _ in MEMBERS]
    if binary != [0] * 9 + [7] * 3 or primitive != [1] + [8] * 11:
        raise Bad("member types")
    r.i32(2)
    values = {"removeAds": r.byte()}
    if values["removeAds"] > 1:
        raise Bad("flag")
    for name in MEMBERS[1:9]:
        values[name] = r.i32()
    for list_id in (3, 4, 5):
        r.byte(9), r.i32(list_id)
    for name, list_id in zip(MEMBERS[9:], (3, 4, 5)):
        r.byte(15), r.i32(list_id)
        length = r.i32()
        if length < 0 or length > len(data):
            raise Bad("list length")
        r.byte(8)
        values[name] = [r.i32() for _ in range(length)]
    r.byte(11)
    if r.at != len(data):
        raise Bad("bytes after the end")
    return values


def line(values):
    out = []
    for name in MEMBERS:
        v = values[name]
        out.append("%s=%s" % (name, ",".join(map(str, v)) if isinstance(v, list) else v))
    return " ".join(out)


def main():
    try:
        with open(sys.argv[1], "rb") as f:
            print(line(read(f.read())))
    except (Bad, OSError, UnicodeDecodeError) as e:
        print("not a save file: %s" % e, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
