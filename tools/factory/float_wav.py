"""Stereo 32-bit float WAV files, the format zeqhost writes, read and written without a library."""

import struct

import numpy as np


def write(path, left, right, rate=44100):
    frames = np.empty((len(left), 2), dtype="<f4")
    frames[:, 0], frames[:, 1] = left, right
    data = frames.tobytes()
    fmt = struct.pack("<HHIIHH", 3, 2, rate, rate * 8, 8, 32)  # IEEE float, 2 channels
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<I", len(fmt)) + fmt)
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def read(path):
    """Returns (left, right, rate) as float32 arrays; mono files give the same channel twice."""
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a WAV file")
    at, fmt, samples = 12, None, None
    while at + 8 <= len(blob):
        name, size = blob[at:at + 4], struct.unpack("<I", blob[at + 4:at + 8])[0]
        body = blob[at + 8:at + 8 + size]
        if name == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif name == b"data":
            samples = body
        at += 8 + size + (size & 1)
    if fmt is None or samples is None:
        raise ValueError(f"{path}: no fmt or data chunk")
    code, channels, rate, _, _, bits = fmt
    # WAVE_FORMAT_EXTENSIBLE (0xFFFE) carries the float code in its sub-format.
    if bits != 32 or code not in (3, 0xFFFE) or channels not in (1, 2):
        raise ValueError(f"{path}: not 32-bit float mono or stereo")
    frames = np.frombuffer(samples, dtype="<f4").reshape(-1, channels)
    return frames[:, 0], frames[:, -1], rate
