#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's three chimes into resources/sounds, the same bytes on every run.

Each note is a small bell: a few inharmonic partials with a soft attack and an
exponential decay. 44.1 kHz, 16-bit, mono.
"""
import math
import os
import struct
import wave

RATE = 44100
PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.6), (2.76, 0.22, 2.2), (5.4, 0.08, 3.5)]


def note(frequency, start, decay, samples):
    begin = int(start * RATE)
    attack = int(0.006 * RATE)
    for i in range(begin, len(samples)):
        t = (i - begin) / RATE
        envelope = math.exp(-t / decay) * min(1.0, (i - begin) / attack)
        if envelope < 1e-4 and i - begin > attack:
            break
        value = 0.0
        for ratio, level, faster in PARTIALS:
            value += level * math.exp(-t * (faster - 1) / decay) * math.sin(
                2 * math.pi * frequency * ratio * t)
        samples[i] += envelope * value


def chime(notes, length):
    samples = [0.0] * int(length * RATE)
    for frequency, start, decay in notes:
        note(frequency, start, decay, samples)
    peak = max(abs(s) for s in samples)
    scale = 0.7 * 32767 / peak  # about -3 dB below full scale
    fade = int(0.05 * RATE)
    for i in range(fade):
        samples[-1 - i] *= i / fade
    return b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)


SOUNDS = {
    # Winding down: a falling third.
    "break.wav": ([(659.25, 0.0, 0.45), (523.25, 0.32, 0.6)], 1.6),
    # Back to it: a rising fifth.
    "work.wav": ([(523.25, 0.0, 0.35), (783.99, 0.22, 0.5)], 1.3),
    # The cycle is done: a major arpeggio up to the octave.
    "done.wav": ([(523.25, 0.0, 0.4), (659.25, 0.16, 0.4), (783.99, 0.32, 0.45),
                  (1046.5, 0.48, 0.8)], 2.2),
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sounds")
    for name, (notes, length) in SOUNDS.items():
        with wave.open(os.path.join(folder, name), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(chime(notes, length))
        print(os.path.join("resources", "sounds", name))


if __name__ == "__main__":
    main()
