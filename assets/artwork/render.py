"""Renders one piece of artwork: render.py SOURCE.svg TARGET.bmp|TARGET.png"""

import io
import subprocess
import sys
from pathlib import Path

from PIL import Image

source, target = map(Path, sys.argv[1:])
png = subprocess.check_output(["rsvg-convert", "--stylesheet", source.with_name("style.css"), source])
image = Image.open(io.BytesIO(png))
target.parent.mkdir(parents=True, exist_ok=True)
# Without alpha, the BMP gets the plain 40-byte header that the editor reads.
image.convert("RGB" if target.suffix == ".bmp" else "RGBA").save(target, dpi=(96, 96))
