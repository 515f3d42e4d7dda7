#pragma once
// The program's own accessible interfaces, for widgets whose built-in ones break the rule that a
// control is named by its label. On Linux Qt's combo box reports its current entry as its name and
// ignores the accessible name it was given; ours reports that name where one was given and is
// otherwise the combo box Qt describes (role, value, children, states, actions).
//
// Install once, after the QApplication exists and before any widget is queried: Qt installs its own
// factory when the application is made, and the factory installed last is asked first.
void InstallAccessibleInterfaces();
// Qt's own interfaces again, for the widgets first queried from then on.
void RemoveAccessibleInterfaces();
