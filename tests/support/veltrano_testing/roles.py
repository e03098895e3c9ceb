# SPDX-License-Identifier: GPL-3.0-or-later
"""Role names as AT-SPI gives them, and a screen reader says them, on each
Debian: at-spi2-core 2.56 (Debian 13) calls a push button "button" where
Debian 12 says "push button". The scripts name a role by its Debian 12 name;
these accept every name it goes by."""

ALSO_CALLED = {
    "push button": ("button",),
}


def names(role):
    """Every name the role goes by."""
    return (role,) + ALSO_CALLED.get(role, ())


def is_role(node, role):
    """Whether an accessible object (pyatspi) has the role, by any of its names."""
    return node.getRoleName() in names(role)


def spoken(name, role):
    """How a screen reader names a control: "Enter push button." or "Enter button."."""
    return ["%s %s." % (name, each) for each in names(role)]
