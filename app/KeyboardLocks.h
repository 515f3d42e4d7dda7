#pragma once
// The keyboard's lock keys as the CAP, NUM and SCRL panes show them: read through XKB when the
// program runs on X11, all off on any other platform.
struct KeyboardLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const KeyboardLocks&) const = default;
};

KeyboardLocks ReadKeyboardLocks();
