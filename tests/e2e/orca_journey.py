#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind user's journey through Veltrano: keys alone, and Debian's screen
reader Orca listening.

The real program runs under Xvfb and openbox with the AT-SPI bus; the script
presses keys with xdotool, as a user does, and after each key checks what Orca
said against what the windows show, read through AT-SPI, and that each text
the program announced also stood on Orca's braille line. It prints what was
heard and shown in braille after every key. Run it inside a private D-Bus session:

    dbus-run-session -- /usr/bin/python3 orca_journey.py VELTRANO_BINARY
"""

import re
import subprocess
import sys
import time
from dataclasses import dataclass

from veltrano_testing.accessibility_bus import skip_unless_screen_reader, start_bus
from veltrano_testing.checks import check, fail, step, wait_until
from veltrano_testing.program import launch
from veltrano_testing.roles import spoken
from veltrano_testing.x_desktop import Desktop, skip_unless_tools

skip_unless_tools()
skip_unless_screen_reader()
from veltrano_testing.orca import Orca, skip_unless_orca, window_said
skip_unless_orca()
from veltrano_testing.screen_reader import control, find_window, label_texts, text_of, window

binary = sys.argv[1]
CHOOSE = "Click here to choose the Identifier on the left......."
TITLES = ["1 - Main Reason", "2 -Offsetting Card", "3 - Past Occurence", "4 - Present Situation", "5 - Direction",
          "6 - Immediate Possibilities", "7 - Common Purpose", "8 - Atmosphere", "9 - Expectations",
          "10 - Final Result"]
THREE_TITLES = ["Present Situation", "The Past", "The Future"]


# What the program should say, from what the windows show --------------------

def words(text):
    return " ".join(text.split())


def sentence(text):
    text = words(text)
    return text if not text or text[-1] in ".!?" else text + "."


def sentences(*parts):
    return " ".join(sentence(part) for part in parts if words(part))


def entry(heading, name, description=""):
    """"Heading: name." and the description; without a heading or a name, the other alone."""
    return sentences(heading + ": " + name if heading and name else heading or name, description)


def keyword_words(line):
    """The keyword line as words: no runs of asterisks, no underscores."""
    return ", ".join(w for w in (words(part.replace("_", " ")) for part in re.split(r"\*+", line)) if w)


# Keys and what is heard after them -------------------------------------------

class Listener:
    def __init__(self, desktop, orca):
        self.desktop = desktop
        self.orca = orca

    def key(self, keys, until, what, timeout=20):
        """Presses keys (xdotool names, one or several) and waits until what
        Orca says after them satisfies `until`; then gives it a moment for
        anything that follows. Where `until` gives the text the program
        announced, that text must stand on a braille line too. Returns the
        utterances, printed as heard and shown."""
        self.orca.mark()
        self.desktop.run(["xdotool", "key", "--delay", "60"] + keys.split())
        deadline = time.monotonic() + timeout
        announcement = until(self.orca.heard())
        while not announcement:
            if time.monotonic() > deadline:
                fail("Orca did not say %s after [%s]; it said %r" % (what, keys, self.orca.heard()))
            time.sleep(0.05)
            announcement = until(self.orca.heard())
        self.orca.quiet()
        heard = self.orca.heard()
        self.report(keys)
        if isinstance(announcement, str):
            self.brailled(announcement, what)
        return heard

    def report(self, keys):
        print("   [%s] -> %s" % (keys, " | ".join(repr(u) for u in self.orca.heard())), flush=True)
        print("   %s    braille: %s" % (" " * len(keys), " | ".join(repr(b) for b in self.orca.shown())),
              flush=True)

    def brailled(self, wanted, what, timeout=5):
        """The announced text must stand, whole, on a braille line shown
        since the last key."""
        deadline = time.monotonic() + timeout
        while not any(wanted in words(line) for line in self.orca.shown()):
            if time.monotonic() > deadline:
                fail("Orca's braille line did not show %s (%r); it showed %r" % (what, wanted, self.orca.shown()))
            time.sleep(0.05)

    def says(self, keys, wanted, what=None):
        """Presses keys; Orca must say `wanted`, whole, as one utterance."""
        return self.key(keys, lambda said: announced(said, wanted), what or repr(wanted))

    def tab_to(self, name, key="Tab", role="push button", presses=12):
        """Tabs until Orca names the control."""
        targets = spoken(name, role)
        for _ in range(presses):
            heard = self.key(key, lambda said: any(u.endswith(("button.", "image.", "text.", "label."))
                                                   for u in said), "the next control")
            if any(words(u) in targets for u in heard):
                return
        fail("no %s reached with %s" % (" or ".join(repr(t) for t in targets), key))


def announced(heard, wanted):
    """The text, when Orca said it whole as one utterance: what must then
    stand on the braille line too."""
    return wanted if wanted and any(words(u) == wanted for u in heard) else None


def labels(window_node):
    """The window's labels in the order they were made: for these windows,
    the order in which a reader takes them in."""
    return label_texts(window_node)


def card_names(spread, positions):
    """The names a spread window shows for its positions, in position order."""
    texts = labels(spread)
    # The One Card window makes its Identifier first; the others their slots.
    return texts[-positions:] if positions == 1 else texts[:positions]


def spread_said(spread, positions, titles):
    def said(heard):
        names = card_names(spread, positions)
        if "Label1" in names:
            return False
        return announced(heard, sentences(*(entry(t, n) for t, n in zip(titles or [""] * positions, names))))
    return said


def columns_said(title, count):
    """The report of that title, of columns (heading, name, description), said left to right."""
    def said(heard):
        report = find_window(title)
        if report is None:
            return False
        texts = labels(report)
        if len(texts) < 3 * count:
            return False
        return announced(heard, sentences(*(entry(*texts[3 * i:3 * i + 3]) for i in range(count))))
    return said


def columns_heard(title, count, what):
    """A report of columns: on opening, each column said, left to right; then,
    for a braille reader, Tab stops at each description in the same order,
    which stays on the braille line to be read at the reader's pace."""
    def hear(ear, dealt, sign):
        ear.key("space", columns_said(title, count), what)
        texts = labels(window(title))
        for column in range(count):
            description = words(texts[3 * column + 2])
            ear.key("Tab", lambda said, d=description: d if any(d in words(u) for u in said) else None,
                    "the description under %r, on Tab" % texts[3 * column])
    return hear


def positions_heard(ear, dealt, sign):
    """The Celtic Cross report: the first position on opening, then the
    Identifier; the arrows say each position they step to."""
    step("its report: the first position on opening; the arrows say each position they step to")
    report_said = lambda said: any(words(u).startswith("1 - Main Reason: ") for u in said)
    heard = ear.key("space", report_said, "the first position")
    report = window("Report on Celtic Cross Reading")

    def position_said(position, then=""):
        """The position as the report shows it: its title, card and
        description (and on opening, what follows them)."""
        def said(heard):
            texts = labels(report)
            shown = texts[texts.index("Identifier Card") + 1]
            description = text_of(control(report, "text"))
            return shown == dealt[position] and announced(
                heard, sentences(entry(TITLES[position], shown, description), then))
        return said

    opening = position_said(0, entry("Identifier Card", sign))(heard)
    check(opening, "the first position, then the Identifier, as the report shows them", heard)
    ear.brailled(opening, "the first position and the Identifier")
    ear.tab_to("Next position")
    ear.key("space", position_said(1), "the second position")
    ear.key("space", position_said(2), "the third position")
    ear.tab_to("Previous position")
    ear.key("space", position_said(1), "the second position again")

    step("its description with a braille display: reached with Tab, read line by line with the caret")
    description = words(text_of(control(report, "text"))).split()
    runs = [" ".join(description[i:i + 3]) for i in range(len(description) - 2)]
    on_braille = lambda run: any(run in words(line) for line in ear.orca.shown())
    for _ in range(4):
        ear.key("Tab", lambda said: said, "the next control")
        if on_braille(runs[0]):
            break
    else:
        fail("Tab did not bring the description's first line to the braille line")
    ear.key("Down", lambda said: said, "the description's next line")
    check(any(on_braille(run) for run in runs[3:]) and not on_braille(runs[0]),
          "a further line of the description on the braille line", ear.orca.shown())


@dataclass
class Spread:
    """A spread as the journey goes through it from the main menu: dealt,
    its report heard, and back by its own Main Menu button."""
    title: str
    cards: int
    titles: list        # the positions' titles it says with the cards, if any
    step: str
    dealt: str          # what Orca says on the deal
    hear_report: object  # (listener, cards dealt, Identifier) once its report opens
    report_key: str = "shift+Tab"  # towards Reading Report from Pick Your Cards
    menu_key: str = "Tab"          # towards Main Menu from the report's opener


SPREADS = [
    Spread("One Card Reading", 1, None, "the One Card Reading: the Identifier, the card dealt, the report",
           "the card dealt",
           columns_heard("One Card Reading Report", 2, "the Identifier, then the card")),
    Spread("Three Card Reading", 3, THREE_TITLES,
           "the Three Card Reading: the three cards dealt with their titles, the report", "the three cards dealt",
           columns_heard("Three Card Reading Report", 4,
                         "each position's title, card and description, then the Identifier")),
    Spread("Celtic Cross Reading", 10, TITLES, "the Celtic Cross Reading: the ten cards dealt with their titles",
           "the ten cards dealt in position order", positions_heard, report_key="Tab", menu_key="shift+Tab"),
]


# The journey -----------------------------------------------------------------

with Desktop() as desktop:
    start_bus(desktop)
    with Orca(desktop) as orca:
        ear = Listener(desktop, orca)
        orca.mark()
        # Started as a user starts it: Qt turns its accessibility on because a
        # screen reader has said on the bus that it listens.
        program = launch(desktop, binary)

        step("the start-up window: its name, the focused picture, the credit line")
        start = window("Veltrano", timeout=30)
        credit = wait_until(lambda: [t for t in labels(start) if len(t.split()) > 5], "the credit line")[0]
        deadline = time.monotonic() + 30
        while not announced(orca.heard(), sentence(credit)):
            if time.monotonic() > deadline:
                fail("Orca did not say the credit line; it said %r" % orca.heard())
            time.sleep(0.05)
        orca.quiet()
        ear.report("start")
        ear.brailled(sentence(credit), "the credit line")

        step("Enter: the Identifier window says its instructions")
        ear.tab_to("Enter")
        heard = ear.key("space", lambda said: any("You must choose an Identifier" in u for u in said),
                        "the instructions")
        identifier = window("Choose the Identifier")
        instructions = text_of(control(identifier, "text"))
        check(announced(heard, sentence(instructions)), "the instructions as shown", heard)
        ear.brailled(sentence(instructions), "the instructions")

        step("Next Card and Back: the card now shown, its name and keywords as words")

        def card_on_show():
            names = [t for t in labels(identifier) if t]
            return (names[0] if names else ""), text_of(control(identifier, "text"))

        def shown_card_said(heard):
            name, keywords = card_on_show()
            return name and keywords.startswith("*") and announced(heard, sentences(name, keyword_words(keywords)))

        ear.tab_to("Next Card")
        ear.key("space", shown_card_said, "the card now shown")
        ear.key("space", shown_card_said, "the card now shown")
        ear.tab_to("Back", key="shift+Tab")
        ear.key("space", shown_card_said, "the card now shown")
        check(card_on_show()[0] == "Magician", "Back on the Magician", card_on_show()[0])

        step("Next Card pressed five times quickly: the latest card, and nothing stale after it")
        ear.tab_to("Next Card")
        heard = ear.key("space space space space space",
                        lambda said: card_on_show()[0] == "Lovers" and shown_card_said(said),
                        "the fifth card after the Magician, the Lovers")
        sign, keywords = card_on_show()
        cards_said = [u for u in heard if re.match(r"^[A-Z][a-z].*\. [A-Z]{2,}", u)]
        check(cards_said and words(cards_said[-1]) == sentences(sign, keyword_words(keywords)),
              "the latest card said last (%s)" % sign, cards_said)
        ear.tab_to(CHOOSE)
        ear.key("space", lambda said: window_said(said, "Main Menu"), "the main menu")

        step("the Readings document is read as it opens, as before")
        ear.tab_to("Readings")
        ear.key("space", lambda said: any(u.lstrip().startswith("READINGS") for u in said), "the document")
        ear.key("alt+F4", lambda said: window_said(said, "Main Menu"), "the main menu again")

        for spread in SPREADS:
            step(spread.step)
            ear.tab_to(spread.title)
            ear.says("space", entry("Identifier", sign), "the Identifier beside the spread")
            shown = window(spread.title)
            ear.tab_to("Pick Your Cards", key="shift+Tab")
            ear.key("space", spread_said(shown, spread.cards, spread.titles), spread.dealt)
            ear.tab_to("Reading Report", key=spread.report_key)
            spread.hear_report(ear, card_names(shown, spread.cards), sign)
            ear.key("alt+F4", lambda said: window_said(said, spread.title), "the %s window again" % spread.title)
            ear.tab_to("Main Menu", key=spread.menu_key)
            ear.key("space", lambda said: window_said(said, "Main Menu"), "the main menu")

        step("About: its lines on opening")
        ear.tab_to("Info")
        heard = ear.key("space", lambda said: any(u.startswith("Veltrano Version") for u in said), "About's lines")
        lines = labels(window("About Veltrano"))
        check(announced(heard, sentences(*lines)), "About's lines as shown", heard)
        ear.brailled(sentences(*lines), "About's lines")
        ear.tab_to("OK")
        ear.key("space", lambda said: window_said(said, "Main Menu"), "the main menu after OK")

        step("Exit")
        ear.tab_to("Exit")
        desktop.run(["xdotool", "key", "space"])
        try:
            code = program.wait(timeout=15)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "exit code 0", code)
print("PASS: the journey heard through Orca")
