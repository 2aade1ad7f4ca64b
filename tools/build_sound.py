#!/usr/bin/python3
"""Turns the tunes and the effect recipes into the clips that the game plays. docs/sound.md describes both.

usage: build_sound.py OUT_DIR SOURCE_DIR
"""
import array
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True
import synth

RAW = ["-t", "f32", "-r", str(synth.RATE)]
MUSIC_PEAK = -8
# An effect ends where it has fallen this far below its peak.
INAUDIBLE = 10 ** (-44 / 20)


def sox(*arguments):
    subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], check=True)


def settings(words):
    return dict(word.split("=") for word in words)


@dataclass
class Tune:
    name: str
    score: str

    def render(self, out, scratch):
        abc, midi, dry, wet, tail = (scratch / name for name in ("tune.abc", "tune.mid", "dry", "wet", "tail"))
        abc.write_text(self.score)
        report = subprocess.run(["abc2midi", abc, "-o", midi], capture_output=True, text=True, check=True).stdout
        if re.search("Error|Warning", report):
            raise ValueError(report)
        synth.render_midi(midi, dry)
        bars, tempo = (int(re.search(field + r"(\d+)", self.score)[1]) for field in ("N:bars ", "Q:1/4="))
        length = f"{round(bars * 4 * 60 / tempo * synth.RATE)}s"
        stereo = [*RAW, "-c", 2]
        sox(*stereo, dry, *stereo, wet, "pad", 0, 3, "highpass", 40, "treble", -3, 6000, "reverb", 38, 60, 70, 90, 12, -3)
        # What rings on past the last bar is laid over the first, so that the loop has no seam.
        sox(*stereo, wet, *stereo, tail, "trim", length)
        sox("-m", *stereo, wet, *stereo, tail, "-C", 5, out, "trim", 0, length, "norm", MUSIC_PEAK)


@dataclass
class Effect:
    name: str
    layers: list
    steps: int
    peak: str
    room: str = None

    def render(self, out, scratch):
        mix = []
        for start, voice, pitches, seconds, *options in self.layers:
            samples = synth.layer(voice, pitches, float(seconds), self.steps, scratch, **settings(options))
            first = int(float(start) * synth.RATE)
            mix += [0] * (first + len(samples) - len(mix))
            for i, sample in enumerate(samples, first):
                mix[i] += sample / len(self.layers) / 2
        dry, wet, mono = scratch / "dry", scratch / "wet", [*RAW, "-c", 1]
        dry.write_bytes(array.array("f", mix))
        room = ["reverb", self.room, 60, 50, 0, 0, -4] if self.room else []
        sox(*mono, dry, *mono, wet, "pad", 0, 1.5, "highpass", 45, "lowpass", 8500, *room, "norm", -1)
        last = max(i for i, sample in enumerate(array.array("f", wet.read_bytes())) if abs(sample) > INAUDIBLE)
        sox(*mono, wet, "-C", 5, out, "fade", "h", 0.001, f"{last}s", f"{last // 8}s", "norm", self.peak, "pad", 0, 0.01)


def read_effects(path):
    recipes = []
    for line in path.read_text().splitlines():
        words = line.split("#")[0].split()
        if words and line[0].isspace():
            recipes[-1][2].append(words)
        elif words:
            recipes.append((words[0], settings(words[1:]), []))
    for name, options, layers in recipes:
        if "variants" not in options:
            yield Effect(name, layers, 0, **options)
            continue
        for number, steps in enumerate(options.pop("variants").split(","), 1):
            yield Effect(f"{name}-{number}", layers, int(steps), **options)


def build(clip, out, cache):
    tools = Path(__file__).read_bytes() + Path(synth.__file__).read_bytes()
    cached = cache / f"{hashlib.sha1(repr(clip).encode() + tools).hexdigest()}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            scratch = Path(folder)
            try:
                clip.render(scratch / "clip.ogg", scratch)
            except (ValueError, KeyError, TypeError, OSError, subprocess.CalledProcessError) as error:
                sys.exit(f"{clip.name}: {type(error).__name__}: {error}")
            (scratch / "clip.ogg").replace(cached)
    shutil.copyfile(cached, out / f"{clip.name}.ogg")


def main():
    out, source = Path(sys.argv[1]), Path(sys.argv[2])
    cache = Path(os.environ.get("PLOMWICK_SOUND_CACHE", out / ".cache"))
    for folder in (out, cache):
        folder.mkdir(parents=True, exist_ok=True)
    clips = [Tune(path.stem, path.read_text()) for path in sorted(source.glob("*.abc"))]
    clips += [effect for path in sorted(source.glob("*.sfx")) for effect in read_effects(path)]
    for old in out.glob("*.ogg"):
        old.unlink()
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(build, clip, out, cache) for clip in clips]:
            job.result()
    (out / "index.txt").write_text("".join(f"{clip.name}\n" for clip in clips))


if __name__ == "__main__":
    main()
