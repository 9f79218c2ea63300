"""Signals as numpy arrays: how to make, filter, mix, level and save them.

Filters and reverb work on the whole spectrum at once. That treats a signal as a circle, which is what keeps a loop
seamless; a sound that plays once just leaves room for its tail.
"""

import subprocess
import zlib

import numpy as np

RATE = 44100
PEAK_LIMIT = 0.8  # leaves room for the encoder's overshoot
CUE_LEVEL, TUNE_LEVEL, AMBIENCE_LEVEL = -18, -21, -33  # LUFS
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def seeded(name):
    """A random source of the sound's own, so that changing one sound leaves the others as they were."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(name):
    """The MIDI number of a note written like "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + {"#": 1, "b": -1, "": 0}[name[1:-1]]


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def fade(signal, attack=0.003, release=0.02):
    time = np.arange(signal.shape[-1]) / RATE
    ramp = np.clip(time / attack, 0, 1) * np.clip(time[::-1] / release, 0, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def glide(seconds, *frequencies):
    """A sine that slides through the frequencies at an even pace."""
    time = clock(seconds)
    frequency = np.interp(time, np.linspace(0, seconds, len(frequencies)), frequencies)
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def decay(signal, seconds):
    return fade(signal * np.exp(-np.arange(len(signal)) / RATE / seconds))


def swell(signal):
    return signal * np.hanning(len(signal))


def filtered(signal, gain_at):
    count = signal.shape[-1]
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * gain_at(frequency), count)


def noise(random, seconds, low, high):
    """Noise of unit power between two frequencies."""
    white = random.standard_normal(samples(seconds))
    band = filtered(white, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 6)) ** -0.5)
    return band / band.std()


class Track:
    """A stereo mix. On a loop, what runs past the end sounds at the start."""

    def __init__(self, seconds, loop=False):
        self.seconds = seconds
        self.loop = loop
        self.signal = np.zeros((2, samples(seconds)))

    def add(self, sound, at=0.0, gain=1.0, pan=0.0):
        length = self.signal.shape[1]
        places = samples(at) + np.arange(len(sound))
        kept = slice(None) if self.loop else (places >= 0) & (places < length)
        angle = (pan + 1) * np.pi / 4
        self.signal[:, places[kept] % length] += np.outer([np.cos(angle), np.sin(angle)], sound[kept] * gain)

    def reverberate(self, random, seconds, amount):
        length = self.signal.shape[1]
        size = length if self.loop else length + samples(seconds)
        for channel in self.signal:
            room = fade(noise(random, seconds, 200, 4000) * np.exp(-7 * clock(seconds) / seconds), attack=0.02)
            room *= amount / np.linalg.norm(room)
            channel += np.fft.irfft(np.fft.rfft(channel, size) * np.fft.rfft(room, size), size)[:length]


def loudness(signal, window=None):
    """Close to LUFS: of the whole signal, or of its loudest `window` seconds."""
    heard = filtered(signal, lambda f: (1 + 0.58 / (1 + (1500 / f) ** 2)) / (1 + (38 / f) ** 2))
    power = (heard**2).sum(axis=0)
    if window is None:
        return 10 * np.log10(power.mean()) - 0.7
    energy = np.cumsum(np.pad(power, samples(window)))
    return 10 * np.log10((energy[samples(window) :] - energy[: -samples(window)]).max() / samples(window)) - 0.7


def save(track, path, level, window=None):
    """Writes the track as Ogg Vorbis at the given loudness, or as near to it as its peaks allow."""
    signal = track.signal if track.loop else fade(track.signal, attack=0.001, release=min(0.6, track.seconds / 5))
    gain = min(10 ** ((level - loudness(signal, window)) / 20), PEAK_LIMIT / np.abs(signal).max())
    pcm = np.round(signal.T * gain * 32767).astype("<i2")
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the same sound give the same file.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-o", path, "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)
