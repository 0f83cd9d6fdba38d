"""Plots a high bell, as the built program renders it, against its analogue curve and a bilinear biquad.

usage: bell_plot.py TONALITH OUT.png
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
import soundfile
from matplotlib.figure import Figure

RATE = 44100
CENTRE, GAIN, Q = 15000, 12, 1
FRAMES = 65536
MODES = {"Digital": (0, "#e8710a"), "Digital+": (1, "#188038"), "Linear Phase": (4, "#1a73e8")}

HZ = np.fft.rfftfreq(FRAMES, 1 / RATE)
AUDIBLE = (HZ >= 20) & (HZ <= 20000)


def decibels(response):
    return 20 * np.log10(np.abs(response))


def bell(ratio):
    """The analogue bell at `ratio` times its centre frequency."""
    s, a = 1j * ratio, 10 ** (GAIN / 40)
    return decibels((s * s + s * a / Q + 1) / (s * s + s / (a * Q) + 1))


def rendered(program, mode):
    """The spectrum of an impulse that has been through the module."""
    level = 0.125
    impulse = np.zeros(FRAMES)
    impulse[FRAMES // 2] = level
    settings = {"Mode": mode, "Band5 Frequency": CENTRE, "Band5 Gain": GAIN, "Band5 Q": Q}
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "impulse.wav"
        soundfile.write(file, impulse, RATE, "FLOAT")
        options = [f"--set={name}={value}" for name, value in settings.items()]
        # With settings folders of its own, the user's preferences and default bank play no part.
        private = {"XDG_CONFIG_HOME": folder, "XDG_DATA_HOME": folder}
        subprocess.run([program, "render", file, file, *options], env=private, check=True)
        return decibels(np.fft.rfft(soundfile.read(file)[0]) / level)


def main(program, out):
    analogue = bell(HZ / CENTRE)
    bilinear = bell(np.tan(np.pi * HZ / RATE) / np.tan(np.pi * CENTRE / RATE))
    curves = {"Plain bilinear biquad": (bilinear, "#80868b")}
    curves |= {name: (rendered(program, mode), colour) for name, (mode, colour) in MODES.items()}

    figure = Figure(figsize=(7.6, 4.6), dpi=100, layout="constrained")
    gain, error = figure.subplots(2, sharex=True, height_ratios=(2, 1))
    gain.plot(HZ, analogue, color="#dadce0", linewidth=7, label="Analogue")
    for name, (curve, colour) in curves.items():
        worst = np.abs(curve - analogue)[AUDIBLE].max()
        print(f"{name}: within {worst:.3f} dB up to 20 kHz")
        gain.plot(HZ, curve, color=colour, linewidth=1.3, label=f"{name}, within {worst:.2f} dB")
        error.plot(HZ, curve - analogue, color=colour, linewidth=1.3)

    gain.set(title=f"A bell of +{GAIN} dB at {CENTRE // 1000} kHz, Q {Q}, sampled at {RATE / 1000} kHz",
             ylabel="Gain (dB)")
    gain.legend(frameon=False)
    error.set(xscale="log", xlim=(1000, 20000), ylim=(-1, 1), xlabel="Frequency (kHz)", ylabel="Error (dB)")
    ticks = (1, 2, 5, 10, 15, 20)
    error.set_xticks([1000 * tick for tick in ticks], ticks)
    for axes in (gain, error):
        axes.grid(color="#eeeeee")
    figure.savefig(out, metadata={"Software": None})


if __name__ == "__main__":
    main(*sys.argv[1:])
