"""Has the resaver encode the sample PNG files again, and checks that PyPNG reads the same image from each one, with
the interlacing as asked, and that Pillow shows the same pixels."""

import subprocess
import sys
import tempfile
from pathlib import Path

import png
from PIL import Image

resaver, samples = sys.argv[1], Path(sys.argv[2])
# What our files must say as the sample does. The chunk in which a palette's alphas come is not among them.
KEPT = ("size", "greyscale", "alpha", "planes", "bitdepth", "palette", "transparent", "physical")


def read(path):
    width, height, rows, info = png.Reader(filename=str(path)).read()
    return [list(row) for row in rows], info


with tempfile.TemporaryDirectory() as folder:
    subprocess.run(["wine", resaver, samples, folder], check=True)
    originals = sorted(samples.glob("*.png"))
    assert originals, "no samples"
    for original in originals:
        rows, info = read(original)
        for suffix, interlace in ((".png", info["interlace"]), (".flipped.png", not info["interlace"])):
            ours = Path(folder, original.stem + suffix)
            our_rows, our_info = read(ours)
            assert our_rows == rows, f"{ours.name}: samples"
            assert our_info["interlace"] == interlace, f"{ours.name}: interlacing"
            for key in KEPT:
                assert our_info.get(key) == info.get(key), f"{ours.name}: {key}"
            with Image.open(original) as expected, Image.open(ours) as saved:
                assert saved.mode == expected.mode, f"{ours.name}: mode in Pillow"
                assert saved.tobytes() == expected.tobytes(), f"{ours.name}: pixels in Pillow"
print(f"{len(originals)} files")
