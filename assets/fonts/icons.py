"""The icons that a user can give to a name, by their codes, each in a cell of 16 by 16 pixels."""

from math import cos, exp, pi, sin

from shapes import (
    disc, fill, fitted, hollow, icon, letter, mirrored, moved, over, plot, rect, ring, stroke, turned, union,
)

FIRST_CHARACTER = 0xF400


def note(x, y, stem=7):
    return turned(disc(x, y, 2, 1.4), -20, (x, y)) | rect(x + 1, y - stem, x + 1.9, y - 0.3)


def bars(heights, left=1, pitch=2, width=1.3):
    """Upright bars round the middle, as in a waveform."""
    return union(
        rect(left + i * pitch, 8 - height / 2, left + i * pitch + width, 8 + height / 2, 0.5)
        for i, height in enumerate(heights)
    )


def pipes(lengths, top=2):
    return union(rect(1.2 + i * 2.8, top, 3.4 + i * 2.8, top + length, 0.6) for i, length in enumerate(lengths))


def leaning(shape):
    return fitted(turned(shape, 45), 15)


def stringed(body):
    return leaning(body | rect(7.3, -2, 8.7, 7) | rect(6.8, -4, 9.2, -1.2, 0.5))


def drum(left, right, top, bottom, taper=0):
    head = disc((left + right) / 2, top, (right - left) / 2, 1.6)
    foot = disc((left + right) / 2, bottom, (right - left) / 2 - taper, 1.6)
    return over(hollow(head, 0.9), (head | foot).convex_hull - head, 0)


def grid(columns, rows, left=1, top=1, pitch=5, size=4):
    return union(
        rect(left + x * pitch, top + y * pitch, left + x * pitch + size, top + y * pitch + size, size / 6)
        for x in range(columns)
        for y in range(rows)
    )


def arrow(path, tip, degrees):
    """A line that ends in an arrow head; 0 degrees points right."""
    head = moved(fill("M0 0 L-4 -2.8 V2.8 Z"), *tip)
    return stroke(path, 1.4) | turned(head, degrees, tip)


def speaking(figure):
    return figure | stroke("M11 4 Q12 5.5 11 7 M13.3 2.5 Q15.4 5.5 13.3 8.5", 1)


SPEAKERS = {
    "L": (2.5, 2.5), "C": (8, 2.5), "R": (13.5, 2.5),
    "SL": (2.5, 8), "SR": (13.5, 8),
    "BL": (2.5, 13.5), "Sub": (8, 13.5), "BR": (13.5, 13.5),
}
QUAD = "L R BL BR"
FIVE_ONE = QUAD + " C Sub"
SEVEN_ONE = FIVE_ONE + " SL SR"


def surround(layout, active):
    """A room seen from above, in which the active speakers are solid."""
    def speaker(name):
        x, y = SPEAKERS[name]
        cabinet = rect(x - 2, y - 2, x + 2, y + 2, 0.6)
        return cabinet if name in active.split() else hollow(cabinet, 0.7)

    return union(map(speaker, layout.split())) | disc(8, 8, 1.3)


STAFF = union(rect(1, y, 15, y + 0.6) for y in (4, 7, 10, 13))
SIGNAL_AXES = stroke("M1.5 2 V14.5 H15", 0.8)
LOW_PASS = stroke("M1.5 7 H6 C8 7 8.5 3.5 10 3.5 S12 10 14 13", 1.5)
STAND = stroke("M8 3 V12 L5 15 M8 12 L11 15", 1)
CYMBAL = fill("M1 5.5 Q8 1.5 15 5.5 Z")
FRONT_CARD = rect(1, 6, 10, 15, 1)
BACK_CARD = rect(6, 1, 15, 10, 1)
SPLIT_ROUTE = arrow("M1.5 8 H4 C7 8 7 4 10 4 H12", (15, 4), 0) | arrow("M4 8 C7 8 7 12 10 12 H12", (15, 12), 0)
LEFT_CHANNEL = over(disc(5.5, 8, 4.8), ring(10.5, 8, 4.8))
BUST = disc(5.5, 5.5, 3) | fill("M0.5 15 C0.5 8 10.5 8 10.5 15 Z")

CONTENT = {
    70: over(note(7, 11.5, 9), STAFF, 0.5),  # score
    71: icon("music"),  # melodic score
    72: grid(4, 2, 0.7, 4.5, 3.8, 3.2) - rect(5.1, 5.1, 7.1, 7.1) - rect(8.9, 8.9, 10.9, 10.9),  # step sequence
    73: stroke("M2 12 L6 4 L10 10 L14 5") | union(disc(*p, 1.6) for p in [(2, 12), (6, 4), (10, 10), (14, 5)]),
    74: stroke("M2.5 13 C10 13 6 3 13.5 3") | disc(2.5, 13, 1.8) | disc(13.5, 3, 1.8),  # automation
    75: bars([3, 8, 14, 6, 11, 5, 2], 1.3),  # audio
    116: fill("M1 4 L5 8 L8 2.5 L11 8 L15 4 L13.5 11.5 H2.5 Z") | rect(2.5, 12.5, 13.5, 14),  # master
}

INSTRUMENTS = {
    1: stringed((disc(8, 8, 3.2) | disc(8, 12.5, 4.3)) - disc(8, 9.3, 1.4) - rect(6, 13, 10, 13.9)),  # dry guitar
    2: stringed(
        fill("M5 4.5 Q6 8 8 7 Q10 8.5 11.3 5.5 Q12.5 8 11 10.5 C15 18.5 1 18.5 5 10.5 Q3.5 7 5 4.5 Z")
        - rect(6.6, 10, 9.4, 11)
        - rect(6.6, 12.3, 9.4, 13.3)
    ),  # electric guitar
    3: stringed((disc(8, 7, 3.3) | disc(8, 12.5, 3.9)) - disc(4.3, 9.5, 1.6) - disc(11.7, 9.5, 1.6))
    | stroke("M2 3 L13 14", 0.8),  # violin
    90: stringed(ring(8, 11, 4.5) | rect(7.6, 7, 8.4, 13) | rect(6.5, 12.4, 9.5, 13.4)),  # banjo
    8: stroke("M1 6 V8 M1 7 H11 M5 7 C2.5 7 2.5 11 5 11 H9 C11.5 11 11.5 7 9 7 M5 4.5 V7 M7 4.5 V11 M9 4.5 V7", 1)
    | fill("M10 6.4 Q13.5 6.4 15.5 3.5 V10.5 Q13.5 7.6 10 7.6 Z"),  # trumpet
    120: stroke("M2 2 H4.5 L6 4")
    | fill("M4.8 3.3 H7 L7.5 11 Q8.7 12.5 9.5 10.5 L9.7 6.5 L14.5 9.5 L12.5 10.5 C12 17 4 16.5 4.3 11 Z"),  # saxophone
    4: drum(2, 14, 7.5, 12.5) | stroke("M2 1.5 L6.5 4.5 M14 1.5 L9.5 4.5", 1),  # snare drum
    5: ring(8, 7.5, 6.5, 1.5) | disc(8, 7, 1.5) | stroke("M8 7 V13 M4 12.5 L2.5 15 M12 12.5 L13.5 15", 1),  # kick drum
    7: drum(0.5, 7, 5.5, 11, 1) | drum(8, 15.5, 5, 12, 1.2) | rect(6, 8, 9, 9.5),  # bongos
    128: over(union(turned(disc(8, 2.3, 1.9, 1.3), a) for a in range(0, 360, 72)), ring(8, 8, 6.3), 0.5),  # tambourine
    129: leaning((disc(8, 5, 4, 5) - rect(0, 4.5, 16, 5.5)) | rect(7.2, 9, 8.8, 18, 0.7)),  # shaker
    111: rect(0.5, 3, 15.5, 13, 1) - grid(4, 1, 2.2, 9, 3.1, 2.3)
    - rect(2.2, 4.8, 8, 7.3) - disc(12, 6, 1.4),  # drum machine
    123: grid(3, 3),  # drum pads
    6: turned(CYMBAL, -12) | STAND,  # cymbal
    239: CYMBAL | turned(CYMBAL, 180, (8, 6)) | STAND | rect(7.5, 1, 8.5, 4),  # high hat
    80: stroke("M1.5 15 V1.5 H14.5 V15 M6 1.5 V5 M10 1.5 V5", 1) | (disc(8, 9, 4.8) - ring(8, 9, 2.2, 0.7)),  # gong
    79: stroke("M8 1 V3 M4.5 14 H14 L8 3 L2.5 13 M5.5 11 L14.5 5"),  # triangle
    78: icon("bell"),
    121: fill("M4.5 4.5 H11.5 L13.5 13 H2.5 Z") | stroke("M6 4.5 V2 H10 V4.5") | disc(8, 14, 1.3),  # cowbell
    89: rect(0.5, 1, 15.5, 2.3) | pipes([12, 10.5, 9, 7.5, 6], 3.2),  # chimes
    81: bars([14, 12, 10, 8, 6], 1.2, 2.8, 2.2)
    | stroke("M0.7 4.5 L15.3 6.8 M0.7 11.5 L15.3 9.2", 0.5),  # glockenspiel
    12: hollow(rect(1, 2, 15, 14, 0.5), 0.9)
    | union(rect(x - 1, 2, x + 1, 9) | rect(x - 0.35, 2, x + 0.35, 14) for x in (4.6, 8, 11.4)),  # keyboard
    9: turned(pipes([8, 10.5, 13, 10.5, 8], 1.5), 180) - rect(0, 11, 16, 11.8),  # organ
    10: over(rect(0.5, 4, 15.5, 5.5), pipes([13, 11, 9, 7.5, 6], 1.5), 0.5),  # pan flute
    91: leaning(rect(6.7, -2, 9.3, 18, 0.8) - union(disc(8, y, 0.7) for y in (1, 6.5, 9, 11.5, 14))),  # flute
    112: (disc(10.5, 9, 4.5) | fill("M1 4.5 H10.5 V9 L1 7.3 Z")) - disc(10.5, 9, 1.6) - rect(6.5, 4, 8, 6),  # whistle
    11: stroke("M3 1.5 V14.5 H5.5 L14 5 C9 7.5 9 1 3 2.5", 1.5)
    | stroke("M5.5 3 V14 M7.8 4 V12 M10.1 5 V9", 0.6),  # harp
}

NOTATION = {
    13: stroke("M5.8 14 C6.5 16 9.5 15.5 9.1 13 L7.6 4 C7.2 0 10.3 0 10 3 C9.7 6 4.5 6.5 4.8 9.7"
               " C5.2 13.3 11.6 13 11.4 9.9 C11.2 7.2 6.7 7.5 7.3 10.3", 1),  # treble clef
    14: stroke("M3 6 C3 1.5 10.5 1.5 10.5 6.5 Q10.5 11 3 14", 1.4)
    | disc(4, 6.2, 1.7) | disc(13.5, 4.5, 1) | disc(13.5, 8, 1),  # bass clef
    15: leaning(stroke("M5.5 -1 V7 C5.5 10.5 10.5 10.5 10.5 7 V-1 M8 10 V16", 1.5)),  # diapason
    109: note(2.8, 13.5, 6) | note(7.8, 10.5, 6) | note(12.8, 7.5, 6),  # arpeggio
}

SYNTHESIS = {
    16: stroke("M1 12.5 L8 3.5 V12.5 L15 3.5 V12.5"),  # sawtooth
    17: stroke("M1 12.5 H3.5 V3.5 H8 V12.5 H12.5 V3.5 H15"),  # pulse
    122: plot(lambda t: 8 - 5.5 * sin(pi * t) * sin(8 * pi * t)),  # wobbling
    18: bars([13, 10, 7.5, 5.5, 4, 2.5, 1.5], 1.3),  # sample
    19: union(fill(f"M{x} 2.5 L{x + 4.3} 8 L{x} 13.5 Z") for x in (1, 6, 11)),  # sliced loop
    20: icon("commenting-o"),  # speech
    21: speaking(BUST),  # male speech
    22: speaking(BUST | fill("M1 8.5 C1.5 -0.5 9.5 -0.5 10 8.5 Z") - ring(5.5, 5.8, 2.9, 0.6)),  # female speech
    23: (rect(2, 4, 14, 14.5, 1.5) | rect(7.5, 2, 8.5, 4) | disc(8, 1.8, 1.1))
    - disc(5.5, 7.5, 1.3) - disc(10.5, 7.5, 1.3) - grid(4, 1, 4.2, 11, 2.05, 1.5),  # vocoder
    83: union(rect(1.5 + 2.8 * i, 14 - 12 / (1 + 0.7 * i), 3.3 + 2.8 * i, 14) for i in range(5)),  # additive
    84: fill("M1 14 V5 H6 C10 5 11 9 14.5 14 Z") | rect(11, 3, 15, 4.3),  # subtractive
    85: plot(lambda t: 8 - 5 * sin(7 * pi * t * t + pi * t)),  # FM
    86: stroke("M1 13 L4 3 L6 6 H12 L15 13"),  # sustaining
    87: plot(lambda t: 13 - 10 * min(t / 0.08, exp(-5 * (t - 0.08)))),  # plucked
    127: disc(3, 11, 1.7) | disc(5, 5, 1.2) | disc(8, 9, 2)
    | disc(10, 3, 1.5) | disc(13, 7, 1.2) | disc(12, 13, 1.5),  # granular
}

EFFECTS = {
    26: icon("magic"),  # effect
    82: SIGNAL_AXES | stroke("M2 14 L7.5 6.5 L14.5 4", 1.5),  # compression
    114: LOW_PASS,
    115: mirrored(LOW_PASS),
    117: turned(icon("sliders"), 90),  # equalizer
    119: disc(3, 8, 2) | (union(ring(3, 8, r) for r in (5.5, 8.7, 12)) & fill("M3 8 L16 -2 V18 Z")),  # reverb
    25: icon("film"),
    24: icon("leaf"),
}

GEAR = {
    27: icon("plug"),
    96: ring(8, 8, 7) | rect(6.8, 12, 9.2, 14.5)
    | union(disc(8 + 3.7 * cos(i * pi / 4), 8 - 3.7 * sin(i * pi / 4), 0.95) for i in range(5)),  # MIDI
    28: icon("headphones"),
    29: rect(3, 1, 13, 15, 1) - disc(8, 4, 1.4) - ring(8, 10.2, 3.4, 2),  # speakers
    30: icon("microphone"),
    31: leaning(
        fill("M8 -2 L9.2 -0.5 L8.7 1.5 H7.3 L6.8 -0.5 Z") | rect(6.9, 2.1, 9.1, 7.5)
        | rect(5.7, 8.2, 10.3, 15, 0.8) | rect(7.2, 15, 8.8, 18)
    ),  # jack plug
    32: ring(8, 8, 7, 5.4) - ring(8, 8, 3, 0.6) - (fill("M8 8 L11 0 L15 3 Z") & ring(8, 8, 6, 2.3)),  # CD
    88: ring(8, 8, 7, 6.4) - ring(8, 8, 2.6, 1.2) - ring(8, 8, 5.8, 0.4) - ring(8, 8, 4.4, 0.4),  # LP
    124: icon("hand-pointer-o"),  # touchscreen
    36: (disc(8, 8.5, 4.8) - stroke("M8 8.5 L10.5 5")) | (ring(8, 8.5, 7.2, 1) - fill("M8 8.5 L16 17 H0 Z")),  # knob
    35: disc(8, 3.8, 2.8) | rect(7.2, 5, 8.8, 12) | rect(2, 11.5, 14, 15, 1) | rect(3.2, 10, 5.7, 12),  # joystick
}

BORROWED = {
    104: "cog", 95: "wrench", 103: "scissors", 102: "search", 105: "battery-three-quarters", 107: "magnet",
    92: "lock", 110: "folder-open", 93: "link", 106: "archive", 113: "file-audio-o", 94: "puzzle-piece",
    99: "clock-o", 125: "cube", 37: "comment", 100: "pencil", 41: "question", 42: "exclamation", 43: "thumbs-up",
    44: "thumbs-down", 108: "bug", 97: "smile-o", 98: "frown-o", 101: "ban", 38: "eye", 126: "fire",
    118: "share", 33: "sign-in", 34: "sign-out", 68: "random", 69: "exchange",
}

OTHERS = {
    45: rect(5.5, 0.5, 10.5, 4.5) | rect(3, 4, 13, 5.2) | (disc(8, 8.5, 3) - disc(9.2, 8, 0.7))
    | fill("M3.5 15.5 C3.5 11 12.5 11 12.5 15.5 Z"),  # a gentleman in a top hat
    76: over(FRONT_CARD, hollow(BACK_CARD)),  # foreground
    77: hollow(FRONT_CARD) | (BACK_CARD - FRONT_CARD.buffer(0.8)),  # background
    39: SPLIT_ROUTE,
    40: arrow("M1.5 4 H3 C6 4 6 8 9 8 H12", (15, 8), 0) | stroke("M1.5 12 H3 C6 12 6 8 9 8", 1.4),  # merging routes
}

DIGITS = {
    59 + i: rect(1, 1, 15, 15, 3) - letter(name, 9)
    for i, name in enumerate("one two three four five six seven eight nine".split())
}

CHANNELS = {
    55: ring(8, 8, 4.8),  # mono
    56: ring(5.5, 8, 4.8) | ring(10.5, 8, 4.8),  # stereo
    57: LEFT_CHANNEL,
    58: mirrored(LEFT_CHANNEL),
    53: surround(QUAD, "L R"),
    54: surround(QUAD, "BL BR"),
    46: surround(FIVE_ONE, "L R"),
    47: surround(FIVE_ONE, "BL BR"),
    48: surround(FIVE_ONE, "C Sub"),
    49: surround(SEVEN_ONE, "L R"),
    50: surround(SEVEN_ONE, "SL SR"),
    51: surround(SEVEN_ONE, "BL BR"),
    52: surround(SEVEN_ONE, "C Sub"),
}

ICONS = CONTENT | INSTRUMENTS | NOTATION | SYNTHESIS | EFFECTS | GEAR | OTHERS | DIGITS | CHANNELS
ICONS |= {code: icon(name) for code, name in BORROWED.items()}
GLYPHS = {chr(FIRST_CHARACTER + code): shape for code, shape in ICONS.items()}
