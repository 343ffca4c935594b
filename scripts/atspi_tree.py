#!/usr/bin/python3
"""Prints the program's accessible tree as AT-SPI shows it, and checks the controls a screen reader must find."""
import sys
import time

import pyatspi

EXPECTED = [
    # role, name, value (None: not checked)
    ("frame", "Krzywnik v 1.0", None),
    ("text", "Od", None),
    ("text", "Do", None),
    ("text", "Rząd", None),
    ("spin button", "Rząd", 0),
    ("text", "Dokładność", None),
    ("spin button", "Dokładność", 0),
    ("table", "Współczynniki równania", None),
    ("push button", "Pokaż wykres", None),
    ("push button", "Pomoc", None),
]


def find_application(title, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == title:
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, seen):
    try:
        role = node.getRoleName()
        name = node.name
    except Exception:  # a node that went away meanwhile
        return
    value = None
    try:
        value = node.queryValue().currentValue
    except NotImplementedError:
        pass
    except Exception:
        pass
    print("  " * depth + f"{role}: {name!r}" + ("" if value is None else f" = {value:g}"))
    seen.append((role, name, value))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, seen)


def main():
    title = sys.argv[1] if len(sys.argv) > 1 else "Krzywnik 2.0"
    app = find_application(title)
    if app is None:
        print(f"atspi: no application {title!r} on the accessibility bus")
        return 1
    seen = []
    walk(app, 0, seen)
    missing = [e for e in EXPECTED
               if not any(r == e[0] and n == e[1] and (e[2] is None or v == e[2]) for r, n, v in seen)]
    for role, name, value in missing:
        print(f"atspi: missing {role} {name!r}" + ("" if value is None else f" = {value}"))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
