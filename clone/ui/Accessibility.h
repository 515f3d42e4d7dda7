#pragma once
// The program's own accessible interfaces, for widgets whose built-in ones break the rule that a
// control is named by its label. On Linux Qt's combo box reports its current entry as its name and
// ignores the accessible name it was given; ours reports that name where one was given and is
// otherwise the combo box Qt describes (role, value, children, states, actions). A list so named tells
// its entry, which its name no longer carries, as read-only text.
//
// Install once, after the QApplication exists and before any widget is queried: Qt installs its own
// factory when the application is made, and the factory installed last is asked first.
void InstallAccessibleInterfaces();
// Qt's own interfaces again, for the widgets first queried from then on.
void RemoveAccessibleInterfaces();

class QAccessibleEvent;
// Where the program's interfaces send the events they raise themselves: to Qt, and so to a reader.
// Qt passes events on only while a reader listens, as none does in a test, so tests take them here.
using AccessibleEventSink = void (*)(QAccessibleEvent* event);
// Returns the sink replaced; nullptr sends to Qt again.
AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink);
