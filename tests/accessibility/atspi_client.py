#!/usr/bin/env python3
"""Reads a running program over AT-SPI the way a screen reader does.

Started with the process id of the program. It waits until the program has
registered with the accessibility registry, prints "ready", then answers one
command per line on standard input with one line of JSON on standard output:

  tree    every object of the program's first window: role, name,
          description, text (null without the Text interface), extents in
          screen coordinates and whether it is showing
  events  the text and property changes (names, descriptions) and the
          focused and selected states reported since the last "events"
  focused the objects of every window whose state says focused
  windows every object of every window of the program, each also with the
          names of its actions, whether it is checked, and its links
          (Hypertext interface: each link's text and the actions of its
          object), for the menus' items and the help document
  object ROLE|NAME
          the first object of that role and name in any window and its
          children, each as "windows" gives it
  press ROLE|NAME
          does the first action of the first object of that role and
          name in any window, as a reader's user presses a link or an item

It keeps one connection for its whole life, so names that the library caches
are only fresh when the program reports their changes, as for a real reader.
"""

import json
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
events = []


def find_app(timeout_s=20.0):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def text_of(acc):
    try:
        t = acc.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, t.characterCount)


def extents_of(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [e.x, e.y, e.width, e.height]
    except NotImplementedError:
        return None


def node(acc):
    return {
        "role": acc.getRoleName(),
        "name": acc.name,
        "description": acc.description,
        "text": text_of(acc),
        "extents": extents_of(acc),
        "showing": acc.getState().contains(pyatspi.STATE_SHOWING),
    }


def actions_of(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def links_of(acc):
    try:
        h = acc.queryHypertext()
    except NotImplementedError:
        return None
    out = []
    for i in range(h.getNLinks()):
        link = h.getLink(i)
        if link is None:
            continue
        target = None
        try:
            target = link.getObject(0)
        except Exception:
            pass
        out.append({
            "uri": link.getURI(0),
            "actions": actions_of(target) if target is not None else [],
        })
    return out


def full_node(acc):
    n = node(acc)
    n["actions"] = actions_of(acc)
    n["checked"] = acc.getState().contains(pyatspi.STATE_CHECKED)
    n["links"] = links_of(acc)
    try:
        n["image"] = acc.queryImage().imageDescription
    except NotImplementedError:
        n["image"] = None
    return n


def find(acc, role, name, depth=0):
    if acc is None or depth > 50:
        return None
    if acc.getRoleName() == role and acc.name == name:
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def walk(acc, out, depth=0, make=node):
    if acc is None or depth > 50:
        return
    out.append(make(acc))
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), out, depth + 1, make)


def on_event(event):
    try:
        source = node(event.source)
    except Exception:
        source = None
    data = event.any_data
    events.append({
        "type": event.type,
        "detail1": event.detail1,
        "detail2": event.detail2,
        "data": data if isinstance(data, str) else None,  # the text inserted or deleted
        "source": source,  # as read once the event is taken in
    })


def answer(payload):
    sys.stdout.write(json.dumps(payload, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def run(command):
    try:
        if command == "tree":
            out = []
            walk(app.getChildAtIndex(0), out)
            answer({"tree": out})
        elif command == "windows":
            out = []
            for i in range(app.childCount):
                walk(app.getChildAtIndex(i), out, 0, full_node)
            answer({"tree": out})
        elif command.startswith("object "):
            role, _, name = command[len("object "):].partition("|")
            target = None
            for i in range(app.childCount):
                target = target or find(app.getChildAtIndex(i), role, name)
            if target is None:
                answer({"tree": []})
            else:
                answer({"tree": [full_node(target)] +
                        [full_node(target.getChildAtIndex(i)) for i in range(target.childCount)]})
        elif command.startswith("press "):
            role, _, name = command[len("press "):].partition("|")
            target = None
            for i in range(app.childCount):
                target = target or find(app.getChildAtIndex(i), role, name)
            if target is None:
                answer({"error": "no %s named %s" % (role, name)})
            else:
                answer({"pressed": target.queryAction().doAction(0)})
        elif command == "focused":
            out = []
            for i in range(app.childCount):
                walk(app.getChildAtIndex(i), out, 0,
                     lambda acc: node(acc) if acc.getState().contains(pyatspi.STATE_FOCUSED) else None)
            answer({"tree": [n for n in out if n is not None]})
        elif command == "events":
            answer({"events": events[:]})
            events.clear()
        else:
            answer({"error": "unknown command " + command})
    except Exception as e:  # the answer says what went wrong, the loop goes on
        answer({"error": repr(e)})
    return False


def on_command(channel, condition):
    if condition & (GLib.IO_HUP | GLib.IO_ERR):
        pyatspi.Registry.stop()
        return False
    line = channel.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    command = (line.decode() if isinstance(line, bytes) else line).strip()
    # A reader takes in what the program reported before it reads. A call
    # that the program answers comes after every event it sent before; the
    # command then runs once those events are dispatched.
    try:
        app.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        pass
    GLib.idle_add(run, command, priority=GLib.PRIORITY_DEFAULT + 10)
    return True


app = find_app()
if app is None:
    print("no application with process id %d on the accessibility bus" % pid, file=sys.stderr)
    sys.exit(2)
pyatspi.Registry.registerEventListener(on_event, "object:text-changed", "object:property-change",
                                      "object:state-changed:focused", "object:state-changed:selected")
# As a screen reader does: the program then reports the states too, and
# what the library caches of them stays fresh.
pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed")
channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, on_command)
answer({"ready": True})
pyatspi.Registry.start()
