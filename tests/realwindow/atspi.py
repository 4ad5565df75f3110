"""The program as assistive technology sees it, over AT-SPI (run by /usr/bin/python3,
the interpreter that has pyatspi).

    atspi.py [--app NAME] dump
    atspi.py [--app NAME] [--timeout S] states OBJECT
    atspi.py [--app NAME] [--timeout S] extents OBJECT
    atspi.py [--app NAME] [--timeout S] do OBJECT ACTION
    atspi.py [--app NAME] [--timeout S] grab OBJECT
    atspi.py [--app NAME] record FILE
    atspi.py [--app NAME] audit FILE PAGE
    atspi.py [--app NAME] [--events FILE] [--since LINE] [--timeout S] expect < CHECKS

The application is the one named NAME on the accessibility bus (default
leverlab); states, extents and do wait up to TIMEOUT seconds (default 10)
for the object to appear (so does grab). An OBJECT is given as two words, ROLE[#N] NAME: the N-th (from 1,
in the order of the tree) accessible of that role ("push button", "table
cell", "status bar", ...) whose name matches the pattern NAME (shell-style:
* and ?).

dump      prints the tree: role, name, states and extents on the screen.
states    prints the object's states (showing focusable focused checked ...).
extents   prints "X Y WIDTH HEIGHT" of the object on the screen.
do        runs the object's action (Press, Toggle, SetFocus, ...), as a screen
          reader does on the user's command (also where no input can be sent
          to the window).
grab      gives the object the focus as a screen reader's or a switch
          program's "focus this" does (the component's grabFocus); fails
          when the object refuses it.
record    writes every focus and name-change event of the application to
          FILE, one JSON object a line ({"type", "path", "role", "name",
          "detail1"}, the name as read when the event came);
          prints "ready" once it listens, and runs until it is stopped.
audit     adds to the JSON object in FILE (made when there is none) the list
          PAGE: the objects on the screen that a screen reader meets, as
          [role, name] in the order of the tree: every showing object with a
          name or the focus to take, inside showing objects of a place on
          the screen (a closed page, collapsed to no width, and whatever is
          in it are left out, as the items of a closed list are), nameless
          containers and texts left out.
expect    checks read from standard input, one a line (shell words; blank
          lines and # comments skipped), until all pass or TIMEOUT seconds
          (default 10) have passed; prints the checks that failed last:
    states ROLE[#N] NAME STATE...   the object exists and has every +STATE
                                    and no -STATE (e.g. +showing -focusable)
    focused ROLE[#N] NAME           the object has the focused state and is
                                    the last one that gained the focus by
                                    the events FILE
    name-event ROLE NAME            after line LINE of the events FILE, an
                                    object of ROLE announced a new name
                                    matching NAME
    no-name-event ROLE NAME         ... and no such event
    no-focus-event                  after line LINE, no object gained the
                                    focus
    count ROLE NAME OP N            the number of objects of ROLE whose name
                                    matches NAME is OP (==, >=, <=) N
    children ROLE[#N] NAME KIND OP N  the number of the object's children of
                                    role KIND is OP N
"""

import argparse
import fnmatch
import json
import shlex
import sys
import time

import pyatspi

OPS = {">=": lambda a, b: a >= b, "<=": lambda a, b: a <= b, "==": lambda a, b: a == b}
# The events that screen readers follow focus and announcements by.
EVENTS = ["object:state-changed:focused", "object:property-change:accessible-name"]


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def walk(node, into=None):
    """The accessibles under node, depth first in the order of the tree; with into,
    only those for which into is true, and nothing inside the others."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or (into is not None and not into(child)):
            continue
        yield child
        yield from walk(child, into)


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def describe(acc):
    return f"{acc.getRoleName()} {acc.name!r}"


def parse_role(role):
    kind, _, nth = role.partition("#")
    return kind, int(nth) if nth else 1


def matching(app, role, pattern):
    return [a for a in walk(app)
            if a.getRoleName() == role and fnmatch.fnmatchcase(a.name or "", pattern)]


def find(app, role, pattern):
    """The object ROLE[#N] NAME; None when there is none."""
    kind, nth = parse_role(role)
    found = matching(app, kind, pattern)
    return found[nth - 1] if len(found) >= nth else None


def extents(acc):
    """(x, y, width, height) on the screen; None for an object without a place."""
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return e.x, e.y, e.width, e.height


def on_screen(acc):
    """Shown, and of a place on the screen where it has one."""
    place = extents(acc)
    return "showing" in states(acc) and (place is None or (place[2] > 0 and place[3] > 0))


def audit(app, path, page):
    met = [[a.getRoleName(), a.name or ""] for a in walk(app, on_screen)
           if a.name or "focusable" in states(a)]
    try:
        with open(path, encoding="utf-8") as f:
            pages = json.load(f)
    except FileNotFoundError:
        pages = {}
    pages[page] = met
    with open(path, "w", encoding="utf-8") as f:
        json.dump(pages, f, ensure_ascii=False, indent=1)


def read_events(path, since=0):
    if not path:
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f.readlines()[since:] if line.strip()]


def check(app, args, fields):
    """(passed, what was found) of one check line."""
    kind, rest = fields[0], fields[1:]
    if kind == "states":
        acc = find(app, rest[0], rest[1])
        if acc is None:
            return False, "no such object"
        have = states(acc)
        wrong = [s for s in rest[2:]
                 if (s[0] == "+") != (s[1:] in have)]
        return not wrong, f"states {' '.join(sorted(have))}; wrong: {' '.join(wrong)}"
    if kind == "focused":
        acc = find(app, rest[0], rest[1])
        if acc is None:
            return False, "no such object"
        focus = [e for e in read_events(args.events)
                 if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
        last = f"{focus[-1]['role']} {focus[-1]['name']!r}" if focus else "none"
        ok = "focused" in states(acc) and bool(focus) and focus[-1]["path"] == acc.path
        return ok, f"states {' '.join(sorted(states(acc)))}; last focus event: {last}"
    if kind in ("name-event", "no-name-event"):
        events = [e for e in read_events(args.events, args.since)
                  if e["type"] == "object:property-change:accessible-name"]
        hits = [e for e in events
                if e["role"] == rest[0] and fnmatch.fnmatchcase(e["name"] or "", rest[1])]
        seen = "; ".join(f"{e['role']} {e['name']!r}" for e in events) or "none"
        return bool(hits) == (kind == "name-event"), f"name events: {seen}"
    if kind == "no-focus-event":
        moved = [f"{e['role']} {e['name']!r}" for e in read_events(args.events, args.since)
                 if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
        return not moved, f"the focus moved to {'; '.join(moved)}"
    if kind == "children":
        acc = find(app, rest[0], rest[1])
        if acc is None:
            return False, "no such object"
        kids = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
        found = sum(1 for c in kids if c is not None and c.getRoleName() == rest[2])
        return OPS[rest[3]](found, int(rest[4])), f"{found}, expected {rest[3]} {rest[4]}"
    if kind == "count":
        found = len(matching(app, rest[0], rest[1]))
        return OPS[rest[2]](found, int(rest[3])), f"{found}, expected {rest[2]} {rest[3]}"
    raise SystemExit(f"unknown check {kind}")


def expect(args):
    checks = []
    for line in sys.stdin:
        fields = shlex.split(line, comments=True)
        if fields:
            checks.append(fields)
    limit = time.monotonic() + args.timeout
    while True:
        app = application(args.app)
        failed = []
        for fields in checks:
            if app is None:
                failed.append((fields, f"no application {args.app!r} on the accessibility bus"))
                continue
            try:
                ok, found = check(app, args, fields)
            except Exception as error:  # an object gone while it was read
                ok, found = False, f"{type(error).__name__}: {error}"
            if not ok:
                failed.append((fields, found))
        if not failed:
            return 0
        if time.monotonic() >= limit:
            for fields, found in failed:
                print(f"{shlex.join(fields)}: {found}")
            return 1
        time.sleep(0.1)


def record(args):
    out = open(args.file, "a", encoding="utf-8", buffering=1)

    def on_event(event):
        try:
            source = event.source
            if source is None or source.getApplication().name != args.app:
                return
            # The name as it is now: Qt's name-change events carry the
            # object rather than its new name, so the name is read from it.
            line = {"type": event.type, "path": source.path, "role": source.getRoleName(),
                    "name": source.name, "detail1": event.detail1}
        except Exception:  # the source went away before it was read
            return
        out.write(json.dumps(line, ensure_ascii=False) + "\n")

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    print("ready", flush=True)
    pyatspi.Registry.start()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="leverlab")
    parser.add_argument("--events")
    parser.add_argument("--since", type=int, default=0)
    parser.add_argument("--timeout", type=float, default=10)
    parser.add_argument("verb")
    parser.add_argument("rest", nargs="*")
    args = parser.parse_args()
    if args.verb == "expect":
        sys.exit(expect(args))
    if args.verb == "record":
        args.file = args.rest[0]
        record(args)
        return
    # The object, once the application shows it: waits up to TIMEOUT seconds.
    limit = time.monotonic() + args.timeout
    while True:
        try:
            app = application(args.app)
            acc = (find(app, args.rest[0], args.rest[1])
                   if app and args.verb not in ("dump", "audit") else None)
        except Exception:  # the application is still registering its objects
            app = acc = None
        if app is not None and (acc is not None or args.verb in ("dump", "audit")):
            break
        if time.monotonic() >= limit:
            if app is None:
                sys.exit(f"no application {args.app!r} on the accessibility bus")
            sys.exit(f"no {args.rest[0]} {args.rest[1]!r}")
        time.sleep(0.1)
    if args.verb == "audit":
        audit(app, args.rest[0], args.rest[1])
        return
    if args.verb == "dump":
        for acc in walk(app):
            depth, parent = 0, acc.parent
            while parent is not None and parent != app:
                depth, parent = depth + 1, parent.parent
            print(f"{'  ' * depth}{describe(acc)} [{' '.join(sorted(states(acc)))}] "
                  f"{extents(acc)}")
        return
    if args.verb == "states":
        print(" ".join(sorted(states(acc))))
    elif args.verb == "extents":
        print(*extents(acc))
    elif args.verb == "do":
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if args.rest[2] not in names:
            sys.exit(f"{describe(acc)} has no action {args.rest[2]} (only {', '.join(names)})")
        action.doAction(names.index(args.rest[2]))
    elif args.verb == "grab":
        if not acc.queryComponent().grabFocus():
            sys.exit(f"{describe(acc)} refused the focus")
    else:
        sys.exit(f"unknown verb {args.verb}")


main()
