"""The game's pictures, type and colours, as the videos draw them."""

import io
import math
import subprocess
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ASSETS = Path(__file__).resolve().parents[2] / "Assets"
WIDTH, HEIGHT = 1280, 720
GROUND = 556
INK, CREAM, RED, BLUE = "#3b2a24", "#fff8e7", "#e5483c", "#2f80c9"
OVERSAMPLE = 3  # PIL draws shapes with hard edges, so they are drawn large and shrunk


@cache
def art(name, scale=1.0, flip=False):
    command = ["rsvg-convert", f"--zoom={scale}", ASSETS / "Art" / f"{name}.svg"]
    picture = Image.open(io.BytesIO(subprocess.check_output(command))).convert("RGBA")
    return picture.transpose(Image.FLIP_LEFT_RIGHT) if flip else picture


@cache
def tiled(name, width, scale=1.0):
    tile = art(name, scale)
    strip = Image.new("RGBA", (width, tile.height))
    for left in range(0, width, tile.width):
        strip.paste(tile, (left, 0))
    return strip


@cache
def font(size):
    return ImageFont.truetype("Andika-Bold.ttf", size)


def paste(canvas, picture, left, top):
    """Places a picture between pixels if need be, so that slow motion does not judder."""
    shift = left % 1
    if shift > 0.01:
        size = (picture.width + 1, picture.height)
        picture = picture.transform(size, Image.AFFINE, (1, 0, -shift, 0, 1, 0), Image.BILINEAR)
    canvas.paste(picture, (math.floor(left), round(top)), picture)


def paste_centred(canvas, picture, x, y, size=1.0, angle=0.0):
    if size < 0.05:
        return
    if size != 1:
        picture = picture.resize((math.ceil(picture.width * size), math.ceil(picture.height * size)), Image.BICUBIC)
    if angle:
        picture = picture.rotate(angle, Image.BICUBIC, expand=True)
    paste(canvas, picture, round(x - picture.width / 2), y - picture.height / 2)


@cache
def panel(width, height):
    """A cream panel with the thick lower edge that the game's panels have."""
    picture = Image.new("RGBA", (width * OVERSAMPLE, height * OVERSAMPLE))
    pen = ImageDraw.Draw(picture)
    for box, radius, colour in [((0, 0, width, height), 28, INK), ((4, 4, width - 4, height - 11), 24, CREAM)]:
        pen.rounded_rectangle([edge * OVERSAMPLE - 0.5 for edge in box], radius * OVERSAMPLE, colour)
    return picture.resize((width, height), Image.LANCZOS)


@cache
def label(text, size, colour=INK):
    width, height = round(font(size).getlength(text) + 1.8 * size), round(1.5 * size) + 30
    if width > WIDTH - 60:
        raise ValueError(f"too long for one line: {text}")
    picture = panel(width, height).copy()
    ImageDraw.Draw(picture).text((width / 2, height / 2 + 0.36 * size - 5), text, colour, font(size), anchor="ms")
    return picture
