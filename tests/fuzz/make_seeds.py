"""Writes a few sound files of each kind, for the fuzzers to start from: make_seeds.py SAMPLE_IMAGES TARGET"""

import sys
from pathlib import Path
from struct import pack

images, target = map(Path, sys.argv[1:])


def samples(extension):
    return [path.read_bytes() for path in sorted(images.glob("*." + extension))]


def executable(new_header):
    return (b"MZ" + pack("<HH", 128, 1)).ljust(0x3C, b"\0") + pack("<I", 64) + new_header.ljust(64, b"\0")


def bmp(bits, compression, after_header):
    info = pack("<IiiHHIIiiII", 40, 4, 2, 1, bits, compression, 12, 0, 0, 2 if bits <= 8 else 0, 0)
    return b"BM" + bytes(12) + info + after_header


def fxb(kind, count, body):
    content = kind + pack(">iiii", 1, 1234, 1, count) + body
    return b"CcnK" + pack(">i", len(content)) + content


def vst_preset():
    header = b"VST3" + pack("<i", 1) + b"0123456789ABCDEF" * 2 + pack("<q", 56)
    return header + b"statectl" + b"List" + pack("<i4sqq4sqq", 2, b"Comp", 48, 5, b"Cont", 53, 3)


def description(version):
    fields = {"name": "Zither", "filename": "%TLPath%a.dll", "plugclass": 4, "type": 1, "bitsize": 64, "magic": 77}
    fields |= {"guid": "{01234567-89AB-CDEF-0123-456789ABCDEF}", "date": 1 << 62, "size": 9, "scanflags": 1}
    lines = [f"fileversion={version}", "ps_name=Zither", "ps_files=1"]
    return "\r\n".join(lines + [f"ps_file_{key}_0={value}" for key, value in fields.items()])


program = fxb(b"FxCk", 2, b"Name".ljust(28, b"\0") + pack(">ff", 0.5, 1))
chunk = pack(">i", 5) + b"chunk"

seeds = {
    "Executable": [executable(b"PE\0\0" + pack("<H16xH", machine, 0x2000)) for machine in (0x14C, 0x8664)]
    + [executable(b"NE"), executable(b"LE")],
    "Bmp": samples("bmp")
    + [bmp(bits, coding, bytes(8) + b"\2\1\0\2\1\0\0\0\4\1\0\1") for bits, coding in ((8, 1), (4, 2))]
    + [bmp(16, 3, pack("<III", 0xF800, 0x7E0, 0x1F) + bytes(16))],
    "Tga": samples("tga"),
    "Png": samples("png"),
    "Fxb": [
        program,
        fxb(b"FPCh", 1, bytes(28) + chunk),
        fxb(b"FxBk", 2, bytes(128) + program * 2),
        fxb(b"FBCh", 1, bytes(128) + chunk),
    ],
    "Vst2State": [b"\1" + pack("<i", version) + pack("<i", 1) * 4 + bytes(64) for version in range(-10, 3)],
    "Vst3State": [pack("<iiqB", 1, 1, 1, 1) + pack("<iq2s", 3, 2, b"ab") + pack("<iqiq2s", 0, 14, 2, 2, b"cd")],
    "VstPreset": [vst_preset()],
    "Description": [description(2).encode(coding) for coding in ("cp1252", "utf-8-sig", "utf-16")]
    + [description(1).replace("ps_file_", "").replace("_0", "").encode()],
}

for name, files in seeds.items():
    (target / name).mkdir(parents=True, exist_ok=True)
    for number, content in enumerate(files):
        (target / name / str(number)).write_bytes(content)
