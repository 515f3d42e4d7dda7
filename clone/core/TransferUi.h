#pragma once
#include <memory>
#include <string>

// What a transfer needs of the windows. The engine and the flows are plain C++; the program supplies
// Qt implementations, the tests scripted ones. Every pointer to one of these may be null: then nothing
// is shown and nothing is pumped.

// The progress dialog of a clone read or write. Creating it disables the main window; destroying it
// enables the main window again. The dialog itself stays usable, so Cancel can be pressed.
class IProgressDialog {
public:
    virtual ~IProgressDialog() = default;
    // Shows percent (0-100) and lets waiting window events be processed.
    virtual void SetPercent(int percent) = 0;
    // True once the user has asked to cancel.
    virtual bool CheckCancel() = 0;
};

// Beeps of the result patterns; an implementation keeps each tone's duration even without sound.
class IBeeper {
public:
    virtual ~IBeeper() = default;
    virtual void Beep(int hz, int ms) = 0;
};

class ITransferUi {
public:
    virtual ~ITransferUi() = default;
    virtual std::unique_ptr<IProgressDialog> CreateProgressDialog() = 0;
    // The main frame's status line.
    virtual void SetStatusText(const std::string& text) = 0;
    // Lets the windows repaint while a transfer waits: events other than user input only.
    virtual void PumpEvents() = 0;
};
