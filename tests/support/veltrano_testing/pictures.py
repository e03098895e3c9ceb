# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots and pages compared as pictures, with ImageMagick: crops,
sizes, mean colours, root-mean-square differences."""

import os
import subprocess


def trimmed_box(path):
    """The bounding box of everything that is not the white root: x, y, w, h."""
    info = subprocess.run(["convert", path, "-format", "%@", "info:"],
                          capture_output=True, text=True, check=True).stdout.strip()
    size, x, y = info.replace("+", " ").split()
    width, height = size.split("x")
    return int(x), int(y), int(width), int(height)


def crop(path, x, y, width, height, out):
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", out],
                   check=True)
    return out


def picture_size(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = out.stdout.split()
    return int(width), int(height)


def rms_difference(first, second):
    """Root-mean-square difference, 0 to 1, of two pictures of one size."""
    compare = subprocess.run(["compare", "-metric", "RMSE", first, second, "null:"], capture_output=True)
    text = compare.stderr.decode().strip()  # "1234.5 (0.0188)"
    return float(text.split("(")[1].rstrip(")"))


def crop_difference(path, x, y, width, height, reference):
    """Root-mean-square difference, 0 to 1, between a picture and what a box
    of the given place and size shows of it (its top-left part)."""
    reference_width, reference_height = picture_size(reference)
    width, height = min(width, reference_width), min(height, reference_height)
    base = os.path.splitext(path)[0]
    seen = crop(path, x, y, width, height, base + "-seen.png")
    wanted = crop(reference, 0, 0, width, height, base + "-wanted.png")
    return rms_difference(seen, wanted)


def compare_images(first, second):
    """Root-mean-square difference, 0 to 1, of two pictures scaled to the
    second's size and slightly blurred, so that text drawn at paper resolution
    and the same text on screen count as alike (unrelated pictures score
    far above 0.1)."""
    width, height = picture_size(second)
    base = os.path.splitext(first)[0]
    subprocess.run(["convert", first, "-resize", "%dx%d!" % (width, height), "-blur", "0x2", base + "-a.png"],
                   check=True)
    subprocess.run(["convert", second, "-blur", "0x2", base + "-b.png"], check=True)
    return rms_difference(base + "-a.png", base + "-b.png")


def mean_colour(path, x, y, width, height):
    """The mean colour of a region as 0-255 (r, g, b)."""
    out = subprocess.run(
        ["convert", path, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", "-resize", "1x1!",
         "-format", "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]", "info:"],
        capture_output=True, text=True, check=True).stdout.split()
    return tuple(int(v) for v in out)
