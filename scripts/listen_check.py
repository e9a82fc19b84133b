#!/usr/bin/env python3
"""Listens to the committed voice clips the way a child would need to hear them.

Usage: python3 scripts/listen_check.py [--keep DIR] [--voices DIR] [--least N,P,C]

Two checks, each printed as a table, and a non-zero exit when either fails:

1. Understood: every English clip is decoded (opusdec, then sox to 16-bit mono), set in a quiet
   room (0.3 s before and after, and a pink noise floor some 40 dB below the words: a child
   never hears a clip in digital silence, and the recogniser, which learns the background from
   the first frames, mishears a clip's first word without it), and given to Debian's offline
   recogniser, pocketsphinx_batch with its en-us model and the model's own
   open-vocabulary language model: nothing tells it which words to expect. Its words are
   compared with the table's words, per kind of clip, as word accuracy: the expected words
   minus the substituted, dropped and inserted ones (a word-level edit distance), over the
   expected words (so a clip heard with extra words can cost more than its own). Both sides are lowercased, hyphens and punctuation become spaces, and a
   number written in digits counts as its words ("70" == "seventy"), so "twenty-one" is the two
   words "twenty one". The check fails below 90 % on the numbers and 85 % on the prompts and
   on the change phrases ("three back"), or below the figures --least gives instead.
2. Even: every clip of every language is measured with ffmpeg's EBU R128 meter (padded with
   half a second of silence, without which a clip under 0.4 s has no gated loudness). Each must
   lie within -18 LUFS +- 1.5 integrated, with its true peak at -1 dBTP or below.

Tools (Debian): pocketsphinx pocketsphinx-en-us opus-tools sox ffmpeg; Python's standard
library only.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import loudness

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LANG_DIR = os.path.join(ROOT, "assets", "lang")
VOICE_DIR = os.path.join(ROOT, "assets", "voices")
CHANGE_UP_TO = 9

LOUDNESS_TARGET = -18.0
LOUDNESS_TOLERANCE = 1.5
TRUE_PEAK_LIMIT = -1.0
LEAST_ACCURACY = {"numbers": 90.0, "prompts": 85.0, "change": 85.0}

ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
        "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def number_words(n):
    """An English number in words, for digits a recogniser might write."""
    if n < 20:
        return ONES[n]
    if n < 100:
        return TENS[n // 10] + ("" if n % 10 == 0 else " " + ONES[n % 10])
    if n < 1000:
        rest = n % 100
        return ONES[n // 100] + " hundred" + ("" if rest == 0 else " " + number_words(rest))
    return str(n)


def words_of(text):
    text = re.sub(r"\d+", lambda m: " " + number_words(int(m.group())) + " ", text.lower())
    return re.sub(r"[^a-z' ]+", " ", text.replace("-", " ")).split()


def errors(expected, heard):
    """Substitutions, deletions and insertions that turn the expected words into the heard."""
    row = list(range(len(heard) + 1))
    for i, want in enumerate(expected, 1):
        prev, row[0] = row[0], i
        for j, got in enumerate(heard, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (want != got))
    return row[-1]


def english_clips():
    """Clip name -> (kind, expected words) for the English clips."""
    with open(os.path.join(LANG_DIR, "en.json"), encoding="utf-8") as f:
        table = json.load(f)
    clips = {f"number_{n}": ("numbers", word) for n, word in enumerate(table["numbers"])}
    for n in range(CHANGE_UP_TO + 1):
        clips[f"back_{n}"] = ("change", table["back"].replace("{n}", table["numbers"][n]))
    for key, words in table["prompts"].items():
        clips[f"prompt_{key}"] = ("prompts", words)
    return clips


ROOM_S = 0.3
ROOM_NOISE = "0.0015"  # pink noise at about -56 dBFS; the clips speak at -18 LUFS


def decode(ogg, wav, work):
    stem = os.path.join(work, os.path.basename(wav))
    raw, mono, room = stem + ".raw.wav", stem + ".mono.wav", stem + ".room.wav"
    subprocess.run(["opusdec", "--quiet", "--rate", "16000", ogg, raw], check=True)
    subprocess.run(["sox", raw, "-c", "1", "-b", "16", mono, "pad", str(ROOM_S), str(ROOM_S)],
                   check=True)
    seconds = subprocess.run(["soxi", "-D", mono], capture_output=True, text=True,
                             check=True).stdout.strip()
    subprocess.run(["sox", "-R", "-n", "-r", "16000", "-c", "1", "-b", "16", room, "synth",
                    seconds, "pinknoise", "vol", ROOM_NOISE], check=True)
    subprocess.run(["sox", "-R", "-m", mono, room, "-b", "16", wav], check=True)
    for f in (raw, mono, room):
        os.remove(f)


def recognise(clips, work):
    """Clip name -> the words pocketsphinx heard."""
    wavs = os.path.join(work, "wav")
    os.makedirs(wavs, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        list(pool.map(lambda name: decode(os.path.join(VOICE_DIR, "en", name + ".ogg"),
                                          os.path.join(wavs, name + ".wav"), work), clips))
    ctl, hyp = os.path.join(work, "clips.ctl"), os.path.join(work, "clips.hyp")
    with open(ctl, "w") as f:
        f.write("".join(name + "\n" for name in clips))
    subprocess.run(["pocketsphinx_batch", "-adcin", "yes", "-cepdir", wavs, "-cepext", ".wav",
                    "-ctl", ctl, "-hyp", hyp, "-samprate", "16000"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    heard = {}
    with open(hyp) as f:
        for line in f:
            m = re.match(r"(.*)\((\S+)\s+-?\d+\)\s*$", line)
            if m:
                heard[m.group(2)] = m.group(1).strip()
    return heard


def understood_table(work, least):
    clips = english_clips()
    heard = recognise(sorted(clips), work)
    totals = {kind: [0, 0] for kind in LEAST_ACCURACY}  # expected words, errors
    misheard = []
    for name, (kind, words) in sorted(clips.items()):
        expected, got = words_of(words), words_of(heard.get(name, ""))
        wrong = errors(expected, got)
        totals[kind][0] += len(expected)
        totals[kind][1] += wrong
        if wrong:
            misheard.append(f"  {name}: \"{words}\" heard as \"{heard.get(name, '')}\"")
    print("English, understood by pocketsphinx (en-us, open vocabulary):")
    print(f"  {'kind':<10}{'words':>6}{'errors':>8}{'accuracy':>10}{'needed':>8}")
    failed = []
    for kind, (count, wrong) in totals.items():
        accuracy = 100.0 * (count - wrong) / count if count else 0.0
        print(f"  {kind:<10}{count:>6}{wrong:>8}{accuracy:>9.1f}%{least[kind]:>7.0f}%")
        if accuracy < least[kind]:
            failed.append(f"English {kind}: {accuracy:.1f} % understood, "
                          f"{least[kind]:.0f} % needed")
    if misheard:
        print("  misheard:")
        print("\n".join(misheard))
    return failed


def even_table():
    codes = sorted(d for d in os.listdir(VOICE_DIR) if os.path.isdir(os.path.join(VOICE_DIR, d)))
    clips = [(code, name) for code in codes
             for name in sorted(os.listdir(os.path.join(VOICE_DIR, code))) if name.endswith(".ogg")]
    levels = loudness.measure([os.path.join(VOICE_DIR, *c) for c in clips])
    print(f"Loudness (EBU R128; {LOUDNESS_TARGET:.0f} LUFS +- {LOUDNESS_TOLERANCE} wanted, "
          f"true peak at most {TRUE_PEAK_LIMIT:.0f} dBTP):")
    print(f"  {'lang':<6}{'clips':>6}{'quietest':>10}{'median':>8}{'loudest':>9}"
          f"{'top peak':>10}{'outside':>9}")
    failed = []
    for code in codes:
        mine = [(name, lv) for (c, name), lv in zip(clips, levels) if c == code]
        loud = sorted(lv[0] for _, lv in mine)
        bad = [f"{code}/{name}: {lv[0]:.1f} LUFS, {lv[1]:.1f} dBTP" for name, lv in mine
               if abs(lv[0] - LOUDNESS_TARGET) > LOUDNESS_TOLERANCE or lv[1] > TRUE_PEAK_LIMIT]
        print(f"  {code:<6}{len(mine):>6}{loud[0]:>10.1f}{loud[len(loud) // 2]:>8.1f}"
              f"{loud[-1]:>9.1f}{max(lv[1] for _, lv in mine):>10.1f}{len(bad):>9}")
        failed += bad[:5] + ([f"{code}: {len(bad) - 5} more"] if len(bad) > 5 else [])
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep", help="keep the decoded clips and the recogniser's output here")
    parser.add_argument("--voices", help="the clips to check (default: assets/voices)")
    parser.add_argument("--least", help="the least accuracy in per cent for numbers, prompts "
                        "and change phrases (default: 90,85,85)")
    args = parser.parse_args()
    global VOICE_DIR
    VOICE_DIR = args.voices or VOICE_DIR
    for tool in ("opusdec", "sox", "pocketsphinx_batch", "ffmpeg"):
        if not shutil.which(tool):
            sys.exit(f"listen_check: {tool} is missing (scripts/setup.sh listen installs it)")
    work = args.keep or tempfile.mkdtemp(prefix="listen_check.")
    try:
        least = dict(LEAST_ACCURACY)
        if args.least:
            least = dict(zip(LEAST_ACCURACY, (float(x) for x in args.least.split(","))))
        failed = understood_table(work, least)
        failed += even_table()
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    if failed:
        print("FAILED:\n  " + "\n  ".join(failed))
        return 1
    print("All clips pass: understood as well as needed, and even.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
