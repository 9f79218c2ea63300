"""Pages, the places behind them, and how a story turns from one page to the next."""

import math
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFilter

from .drawing import CREAM, GROUND, HEIGHT, WIDTH, art, label, paste, paste_centred, tiled

FPS = 24
TURN_SECONDS = 0.5
CAPTION_SIZE, CAPTION_Y = 44, 654
WORLD_WIDTH = 1728

GROUNDS = {
    "town": "grass",
    "cove": "sand",
    "dusk": "road",
    "village": "grass",
    "bald-forest": "dry",
    "mound": "night",
    "grove": "moss",
    "gorge": "moss",
    "cave": "rock",
    "summit": "peak",
}
CLOUDY = {"town", "cove", "village"}


@dataclass
class Outdoors:
    """One of the game's places: its layers slide at their own pace behind the ground."""

    place: str
    gap: tuple = None  # where the ground breaks off and starts again
    water: bool = False  # fills the gap
    pan: float = FPS  # pixels a second

    def draw(self, canvas, time):
        camera = round(self.pan * time)
        backdrop = f"Backdrops/{self.place}"
        paste(canvas, art(f"{backdrop}-sky").resize((WIDTH, HEIGHT)), 0, 0)
        paste(canvas, art(f"{backdrop}-landmark"), 250, GROUND - 480)
        if self.place in CLOUDY:
            for number, (x, y) in enumerate([(110, 70), (450, 30), (1150, 150)], 1):
                paste(canvas, art(f"Backdrops/cloud-{number}"), x - FPS / 2 * time, y)
        if self.place == "cave":
            paste(canvas, tiled(f"{backdrop}-roof", WORLD_WIDTH), -camera / 2, 0)
        paste(canvas, art(f"{backdrop}-far"), 0, 270)
        near = tiled(f"{backdrop}-near", WORLD_WIDTH)
        canvas.paste(near.getpixel((0, near.height - 1))[:3], (0, 588, WIDTH, HEIGHT))
        paste(canvas, near, -camera / 2, 330)
        if self.water:
            self.draw_water(canvas, time, camera)
        edges = [-40, *(self.gap or ()), WORLD_WIDTH]
        for left, right in zip(edges[::2], edges[1::2]):
            self.draw_ground(canvas, left - camera, right - camera)
        return camera

    def draw_water(self, canvas, time, camera):
        paste(canvas, tiled("Terrain/water-body", WIDTH), 0, GROUND + 50)
        paste(canvas, tiled("Terrain/water-top", WORLD_WIDTH), -camera - round(FPS * time), GROUND + 14)

    def draw_ground(self, canvas, left, right):
        terrain = f"Terrain/{GROUNDS[self.place]}"
        paste(canvas, tiled(f"{terrain}-fill", right - left - 4), left + 2, GROUND)
        paste(canvas, art(f"{terrain}-side"), right - 14, GROUND)
        paste(canvas, art(f"{terrain}-side", flip=True), left - 10, GROUND)
        paste(canvas, tiled(f"{terrain}-top", right - left), left, GROUND - 12)
        paste(canvas, art(f"{terrain}-cap"), right - 20, GROUND - 12)
        paste(canvas, art(f"{terrain}-cap", flip=True), left - 12, GROUND - 12)


@dataclass
class Painting:
    """One of the paintings behind the game's screens, with its floor brought up to the pages' ground."""

    name: str

    def draw(self, canvas, _):
        paste(canvas, art(f"Screens/{self.name}", 0.85), -40, -96)
        return 0


@dataclass
class Page:
    seconds: float
    caption: str
    setting: object  # draws itself, and gives how far the camera has moved
    actors: list  # back to front

    def picture(self, time):
        canvas = Image.new("RGB", (WIDTH, HEIGHT))
        camera = self.setting.draw(canvas, time)
        for actor in self.actors:
            actor.draw(canvas, time, camera)
        paste_centred(canvas, label(self.caption, CAPTION_SIZE), WIDTH / 2, CAPTION_Y)
        return canvas


def turn(old, new, progress):
    """The old page peels away from its lower right corner, showing its blank back."""
    slant = 130
    fold = (WIDTH + slant) * (1 - (1 - math.cos(math.pi * progress)) / 2 * 1.13)
    curl = 30 + 260 * math.sin(math.pi * progress)

    def mask(left, right, blur):
        shape = Image.new("L", old.size)
        corners = [(left + slant, 0), (right + slant, 0), (right - slant, HEIGHT), (left - slant, HEIGHT)]
        ImageDraw.Draw(shape).polygon(corners, 255)
        return shape.filter(ImageFilter.GaussianBlur(blur))

    old.paste(new, mask=mask(fold, 2 * WIDTH, 1))
    old.paste("black", mask=mask(fold - curl - 10, fold + 40, 20).point(lambda value: value * 0.4))
    old.paste(CREAM, mask=mask(fold - curl, fold, 1))
    old.paste("#e6d5ae", mask=mask(fold - curl / 4, fold - 10, 8))
    return old


@dataclass
class Story:
    pages: list
    ensemble: object = None  # who plays the score; a story without one is silent
    score: str = ""

    @property
    def seconds(self):
        return sum(page.seconds for page in self.pages)

    def frames(self):
        for previous, page in zip([None, *self.pages], self.pages):
            for frame in range(round(page.seconds * FPS)):
                time = frame / FPS
                picture = page.picture(time)
                if previous and time < TURN_SECONDS:
                    picture = turn(previous.picture(previous.seconds + time), picture, time / TURN_SECONDS)
                yield picture
