"""The short sounds that answer what the player does. Each has a voice of its own, so that none is taken for another."""

from .instruments import bamboo, bandurria, bubble, chime, drum, guitar, kulintang
from .synth import Track, decay, fade, glide, noise, pitch, swell


def run(instrument, notes, gap, seconds):
    track = Track(seconds)
    for index, note in enumerate(notes.split()):
        track.add(instrument(pitch(note)), index * gap)
    return track


def general(_):
    return run(kulintang, "D5 G5", 0.08, 0.6)


def click(_):
    track = Track(0.12)
    track.add(decay(bamboo(pitch("A5")), 0.04))
    return track


def note(random):
    """A page turns and a pencil scribbles."""
    track = Track(0.5)
    track.add(swell(noise(random, 0.16, 700, 3000)), gain=0.5)
    for stroke in range(3):
        track.add(swell(noise(random, 0.06, 1800 + 300 * stroke, 3600)), 0.18 + 0.075 * stroke, 0.35)
    track.add(bamboo(pitch("E6")), 0.1, 0.7)
    return track


def npc(_):
    """Three hummed syllables, like a greeting."""
    track = Track(0.42)
    for at, seconds, start, end in [(0, 0.09, 370, 410), (0.1, 0.08, 340, 320), (0.19, 0.16, 420, 540)]:
        voice = sum(gain * glide(seconds, start * n, end * n) for n, gain in [(1, 1), (2, 0.45), (3, 0.2)])
        track.add(fade(voice, 0.015, 0.05), at)
    return track


def drop(random):
    track = Track(0.4)
    track.add(drum(170))
    track.add(decay(noise(random, 0.1, 300, 1400), 0.02), gain=0.25)
    track.add(drum(240), 0.13, 0.4)
    return track


def success(random):
    track = run(bandurria, "G4 B4 D5 G5", 0.09, 1.4)
    for index, name in enumerate(["G5", "B5", "D6"]):
        track.add(chime(pitch(name)), 0.42 + 0.015 * index, 0.6)
    track.add(guitar(pitch("G3"), 0.9), 0.42, 0.6)
    track.reverberate(random, 0.9, 0.25)
    return track


def coin(_):
    return run(chime, "D6 A6 F#6 D7", 0.045, 0.7)


def throw(random):
    track = Track(0.34)
    for step, centre in enumerate([450, 750, 1200, 1800]):
        track.add(swell(noise(random, 0.15, centre * 0.8, centre * 1.2)), 0.045 * step, 1 - 0.17 * step)
    track.add(swell(glide(0.24, 300, 520, 950)), gain=0.6)
    return track


def game_over(random):
    """A sigh rather than a scolding."""
    track = run(guitar, "B4 G4 F#4", 0.24, 1.9)
    for index, name in enumerate(["E3", "B3", "E4"]):
        track.add(guitar(pitch(name), 1.1), 0.75 + 0.03 * index, 0.6)
    track.reverberate(random, 1.0, 0.3)
    return track


def dig(random):
    track = Track(0.6)
    track.add(drum(120), gain=0.9)
    track.add(decay(noise(random, 0.25, 500, 2800), 0.06), gain=0.45)
    for at in random.uniform(0.2, 0.46, 22):
        track.add(decay(noise(random, 0.04, 250, 1600), 0.01), at, random.uniform(0.1, 0.3))
    return track


def seed(random):
    track = Track(0.6)
    for at, name in [(0, "E6"), (0.09, "C6"), (0.15, "D6"), (0.24, "A5"), (0.29, "G5")]:
        track.add(decay(bamboo(pitch(name)), 0.02), at)
        track.add(decay(noise(random, 0.04, 2000, 5000), 0.008), at, 0.12)
    track.add(bubble(330, 0.1), 0.37, 0.7)
    return track


def pour(random):
    track = Track(1.6)
    track.add(fade(noise(random, 1.5, 900, 4500), 0.2, 0.5), gain=0.12)
    for at in random.uniform(0.02, 1.4, 130):
        track.add(bubble(random.uniform(450, 1200) * (1 + at / 3), 0.045), at, random.uniform(0.15, 0.6))
    return track


def catch(random):
    """The net swishes and something twinkles inside."""
    track = Track(0.8)
    track.add(swell(noise(random, 0.13, 900, 2600)), gain=0.25)
    track.add(bubble(520, 0.1), 0.09, 1.2)
    track.add(chime(pitch("B6")), 0.18, 0.5)
    return track


CUES = [general, click, note, npc, drop, success, coin, throw, game_over, dig, seed, pour, catch]
