#!/usr/bin/python3
"""Reads ProjectFentra's window over AT-SPI, as a screen reader does, and fails
on a focusable object without a name, a field not named and labelled by the
label beside it, a picture, table or chart without its name, a cell of the
table unreadable after Execute, and a chart readout stepped by Ctrl+Right that
the screen reader is not told of.

Usage: read_window_over_atspi.py CHART_X CHART_Y  (a point of the chart on the screen)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FIELDS = {
    "Начальное Xn", "Шаг Dx", "Кол-во зн. арг N", "Начальное An", "Конечное Ak", "Шаг Da",
    "C =", "D =", "Погрешность Eps", "Число циклов Km", "Корень уравнения", "Невязка",
}
failures = []


def fail(message):
    failures.append(message)
    print("FAILED: " + message)


def find_application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and "Fentra" in (app.name or ""):
                return app
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def objects(app, role):
    return [o for o in walk(app) if o.getRole() == role]


def named(app, role, name):
    found = [o for o in objects(app, role) if o.name == name]
    if not found:
        fail(f"no {pyatspi.Role(role).value_nick if hasattr(role, 'value_nick') else role} named {name!r}")
    return found[0] if found else None


def check_names(app):
    for o in walk(app):
        states = o.getState()
        if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_SHOWING):
            continue
        # Cells are checked with the table: an empty cell reads as empty.
        if o.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_ROW_HEADER):
            continue
        if not o.name:
            parent = o.parent
            fail(f"a focusable {o.getRoleName()} without a name (in the {parent.getRoleName()} {parent.name!r})")


def check_fields(app):
    fields = objects(app, pyatspi.ROLE_TEXT) + objects(app, pyatspi.ROLE_ENTRY)
    seen = set()
    for field in fields:
        labels = [r.getTarget(0).name for r in field.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if field.name not in FIELDS:
            fail(f"a field named {field.name!r}")
            continue
        seen.add(field.name)
        if labels != [field.name]:
            fail(f"the field {field.name!r} is labelled by {labels}")
    for missing in FIELDS - seen:
        fail(f"no field named {missing!r}")


def check_named_parts(app):
    for name in ("Уравнение", "Функция"):
        picture = named(app, pyatspi.ROLE_IMAGE, name)
        if picture is not None and not picture.description:
            fail(f"the picture {name!r} has no description")
    named(app, pyatspi.ROLE_TABLE, "Таблица значений функции")
    chart = [o for o in walk(app) if o.name == "График функции" and o.getState().contains(pyatspi.STATE_FOCUSABLE)]
    if not chart:
        fail("no focusable chart named 'График функции'")
    return chart[0] if chart else None


def execute(app):
    button = named(app, pyatspi.ROLE_PUSH_BUTTON, "Выполнить")
    button.queryAction().doAction(0)
    time.sleep(1.5)


def check_cells(app):
    table = named(app, pyatspi.ROLE_TABLE, "Таблица значений функции")
    if table is None:
        return
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (20, 4):
        fail(f"the table has {cells.nRows} rows and {cells.nColumns} columns")
        return
    expected = {(0, 0): "5,12855", (12, 0): "0,60503", (11, 2): "-4,22385", (11, 3): "-14,8217"}
    for (row, column), text in expected.items():
        cell = cells.getAccessibleAt(row, column)
        if cell is None or cell.name != text:
            fail(f"cell ({row}, {column}) reads {cell.name if cell else None!r}, not {text!r}")
    headers = (cells.getColumnHeader(0), cells.getRowHeader(1))
    if [h.name if h else None for h in headers] != ["A[0]=1", "X[1]=-1,75"]:
        fail(f"the headers read {[h.name if h else None for h in headers]}")


def check_readout_is_told(chart, x, y):
    told = []

    def heard(event):
        if event.source == chart:
            told.append(event.source.description)

    def press():
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "ctrl+Right"], check=True)
        GLib.timeout_add(1500, lambda: pyatspi.Registry.stop() or False)
        return False

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    GLib.timeout_add(300, press)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-description")
    readouts = [t for t in told if t.startswith("A[")]
    if len(readouts) != 1:
        fail(f"the screen reader was told of the readout {len(readouts)} times, not once (told {told})")
    else:
        print(f"told ({len(readouts)} times): {readouts[-1]}")


def main():
    app = find_application()
    if app is None:
        print("FAILED: the program is not on the accessibility bus")
        return 1
    check_names(app)
    check_fields(app)
    chart = check_named_parts(app)
    execute(app)
    check_names(app)
    check_cells(app)
    if chart is not None:
        if not chart.description.startswith("Линий: 4 (A[0], A[1], A[2], A[3])"):
            fail(f"the chart is described as {chart.description!r}")
        check_readout_is_told(chart, int(sys.argv[1]), int(sys.argv[2]))
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
