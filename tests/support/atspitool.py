"""The outside half of tst_orca: runs Orca and reads the program through
AT-SPI as an assistive-technology client does, from another process.

  atspitool.py orca ORCA_SCRIPT PREFS_DIR LOG_FILE
      Runs Orca's own launcher with its preferences in PREFS_DIR and its debug
      output in LOG_FILE, written line by line so that it can be read while
      Orca runs. Orca refuses to start while any other Orca of the user runs
      (and --replace would kill it, be it a developer's own screen reader or
      another test run), so the check is left out, and the process keeps the
      interpreter's name so that no other Orca counts it either.
  atspitool.py read PID ROLE NAME
      Prints the text of the window that holds the object of that role and
      name, in reading order (depth first), up to that object: each object's
      name, description and text, one a line.

Exits 0 on success; otherwise prints what went wrong to standard error.
"""

import sys


def run_orca(script, prefs, log):
    from orca import debug

    launcher = {"__name__": "orca_launcher", "__file__": script}
    with open(script, encoding="utf-8") as f:
        exec(compile(f.read(), script, "exec"), launcher)
    launcher["otherOrcas"] = lambda: []
    launcher["setProcessName"] = lambda name: None
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", encoding="utf-8", buffering=1)
    sys.argv = [script, "--user-prefs", prefs]
    return launcher["main"]()


def application(pyatspi, pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    raise LookupError("no application of process %d on the accessibility bus" % pid)


def showing(pyatspi, obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(pyatspi, root, role, name):
    """The first showing object under root, depth first, of that role name and name."""
    for child in root:
        if child is None or not showing(pyatspi, child):
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(pyatspi, child, role, name)
        if found is not None:
            return found
    return None


def find_in_app(pyatspi, pid, role, name):
    obj = find(pyatspi, application(pyatspi, pid), role, name)
    if obj is None:
        raise LookupError("no showing %s named %r" % (role, name))
    return obj


def read(pyatspi, pid, role, name):
    target = find_in_app(pyatspi, pid, role, name)
    window = target
    while window.parent is not None and window.parent.getRoleName() != "application":
        window = window.parent
    lines = []

    def walk(obj):
        if obj == target:
            return True
        if obj is None or not showing(pyatspi, obj):
            return False
        for text in (obj.name, obj.description):
            if text:
                lines.append(text)
        try:
            text = obj.queryText()
            content = text.getText(0, text.characterCount)
            if content:
                lines.append(content)
        except NotImplementedError:
            pass
        return any(walk(child) for child in obj)

    if not walk(window):
        raise LookupError("%s %r is not under its window" % (role, name))
    print("\n".join(lines))


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "orca" and len(argv) == 5:
        return run_orca(argv[2], argv[3], argv[4])
    import pyatspi

    if command == "read" and len(argv) == 5:
        read(pyatspi, int(argv[2]), argv[3], argv[4])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (LookupError, RuntimeError) as e:
        print(e, file=sys.stderr)
        sys.exit(1)
