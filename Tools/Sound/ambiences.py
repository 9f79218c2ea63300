"""What each place sounds like: a steady bed of wind or water, and the creatures that call over it."""

import numpy as np

from .instruments import bamboo, bubble
from .synth import Track, clock, decay, fade, glide, noise, pitch, swell

SECONDS = 16


def bed(low, high, gain, gusts=2, depth=0.5):
    """Noise that rises and falls a whole number of times in the loop."""

    def layer(track, random):
        turn = 2 * np.pi * clock(SECONDS) / SECONDS + random.uniform(0, 2 * np.pi)
        for pan in (-0.8, 0.8):
            wave = 0.7 * np.sin(gusts * turn + 0.4 * pan) + 0.3 * np.sin((gusts + 1) * turn)
            track.add(noise(random, SECONDS, low, high) * (1 + depth * wave), gain=gain, pan=pan)

    return layer


def calls(sound, count, gain):
    """A sound heard `count` times in the loop, at uneven times and from different sides."""

    def layer(track, random):
        for index in range(count):
            at = (index + random.uniform(0, 0.8)) * SECONDS / count
            track.add(sound(random), at, gain * random.uniform(0.5, 1), random.uniform(-0.8, 0.8))

    return layer


def phrase(syllables, gap):
    return np.concatenate([np.concatenate([syllable, 0 * clock(gap)]) for syllable in syllables])


def maya(random):
    top = random.uniform(3000, 3900)
    return phrase([swell(glide(0.07, top * 0.75, top, top * 0.8)) for _ in range(random.integers(2, 5))], 0.07)


def oriole(random):
    base = random.uniform(1150, 1400)
    shapes = [(0.14, 1, 1.2), (0.1, 1.5, 1.4), (0.3, 1.1, 1.6, 1.15)]
    return phrase([swell(glide(seconds, *(base * step for step in steps))) for seconds, *steps in shapes], 0.04)


def dove(random):
    base = random.uniform(560, 640)
    return phrase([swell(glide(seconds, base, base * 1.1, base * 0.95)) for seconds in (0.25, 0.12, 0.12, 0.3)], 0.07)


def owl(random):
    base = random.uniform(350, 390)
    return phrase([swell(glide(seconds, base, base * 1.06, base * 0.9)) for seconds in (0.3, 0.6)], 0.18)


def throaty(seconds, *frequencies):
    return swell(sum(glide(seconds, *(n * f for f in frequencies)) / n for n in range(1, 5)))


def tern(random):
    base = random.uniform(1000, 1250)
    return phrase([throaty(0.3, base, base * 1.35, base * 1.1, base * 0.9)] * 2, 0.12)


def hen(random):
    clucks = [throaty(0.07, 430, 330)] * random.integers(3, 6)
    return phrase([*clucks, throaty(0.24, 420, 640, 560)], 0.13)


def tuko(_):
    return phrase([phrase([throaty(0.1, 620, 540), throaty(0.22, 480, 340)], 0.08)] * 3, 0.55)


def frog(random):
    base = random.uniform(380, 520)
    return phrase([phrase([throaty(0.022, base, base * 1.1)] * 6, 0.006)] * 2, 0.12)


def cricket(random):
    tone = random.choice([3900, 4300])
    return phrase([swell(glide(0.028, tone, tone * 0.98))] * 4, 0.012)


def cicada(random):
    return fade(noise(random, 4, 3800, 4600) * (1 + np.sin(2 * np.pi * 42 * clock(4))), 1.8, 1.8)


def drip(random):
    return bubble(random.uniform(700, 1500), 0.07)


def ripple(random):
    return bubble(random.uniform(400, 1300), 0.04)


def bamboo_chimes(random):
    return phrase([decay(bamboo(pitch(name))[:7000], 0.1) for name in random.choice(["G5", "A5", "D6", "E5"], 4)], 0.03)


BREEZE = bed(120, 700, 0.022)
LEAVES = bed(1200, 3800, 0.006, gusts=3, depth=0.8)
NIGHT_AIR = bed(90, 400, 0.017)

# The seconds of echo in each place, and its layers.
PLACES = {
    "town": (0.7, [BREEZE, LEAVES, calls(maya, 8, 0.2), calls(oriole, 2, 0.16)]),
    "cove": (0.6, [bed(90, 800, 0.09, depth=0.8), bed(900, 4000, 0.03, depth=0.95), calls(tern, 2, 0.18)]),
    "dusk": (1.2, [NIGHT_AIR, calls(cricket, 20, 0.07), calls(tuko, 1, 0.14), calls(cicada, 1, 0.015)]),
    "village": (0.7, [BREEZE, calls(dove, 3, 0.17), calls(maya, 4, 0.12), calls(bamboo_chimes, 3, 0.2)]),
    "backyard": (0.5, [BREEZE, LEAVES, calls(hen, 3, 0.2), calls(maya, 5, 0.12)]),
    "bald-forest": (1.0, [bed(200, 1100, 0.035, depth=0.8), calls(cicada, 2, 0.022), calls(dove, 1, 0.1)]),
    "mound": (1.2, [NIGHT_AIR, calls(cricket, 36, 0.07), calls(frog, 6, 0.13), calls(owl, 1, 0.14)]),
    "grove": (1.8, [NIGHT_AIR, LEAVES, calls(oriole, 3, 0.11), calls(owl, 2, 0.13), calls(cricket, 8, 0.04)]),
    "gorge": (2.0, [bed(100, 500, 0.06, depth=0.7), bed(600, 2800, 0.025, depth=0.1), calls(ripple, 220, 0.14)]),
    "cave": (3.0, [bed(60, 240, 0.022, gusts=1), calls(drip, 13, 0.35), calls(ripple, 50, 0.025)]),
    "summit": (1.5, [bed(110, 600, 0.07, depth=0.8), bed(700, 850, 0.025, gusts=3, depth=0.95), calls(owl, 1, 0.1)]),
}


def ambience(random, place):
    echo, layers = PLACES[place]
    track = Track(SECONDS, loop=True)
    for layer in layers:
        layer(track, random)
    track.reverberate(random, echo, 0.3 * echo)
    return track
