#!/usr/bin/env python3
"""Synthesises the shop tune and the sound effects into assets/Sounds/.

Usage: python3 scripts/make_music.py [--wav] [NAME...]   (no names: every sound)

Everything is made from sine waves and seeded noise, so running it again gives the
same files. Each sound is written as a 22050 Hz mono 16-bit WAV; when oggenc is
installed (Debian package vorbis-tools) it is turned into OGG and the WAV removed,
unless --wav is given.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


class Track:
    """A mono sample buffer. A looping track wraps note tails round to its start."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.loop = loop

    def add(self, start_s, values):
        n = len(self.samples)
        first = int(round(start_s * RATE))
        for i, v in enumerate(values):
            j = first + i
            if self.loop:
                j %= n
            elif j >= n:
                break
            self.samples[j] += v


def tone(freq, seconds, volume, partials=((1, 1.0),), attack=0.005, decay=4.0, sweep_to=None):
    """A plucked tone: quick attack, exponential decay, short fade at the end."""
    count = int(seconds * RATE)
    fade = min(int(0.02 * RATE), count)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / count)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        if i > count - fade:
            env *= (count - i) / fade
        out.append(volume * env * sum(a * math.sin(k * phase) for k, a in partials))
    return out


def noise(seconds, volume, decay, rng, smooth=0.0):
    """Seeded white noise with a decay; smooth > 0 darkens it with a one-pole filter."""
    count = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(count):
        raw = rng.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * raw
        out.append(volume * last * math.exp(-decay * i / RATE))
    return out


MARIMBA = ((1, 1.0), (2, 0.25), (3, 0.12), (4, 0.05))
BASS = ((1, 1.0), (2, 0.35), (3, 0.1))
BELL = ((1, 1.0), (2.76, 0.3), (5.4, 0.12))


def shop_tune():
    bpm = 120
    beat = 60 / bpm
    bars = 8
    track = Track(bars * 4 * beat, loop=True)
    rng = random.Random(7)

    # (midi note or None for a rest, length in beats), one list per bar, in F major
    melody = [
        [(72, 1), (69, .5), (72, .5), (77, 1), (72, 1)],
        [(76, 1), (74, .5), (72, .5), (67, 1), (72, 1)],
        [(74, 1), (77, .5), (76, .5), (74, 1), (69, 1)],
        [(70, .5), (72, .5), (74, 1), (72, 1.5), (None, .5)],
        [(69, .5), (69, .5), (72, 1), (77, .5), (76, .5), (77, 1)],
        [(79, 1), (76, .5), (72, .5), (76, 1), (67, 1)],
        [(77, .5), (76, .5), (74, .5), (70, .5), (72, .5), (74, .5), (76, .5), (67, .5)],
        [(77, 1.5), (72, .5), (65, 1), (None, 1)],
    ]
    # chord per half bar: (bass root, bass fifth, triad)
    F = (41, 48, (53, 57, 60))
    C = (48, 43, (52, 55, 60))
    Dm = (38, 45, (53, 57, 62))
    Bb = (46, 41, (53, 58, 62))
    harmony = [F, F, C, C, Dm, Dm, Bb, Bb, F, F, C, C, Bb, C, F, F]

    t = 0.0
    for bar in melody:
        for note, length in bar:
            if note is not None:
                track.add(t, tone(midi_hz(note), length * beat + 0.35, 0.32, MARIMBA, decay=3.5))
                track.add(t + 0.004, tone(midi_hz(note + 12), length * beat * 0.6, 0.05, ((1, 1.0),), decay=6))
            t += length * beat

    for half, (root, fifth, triad) in enumerate(harmony):
        start = half * 2 * beat
        for k, note in enumerate((root, fifth)):
            track.add(start + k * beat, tone(midi_hz(note), beat * 0.95, 0.30, BASS, decay=3.0))
        for k in range(2):
            stab = start + k * beat + beat / 2
            for note in triad:
                track.add(stab, tone(midi_hz(note), beat * 0.35, 0.06, MARIMBA, decay=9))

    for b in range(bars * 4):
        start = b * beat
        if b % 2 == 0:
            track.add(start, tone(110, 0.18, 0.35, ((1, 1.0),), attack=0.002, decay=18, sweep_to=45))
        else:
            track.add(start, noise(0.12, 0.10, 30, rng, smooth=0.5))
        for k in range(2):
            track.add(start + k * beat / 2, noise(0.05, 0.05 if k else 0.035, 70, rng))
    return track


def key_click():
    track = Track(0.08)
    track.add(0, tone(1800, 0.06, 0.5, ((1, 1.0), (2, 0.3)), attack=0.001, decay=70))
    track.add(0, noise(0.02, 0.2, 150, random.Random(1)))
    return track


def bag_drop():
    track = Track(0.35)
    track.add(0, tone(170, 0.25, 0.8, ((1, 1.0), (2, 0.2)), attack=0.002, decay=14, sweep_to=70))
    track.add(0.01, noise(0.25, 0.35, 16, random.Random(2), smooth=0.7))
    return track


def cash():
    track = Track(1.0)
    rng = random.Random(3)
    track.add(0, noise(0.06, 0.5, 50, rng, smooth=0.3))
    track.add(0.05, noise(0.05, 0.4, 50, rng, smooth=0.3))
    track.add(0.10, tone(midi_hz(96), 0.85, 0.35, BELL, decay=4))
    track.add(0.16, tone(midi_hz(100), 0.8, 0.3, BELL, decay=4))
    return track


def coin():
    track = Track(0.45)
    track.add(0, tone(midi_hz(83), 0.08, 0.35, ((1, 1.0), (3, 0.3)), decay=5))
    track.add(0.075, tone(midi_hz(88), 0.37, 0.35, ((1, 1.0), (3, 0.3)), decay=7))
    return track


def win():
    track = Track(1.6)
    for i, note in enumerate((72, 76, 79, 84)):
        track.add(i * 0.12, tone(midi_hz(note), 0.4, 0.3, MARIMBA, decay=5))
    for note in (72, 76, 79, 84):
        track.add(0.5, tone(midi_hz(note), 1.1, 0.17, MARIMBA, decay=2.5))
    track.add(0.5, tone(midi_hz(48), 1.0, 0.3, BASS, decay=3))
    track.add(0.5, tone(midi_hz(96), 0.9, 0.08, BELL, decay=4))
    return track


def pop():
    track = Track(0.12)
    track.add(0, tone(380, 0.1, 0.6, ((1, 1.0), (2, 0.15)), attack=0.002, decay=30, sweep_to=1300))
    return track


def slip():
    """A soft, friendly "not yet": two low round notes going down, quieter than the rest."""
    track = Track(0.42)
    track.add(0, tone(midi_hz(67), 0.18, 0.4, MARIMBA, attack=0.01, decay=9))
    track.add(0.16, tone(midi_hz(62), 0.26, 0.4, MARIMBA, attack=0.01, decay=8))
    return track


# How loud each sound peaks; the slip answers a child's mistake, so it stays gentle.
PEAKS = {"slip": 0.4}


def write_wav(path, track, level=0.85):
    peak = max(1e-9, max(abs(s) for s in track.samples))
    gain = level / peak
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in track.samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    keep_wav = "--wav" in sys.argv[1:]
    wanted = [a for a in sys.argv[1:] if not a.startswith("--")]
    os.makedirs(OUT_DIR, exist_ok=True)
    oggenc = shutil.which("oggenc")
    sounds = {"shop_tune": shop_tune, "key_click": key_click, "bag_drop": bag_drop, "cash": cash,
              "coin": coin, "win": win, "pop": pop, "slip": slip}
    for name, make in sounds.items():
        if wanted and name not in wanted:
            continue
        wav_path = os.path.join(OUT_DIR, name + ".wav")
        write_wav(wav_path, make(), PEAKS.get(name, 0.85))
        if oggenc and not keep_wav:
            ogg_path = os.path.join(OUT_DIR, name + ".ogg")
            subprocess.run([oggenc, "-Q", "-q", "4", "-o", ogg_path, wav_path], check=True)
            os.remove(wav_path)
            print(ogg_path)
        else:
            print(wav_path)


if __name__ == "__main__":
    main()
