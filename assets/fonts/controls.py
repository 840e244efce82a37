"""The glyphs of menus, caption bars and dialogs, each in a cell of 16 by 16 pixels."""

from shapes import disc, fill, hollow, icon, over, rect, ring, stroke, turned, union

ARROW_RIGHT = fill("M6 4 L10.5 8 L6 12 Z")
ARROW_UP = turned(ARROW_RIGHT, 270)
MINUS = rect(4, 7, 12, 9)

GLYPHS = {
    "a": ARROW_RIGHT,  # submenu
    "b": stroke("M4 8.5 L6.8 11.3 L12 4.8", 1.7),  # check mark
    "c": hollow(rect(4, 4, 12, 12, 1), 1),  # empty check box
    "d": union(rect(x, y, x + 2, y + 2) for x in (5, 9) for y in (3, 7, 11)),  # drag handle
    "e": turned(ARROW_RIGHT, 180),
    "f": ARROW_UP,
    "g": turned(ARROW_RIGHT, 90),
    "h": MINUS | turned(MINUS, 90),
    "i": MINUS,
    "j": ring(8, 8, 4.5, 1.1),  # radio ring
    "k": rect(6, 6, 10, 10),
    "l": disc(8, 8, 2.2),  # radio dot
    "m": stroke("M4.5 4.5 L11.5 11.5 M11.5 4.5 L4.5 11.5", 1.6),  # close
    "n": rect(4, 10, 12, 12),  # minimize
    "o": rect(4, 4, 12, 12) - rect(5, 6, 11, 11),  # maximize
    "p": over(rect(3, 6, 10, 13), hollow(rect(6, 3, 13, 10), 1), 0) - rect(4, 8, 9, 12),  # restore
    "q": rect(4, 4, 12, 6) | fill("M8 7.5 L12 12 H4 Z"),  # captionize
    "\u00a3": icon("picture-o"),  # pick an icon
    "\uf05b": icon("search", 12),
}
