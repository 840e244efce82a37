"""Has the converter load and save sample images, and checks that Pillow sees the same colours in what it saved."""

import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

converter, samples = sys.argv[1], Path(sys.argv[2])

for name, ppi in (("1.bmp", 96), ("8.bmp", 96), ("24.bmp", 96), ("32.tga", 96), ("filtered.png", 144)):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["wine", converter, samples / name, "saved.bmp", "saved.png"], cwd=folder, check=True)
        expected = Image.open(samples / name).convert("RGB")
        bmp, png = (Image.open(Path(folder, f"saved.{kind}")) for kind in ("bmp", "png"))
        assert bmp.convert("RGB").tobytes() == expected.tobytes(), f"{name} as BMP"
        assert png.mode == "RGB" and png.tobytes() == expected.tobytes(), f"{name} as PNG"
        assert round(png.info["dpi"][0]) == ppi, f"density of {name}"
