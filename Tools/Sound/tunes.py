"""The game's music, and the two ensembles that play it.

A score is bars parted by "|". A bar starts with its chord (for the gongs, the agung's note), and goes on with notes:
"G5" lasts a beat, "G5:1.5" a beat and a half, and "-" is a rest.
"""

import numpy as np

from .instruments import agung, bamboo, bandurria, bass, drum, guitar, kulintang
from .synth import Track, pitch

TREMOLO_STROKE = 0.075  # seconds
LAST_CHORD = 1.8  # seconds that a tune which ends leaves for its last bar

# The two bass notes, then the guitar's voicing.
CHORDS = {
    "G": "G2 D2 G3 B3 D4",
    "G7": "G2 B2 F3 B3 D4",
    "C": "C3 G2 G3 C4 E4",
    "D7": "D2 A2 F#3 C4 D4",
    "Am": "A2 E2 A3 C4 E4",
    "A7": "A2 E2 G3 C#4 E4",
    "Em": "E2 B2 G3 B3 E4",
    "B7": "B2 F#2 A3 B3 D#4",
}

THEME_CALL = """G D5 G5 A5 | G B5:2 A5:.5 G5:.5 | C E5 G5 E5 | G D5:3 |
    Am C5 E5 A5 | D7 A5:1.5 G5:.5 F#5 | G G5 A5 B5 | D7 A5:3"""
THEME_ANSWER = """G D5 G5 A5 | G7 B5:2 C6:.5 D6:.5 | C E6:1.5 D6:.5 C6 | G B5:3 |
    Am C6 A5 E5 | D7 F#5 B5 A5 | G G5:3"""
THEME_DANCE = """C E5:.5 G5:.5 C6 C6 | C C6:.5 B5:.5 A5 G5 | G D5:.5 G5:.5 B5 B5 | G B5:.5 A5:.5 G5 D5 |
    D7 D5:.5 F#5:.5 A5 A5 | D7 C6:1.5 B5:.5 A5 | G G5 B5 D6 | G7 D6:3"""
THEME_CLOSE = """C E6:2 C6 | Am A5 B5 C6 | G D6:2 B5 | Em G5 A5 B5 | A7 A5:1.5 G5:.5 E5 | D7 D5 F#5 A5 | G G5:3"""

TITLE = f"""{THEME_CALL} | {THEME_ANSWER} | G7 - G5:.5 F5:.5 E5:.5 D5:.5 | {THEME_DANCE} | {THEME_CLOSE} |
    D7 - A4:.5 B4:.5 C5"""

GUARDIAN = """D3 A4 D5:.5 E5:.5 D5 A4 | A2 B4:.5 A4:.5 G4 A4:2 | D3 A4 D5:.5 E5:.5 G5 E5 | A2 D5:.5 B4:.5 D5 E5:2 |
    G2 G5 E5:.5 D5:.5 B4 D5 | A2 E5:.5 D5:.5 B4 A4:2 | G2 G4 A4:.5 B4:.5 D5 B4 | D3 A4:.5 G4:.5 E4 D4:2 |
    G2 B4:.5 B4:.5 D5 B4:.5 A4:.5 G4 | D3 A4:.5 A4:.5 D5 E5:2 | G2 G5:.5 E5:.5 D5 B4:.5 D5:.5 B4 |
    A2 A4:1.5 G4:.5 E4 G4"""


def bars(score):
    """Each bar as (its chord, its notes as (beat in the bar, pitch, beats), its length in beats)."""
    parsed = []
    for bar in score.split("|"):
        chord, *words = bar.split()
        notes, beat = [], 0.0
        for word in words:
            name, _, beats = word.partition(":")
            beats = float(beats or 1)
            if name != "-":
                notes.append((beat, pitch(name), beats))
            beat += beats
        parsed.append((chord, notes, beat))
    return parsed


def pick(track, random, note, at, seconds, gain, pan):
    """A bandurria cannot hold a note, so its player picks a long one over and over."""
    if seconds < 0.5:
        track.add(bandurria(note), at + random.uniform(0, 0.006), gain, pan)
        return
    strokes = int(seconds / TREMOLO_STROKE) - 1
    for stroke in range(strokes):
        force = (0.7 + 0.2 * np.sin(np.pi * stroke / strokes)) * (0.8 if stroke % 2 else 1) if stroke else 1
        sound = bandurria(note, 0.45 if stroke == strokes - 1 else 0.13)
        track.add(sound, at + stroke * TREMOLO_STROKE + random.uniform(0, 0.006), gain * force, pan)


def rondalla(track, random, bar, start, beat, last):
    """A waltz: the tune, a second voice under it, and bass and guitar going oom-pah-pah."""
    chord, notes, _ = bar
    root, fifth, *voicing = map(pitch, CHORDS[chord].split())
    chord_tones = {note % 12 for note in [root, *voicing]}
    for offset, note, beats in notes:
        at = start + offset * beat
        pick(track, random, note, at, beats * beat, 1.0, -0.2)
        if note % 12 in chord_tones and beats >= 1:
            second = next(lower for lower in range(note - 3, 0, -1) if lower % 12 in chord_tones)
            pick(track, random, second, at, beats * beat, 0.4, 0.45)
    is_odd_bar = round(start / beat / 3) % 2
    track.add(bass(fifth if is_odd_bar and not last and chord in ("G", "D7") else root), start, 0.7)
    for strum in [0] if last else [1, 2]:
        for index, note in enumerate(voicing):
            at = start + strum * beat + 0.011 * index
            track.add(guitar(note, 1.6 if last else 0.4), at, random.uniform(0.17, 0.22), 0.3)


def gongs(track, random, bar, start, beat, last):
    """The kulintang's row of gongs, low on the left, over an agung and a soft drum."""
    low, notes, length = bar
    for offset, note, beats in notes:
        at = start + offset * beat
        track.add(kulintang(note), at + random.uniform(0, 0.008), random.uniform(0.8, 1), (note - 70) / 20)
        if beats >= 2 and not last:
            track.add(kulintang(note), at + beat, 0.3, (note - 70) / 20)
    track.add(agung(pitch(low)), start, 0.5)
    if last:
        return
    track.add(agung(pitch(low) + 12), start + length / 2 * beat, 0.2, 0.3)
    for count in range(int(length)):
        track.add(drum(150), start + count * beat, 0.1 if count % 2 else 0.2, -0.3)
        track.add(bamboo(pitch("D6")), start + (count + 0.5) * beat, 0.06, 0.5)


def perform(random, ensemble, score, seconds, loop=False):
    """Plays the score at whatever pace makes it last `seconds`."""
    track = Track(seconds, loop)
    parsed = bars(score)
    lengths = [length for _, _, length in parsed]
    beat = seconds / sum(lengths) if loop else (seconds - LAST_CHORD) / sum(lengths[:-1])
    for index, bar in enumerate(parsed):
        ensemble(track, random, bar, sum(lengths[:index]) * beat, beat, last=not loop and bar is parsed[-1])
    track.reverberate(random, 1.4, 0.35)
    return track


def title_tune(random):
    return perform(random, rondalla, TITLE, 38.4, loop=True)


def guardian_tune(random):
    return perform(random, gongs, GUARDIAN, 36, loop=True)


TUNES = [title_tune, guardian_tune]
