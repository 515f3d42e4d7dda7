# The adjust utility's window as a window manager shows it: titled with the program's title and
# carrying the program's icon in the sizes a task bar and a title bar ask for.
import re
import subprocess
import sys

from reader import *

window = window_id("WK-T7ZR ADJ Rev.1.0")
# xprop draws each icon the property holds under a line "Icon (W x H):".
icon = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], capture_output=True, text=True).stdout
sizes = [tuple(int(n) for n in m) for m in re.findall(r"Icon \((\d+) x (\d+)\):", icon)]
note("the window's icons: %r" % sizes)
if not {(16, 16), (32, 32)} <= set(sizes):
    fault("the window carries no icon of its own in 16 and 32 pixels, only %r" % sizes)
finish()
