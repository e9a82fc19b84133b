#!/usr/bin/env python3
"""The manual page against the program: it describes every option `tinytill --help` lists and no
option the program does not have, and its title names the project's version.

Usage: man_page_options.py PROGRAM MAN_PAGE VERSION
"""
import re
import subprocess
import sys


def help_options(program):
    text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    options = set()
    for line in text.splitlines():
        # "  -h,--help   Print ..." and "  --level INT:INT in [1 - 10] Level ...": the names
        # stand first on the line.
        match = re.match(r"\s+((?:-\w,)?--[\w-]+)", line)
        if match:
            options.update(match.group(1).split(","))
    return options


def man_page_options(text):
    """The options named in the tags (the line after .TP) of the OPTIONS section."""
    section = re.search(r"^\.SH OPTIONS\n(.*?)^\.SH ", text, re.S | re.M)
    if not section:
        return set()
    lines = section.group(1).splitlines()
    options = set()
    for previous, line in zip(lines, lines[1:]):
        if previous.strip() == ".TP":
            tag = line.replace("\\-", "-")
            options.update(re.findall(r"(?<![\w-])(--?[\w][\w-]*)", tag))
    return options


def main():
    program, man_page, version = sys.argv[1:4]
    text = open(man_page, encoding="utf-8").read()
    wanted, described = help_options(program), man_page_options(text)
    problems = []
    if not wanted:
        problems.append(f"{program} --help lists no options")
    for option in sorted(wanted - described):
        problems.append(f"the manual page does not describe {option}")
    for option in sorted(described - wanted):
        problems.append(f"the manual page describes {option}, which {program} does not have")
    title = re.search(r'^\.TH \S+ 6 \S+ "Tiny Till ([^"]+)"', text, re.M)
    if not title or title.group(1) != version:
        problems.append(f"the manual page's title does not name version {version}")
    for problem in problems:
        print(problem)
    print(f"{len(wanted)} options of --help, {len(described)} in the manual page")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
