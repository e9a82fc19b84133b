#!/usr/bin/env python3
"""Speaks the game's numbers, prompts, goods and screen lines into assets/voices/CODE/, one clip each.

Usage: python3 scripts/make_voices.py [CODE ...]     (default: every assets/lang/*.json)

The words come from the language tables in assets/lang/: the numbers 0 to 100, the change
handed back ("{n} back") for 0 to 9, the prompts, the goods' names and the lines of the screens
that say one (SPOKEN_LINES). The clips are committed, so a build
needs none of the tools below.

To make them again after changing a table's spoken words:
    sudo apt-get install festival festvox-us-slt-hts festvox-italp16k espeak-ng sox opus-tools \
        ffmpeg
    python3 scripts/make_voices.py de        (only the language that changed)
    git status assets/voices                 (only the clips whose words changed differ)
The same words give the same bytes on every run, so a run changes in git only the clips whose
words changed: sox runs repeatable (-R, its dither seeded the same each time), ffmpeg writes
bit-exact files, and opusenc gets a fixed stream serial number and no comments. Other versions
of the tools than Debian 12's may still give other bytes. Clips are made a few at a time.

Voices (all Debian packages, chosen by comparing the spectrograms of test phrases: the
recorded-speech voices keep the harmonics and smooth vowel glides that the formant synthesiser
flattens into steady buzzing bands):
  en  festival with festvox-us-slt-hts (statistical voice from recordings)
  it  festival with festvox-italp16k (joined recorded diphones)
  de, es, fr, nl, pl, pt (Brazil)  espeak-ng (Debian packages no other voice for them), a
      little slower

A table may give a "spoken" list: written words and the form the synthesizer reads right, for
the voice only (the screen keeps the written words). It holds, for instance, digits where a
written-out number is mispronounced ("quatre-vingt-deux": "82", said with an extra /t/ when
written) or a respelling ("plus": "plusse", which espeak-ng says /ply/, "no more"). Each entry
replaces whole words wherever the voice says them; a test checks that each one is still used.

Each clip is made mono at 16 kHz and trimmed relative to its own level: it starts an even
40 ms before the first 5 ms that comes within 45 dB of its loudest, and ends 60 ms after the
last one, so every soft onset (the /f/ of "four") and every final release stays. It is then set
to one loudness, measured with ffmpeg's EBU R128 meter: -18 LUFS integrated, its true peak
held at or below -1 dBTP by a look-ahead limiter (ffmpeg's alimiter), measured again on the
encoded clip and corrected until both hold, and written as Ogg Opus at 16 kbit/s (opusenc,
opus-tools): a clip of Vorbis would carry 4 KB of set-up alone. The files end in ".ogg" like
the other sounds; SDL2_mixer and the browsers tell Opus from Vorbis by the stream itself.
scripts/listen_check.py checks the committed clips: what a recogniser understands, and their
loudness.
Tools: festival, festvox-us-slt-hts, festvox-italp16k, espeak-ng, sox, opus-tools, ffmpeg.
"""
import array
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import wave

import loudness

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LANG_DIR = os.path.join(ROOT, "assets", "lang")
OUT_DIR = os.path.join(ROOT, "assets", "voices")
RATE = 16000
CHANGE_UP_TO = 9  # the change is never more than 9
# The screens' lines the game says (src/voice/voice_clips.hpp names the same ones).
SPOKEN_LINES = ("break_time", "leave_the_shop", "who_is_playing")

TARGET_LUFS = -18.0
LUFS_TOLERANCE = 0.5  # what the making aims at; the check allows 1.5
PEAK_CEILING_DBTP = -1.3  # the check allows -1: a little room for the decoders
WINDOW_S = 0.005
SOUND_WITHIN_DB = 45.0  # a window this close to the loudest one is sound, not silence
PRE_ROLL_S = 0.04
TAIL_S = 0.06
WORKERS = 6

FESTIVAL_VOICES = {"en": "cmu_us_slt_arctic_hts", "it": "lp_diphone"}
ESPEAK_VOICES = {"de": "de", "es": "es", "fr": "fr-fr", "en": "en-gb", "it": "it", "nl": "nl", "pl": "pl",
                 "pt": "pt-br"}


def respell(words, spoken):
    """The words as the synthesizer should read them: each "spoken" entry replaces whole words."""
    for written in sorted(spoken, key=len, reverse=True):
        words = re.sub(r"(?<![\w-])" + re.escape(written) + r"(?![\w-])",
                       lambda _: spoken[written], words)
    return words


def clips_of(table):
    """The clip names of one language and the words each one says."""
    numbers = table["numbers"]
    clips = {f"number_{n}": word for n, word in enumerate(numbers)}
    for n in range(CHANGE_UP_TO + 1):
        clips[f"back_{n}"] = table["back"].replace("{n}", numbers[n])
    for key, words in table["prompts"].items():
        clips[f"prompt_{key}"] = words
    for key, words in table["goods"].items():
        clips[f"goods_{key}"] = words
    for key in SPOKEN_LINES:
        clips[f"line_{key}"] = table["text"][key]
    spoken = table.get("spoken", {})
    return {name: respell(words, spoken) for name, words in clips.items()}


def speak(code, words, wav):
    if code in FESTIVAL_VOICES:
        # Festival reads Latin-1; a voice's own letters ("tré") survive the conversion.
        text = words.encode("latin-1", errors="replace")
        subprocess.run(["text2wave", "-eval", f"(voice_{FESTIVAL_VOICES[code]})", "-o", wav],
                       input=text, check=True, capture_output=True)
    else:
        subprocess.run(["espeak-ng", "-v", ESPEAK_VOICES[code], "-s", "135", "-w", wav, words],
                       check=True, capture_output=True)


def read_samples(wav):
    with wave.open(wav) as f:
        assert f.getnchannels() == 1 and f.getsampwidth() == 2 and f.getframerate() == RATE
        samples = array.array("h", f.readframes(f.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def write_samples(wav, samples):
    out = array.array("h", samples)
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(wav, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(out.tobytes())


def sound_span(samples):
    """The first and last sample of the windows that are sound, by the clip's own level."""
    size = int(RATE * WINDOW_S)
    energy = [sum(x * x for x in samples[i:i + size]) / size
              for i in range(0, len(samples), size)]
    threshold = max(energy) * 10 ** (-SOUND_WITHIN_DB / 10)
    loud = [i for i, e in enumerate(energy) if e >= threshold and e > 0]
    return loud[0] * size, min(len(samples), (loud[-1] + 1) * size)


def trim(mono, trimmed):
    """Cuts the silence around the words, keeping an even pre-roll and the release."""
    samples = read_samples(mono)
    first, last = sound_span(samples)
    start, end = first - int(RATE * PRE_ROLL_S), last + int(RATE * TAIL_S)
    lead = array.array("h", [0] * max(0, -start))
    tail = array.array("h", [0] * max(0, end - len(samples)))
    write_samples(trimmed, lead + samples[max(0, start):min(end, len(samples))] + tail)


def level(trimmed, ogg, work):
    """Sets the clip to the target loudness under the peak ceiling, measured as encoded."""
    integrated, _ = loudness.measure([trimmed])[0]
    gain, ceiling = TARGET_LUFS - integrated, PEAK_CEILING_DBTP - 0.5
    levelled = os.path.join(work, "level.wav")
    for _ in range(12):
        limit = min(1.0, 10 ** (ceiling / 20))
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", trimmed,
                        "-af", f"volume={gain:.2f}dB:precision=double,"
                        f"alimiter=limit={limit:.4f}:attack=2:release=40:level=0:latency=1",
                        "-c:a", "pcm_s16le", "-bitexact", "-map_metadata", "-1", levelled],
                       check=True)
        subprocess.run(["opusenc", "--quiet", "--bitrate", "16", "--comp", "10",
                        "--discard-comments", "--serial", "1", levelled, ogg], check=True)
        integrated, peak = loudness.measure([ogg])[0]
        if abs(integrated - TARGET_LUFS) <= LUFS_TOLERANCE and peak <= PEAK_CEILING_DBTP:
            return
        # The codec's overshoot over the limiter's ceiling stays about the same from one try to
        # the next, so both corrections converge in a few tries.
        gain += TARGET_LUFS - integrated
        ceiling = min(0.0, ceiling + PEAK_CEILING_DBTP - 0.1 - peak)
    sys.exit(f"make_voices: {ogg} does not reach {TARGET_LUFS} LUFS under "
             f"{PEAK_CEILING_DBTP} dBTP ({integrated} LUFS, {peak} dBTP)")


def make_clip(code, words, ogg):
    with tempfile.TemporaryDirectory() as work:
        raw, mono, trimmed = (os.path.join(work, f) for f in ("raw.wav", "mono.wav", "trim.wav"))
        speak(code, words, raw)
        # -G: room against clipping in the resampling (the level is set later anyway).
        subprocess.run(["sox", "-R", "-G", raw, "-c", "1", "-r", str(RATE), "-b", "16", mono],
                       check=True)
        trim(mono, trimmed)
        level(trimmed, ogg, work)


def make_language(code):
    with open(os.path.join(LANG_DIR, code + ".json"), encoding="utf-8") as f:
        table = json.load(f)
    out = os.path.join(OUT_DIR, code)
    os.makedirs(out, exist_ok=True)
    wanted = clips_of(table)
    for old in os.listdir(out):
        if old.endswith(".ogg") and old[:-4] not in wanted:
            os.remove(os.path.join(out, old))
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        jobs = [pool.submit(make_clip, code, words, os.path.join(out, name + ".ogg"))
                for name, words in sorted(wanted.items())]
        for job in jobs:
            job.result()
    print(f"{code}: {len(wanted)} clips in {out}")


def main():
    codes = sys.argv[1:] or sorted(f[:-5] for f in os.listdir(LANG_DIR) if f.endswith(".json"))
    for code in codes:
        make_language(code)


if __name__ == "__main__":
    main()
