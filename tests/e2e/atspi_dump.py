#!/usr/bin/python3
"""Prints, as JSON, what a screen reader sees of one application over at-spi2.

Usage: atspi_dump.py APPLICATION-NAME

Reads the session bus of DBUS_SESSION_BUS_ADDRESS. Each accessible is an object with its role
name, its name, its states, its children and, for a table, its row and column counts. Prints
null when no application of that name is registered.
"""

import json
import sys

import pyatspi

MAX_NODES = 20000


def states(accessible):
    return sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())


def node(accessible, budget):
    budget[0] -= 1
    if budget[0] < 0:
        raise RuntimeError("more than %d accessibles" % MAX_NODES)
    entry = {"role": accessible.getRoleName(), "name": accessible.name or "", "states": states(accessible)}
    try:
        table = accessible.queryTable()
        entry["table"] = {"rows": table.nRows, "columns": table.nColumns}
    except NotImplementedError:
        pass
    children = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        children.append(node(child, budget) if child is not None else None)
    entry["children"] = children
    return entry


def main():
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == wanted:
            app.clearCache()
            print(json.dumps(node(app, [MAX_NODES])))
            return 0
    print("null")
    return 0


if __name__ == "__main__":
    sys.exit(main())
