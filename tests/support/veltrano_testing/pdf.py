# SPDX-License-Identifier: GPL-3.0-or-later
"""What a printed document holds, read with poppler-utils: pages, paper,
texts, pictures, and the page rendered beside the window it shows."""

import os
import shutil
import subprocess

from .checks import check
from .pictures import compare_images, crop, picture_size


def pdf_info(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


def pdf_pages(path):
    value = pdf_info(path).get("Pages", "0").strip()
    return int(value) if value.isdigit() else 0


def pdf_to_png(path, dpi, out_base):
    subprocess.run(["pdftoppm", "-r", str(dpi), "-png", "-singlefile", path, out_base], check=True)
    return out_base + ".png"


PAPER_POINTS = {"A4": (595, 842), "Letter": (612, 792)}


def pdf_text(path):
    """The page's text as pdftotext reads it, every run of spaces one space."""
    out = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True, check=True).stdout
    return " ".join(out.split())


def pdf_images(path):
    """The pictures of a PDF: (width, height, x-ppi, y-ppi) in pixels."""
    out = subprocess.run(["pdfimages", "-list", path], capture_output=True, text=True, check=True).stdout
    rows = [line.split() for line in out.splitlines()[2:] if line.strip()]
    return [(int(row[3]), int(row[4]), int(row[12]), int(row[13])) for row in rows]


def check_one_page(document, name, paper):
    """One page, of the paper named ("A4" or "Letter")."""
    check(pdf_pages(document) == 1, "one page in %s" % name, pdf_pages(document))
    size = pdf_info(document)["Page size"].split()  # "595.276 x 841.89 pts (A4)"
    seen = (round(float(size[0])), round(float(size[2])))
    check(seen == PAPER_POINTS[paper], "%s on %s paper %s" % (name, paper, PAPER_POINTS[paper]), seen)


def check_printed_page(document, paper, window_png, texts, pictures, tmp, keep=None):
    """A document handed to the printer as it should be: one page of the
    queue's default paper; every text in `texts` there as text; at least
    `pictures` card pictures, each at the finest resolution (192 ppi, the
    twin drawn at twice the size), and no picture as big as the page; and, rendered at
    96 dpi, the window's own picture at the top left."""
    name = os.path.splitext(os.path.basename(window_png))[0]
    check_one_page(document, name, paper)

    words = pdf_text(document)
    missing = [text for text in texts if " ".join(text.split()) not in words]
    check(not missing, "the texts of %s on paper" % name, "missing %r in %r" % (missing, words[:400]))

    # Besides the cards, the style may draw a control's face as a small
    # picture of its own (a button); nothing may be the page as a picture.
    images = pdf_images(document)
    finest = [image for image in images if image[2] >= 190 and image[3] >= 190]
    check(len(finest) == pictures, "%d card pictures at 192 ppi in %s" % (pictures, name), images)
    page_inches = (PAPER_POINTS[paper][0] / 72.0, PAPER_POINTS[paper][1] / 72.0)
    for width, height, x_ppi, y_ppi in images:
        check((width / x_ppi) * (height / y_ppi) < page_inches[0] * page_inches[1] / 4,
              "no page-sized picture in %s" % name, images)

    page = pdf_to_png(document, 96, os.path.join(tmp, name + "-printed"))
    width, height = picture_size(window_png)
    printed = crop(page, 0, 0, width, height, os.path.join(tmp, name + "-printed-window.png"))
    if keep:
        os.makedirs(keep, exist_ok=True)
        shutil.copy(printed, keep)
    difference = compare_images(printed, window_png)
    check(difference < 0.05, "%s printed as the window shows it (difference < 0.05)" % name, difference)
    return page
