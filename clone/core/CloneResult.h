#pragma once

// The result of a clone read, write or information request.
enum CloneResult : int {
    CLONE_OK = 0,
    CLONE_CANCELLED = 1,
    CLONE_DONE = 2,         // the engine's own "sequence complete"; it returns 0 instead
    CLONE_FAILED = 77,      // time-out, bad frame, refused write
    CLONE_BAD_FRAME = 80,   // inside the engine; outside it: the file to send has no usable first line
    CLONE_NO_RESPONSE = 81, // the engine's pending code before an echo (becomes 77)
    CLONE_NO_ANSWER = 82,   // the engine's pending code while an answer is awaited (becomes 77)
    CLONE_ILLEGAL_INFO = 85,
    CLONE_VERSION_MISMATCH = 90,
    CLONE_PORT_ERROR = 91,
};
