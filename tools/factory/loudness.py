"""Integrated loudness (ITU-R BS.1770: K-weighting, 400 ms blocks, absolute and relative gates)
in LUFS, measured by Debian's libebur128."""

import ctypes
import ctypes.util

import numpy as np

_MODE_I = (1 << 2) | (1 << 0)  # EBUR128_MODE_I, which includes the momentary mode it builds on


def _library():
    name = ctypes.util.find_library("ebur128") or "libebur128.so.1"
    lib = ctypes.CDLL(name)
    lib.ebur128_init.restype = ctypes.c_void_p
    lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.ebur128_add_frames_float.restype = ctypes.c_int
    lib.ebur128_add_frames_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_size_t]
    lib.ebur128_loudness_global.restype = ctypes.c_int
    lib.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
    lib.ebur128_destroy.restype = None
    lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return lib


_LIB = _library()


def integrated(left, right, rate=44100):
    """LUFS of a stereo signal; -inf when every block falls below the absolute gate."""
    frames = np.ascontiguousarray(np.stack([left, right], axis=1), dtype=np.float32)
    state = ctypes.c_void_p(_LIB.ebur128_init(2, rate, _MODE_I))
    if not state:
        raise MemoryError("libebur128 could not set up a meter")
    try:
        pointer = frames.ctypes.data_as(ctypes.POINTER(ctypes.c_float))
        if _LIB.ebur128_add_frames_float(state, pointer, len(frames)) != 0:
            raise RuntimeError("libebur128 refused the samples")
        result = ctypes.c_double()
        if _LIB.ebur128_loudness_global(state, ctypes.byref(result)) != 0:
            raise RuntimeError("libebur128 could not give the loudness")
        return result.value
    finally:
        _LIB.ebur128_destroy(ctypes.byref(state))
