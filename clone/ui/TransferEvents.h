#pragma once

// Lets the windows work while a transfer waits on the interface thread: paints, timers, posted events
// and the window system's own events all run, and user input (keys, mouse, wheel, touch, shortcuts, a
// window manager's close) reaches the progress dialog alone. Input meant for any other window is
// dropped, so nothing the user does can start a command in the middle of a transfer, and nothing is
// kept to be replayed once it is over.
//
// Input is filtered here rather than left out of the pump (ExcludeUserInputEvents): on X the events
// left out are set aside where a later pump does not look until something else wakes the program, so
// the dialog's Escape and Cancel would wait for that.
void PumpTransferEvents();

// Whether a transfer's pump is under way: whatever runs now runs in the middle of a transfer.
bool TransferEventsPumping();
