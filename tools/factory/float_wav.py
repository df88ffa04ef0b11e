"""Stereo 32-bit float WAV files, the format zeqhost writes, read and written through libsndfile
(python3-soundfile): the one reader of renders for the factory checks and the render scripts."""

import numpy as np
import soundfile


def frames(path):
    """Returns (samples, rate): one row per frame, one float32 column per channel, as the file
    holds them. Refuses anything but a 32-bit float mono or stereo WAV file (ValueError)."""
    try:
        opened = soundfile.SoundFile(path)
    except soundfile.LibsndfileError as error:
        raise ValueError(f"{path}: {error.error_string}") from error
    with opened as f:
        if f.format not in ("WAV", "WAVEX") or f.subtype != "FLOAT" or f.channels not in (1, 2):
            raise ValueError(f"{path}: not a 32-bit float mono or stereo WAV file")
        return f.read(dtype="float32", always_2d=True), f.samplerate


def read(path):
    """Returns (left, right, rate) as float32 arrays; mono files give the same channel twice."""
    samples, rate = frames(path)
    return samples[:, 0], samples[:, -1], rate


def write(path, left, right, rate=44100):
    soundfile.write(path, np.column_stack([left, right]).astype(np.float32), rate, format="WAV",
                    subtype="FLOAT")
