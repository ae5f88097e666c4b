"""Frames the sample catalogue's drawings as the pictures of the sample creatives."""

from pictures import clipped, lettering, stage

WIDGET = ((700, 700), 340)
# A pop-up is shown at one unit for a pixel.
POPUP = ((740, 940), 740)
PLAY_NEXT = ["fox", "owl"]


def card(size, radius, rim, inside):
    """With rounded corners and a white rim."""
    width, height = size[0] - rim, size[1] - rim
    shape = f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="{radius}"'
    return clipped(shape + "/>", inside) + f'{shape} fill="none" stroke="#fff" stroke-width="{rim}"/>'


def widget(inside):
    return (card(WIDGET[0], 170, 40, inside), *WIDGET)


def captioned(inside, ink):
    return widget(inside + f'<rect x="-350" y="130" width="700" height="220" fill="{ink}"/>')


def popup(inside):
    return (card(POPUP[0], 80, 20, inside), *POPUP)


def poster(game):
    band = f'<path d="M-380 250Q0 190 380 250V480H-380Z" fill="{game["ink"]}"/>'
    return popup(f'<g transform="scale(1.05)">{stage(game, -100)}</g>' + band
                 + lettering(game["title"], 338, 88, game["ink"]))


def jobs(games):
    """By file name: what is drawn, how much of the drawing shows, and the width in pixels."""
    pictures = {
        "action": ('<use href="#creative-action"/>', (464, 148), 464),
        "close": ('<use href="#creative-close"/>', (144, 144), 144),
        "badge": ('<use href="#creative-badge"/>', (196, 196), 196),
        "rate_widget": captioned('<use href="#creative-rate-widget"/>', "#8862DC"),
        "rate_popup": popup('<use href="#creative-rate-popup"/>'),
    }
    for game in games:
        pictures[game["art"] + "_widget"] = widget(stage(game, 0))
        pictures[game["art"] + "_popup"] = poster(game)
        if game["art"] in PLAY_NEXT:
            pictures[game["art"] + "_next"] = captioned(stage(game, -30), game["ink"])
    return {f"creative_{name}.png": job for name, job in pictures.items()}
