#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, through the accessibility bus (AT-SPI).

    atspi.py tree             the program's objects, one a line: role | name | description |
                              states | the names that label it | its text, indented by depth
    atspi.py hear SECONDS     the new names that the program announces meanwhile: role | name
    atspi.py press NAME       does the action of the showing push button of this name
    atspi.py extents NAME     where the showing object of this name stands on the screen:
                              x y width height

Run with Debian's Python, which has pyatspi (python3-pyatspi).
"""
import sys

import pyatspi
from gi.repository import GLib

PROGRAM = "Pacequill"


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    sys.exit(f"{PROGRAM} is not on the accessibility bus")


def states(obj):
    return ",".join(sorted(pyatspi.stateToString(s) for s in obj.getState().getStates()))


def labelled_by(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return ",".join(names)


def text(obj):
    try:
        content = obj.queryText()
    except NotImplementedError:
        return ""
    return content.getText(0, content.characterCount).replace("\n", "\\n")


def tree(obj, depth=0):
    fields = [obj.getRoleName(), obj.name, obj.description, states(obj), labelled_by(obj)]
    if obj.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        fields.append(text(obj))
    print("  " * depth + " | ".join(fields))
    for child in obj:
        if child is not None:
            tree(child, depth + 1)


def hear(seconds):
    def heard(event):
        if event.host_application is not None and event.host_application.name == PROGRAM:
            print(f"{event.source.getRoleName()} | {event.source.name}", flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    GLib.timeout_add(int(float(seconds) * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()


def showing(name, role=None):
    def find(obj):
        if ((role is None or obj.getRole() == role) and obj.name == name
                and obj.getState().contains(pyatspi.STATE_SHOWING)):
            return obj
        for child in obj:
            if child is not None and (found := find(child)) is not None:
                return found
        return None

    return find(program())


def press(name):
    button = showing(name, pyatspi.ROLE_PUSH_BUTTON)
    if button is None:
        sys.exit(f"no showing button '{name}'")
    button.queryAction().doAction(0)


def extents(name):
    found = showing(name)
    if found is None:
        sys.exit(f"nothing showing is named '{name}'")
    box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x, box.y, box.width, box.height)


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    if command == "tree":
        tree(program())
    elif command == "hear":
        hear(*arguments)
    elif command == "press":
        press(*arguments)
    elif command == "extents":
        extents(*arguments)
    else:
        sys.exit(__doc__)
