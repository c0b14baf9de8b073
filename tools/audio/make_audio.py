#!/usr/bin/env python3
"""Renders the game's sound effects and its two looping music tracks from code into Ogg Vorbis.

  make_audio.py [--out DIR]      (default: assets/Audio of this repository)

Everything is synthesised here: sine partials with envelopes, filtered noise from a seeded
generator, an echo. The same bytes come out on every run (no clock, no unseeded randomness, fixed
encoder settings and stream serials), so the committed files can be checked against this script.
Needs oggenc (Debian's vorbis-tools).
"""

import argparse
import math
import pathlib
import struct
import subprocess
import sys
import zlib

EFFECT_RATE = 44100
MUSIC_RATE = 22050  # soft music needs no more, and the files stay small
EFFECT_QUALITY = 4
MUSIC_QUALITY = 5
EFFECT_PEAK = 0.7
MUSIC_PEAK = 0.45
HEAD_FADE_SECONDS = 0.002
TAIL_FADE_SECONDS = 0.005

A4 = 440.0
NOTE_NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """Frequency of a note name such as 'C5', 'F#4' or 'Bb3'."""
    semitone = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return A4 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Noise:
    """xorshift32: the same white noise on every machine and every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0

    def samples(self, count):
        return [self.next() for _ in range(count)]


# ---- building blocks -------------------------------------------------------------------------

def envelope(count, rate, attack=0.005, decay=1e9, hold=None, release=0.0):
    """Linear attack, exponential decay (time constant `decay`), then a linear release after `hold`."""
    out = [0.0] * count
    attack_n = max(1, int(attack * rate))
    fall = math.exp(-1.0 / (decay * rate))
    level = 1.0
    hold_n = count if hold is None else int(hold * rate)
    release_n = max(1, int(release * rate))
    for i in range(count):
        gain = level
        if i < attack_n:
            gain *= i / attack_n
        if i >= hold_n:
            gain *= max(0.0, 1.0 - (i - hold_n) / release_n)
        out[i] = gain
        level *= fall
    return out


def partials_wave(freq, count, rate, partials, detune_cents=0.0):
    """Sum of sine partials (multiple, amplitude) by two-term recurrence; partials past Nyquist are left out."""
    out = [0.0] * count
    base = freq * 2.0 ** (detune_cents / 1200.0)
    for multiple, amplitude in partials:
        w = 2.0 * math.pi * base * multiple / rate
        if w >= math.pi * 0.95:
            continue
        c = 2.0 * math.cos(w)
        y1, y2 = -amplitude * math.sin(w), -amplitude * math.sin(2.0 * w)
        for i in range(count):
            y = c * y1 - y2
            out[i] += y
            y2, y1 = y1, y
    return out


def tone(freq, seconds, rate, partials=((1, 1.0),), detune_cents=0.0, **shape):
    count = int(seconds * rate)
    wave = partials_wave(freq, count, rate, partials, detune_cents)
    return [w * e for w, e in zip(wave, envelope(count, rate, **shape))]


def glide(start_freq, end_freq, seconds, rate, partials=((1, 1.0),), vibrato=(0.0, 0.0), **shape):
    """A tone whose pitch moves exponentially from start to end, with optional vibrato (Hz, cents)."""
    count = int(seconds * rate)
    env = envelope(count, rate, **shape)
    out = [0.0] * count
    phase = 0.0
    ratio = end_freq / start_freq
    vib_rate, vib_cents = vibrato
    for i in range(count):
        t = i / rate
        freq = start_freq * ratio ** (i / max(1, count - 1))
        if vib_cents:
            freq *= 2.0 ** (vib_cents * math.sin(2.0 * math.pi * vib_rate * t) / 1200.0)
        phase += 2.0 * math.pi * freq / rate
        out[i] = env[i] * sum(a * math.sin(m * phase) for m, a in partials)
    return out


def band_pass(samples, rate, centre, q=1.5):
    """State-variable filter; `centre` is a function of the sample index giving Hz."""
    low = band = 0.0
    damping = 1.0 / q
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        f = 2.0 * math.sin(math.pi * min(centre(i), rate * 0.2) / rate)
        low += f * band
        high = x - low - damping * band
        band += f * high
        out[i] = band
    return out


def mix(target, start, samples, gain=1.0, wrap=False):
    """Adds `samples` into `target` from index `start`; with `wrap`, what runs past the end goes on at the start."""
    n = len(target)
    offset = 0
    position = start % n if wrap else start
    while offset < len(samples):
        if position >= n:
            if not wrap:
                break
            position -= n
        take = min(len(samples) - offset, n - position)
        target[position:position + take] = [
            a + gain * b for a, b in zip(target[position:position + take], samples[offset:offset + take])]
        offset += take
        position += take
    return target


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


def normalised(samples, peak):
    top = max(abs(s) for s in samples)
    return [s * peak / top for s in samples] if top > 0 else samples


def faded_ends(samples, rate):
    """Starts and ends at silence, so that no sound clicks however it begins."""
    head = min(len(samples), int(HEAD_FADE_SECONDS * rate))
    tail = min(len(samples), int(TAIL_FADE_SECONDS * rate))
    for i in range(head):
        samples[i] *= i / head
    for i in range(tail):
        samples[len(samples) - 1 - i] *= i / tail
    return samples


BELL = ((1, 1.0), (2, 0.32), (3, 0.1), (4.2, 0.06))
SOFT = ((1, 1.0), (2, 0.2), (3, 0.05))
WOOD = ((1, 1.0), (3, 0.18), (5, 0.05))
HOLLOW = ((1, 1.0), (3, 0.3), (5, 0.12), (7, 0.05))
CRYSTAL = ((1, 1.0), (2.76, 0.25), (5.4, 0.08), (8.93, 0.03))


# ---- sound effects -----------------------------------------------------------------------------

def arpeggio(names, gap, length, partials, decay, amplitude=1.0, rate=EFFECT_RATE):
    out = silence(gap * len(names) + length, rate)
    for index, name in enumerate(names):
        mix(out, int(index * gap * rate), tone(note(name), length, rate, partials, attack=0.003, decay=decay),
            amplitude)
    return out


def letter_select():
    # The base of the drag: the game raises it a step of the scale per letter.
    r = EFFECT_RATE
    body = glide(note("C5") * 1.03, note("C5"), 0.2, r, SOFT, attack=0.003, decay=0.055)
    click = tone(note("C7"), 0.02, r, attack=0.001, decay=0.004)
    return mix(body, 0, click, 0.15)


def letter_remove():
    return glide(note("G4"), note("D4"), 0.16, EFFECT_RATE, SOFT, attack=0.004, decay=0.05)


def word_found():
    out = arpeggio(["C5", "E5", "G5", "C6"], 0.065, 0.55, BELL, 0.22)
    return mix(out, int(0.2 * EFFECT_RATE), tone(note("E6"), 0.4, EFFECT_RATE, CRYSTAL, attack=0.003, decay=0.12),
               0.25)


def word_repeat():
    return arpeggio(["A4", "A4"], 0.11, 0.2, WOOD, 0.05, 0.9)


def word_wrong():
    r = EFFECT_RATE
    out = silence(0.42, r)
    mix(out, 0, glide(note("E4"), note("Eb4"), 0.16, r, HOLLOW, attack=0.006, decay=0.1, hold=0.12, release=0.03))
    mix(out, int(0.17 * r),
        glide(note("C4"), note("B3"), 0.25, r, HOLLOW, vibrato=(7.0, 18.0), attack=0.006, decay=0.12,
              hold=0.19, release=0.05))
    return out


def hint():
    r = EFFECT_RATE
    out = arpeggio(["G5", "A5", "C6", "D6", "E6", "G6"], 0.045, 0.5, CRYSTAL, 0.16, 0.8)
    shimmer = tone(note("G6"), 0.7, r, BELL, attack=0.15, decay=0.25)
    tremolo = [s * (0.6 + 0.4 * math.sin(2.0 * math.pi * 11.0 * i / r)) for i, s in enumerate(shimmer)]
    return mix(out, int(0.1 * r), tremolo, 0.35)


def shuffle():
    r = EFFECT_RATE
    count = int(0.45 * r)
    sweep = lambda i: 500.0 + 2200.0 * math.sin(math.pi * i / count)
    whoosh = band_pass(Noise(23).samples(count), r, sweep, q=2.0)
    env = envelope(count, r, attack=0.18, decay=0.25, hold=0.3, release=0.15)
    out = [w * e for w, e in zip(whoosh, env)]
    out = normalised(out, 0.6)
    for index in range(3):
        mix(out, int((0.08 + 0.09 * index) * r), tone(note("E6") * (1 + 0.06 * index), 0.05, r, WOOD,
                                                        attack=0.001, decay=0.01), 0.3)
    return out


def button():
    r = EFFECT_RATE
    body = glide(1300.0, 800.0, 0.07, r, SOFT, attack=0.001, decay=0.014)
    tick = band_pass(Noise(7).samples(int(0.01 * r)), r, lambda i: 3500.0, q=3.0)
    return mix(body, 0, [t * (1 - i / len(tick)) for i, t in enumerate(tick)], 0.5)


def level_complete():
    r = EFFECT_RATE
    out = silence(2.0, r)
    for index, name in enumerate(["C5", "E5", "G5"]):
        mix(out, int(index * 0.12 * r), tone(note(name), 0.5, r, BELL, attack=0.003, decay=0.18), 0.7)
    chord_start = int(0.38 * r)
    for name in ["C5", "E5", "G5", "C6"]:
        mix(out, chord_start, tone(note(name), 1.6, r, BELL, attack=0.004, decay=0.5, hold=1.3, release=0.3), 0.45)
        mix(out, chord_start, tone(note(name) / 2, 1.6, r, SOFT, detune_cents=4, attack=0.25, decay=0.6,
                                   hold=1.2, release=0.4), 0.2)
    return mix(out, chord_start + int(0.05 * r), tone(note("G6"), 0.8, r, CRYSTAL, attack=0.003, decay=0.2), 0.2)


def star():
    r = EFFECT_RATE
    out = tone(note("E6"), 0.65, r, CRYSTAL, attack=0.002, decay=0.2)
    return mix(out, int(0.03 * r), tone(note("B6"), 0.5, r, CRYSTAL, attack=0.002, decay=0.12), 0.3)


def page_turn():
    r = EFFECT_RATE
    count = int(0.28 * r)
    sweep = lambda i: 3200.0 - 2000.0 * i / count
    swish = band_pass(Noise(11).samples(count), r, sweep, q=0.9)
    env = envelope(count, r, attack=0.04, decay=0.07)
    return [s * e for s, e in zip(swish, env)]


EFFECTS = {
    "letter-select": letter_select,
    "letter-remove": letter_remove,
    "word-found": word_found,
    "word-repeat": word_repeat,
    "word-wrong": word_wrong,
    "hint": hint,
    "shuffle": shuffle,
    "button": button,
    "level-complete": level_complete,
    "star": star,
    "page-turn": page_turn,
}


# ---- music ------------------------------------------------------------------------------------

class Loop:
    """A loop of whole bars; notes that ring past its end sound on at its start, so it joins without a seam."""

    def __init__(self, tempo, bars, beats_per_bar=4, rate=MUSIC_RATE):
        self.rate = rate
        self.beat = 60.0 / tempo
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.buses = {}
        self.length = int(round(self.beat * beats_per_bar * bars * rate))
        self.cache = {}

    def bus(self, name):
        return self.buses.setdefault(name, [0.0] * self.length)

    def at(self, bar, beat):
        return int(round((bar * self.beats_per_bar + beat) * self.beat * self.rate))

    def play(self, bus, bar, beat, samples, gain):
        mix(self.bus(bus), self.at(bar, beat), samples, gain, wrap=True)

    def sound(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]

    def echo(self, bus, beats, feedback, wet):
        """A feedback delay run round the loop until it settles, so its tail also wraps."""
        dry = self.buses[bus]
        delay = int(round(beats * self.beat * self.rate))
        wet_line = [0.0] * self.length
        for _ in range(3):
            for i in range(self.length):
                wet_line[i] = dry[i - delay] + feedback * wet_line[i - delay]
        self.buses[bus] = [d + wet * w for d, w in zip(dry, wet_line)]

    def master(self, gains):
        out = [0.0] * self.length
        for bus, gain in gains.items():
            mix(out, 0, self.buses[bus], gain)
        return normalised([math.tanh(1.2 * s) for s in out], MUSIC_PEAK)


PAD = ((1, 1.0), (2, 0.28), (3, 0.08))
PLUCK = ((1, 1.0), (2, 0.18), (3, 0.06), (4, 0.02))
KEYS = ((1, 1.0), (2, 0.35), (3, 0.05))


def pad_chord(loop, bar, names, bars=1.0, gain=0.16):
    seconds = loop.beat * loop.beats_per_bar * bars
    for name in names:
        for cents in (-4.0, 4.0):
            key = ("pad", name, cents, bars)
            sound = loop.sound(key, lambda: tone(note(name), seconds + 1.6, loop.rate, PAD, detune_cents=cents,
                                                 attack=0.9, decay=6.0, hold=seconds, release=1.6))
            loop.play("pad", bar, 0, sound, gain)


def pluck(loop, bar, beat, name, gain, partials=PLUCK, decay=0.45):
    sound = loop.sound(("pluck", name, partials, decay),
                       lambda: tone(note(name), decay * 5, loop.rate, partials, attack=0.004, decay=decay))
    loop.play("pluck", bar, beat, sound, gain)


def bass(loop, bar, beat, name, gain=0.35, beats=4.0):
    seconds = beats * loop.beat
    sound = loop.sound(("bass", name, beats), lambda: tone(note(name), seconds + 0.5, loop.rate, SOFT, attack=0.03,
                                                          decay=1.8, hold=seconds, release=0.5))
    loop.play("bass", bar, beat, sound, gain)


def level_select_music():
    # F major at 76 beats a minute: a pad, a music-box arpeggio in eighths, a soft bass; eight bars.
    loop = Loop(tempo=76, bars=8)
    progression = [
        ("F2", ["F3", "A3", "C4"], ["F4", "A4", "C5", "A4", "F5", "C5", "A4", "C5"]),
        ("D2", ["D3", "F3", "A3"], ["D4", "F4", "A4", "F4", "D5", "A4", "F4", "A4"]),
        ("Bb1", ["Bb2", "D3", "F3"], ["Bb3", "D4", "F4", "D4", "Bb4", "F4", "D4", "F4"]),
        ("C2", ["C3", "E3", "G3"], ["C4", "E4", "G4", "E4", "C5", "G4", "E4", "G4"]),
        ("F2", ["F3", "A3", "C4"], ["A4", "C5", "F5", "C5", "A5", "F5", "C5", "F5"]),
        ("A1", ["A2", "C3", "E3"], ["A4", "C5", "E5", "C5", "A5", "E5", "C5", "E5"]),
        ("Bb1", ["Bb2", "D3", "F3"], ["Bb4", "D5", "F5", "D5", "Bb5", "F5", "D5", "F5"]),
        ("C2", ["C3", "E3", "G3", "Bb3"], ["G4", "C5", "E5", "G5", "E5", "C5", "Bb4", "G4"]),
    ]
    for bar, (root, chord, line) in enumerate(progression):
        pad_chord(loop, bar, chord)
        bass(loop, bar, 0, root)
        for step, name in enumerate(line):
            accent = 0.34 if step % 4 == 0 else 0.24 if step % 2 == 0 else 0.18
            pluck(loop, bar, step * 0.5, name, accent)
    loop.echo("pluck", beats=0.75, feedback=0.35, wet=0.3)
    return loop.master({"pad": 1.0, "pluck": 1.0, "bass": 1.0}), loop.rate


def level_music():
    # A minor at 66 beats a minute, sparser than the level select so that it stays behind the puzzle.
    loop = Loop(tempo=66, bars=8)
    progression = [
        ("A1", ["A2", "C3", "E3"], [(0, "E4"), (1, "A4"), (2.5, "C5"), (3, "B4")]),
        ("F1", ["F2", "A2", "C3"], [(0, "C4"), (1, "F4"), (2, "A4"), (3.5, "G4")]),
        ("C2", ["C3", "E3", "G3"], [(0, "G4"), (1, "C5"), (2.5, "E5"), (3, "D5")]),
        ("G1", ["G2", "B2", "D3"], [(0, "D4"), (1.5, "G4"), (2, "B4"), (3, "A4")]),
        ("A1", ["A2", "C3", "E3"], [(0, "C5"), (1, "E5"), (2, "A4"), (3.5, "B4")]),
        ("F1", ["F2", "A2", "C3"], [(0, "A4"), (1, "C5"), (2.5, "F5"), (3, "E5")]),
        ("D2", ["D3", "F3", "A3"], [(0, "F4"), (1, "A4"), (2, "D5"), (3, "C5")]),
        ("E2", ["E3", "G#3", "B3"], [(0, "B4"), (1, "G#4"), (2, "E4"), (3, "B3")]),
    ]
    for bar, (root, chord, line) in enumerate(progression):
        pad_chord(loop, bar, chord, gain=0.14)
        bass(loop, bar, 0, root, gain=0.3)
        for beat, name in line:
            pluck(loop, bar, beat, name, 0.26, partials=KEYS, decay=0.7)
    loop.echo("pluck", beats=1.5, feedback=0.3, wet=0.28)
    return loop.master({"pad": 1.0, "pluck": 1.0, "bass": 1.0}), loop.rate


MUSIC = {
    "music-level-select": level_select_music,
    "music-level": level_music,
}


# ---- output -----------------------------------------------------------------------------------

def pcm16(samples):
    return struct.pack("<%dh" % len(samples), *(max(-32767, min(32767, int(round(s * 32767)))) for s in samples))


def encode(path, samples, rate, quality):
    # A stream serial from the name instead of oggenc's random one keeps the bytes the same.
    serial = zlib.crc32(path.stem.encode()) & 0x7FFFFFFF
    command = ["oggenc", "--quiet", "--raw", "--raw-bits=16", "--raw-chan=1", "--raw-rate=%d" % rate,
               "--raw-endianness=0", "--quality=%d" % quality, "--serial=%d" % serial, "--output=%s" % path, "-"]
    subprocess.run(command, input=pcm16(samples), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "assets" / "Audio")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for name, make in EFFECTS.items():
        samples = faded_ends(normalised(make(), EFFECT_PEAK), EFFECT_RATE)
        encode(args.out / (name + ".ogg"), samples, EFFECT_RATE, EFFECT_QUALITY)
    for name, make in MUSIC.items():
        samples, rate = make()
        encode(args.out / (name + ".ogg"), samples, rate, MUSIC_QUALITY)
    return 0


if __name__ == "__main__":
    sys.exit(main())
