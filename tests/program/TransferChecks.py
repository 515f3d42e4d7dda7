# The checks of TransferOnX.sh, each on a fresh program and simulator in its own folder.
# Usage: TransferChecks.py CHECK PROGRAM SIM WORK  (CHECK: escape, click, progress, stall, signal)
import os
import signal
import subprocess
import sys
import time

check, program, sim_path, work = sys.argv[1], *map(os.path.abspath, sys.argv[2:5])
bridge = check not in ("escape", "signal")
if bridge:
    import pyatspi
    from gi.repository import GLib

faults = []
procs = []
os.makedirs(work)


def fail(text):
    print(text)
    sys.exit(1)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


def news():
    # The reader learns of new windows from the program's signals, taken in its main loop.
    if bridge:
        while GLib.MainContext.default().iteration(False):
            pass


def until(what, find, seconds):
    end = time.time() + seconds
    while time.time() < end:
        news()
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.05)
    if what:
        fail("timed out after %g s waiting for %s" % (seconds, what))
    return None


def title(window):
    return xdotool("getwindowname", window).rstrip("\n")


def windows():
    return [w for w in xdotool("search", "--onlyvisible", "--pid", str(app.pid)).split()]


def window(name, seconds=20):
    return until("the window \"%s\"" % name, lambda: next((w for w in windows() if title(w) == name), None),
                 seconds)


def keys(target, *names):
    xdotool("windowfocus", "--sync", target)
    xdotool("key", "--delay", "60", *names)


def start_sim(*options):
    out = open(os.path.join(work, "sim.out"), "w+")
    proc = subprocess.Popen([sim_path, "--paced", *options], stdout=out, stderr=subprocess.STDOUT)
    procs.append(proc)

    def device():
        out.seek(0)
        line = out.readline()
        return line.strip() if line.endswith("\n") else None

    return proc, until("the simulator's terminal", device, 10)


def start_program(device, baud):
    config = os.path.join(work, "config", "Vorn")
    os.makedirs(config)
    with open(os.path.join(config, "WK-T7ZR.ini"), "w") as f:
        f.write("[CommPort]\nDevice1=%s\nPortNumber=1\nPortBaud=%d\n" % (device, baud))
    for folder in ("runtime", "tmp"):
        os.makedirs(os.path.join(work, folder), mode=0o700)
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"), TMPDIR=os.path.join(work, "tmp"), HOME=work)
    log = open(os.path.join(work, "app.log"), "w")
    proc = subprocess.Popen([program], cwd=work, env=env, stdout=log, stderr=subprocess.STDOUT)
    procs.append(proc)
    return proc


def finish(status):
    for proc in reversed(procs):
        if proc.poll() is None:
            os.kill(proc.pid, signal.SIGCONT)
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
    if status != 0:
        log = os.path.join(work, "app.log")
        if os.path.exists(log) and os.path.getsize(log):
            print("the program said:")
            print(open(log).read())
    sys.exit(status)


# ---- the screen reader's view (bridge on)

def accessible_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return until("the program on the accessibility bus",
                 lambda: next((a for a in desktop if a is not None and a.get_process_id() == app.pid), None), 30)


def accessible_window(name, seconds=20):
    return until("\"%s\" on the accessibility bus" % name,
                 lambda: next((w for w in accessible_app() if w is not None and w.name == name), None), seconds)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def status_text():
    main = next(w for w in accessible_app() if w is not None and w.name.endswith(" - WK-T7ZR"))
    bar = next(d for d in descendants(main) if d.getRoleName() == "status bar")
    return bar.getChildAtIndex(0).name


# ---- the checks

def settle_main():
    main = window("Untitled - WK-T7ZR")
    # Any key takes the splash away; then only the main window is left.
    keys(main, "shift")
    until("the splash to go", lambda: len(windows()) == 1, 10)
    return main


def save(main, first):
    path = os.path.join(work, "Untitled.kdt")
    before = os.stat(path).st_mtime_ns if os.path.exists(path) else None
    keys(main, "ctrl+s")
    if first: # untitled: the Save As dialog proposes Untitled.kdt in the program's folder
        keys(window("Save As"), "Return")
    until("the document saved", lambda: os.path.exists(path) and os.stat(path).st_mtime_ns != before, 10)
    with open(path, "rb") as f:
        return f.read()


def read_and_cancel(how):
    # A transceiver whose image differs from the document's: a read that went through would show.
    image = os.path.join(work, "served.kdt")
    with open(image, "w") as f:
        f.write("23360100\r\n#\r\n")
        for address in range(0, 0x3000, 16):
            f.write("%04X10%s\r\n" % (address, "".join("%02X" % ((address + i) * 7 % 251) for i in range(16))))
    sim, device = start_sim("--image", image)
    global app
    app = start_program(device, 1)
    main = settle_main()
    before = save(main, True)

    keys(main, "alt+c", "r")
    started = time.time()
    dialog = window("Cloning")
    button = None
    if how == "click": # where the user sees Cancel (asked before the read is under way)
        cancel = next(d for d in descendants(accessible_window("Cloning")) if d.getRoleName() == "push button")
        box = cancel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        button = (box.x + box.width // 2, box.y + box.height // 2)
    time.sleep(max(0, started + 4 - time.time()))
    if how == "escape":
        keys(dialog, "Escape")
    else:
        xdotool("mousemove", "--sync", str(button[0]), str(button[1]))
        xdotool("click", "1")
    asked = time.time()
    if not until(None, lambda: dialog not in windows(), 8):
        fail("%s: the read went on, \"Cloning\" still shown %.1f s after the user asked to stop"
             % (how, time.time() - asked))
    print("%s: the read stopped %.1f s after the user asked, %.1f s into it"
          % (how, time.time() - asked, asked - started))
    # The failure beep, then the status text; no box.
    time.sleep(3.5)
    others = [title(w) for w in windows() if w != main]
    if others:
        faults.append("%s: windows shown after the cancelled read: %r" % (how, others))
    if how == "click":
        text = until("the status text", lambda: status_text() if status_text() != " Now reading <- TR" else None, 10)
        if text != " Terminated cloning.  ":
            faults.append("click: the status line says %r" % text)
        else:
            print("click: the status line says %r" % text)
    if save(main, False) != before:
        faults.append("%s: the document changed" % how)
    else:
        print("%s: the document is unchanged" % how)


def progress_bar():
    # None once the dialog has left the bus.
    dialog = next((w for w in accessible_app() if w is not None and w.name == "Cloning"), None)
    return next((d for d in descendants(dialog) if d.getRoleName() == "progress bar"), None) if dialog else None


def start_write(baud):
    sim, device = start_sim()
    global app
    app = start_program(device, baud)
    keys(settle_main(), "alt+c", "w")
    keys(window("WK-T7ZR"), "Return") # "   Write to transceiver     ": OK
    return sim, device, window("Cloning")


def write_with_progress():
    sim, device, dialog = start_write(2)
    opened = time.time()
    samples = []
    while dialog in windows():
        news()
        try:
            value = int(progress_bar().queryValue().currentValue)
            # A reading of a dialog on its way out is none.
            if dialog in windows():
                samples.append((time.time(), value))
        except Exception:
            pass
        time.sleep(0.2)
    closed = time.time()
    if len(samples) < 10:
        fail("progress: only %d readings of the bar while it was shown" % len(samples))
    # The dialog lives for the pauses (0.6 s before the first record, 0.5 s after the result) and the
    # line time of the records: its middle is the middle of the line time, give or take 0.1 s.
    middle = (opened + closed) / 2
    at, shown = min(samples, key=lambda s: abs(s[0] - middle))
    print("progress: %d %% at %.1f s of %.1f s; readings %s" % (
        shown, at - opened, closed - opened, " ".join("%d" % v for _, v in samples[::5])))
    if not 40 <= shown <= 60:
        faults.append("progress: the bar shows %d %% at half the line time" % shown)
    if [v for _, v in samples] != sorted(v for _, v in samples):
        faults.append("progress: the bar went back")
    keys(window("WK-T7ZR", 10), "Return") # " Clone writing succeeded. ..."


def stalled_write():
    sim, device, dialog = start_write(1)
    shown = time.time()
    time.sleep(3)
    os.kill(sim.pid, signal.SIGSTOP)
    stopped = time.time()
    print("stall: the transceiver stopped %.1f s into the write" % (stopped - shown))
    box = until(None, lambda: next((w for w in windows() if title(w) == "WK-T7ZR"), None), 15)
    if not box:
        fail("stall: the write still runs %.0f s after the line stopped" % (time.time() - stopped))
    print("stall: the box shows %.1f s after the line stopped" % (time.time() - stopped))
    fds = os.path.join("/proc", str(app.pid), "fd")
    held = [f for f in os.listdir(fds) if os.path.realpath(os.path.join(fds, f)) == os.path.realpath(device)]
    if held:
        faults.append("stall: the port is still open")
    text = status_text()
    if text != " Err: Cannot write cloning data.":
        faults.append("stall: the status line says %r" % text)
    alert = accessible_window("WK-T7ZR", 5)
    said = [d.name for d in descendants(alert) if d.getRoleName() == "label"]
    if not any("Appropriate cloning software for the transceiver is being used." in s for s in said):
        faults.append("stall: the box says %r" % said)
    print("stall: status %r, port %s" % (text, "open" if held else "closed"))
    keys(box, "Return")


def records(path):
    # The data lines of a clone data file: address -> the bytes of its record.
    found = {}
    with open(path) as f:
        for line in f:
            line = line.strip()
            if len(line) == 38 and line[4:6] == "10":
                found[int(line[:4], 16)] = line[6:]
    return found


def signal_during_write():
    written = os.path.join(work, "written.kdt")
    sim, device = start_sim("--save", written)
    global app
    app = start_program(device, 2)
    main = settle_main()
    document = records(os.path.join(work, "Untitled.kdt")) if save(main, True) else {}
    keys(main, "alt+c", "w")
    keys(window("WK-T7ZR"), "Return") # "   Write to transceiver     ": OK
    dialog = window("Cloning")
    time.sleep(2)
    app.send_signal(signal.SIGTERM)
    sent = time.time()
    try:
        status = app.wait(60)
    except subprocess.TimeoutExpired:
        rss = [l.split(None, 1)[1].strip() for l in open("/proc/%d/status" % app.pid) if l.startswith("VmRSS")]
        fail("signal: the program still runs %.0f s after SIGTERM (resident %s)" % (time.time() - sent, rss[0]))
    print("signal: the program ended %.1f s after SIGTERM, 2 s into the write, with status %d"
          % (time.time() - sent, status))
    if status != 0:
        faults.append("signal: the program ended with status %d" % status)
    if not os.path.exists(written):
        fail("signal: the transceiver holds no whole image")
    stored = records(written)
    common = sorted(set(stored) & set(document))
    if not common or common[0] > 0x80 or common[-1] < 0x2FF0 or len(common) != (common[-1] - common[0]) // 16 + 1:
        faults.append("signal: the image written and the document share only %d records" % len(common))
    elif any(stored[a] != document[a] for a in common):
        faults.append("signal: the image written differs from the document")
    else:
        print("signal: the transceiver holds the document's image, 0x%04X-0x%04X" % (common[0], common[-1] + 15))


try:
    {"escape": lambda: read_and_cancel("escape"), "click": lambda: read_and_cancel("click"),
     "progress": write_with_progress, "stall": stalled_write, "signal": signal_during_write}[check]()
except SystemExit as e:
    finish(e.code or 0)
except Exception:
    import traceback
    traceback.print_exc()
    finish(1)
for fault in faults:
    print(fault)
finish(1 if faults else 0)
