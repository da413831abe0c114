#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads one program through AT-SPI with pyatspi, as a screen reader does.

Runs as a process of its own, on the session bus named by DBUS_SESSION_BUS_ADDRESS, beside the
program whose process id it is given. It listens to the events a screen reader follows (focus,
name and description changes, checked and showing states) from the moment it starts, and answers one JSON
line on standard output for each command line on standard input:

  tree     the program's windows and everything in them: depth, role, name, description, states
  events   the events heard since the last "events", oldest first; each names its source
  cell R C the board's cell at row R, column C, read afresh

It ends when its standard input closes.

Usage: atspi_reader.py PID
"""

import json
import sys

import pyatspi
from gi.repository import GLib

LISTENED = ["focus:", "object:state-changed:focused", "object:state-changed:checked",
            "object:state-changed:showing",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description"]


def describe(accessible):
    """What a screen reader knows of one object, read afresh."""
    try:
        accessible.clearCache()
    except Exception:
        pass
    info = {
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
    }
    if accessible.getRole() == pyatspi.ROLE_TABLE_CELL:
        # Its place, as the table gives it.
        table = accessible.parent.queryTable()
        index = accessible.getIndexInParent()
        info["row"] = table.getRowAtIndex(index)
        info["column"] = table.getColumnAtIndex(index)
    return info


class Reader:
    def __init__(self, pid):
        self.pid = pid
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_event, *LISTENED)
        GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, self.on_command)

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def on_event(self, event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != self.pid:
                return
            entry = {"type": event.type, "detail1": event.detail1}
            entry.update(describe(event.source))
        except Exception as error:  # an object gone before it could be read
            entry = {"type": event.type, "error": str(error)}
        self.heard.append(entry)

    def tree(self):
        app = self.application()
        if app is None:
            return []
        nodes = []

        def walk(accessible, depth):
            node = describe(accessible)
            node["depth"] = depth
            nodes.append(node)
            for i in range(accessible.childCount):
                child = accessible.getChildAtIndex(i)
                if child is not None:
                    walk(child, depth + 1)
        for i in range(app.childCount):
            walk(app.getChildAtIndex(i), 0)
        return nodes

    def cell(self, row, column):
        app = self.application()
        for i in range(app.childCount if app else 0):
            table = pyatspi.findDescendant(
                app.getChildAtIndex(i), lambda a: "Table" in pyatspi.listInterfaces(a))
            if table is not None:
                return describe(table.queryTable().getAccessibleAt(row, column))
        return None

    def on_command(self, source, condition):
        line = sys.stdin.readline()
        if not line:
            pyatspi.Registry.stop()
            return False
        words = line.split()
        try:
            if words[0] == "tree":
                answer = self.tree()
            elif words[0] == "events":
                answer, self.heard = self.heard, []
            elif words[0] == "cell":
                answer = self.cell(int(words[1]), int(words[2]))
            else:
                answer = {"error": f"unknown command {words[0]}"}
        except Exception as error:
            answer = {"error": f"{type(error).__name__}: {error}"}
        sys.stdout.write(json.dumps(answer) + "\n")
        sys.stdout.flush()
        return True


def main():
    Reader(int(sys.argv[1]))
    sys.stdout.write(json.dumps("ready") + "\n")
    sys.stdout.flush()
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
