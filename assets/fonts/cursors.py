"""The mouse cursors. The pixel from (0, 0) to (1, 1) is the hot spot; the toolkit adds outline and shadow."""

from shapes import disc, fill, icon, letter, moved, over, rect, ring, stroke, turned

SPOT = (0.5, 0.5)

ARROW = fill("M0 0 V14.5 L3.5 11.3 L5.9 16.8 L7.9 15.9 L5.6 10.5 H10.5 Z")
UP_ARROW = fill("M0.5 0 L5 5 H1 V15 H0 V5 H-4 Z")
POINTING_LEFT = fill("M-9 0.5 L-5 -3.5 V0 H1 V1 H-5 V4.5 Z")
BOTH_WAYS = POINTING_LEFT | turned(POINTING_LEFT, 180, SPOT)
STEP_LEFT = fill("M-7 0.5 L-2 -4.5 V5.5 Z") | rect(0, -6, 1, 7)
SPLIT = (BOTH_WAYS - rect(-1, -1, 2, 2)) | rect(-2, -7, -1, 8) | rect(2, -7, 3, 8)
HAND = (
    rect(-1, 0, 2, 11, 1.4)
    | rect(2.7, 5, 5.2, 11, 1.2)
    | rect(5.9, 6, 8.4, 11, 1.2)
    | rect(9.1, 7, 11.3, 13, 1.1)
    | fill("M-1 9.5 H11.3 V13 L9.5 18 H1 L-5 10.5 Q-4.5 8 -2.8 9.3 L-1 11.3 Z")
)
PAGE = rect(11, 12, 18, 20) - rect(12.5, 14, 16.5, 15) - rect(12.5, 16, 16.5, 17)


def forbidden(x, y, radius):
    bar = turned(rect(x - radius + 0.5, y - 0.8, x + radius - 0.5, y + 0.8), 45, (x, y))
    return ring(x, y, radius, 1.6) | bar


GLYPHS = {
    "A": rect(-8, 0, 9, 1) | rect(0, -8, 1, 9),
    "C": STEP_LEFT,
    "D": turned(STEP_LEFT, 180, SPOT),
    "E": turned(STEP_LEFT, 90, SPOT),
    "F": turned(STEP_LEFT, 270, SPOT),
    "G": BOTH_WAYS,
    "H": turned(BOTH_WAYS, 90, SPOT),
    "I": SPLIT,
    "J": turned(SPLIT, 90, SPOT),
    "M": BOTH_WAYS | turned(BOTH_WAYS, 90, SPOT),
    "N": turned(BOTH_WAYS, -45, SPOT),
    "O": turned(BOTH_WAYS, 45, SPOT),
    "P": UP_ARROW,
    "Q": ARROW | rect(10, 15, 18, 17) | rect(13, 12, 15, 20),
    "R": ARROW | letter("question", 11, (15, 7)),
    "U": HAND,
    "V": ring(*SPOT, 5.5, 1.5) | stroke("M4.5 4.5 L10 10", 2),  # magnify
    "W": fill("M0.5 -6 L5.5 -1 H-4.5 Z") | rect(-5, 1, 6, 3),  # collapse
    "Z": ARROW,
    "l": forbidden(*SPOT, 7.5),
    "m": icon("pencil", 15, (7.5, -6.5)),
    "n": ARROW | PAGE,
    "q": ARROW | forbidden(15, 16, 4.5),
    "s": ARROW | over(PAGE, moved(PAGE, 2, -2), 1),
    "t": ring(*SPOT, 5.5, 1.5),
    "u": disc(*SPOT, 2.5),  # the pointer of pen and touch, which hides little
    "v": ring(*SPOT, 7.5, 1.5) | disc(*SPOT, 1.5),
}
