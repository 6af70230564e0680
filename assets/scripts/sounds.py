"""The sound cues, synthesised: filtered noise for paper and cloth, damped partials for clay and bells."""

import math
import random
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parent.parent / "sounds"
RATE = 22050


def _times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


def ring(partials, decay):
    """A struck body: (frequency, strength) partials that die away by 1/e every `decay` seconds."""
    return [min(1, t / 0.001) * math.exp(-t / decay) * sum(level * math.sin(math.tau * pitch * t)
                                                           for pitch, level in partials)
            for t in _times(decay * 6)]


def swish(seconds, start, end, peak=0.3, seed=1):
    """Noise through a band that glides from `start` to `end` hertz, loudest at the share `peak` of its length."""
    chance, low, band, samples = random.Random(seed), 0, 0, []
    for t in _times(seconds):
        share = t / seconds
        tuning = 2 * math.sin(math.pi * (start + (end - start) * share) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.9 * band)
        samples.append(band * (share / peak if share < peak else ((1 - share) / (1 - peak)) ** 2))
    return samples


def layer(*voices):
    """Mixes (start in seconds, gain, samples) voices."""
    mixed = [0] * max(int(start * RATE) + len(samples) for start, _, samples in voices)
    for start, gain, samples in voices:
        for index, sample in enumerate(samples, int(start * RATE)):
            mixed[index] += gain * sample
    return mixed


def bell(semitones, decay=0.13):
    """A note, counted from the C above middle C."""
    pitch = 523.25 * 2 ** (semitones / 12)
    return ring([(pitch, 1), (pitch * 2, 0.28), (pitch * 3, 0.08)], decay)


def tune(notes, beat, decay=0.13):
    return layer(*((index * beat, 1, bell(note, decay)) for index, note in enumerate(notes)))


def clack(pitch=1):
    return layer((0, 1, ring([(2350 * pitch, 1), (3900 * pitch, 0.7), (5600 * pitch, 0.4)], 0.007)),
                 (0, 0.8, swish(0.012, 3200, 2600, 0.1)))


def clatter(count, seconds):
    chance = random.Random(count)
    return layer(*((seconds * (index + chance.uniform(0, 0.6)) / count, chance.uniform(0.5, 1),
                    clack(chance.uniform(0.85, 1.2)))
                   for index in range(count)))


def knock(pitch=190):
    return layer((0, 1, ring([(pitch, 1), (pitch * 2.3, 0.7), (pitch * 4.1, 0.4)], 0.018)),
                 (0, 0.6, swish(0.015, 1400, 900, 0.1)))


def cues():
    """Each cue's loudness and its samples. What is heard often is kept quiet."""
    riffle = [(0.026 * index, 0.5 + index / 40, swish(0.035, 2200, 3200, 0.12, index)) for index in range(20)]
    return {
        "shuffle": (0.45, layer(*riffle, (0.56, 0.9, swish(0.2, 2600, 1100)))),
        "deal": (0.4, swish(0.12, 1500, 3300, 0.45)),
        "flip": (0.45, layer((0, 0.6, swish(0.07, 1200, 3000, 0.7)), (0.06, 1, swish(0.035, 2400, 1300, 0.08)))),
        "chip": (0.5, layer((0, 1, clack()), (0.05, 0.5, clack(1.1)))),
        "chips": (0.5, clatter(9, 0.36)),
        "check": (0.6, layer((0, 1, knock()), (0.13, 0.85, knock(180)))),
        "fold": (0.35, swish(0.26, 2400, 600, 0.2)),
        "raise": (0.5, layer((0, 1, clatter(5, 0.2)), (0.04, 0.35, tune([0, 7], 0.08, 0.07)))),
        "all_in": (0.6, layer((0, 1, clatter(18, 0.55)), (0.1, 0.45, tune([-5, 0, 7, 12], 0.09)))),
        "turn": (0.45, tune([7, 12], 0.11)),
        "tick": (0.3, ring([(1250, 1), (2500, 0.3)], 0.012)),
        "win": (0.55, tune([0, 4, 7, 12, 16], 0.085, 0.16)),
        "jackpot": (0.65, layer((0, 1, tune([0, 4, 7, 12, 5, 9, 12, 17, 7, 11, 14, 19], 0.085)),
                                (1.05, 0.9, tune([12, 16, 19, 24], 0.015, 0.22)), (0.7, 0.5, clatter(24, 0.9)))),
        "tile": (0.55, layer((0, 1, knock(620)), (0.004, 0.4, clack(0.7)))),
        "pass": (0.35, tune([-1, -5], 0.1, 0.06)),
        "shoot": (0.65, layer((0, 1.6, swish(0.28, 3000, 250, 0.02)), (0, 0.7, ring([(95, 1), (160, 0.6)], 0.05)))),
        "click": (0.28, ring([(880, 1), (1900, 0.5)], 0.007)),
    }


def make():
    SOUNDS.mkdir(exist_ok=True)
    for name, (loudness, samples) in cues().items():
        gain = 32767 * loudness / max(map(abs, samples))
        with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))
