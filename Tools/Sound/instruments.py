"""The band. Each instrument turns a MIDI note into a sound built from decaying partials."""

from functools import cache

import numpy as np

from .synth import clock, decay, fade, glide, hertz


def ring(frequency, seconds, partials):
    """Sums partials given as (ratio to the frequency, strength, seconds to decay)."""
    time = clock(seconds)
    return sum(
        strength * np.sin(2 * np.pi * frequency * ratio * time + index**2) * np.exp(-time / life)
        for index, (ratio, strength, life) in enumerate(partials)
        if frequency * ratio < 10000
    )


def string(frequency, seconds, life, pluck_point, roll_off):
    """A plucked string: where it is plucked shapes the partials, and the high ones die first."""
    partials = [
        (n * (1 + 4e-5 * n * n), np.sin(np.pi * n * pluck_point) / n**roll_off, life / (1 + 0.3 * (n - 1)))
        for n in range(1, 20)
    ]
    return ring(frequency, seconds, partials) / np.sin(np.pi * pluck_point)


@cache
def bandurria(note, seconds=0.7):
    """Its strings come in pairs, never quite in tune with each other."""
    pair = sum(string(hertz(note + detune), seconds, 0.3, 0.16, 1.6) for detune in (-0.03, 0.03))
    return fade(pair / 2, 0.002, seconds / 3)


@cache
def guitar(note, seconds=0.6):
    return fade(string(hertz(note), seconds, 0.5, 0.22, 1.6), 0.003, seconds / 3)


@cache
def bass(note, seconds=1.0):
    return fade(string(hertz(note), seconds, 0.55, 0.25, 1.5), 0.006, seconds / 3)


@cache
def kulintang(note):
    """A small bossed gong: a slowly beating fundamental under brief, inharmonic overtones."""
    partials = [(1, 1, 0.5), (1.005, 0.3, 0.7), (2.01, 0.22, 0.28), (2.92, 0.12, 0.13), (4.16, 0.06, 0.06)]
    return fade(ring(hertz(note), 2.4, partials), 0.003, 0.6)


@cache
def agung(note):
    partials = [(1, 1, 0.9), (1.012, 0.35, 1.0), (2, 0.45, 0.6), (2.98, 0.18, 0.4), (4.2, 0.05, 0.2)]
    return fade(ring(hertz(note), 3.5, partials), 0.012, 1.0)


@cache
def bamboo(note):
    return fade(ring(hertz(note), 0.45, [(1, 1, 0.08), (2.76, 0.22, 0.025), (5.4, 0.06, 0.01)]), 0.002, 0.1)


@cache
def chime(note):
    return fade(ring(hertz(note), 0.9, [(1, 1, 0.18), (2, 0.18, 0.1), (3.01, 0.08, 0.05)]), 0.002, 0.3)


def drum(frequency):
    return decay(glide(0.25, frequency * 1.6, frequency, frequency * 0.9, frequency * 0.85), 0.05)


def bubble(frequency, seconds=0.06):
    return decay(glide(seconds, frequency, frequency * 1.7), seconds / 3)
