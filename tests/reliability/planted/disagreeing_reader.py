#!/usr/bin/env python3
"""A planted fault for the negative controls: the independent save file reader, made wrong on
the files of one folder, so that the crash test must fail on them.

Usage: disagreeing_reader.py MODE FOLDER_NAME FILE
  MODE "loses-a-field": the record is printed without its last member (a save that lost it);
  MODE "refuses": the file is refused as unreadable.
Files outside a folder named FOLDER_NAME are read as the real reader reads them.
"""
import os
import subprocess
import sys

READER = os.path.join(os.path.dirname(__file__), "..", "read_save_file.py")


def main():
    mode, folder, path = sys.argv[1:4]
    planted = folder in os.path.normpath(os.path.abspath(path)).split(os.sep)
    if planted and mode == "refuses":
        print("not a save file: planted refusal", file=sys.stderr)
        sys.exit(1)
    real = subprocess.run([sys.executable, READER, path], capture_output=True, text=True)
    if real.returncode != 0 or not planted:
        sys.stdout.write(real.stdout)
        sys.stderr.write(real.stderr)
        sys.exit(real.returncode)
    print(real.stdout.split()[:-1] and " ".join(real.stdout.split()[:-1]))


if __name__ == "__main__":
    main()
