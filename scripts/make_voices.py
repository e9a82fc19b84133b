#!/usr/bin/env python3
"""Speaks the game's numbers and prompts into assets/voices/CODE/, one clip each.

Usage: python3 scripts/make_voices.py [CODE ...]     (default: every assets/lang/*.json)

The words come from the language tables in assets/lang/: the numbers 0 to 100, the change
handed back ("{n} back") for 0 to 9, and the prompts. The clips are committed, so a build
needs none of the tools below.

To make them again after changing a table's spoken words:
    sudo apt-get install festival festvox-us-slt-hts festvox-italp16k espeak-ng sox opus-tools
    python3 scripts/make_voices.py de        (only the language that changed)
    git status assets/voices                 (only the clips whose words changed differ)
The same words give the same bytes on every run, so a run changes in git only the clips whose
words changed: sox runs repeatable (-R, its dither seeded the same each time) and opusenc gets
a fixed stream serial number and no comments. Other versions of the tools than Debian 12's may
still give other bytes.

Voices (all Debian packages, chosen by comparing the spectrograms of test phrases: the
recorded-speech voices keep the harmonics and smooth vowel glides that the formant synthesiser
flattens into steady buzzing bands):
  en  festival with festvox-us-slt-hts (statistical voice from recordings)
  it  festival with festvox-italp16k (joined recorded diphones)
  de, es, fr  espeak-ng (Debian packages no other voice for them), a little slower
Each clip is made mono at 16 kHz, trimmed of silence at both ends, set to one loudness
(RMS -18 dBFS, the peak kept below -3 dBFS) and written as Ogg Opus at 16 kbit/s (opusenc,
opus-tools): a clip of Vorbis would carry 4 KB of set-up alone. The files end in ".ogg" like
the other sounds; SDL2_mixer and the browsers tell Opus from Vorbis by the stream itself.
Tools: festival, festvox-us-slt-hts, festvox-italp16k, espeak-ng, sox, opus-tools.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LANG_DIR = os.path.join(ROOT, "assets", "lang")
OUT_DIR = os.path.join(ROOT, "assets", "voices")
RATE = 16000
TARGET_RMS_DB = -18.0
PEAK_LIMIT_DB = -3.0  # room for the codec, whose decoded peaks overshoot by up to 1 dB
CHANGE_UP_TO = 9  # the change is never more than 9

FESTIVAL_VOICES = {"en": "cmu_us_slt_arctic_hts", "it": "lp_diphone"}
ESPEAK_VOICES = {"de": "de", "es": "es", "fr": "fr-fr", "en": "en-gb", "it": "it"}


def clips_of(table):
    """The clip names of one language and the words each one says."""
    numbers = table["numbers"]
    clips = {f"number_{n}": word for n, word in enumerate(numbers)}
    for n in range(CHANGE_UP_TO + 1):
        clips[f"back_{n}"] = table["back"].replace("{n}", numbers[n])
    for key, words in table["prompts"].items():
        clips[f"prompt_{key}"] = words
    return clips


def speak(code, words, wav):
    if code in FESTIVAL_VOICES:
        # Festival reads Latin-1; a voice's own letters ("tré") survive the conversion.
        text = words.encode("latin-1", errors="replace")
        subprocess.run(["text2wave", "-eval", f"(voice_{FESTIVAL_VOICES[code]})", "-o", wav],
                       input=text, check=True, capture_output=True)
    else:
        subprocess.run(["espeak-ng", "-v", ESPEAK_VOICES[code], "-s", "135", "-w", wav, words],
                       check=True, capture_output=True)


def levels(wav):
    """RMS and peak of a clip in dBFS, as sox measures them."""
    out = subprocess.run(["sox", "-R", wav, "-n", "stats"], capture_output=True, text=True).stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+)", out).group(1))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", out).group(1))
    return rms, peak


def finish(raw, ogg, work):
    trimmed = os.path.join(work, "trimmed.wav")
    # Mono, one rate, and the silence before and after the words cut away.
    subprocess.run(["sox", "-R", raw, "-c", "1", "-r", str(RATE), "-b", "16", trimmed,
                    "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%",
                    "reverse", "pad", "0.03", "0.05"], check=True)
    rms, peak = levels(trimmed)
    gain = min(TARGET_RMS_DB - rms, PEAK_LIMIT_DB - peak)
    level = os.path.join(work, "level.wav")
    subprocess.run(["sox", "-R", trimmed, level, "gain", f"{gain:.2f}"], check=True)
    subprocess.run(["opusenc", "--quiet", "--bitrate", "16", "--comp", "10", "--discard-comments",
                    "--serial", "1", level, ogg], check=True)


def make_language(code):
    with open(os.path.join(LANG_DIR, code + ".json"), encoding="utf-8") as f:
        table = json.load(f)
    out = os.path.join(OUT_DIR, code)
    os.makedirs(out, exist_ok=True)
    wanted = clips_of(table)
    for old in os.listdir(out):
        if old.endswith(".ogg") and old[:-4] not in wanted:
            os.remove(os.path.join(out, old))
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "raw.wav")
        for name, words in sorted(wanted.items()):
            speak(code, words, raw)
            finish(raw, os.path.join(out, name + ".ogg"), work)
    print(f"{code}: {len(wanted)} clips in {out}")


def main():
    codes = sys.argv[1:] or sorted(f[:-5] for f in os.listdir(LANG_DIR) if f.endswith(".json"))
    for code in codes:
        make_language(code)


if __name__ == "__main__":
    main()
