"""Plays the probe through the built plug-in as a host does: zeqhost renders it once per factory
preset, selected through the host chunk, several renders at a time."""

import concurrent.futures
import os
import pathlib
import subprocess
import tempfile

import float_wav
import probe_signal


def _run(args, env=None):
    done = subprocess.run(args, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, args))} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def private_settings(folder):
    """zeqhost and the plug-in use the user's settings store as a host does, where a stored default
    bank or preset would change every render: the renders get a settings folder of their own unless
    the caller named one in XDG_CONFIG_HOME. None keeps the environment as it is."""
    if os.environ.get("XDG_CONFIG_HOME"):
        return None
    return {**os.environ, "XDG_CONFIG_HOME": str(pathlib.Path(folder) / "settings")}


def make_probe(host, folder):
    """Writes the probe into folder and returns (path, (left, right))."""
    demo = pathlib.Path(folder) / "demo.wav"
    _run([host, "demo-signal", demo, "--seconds", str(probe_signal.DEMO_S)])
    left, right, rate = float_wav.read(demo)
    if rate != probe_signal.RATE:
        raise ValueError(f"the demo signal came at {rate} Hz")
    probe = probe_signal.build(left, right)
    path = pathlib.Path(folder) / "probe.wav"
    float_wav.write(path, *probe, rate=probe_signal.RATE)
    return path, probe


def render_bank(host, plugin, presets, measure, jobs=None):
    """Renders the probe through each preset and yields (preset, measure(preset, probe, output))
    in order of the presets; only the measures are kept, never the renders. The renders mostly wait on the plug-in's pause after a selection, so more of
    them run at once than there are processors."""
    jobs = jobs or 2 * (os.cpu_count() or 1)
    with tempfile.TemporaryDirectory(prefix="zeq-bank-") as folder:
        probe_path, probe = make_probe(host, folder)
        env = private_settings(folder)

        def one(preset):
            out = pathlib.Path(folder) / f"out{preset}.wav"
            _run([host, "render", plugin, probe_path, out, "--preset", str(preset)], env)
            left, right, _ = float_wav.read(out)
            out.unlink()
            return measure(preset, probe, (left, right))

        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            yield from zip(presets, pool.map(one, presets))
