"""Makes the layers of a sound effect as lists of samples. docs/sound.md describes the voices and their options."""
import array
import math
import os
import random
import re
import struct
import subprocess
from pathlib import Path

RATE = 44100
SOUND_FONT = os.environ.get("PLOMWICK_SOUND_FONT", "/usr/share/sounds/sf2/TimGM6mb.sf2")
# G A B D E, as semitones above C: the notes that both tunes share.
SCALE = [note for note in range(128) if note % 12 in (7, 9, 11, 2, 4)]
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
INSTRUMENTS = dict(celesta=8, vibes=11, marimba=12, xylophone=13, guitar=24, harp=46, timpani=47, strings=48, choir=52,
                   trumpet=56, horn=60)
# Partials as (multiple of the pitch, strength, how much faster than the whole it dies away).
TIMBRES = dict(
    sine=[(1, 1, 0)],
    triangle=[(n, (-1) ** (n // 2) / n**2, 0) for n in (1, 3, 5, 7)],
    square=[(n, 1 / n, 0) for n in range(1, 12, 2)],
    saw=[(n, 1 / n, 0) for n in range(1, 13)],
    bell=[(1, 1, 0), (2, 0.3, 3), (3.01, 0.14, 6), (4.2, 0.06, 10)],
    wood=[(1, 1, 1), (2.6, 0.45, 7), (4.1, 0.25, 12), (6.3, 0.1, 18)],
    metal=[(1, 1, 0), (1.52, 0.6, 1), (2.37, 0.5, 2), (3.43, 0.3, 4), (5.1, 0.15, 7)])
HIGHEST_PARTIAL = 10000
WOBBLE_DEPTH = 0.045


def key(name, steps):
    """The MIDI key of a note such as G4, moved by steps of the scale."""
    note = re.fullmatch(r"([A-G])(\d)", name)
    number = note and SEMITONES[note[1]] + 12 * (int(note[2]) + 1)
    if number not in SCALE:
        raise ValueError(f"{name} is not one of G, A, B, D and E with an octave")
    return SCALE[SCALE.index(number) + steps]


def hertz(pitch, steps):
    return float(pitch) * 2 ** (steps / 5) if pitch[0].isdigit() else 440 * 2 ** ((key(pitch, steps) - 69) / 12)


def glide(pitches, steps, count):
    ends = [hertz(pitch, steps) for pitch in pitches.split(">")]
    return [ends[0] * (ends[-1] / ends[0]) ** (i / count) for i in range(count)]


def band_pass(samples, centres, damping):
    low = band = 0
    for sample, centre in zip(samples, centres):
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (sample - low - damping * band)
        yield band


def tone(partials, pitches, wobble):
    phase = 0
    for i, pitch in enumerate(pitches):
        phase += math.tau * pitch * (1 + WOBBLE_DEPTH * math.sin(math.tau * wobble * i / RATE)) / RATE
        yield sum(strength * math.exp(-fall * i / len(pitches)) * math.sin(phase * multiple)
                  for multiple, strength, fall in partials if pitch * multiple < HIGHEST_PARTIAL)


def synthesise(voice, pitches, seconds, steps, band=None, wobble=0, attack=0.003, fall=4):
    count, rise = int(seconds * RATE), float(attack) * RATE
    sweep = glide(pitches, steps, count)
    if voice == "noise":
        dice = random.Random(f"{pitches} {steps}")
        samples = band_pass(band_pass((dice.uniform(-1, 1) for _ in sweep), sweep, 1), sweep, 1)
    else:
        samples = tone(TIMBRES[voice], sweep, float(wobble))
    if band:
        samples = band_pass(samples, glide(band, steps, count), 0.5)

    def envelope(i):
        if i < rise:
            return math.sin(math.pi / 2 * i / rise) ** 2
        passed = (i - rise) / (count - rise)
        return math.exp(-float(fall) * passed) * (1 - passed**4)

    return [sample * envelope(i) for i, sample in enumerate(samples)]


def render_midi(midi, out):
    """Writes dry stereo floats."""
    if not Path(SOUND_FONT).is_file():
        raise ValueError(f"there is no sound font at {SOUND_FONT}")
    subprocess.run(["fluidsynth", "-qni", "-R0", "-C0", "-g0.4", f"-r{RATE}", "-Ofloat", "-Traw", "-F", out, SOUND_FONT, midi],
                   check=True, stdout=subprocess.DEVNULL)


def perform(instrument, notes, seconds, steps, scratch, hold=None):
    def after(delay, *message):
        milliseconds = round(float(delay) * 1000)
        return bytes([0x80 | milliseconds >> 7, milliseconds & 0x7F, *message])

    track, chords = after(0, 0xC0, INSTRUMENTS[instrument]), notes.split(",")
    for index, chord in enumerate(chords):
        keys = [key(name, steps) for name in chord.split("+")]
        length = hold if hold and index == len(chords) - 1 else seconds
        track += b"".join(after(0, 0x90, number, 96) for number in keys)
        track += b"".join(after(0 if i else length, 0x80, number, 0) for i, number in enumerate(keys))
    track += after(1, 0xFF, 0x2F, 0)
    midi, raw = scratch / "layer.mid", scratch / "layer.f32"
    # At the default tempo, 500 ticks a beat make a tick a millisecond.
    midi.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track)
    render_midi(midi, raw)
    stereo = array.array("f", raw.read_bytes())
    return [left + right for left, right in zip(stereo[::2], stereo[1::2])]


def layer(voice, pitches, seconds, steps, scratch, gain=1, **options):
    """One layer, with its peak at `gain`."""
    if voice in INSTRUMENTS:
        samples = perform(voice, pitches, seconds, steps, scratch, **options)
    else:
        samples = synthesise(voice, pitches, seconds, steps, **options)
    scale = float(gain) / max(map(abs, samples))
    return [sample * scale for sample in samples]
