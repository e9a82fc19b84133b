"""Loudness of sound files as ffmpeg's EBU R128 meter measures it (standard library only).

Each file is padded with half a second of silence before it is measured: the meter gates in
400 ms blocks, so a clip shorter than one block would read -70 LUFS however loud it is.
Many files go through one ffmpeg, and several ffmpegs run at once.
"""
import concurrent.futures
import os
import re
import subprocess

FILES_PER_RUN = 24
SUMMARY = re.compile(r"\[Parsed_ebur128_(\d+) @ [^\]]+\] Summary:(.*?)True peak:\s+Peak:\s+"
                     r"(-?[\d.]+|-inf) dBFS", re.S)


def _measure_some(paths):
    graph = ";".join(f"[{i}:a]apad=pad_dur=0.5,ebur128=peak=true[o{i}]" for i in range(len(paths)))
    command = ["ffmpeg", "-nostdin", "-nostats", "-hide_banner"]
    for path in paths:
        command += ["-i", path]
    command += ["-filter_complex", graph]
    for i in range(len(paths)):
        command += ["-map", f"[o{i}]", "-f", "null", "-"]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stderr
    found = {}
    # The filters are numbered apad 0, ebur128 1, apad 2, ...; a filter's last summary counts.
    for m in SUMMARY.finditer(out):
        integrated = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", m.group(2)).group(1)
        found[(int(m.group(1)) - 1) // 2] = (float(integrated), float(m.group(3)))
    return [found[i] for i in range(len(paths))]


def measure(paths):
    """(integrated loudness in LUFS, true peak in dBTP) for each path, in order."""
    runs = [paths[i:i + FILES_PER_RUN] for i in range(0, len(paths), FILES_PER_RUN)]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        return [level for levels in pool.map(_measure_some, runs) for level in levels]
