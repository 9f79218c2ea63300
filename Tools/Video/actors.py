"""What stands and moves on a page. An actor has `draw(canvas, time, camera)`; times are seconds into the page."""

import math
from dataclasses import dataclass

import numpy as np
from PIL import ImageDraw

from .drawing import BLUE, GROUND, INK, RED, art, font, label, panel, paste_centred

PEOPLE_SCALE = 1.6  # larger than in the game, as in a picture book
POP_SECONDS = 0.4
FLOOR = GROUND + 3  # things stand a little way into the grass


def pop(age):
    """The size of something that appeared `age` seconds ago: it overshoots a little, then settles."""
    left = 1 - np.clip(age / POP_SECONDS, 0, 1)
    return 1 - 2.7 * left**3 + 1.7 * left**2


@dataclass
class Sprite:
    """A picture placed by the middle of its bottom edge."""

    name: str
    x: float
    y: float = FLOOR
    scale: float = 1.0
    flip: bool = False
    frames: tuple = ()  # the numbers that follow the name, in playing order
    fps: float = 2
    route: tuple = ()  # (time, x, y) of each stop after the start
    appears: float = -math.inf
    vanishes: float = math.inf
    poof: bool = False  # it appears or vanishes in a puff of smoke
    bob: float = 0  # pixels
    hop: float = 0  # pixels
    sway: float = 0  # degrees

    def place(self, time):
        times, xs, ys = zip((0, self.x, self.y), *self.route)
        return np.interp(time, times, xs), np.interp(time, times, ys)

    def pose(self, time):
        return f"{self.name}-{self.frames[int(time * self.fps) % len(self.frames)]}" if self.frames else self.name

    def draw(self, canvas, time, camera):
        picture = art(self.pose(time), self.scale, self.flip)
        x, y = self.place(time)
        phase = 3.5 * time + self.x  # neighbours do not move in step
        x -= camera
        y -= picture.height / 2 + self.bob * math.sin(phase) + self.hop * abs(math.sin(2 * phase))
        size = pop(time - self.appears) * np.clip(1 - (time - self.vanishes) / 0.2, 0, 1)
        paste_centred(canvas, picture, x, y, size, self.sway * math.sin(phase))
        for age in (time - self.appears, time - self.vanishes):
            if self.poof and -0.15 < age < 0.4:
                paste_centred(canvas, art("Items/poof"), x, y, math.sin(math.pi * (age + 0.15) / 0.55), 60 * age)


class Dude(Sprite):
    """He walks while his route moves him, otherwise breathes and blinks, and gasps once `startled`."""

    def __init__(self, x, route=(), y=GROUND, startled=math.inf):
        soles = 7 * PEOPLE_SCALE  # they are above the bottom of his pictures
        stops = [(time, stop, y + soles) for time, stop in route]
        super().__init__("Characters/dude", x, y + soles, PEOPLE_SCALE, route=stops)
        self.startled = startled

    def draw(self, canvas, time, camera):
        super().draw(canvas, time, camera)
        x, y = self.place(time)
        item("tap-marker", x, y - 215, appears=self.startled).draw(canvas, time, camera)

    def pose(self, time):
        if time >= self.startled:
            return f"{self.name}-fall"
        if self.place(time) != self.place(time + 0.01):
            return f"{self.name}-walk-{int(time * 12) % 6 + 1}"
        return f"{self.name}-idle-{3 if time % 2.6 > 2.47 else int(time * 2) % 2 + 1}"


def person(name, x, y=FLOOR, scale=PEOPLE_SCALE, **options):
    return Sprite(f"Characters/{name}", x, y, scale, frames=(1, 2), **options)


def manananggal(x, y, scale=1.3, **options):
    return Sprite("Characters/manananggal", x, y, scale, frames=(1, 2, 3, 4), fps=8, bob=10, **options)


def scenery(name, x, scale=1.0, y=FLOOR, **options):
    return Sprite(f"Scenery/{name}", x, y, scale, **options)


def item(name, x, y=FLOOR, scale=1.3, **options):
    return Sprite(f"Items/{name}", x, y, scale, **options)


def fireflies(*places):
    return [item("firefly", x, y, 0.9, bob=12, sway=10, route=[(5, x + 60, y - 30)]) for x, y in places]


def sparkles(x, y, wide, high, appears):
    """A ring of sparkles that light up one after another."""
    places = [(x + wide * math.cos(turn), y + high * math.sin(turn)) for turn in np.arange(7) * 0.9]
    return [item("sparkle", *place, appears=appears + 0.1 * n, bob=6, sway=15) for n, place in enumerate(places)]


@dataclass
class Notebook:
    """A leaf of Dude's notebook, on which a word is written letter by letter."""

    word: str
    x: float
    y: float
    appears: float

    def draw(self, canvas, time, camera):
        leaf = panel(round(font(84).getlength(self.word)) + 140, 190).copy()
        pen = ImageDraw.Draw(leaf)
        for line in (58, 122):
            pen.line([(5, line), (leaf.width - 6, line)], "#b5dcee", 3)
        pen.line([(62, 5), (62, 178)], "#f0a8a0", 3)
        for ring in range(30, 160, 38):
            pen.rounded_rectangle([(0, ring), (36, ring + 10)], 5, INK)
        letters = max(0, int((time - self.appears - POP_SECONDS) * 7))
        pen.text((90, 120), self.word[:letters], BLUE, font(84), anchor="ls")
        paste_centred(canvas, leaf, self.x - camera, self.y, pop(time - self.appears), 3)


@dataclass
class Banner:
    text: str
    x: float
    y: float
    appears: float

    def draw(self, canvas, time, camera):
        paste_centred(canvas, label(self.text, 120, RED), self.x - camera, self.y, pop(time - self.appears))
