#!/usr/bin/python3
"""Remakes the sound clips beside this file: all, or those whose path holds one of the arguments.

Music and jingles are played from scores/ on sampled instruments; tools and voices are made here.
Needs python3-numpy, abcmidi, fluidsynth, fluid-soundfont-gm and sox.
"""

import re
import subprocess
import sys
import tempfile
import zlib
from dataclasses import dataclass
from functools import partial
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100

# The level of a clip's loudest fifth of a second, in dB below full scale.
EFFECT_DB = -18
STEADY_DB = -21
MUSIC_DB = -24
PEAK_DB = -4
SQUEEZE_DB = 4

random = np.random.default_rng()


# Building blocks


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, values):
    """Passes smoothly through evenly spaced values."""
    place = clock(seconds) / seconds * (len(values) - 1)
    step = place % 1
    return np.interp(place - step + step * step * (3 - 2 * step), range(len(values)), values)


def band(signal, low, high):
    """Keeps low to high hertz, with soft shoulders, at unit power."""
    hertz = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6)) ** -0.5
    kept = np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))
    return kept / kept.std()


def noise(seconds, low, high):
    return band(random.standard_normal(round(seconds * RATE)), low, high)


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def motor(hertz, harmonics, slope):
    turn = phase(hertz)
    return sum(np.sin(k * turn + k * k) / k**slope for k in range(1, harmonics + 1))


def mix(seconds, placed):
    """Adds up (start in seconds, signal) pairs."""
    total = np.zeros(round(seconds * RATE))
    for start, signal in placed:
        span = total[round(start * RATE) :][: len(signal)]
        span += signal[: len(span)]
    return total


def fade(signal, rise, fall):
    time = np.arange(len(signal)) / RATE
    gain = np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)
    return (signal.T * np.sin(gain * np.pi / 2) ** 2).T


def bubble(hertz, seconds):
    """A bubble rings higher as it dies away."""
    age = clock(seconds) / seconds
    return fade(np.sin(phase(hertz * (1 + 1.1 * age))) * np.exp(-4 * age), 0.002, seconds / 4)


def bubbles(seconds, per_second, low, high):
    def one():
        hertz = low * (high / low) ** random.random()
        return bubble(hertz, 0.012 + 25 / hertz) * random.uniform(0.2, 1)

    starts = random.uniform(0, seconds - 0.08, int(seconds * per_second))
    return mix(seconds, [(start, one()) for start in starts])


def tick(*rings, decay=0.008):
    """Something small and hard is struck, and rings at the given hertz."""
    time = clock(decay * 8)
    ring = sum(np.sin(2 * np.pi * hertz * time) for hertz in rings)
    return fade((ring + 0.7 * noise(decay * 8, 1200, 7000)) * np.exp(-time / decay), 0.0006, decay)


def strokes(seconds, count, low, high, grain):
    """Rubbing to and fro: every other stroke is darker, and grain roughens them."""
    turn = clock(seconds) / seconds * count * np.pi
    forth = np.maximum(np.sin(turn), 0) ** 1.5 * noise(seconds, low, high)
    back = np.maximum(-np.sin(turn), 0) ** 1.5 * noise(seconds, low * 0.7, high * 0.65)
    return (forth + 0.8 * back) * (1 + grain * noise(seconds, 30, 160))


# Tools and other noises. A held tool's clip restarts when it ends, so the steady ones are long
# and level, and the rubbing ones end between two strokes.


def shampoo():
    return 0.2 * strokes(3.6, 10, 700, 2800, 0.5) + bubbles(3.6, 34, 380, 1500)


def shower():
    hiss = noise(10, 900, 5500) * (1 + 0.1 * noise(10, 3, 20))
    return 0.3 * hiss + 0.1 * noise(10, 250, 900) + 0.55 * bubbles(10, 210, 700, 3600)


def brush():
    seconds = 1.8
    bristles = band(random.standard_normal(round(seconds * RATE)) ** 5, 1500, 5000)
    swell = np.sin(clock(seconds) / seconds * 4 * np.pi) ** 2
    return strokes(seconds, 4, 1300, 4800, 0.3) + 0.4 * bristles * swell


def dryer(speed):
    seconds = len(speed) / RATE
    air = noise(seconds, 180, 1100) * speed + 0.5 * noise(seconds, 1000, 3400) * speed**2
    return air + (0.4 * motor(196 * speed, 5, 1.3) + 0.1 * np.sin(phase(1372 * speed))) * speed


def dryer_end():
    return fade(dryer(np.exp(-1.7 * clock(1.0))), 0.005, 0.7)


def shaver(seconds, load):
    """Under load the motor slows and the teeth crackle."""
    strain = load * np.sin(clock(seconds) / seconds * np.pi) ** 0.5
    hertz = 131 * (1 - 0.08 * strain + 0.002 * noise(seconds, 2, 9))
    chatter = noise(seconds, 1800, 5200) * (1 + np.sin(phase(hertz))) ** 2 / 4
    return band(motor(hertz, 24, 0.9), 200, 2400) + (0.2 + 1.3 * strain) * chatter


def spray():
    return (noise(8, 3000, 7500) + 0.25 * noise(8, 900, 2600)) * (1 + 0.05 * noise(8, 5, 30))


def snip(pitch):
    shear = noise(0.09, 2400 * pitch, 7000) * curve(0.09, [0, 0.3, 0.5, 0.7, 0.1])
    shut = tick(1150 * pitch, 2900 * pitch, 4700 * pitch, decay=0.011)
    reopen = noise(0.06, 2000, 5000) * curve(0.06, [0, 0.18, 0])
    return mix(0.26, [(0, shear), (0.08, 0.8 * shut), (0.18, reopen)])


def shutter():
    whirr = noise(0.08, 900, 3500) * curve(0.08, [0, 0.3, 0.2, 0])
    return mix(0.25, [(0.004, tick(900, 2300)), (0.02, whirr), (0.11, tick(620, 1700, decay=0.013))])


def swish(rising):
    dark, bright = noise(0.26, 400, 1200), noise(0.26, 1400, 3600)
    first, last = (dark, bright) if rising else (bright, dark)
    return first * curve(0.26, [0, 1, 0.3, 0, 0]) + last * curve(0.26, [0, 0.1, 0.8, 0.3, 0])


def leap():
    whistle = motor(curve(0.5, [420, 700, 1250, 1400, 1000]), 3, 3) + 0.05 * noise(0.5, 900, 3000)
    return fade(whistle, 0.03, 0.25)


# Voices

# The first three resonances of a child's mouth, in hertz, and how loud that shape is.
VOWELS = {
    "a": (1020, 1500, 3300, 1.0),
    "e": (680, 2400, 3400, 0.9),
    "i": (430, 3000, 3700, 0.7),
    "o": (620, 1050, 3200, 0.95),
    "u": (440, 900, 3100, 0.75),
    "m": (300, 600, 2600, 0.5),
}
RESONANCE_WIDTHS = (220, 280, 400)


@dataclass(frozen=True)
class Voice:
    """Who sings: semitones above the notes, a mouth larger below 1, the fall of the overtones
    (higher is rounder), breath and the top of its band in hertz, and vibrato in hertz and semitones."""

    pitch: float = 0
    mouth: float = 1
    round: float = 1.5
    breath: float = 0.025
    air: float = 4200
    vibrato: tuple = (6, 0.3)


def syllable(voice, seconds, vowels, notes):
    """Glides through vowels and notes (semitones from middle C), a little breathy and unsteady."""
    time = clock(seconds)
    rate, depth = voice.vibrato
    vibrato = depth * np.sin(2 * np.pi * rate * time) * np.minimum(time / 0.4, 1)
    drift = 0.05 * noise(seconds, 8, 40)
    hertz = 261.63 * 2 ** ((curve(seconds, notes) + voice.pitch + vibrato + drift) / 12)
    *resonances, loudness = (curve(seconds, track) for track in zip(*map(VOWELS.get, vowels)))
    turn = phase(hertz)
    tone, power = 0, 0
    for k in range(1, 13):
        gain = k**-voice.round
        for centre, width in zip(resonances, RESONANCE_WIDTHS):
            centre, width = centre * voice.mouth, width * voice.mouth
            gain = gain * centre**2 / np.hypot(centre**2 - (k * hertz) ** 2, width * k * hertz)
        gain = gain**0.65  # at a child's pitch the closed vowels would be a bare whistle
        tone, power = tone + gain * np.sin(k * turn), power + gain**2
    puff = 1 + np.sin(turn) + 3 * np.exp(-time / 0.03)
    # Filtered twice, so that the breath falls away steeply above its band instead of hissing.
    low, high = 1200 * voice.mouth, voice.air * voice.mouth
    breath = voice.breath * band(noise(seconds, low, high), low, high) * puff
    return fade((tone / np.sqrt(power) + breath) * loudness, 0.035, seconds * 0.45)


def sing(voice, *syllables):
    """The syllables one after another, in a small room."""
    dry = np.concatenate([syllable(voice, *one) for one in syllables])
    room = 0.004 * noise(0.15, 300, 4000) * np.exp(-clock(0.15) / 0.035)
    room[0] = 1
    return np.convolve(dry, room)


def giggle(notes, vowels="ii", seconds=0.12):
    return [(seconds, vowels, [note + 1, note - 1]) for note in notes]


# Each girl sings with her own voice and her own little tunes, which the events name by her theme.
SINGERS = {
    # Their sung pitches lie about four semitones apart, from Panda's at 320 Hz to Candy's at 800.
    # warm and open, the middle of the five
    "Malibu": Voice(),
    # high and bright, a kitten's mew in her glides
    "Kitty": Voice(pitch=0.5, mouth=1.1, round=1.2, breath=0.015, vibrato=(6.8, 0.25)),
    # low and airy, with a slow wide vibrato; her breath is soft and dark, not a hiss
    "Paris": Voice(pitch=-3.5, mouth=0.95, round=1.7, breath=0.035, air=2800, vibrato=(5.2, 0.5)),
    # the highest, quick and sparkly, hardly any vibrato
    "Candy": Voice(pitch=5.5, mouth=1.14, round=1.35, breath=0.02, vibrato=(7.5, 0.12)),
    # the lowest, round and soft, a big mouth
    "Panda": Voice(pitch=-7.5, mouth=0.88, round=2.0, breath=0.035, air=3400, vibrato=(4.6, 0.28)),
}
TUNES = {
    "Malibu": {
        "Relaxed": [[(0.9, "mmm", [7, 12, 9, 5])], [(0.9, "aaam", [12, 11, 7, 5])],
                    [(0.3, "mm", [7, 9]), (0.6, "muu", [12, 10, 7])]],
        "Surprised": [[(0.42, "uoo", [7, 14, 17])], [(0.6, "uaau", [7, 16, 14, 9])],
                      [(0.16, "oo", [11, 12]), (0.38, "uoo", [12, 17, 16])]],
        "Happy": [[(0.6, "ieei", [9, 16, 17, 14])], giggle((18, 17, 16, 14), seconds=0.13),
                  [(0.22, "uu", [9, 12]), (0.48, "uuu", [16, 19, 16])]],
        "Wonder": [[(0.8, "uuu", [7, 12, 10, 14])], [(0.6, "mmm", [9, 7, 14])],
                   [(0.8, "uooa", [9, 14, 11, 12])]],
    },
    "Kitty": {
        "Relaxed": [[(0.8, "miau", [12, 14, 10, 7])], [(0.35, "mm", [9, 10]), (0.5, "mau", [12, 9, 7])],
                    [(0.9, "muuu", [10, 12, 8, 5])]],
        "Surprised": [[(0.38, "mia", [9, 19, 21])], [(0.14, "ii", [16, 17]), (0.34, "iau", [17, 21, 18])],
                      [(0.5, "eiaa", [10, 20, 18, 14])]],
        "Happy": [[(0.55, "miau", [14, 21, 19, 16])], giggle((21, 19, 21, 17), seconds=0.11),
                  [(0.2, "ma", [12, 16]), (0.2, "ia", [16, 19]), (0.3, "ou", [21, 17])]],
        "Wonder": [[(0.75, "mioo", [9, 16, 14, 17])], [(0.7, "uuia", [12, 9, 16, 14])],
                   [(0.25, "mm", [12, 14]), (0.55, "iao", [16, 19, 14])]],
    },
    "Paris": {
        "Relaxed": [[(1.0, "aaam", [12, 10, 7, 3])], [(0.45, "mo", [7, 10]), (0.55, "oam", [12, 8, 5])],
                    [(1.0, "mmam", [5, 10, 8, 3])]],
        "Surprised": [[(0.5, "oaa", [5, 15, 14])], [(0.18, "o", [10, 12]), (0.42, "oaa", [12, 17, 15])],
                      [(0.6, "aoo", [7, 17, 15, 10])]],
        "Happy": [[(0.3, "aa", [10, 14]), (0.45, "aei", [15, 17, 14])],
                  [(0.7, "aeaa", [7, 12, 15, 12])], [(0.2, "oa", [10, 12]), (0.5, "aam", [15, 19, 15])]],
        "Wonder": [[(0.9, "ooa", [5, 12, 10, 14])], [(0.8, "mmoo", [7, 5, 12, 10])],
                   [(0.3, "oo", [8, 10]), (0.6, "aao", [14, 12, 10])]],
    },
    "Candy": {
        "Relaxed": [[(0.7, "mmi", [12, 14, 9, 7])], giggle((10, 9, 7), "mm", 0.18),
                    [(0.35, "ii", [14, 12]), (0.45, "imm", [9, 10, 5])]],
        "Surprised": [[(0.3, "ei", [9, 19])], [(0.12, "i", [12, 14]), (0.12, "i", [14, 16]), (0.3, "ie", [17, 21, 19])],
                      [(0.45, "uii", [7, 17, 19])]],
        "Happy": [giggle((19, 21, 19, 21, 17), seconds=0.1), [(0.25, "ie", [12, 19]), (0.35, "ii", [21, 17])],
                  [(0.15, "ee", [14, 16]), (0.15, "ii", [17, 19]), (0.35, "iie", [21, 24, 19])]],
        "Wonder": [[(0.6, "eiii", [9, 16, 14, 19])], [(0.2, "oo", [12, 14]), (0.5, "ooi", [16, 12, 17])],
                   [(0.7, "miie", [10, 14, 12, 16])]],
    },
    "Panda": {
        "Relaxed": [[(1.0, "mmmu", [10, 12, 7, 5])], [(0.5, "uu", [7, 9]), (0.5, "umm", [10, 7, 3])],
                    [(1.0, "oouu", [12, 10, 8, 5])]],
        "Surprised": [[(0.5, "ooo", [7, 15, 14])], [(0.22, "uu", [9, 12]), (0.4, "uoo", [12, 17, 14])],
                      [(0.55, "muoo", [5, 12, 16, 14])]],
        "Happy": [giggle((16, 14, 16, 12), "uu", 0.15), [(0.7, "uooa", [9, 14, 16, 12])],
                  [(0.3, "mo", [10, 14]), (0.45, "ooo", [16, 12, 14])]],
        "Wonder": [[(0.9, "oouu", [7, 12, 9, 14])], [(0.8, "mmm", [9, 5, 12])],
                   [(0.35, "uu", [7, 10]), (0.6, "uoo", [12, 14, 10])]],
    },
}
VOICES = {
    f"Sound/{girl} {mood} {n}": (SINGERS[girl], song)
    for girl, moods in TUNES.items()
    for mood, songs in moods.items()
    for n, song in enumerate(songs, 1)
}
VOICES |= {
    "KivoCore/Sound/02_Meow": (Voice(), [(0.55, "mieaou", [15, 21, 22, 20, 16])]),
    "KivoCore/Sound/KIVO_Voice_8": (Voice(), [(0.24, "ii", [14, 16]), (0.5, "uoou", [11, 12, 12])]),
}

# Path: how to make it, and its level.
NOISES = {
    "Sound/Shampooing Loop": (shampoo, STEADY_DB),
    "Sound/Washing Hair Loop": (shower, STEADY_DB),
    "Sound/Towelling Loop": (partial(strokes, 3.0, 12, 450, 2200, 0.3), STEADY_DB),
    "Sound/Combing": (brush, STEADY_DB),
    "Sound/Dryer Loop 2": (lambda: dryer(1 + 0.003 * noise(12, 0.5, 3)), STEADY_DB),
    "Sound/Dryer End 2": (dryer_end, STEADY_DB - 1),
    "Sound/Razor Shave": (partial(strokes, 0.6, 2, 2200, 6000, 0.8), STEADY_DB),
    "Sound/Electric Shaver Loop": (partial(shaver, 8, 0), STEADY_DB - 1),
    "Sound/Electric Shaver Cutting": (partial(shaver, 0.7, 1), STEADY_DB + 1),
    "Sound/Spray Long": (spray, STEADY_DB - 2),
    "Sound/Scissors 1": (partial(snip, 1.0), EFFECT_DB),
    "Sound/Scissors 2": (partial(snip, 1.12), EFFECT_DB),
    "Sound/Scissors 3": (partial(snip, 0.9), EFFECT_DB),
    "Sound/Swipe Left": (partial(swish, False), STEADY_DB),
    "Sound/Swipe Right": (partial(swish, True), STEADY_DB),
    "Sound/Pop": (partial(bubble, 480, 0.11), STEADY_DB),
    "Sound/Camera Shutter": (shutter, EFFECT_DB),
    "KivoCore/Sound/04_Leap": (leap, STEADY_DB),
}


# Scores


def field(tune, letter):
    return re.search(rf"^{letter}:(.*)$", tune, re.M)[1].strip()


def tunes(score):
    return re.split(r"^(?=X:)", (HERE / "scores" / score).read_text(), flags=re.M)[1:]


def perform(tune):
    """The tune in stereo, with time for its last notes to ring out."""
    with tempfile.TemporaryDirectory() as folder:
        run = partial(subprocess.run, cwd=folder, check=True, stdout=subprocess.DEVNULL)
        Path(folder, "tune.abc").write_text(tune)
        run(["abc2midi", "tune.abc", "-o", "tune.mid"])
        run(["fluidsynth", "-ni", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float"]
            + ["-F", "tune.raw", SOUND_FONT, "tune.mid"])
        return np.fromfile(Path(folder, "tune.raw"), np.float32).reshape(-1, 2).astype(float)


def jingle(tune):
    seconds = float(field(tune, "N"))
    mellow = band(perform(tune).mean(axis=1), 80, 4500)
    return fade(mix(seconds, [(0, mellow)]), 0.001, seconds * 0.35)


def loop(tune):
    seconds = int(field(tune, "N")) * 60 / int(field(tune, "Q").split("=")[1])
    played = fade(perform(tune), 0.001, 0.5)
    body, tail = np.split(played, [round(seconds * RATE)])
    body[: len(tail)] += tail
    return body


# Writing


def levelled(signal, decibels):
    window = RATE // 5
    power = (signal**2).reshape(len(signal), -1).mean(axis=1)
    energy = np.cumsum(np.pad(power, window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    ceiling = 10 ** (PEAK_DB / 20)
    # A snip or a click would stay quieter than the rest under the ceiling, so its peaks are rounded
    # off, by up to SQUEEZE_DB, to bring it nearer its level.
    wanted, allowed = 10 ** (decibels / 20) / loudest, ceiling / abs(signal).max()
    if wanted <= allowed:
        return signal * wanted
    return ceiling * np.tanh(signal * min(wanted, allowed * 10 ** (SQUEEZE_DB / 20)) / ceiling)


def write(path, signal):
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-t", "f32", "-r", str(RATE), "-c", str(signal.ndim), "-"]
    subprocess.run(["sox", "-R", *source, "-C", "4", "--comment", "", str(path)],
                   input=signal.astype(np.float32).tobytes(), check=True)


def main(wanted):
    global random
    clips = dict(NOISES)
    clips |= {path: (partial(sing, voice, *song), EFFECT_DB) for path, (voice, song) in VOICES.items()}
    clips |= {field(tune, "T"): (partial(jingle, tune), EFFECT_DB) for tune in tunes("jingles.abc")}
    clips |= {field(tune, "T"): (partial(loop, tune), MUSIC_DB) for tune in tunes("music.abc")}
    for path, (make, decibels) in clips.items():
        if wanted and not any(word in path for word in wanted):
            continue
        # Seeded by its path, so that a clip stays the same when others are added.
        random = np.random.default_rng(zlib.crc32(path.encode()))
        signal = make()
        if not path.startswith("Music/"):
            signal = fade(signal, 0.004, 0.006)
        write(HERE / f"{path}.ogg", levelled(signal, decibels))
        print(f"{path}: {len(signal) / RATE:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
