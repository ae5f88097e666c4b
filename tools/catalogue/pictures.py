"""Frames the sample catalogue's drawings as covers, tiles and icons."""

import re
import subprocess

STILL = ".shut{display:none}"


def read_drawings(folder):
    """The insides of all drawings: they use each other's pieces."""
    return "".join(re.sub(r"</?svg[^>]*>", "", file.read_text()) for file in sorted(folder.glob("*.svg")))


def lettering(text, y, size, ink):
    common = f'text-anchor="middle" font-family="Quicksand" font-weight="bold" font-size="{size}"'
    layers = ((size * 0.07, ink, 0.26), (0, ink, 0.26), (0, "#fff", 0.035))
    return "".join(
        f'<text y="{y + drop}" {common} fill="{colour}" stroke="{colour}" stroke-width="{size * width}">{text}</text>'
        for drop, colour, width in layers)


def stage(game, hero_y):
    art = game["art"]
    return (f'<use href="#{art}-scene"/>'
            f'<g transform="translate(0 {hero_y})"><use class="hero" href="#{art}"/></g>')


def clipped(shape, inside):
    return f'<clipPath id="frame">{shape}</clipPath><g clip-path="url(#frame)">{inside}</g>'


def cover(game):
    return stage(game, 80) + f'<g class="title">{lettering(game["title"], -268, 104, game["ink"])}</g>'


def regular(game):
    band = f'<path d="M-340 300Q0 250 340 300V460H-340Z" fill="{game["ink"]}"/>'
    return clipped('<rect x="-336" y="-448" width="672" height="896" rx="72"/>',
                   stage(game, -70) + band + lettering(game["title"], 392, 86, game["ink"]))


def round_tile(game):
    return (clipped('<circle r="370"/>', stage(game, 10))
            + '<circle r="364" fill="none" stroke="#fff" stroke-width="32"/>')


def icon(game):
    return clipped('<rect x="-320" y="-320" width="640" height="640" rx="150"/>', stage(game, 0))


# By kind: what is drawn, how much of the drawing shows, and the width in pixels.
FRAMES = {
    "cover": (cover, (1600, 900), 1280),
    "regular": (regular, (672, 896), 420),
    "round": (round_tile, (760, 760), 360),
    "icon": (icon, (640, 640), 256),
}


def render(drawings, body, view, pixels, style=STILL):
    """A PNG of what lies round the origin."""
    width, height = view
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-width / 2} {-height / 2} {width} {height}"'
           f' stroke-linecap="round" stroke-linejoin="round">'
           f"<style>{style}</style><defs>{drawings}</defs>{body}</svg>")
    return subprocess.run(["rsvg-convert", "--width", str(pixels)], input=svg.encode(),
                          stdout=subprocess.PIPE, check=True).stdout
